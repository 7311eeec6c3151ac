#include "containerphotos/AdderLinks.h"
#include "containerphotos/PhotoLinks.h"
#include "events/EventsFixture.h"
#include "photostore/GardenPictures.h"
#include "plantdata/OpenDatabase.h"
#include "support/TempFolder.h"

#include <QFile>

using namespace mb;
using namespace mb::containerphotos;
using mb::test::EventsFixture;

namespace {

// The container adder's file list: a folder's files with container links
// counted as uses and each line carrying its size.
struct PickingFolder : EventsFixture {
    test::TempFolder disk;
    QString dir = disk.mkdir("photos");

    PickingFolder() { add("paths", {{"pathcd", 3}, {"picpath", "E:\\Photos\\"}, {"pathp", true}}); }
    QString file(const QString& name, int bytes = 1, const QDateTime& modified = {})
    {
        const QString path = disk.write("photos/" + name, QByteArray(bytes, 'x'));
        QFile f(path);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(modified.isValid() ? modified : QDateTime(QDate(2024, 3, 2), QTime(8, 0)),
                      QFileDevice::FileModificationTime);
        return path;
    }
    qint64 photo(qint64 picno, const QString& name, const QString& type, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("picno", picno);
        v.insert("picpathcd", 3);
        v.insert("picfname", name);
        v.insert("picftype", type);
        v.insert("oleflag", "L");
        return add("picheads", v);
    }
    photostore::FolderListing list(bool unusedOnly = false, const QString& type = {})
    {
        photostore::ListFilter f;
        f.type = type;
        f.unusedOnly = unusedOnly;
        f.containerLinksUsed = true;
        f.withSize = true;
        f.warnLongNames = false; // the adder says it when the file is clicked
        return photostore::listFolderFiles(db(), prompter, dir, 3, f, "dd/MM/yyyy");
    }
    static std::string lines(const photostore::FolderListing& l)
    {
        QStringList out;
        for (const photostore::FolderFile& f : l.files)
            out << f.text;
        return out.join('|').toStdString();
    }
};

struct Picking : ::testing::Test, PickingFolder {};

} // namespace

