#include "frame/screens/HelpDrop.h"
#include "photolink/screens/PhotoAdderScreen.h"
#include "photostore/screens/PhotoRenameScreen.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PickLists.h"
#include "platform/db/Seed.h"

#include <QDrag>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace mb;
using namespace mb::test;

namespace {

// Starts each test with one photo folder of four files, two plants, one specimen of plant 7 and
// one garden area (gardener 20, area 1). No photo is recorded yet, so a test that adds none itself
// sees numbering start at 1.
struct PhotoAdder : PhotoScreenTest {
    TempFolder disk;
    // mount needs disk, and drives needs mount; members initialise in this order, so it must be
    // kept.
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    PhotoAdder()
    {
        // The types a new database ships with: none of them stands for every type.
        db::loadSeedFile(db(), "phototyp", db::kNewDatabaseSeed + "/phototyp.tsv");
        // The lastdttime makes this the folder used last, the one the adder falls back on when its
        // arguments name no usable folder.
        f.add("paths", {{"pathcd", 1},
                        {"picpath", "P:\\Photos\\"},
                        {"pathp", true},
                        {"lastdttime", QDateTime(QDate(2024, 1, 1), QTime(9, 0))}});
        f.add("plants", {{"plantno", 7}, {"genuscd", 5}, {"genus", "Rosa"}, {"species", "canina"}});
        f.add("plants", {{"plantno", 8}, {"genuscd", 6}, {"genus", "Rodgersia"}, {"species", "pinnata"}});
        f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"surname", "Smith"}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Pond"}});
        // The returned value is kept because the contract takes it as its third argument; the
        // specimenno that ends up in a link is the 3 stored here.
        specimen = f.add("specimen", {{"plantno", 7},
                                      {"specimenno", 3},
                                      {"grno", 20},
                                      {"gnareacd", 1},
                                      {"smnsqty", 1},
                                      {"gardref", "A1"},
                                      {"specimende", "big"}});
        f.add("photogrs", {{"picowner", 1}, {"picownerna", "Anne"}, {"piccredits", "c"}});
        f.add("locatns", {{"locationno", 1}, {"locationna", "Home"}, {"loctext", "t"}});
        // The mixed case is deliberate input for the sort: a plain byte order would put B2 before
        // a1. clip.mp4 comes from the same helper as the pictures, so its extension is what sets
        // it apart.
        for (const char* n : {"a1.jpg", "B2.jpg", "c3.jpg", "clip.mp4"})
            writeJpeg(mount + "/Photos/" + n, 40, 30);
        opener.runReal(PhotoAdderScreen::kName, PhotoAdderScreen::factory(drives));
        opener.runReal(PhotoRenameScreen::kName, PhotoRenameScreen::factory(drives));
    }
    // This initialiser runs before the constructor body, so the value assigned there stands, even
    // though the member is declared further down.
    qint64 specimen = 0;

    static QStringList lines(Screen& s, const QString& list) { return texts(find<QListWidget>(s, list)); }
    static QString shownName(Screen& s) { return find<QLineEdit>(s, "PICFNAME")->text(); }
    static int page(Screen& s) { return find<QTabWidget>(s, "pages")->currentIndex(); }
    // Picks the first photographer and the first location. The tests call it before each ADD, also
    // after an earlier one has succeeded or been refused, and do not count on the choice being
    // kept.
    static void people(Screen& s)
    {
        find<QComboBox>(s, "PHOTOGSx")->setCurrentIndex(0);
        find<QComboBox>(s, "LOCNSx")->setCurrentIndex(0);
    }
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is sent by hand to make the screen filter. A type not in the box gives index -1
    // and clears the choice.
    static void chooseType(Screen& s, const QString& type)
    {
        auto* types = find<QComboBox>(s, "FTYPx");
        types->setCurrentIndex(types->findText(type));
        emit types->activated(types->currentIndex());
    }
    // Cuts each line at its first space, leaving the file name without size and date. A name that
    // holds a space would be cut short too, so use this only with names without one. The
    // placeholder line None passes through unchanged.
    static QStringList listedNames(Screen& s)
    {
        QStringList out;
        for (const QString& l : lines(s, "filsx"))
            out << l.section(' ', 0, 0);
        return out;
    }
    // Counts lines from 1, as the screen's own results do, while clickRow counts from 0: choose(s,
    // 4) clicks row 3, which is clip.mp4 in the fixture's folder.
    static void choose(Screen& s, int line)
    {
        auto* list = find<QListWidget>(s, "filsx");
        clickRow(list, line - 1);
    }
    // Gives the live links in seq order as picno/seq/mainpic/specimenno/name/oleflag, so
    // 10/1/1/0/a1/L is photo 10, first in order, main picture, no specimen. Null numbers read as 0
    // and null text as nothing. The join drops a link whose photo has no picheads row.
    QString links() const
    {
        QStringList out;
        for (const QVariantList& r : db().rows(
                 "SELECT l.picno, l.seq, l.mainpic, l.specimenno, h.picfname, h.oleflag FROM plantpic l "
                 "JOIN picheads h ON h.picno = l.picno WHERE l.deleted = 0 ORDER BY l.seq"))
            out << QString("%1/%2/%3/%4/%5/%6")
                       .arg(r[0].toLongLong())
                       .arg(r[1].toInt())
                       .arg(r[2].toInt())
                       .arg(r[3].toLongLong())
                       .arg(r[4].toString(), r[5].toString());
        return out.join(' ');
    }
};

} // namespace

