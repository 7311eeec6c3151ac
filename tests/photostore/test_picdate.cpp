/*
 * Checks where a photo's date comes from. The Exif text is parsed strictly, the original date is
 * preferred to the image date, and the file's modification date is the last resort. getPicDate
 * reports Exif dates alone, while dateTaken also falls back to the file and tells the source in
 * picmethod: "1" for Exif, "2" for the file, empty when there is neither.
 */
#include "photostore/PicDate.h"

#include "Support.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace mb::photostore;
using mb::test::TempFolder;

// The text must have four, two and two digits parted by colons and form a real calendar date; a
// time after it is optional. Everything else gives an invalid QDate rather than a guess, so a
// caller can try the next source.
TEST(PicDate, ReadsTheCamerasDateText)
{
    const struct {
        QString value;
        QDate date;
    } cases[] = {
        {"2019:06:30 14:02:11", QDate(2019, 6, 30)},
        {"2019:06:30", QDate(2019, 6, 30)},
        {"2019:06:31 14:02:11", QDate()}, // no 31st of June
        {"0000:00:00 00:00:00", QDate()}, // what cameras write when they do not know
        {"2019:06:3", QDate()},           // too short
        {"2019-06-30 14:02:11", QDate()}, // other separators
        {"2019:6:30 14:02:11", QDate()},
        {"20a9:06:30 14:02:11", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseExifDate(c.value), c.date) << c.value.toStdString();
}

TEST(PicDate, TakesTheOriginalDateThenTheImageDateThenTheFileDate)
{
    TempFolder tmp;
    // The year differs from those in the tags, so a result shows which source it came from.
    const QDateTime fileTime(QDate(2011, 3, 4), QTime(9, 0));
    const struct {
        const char* what;
        QString original; // Exif.Photo.DateTimeOriginal; empty: not written
        QString image;    // Exif.Image.DateTime
        QDate picDate;
        QDate taken;
        QString method;
    } cases[] = {
        {"both dates", "2019:06:30 10:00:00", "2020:01:02 10:00:00", QDate(2019, 6, 30), QDate(2019, 6, 30),
         "1"},
        {"only the image date", "", "2020:01:02 10:00:00", QDate(2020, 1, 2), QDate(2020, 1, 2), "1"},
        {"an impossible original date", "2019:06:31 10:00:00", "2020:01:02 10:00:00", QDate(2020, 1, 2),
         QDate(2020, 1, 2), "1"},
        {"an impossible image date alone", "", "2019:06:31 10:00:00", QDate(), fileTime.date(), "2"},
        {"no date", "", "", QDate(), fileTime.date(), "2"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString file = mb::test::writeJpeg(tmp.file(QString("p%1.jpg").arg(++n)), 40, 30);
        // The Make tag is written in every case, so the "no date" row still has Exif data and
        // tests a missing date, not missing Exif.
        QVector<std::pair<const char*, QString>> tags{{"Exif.Image.Make", "Camera"}};
        // An empty text leaves the tag out altogether instead of writing an empty one.
        if (!c.original.isEmpty())
            tags.append({"Exif.Photo.DateTimeOriginal", c.original});
        if (!c.image.isEmpty())
            tags.append({"Exif.Image.DateTime", c.image});
        mb::test::writeExif(file, tags);
        // The time is set after the Exif tags because writing them changes the file and with it
        // its modification time. QFile needs the file open to set it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(fileTime, QFileDevice::FileModificationTime));
        f.close();
        EXPECT_EQ(getPicDate(file), c.picDate) << c.what;
        const DateTaken t = dateTaken(file);
        EXPECT_EQ(t.date, c.taken) << c.what;
        EXPECT_EQ(t.picmethod, c.method) << c.what;
    }
}

// A text file named .jpg has no Exif date but still a file date, so its method is "2"; a missing
// file has neither, and its method is empty.
TEST(PicDate, NothingFromWhatIsNotAPicture)
{
    TempFolder tmp;
    const QString text = tmp.write("notes.jpg", "not a picture at all");
    EXPECT_EQ(getPicDate(text), QDate());
    EXPECT_EQ(dateTaken(text).picmethod, "2") << "a file still has its own date";
    EXPECT_EQ(getPicDate(tmp.file("missing.jpg")), QDate());
    EXPECT_EQ(dateTaken(tmp.file("missing.jpg")).picmethod, "");
    EXPECT_EQ(getPicDate(tmp.path()), QDate()) << "a folder";
}
