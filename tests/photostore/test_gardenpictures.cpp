/*
 * Checks the photo side of gardens: matching the files of a folder with their database records,
 * showing a photo, adding and removing links, laying out the folder list, counting use and finding
 * or adding folders. The fixture opens a database with one photos folder, two gardeners and three
 * areas, and a temporary directory plays the part of that folder on disk. Tests add files and
 * rows, queue the messages they expect, call one function and compare its result or the stored
 * rows. The read-only tests seed their data first, then close the database and open it again
 * without write access.
 */
#include "photostore/GardenPictures.h"
#include "photostore/PhotoFolders.h"
#include "photostore/PhotoPeople.h"
#include "plantdata/PickLists.h"

#include "Support.h"
#include "support/FailingWrite.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;
using mb::test::TempFolder;

namespace {

struct Pictures : OpenedFolders {
    ScriptedPrompter p;
    TempFolder files;
    // Must stay below files: members are initialised in the order they are declared, and this one
    // calls into files.
    QString dir = files.mkdir("photos");

    // The database has to be open before rows can be added. Area 2 is a division heading, not a
    // place to link to, and area 3 belongs to the other gardener; the refusal cases further down
    // depend on both.
    Pictures()
    {
        open();
        p.setMessagesAllowed(false);
        add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
        add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"surname", "Smith"}});
        add("gardener", {{"grno", 21}, {"firstname", "Bob"}});
        add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Rose bed"}, {"seq", 1}});
        add("gnareas",
            {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "---Back---"}, {"seq", 2}, {"sectioner", true}});
        add("gnareas", {{"grno", 21}, {"gnareacd", 3}, {"areadesc", "Pond"}, {"seq", 1}});
    }
    // Without a time the file keeps that of its creation, so a test that compares dates has to
    // pass one.
    void file(const QString& name, const QDateTime& modified = {})
    {
        const QString path = files.write("photos/" + name, "x");
        if (modified.isValid()) {
            QFile f(path);
            // Qt sets a file time only on an open file; the QFile closes itself at the end of the
            // block.
            f.open(QIODevice::ReadWrite);
            f.setFileTime(modified, QFileDevice::FileModificationTime);
        }
    }
    // Owner and location 0 mean that none is recorded, which lets the listing carry on a
    // neighbour's values. A pathcd other than 1 puts the record in another folder than the one
    // listed.
    qint64 photo(qint64 picno, const QString& name, const QString& type, qint64 owner = 0,
                 qint64 location = 0, qint64 pathcd = 1)
    {
        return add("picheads", {{"picno", picno},
                                {"picpathcd", pathcd},
                                {"picfname", name},
                                {"picftype", type},
                                {"picowner", owner},
                                {"locationno", location},
                                {"oleflag", "L"}});
    }
    FolderListing list(const ListFilter& filter = {})
    {
        return listFolderFiles(db(), p, dir, 1, filter, "dd/MM/yyyy");
    }
    void ok()
    {
        EXPECT_TRUE(p.verifyDone());
        EXPECT_TRUE(p.failures().isEmpty()) << p.failures().join('\n').toStdString();
    }
};

QString rows(const FolderListing& l)
{
    QStringList out;
    for (const FolderFile& f : l.files)
        out << QString("%1|%2|%3|%4")
                   .arg(f.text.left(f.text.indexOf("/") - 3))
                   .arg(f.picno)
                   .arg(f.picowner)
                   .arg(f.locationno);
    return out.join(", ");
}

} // namespace