TEST_F(PhotoAdder, TheFourModesOpenOnTheirPages)
{
    // Page 0 shows the photos, page 1 the folders. A folder number that exists leads to page 0;
    // number 9 does not exist and ends on page 1, like an unknown option. In each case the last
    // used folder is still listed, so a1 shows.
    struct Case {
        QString option;
        qint64 pathcd;
        int page;
        QString shown;
    } cases[] = {{"LASTFOLDER", 1, 0, "a1"},
                 {"GOTOFOLDER", 1, 0, "a1"},
                 {"GOTOFOLDER", 9, 1, "a1"},
                 {"ANYTHING", 0, 1, "a1"}};
    for (const Case& c : cases) {
        run<PhotoAdderContract>({c.option, c.pathcd, 0, 7}, [&](Screen& s) {
            EXPECT_EQ(page(s), c.page) << c.option.toStdString();
            EXPECT_EQ(shownName(s), c.shown);
            EXPECT_TRUE(find<QLineEdit>(s, "PLname")->text().startsWith("Rosa canina"));
            EXPECT_TRUE(lines(s, "filsx").value(0).startsWith("a1.jpg"));
            EXPECT_TRUE(lines(s, "filsx").value(1).startsWith("B2.jpg")) << "by name, case aside";
            click(&s, "cmdClose");
        });
    }
    // No folder known: the tip, on the folders page.
    db().exec("UPDATE paths SET deleted = 1");
    // The update goes straight to the table, so the path list is filled again before the adder
    // opens.
    plantdata::Q6FillPTHS(f.s);
    prompter.expectMessage("Begin by adding a photo");
    run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
        EXPECT_EQ(page(s), 1);
        click(&s, "cmdClose");
    });
}

// The type filter's first line lists every type; each other line its own.
TEST_F(PhotoAdder, TheTypeFilterStartsOnAllAndFiltersOnEveryOtherLine)
{
    // The expected order ignores case, with B2 between a1 and c3.
    const QStringList every{"a1.jpg", "B2.jpg", "c3.jpg", "clip.mp4"};
    run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
        auto* types = find<QComboBox>(s, "FTYPx");
        EXPECT_EQ(types->itemText(0), "ALL");
        EXPECT_EQ(types->itemText(1), "jpg") << "then the table's types in order";
        EXPECT_EQ(types->currentText(), "ALL");
        EXPECT_EQ(listedNames(s), every);
        const struct {
            QString type;
            QStringList listed;
        } cases[] = {{"jpg", {"a1.jpg", "B2.jpg", "c3.jpg"}},
                     {"mp4", {"clip.mp4"}},
                     {"tif", {"None"}},
                     {"ALL", every}};
        for (const auto& c : cases) {
            chooseType(s, c.type);
            EXPECT_EQ(listedNames(s), c.listed) << c.type.toStdString();
        }
        // Filters first, so that cmdShowAll has something to undo in both the box and the list.
        chooseType(s, "mp4");
        click(&s, "cmdShowAll");
        EXPECT_EQ(types->currentText(), "ALL");
        EXPECT_EQ(listedNames(s), every);
        click(&s, "cmdClose");
    });
}

TEST_F(PhotoAdder, FindAPhotoTakesTheWholeNameAndNewFolderAddsOne)
{
    // Neither folder has a paths row yet. primrose.jpg contains the wanted name and sorts before
    // Rose.jpg, so a search by part of the name would stop at the wrong file.
    writeJpeg(mount + "/Other/primrose.jpg", 40, 30);
    writeJpeg(mount + "/Other/Rose.jpg", 40, 30);
    writeJpeg(mount + "/New/x.tiff", 40, 30);
    prompter.answerOpenFile(mount + "/Other/Rose.jpg", "File name");
    run<PhotoAdderContract>({"FINDPHOTO", 0, 0, 7}, [&](Screen& s) {
        EXPECT_EQ(page(s), 0);
        EXPECT_EQ(shownName(s), "Rose") << "not primrose";
        EXPECT_EQ(find<QComboBox>(s, "FTYPx")->currentText(), "jpg") << "the file's type";
        // The new folder gets the next number after the fixture's 1, and its path is stored in the
        // P: form with a closing backslash, not as the mount directory the picker returned.
        EXPECT_EQ(get("SELECT picpath FROM paths WHERE pathcd = 2").toString(), "P:\\Other\\");
        EXPECT_FALSE(get("SELECT lastdttime FROM paths WHERE pathcd = 2").toDateTime().isValid())
            << "found, not yet used";
        // A type not in the table is refused, saying where to report it.
        writeJpeg(mount + "/Other/leaf.heic", 40, 30);
        prompter.answerOpenFile(mount + "/Other/leaf.heic", "File name")
            .expectMessage("Please read this:\nIf this is an image file, please report the file type to "
                           "https://www.marrowby.org/support\nWe will investigate.");
        click(&s, "GetNewPhoto");
        EXPECT_EQ(shownName(s), "Rose") << "nothing changed";
        click(&s, "cmdClose");
    });
    prompter.answerFolder(mount + "/New", "Select a Folder")
        .answer(Answer::Yes, "Do you wish to ADD this path to the list?");
    run<PhotoAdderContract>({"NEWFOLDER", 0, 0, 7}, [&](Screen& s) {
        EXPECT_EQ(get("SELECT picpath FROM paths WHERE pathcd = 3").toString(), "P:\\New\\");
        // Unlike the folder reached by finding a photo, one added through NEWFOLDER is stamped as
        // used at once.
        EXPECT_TRUE(get("SELECT lastdttime FROM paths WHERE pathcd = 3").toDateTime().isValid());
        EXPECT_EQ(page(s), 0);
        click(&s, "cmdClose");
    });
    // The question put before adding a folder counts its files by type; x.tiff is the one file
    // there.
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Question).value(0).contains("   1 TIFF  files"), true);
}

