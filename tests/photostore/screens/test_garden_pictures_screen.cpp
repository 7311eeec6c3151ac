#include "PhotoScreenFixture.h"

#include "gardens/screens/GardensAreasContract.h"
#include "photostore/screens/GardenPicturesScreen.h"
#include "photostore/screens/PhotoRenameScreen.h"
#include "platform/db/Seed.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTabWidget>

using namespace mb;
using namespace mb::test;

namespace {

// The members are initialised in the order they are declared, and each needs the one before: the
// folder is made on the temporary disk, and the drive table points at that folder. The base class
// has already opened the database when this constructor runs.
struct GardenPictures : PhotoScreenTest {
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    GardenPictures()
    {
        // The types a new database ships with: none of them stands for every type.
        db::loadSeedFile(db(), "phototyp", db::kNewDatabaseSeed + "/phototyp.tsv");
        f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"profilecd", "G"}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Rose bed"}, {"seq", 1}});
        f.add("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Pond"}, {"seq", 2}});
        // The time of last use decides which folder LASTFOLDER opens. A test that adds a second
        // folder dates it earlier than this, or not at all, so this one stays the last used.
        f.add("paths", {{"pathcd", 1},
                        {"picpath", "P:\\Photos\\"},
                        {"pathp", true},
                        {"lastdttime", QDateTime(QDate(2024, 1, 1), QTime(9, 0))}});
        f.add("photogrs", {{"picowner", 1}, {"picownerna", "Anne"}, {"piccredits", "c"}});
        f.add("locatns", {{"locationno", 1}, {"locationna", "Home"}, {"loctext", "t"}});
        for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
            writeJpeg(mount + "/Photos/" + n, 40, 30);
        // Comes after the gardener row is added, so the session's list has Anne in it. A test that
        // adds gardeners or opens the database again has to fill the list again.
        plantdata::fillGardenerList(f.s);
        opener.runReal(GardenPicturesScreen::kName, GardenPicturesScreen::factory(drives));
        opener.runReal(PhotoRenameScreen::kName, PhotoRenameScreen::factory(drives));
    }
    // Adds the record of a photo file, with the name given without its extension, and returns the
    // record number that tests later look up as recno. No date is set, which the tests on the
    // photo's date depend on.
    qint64 photo(qint64 picno, const QString& name, qint64 pathcd = 1)
    {
        return f.add("picheads", {{"picno", picno},
                                  {"picpathcd", pathcd},
                                  {"picfname", name},
                                  {"picftype", "jpg"},
                                  {"oleflag", "L"}});
    }
    // Gives the list's texts from top to bottom. A list that is not found gives an empty result,
    // so the comparison in the test fails instead of a null pointer being used.
    static QStringList lines(Screen& s, const QString& list)
    {
        QStringList out;
        auto* w = find<QListWidget>(s, list);
        for (int i = 0; w && i < w->count(); ++i)
            out << w->item(i)->text();
        return out;
    }
    static void choose(Screen& s, int line)
    {
        auto* list = find<QListWidget>(s, "filsx");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(line - 1)).center());
    }
    // Setting the index from code sends currentIndexChanged but not activated, which Qt keeps for
    // a choice made by the user. Where a test needs the screen to react to activated, it emits the
    // signal itself.
    static void pick(Screen& s, const QString& combo, int row)
    {
        find<QComboBox>(s, combo)->setCurrentIndex(row);
    }
};

} // namespace