TEST(GardenPictures, TheFileListMarksLinksAndCarriesPhotographers)
{
    Pictures f;
    for (const char* n : {"a.jpg", "b.jpg", "c.JPG", "d.tif", "e.tiff", "f.jpg", "toolong.abcdef"})
        f.file(n);
    f.photo(1, "b", "jpg", 7, 3);
    f.photo(2, "C", "JPG", 0, 0);
    f.photo(3, "d", "TIFF"); // another type: not this file's record
    f.photo(4, "e", "TIFF", 9, 0);
    f.photo(5, "f", "jpg", 0, 0, 2); // another folder
    f.add("gardpics", {{"picno", 1}, {"grno", 20}, {"gnareacd", 1}});
    f.add("wpdets", {{"wspicno", 2}, {"projno", 1}}); // web use alone is no link
    // The type abcdef is too long, so toolong.abcdef is reported and left out of the list and of
    // the counts: seven files are written, six are listed.
    f.p.expectMessage("File stem ABCDEF cannot be used");
    const FolderListing all = f.list();
    // The 3 are b.jpg, c.JPG and e.tiff, the files with a record in this folder. The caption
    // counts records found, while the stars and the linked flag need an actual link, which b.jpg
    // alone has.
    EXPECT_EQ(all.caption, "6 Files in this folder :: 4 x JPG's, 1 x TIF's, 1 x TIFF's :: 3 are linked");
    // Owner and location run on from file to file. b.jpg brings 7 and 3, which a.jpg above it
    // shows as well; c.JPG has zeros and repeats them. e.tiff brings owner 9 but location 0, so
    // the 3 stays, and f.jpg ends with 9 and 3.
    EXPECT_EQ(rows(all), "    a.jpg|0|7|3, *** b.jpg|1|7|3, "
                         "    c.JPG|2|7|3, "
                         "    d.tif|0|7|3, "
                         "    e.tiff|4|9|3, "
                         "    f.jpg|0|9|3");
    EXPECT_TRUE(all.files[1].linked);
    EXPECT_FALSE(all.files[2].linked);

    // The overlong type is reported again by every listing, whatever the filter, so the message is
    // queued before each one.
    f.p.expectMessage("File stem ABCDEF cannot be used");
    // b.jpg is filtered out here, yet its 7 and 3 still reach d.tif: the values are carried across
    // files that are not shown.
    EXPECT_EQ(rows(f.list({"TIF", false})), "d.tif|0|7|3, e.tiff|4|9|3") << "TIF and TIFF accept each other";
    f.p.expectMessage("File stem ABCDEF cannot be used");
    const FolderListing unused = f.list({"", true});
    // Just b.jpg drops out. c.JPG and e.tiff have records but no link that counts, so they are
    // still unused.
    EXPECT_EQ(unused.files.size(), 5);
    EXPECT_EQ(unused.files[0].text.left(5), "a.jpg") << "no prefix once no listed file is linked";
    f.ok();
}