TEST_F(PhotoAdder, AddLinksFilesInTurnAndGoesOnToTheNext)
{
    // A photo the garden already uses: its record is reused.
    f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "B2"}, {"picftype", "jpg"}});
    f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 1}});
    // A deleted photo's number is not given again.
    const qint64 gone = f.add("picheads", {{"picno", 9}, {"picpathcd", 1}, {"picfname", "gone"}});
    db().exec("UPDATE picheads SET deleted = 1 WHERE recno = ?", {gone});
    prompter.expectNotice("Photo has been added");
    // Walks through a new photo, a known one, the last line and a repeat. The notice is queued
    // just for the two adds that create a record, a1 and clip.
    const auto r = run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
        people(s);
        click(&s, "ADD");
        EXPECT_EQ(shownName(s), "B2") << "the next file";
        people(s);
        click(&s, "ADD"); // known: no notice
        EXPECT_EQ(shownName(s), "c3");
        // Skips c3 to reach the last line, where there is no next file to go on to.
        choose(s, 4);
        EXPECT_EQ(shownName(s), "clip");
        people(s);
        prompter.expectNotice("Photo has been added");
        click(&s, "ADD");
        EXPECT_EQ(shownName(s), "c3") << "after the last, the one before";
        // The same file again, also by case.
        db().exec("UPDATE picheads SET picfname = 'C3' WHERE picno = 5");
        choose(s, 3);
        people(s);
        prompter.expectMessage("This photo is already linked to this plant");
        click(&s, "ADD");
        click(&s, "cmdClose");
    });
    // New numbers start at 10, above the deleted 9. The first link becomes the main picture and
    // the reused record keeps its number 5 and its empty oleflag, while the new records get L for
    // a picture and M for the mp4.
    EXPECT_EQ(links(), "10/1/1/0/a1/L 5/2/0/0/C3/ 11/3/0/0/clip/M");
    // Matches the picno of the last new photo, which is 11; the later refused Add does not alter
    // it.
    EXPECT_EQ(r.puNewRecno, 11);
    // Records 5, 10 and 11: the reused photo got no second record and the refused one got none.
    EXPECT_EQ(get("SELECT count(*) FROM picheads WHERE deleted = 0").toInt(), 3);
}

TEST_F(PhotoAdder, ASpecimenIsChosenKeptAndARefusedChoiceLeavesNone)
{
    prompter.expectNotice("Photo has been added");
    run<PhotoAdderContract>({"LASTFOLDER", 1, specimen, 7}, [&](Screen& s) {
        auto* box = find<QLineEdit>(s, "specimenDE");
        // The specimen passed in the arguments is shown as gardref, a colon and specimende.
        EXPECT_EQ(box->text(), "A1 : big");
        people(s);
        click(&s, "ADD");
        EXPECT_EQ(box->text(), "A1 : big") << "kept after Add";
        click(&s, "cmdGetSMN");
        EXPECT_EQ(page(s), 2);
        // Row 0 of the specimen list is a divider and stands for no specimen. Applying it brings
        // the message and also drops the earlier choice, so the next link carries no specimen.
        prompter.expectMessage("Invalid selection");
        clickRow(find<QListWidget>(s, "SMNSindx"), 0); // the divider
        click(&s, "applySO");
        EXPECT_EQ(box->text(), "Do not link to a Specimen");
        // Back to the photos page, since cmdGetSMN had moved to the specimens page.
        find<QTabWidget>(s, "pages")->setCurrentIndex(0);
        people(s);
        prompter.expectNotice("Photo has been added");
        click(&s, "ADD");
        click(&s, "cmdClose");
    });
    // The first link holds specimen 3 and the second 0, which shows that the refused choice took
    // effect between the two adds.
    EXPECT_EQ(links(), "1/1/1/3/a1/L 2/2/0/0/B2/L");
}

TEST_F(PhotoAdder, RenameWritesTheChosenLinesRecord)
{
    const qint64 b2 =
        f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "B2"}, {"picftype", "jpg"}});
    const qint64 a1 =
        f.add("picheads", {{"picno", 6}, {"picpathcd", 1}, {"picfname", "a1"}, {"picftype", "jpg"}});
    // The hook sees each screen as it opens. Both children block their opener, so their clicks are
    // posted with a zero timer and run in the child's own event loop. The adder's cmdRename opens
    // the second child, whose own timer fills in the name and ends it; the remaining adder steps
    // run after that.
    opener.onOpen([](Screen& child) {
        // The timer lambda outlives this call, so it holds a guarded pointer in place of the
        // reference. With the child as its context, the timer does not fire once the child is
        // destroyed.
        QPointer<Screen> screen(&child);
        if (child.formName() == "ZK100S87")
            QTimer::singleShot(0, &child, [screen] {
                find<QLineEdit>(*screen, "nuFileName")->setText("Rose");
                click(screen, "cmdRename");
            });
        if (child.formName() == "ZK604S16")
            QTimer::singleShot(0, &child, [screen] {
                choose(*screen, 2);
                click(screen, "cmdRename");
                EXPECT_EQ(shownName(*screen), "Rose");
                click(screen, "cmdClose");
            });
    });
    prompter.expectNotice("File has been renamed");
    // Returns after the adder has closed, so the checks below see the finished rename.
    caller.openChild<PhotoAdderContract>("XXXX", {"LASTFOLDER", 1, 0, 7});
    EXPECT_EQ(get("SELECT picfname FROM picheads WHERE recno = ?", {b2}).toString(), "Rose");
    EXPECT_EQ(get("SELECT picfname FROM picheads WHERE recno = ?", {a1}).toString(), "a1");
    // The file on disk has to follow the record, or the stored name would point at nothing.
    EXPECT_TRUE(QFileInfo::exists(mount + "/Photos/Rose.jpg"));
}