// Walks the list from end to end: back from a stays on a with the first notice, forward goes to b,
// the viewer moves on to c, and forward from c stays there with the last notice.
TEST_F(GardenPictures, TheLastFolderOpensWithItsFilesLinkMarksAndSteps)
{
    photo(1, "b");
    // This link to area 2 is the source of three later checks: "One is linked" in the label, the
    // *** before b.jpg, and the line GDN:- Anne:Pond.
    f.add("gardpics", {{"picno", 1}, {"grno", 20}, {"gnareacd", 2}});
    opener.standIn("ZK100S27", [](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("wfshowin27").toList().size(), 3);
        EXPECT_EQ(args.value("current").toInt(), 2);
        return ChildResult{0, {{"current", 3}}, false};
    });
    prompter.expectNotice("First photo is displayed").expectNotice("LAST photo is displayed");
    run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [](Screen& s) {
        EXPECT_EQ(find<QTabWidget>(s, "pages")->currentIndex(), 0);
        EXPECT_TRUE(find(s, "chkBalloons")->isVisible());
        EXPECT_TRUE(find(s, "UGlink")->isVisible());
        EXPECT_EQ(find<QLabel>(s, "lblFILSx")->text(),
                  "3 Files in this folder :: 3 x JPG's :: One is linked");
        const QStringList files = lines(s, "filsx");
        ASSERT_EQ(files.size(), 3);
        // Once a file in the folder is linked, the others get four blanks in place of the mark, so
        // the names stay in line.
        EXPECT_TRUE(files[0].startsWith("    a.jpg "));
        EXPECT_TRUE(files[1].startsWith("*** b.jpg "));
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "a");
        click(&s, "PrevPic");
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "a");
        click(&s, "NextPic");
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "b");
        EXPECT_TRUE(find(s, "showlink")->isVisible()) << "b is linked";
        EXPECT_EQ(lines(s, "LNKSx"), QStringList{"GDN:- Anne:Pond"});
        click(&s, "cmdZOOM");
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "c") << "the list follows the viewer";
        click(&s, "NextPic");
        click(&s, "FirstPic");
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "a");
        click(&s, "cmdClose");
    });
    for (const ScriptedPrompter::Shown& n : prompter.shown())
        EXPECT_TRUE(n.kind != ScriptedPrompter::Kind::Notice || n.ms == 1000) << n.text.toStdString();
}

// LASTFOLDER opens the pick page on the folder used last whatever folder it
// names; GOTOFOLDER goes to its folder, the folders page when it is not
// known; with no folder known only the tip is said, on the folders page.
TEST_F(GardenPictures, TheStartOptionsOpenOnTheirPages)
{
    // Last used in 2023, before the first folder's 2024. LASTFOLDER therefore shows a from the
    // first folder even when it is given code 2, while GOTOFOLDER with 2 shows o.
    f.add("paths", {{"pathcd", 2},
                    {"picpath", "P:\\Other\\"},
                    {"pathp", true},
                    {"lastdttime", QDateTime(QDate(2023, 1, 1), QTime(9, 0))}});
    writeJpeg(mount + "/Other/o.jpg", 40, 30);
    // Page 0 is the pick page and page 1 the folders page. Code 9 belongs to no folder, so that
    // case lands on page 1 with the last folder's first file, as does an option the screen does
    // not know.
    struct Case {
        GardenPicturesContract::Args args;
        int page;
        QString shown;
    } cases[] = {
        {{"LASTFOLDER", 2, 20, 1}, 0, "a"}, {{"GOTOFOLDER", 2, 20, 1}, 0, "o"},
        {{"GOTOFOLDER", 9, 20, 1}, 1, "a"}, {{"NEWFOLDER", 0, 20, 1}, 1, "a"},
        {{"ANYTHING", 0, 20, 1}, 1, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.option.toStdString() + std::to_string(c.args.pathcd));
        // The folder picker is answered with no folder, so nothing is added and the last folder's
        // file a stays up.
        if (c.args.option == "NEWFOLDER")
            prompter.answerFolder(std::nullopt, "Select a Folder");
        run<GardenPicturesContract>(c.args, [&](Screen& s) {
            EXPECT_EQ(find<QTabWidget>(s, "pages")->currentIndex(), c.page);
            EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), c.shown);
            click(&s, "cmdClose");
        });
        // Checked in each round, so a prompt that was queued but not asked is reported under the
        // trace of its own case.
        EXPECT_TRUE(prompter.verifyDone());
    }
    // Marks both folders as deleted, which leaves the screen with no known folder at all.
    db().exec("UPDATE paths SET deleted = 1");
    prompter.expectMessage("Begin by adding a photo");
    run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [&](Screen& s) {
        EXPECT_EQ(find<QTabWidget>(s, "pages")->currentIndex(), 1);
        click(&s, "cmdClose");
    });
}