TEST(GardenPictures, TheFileListTakesPlainFilesAndLinksAndFindsALongNamesRecordByItsCutName)
{
    Pictures f;
    // One character more than the 100 a record keeps of a name, so the file can be matched only by
    // its first 100.
    const QString longStem = QString(101, 'x');
    f.file(longStem + ".jpg");
    f.file("a.jpg", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    // Of the entries made from here on, one is listed: the link to a file. The dot file, the
    // directory with a photo's name and the link to that directory are all passed over.
    f.file(".hidden.jpg");
    QDir(f.dir).mkdir("sub.jpg");
    QFile::link(QDir(f.dir).filePath("a.jpg"), QDir(f.dir).filePath("l.jpg"));
    QFile::link(QDir(f.dir).filePath("sub.jpg"), QDir(f.dir).filePath("m.jpg"));
    f.photo(1, longStem.left(100).toUpper(), "JPG", 7);
    // This link makes the long-named file a linked one, and therefore the other lines get their
    // four leading blanks.
    f.add("plantpic", {{"plantno", 1}, {"picno", 1}});
    f.photo(2, "a", "JPG", 5);
    f.photo(3, "A", "jpg", 6); // a second record of the name: the first one counts
    // The message does not drop the file: it is still listed, with its full name and the record of
    // the cut one.
    f.p.expectMessage("File name " + longStem.toUpper() + " cannot be used");
    const FolderListing l = f.list();
    // l.jpg has no record, so 2 of the 3 files count. The second record named A adds nothing.
    EXPECT_EQ(l.caption, "3 Files in this folder :: 3 x JPG's :: 2 are linked");
    ASSERT_EQ(l.files.size(), 3);
    EXPECT_EQ(l.files[0].text, "    a.jpg 06/05/2024");
    EXPECT_EQ(l.files[0].time, "07:08:09");
    EXPECT_EQ(l.files[0].attributes, "A");
    EXPECT_EQ(l.files[1].name, "l.jpg");
    EXPECT_EQ(l.files[2].name, longStem + ".jpg");
    EXPECT_EQ(l.files[2].picno, 1);
    EXPECT_TRUE(l.files[2].linked);
    EXPECT_EQ(l.files[0].picno, 2);
    EXPECT_EQ(l.files[0].picowner, 5);
    EXPECT_EQ(l.files[1].picowner, 5) << "carried on from the record above";
    EXPECT_EQ(l.files[2].picowner, 7);
    f.ok();
}

TEST(GardenPictures, AnEmptyOrMissingFolderListsThePlaceholder)
{
    Pictures f;
    const FolderListing none = f.list();
    EXPECT_EQ(none.caption, "Drive/Folder not found  -OR-  NO Files in this folder");
    // A list box needs a row, so the empty listing is turned into a single line reading None.
    const PickList fils = filsRows(none);
    ASSERT_EQ(fils.size(), 1);
    EXPECT_EQ(fils[0].text, "None");
    // An empty directory name gives the same caption as an empty folder.
    EXPECT_EQ(listFolderFiles(f.db(), f.p, {}, 1, {}, "dd/MM/yyyy").caption, none.caption);
    // Files that are all passed over for their long types: the folder has files, none counted.
    f.file("clip.abcdef");
    f.file("notes.backup");
    f.p.expectMessage("File stem ABCDEF cannot be used").expectMessage("File stem BACKUP cannot be used");
    const FolderListing passed = f.list();
    // Nothing was counted by type, so the part between the colons is empty. This caption differs
    // from the placeholder, which stands for a folder with no files at all.
    EXPECT_EQ(passed.caption, "0 Files in this folder ::  :: None are linked");
    EXPECT_TRUE(passed.files.isEmpty());
    f.ok();
}

TEST(GardenPictures, ShowingAKnownPhotoStoresItsDateOnce)
{
    Pictures f;
    const QDateTime when(QDate(2021, 5, 4), QTime(10, 0));
    f.file("rose.jpg", when);
    const qint64 rec = f.photo(1, "rose", "jpg", 4, 0);
    // Plant 30 has a name to show; plant 31, linked below, has no row and must give an error line
    // instead of being left out.
    f.add("plants", {{"plantno", 30}, {"genuscd", 1}, {"genus", "Rosa"}, {"species", "canina"}});
    f.add("plantpic", {{"picno", 1}, {"plantno", 30}});
    f.add("plantpic", {{"picno", 1}, {"plantno", 31}}); // its plant has gone
    f.add("gardpics", {{"picno", 1}, {"grno", 20}, {"gnareacd", 1}});
    f.add("wpdets", {{"wspicno", 1}, {"projno", 1}});
    // Values of the neighbouring file in the list. They fill in what the record lacks: location 6
    // is taken because the record has 0, while owner 4 of the record stays.
    FolderFile guess;
    guess.locationno = 6;
    // The record has no date yet, so the time of the file is used and written back. That write is
    // what makes the second call below find its date in the record.
    const ShownPhoto first = showphoto(f.s, 1, "rose", "jpg", f.dir + "/rose.jpg", guess);
    EXPECT_EQ(first.recno, rec);
    EXPECT_EQ(first.dateSource, "File date");
    EXPECT_EQ(first.date, QDate(2021, 5, 4));
    EXPECT_TRUE(first.dateStored);
    EXPECT_EQ(first.picowner, 4);
    EXPECT_EQ(first.locationno, 6) << "the neighbour's location is the guess";
    // Two plant lines, one garden line and one line that sums up the web uses by their number.
    ASSERT_EQ(first.links.size(), 4);
    EXPECT_EQ(first.links[0].text, "PLANT:- Rosa canina");
    EXPECT_EQ(first.links[1].text, "PLANT :- ERROR: Not found in PLANTS");
    EXPECT_EQ(first.links[2].text, "GDN:- Anne Smith:Rose bed");
    EXPECT_EQ(first.links[3].text, "WEB:- Linked to 1 web project(s)");
    // The lines with nothing to open carry initno, and only they do.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first.links[i].recno == f.s.initno, i == 1 || i == 3) << i;
    EXPECT_TRUE(first.linkControls);
    // The way the date was found is stored along with it.
    EXPECT_EQ(f.db().scalar("SELECT picmethod FROM picheads WHERE recno = ?", {rec}).toString(), "2");

    const ShownPhoto again = showphoto(f.s, 1, "rose", "jpg", f.dir + "/rose.jpg", guess);
    EXPECT_EQ(again.dateSource, "PICHEADS date");
    EXPECT_FALSE(again.dateStored);

    // A file known only in another folder names it.
    f.add("paths", {{"pathcd", 2}, {"picpath", "F:\\Old\\"}, {"pathp", true}});
    f.photo(2, "tulip", "jpg", 0, 0, 2);
    // The folder names shown come from a list held in the session, which has to be filled again
    // after a row is added. The iris below shows what a code outside that list gives.
    plantdata::Q6FillPTHS(f.s);
    f.file("tulip.jpg");
    const ShownPhoto other = showphoto(f.s, 1, "tulip", "jpg", f.dir + "/tulip.jpg", {});
    // The tulip has a record, but in folder 2, so no record of this folder is returned and no date
    // is stored.
    EXPECT_EQ(other.recno, 0);
    EXPECT_TRUE(other.otherFolderKnown);
    EXPECT_EQ(other.otherFolder.trimmed(), "F:\\Old\\");
    EXPECT_FALSE(other.dateStored);

    // A folder code the folder list lacks.
    f.photo(3, "iris", "jpg", 0, 0, 9);
    f.file("iris.jpg");
    const ShownPhoto lost = showphoto(f.s, 1, "iris", "jpg", f.dir + "/iris.jpg", {});
    EXPECT_TRUE(lost.otherFolderKnown);
    EXPECT_EQ(lost.otherFolder, "Path name not found in PATHS file");
}

TEST(GardenPictures, AddLinkWritesThePhotoTheLinkAndTheFoldersUseTogether)
{
    Pictures f;
    // Marks mp4 as a video type, although the request writes it in small letters. That is why the
    // flag read back below is M.
    f.add("phototyp", {{"phototyp", "MP4"}, {"videotype", true}});
    LinkRequest r;
    r.grno = 20;
    r.gnareacd = 1;
    r.areaChosen = true;
    r.pathcd = 1;
    // A name of the full 100 characters, to show that the name is stored whole while the title
    // made from it is cut to 60.
    r.fname = QString(100, 'n');
    r.ftype = "mp4";
    r.date = QDate(2020, 1, 2);
    // Zero is a choice made, unlike an unset value, which brings up a question. The request
    // therefore goes through without one.
    r.picowner = 0;
    r.locationno = 0;
    f.db().markDeleted("picheads", f.add("picheads", {{"picno", 40}}));
    const QStringList tables{"picheads", "gardpics", "paths"};
    qint64 picno = 0;
    // Keeps the number from the run that succeeds; the three writes are the photo, its garden link
    // and the time stamp of the folder.
    const int writes = test::failAtEachStep(f.db(), tables, [&] { picno = addGardenLink(f.s, f.p, r); });
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(picno, 41) << "a deleted record's number is never given again";
    // Flag, title length and name in one string: M, then 60, then the hundred letters.
    EXPECT_EQ(f.db()
                  .scalar("SELECT oleflag || length(phototitle) || picfname FROM picheads WHERE picno = 41")
                  .toString(),
              "M60" + QString(100, 'n'));
    EXPECT_EQ(f.db().scalar("SELECT seq FROM gardpics WHERE picno = 41").toInt(), 1);
    EXPECT_TRUE(f.db().scalar("SELECT lastdttime FROM paths WHERE pathcd = 1").toDateTime().isValid());

    // The same file again: refused for the same area, reused for another.
    const qint64 rec = f.db().scalar("SELECT recno FROM picheads WHERE picno = 41").toLongLong();
    // With the record number set the request means an existing photo. The area check still
    // applies, so the same area is refused and nothing is written.
    r.picHeadsRecno = rec;
    f.p.expectMessage("This photo is already linked to this area");
    EXPECT_EQ(addGardenLink(f.s, f.p, r), 0);
    r.grno = 21;
    // Area 3 belongs to gardener 21, so both numbers have to change together.
    r.gnareacd = 3;
    r.picowner = 5;
    EXPECT_EQ(addGardenLink(f.s, f.p, r), 41);
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM picheads WHERE picno = 41").toInt(), 1);
    // The owner was 0 at first; linking the photo again stores the new choice in the record that
    // is reused, which is still the sole one with number 41.
    EXPECT_EQ(f.db().scalar("SELECT picowner FROM picheads WHERE picno = 41").toInt(), 5);
    f.ok();
}

TEST(GardenPictures, AddLinkAsksAndChecksBeforeWritingAnything)
{
    Pictures f;
    LinkRequest good;
    good.grno = 20;
    good.gnareacd = 1;
    good.areaChosen = true;
    good.pathcd = 1;
    good.fname = "rose";
    good.ftype = "jpg";
    good.picowner = 1;
    good.locationno = 1;
    // Copies the valid request and changes the copy, so that each case differs from a good one
    // just in what it tests.
    auto with = [&](auto change) {
        LinkRequest r = good;
        change(r);
        return r;
    };
    // With question set the user is asked and answers No; otherwise a message ends the matter.
    // Area 3 is valid in itself but belongs to gardener 21 while the request says 20, so the pair
    // is checked and not the area alone.
    const struct {
        const char* what;
        LinkRequest r;
        const char* message;
        bool question;
    } cases[] = {
        {"no area", with([](LinkRequest& r) { r.areaChosen = false; }), "Invalid garden area", false},
        {"a division", with([](LinkRequest& r) {
             // Area 2 is the seeded division. The request carries the mark as well, and the
             // message differs from that of an invalid area.
             r.gnareacd = 2;
             r.division = true;
         }),
         "This is a garden DIVISION", false},
        {"another gardener's area", with([](LinkRequest& r) { r.gnareacd = 3; }), "Invalid garden area",
         false},
        {"no file", with([](LinkRequest& r) { r.fname.clear(); }), "Select a Photograph", false},
        {"no photographer, No", with([](LinkRequest& r) { r.picowner.reset(); }),
         "A Photographer has not been selected", true},
        {"no location, No", with([](LinkRequest& r) { r.locationno.reset(); }),
         "A Location has not been selected", true},
    };
    const QStringList tables{"picheads", "gardpics", "paths"};
    const QString before = test::tableSnapshot(f.db(), tables);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.question)
            f.p.answer(Answer::No, c.message);
        else
            f.p.expectMessage(c.message);
        EXPECT_EQ(addGardenLink(f.s, f.p, c.r), 0);
        // Compared after every case, so a write made before the check is caught in the case that
        // caused it.
        EXPECT_EQ(test::tableSnapshot(f.db(), tables), before);
    }
    f.ok();
}