TEST_F(PhotoAdder, EditZoomAndAnotherPlantOpenTheirScreens)
{
    f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "a1"}, {"picftype", "jpg"}});
    f.add("plantpic", {{"picno", 5}, {"plantno", 8}, {"seq", 1}});
    f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 1}});
    // The profile is changed in the table, then the gardener list is filled again so that the
    // adder sees it.
    db().exec("UPDATE gardener SET profilecd = 'G' WHERE grno = 20");
    plantdata::fillGardenerList(f.s);
    opener.standIn("ZK100S20", ChildResult{1, {}, false});
    opener.standIn("ZK605S04", [](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("finderPlantno").toLongLong(), 7) << "its finder starts on the adder's plant";
        return ChildResult{1, {}, false};
    });
    // The viewer reports the line it ended on; current 3 makes the adder move to the third file,
    // c3.
    opener.standIn("ZK100S27", ChildResult{1, {{"current", 3}}, false});
    opener.standIn("ZK100S00", [](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("genus").toString(), "Rosa") << "the finder starts on the adder's plant";
        EXPECT_EQ(args.value("sizesPlantno").toLongLong(), 7) << "a species added takes its sizes";
        // Plant 8 comes back as the chosen plant, and the adder takes it over in place of plant 7.
        return ChildResult{1, {{"tempPlants", QVariantList{8}}, {"newplantno", 8}}, false};
    });
    run<PhotoAdderContract>({"LASTFOLDER", 1, specimen, 7}, [&](Screen& s) {
        EXPECT_TRUE(find<QPushButton>(s, "showlink")->isVisible());
        // The links of the photo on show, a1, whichever plant the adder was opened for: plant 8's
        // link is listed while plant 7 is in hand.
        EXPECT_EQ(lines(s, "LNKSx"), (QStringList{"PLANT:- Rodgersia pinnata", "GDN:- Anne Smith:Pond"}));
        click(&s, "showlink"); // no line chosen: the first, the plant's
        find<QListWidget>(s, "LNKSx")->setCurrentRow(1);
        click(&s, "showlink");
        click(&s, "cmdZOOM");
        EXPECT_EQ(shownName(s), "c3") << "the viewer's current line";
        click(&s, "Command1");
        // Changing the plant must also drop what belonged to the old one. The specimen was plant
        // 7's, and plant 8 has none, so the box empties and the specimens page is disabled.
        EXPECT_TRUE(find<QLineEdit>(s, "PLname")->text().startsWith("Rodgersia"));
        EXPECT_EQ(find<QLineEdit>(s, "specimenDE")->text(), "") << "the new plant has none";
        EXPECT_FALSE(find<QTabWidget>(s, "pages")->isTabEnabled(2)) << "no specimens";
        click(&s, "cmdClose");
    });
    const QStringList opened = opener.openedNames();
    for (const char* n : {"ZK100S20", "ZK605S04", "ZK100S27", "ZK100S00"})
        EXPECT_TRUE(opened.contains(n)) << n;
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Notice).count("Editing an existing link"), 1)
        << "told before the plant's link only";
}

// A plant marked on the photo opens in the garden photo editor on the
// caller's place, not on the place the program has in hand.
TEST_F(PhotoAdder, AMarkedPlantsLinkOpensTheEditorOnTheCallersPlace)
{
    f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "a1"}, {"picftype", "jpg"}});
    f.add("plantpic", {{"picno", 5}, {"plantno", 8}, {"seq", 1}});
    f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 1}});
    // This row is what marks plant 8 on the photo. Without it, the plant's line opens ZK100S20, as
    // other tests here show; with it, the garden photo editor ZK605S04.
    f.add("picdets", {{"picno", 5}, {"plantno", 8}, {"x1", 1}, {"y1", 1}, {"x2", 9}, {"y2", 9}});
    // Place 3/4 in the session differs from the caller's 20/1, so the editor's arguments reveal
    // which of the two was used.
    f.s.flow().grno = 3;
    f.s.flow().gnareacd = 4;
    QVariantMap edited;
    opener.standIn("ZK605S04", [&](const QVariantMap& args, Screen&) {
        // Copied out because the arguments are checked after the run has ended.
        edited = args;
        return ChildResult{1, {}, false};
    });
    prompter.expectNotice("Editing an existing link");
    // The last two arguments are the caller's place: gardener 20, area 1.
    run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7, 20, 1}, [&](Screen& s) {
        EXPECT_EQ(lines(s, "LNKSx").value(0), "PLANT:- Rodgersia pinnata");
        find<QListWidget>(s, "LNKSx")->setCurrentRow(0);
        click(&s, "showlink");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(edited.value("plantno").toLongLong(), 8);
    EXPECT_EQ((QList<qint64>{edited.value("grno").toLongLong(), edited.value("gnareacd").toLongLong()}),
              (QList<qint64>{20, 1}));
}

