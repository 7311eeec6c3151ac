#include "Printing.h"

#include "platform/paths/CaseLookup.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

using namespace mb::paths;
using mb::test::TempFolder;

namespace {

struct Photos {
    TempFolder tmp;
    Photos()
    {
        for (const char* f : {"Photos/2019/img_0001.jpg", "Photos/2019/IMG_0002.JPG",
                              "Photos/2019/Img_0002.jpg", "Photos/2019/Straße.jpg", "Photos/Notes.txt"})
            tmp.write(f, "x");
    }
    QString at(const QString& rel) const { return tmp.path() + '/' + rel; }
};

} // namespace

TEST(CaseLookup, FindsEachSegmentWhateverItsCase)
{
    Photos p;
    CaseFinder finder;
    const struct {
        QStringList segments;
        QString found; // relative to the base; "" when there is none
    } cases[] = {
        {{"PHOTOS", "2019", "IMG_0001.JPG"}, "Photos/2019/img_0001.jpg"},
        {{"Photos", "2019", "img_0001.jpg"}, "Photos/2019/img_0001.jpg"},
        {{"Photos", "2019", "Img_0002.jpg"}, "Photos/2019/Img_0002.jpg"}, // the exact name wins
        {{"photos", "2019", "img_0002.jpg"}, "Photos/2019/IMG_0002.JPG"}, // else the first in byte order
        {{"photos", "2019", "STRASSE.JPG"}, "Photos/2019/Straße.jpg"},    // Unicode upper case
        {{"photos"}, "Photos"},
        {{"PHOTOS", "NOTES.TXT"}, "Photos/Notes.txt"},
        {{"Photos", "2019", "IMG_0003.JPG"}, ""},
        {{"Photos", "2020", "IMG_0001.JPG"}, ""},
        {{"Photos", "NOTES.TXT", "x"}, ""}, // a file is not a folder
        {{"Photos", "..", "Photos"}, ""},
        {{"Photos", ""}, ""},
    };
    for (const auto& c : cases) {
        const QString got = finder.find(p.tmp.path(), c.segments);
        EXPECT_EQ(got, c.found.isEmpty() ? QString() : p.at(c.found)) << c.segments.join('/').toStdString();
    }
    EXPECT_EQ(finder.find(p.at("PHOTOS/2019/IMG_0001.JPG")), p.at("Photos/2019/img_0001.jpg"))
        << "an absolute path is matched from /";
    EXPECT_EQ(finder.find(p.at("nowhere"), QStringList{"x"}), "") << "the base must exist";
}

TEST(CaseLookup, StoredPathsThroughTheDriveTable)
{
    Photos p;
    mb::volumes::Volume root;
    root.mountPoint = "/";
    root.serial = "0F3E2B1A";
    const mb::volumes::DriveTable drives({root}, {{'E', {}, p.tmp.path()}});
    CaseFinder finder;
    EXPECT_EQ(finder.find(drives, "E:\\PHOTOS\\2019\\IMG_0001.JPG"), p.at("Photos/2019/img_0001.jpg"));
    EXPECT_EQ(finder.find(drives, "e:\\photos\\"), p.at("Photos"));
    EXPECT_EQ(finder.find(drives, "E:\\"), p.tmp.path());
    EXPECT_EQ(finder.find(drives, "Q:\\PHOTOS\\"), "");
    // The drive's own folder is taken as it is, not matched case-blind.
    const QString upper = p.tmp.path().toUpper();
    if (upper != p.tmp.path()) {
        const mb::volumes::DriveTable wrong({root}, {{'E', {}, upper}});
        EXPECT_EQ(finder.find(wrong, "E:\\PHOTOS\\"), "");
    }
}

TEST(CaseLookup, AFolderIsReadOnceAndReadAgainWhenItChanged)
{
    Photos p;
    for (int i = 0; i < 50; ++i)
        p.tmp.write(QStringLiteral("Photos/2019/dsc_%1.jpg").arg(i, 4, 10, QChar('0')), "x");
    CaseFinder finder;
    for (int i = 0; i < 50; ++i)
        ASSERT_FALSE(finder
                         .find(p.tmp.path(),
                               {"PHOTOS", "2019", QStringLiteral("DSC_%1.JPG").arg(i, 4, 10, QChar('0'))})
                         .isEmpty());
    EXPECT_EQ(finder.folderReads(), 2) << "the base and 2019 once each";

    // A file added after the folder was read is still found.
    p.tmp.write("Photos/2019/late.jpg", "x");
    EXPECT_EQ(finder.find(p.tmp.path(), {"PHOTOS", "2019", "LATE.JPG"}), p.at("Photos/2019/late.jpg"));

    // A file renamed since is not answered from what was kept.
    ASSERT_TRUE(QFile::rename(p.at("Photos/2019/img_0001.jpg"), p.at("Photos/2019/renamed.jpg")));
    EXPECT_EQ(finder.find(p.tmp.path(), {"PHOTOS", "2019", "IMG_0001.JPG"}), "");
    EXPECT_EQ(finder.find(p.tmp.path(), {"PHOTOS", "2019", "RENAMED.JPG"}), p.at("Photos/2019/renamed.jpg"));

    // A folder renamed to another case since.
    ASSERT_TRUE(QDir().rename(p.at("Photos"), p.at("PHOTOS_")));
    ASSERT_TRUE(QDir().rename(p.at("PHOTOS_"), p.at("photos")));
    EXPECT_EQ(finder.find(p.tmp.path(), {"Photos", "2019", "IMG_0002.JPG"}),
              p.at("photos/2019/IMG_0002.JPG"));
}

TEST(CaseLookup, MissesInAnUnchangedFolderReadItOnce)
{
    Photos p;
    // The folder was last changed an hour ago: its time shows it unchanged.
    const QByteArray folder = QFile::encodeName(p.at("Photos/2019"));
    auto age = [&] {
        const timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.constData(), old, 0), 0);
    };
    age();
    CaseFinder finder;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(finder.find(p.tmp.path(), {"Photos", "2019", QStringLiteral("none_%1.jpg").arg(i)}), "");
    EXPECT_EQ(finder.folderReads(), 1) << "2019 once; Photos was never missed";

    // A file added changes the folder's time: the next miss reads it again.
    p.tmp.write("Photos/2019/late.jpg", "x");
    EXPECT_EQ(finder.find(p.tmp.path(), {"Photos", "2019", "LATE.JPG"}), p.at("Photos/2019/late.jpg"));
    EXPECT_EQ(finder.folderReads(), 2);

    // Changed moments before it was read, the folder is read at every miss.
    CaseFinder fresh;
    p.tmp.write("Photos/2019/now.jpg", "x");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fresh.find(p.tmp.path(), {"Photos", "2019", "NONE.JPG"}), "");
    EXPECT_EQ(fresh.folderReads(), 3);
}

TEST(CaseLookup, KeepsNoMoreFoldersThanAsked)
{
    TempFolder tmp;
    for (int i = 0; i < 5; ++i)
        tmp.write(QStringLiteral("f%1/A.JPG").arg(i), "x");
    CaseFinder finder(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(finder.find(tmp.path(), {QStringLiteral("f%1").arg(i), "a.jpg"}).isEmpty());
    const int before = finder.folderReads();
    EXPECT_FALSE(finder.find(tmp.path(), {"f0", "a.jpg"}).isEmpty());
    EXPECT_EQ(finder.folderReads(), before + 1) << "f0 was dropped to keep two folders";
}