TEST(GardenPictures, RemovingABrokenLinkKeepsAPhotoThatIsStillUsed)
{
    Pictures f;
    const qint64 used = f.photo(1, "a", "jpg");
    const qint64 alone = f.photo(2, "b", "jpg");
    // No plant 99 exists, which is what makes both plant links broken.
    const qint64 link1 = f.add("plantpic", {{"picno", 1}, {"plantno", 99}});
    f.add("gardpics", {{"picno", 1}, {"grno", 20}, {"gnareacd", 1}});
    const qint64 link2 = f.add("plantpic", {{"picno", 2}, {"plantno", 99}});
    EXPECT_TRUE(removeBrokenLink(f.s, f.p, link1));
    EXPECT_EQ(f.db().scalar("SELECT deleted FROM plantpic WHERE recno = ?", {link1}).toInt(), 1);
    // Photo 1 is still linked to an area, so its record outlives the broken link. Photo 2 has no
    // other use and goes with its link.
    EXPECT_EQ(f.db().scalar("SELECT deleted FROM picheads WHERE recno = ?", {used}).toInt(), 0);
    // Link and photo are two writes that must stand or fall together, or a photo without any use
    // would be left behind.
    const int writes = test::failAtEachStep(f.db(), {"plantpic", "picheads"},
                                            [&] { EXPECT_TRUE(removeBrokenLink(f.s, f.p, link2)); });
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(f.db().scalar("SELECT deleted FROM picheads WHERE recno = ?", {alone}).toInt(), 1);
}