// Lines whose rows were missing when listed open nothing and show no Edit.
TEST_F(PhotoAdder, BrokenAndWebLinesOpenNothing)
{
    // One photo per situation: 5 has a link to a plant that does not exist and a web use, 6 has
    // one good and one broken plant link, 7 has just a garden use.
    f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "a1"}, {"picftype", "jpg"}});
    f.add("picheads", {{"picno", 6}, {"picpathcd", 1}, {"picfname", "B2"}, {"picftype", "jpg"}});
    f.add("picheads", {{"picno", 7}, {"picpathcd", 1}, {"picfname", "c3"}, {"picftype", "jpg"}});
    f.add("plantpic", {{"picno", 5}, {"plantno", 99}});
    f.add("wpdets", {{"wspicno", 5}, {"projno", 1}});
    f.add("plantpic", {{"picno", 6}, {"plantno", 8}});
    f.add("plantpic", {{"picno", 6}, {"plantno", 99}});
    f.add("gardpics", {{"picno", 7}, {"grno", 20}, {"gnareacd", 1}});
    db().exec("UPDATE gardener SET profilecd = 'G' WHERE grno = 20");
    plantdata::fillGardenerList(f.s);
    opener.standIn("ZK100S20", ChildResult{1, {}, false});
    opener.standIn("ZK605S04", ChildResult{1, {}, false});
    const struct {
        int file;
        QStringList lines;
        bool edit;
        int chosen;         // the line Edit is pressed on
        const char* opened; // nullptr: nothing
    } cases[] = {
        {1, {"PLANT :- ERROR: Not found in PLANTS", "WEB:- Linked to 1 web project(s)"}, false, 0, nullptr},
        {1, {"PLANT :- ERROR: Not found in PLANTS", "WEB:- Linked to 1 web project(s)"}, false, 1, nullptr},
        {2, {"PLANT:- Rodgersia pinnata", "PLANT :- ERROR: Not found in PLANTS"}, true, 1, nullptr},
        {2, {"PLANT:- Rodgersia pinnata", "PLANT :- ERROR: Not found in PLANTS"}, true, 0, "ZK100S20"},
        {3, {"GDN:- Anne Smith:Pond"}, true, 0, "ZK605S04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file * 10 + c.chosen);
        // The opener's record of calls grows over the cases, so each round looks only at the calls
        // added after this point.
        const qsizetype before = opener.calls().size();
        if (c.opened == QStringLiteral("ZK100S20"))
            prompter.expectNotice("Editing an existing link"); // before a plant's link only
        // No plant is passed; the links are listed by photo and do not need one.
        run<PhotoAdderContract>({"LASTFOLDER", 1, 0}, [&](Screen& s) {
            choose(s, c.file);
            EXPECT_EQ(lines(s, "LNKSx"), c.lines);
            EXPECT_EQ(find<QPushButton>(s, "showlink")->isVisible(), c.edit);
            find<QListWidget>(s, "LNKSx")->setCurrentRow(c.chosen);
            // Pressed also in the cases where the button is hidden, so that the handler itself is
            // shown to open nothing.
            click(&s, "showlink");
            click(&s, "cmdClose");
        });
        QStringList opened;
        for (qsizetype i = before; i < opener.calls().size(); ++i)
            if (opener.calls()[i].name != PhotoAdderScreen::kName)
                opened << opener.calls()[i].name;
        EXPECT_EQ(opened, c.opened ? QStringList{c.opened} : QStringList{});
    }
    EXPECT_EQ(get("SELECT count(*) FROM plantpic WHERE deleted = 0").toInt(), 3) << "no link removed";
}

// A plant without a genus is named by its common name, its colour set apart.
TEST_F(PhotoAdder, APlantWithoutAGenusShowsItsCommonNameAndColour)
{
    // Neither plant has a genus. The colour goes in brackets with inner spaces, and without a
    // colour the brackets are left out as well.
    f.add("plants", {{"plantno", 9}, {"comname", "Daisy"}, {"colour", "red"}});
    f.add("plants", {{"plantno", 10}, {"comname", "Fern"}});
    const struct {
        qint64 plantno;
        QString name;
    } cases[] = {{9, "Daisy ( red )"}, {10, "Fern"}};
    for (const auto& c : cases) {
        run<PhotoAdderContract>({"LASTFOLDER", 1, 0, c.plantno}, [&](Screen& s) {
            EXPECT_EQ(find<QLineEdit>(s, "PLname")->text(), c.name);
            click(&s, "cmdClose");
        });
    }
}

// A file not yet recorded whose name another folder's photo has is told of,
// as information only: it can still be added. Switched off, nothing is said.
TEST_F(PhotoAdder, ANamesakeInAnotherFolderIsToldOfAndCanStillBeAdded)
{
    f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\Other\\"}, {"pathp", true}});
    // The namesake is recorded in folder 2, while the a1.jpg in folder 1 has no record yet. Both
    // parts are needed for the message to appear.
    f.add("picheads", {{"picno", 5}, {"picpathcd", 2}, {"picfname", "a1"}, {"picftype", "jpg"}});
    plantdata::Q6FillPTHS(f.s);
    // The silent round has to come first. The other round records a1 in folder 1, after which the
    // file is no longer an unrecorded one and silence would prove nothing.
    for (const bool warn : {false, true}) {
        SCOPED_TRACE(warn);
        f.s.picdupwarn = warn;
        // The prompter keeps what it has shown, so it is emptied to count this round's messages
        // alone.
        prompter.clearShown();
        run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
            EXPECT_EQ(shownName(s), "a1");
            if (warn) {
                people(s);
                prompter.expectNotice("Photo has been added");
                click(&s, "ADD");
            }
            click(&s, "cmdClose");
        });
        QStringList told;
        for (const QString& t : prompter.titled(ScriptedPrompter::Kind::Message))
            if (t.contains("DUPLICATE"))
                told << t;
        ASSERT_EQ(told.size(), warn ? 1 : 0);
        if (warn) {
            EXPECT_TRUE(told[0].startsWith("Information only: A DUPLICATE file name exists\n") &&
                        told[0].contains("exists in:- P:\\Other\\\n"))
                << told[0].toStdString();
        }
    }
    // Counts links to photos of folder 1. Had the adder reused record 5 of folder 2, the count
    // would be 0.
    EXPECT_EQ(
        get("SELECT count(*) FROM plantpic p JOIN picheads h ON h.picno = p.picno WHERE h.picpathcd = 1")
            .toInt(),
        1)
        << "added as a new photo of this folder";
}

