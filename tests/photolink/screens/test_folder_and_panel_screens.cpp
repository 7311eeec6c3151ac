#include "photolink/screens/FolderUsesScreen.h"
#include "photolink/screens/PhotoPanelScreen.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantdata/PickLists.h"

#include <QPlainTextEdit>

using namespace mb;
using namespace mb::test;

namespace {

// Two folders are set up: number 1 on P: exists on the temporary disk, number 2 on Q: has no drive
// in the table and so cannot be found. Tests choose between the two outcomes by the pathcd they
// give a photo.
struct FolderAndPanel : PhotoScreenTest {
    TempFolder disk;
    // Members initialise in declaration order: mount is made from disk, and drives takes mount, so
    // these three must stay in this sequence.
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    FolderAndPanel()
    {
        f.add("paths", {{"pathcd", 1}, {"picpath", "P:\\Photos\\"}, {"pathp", true}});
        f.add("paths", {{"pathcd", 2}, {"picpath", "Q:\\Gone\\"}, {"pathp", true}});
        disk.write("disk/Photos/rose.jpg", "jpeg");
        // Comes after the path rows, so that the fill sees them. A test that changes paths later
        // has to fill again.
        plantdata::Q6FillPTHS(f.s);
        opener.runReal(FolderUsesScreen::kName, FolderUsesScreen::factory(drives));
        opener.runReal(PhotoPanelScreen::kName, PhotoPanelScreen::factory(drives));
    }
    // Returns what add gives back, which the tests use as the row's recno in queries and as the
    // panel's argument. Entries in `more` are inserted last, so they replace a default with the
    // same key.
    qint64 photo(qint64 picno, const QString& name, qint64 pathcd, const QVariantMap& more = {})
    {
        QVariantMap row{{"picno", picno}, {"picpathcd", pathcd}, {"picfname", name}, {"picftype", "jpg"}};
        row.insert(more);
        return f.add("picheads", row);
    }
    static QString details(Screen& s) { return find<QPlainTextEdit>(s, "picfdets")->toPlainText(); }