// A namesake with a record in another folder is told in a short notice
// whatever the duplicate warning says, and not at all in Repeat Add Mode.
TEST_F(GardenPictures, ANamesakeInAnotherFolderIsToldInANotice)
{
    f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\Other\\"}, {"pathp", true}});
    // The records of a and b belong to folder 2, while the files shown come from folder 1, so each
    // is a namesake in another folder and not the shown file's own record.
    photo(5, "a", 2);
    photo(6, "b", 2);
    f.s.picdupwarn = false;
    run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [&](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "a");
        // Set only after a has come up and its notice has been given, and before the step to b.
        // That way one run covers both the notice and its absence.
        find<QCheckBox>(s, "chkRepeatAdd")->setChecked(true);
        click(&s, "NextPic");
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "b");
        click(&s, "cmdClose");
    });
    QVector<int> told;
    for (const ScriptedPrompter::Shown& n : prompter.shown())
        if (n.text.contains("DUPLICATE")) {
            EXPECT_EQ(n.kind, ScriptedPrompter::Kind::Notice);
            EXPECT_TRUE(n.text.contains("exists in:- P:\\Other\\\n")) << n.text.toStdString();
            told << n.ms;
        }
    // Comparing the whole list checks two things at once: there was just one notice, and it was
    // shown for 300 ms.
    EXPECT_EQ(told, QVector<int>{300}) << "a told once, b not in Repeat Add Mode";
}

// The first line of the type filter lists every type; here Show All leaves the type.
TEST_F(GardenPictures, TheTypeFilterStartsOnAllAndFiltersOnEveryOtherLine)
{
    // The content is still JPEG, as writeJpeg names the format itself; the filter is tested on the
    // file's extension alone.
    writeJpeg(mount + "/Photos/clip.mp4", 40, 30);
    // Takes the text up to the first blank. That works because no file here is linked, so lines
    // start with the name; with the four-blank margin of a folder that has a linked file it would
    // give an empty string.
    const auto names = [](Screen& s) {
        QStringList out;
        for (const QString& l : lines(s, "filsx"))
            out << l.section(' ', 0, 0);
        return out;
    };
    run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [&](Screen& s) {
        expectFileListWords(s, {"Photo Types", "Click a line to select", "File name"}, "Thumbnails");
        auto* types = find<QComboBox>(s, "FTYPx");
        EXPECT_EQ(types->currentText(), "ALL");
        EXPECT_EQ(names(s), (QStringList{"a.jpg", "b.jpg", "c.jpg", "clip.mp4"}));
        types->setCurrentIndex(types->findText("mp4"));
        // Emitted by hand, because setCurrentIndex alone does not send activated.
        emit types->activated(types->currentIndex());
        EXPECT_EQ(names(s), QStringList{"clip.mp4"});
        click(&s, "cmdShowAll");
        EXPECT_EQ(types->currentText(), "mp4");
        EXPECT_EQ(names(s), QStringList{"clip.mp4"});
        click(&s, "cmdClose");
    });
}

TEST_F(GardenPictures, ShowingAKnownPhotoStoresItsDateOnce)
{
    const qint64 rec = photo(1, "a");
    run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [&](Screen& s) {
        EXPECT_EQ(find<QLabel>(s, "lblDateSource")->text(), "File date");
        // Read while the first photo is still up, so the record was written by showing it and not
        // by a later step or by closing.
        EXPECT_EQ(get("SELECT picmethod FROM picheads WHERE recno = ?", {rec}).toString(), "2");
        click(&s, "NextPic");
        // Coming back to a reads the date from its record, so the source changes from "File date"
        // to "PICHEADS date".
        click(&s, "FirstPic");
        EXPECT_EQ(find<QLabel>(s, "lblDateSource")->text(), "PICHEADS date");
        click(&s, "cmdClose");
    });
}