TEST(GardenPictures, FindingAPhotoComparesWholeNames)
{
    QVector<FolderFile> files(3);
    files[0].name = "primrose.jpg";
    files[1].name = "Rose.JPG";
    files[2].name = "rose.jpg.bak";
    EXPECT_EQ(findFileLine(files, "rose.jpg"), 2);
    EXPECT_EQ(findFileLine(files, "ose.jpg"), 0);
}

TEST(GardenPictures, TheFolderListFollowsItsOptions)
{
    const QDateTime older(QDate(2020, 1, 1), QTime(9, 0)), newer(QDate(2021, 2, 3), QTime(4, 5, 6));
    // The network path starts with a blank of its own, which shows up in several of the expected
    // lines.
    const PickList pths{
        {" \\\\nas\\share\\", 3, {older}}, {"C:\\Photos\\2020\\", 1, {newer}}, {"D:\\Alpha\\", 2, {older}}};
    auto texts = [&](const FolderOptions& o) {
        QStringList out;
        for (const PickRow& r : filterFolderList(pths, o, "dd/MM/yyyy", newer))
            out << r.text;
        return out.join(" / ");
    };
    // Newest first, with the date in a column set by the longest path, here 15 characters. The two
    // folders of the same date keep the order they came in.
    EXPECT_EQ(texts({true, false, false}), "C:\\Photos\\2020\\ | 03/02/2021 04:05:06 /  \\\\nas\\share\\   | "
                                           "01/01/2020 09:00:00 / D:\\Alpha\\       | 01/01/2020 09:00:00");
    // Sorted by the last folder name, which is padded to the longest. Of the two blanks after
    // share one separates the columns and the other belongs to the path.
    EXPECT_EQ(texts({false, true, false}),
              "2020  C:\\Photos\\2020\\ / Alpha D:\\Alpha\\ / share  \\\\nas\\share\\");
    // The drive text comes before the name and leads the order; the one for the network starts
    // with a blank and so stands before C and D.
    EXPECT_EQ(texts({false, true, true}), " Network drive share  \\\\nas\\share\\ / C drive 2020         "
                                          "C:\\Photos\\2020\\ / D drive Alpha        "
                                          "D:\\Alpha\\");
    // With no option set the list comes back as it was given.
    EXPECT_EQ(texts({false, false, false}), " \\\\nas\\share\\ / C:\\Photos\\2020\\ / D:\\Alpha\\");

    // A host whose lines read without the folders' blanks and give a folder
    // never used the empty date-time.
    const PickList unused{{" \\\\nas\\share\\", 3, {QDateTime()}}, {"C:\\Photos\\2020\\", 1, {newer}}};
    const FolderLineRules plain{true, true};
    // The plain rules change the first two layouts: the path loses its blank, and a missing date
    // shows as an empty pattern. The layout by name reads as before, with the blank of the path
    // still there.
    const struct {
        FolderOptions options;
        QString lines;
    } plainCases[] = {
        {{true, false, false},
         "C:\\Photos\\2020\\ | 03/02/2021 04:05:06 / \\\\nas\\share\\    |   /  /       :  :  "},
        {{false, false, false}, "\\\\nas\\share\\ / C:\\Photos\\2020\\"},
        {{false, true, false}, "2020  C:\\Photos\\2020\\ / share  \\\\nas\\share\\"},
    };
    for (const auto& c : plainCases) {
        QStringList got;
        for (const PickRow& r : filterFolderList(unused, c.options, "dd/MM/yyyy", newer, plain))
            got << r.text;
        EXPECT_EQ(got.join(" / "), c.lines) << optionsCode(c.options);
    }
    // The placeholder row has no date of its own. It takes the time passed in as the last
    // argument, and its text is padded to 20.
    const PickList none = filterFolderList({{"None", 0, {}}}, {true, false, false}, "dd/MM/yyyy", newer);
    EXPECT_EQ(none[0].text, QString("None").leftJustified(20) + " | 03/02/2021 04:05:06");
    EXPECT_EQ(lastFolderName("C:\\Photos\\2020\\"), "2020");
    // A bare drive has no folder name, so the drive itself is given.
    EXPECT_EQ(lastFolderName("C:\\"), "C:");
    EXPECT_EQ(lastFolderName("\\\\nas\\share\\"), "share");
    for (int code : {1, 2, 3, 4})
        EXPECT_EQ(optionsCode(optionsFromCode(code)), code);
    // No option at all still gives a valid code, 1, the same that is read when nothing has been
    // stored.
    EXPECT_EQ(optionsCode({false, false, false}), 1);
}