    // Opens the panel modeless from the caller, runs `act` on it, and gives
    // the result the caller heard.
    PhotoPanelContract::Result panel(const PhotoPanelContract::Args& args,
                                     const std::function<void(Screen&)>& act)
    {
        // Stays empty until the callback fires, which tells a panel that never closed from one
        // that closed with nothing changed. The callback writes to this local, so `act` must leave
        // the panel closed or closing.
        std::optional<PhotoPanelContract::Result> heard;
        Screen* child = caller.openModeless<PhotoPanelContract>(
            "SHOWDETS", args, [&](const PhotoPanelContract::Result& r) { heard = r; });
        EXPECT_NE(child, nullptr);
        if (!child)
            return {};
        processEvents();
        act(*child);
        // The result may come some events after the click. Five rounds bound the wait, so a panel
        // that stays open fails the expectation below instead of hanging the test.
        for (int i = 0; i < 5 && !heard; ++i)
            processEvents();
        EXPECT_TRUE(heard) << "the caller hears the panel close";
        return heard.value_or(PhotoPanelContract::Result{});
    }
};

TEST_F(FolderAndPanel, TheFolderUsesListAndItsRightClick)
{
    f.add("gendata", {{"genuscd", 5}, {"genus", "Rosa"}});
    f.add("plants", {{"plantno", 7}, {"genuscd", 5}, {"genus", "Rosa"}, {"species", "canina"}});
    f.add("plants", {{"plantno", 8}, {"genuscd", 5}, {"genus", "Rosa"}, {"species", "gallica"}});
    // Photo 1 gets three uses: a garden area, plant 7 and a web page row naming plant 8. Plant 8
    // has no plantpic row, which the third right-click relies on.
    photo(1, "rose", 1, {{"oleflag", "L"}});
    f.add("plantpic", {{"picno", 1}, {"plantno", 7}});
    f.add("gardpics", {{"picno", 1}, {"grno", 20}, {"gnareacd", 1}});
    f.add("wpdets", {{"projno", 2}, {"wspicno", 1}, {"plantno", 8}});
    opener.standIn("ZK100S07", ChildResult{});
    run<FolderUsesContract>({1}, [&](Screen& s) {
        EXPECT_EQ(find<QLineEdit>(s, "picpath")->text(), "P:\\Photos\\");
        auto* list = find<QListWidget>(s, "PICSindx");
        // item() returns null past the end, so the count is asserted before rows are used by
        // index.
        ASSERT_EQ(list->count(), 3);
        EXPECT_TRUE(list->item(1)->text().startsWith("File Exists: 2.PLANT PHOTO OF: Rosa canina"));
        EXPECT_EQ(find<QLineEdit>(s, "totpics")->text(), "1");
        EXPECT_EQ(find<QLineEdit>(s, "totPJpics")->text(), "1");
        prompter.expectMessage("Not coded").expectMessage("Photo not found in PLANTPIC");
        emit list->customContextMenuRequested(list->visualItemRect(list->item(0)).center());
        // the web page of plant 8, which has no link to the photo
        emit list->customContextMenuRequested(list->visualItemRect(list->item(2)).center());
        // The plant's row is clicked last because calls().back() below must be the ZK100S07 call.
        // The two clicks before it end in messages.
        emit list->customContextMenuRequested(list->visualItemRect(list->item(1)).center());
        ASSERT_EQ(opener.openedNames().count("ZK100S07"), 1);
        EXPECT_EQ(opener.calls().back().args.value("picno").toLongLong(), 1)
            << "the photo goes in the arguments";
        EXPECT_EQ(f.s.flow().picno, 0) << "and is left nowhere else";
        click(&s, "cmdDone");
    });
}

TEST_F(FolderAndPanel, ThePanelDiagnosesAMissingFileOrFolder)
{
    const qint64 here = photo(1, "rose", 1, {{"picdate", QDate(2025, 5, 4)}, {"phototitle", "Roses"}});
    const qint64 lost = photo(2, "lost", 1, {{"picmethod", "2"}, {"picdate", QDate(2025, 5, 4)}});
    const qint64 moved = photo(3, "pond", 2);
    const qint64 nowhere = photo(4, "none", 9);
    // Formatted with the session's own datefmt, so the expected text follows that setting.
    const QString date = QDate(2025, 5, 4).toString(f.s.datefmt);
    struct Case {
        qint64 recno;
        QString path;
        QStringList has;
        bool fix;
    };
    // The cases go from a file that is there, to a file not in its folder, a folder that cannot be
    // reached, and pathcd 9, which has no paths row. cmdFix shows just for the third, where a
    // stored path exists that could be repaired.
    for (const Case& c :
         {Case{here,
               "P:\\Photos\\rose.jpg",
               {"File name:- ROSE.jpg", "In folder:- P:\\Photos", "Date taken:- " + date, "Title:- Roses"},
               false},
          Case{lost,
               "lost.jpg",
               {"ERROR: This file is NOT FOUND", "Date taken:-Unknown.  Date Last Modified:-" + date},
               false},
          Case{moved,
               "",
               {"ERROR: Folder containing this file (or File) NOT FOUND",
                "Folder path is (or WAS!):- Q:\\Gone\\", "(Date taken:- Undefined)"},
               true},
          Case{nowhere, "", {"ERROR: Path to this Folder CANNOT BE FOUND"}, false}}) {
        SCOPED_TRACE(c.recno);
        const auto r = panel({c.recno, c.path}, [&](Screen& s) {
            for (const QString& h : c.has)
                EXPECT_TRUE(details(s).contains(h)) << h.toStdString() << "\n" << details(s).toStdString();
            EXPECT_EQ(find(s, "cmdFix")->isVisible(), c.fix);
            EXPECT_FALSE(find(s, "Phototitle")->isVisible());
            click(&s, "cmdClose");
        });
        EXPECT_FALSE(r.wasDeleted || r.wasChanged);
    }
}

TEST_F(FolderAndPanel, EditSavesTheTitleAndNotesAndTheFixTellsTheCallerWhatChanged)
{
    // The photo sits in folder 2, the one not found, because the second half needs cmdFix to be
    // offered.
    const qint64 rec = photo(3, "pond", 2, {{"phototitle", "Pond"}, {"photodesc", "old"}});
    panel({rec, ""}, [&](Screen& s) {
        click(&s, "cmdEdit");
        EXPECT_TRUE(find(s, "Phototitle")->isVisible());
        auto* title = find<QLineEdit>(s, "Phototitle");
        title->setText("The pond");
        find<QPlainTextEdit>(s, "Photodesc")->setPlainText("line one\nline two");
        click(&s, "cmdChange");
        EXPECT_FALSE(find(s, "Phototitle")->isVisible());
        EXPECT_TRUE(details(s).contains("Title:- The pond"));
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT phototitle FROM picheads WHERE recno = ?", {rec}).toString(), "The pond");
    // The line feed typed in the editor is stored as a carriage return.
    EXPECT_EQ(get("SELECT photodesc FROM picheads WHERE recno = ?", {rec}).toString(), "line one\rline two");

    struct Case {
        std::function<void()> repair;
        bool deleted, changed;
    };
    for (const Case& c :
         {Case{[] {}, false, false},
          Case{[&] { f.db().exec("UPDATE paths SET picpath = 'R:\\Found\\' WHERE pathcd = 2"); }, false,
               true},
          Case{[&] { f.db().exec("UPDATE paths SET deleted = 1 WHERE pathcd = 2"); }, true, false}}) {
        plantdata::Q6FillPTHS(f.s);
        // The cases share one database, so folder 2 is put back to its unrepaired state before
        // each round and the path list filled again.
        f.db().exec("UPDATE paths SET deleted = 0, picpath = 'Q:\\Gone\\' WHERE pathcd = 2");
        plantdata::Q6FillPTHS(f.s);
        opener.standIn("ZK100S62", [&](const QVariantMap& args, Screen&) {
            EXPECT_EQ(args.value("pathcd").toLongLong(), 2);
            c.repair();
            return ChildResult{};
        });
        prompter.expectMessage("In the next screen to appear");
        // No cmdClose is clicked: the panel has to close by itself after the child, even when
        // nothing was repaired.
        const auto r = panel({rec, ""}, [&](Screen& s) { click(&s, "cmdFix"); });
        EXPECT_EQ(r.wasDeleted, c.deleted);
        EXPECT_EQ(r.wasChanged, c.changed);
    }
}

TEST_F(FolderAndPanel, AReadOnlyDatabaseRefusesTheSave)
{
    const qint64 rec = photo(1, "rose", 1, {{"phototitle", "Roses"}});
    // The photo row is added first, while the database can still be written; then the same folder
    // is reopened read-only.
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    panel({rec, "P:\\Photos\\rose.jpg"}, [&](Screen& s) {
        click(&s, "cmdEdit");
        find<QLineEdit>(s, "Phototitle")->setText("Changed");
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdSaveClose");
        EXPECT_TRUE(s.isVisible()) << "nothing saved, the panel stays";
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT phototitle FROM picheads WHERE recno = ?", {rec}).toString(), "Roses");
}

} // namespace