// Adds three links in a row. The first goes to area 1, then area 2 is picked and stays picked for
// the other two, so the result carries photo 3 and area 2.
TEST_F(GardenPictures, AddLinkWritesAndGoesOnInRepeatAddMode)
{
    // Yes after the first link turns Repeat Add Mode on, the second link asks nothing, and No
    // after the third closes the screen. This is why the actions have no click on cmdClose.
    prompter.answer(Answer::Yes, "Add a link to another photo in this folder?")
        .answer(Answer::No, "Add a link to another photo in this folder?");
    const auto r = run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [](Screen& s) {
        pick(s, "PHOTOGSx", 0);
        pick(s, "LOCNSx", 0);
        typeOver(&s, "picdate", "01/06/2023");
        click(&s, "ADD");
        EXPECT_TRUE(find<QCheckBox>(s, "chkRepeatAdd")->isChecked());
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "b") << "the next file comes up";
        pick(s, "Areaindx", 1);
        click(&s, "ADD");
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "c");
        // The box is ticked at this point, so the click clears it, and the next Add Link asks its
        // question again.
        find<QCheckBox>(s, "chkRepeatAdd")->click();
        click(&s, "ADD"); // c was listed unlinked: asked once more, No closes
    });
    EXPECT_TRUE(r.wasChanged);
    EXPECT_EQ(r.wfPicno, 3);
    EXPECT_EQ((QList<qint64>{r.grno, r.gnareacd}), (QList<qint64>{20, 2}))
        << "the gardener and area shown last";
    // Each entry is photo, area and place in the area. The place is counted for each area on its
    // own: photo 2 is the first in area 2 and photo 3 the second.
    EXPECT_EQ(
        get("SELECT group_concat(picno || ':' || gnareacd || ':' || seq, ' ') FROM gardpics").toString(),
        "1:1:1 2:2:1 3:2:2");
    EXPECT_EQ(get("SELECT picowner || locationno || phototitle || oleflag FROM picheads WHERE picno = 1")
                  .toString(),
              "11aL");
    // The typed 01/06/2023 is read with the day first, giving 1 June.
    EXPECT_EQ(get("SELECT picdate FROM picheads WHERE picno = 1").toDate(), QDate(2023, 6, 1));
    // The fixture set 2024 as the time of last use, so any date from 2025 on shows that the folder
    // was stamped during this run.
    EXPECT_TRUE(get("SELECT lastdttime FROM paths WHERE pathcd = 1").toDateTime().date() >=
                QDate(2025, 1, 1));
}