TEST(GardenPictures, UsageCountsEachListedFolder)
{
    Pictures f;
    f.add("paths", {{"pathcd", 2}, {"picpath", "F:\\Empty\\"}, {"pathp", true}});
    f.photo(1, "a", "jpg");
    f.photo(2, "b", "jpg");
    f.add("gardpics", {{"picno", 1}, {"grno", 20}, {"gnareacd", 1}});
    f.add("plantpic", {{"picno", 1}, {"plantno", 5}});
    f.add("plantpic", {{"picno", 2}, {"plantno", 5}});
    const QVector<UsageLine> lines =
        calculateUsage(f.db(), {1, 2, 9}, [](const QString& folder) { return folder.startsWith("E:"); });
    ASSERT_EQ(lines.size(), 3);
    // The numbers are photos, garden links and plant links, in that order: 2, 1 and 2.
    EXPECT_EQ(lines[0].prefix, "Exists        2/     1/     2  ");
    // Whether the folder exists and whether it is used are told apart; this one fails both.
    EXPECT_EQ(lines[1].prefix, "NotFound    ** Not used **     ");
    EXPECT_TRUE(lines[2].missing);
}

// Each listed folder counts its own live photos and live links, whatever
// else is listed with it; photos of folders not listed count nowhere.
TEST(GardenPictures, UsageOfAFolderDependsOnItsOwnRowsOnly)
{
    Pictures f;
    f.add("paths", {{"pathcd", 2}, {"picpath", "F:\\Empty\\"}, {"pathp", true}});
    f.add("paths", {{"pathcd", 3}, {"picpath", "E:\\Other\\"}, {"pathp", true}});
    f.photo(1, "a", "jpg");
    f.photo(2, "b", "jpg");
    f.photo(3, "c", "jpg", 0, 0, 3);
    f.photo(4, "d", "jpg", 0, 0, 7); // a folder with no paths row, never listed
    f.add("plantpic", {{"picno", 1}, {"plantno", 5}});
    f.add("plantpic", {{"picno", 3}, {"plantno", 5}});
    f.add("plantpic", {{"picno", 4}, {"plantno", 5}});
    f.add("gardpics", {{"picno", 3}, {"grno", 20}, {"gnareacd", 1}});
    // With photo 2 and the second plant link deleted, folder 1 is left with 1 photo, no garden
    // link and 1 plant link.
    f.db().exec("UPDATE picheads SET deleted = 1 WHERE picno = 2");
    const qint64 gone = f.add("plantpic", {{"picno", 1}, {"plantno", 6}});
    f.db().exec("UPDATE plantpic SET deleted = 1 WHERE recno = ?", {gone});

    const QString one = "Exists        1/     0/     1  ";
    const QString empty = "NotFound    ** Not used **     ";
    const QString other = "Exists        1/     1/     1  ";
    struct Case {
        QVector<qint64> codes;
        QStringList prefixes; // "missing" for a code without a paths row
    };
    // The lines follow the order of the codes given. A code given twice gets two full lines and
    // does not share or double its counts, a code without a row does not disturb the next, and no
    // codes give no lines.
    const Case cases[] = {
        {{1}, {one}},
        {{2}, {empty}},
        {{3}, {other}},
        {{3, 1, 2}, {other, one, empty}},
        {{1, 1}, {one, one}},
        {{7, 1}, {"missing", one}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const UsageLine& l :
             calculateUsage(f.db(), c.codes, [](const QString& folder) { return folder.startsWith("E:"); }))
            got << (l.missing ? QString("missing") : l.prefix);
        EXPECT_EQ(got, c.prefixes) << c.codes.size();
    }
    // Both calls say the folder does not exist, so the flag can come from the counts alone.
    EXPECT_TRUE(calculateUsage(f.db(), {2}, [](const QString&) { return false; }).value(0).unused);
    EXPECT_FALSE(calculateUsage(f.db(), {1}, [](const QString&) { return false; }).value(0).unused);
}