// The adder's captions; its step notices last half a second; Zoom with no
// line chosen opens on line 1; a listing with nothing to show turns Add off.
TEST_F(PhotoAdder, StepsZoomAndAnEmptyListingFollowTheAddersRules)
{
    QVector<int> viewerAt;
    opener.standIn("ZK100S27", [&](const QVariantMap& args, Screen&) {
        viewerAt << args.value("current").toInt();
        return ChildResult{1, {{"current", 2}}, false};
    });
    prompter.expectNotice("First photo is displayed").expectNotice("LAST photo is displayed");
    run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
        expectFileListWords(s, {"Types", "Click line to select", "This Photo has been selected"}, "Thumbs");
        // Stepping back from the first line raises the first notice; LastPic then goes to the end,
        // where stepping on raises the second.
        click(&s, "PREVpic");
        click(&s, "LastPic");
        click(&s, "NEXTpic");
        find<QListWidget>(s, "filsx")->setCurrentRow(-1);
        click(&s, "cmdZOOM");
        EXPECT_EQ(shownName(s), "B2") << "the viewer's line";
        EXPECT_TRUE(find<QPushButton>(s, "ADD")->isEnabled());
        chooseType(s, "tif");
        EXPECT_EQ(lines(s, "filsx"), QStringList{"None"});
        EXPECT_FALSE(find<QPushButton>(s, "ADD")->isEnabled()) << "nothing shown, nothing to add";
        click(&s, "cmdClose");
    });
    EXPECT_EQ(viewerAt, QVector<int>{1});
    // Collects the durations of the notices alone; both step notices are to last 500 milliseconds.
    QVector<int> ms;
    for (const ScriptedPrompter::Shown& n : prompter.shown())
        if (n.kind == ScriptedPrompter::Kind::Notice)
            ms << n.ms;
    EXPECT_EQ(ms, (QVector<int>{500, 500}));
}

TEST_F(PhotoAdder, ALongNameIsShownThenRefusedWithItsLabel)
{
    // One L and 100 x make 101 characters, one over the limit of 100 named on the label. The
    // extension is not part of this count.
    const QString stem = "L" + QString(100, 'x'); // 101 characters
    writeJpeg(mount + "/Photos/" + stem + ".jpg", 40, 30);
    prompter.expectMessage("Cannot use this photo");
    run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
        auto* label = find<QLabel>(s, "lb_longNames");
        EXPECT_EQ(label->text(), "Photo file name exceeds 100 characters");
        EXPECT_FALSE(label->isVisible());
        EXPECT_TRUE(find<QPushButton>(s, "ADD")->isEnabled());
        // indexOf with a pattern must match the whole line, hence the closing wildcard. It counts
        // from 0 and gives -1 when nothing matches; adding 1 yields the line number choose wants
        // and turns a miss into 0, which the assertion catches.
        const int line = int(lines(s, "filsx").indexOf(QRegularExpression("^Lx+\\.jpg .*"))) + 1;
        ASSERT_GT(line, 0) << lines(s, "filsx").join('|').toStdString();
        choose(s, line);
        EXPECT_EQ(shownName(s), stem) << "shown before the refusal";
        EXPECT_TRUE(label->isVisible());
        EXPECT_FALSE(find<QPushButton>(s, "ADD")->isEnabled());
        // An ordinary file must undo both effects of the refusal. The long name is then chosen
        // again so that the label is up when the empty listing arrives.
        choose(s, 1);
        EXPECT_FALSE(label->isVisible());
        EXPECT_TRUE(find<QPushButton>(s, "ADD")->isEnabled());
        choose(s, line);
        EXPECT_TRUE(label->isVisible());
        // A listing that leaves nothing to click takes it down.
        auto* types = find<QComboBox>(s, "FTYPx");
        types->setCurrentIndex(types->findText("tif"));
        emit types->activated(types->currentIndex());
        EXPECT_EQ(lines(s, "filsx").value(0), "None");
        EXPECT_FALSE(label->isVisible());
        click(&s, "cmdClose");
    });
}

TEST_F(PhotoAdder, ANameWithAControlCharacterIsListedThenRefusedAsALongOneIs)
{
    // A line feed, a tab and a bell, each put in a name that the file system of the test accepts.
    // Every round adds one such file and removes it again.
    for (const QString& stem :
         {QStringLiteral("new\nline"), QStringLiteral("tab\there"), QStringLiteral("bell\x07")}) {
        // Traced as hex, since the raw characters would garble the test's output.
        SCOPED_TRACE(stem.toUtf8().toHex().toStdString());
        writeJpeg(mount + "/Photos/" + stem + ".jpg", 40, 30);
        prompter.expectMessage("Cannot use this photo\n\nThe file name holds a line break or another control "
                               "character");
        run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
            auto* label = find<QLabel>(s, "lb_longNames");
            const QStringList listed = lines(s, "filsx");
            int line = 0;
            // Compared by prefix and not by pattern: a dot in a pattern does not match a line feed
            // by default, so the first name would slip through. The loop stops at the first hit
            // and leaves 0 if there is none.
            for (int i = 0; i < listed.size() && line == 0; ++i)
                if (listed[i].startsWith(stem + ".jpg"))
                    line = i + 1;
            ASSERT_GT(line, 0) << "listed";
            choose(s, line);
            EXPECT_EQ(shownName(s), stem) << "shown before the refusal";
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(label->text(), "Photo file name holds a control character");
            EXPECT_FALSE(find<QPushButton>(s, "ADD")->isEnabled());
            choose(s, line == 1 ? 2 : 1);
            EXPECT_FALSE(label->isVisible());
            EXPECT_TRUE(find<QPushButton>(s, "ADD")->isEnabled());
            click(&s, "cmdClose");
        });
        // Checked in each round, so that a message that did not come is reported under the name
        // that caused it.
        EXPECT_TRUE(prompter.verifyDone());
        QFile::remove(mount + "/Photos/" + stem + ".jpg");
    }
    // The patterns use the printable part of each name. No match means that showing a refused file
    // leaves no record behind.
    EXPECT_EQ(f.db()
                  .scalar("SELECT count(*) FROM picheads WHERE picfname LIKE '%line%' OR picfname LIKE "
                          "'%here%' OR picfname LIKE 'bell%'")
                  .toInt(),
              0);
}