// It lists the gardeners its caller lists (every one when it lists none; a
// gardener not listed starts it on the list's first row, the main
// gardener's when every one is listed) and hands them on to its gardens
// screen. A link goes to the gardener shown, even after the gardens screen
// has filled the session's list again with a gardener that sorts first.
TEST_F(GardenPictures, ItListsTheGardenersItsCallerListsAndLinksTheOneShown)
{
    db().exec("UPDATE gardener SET maingr = 1 WHERE grno = 20");
    f.add("gardener", {{"grno", 21}, {"firstname", "Bob"}, {"profilecd", "G"}});
    f.add("gnareas", {{"grno", 21}, {"gnareacd", 1}, {"areadesc", "Yard"}, {"seq", 1}});
    QList<qint64> handedOn;
    // Adding Abe and filling the list again moves every row down: Bob was at position 1, where
    // Anne now stands. A link made by the remembered position would go to Anne, so the expected
    // 21:1 shows that the gardener's number is used.
    opener.standIn("ZK100S10", [&](const QVariantMap& args, Screen&) {
        handedOn = GardensAreasContract::Args::fromMap(args).gardeners;
        if (!get("SELECT count(*) FROM gardener WHERE grno = 19").toInt())
            f.add("gardener", {{"grno", 19}, {"firstname", "Abe"}, {"profilecd", "G"}});
        plantdata::fillGardenerList(f.s);
        return ChildResult{};
    });
    struct Case {
        QList<qint64> listed;
        qint64 grno;
        QStringList shown;
        QString startsOn;
    };
    const Case cases[] = {
        {{}, 0, {"Anne", "Bob"}, "Anne"},
        {{21}, 20, {"Bob"}, "Bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed.size());
        // Clears the last round's link and photo record, so the check at the end sees only the
        // link made in this round.
        db().exec("DELETE FROM gardpics");
        db().exec("DELETE FROM picheads");
        plantdata::fillGardenerList(f.s);
        // A value neither case expects. Without it, the first case's empty list would match even
        // if the gardens screen had not been opened.
        handedOn = {-1};
        prompter.answer(Answer::No, "Add a link to another photo in this folder?");
        run<GardenPicturesContract>({"LASTFOLDER", 0, c.grno, 0, c.listed}, [&](Screen& s) {
            auto* gardeners = find<QComboBox>(s, "Grindx");
            QStringList shown;
            for (int i = 0; i < gardeners->count(); ++i)
                shown << gardeners->itemText(i);
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(gardeners->currentText(), c.startsOn);
            gardeners->setCurrentIndex(int(shown.indexOf("Bob")));
            emit gardeners->activated(gardeners->currentIndex());
            EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Yard");
            click(&s, "wwGardener");
            EXPECT_EQ(gardeners->currentText(), "Bob");
            EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Yard");
            pick(s, "PHOTOGSx", 0);
            pick(s, "LOCNSx", 0);
            typeOver(&s, "picdate", "01/06/2023");
            click(&s, "ADD");
        });
        EXPECT_EQ(handedOn, c.listed);
        EXPECT_EQ(get("SELECT group_concat(grno || ':' || gnareacd, ' ') FROM gardpics").toString(), "21:1");
    }
}

// Two screens are up at once here, the rename screen inside the pictures screen. The run helper
// drives only the screen of its own contract, so this test sets its own handler and acts on each
// by form name.
TEST_F(GardenPictures, ARenamedFileTakesItsRecordAlong)
{
    const qint64 rec = photo(1, "a");
    prompter.expectNotice("File has been renamed");
    opener.onOpen([](Screen& child) {
        QPointer<Screen> screen(&child);
        if (child.formName() == "ZK100S87")
            QTimer::singleShot(0, &child, [screen] {
                find<QLineEdit>(*screen, "nuFileName")->setText("Rose");
                click(screen, "cmdRename");
            });
        if (child.formName() == "ZK605S02")
            QTimer::singleShot(0, &child, [screen] {
                // Returns only when the rename screen has closed, so the next line already sees
                // the new name.
                click(screen, "cmdRename");
                EXPECT_EQ(find<QLineEdit>(*screen, "PICFNAME")->text(), "Rose");
                click(screen, "cmdClose");
            });
    });
    caller.openChild<GardenPicturesContract>("XXXX", {"LASTFOLDER", 0, 20, 1});
    EXPECT_EQ(get("SELECT picfname FROM picheads WHERE recno = ?", {rec}).toString(), "Rose");
    EXPECT_TRUE(QFileInfo::exists(mount + "/Photos/Rose.jpg"));
}

TEST_F(GardenPictures, TheFindersAddFoldersAndFindAPhotoByItsWholeName)
{
    // The name primrose.jpg ends in rose.jpg and sorts before it, so a search that compared only
    // the end of the name would stop at the wrong file.
    writeJpeg(mount + "/Other/primrose.jpg", 40, 30);
    writeJpeg(mount + "/Other/rose.jpg", 40, 30);
    writeJpeg(mount + "/New/x.jpg", 40, 30);
    prompter.answerOpenFile(mount + "/Other/rose.jpg", "File name")
        .answerFolder(mount + "/New", "Select a Folder")
        .answer(Answer::Yes, "Do you wish to ADD this path to the list?");
    opener.standIn("ZK100S62", ChildResult{1, {{"actioncode", "C"}}, false});
    run<GardenPicturesContract>({"FINDPHOTO", 0, 20, 1}, [&](Screen& s) {
        EXPECT_EQ(find<QTabWidget>(s, "pages")->currentIndex(), 0);
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "rose") << "not primrose";
        // The finder returned a path on the disk; what is stored is the same folder written with
        // its drive letter, under the next free code.
        EXPECT_EQ(get("SELECT picpath FROM paths WHERE pathcd = 2").toString(), "P:\\Other\\");
        find<QTabWidget>(s, "pages")->setCurrentIndex(1);
        click(&s, "GetNewPath");
        EXPECT_EQ(get("SELECT picpath FROM paths WHERE pathcd = 3").toString(), "P:\\New\\");
        EXPECT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "x");
        find<QTabWidget>(s, "pages")->setCurrentIndex(1);
        click(&s, "cmdUsage");
        for (const QString& l : lines(s, "filtpthsx"))
            EXPECT_TRUE(l.startsWith("Exists  ")) << l.toStdString();
        find<QListWidget>(s, "filtpthsx")->setCurrentRow(0);
        click(&s, "wwPath");
        const QString picked = find<QComboBox>(s, "pthsx")->currentText();
        ASSERT_FALSE(picked.isEmpty());
        EXPECT_TRUE(lines(s, "filtpthsx").value(0).contains(picked)) << "the edited folder is picked";
        click(&s, "cmdClose");
    });
    EXPECT_TRUE(opener.openedNames().contains("ZK100S62"));
}