TEST(GardenPictures, AFolderIsAddedOnceCaseAside)
{
    Pictures f;
    f.add("paths", {{"pathcd", 7}, {"picpath", "G:\\Docs\\"}, {"pathd", true}});
    EXPECT_EQ(findOrAddFolder(f.s, f.p, "e:\\photos\\", true).pathcd, 1);
    // The missing backslash is added before storing. Code 7 has the same path but holds documents,
    // so a new row is made, with the code after the highest, 8.
    const FolderCode docs = findOrAddFolder(f.s, f.p, "G:\\Docs", true);
    EXPECT_TRUE(docs.added) << "a documents folder is not a photos folder";
    EXPECT_EQ(docs.pathcd, 8);
    EXPECT_EQ(f.db().scalar("SELECT picpath FROM paths WHERE pathcd = 8").toString(), "G:\\Docs\\");
}

// A folder added is stamped as used unless its adder says it stays unstamped;
// a folder already known keeps its stamp.
TEST(GardenPictures, AnAddedFolderIsStampedAsItsAdderSays)
{
    Pictures f;
    const QDateTime before(QDate(2024, 1, 1), QTime(9, 0));
    f.add("paths", {{"pathcd", 5}, {"picpath", "E:\\Known\\"}, {"pathp", true}, {"lastdttime", before}});
    const auto stampOf = [&](qint64 code) {
        return f.db().scalar("SELECT lastdttime FROM paths WHERE pathcd = ?", {code}).toDateTime();
    };
    // The highest code is 5, so the added folders get 6 and 7. The first asks for no stamp, the
    // second leaves the argument out and is stamped.
    EXPECT_EQ(findOrAddFolder(f.s, f.p, "E:\\Found\\", true, NewFolderStamp::None).pathcd, 6);
    EXPECT_FALSE(stampOf(6).isValid());
    EXPECT_EQ(findOrAddFolder(f.s, f.p, "E:\\Chosen\\", true).pathcd, 7);
    EXPECT_TRUE(stampOf(7).isValid());
    // Found in spite of its case, so no row is added and the old stamp must come back unchanged.
    EXPECT_EQ(findOrAddFolder(f.s, f.p, "e:\\known\\", true, NewFolderStamp::None).pathcd, 5);
    EXPECT_EQ(stampOf(5), before);
}