// Three JPG files and a MOV: four lines with their sizes and the caption;
// once one is linked to a fill every line is marked and the linked one
// "*** "; "Unused ONLY" drops it and the marks while the caption stands; a
// photo used only on web pages is known but not used.
TEST_F(Picking, TheListMarksFilesLinkedToFills)
{
    file("a.jpg", 120);
    file("B.JPG", 7);
    file("c.jpg", 12345678);
    file("clip.mov", 3);
    const std::string plain = "a.jpg      120 02/03/2024|B.JPG        7 02/03/2024|"
                              "c.jpg 12345678 02/03/2024|clip.mov        3 02/03/2024";
    photostore::FolderListing l = list();
    EXPECT_EQ(lines(l), plain);
    EXPECT_EQ(l.caption, "4 Files in this folder :: 3 x JPG's, 1 x MOV's :: None are linked");

    photo(10, "B", "JPG");
    add("potpics", {{"potcd", 7}, {"potno", 2}, {"fillno", 1}, {"picno", 10}, {"seq", 1}});
    photo(11, "c", "jpg");
    add("wpdets", {{"wspicno", 11}, {"projno", 1}});
    struct Case {
        bool unusedOnly;
        std::string lines;
        QString caption;
    };
    const Case cases[] = {
        {false,
         "    a.jpg      120 02/03/2024|*** B.JPG        7 02/03/2024|"
         "    c.jpg 12345678 02/03/2024|    clip.mov        3 02/03/2024",
         "4 Files in this folder :: 3 x JPG's, 1 x MOV's :: 2 are linked"},
        {true, "a.jpg      120 02/03/2024|c.jpg 12345678 02/03/2024|clip.mov        3 02/03/2024",
         "4 Files in this folder :: 3 x JPG's, 1 x MOV's :: 2 are linked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unusedOnly ? "unused only" : "used and unused");
        l = list(c.unusedOnly);
        EXPECT_EQ(lines(l), c.lines);
        EXPECT_EQ(l.caption, c.caption);
    }
    // The plant adder's list, which leaves container links aside, is unchanged.
    photostore::ListFilter plantList;
    EXPECT_EQ(photostore::listFolderFiles(db(), prompter, dir, 3, plantList, "dd/MM/yyyy").files.size(), 4);
    EXPECT_FALSE(
        photostore::listFolderFiles(db(), prompter, dir, 3, plantList, "dd/MM/yyyy").files[1].linked);

    // A deleted link makes the file unused again.
    db().exec("UPDATE potpics SET deleted = 1");
    EXPECT_EQ(lines(list()), plain);
}

// The type filter takes TIF and TIFF as one and JPEG apart from JPG; a type
// over five letters is told at every listing and counted nowhere.
TEST_F(Picking, TypesFilterAndALongTypeIsTold)
{
    for (const char* n : {"a.tif", "b.TIFF", "c.jpg", "d.jpeg", "e.thumbs"})
        file(n);
    struct Case {
        QString type;
        std::string names;
    };
    const Case cases[] = {
        {"TIF", "a.tif|b.TIFF"},
        {"TIFF", "a.tif|b.TIFF"},
        {"JPG", "c.jpg"},
        {"", "a.tif|b.TIFF|c.jpg|d.jpeg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        prompter.expectMessage("File stem THUMBS cannot be used");
        const photostore::FolderListing l = list(false, c.type);
        QStringList names;
        for (const photostore::FolderFile& f : l.files)
            names << f.name;
        EXPECT_EQ(names.join('|').toStdString(), c.names);
        EXPECT_EQ(l.caption, "4 Files in this folder :: 1 x JPEG's, 1 x JPG's, 1 x TIF's, 1 x TIFF's :: "
                             "None are linked");
        EXPECT_TRUE(prompter.verifyDone());
    }
}

// The first preview of a known photo without a date stores the date it
// finds; a read-only database shows it without storing; a known date is
// shown as stored. The links list names the fills before the plants.
TEST(PickingPreview, TheDateIsFilledOnceAndNeverOnAReadOnlyDatabase)
{
    struct Case {
        const char* name;
        bool readOnly;
        QDate stored;
        QString source;
        bool written;
    };
    const Case cases[] = {
        {"no date yet", false, {}, "File date", true},
        {"read only", true, {}, "File date", false},
        {"a date stored", false, QDate(2020, 1, 2), "PICHEADS date", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickingFolder f;
        const QString local = f.file("rose.jpg", 5, QDateTime(QDate(2021, 5, 4), QTime(10, 0)));
        f.photo(4, "rose", "jpg", {{"picdate", c.stored}});
        f.add("potpics", {{"potcd", 7}, {"potno", 2}, {"fillno", 1}, {"picno", 4}, {"seq", 1}});
        f.pot(7, "Blue glaze", 12);
        if (c.readOnly) {
            f.s.closeDatabases();
            plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
            plantdata::Q6openfiles(f.s);
        }
        const photostore::ShownPhoto shown = photostore::showphoto(f.s, 3, "ROSE", "jpg", local, {});
        EXPECT_NE(shown.recno, 0);
        EXPECT_EQ(shown.dateSource, c.source);
        EXPECT_EQ(shown.date, c.stored.isValid() ? c.stored : QDate(2021, 5, 4));
        EXPECT_EQ(shown.dateStored, c.written);
        EXPECT_EQ(f.db().scalar("SELECT picdate FROM picheads WHERE picno = 4").toDate(),
                  c.written ? QDate(2021, 5, 4) : c.stored);
        const AdderLinks links = adderLinkLines(f.s, shown.picno);
        ASSERT_FALSE(links.lines.isEmpty());
        EXPECT_EQ(links.lines[0].text, "CONTAINER:- Blue glaze C-ItemNo:2FillDesc: NOT FOUND(7-2-1)");
        EXPECT_TRUE(links.edit);
    }
}