// The photo has three uses: a plant that exists, a plant number with no record, and a container.
// Only the first link is removed, and the photo's own record stays.
TEST_F(GardenPictures, ABrokenLinkGoesAndItsPhotoOnlyWhenUnused)
{
    const qint64 rec = photo(1, "a");
    f.add("plants", {{"plantno", 30}, {"genuscd", 1}, {"genus", "Rosa"}});
    const qint64 link = f.add("plantpic", {{"picno", 1}, {"plantno", 30}});
    const qint64 goneBefore = f.add("plantpic", {{"picno", 1}, {"plantno", 31}});
    f.add("potpics", {{"picno", 1}, {"potcd", 1}});
    prompter.answer(Answer::Yes, "Do you wish to remove this link?");
    run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [&](Screen& s) {
        EXPECT_EQ(lines(s, "LNKSx").value(0).left(12), "PLANT:- Rosa");
        // A line listed as broken opens nothing and asks nothing.
        EXPECT_EQ(lines(s, "LNKSx").value(1), "PLANT :- ERROR: Not found in PLANTS");
        find<QListWidget>(s, "LNKSx")->setCurrentRow(1);
        click(&s, "showlink");
        db().exec("UPDATE plants SET deleted = 1");
        find<QListWidget>(s, "LNKSx")->setCurrentRow(0);
        click(&s, "showlink");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT deleted FROM plantpic WHERE recno = ?", {link}).toInt(), 1);
    EXPECT_EQ(get("SELECT deleted FROM plantpic WHERE recno = ?", {goneBefore}).toInt(), 0);
    EXPECT_EQ(get("SELECT deleted FROM picheads WHERE recno = ?", {rec}).toInt(), 0)
        << "a container still uses it";
}

// A plant marked on the photo opens in the garden photo editor on the
// gardener and area shown, not on the place the program has in hand.
TEST_F(GardenPictures, AMarkedPlantsLinkOpensTheEditorOnTheAreaShown)
{
    photo(1, "a");
    f.add("plants", {{"plantno", 30}, {"genuscd", 1}, {"genus", "Rosa"}});
    f.add("plantpic", {{"picno", 1}, {"plantno", 30}});
    f.add("gardpics", {{"picno", 1}, {"grno", 20}, {"gnareacd", 2}});
    // Marks plant 30 on the photo itself, which is what sends its link to the garden photo editor.
    f.add("picdets", {{"picno", 1}, {"plantno", 30}, {"x1", 1}, {"y1", 1}, {"x2", 9}, {"y2", 9}});
    // Gardener 7 and area 8 match nothing in this test, so they would stand out if the editor were
    // handed the place in hand. The last check also wants them left as they were.
    f.s.flow().grno = 7;
    f.s.flow().gnareacd = 8;
    QVariantMap edited;
    opener.standIn("ZK605S04", [&](const QVariantMap& a, Screen&) {
        edited = a;
        return ChildResult{1, {}, false};
    });
    for (qint64 area : {1, 2}) {
        SCOPED_TRACE(area);
        // Emptied so that the arguments of the first round cannot pass for those of the second.
        edited.clear();
        prompter.expectNotice("Editing an existing link");
        run<GardenPicturesContract>({"LASTFOLDER", 0, 20, area}, [&](Screen& s) {
            // Looked up because the list also holds the garden link. A QStringList search by
            // expression has to match the whole line, hence the .* at the end.
            const int plantLine = int(lines(s, "LNKSx").indexOf(QRegularExpression("^PLANT:- Rosa.*")));
            ASSERT_GE(plantLine, 0);
            find<QListWidget>(s, "LNKSx")->setCurrentRow(plantLine);
            click(&s, "showlink");
            click(&s, "cmdClose");
        });
        EXPECT_EQ(edited.value("plantno").toLongLong(), 30);
        EXPECT_EQ((QList<qint64>{edited.value("grno").toLongLong(), edited.value("gnareacd").toLongLong()}),
                  (QList<qint64>{20, area}));
    }
    EXPECT_EQ((QList<qint64>{f.s.flow().grno, f.s.flow().gnareacd}), (QList<qint64>{7, 8}));
}

TEST_F(GardenPictures, AReadOnlyDatabaseRefusesTheRenameAndTheLinkFirst)
{
    photo(1, "a");
    // The photo's record has to be written before this, as the folder is then opened again for
    // reading only.
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    plantdata::fillGardenerList(f.s);
    // One message is for the rename button and one for Add Link.
    prompter.expectMessage("This database is READ ONLY").expectMessage("This database is READ ONLY");
    run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [](Screen& s) {
        EXPECT_EQ(find<QLabel>(s, "lblDateSource")->text(), "File date") << "shown, not stored";
        click(&s, "cmdRename"); // refused before the file is renamed
        pick(s, "PHOTOGSx", 0);
        pick(s, "LOCNSx", 0);
        click(&s, "ADD");
        click(&s, "cmdClose");
    });
    // The refusal comes before the rename screen is even opened.
    EXPECT_FALSE(opener.openedNames().contains("ZK100S87"));
    EXPECT_TRUE(QFileInfo::exists(mount + "/Photos/a.jpg"));
    EXPECT_EQ(get("SELECT count(*) FROM gardpics").toInt(), 0);
    EXPECT_EQ(get("SELECT coalesce(picdate, '') FROM picheads WHERE picno = 1").toString(), "");
}