// The shared folder-list layout: reading a missing row gives 1 and writes
// nothing; saving sets a found row, and a missing row takes the layout, or
// 1 for the screen that never reads the row back.
TEST(GardenPictures, TheFolderLayoutRow)
{
    struct Case {
        std::optional<int> stored;
        MissingLayoutRow missing;
        int saved;
        int after;
    };
    // The second case saves 2 but reads 1, as the row was missing; the third saves 2 in the same
    // way over an existing row and reads 2. The value 9 comes back as stored, so reading does not
    // limit it to the four known codes.
    const Case cases[] = {
        {std::nullopt, MissingLayoutRow::TakesCode, 4, 4},
        {std::nullopt, MissingLayoutRow::TakesDateOrder, 2, 1},
        {3, MissingLayoutRow::TakesDateOrder, 2, 2},
        {1, MissingLayoutRow::TakesCode, 4, 4},
        {9, MissingLayoutRow::TakesCode, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Pictures f;
        const QString count = "SELECT count(*) FROM settings WHERE settingcd = 'ZK630S0101'";
        if (c.stored)
            f.add("settings", {{"settingcd", "ZK630S0101"}, {"settingn1", *c.stored}});
        EXPECT_EQ(readFolderOption(f.db()), c.stored.value_or(1));
        EXPECT_EQ(f.db().scalar(count).toInt(), c.stored ? 1 : 0) << "a read writes nothing";
        saveFolderOption(f.db(), c.saved, c.missing);
        EXPECT_EQ(readFolderOption(f.db()), c.after);
        EXPECT_EQ(f.db().scalar(count).toInt(), 1);
    }
    // A value stored with decimals by another program counts by its whole part.
    const struct {
        // The fraction is cut towards zero, not rounded: 4.99 gives 4 and -2.5 gives -2. A number
        // too large for an int falls back to 1.
        const char* stored;
        int read;
    } stored[] = {{"2.7", 2}, {"3.2", 3}, {"4.99", 4}, {"0.9", 0}, {"-2.5", -2}, {"1e300", 1}};
    for (const auto& c : stored) {
        SCOPED_TRACE(c.stored);
        Pictures f;
        // Written as a number in the SQL text, so that the decimals reach the table.
        f.db().exec(
            QString("INSERT INTO settings (settingcd, settingn1) VALUES ('ZK630S0101', %1)").arg(c.stored));
        EXPECT_EQ(readFolderOption(f.db()), c.read);
    }
}

TEST(GardenPictures, TheFolderLayoutIsNotSavedReadOnly)
{
    Pictures f;
    // The database is open for writing from the fixture, so it is closed and opened again
    // read-only; the tables are then opened anew.
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    ASSERT_TRUE(f.s.data().isReadOnly());
    // The save is skipped without a message, as ok() confirms. Reading then gives the default 1,
    // and no row has been made.
    saveFolderOption(f.db(), 2, MissingLayoutRow::TakesDateOrder);
    EXPECT_EQ(readFolderOption(f.db()), 1);
    EXPECT_EQ(f.db().scalar("SELECT count(*) FROM settings WHERE settingcd = 'ZK630S0101'").toInt(), 0);
    f.ok();
}

TEST(PhotoStoreWrites, AReadOnlyDatabaseRefusesEveryChangeFirst)
{
    Pictures f;
    f.file("rose.jpg");
    // Rows have to be in place before the database is opened read-only, as nothing can be added
    // later.
    const qint64 rec = f.photo(1, "rose", "jpg");
    const qint64 link = f.add("plantpic", {{"picno", 1}, {"plantno", 9}});
    f.add("photogrs", {{"picowner", 1}, {"picownerna", "Anne"}, {"piccredits", "c"}});
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    ASSERT_TRUE(f.s.data().isReadOnly());

    const QString ro = "This database is READ ONLY";
    // One message for each of the nine calls below that would write; a call added there needs one
    // more.
    for (int i = 0; i < 9; ++i)
        f.p.expectMessage(ro);
    // An empty request would also be refused for want of an area. Getting the read-only message
    // shows that this check comes first, and the same holds for the merge with folder 2, which
    // does not exist.
    LinkRequest r;
    EXPECT_EQ(addGardenLink(f.s, f.p, r), 0);
    EXPECT_FALSE(removeBrokenLink(f.s, f.p, link));
    EXPECT_EQ(addPeople(f.s, f.p, PeopleKind::Photographer, {"Bob", "c"}), 0);
    EXPECT_EQ(changePeople(f.s, f.p, PeopleKind::Photographer, 1, "Anne", {"Ann", "c"}), 0);
    const QVector<qint64> none;
    EXPECT_FALSE(deletePeople(f.s, f.p, PeopleKind::Photographer, 1, {}, {}, &none));
    EXPECT_EQ(saveFolder(f.s, f.p, 1, "E:\\New\\", {}).answer, FolderAnswer::None);
    EXPECT_EQ(deleteFolder(f.s, f.p, 1, "E:\\Photos\\", "E:\\Photos\\"), FolderAnswer::None);
    EXPECT_EQ(mergeFolders(f.s, f.p, 1, 2), FolderAnswer::None);
    EXPECT_EQ(findOrAddFolder(f.s, f.p, "Q:\\New\\", true).pathcd, 0);

    // Showing a photo is no change in itself, so it raises no message and leaves out the storing
    // of the date.
    const ShownPhoto shown = showphoto(f.s, 1, "rose", "jpg", f.dir + "/rose.jpg", {});
    EXPECT_EQ(shown.recno, rec);
    EXPECT_TRUE(shown.date.isValid()) << "the date is shown";
    EXPECT_FALSE(shown.dateStored) << "but not stored";
    f.ok();
}