TEST_F(PhotoAdder, AChildOpensUnderTheShadeAndTheHelpDropsNowhere)
{
    f.s.windowshade = true;
    QStringList seen;
    opener.standIn("ZK100S27", [&](const QVariantMap&, Screen& caller) {
        seen << caller.offdoing() + (caller.shadeUp() ? "/shade" : "/bare");
        return ChildResult{1, {}, false};
    });
    run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
        click(&s, "cmdZOOM");
        // Gives the screen a turn of the event loop after the child has returned before the shade
        // is checked.
        processEvents();
        EXPECT_FALSE(s.shadeUp()) << "lifted when the child is gone";
        auto* help = find<QPushButton>(s, "cmdHelp");
        EXPECT_EQ(help->toolTip(), "Help");
        auto* drop = s.findChild<HelpDrop*>();
        ASSERT_TRUE(drop);
        // An empty code means no help for that widget. The three pages and the widgets inside them
        // are gone through, so a new control that took a drop would fail here by its object name.
        for (QWidget* page :
             {find<QWidget>(s, "Page1"), find<QWidget>(s, "Page2"), find<QWidget>(s, "Page3")}) {
            EXPECT_EQ(drop->codeAt(page), "") << page->objectName().toStdString();
            for (const QWidget* w : page->findChildren<QWidget*>())
                EXPECT_EQ(drop->codeAt(w), "") << w->objectName().toStdString();
        }
        bool dragged = false;
        // The runner takes the place of the real drag, which would wait for the mouse. The cursor
        // check sits inside it, so `dragged` is needed to show that it ran.
        drop->setDragRunner([&](QDrag& drag) {
            dragged = true;
            EXPECT_EQ(drag.dragCursor(Qt::IgnoreAction).toImage(), HelpDrop::noDropPointer().toImage());
        });
        QTest::mousePress(help, Qt::LeftButton);
        EXPECT_TRUE(dragged);
        click(&s, "cmdClose");
    });
    // One entry also proves that the viewer was opened once; the part before the slash is the
    // caller's offdoing text.
    EXPECT_EQ(seen, QStringList{"XXXX/shade"});
}

TEST_F(PhotoAdder, TheFoldersPageSetsTheMainFolderCountsUsesAndStepsUp)
{
    // Folder 2 starts as the main folder, has no photos and does not exist on disk, the opposite
    // of folder 1 in each respect.
    f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\Two\\Three\\"}, {"pathp", true}, {"mainpathp", true}});
    f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "a1"}, {"picftype", "jpg"}});
    f.add("plantpic", {{"picno", 5}, {"plantno", 8}, {"seq", 1}});
    plantdata::Q6FillPTHS(f.s);
    // One message per click: SetMain on the Photos line, then RemovePath on that line, which has a
    // photo, and on the other, which has none.
    prompter.expectMessage("set to Main").expectMessage("To remove a Path with photos linked");
    prompter.expectMessage("Can delete this empty folder");
    run<PhotoAdderContract>({"ANYTHING", 0, 0, 7}, [&](Screen& s) {
        auto* list = find<QListWidget>(s, "filtpthsx");
        // The rows are found by text, so the test does not depend on the order of the list. With
        // just two folders, the row without Photos is the other one.
        int photos = -1, other = -1;
        for (int i = 0; i < list->count(); ++i)
            (list->item(i)->text().contains("Photos") ? photos : other) = i;
        list->setCurrentRow(photos);
        click(&s, "SetMain");
        click(&s, "RemovePath");
        list->setCurrentRow(other);
        click(&s, "RemovePath");
        // Puts the state on disk at the front of each line: folder 1 is there, folder 2 is not.
        // Folder 2 is still listed after RemovePath.
        click(&s, "cmdUsage");
        EXPECT_TRUE(list->item(photos)->text().startsWith("Exists  "))
            << list->item(photos)->text().toStdString();
        EXPECT_TRUE(list->item(other)->text().startsWith("NotFound"))
            << list->item(other)->text().toStdString();
        // Right-click chooses the start folder; Up climbs it.
        list->setCurrentRow(other);
        emit list->customContextMenuRequested(list->visualItemRect(list->item(other)).center());
        click(&s, "cmdUPfolder");
        EXPECT_TRUE(find<QLabel>(s, "lblSearchPath")->text().endsWith("P:\\Two\\"));
        click(&s, "cmdClose");
    });
    // The rows are not filtered by deletion, so the result 1 means that the flag moved from folder
    // 2 and is not set on two folders.
    EXPECT_EQ(get("SELECT group_concat(pathcd) FROM paths WHERE mainpathp").toString(), "1");
}

TEST_F(PhotoAdder, AReadOnlyDatabaseRefusesAddAndSetMainFirst)
{
    // The fixture's rows were written while the database was open for writing; from here on it is
    // reopened read-only.
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    // One message for ADD and one for SetMain. The adder still opens and lists its files; just the
    // writing is refused.
    prompter.expectMessage("This database is READ ONLY").expectMessage("This database is READ ONLY");
    run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
        people(s);
        click(&s, "ADD");
        find<QTabWidget>(s, "pages")->setCurrentIndex(1);
        find<QListWidget>(s, "filtpthsx")->setCurrentRow(0);
        click(&s, "SetMain");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT count(*) FROM plantpic").toInt(), 0);
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 0);
}