TEST_F(GardenPictures, TheTypeAheadBoxesChooseAnAreaAndAPhotographer)
{
    // A heading row whose text also holds "on". If headings counted, typing "on" would find two
    // rows and Pond would not be chosen straight away.
    f.add("gnareas",
          {{"grno", 20}, {"gnareacd", 3}, {"areadesc", "---Ponds---"}, {"seq", 3}, {"sectioner", true}});
    f.add("photogrs", {{"picowner", 2}, {"picownerna", "Annabel"}, {"piccredits", "c"}});
    run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [](Screen& s) {
        auto* typed = find<QLineEdit>(s, "TypeText");
        EXPECT_EQ(typed->text(), "Type");
        QTest::mouseClick(typed, Qt::LeftButton);
        EXPECT_EQ(typed->text(), "");
        QTest::keyClicks(typed, "o");
        EXPECT_FALSE(find(s, "arx")->isVisible()) << "one letter shows nothing";
        QTest::keyClicks(typed, "n");
        EXPECT_TRUE(find(s, "lblFound")->isVisible()) << "only Pond: the heading does not count";
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Pond");
        EXPECT_EQ(typed->text(), "Type");
        QTest::mouseClick(typed, Qt::LeftButton);
        QTest::keyClicks(typed, "zz");
        EXPECT_TRUE(find(s, "lblNoMatches")->isVisible());
        click(&s, "cmdClear");
        EXPECT_FALSE(find(s, "lblNoMatches")->isVisible());

        // Both Anne and Annabel match, so the list opens for a choice, where the single match for
        // "on" was taken at once.
        QTest::keyClicks(find<QLineEdit>(s, "LokupTxt"), "an");
        auto* arx = find<QListWidget>(s, "arx");
        ASSERT_TRUE(arx->isVisible());
        ASSERT_EQ(arx->count(), 2);
        EXPECT_EQ(arx->item(0)->text(), "Annabel");
        QTest::mouseClick(arx->viewport(), Qt::LeftButton, {}, arx->visualItemRect(arx->item(0)).center());
        EXPECT_EQ(find<QComboBox>(s, "PHOTOGSx")->currentText(), "Annabel");
        EXPECT_FALSE(arx->isVisible());
        click(&s, "cmdClose");
    });
}