// Each line shows the file's size; Find a Photo from a start folder that has
// gone says so and opens in the folder used last.
TEST_F(PhotoAdder, LinesShowSizesAndFindAPhotoFallsBackOnTheFolderUsedLast)
{
    // The folder has a paths row but no directory on the disk, and no lastdttime, so folder 1
    // remains the one used last.
    f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\Gone\\"}, {"pathp", true}});
    plantdata::Q6FillPTHS(f.s);
    const qint64 size = QFileInfo(mount + "/Photos/c3.jpg").size();
    prompter.expectMessage("Most recently used photos folder not found");
    prompter.answerOpenFile(mount + "/Photos/c3.jpg", "File name");
    run<PhotoAdderContract>({"ANYTHING", 0, 0, 7}, [&](Screen& s) {
        const QString line = lines(s, "filsx").value(2);
        // The size is right-aligned in eight places: 823 would be preceded by five spaces, besides
        // the one after the name.
        EXPECT_TRUE(line.startsWith(QString("c3.jpg %1 ").arg(size, 8))) << line.toStdString();
        auto* list = find<QListWidget>(s, "filtpthsx");
        int gone = -1;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().contains("Gone"))
                gone = i;
        ASSERT_GE(gone, 0);
        list->setCurrentRow(gone);
        // The right-click makes the folder the start folder even though it is gone; the label
        // shows it, and the message waits until FindPhoto needs the folder.
        emit list->customContextMenuRequested(list->visualItemRect(list->item(gone)).center());
        EXPECT_EQ(find<QLabel>(s, "lblSearchPath")->text(), "P:\\Gone\\");
        click(&s, "FindPhoto");
        EXPECT_EQ(page(s), 0);
        EXPECT_EQ(shownName(s), "c3");
        click(&s, "cmdClose");
    });
    // The prompter's text for the file picker begins with the folder it opened in, here the real
    // directory behind P:\Photos\.
    EXPECT_TRUE(prompter.texts(ScriptedPrompter::Kind::OpenFile).value(0).startsWith(mount + "/Photos"))
        << prompter.texts(ScriptedPrompter::Kind::OpenFile).value(0).toStdString();
    EXPECT_TRUE(prompter.verifyDone());
}

// Get a NEW folder opens where the start folder is; a start folder that has
// gone is told and the picker opens at the system drive's root.
TEST_F(PhotoAdder, GetANewFolderStartsWhereItCan)
{
    f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\Gone\\"}, {"pathp", true}});
    plantdata::Q6FillPTHS(f.s);
    // Both pickers are cancelled, because just their starting folders matter. The message is
    // queued between them, as it belongs to the second.
    prompter.answerFolder(std::nullopt, "Select a Folder");
    prompter.expectMessage("The START folder is Invalid.\n\nMarrowby will use another setting");
    prompter.answerFolder(std::nullopt, "Select a Folder");
    run<PhotoAdderContract>({"ANYTHING", 0, 0, 7}, [&](Screen& s) {
        EXPECT_EQ(find<QLabel>(s, "lblSearchPath")->text(), "P:\\Photos\\") << "the folder used last";
        click(&s, "GetNewPath");
        auto* list = find<QListWidget>(s, "filtpthsx");
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().contains("Gone"))
                list->setCurrentRow(i);
        // The loop leaves the line with Gone as the current one, and the right-click on it sets
        // the start folder for the second picker.
        emit list->customContextMenuRequested(list->visualItemRect(list->currentItem()).center());
        click(&s, "GetNewPath");
        click(&s, "cmdClose");
    });
    const QStringList starts = prompter.texts(ScriptedPrompter::Kind::Folder);
    // Asserted before the two entries are read by index.
    ASSERT_EQ(starts.size(), 2);
    EXPECT_TRUE(starts[0].startsWith(mount + "/Photos")) << starts[0].toStdString();
    EXPECT_EQ(starts[1], "/") << "the system drive's root";
    EXPECT_TRUE(prompter.verifyDone());
}

// A file that does not decode as a picture is asked about at Add: No links
// nothing, Yes links it as any other file.
TEST_F(PhotoAdder, AFileThatIsNoPictureIsAskedAboutAtAdd)
{
    // The name ends in jpg, so the file is listed like a picture; it is the content that fails to
    // decode.
    disk.write("disk/Photos/not an image.jpg", "plain words, no picture");
    const QString question = "This file is not a picture it can show: link it anyway?";
    run<PhotoAdderContract>({"LASTFOLDER", 1, 0, 7}, [&](Screen& s) {
        choose(s, int(lines(s, "filsx").indexOf(QRegularExpression("^ *not an image.*"))) + 1);
        // Also catches the case where the line was not found: the search then gives 0 and no such
        // file would be shown.
        ASSERT_EQ(shownName(s), "not an image");
        people(s);
        prompter.answer(Answer::No, question);
        click(&s, "ADD");
        EXPECT_EQ(shownName(s), "not an image") << "nothing added, the file stays shown";
        EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 0);
        // Photographer and location are chosen again before the second try, as before any other
        // Add.
        people(s);
        prompter.answer(Answer::Yes, question).expectNotice("Photo has been added");
        click(&s, "ADD");
        click(&s, "cmdClose");
    });
    // The photo has number 1 and seq 1, so the refused try used up neither. Its flag is L, the
    // same as for a real picture.
    EXPECT_EQ(links(), "1/1/1/0/not an image/L");
}