TEST_F(GardenPictures, TheTutorialButtonShowsOnlyWhileATutorialRunsAndOpensThisScreensStep)
{
    QString stepFor;
    opener.standIn("ZKT01S01", [&](const QVariantMap& args, Screen&) {
        stepFor = args.value("caller").toString();
        return ChildResult{};
    });
    for (const bool running : {false, true}) {
        f.s.tutison = running;
        run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [running](Screen& s) {
            EXPECT_EQ(find(s, "TUT")->isVisible(), running);
            if (running)
                click(&s, "TUT");
            click(&s, "cmdClose");
        });
    }
    EXPECT_EQ(stepFor, "ZK605S02");
    // The count covers both rounds, so it also shows that nothing was opened while no tutorial was
    // running.
    EXPECT_EQ(opener.openedNames().count("ZKT01S01"), 1);
}

// A file that does not decode as a picture is asked about at Add Link: No
// links nothing and keeps the screen, Yes links it.
TEST_F(GardenPictures, AFileThatIsNoPictureIsAskedAboutAtAddLink)
{
    // The path starts at the temporary disk's root, and "disk" is the mount folder, so the file
    // lands beside a, b and c and is listed fourth.
    disk.write("disk/Photos/notes.jpg", "plain words, no picture");
    const QString question = "This file is not a picture it can show: link it anyway?";
    run<GardenPicturesContract>({"LASTFOLDER", 0, 20, 1}, [&](Screen& s) {
        choose(s, 4);
        ASSERT_EQ(find<QLineEdit>(s, "PICFNAME")->text(), "notes");
        pick(s, "PHOTOGSx", 0);
        pick(s, "LOCNSx", 0);
        // Each answer is queued just before its click, since the same question is asked twice with
        // different answers.
        prompter.answer(Answer::No, question);
        click(&s, "ADD");
        EXPECT_TRUE(s.isVisible());
        // No photo record is left behind either, so the question comes before anything is written.
        EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 0);
        // After the Yes the link is made, and No to another photo closes the screen.
        prompter.answer(Answer::Yes, question)
            .answer(Answer::No, "Add a link to another photo in this folder?");
        click(&s, "ADD");
    });
    EXPECT_EQ(get("SELECT picfname || '/' || oleflag FROM picheads").toString(), "notes/L");
    EXPECT_EQ(get("SELECT count(*) FROM gardpics").toInt(), 1);
}
