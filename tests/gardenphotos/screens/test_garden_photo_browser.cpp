/*
 * Drives the real garden photo browser screen through its widgets, on a database filled by the
 * fixture, and checks what it shows, what it writes and what it hands to other screens. Each test
 * adds its photos, scripts the child screens, menu choices and prompts it expects, then calls
 * browse(), whose callback works the window from the event loop and has to close it. The session
 * in the fixture, the scripted prompter and the manual clock are shared by test and browser, so an
 * expected prompt is queued before the click that raises it, and timer work happens when the test
 * moves the clock. What has to outlive the window is checked after browse() returns.
 */
#include "frame/PickKeys.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/GardenPhotoBrowserStart.h"
#include "gardenphotos/screens/GardenPhotoBrowserScreen.h"
#include "gardens/screens/GardensAreasContract.h"
#include "photostore/DriveList.h"
#include "photostore/screens/GardenPicturesContract.h"
#include "photostore/screens/ThumbnailPage.h"
#include "plantdata/Fixture.h"
#include "plantdata/PickLists.h"
#include "plantdata/Settings.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "support/screen/ScreenTest.h"
#include "support/screen/WindowFit.h"

#include "photostore/Support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace mb;
using namespace mb::test;

namespace {

// Gardener 20 (spring 21 March) with the areas Rose Bed, Rose Arch, a
// heading and Pond under it; gardener 21 with one area. Photos in
// E:\Photos\, thumbnails in E:\Thumbs\, both in a temporary folder; the
// share \\nas\tn\ stands for another.
struct Browser : ScreenTest {
    // Declaration order matters here: members are built from top to bottom, ctx takes the session,
    // opener and clock, caller takes ctx, and the three folders and the drive table take disk.
    // Moving one above what it uses would hand it an object not yet constructed.
    OpenedFolders f;
    ScriptedOpener opener;
    ScriptedShortcutMenu menu;
    RecordingLauncher launcher;
    ScreenContext ctx{f.s, prompter, opener, clock};
    Screen caller{ctx, QStringLiteral("ZK604S01")};
    TempFolder disk;
    QString photos = disk.mkdir("Photos");
    QString thumbs = disk.mkdir("Thumbs");
    QString nas = disk.mkdir("nas");
    std::shared_ptr<const volumes::DriveTable> drives =
        table({}, {{'E', "0E0E0E0E", disk.path()}}, {{"\\\\nas\\tn\\", nas, "0A0A0A0A"}});

    // The rows are added before f.open() and before the path and drive lists are filled, so
    // whatever those calls read from the tables already has the fixture's gardeners, areas and
    // folders. Rows a test adds later reach the browser when it queries the database itself.
    Browser()
    {
        f.add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
        f.add("gardener", {{"grno", 20},
                           {"firstname", "Ann"},
                           {"surname", "Lee"},
                           {"profilecd", "G"},
                           {"maingr", true},
                           {"springdate", QDate(2000, 3, 21)}});
        f.add("gardener", {{"grno", 21}, {"firstname", "Bob"}, {"profilecd", "G"}});
        area(20, 1, "Rose Bed", 1);
        area(20, 2, "Rose Arch", 2);
        // The heading takes third place, so in gardener 20's area picker the 0-based indexes are
        // Rose Bed 0, Rose Arch 1, the heading 2 and Pond 3. The tests choose areas by these
        // numbers, and adding or reordering an area here moves them.
        area(20, 3, "-- Back --", 3, true);
        area(20, 4, "Pond", 4);
        area(21, 1, "Yard", 1);
        recordThumbs({{"drvletter", "E"}, {"vserialno", "0E0E0E0E"}, {"nodrvpath", "\\Thumbs\\"}});
        f.open();
        plantdata::Q6FillPTHS(f.s);
        photostore::fillDRVS(f.s, *drives);
        // A complaint from the opener or the menu becomes a test failure. ADD_FAILURE records it
        // without leaving the function, so the window can still be closed and the test run to its
        // end.
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        menu.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        opener.runReal(GardenPhotoBrowserScreen::kName,
                       GardenPhotoBrowserScreen::factory(drives, &menu, &launcher));
        caller.resize(300, 200);
        caller.show();
        processEvents();
    }
    // Empties the open hook while the fixture's members still exist. browse() does the same on its
    // normal way out, because the hook holds a copy of a callback that refers to the test's local
    // variables.
    ~Browser() override { opener.onOpen({}); }

    const db::Database& db() const { return f.db(); }
    // Row 0 of wpfoldrs, the thumbnail folder; an empty row removes it.
    void recordThumbs(QVariantMap row) const
    {
        // Deleting first keeps row 0 single however often a test calls this, and makes an empty
        // row mean that no thumbnail folder is recorded. The map is taken by value so that projno
        // can be put into it without touching the caller's copy.
        db().exec("DELETE FROM wpfoldrs WHERE projno = 0");
        if (row.isEmpty())
            return;
        row.insert("projno", 0);
        f.add("wpfoldrs", row);
    }
    void area(qint64 grno, qint64 code, const QString& name, int seq, bool heading = false)
    {
        f.add("gnareas",
              {{"grno", grno}, {"gnareacd", code}, {"areadesc", name}, {"seq", seq}, {"sectioner", heading}});
    }
    // Links a photo to a gardener's area and makes its header if there is none yet. The names
    // follow from the number: photo 7 has the file name img7, type jpg and the title Photo 7, in
    // path 1, which is E:\Photos\. No file is written; a test that needs the picture itself writes
    // it with writeJpeg. An invalid date leaves picdate out, which makes an undated photo.
    void photo(qint64 picno, qint64 grno, qint64 gnareacd, qint64 seq, const QDate& date = {},
               const QString& kind = "L")
    {
        QVariantMap v{
            {"picno", picno},    {"picpathcd", 1},  {"picfname", QStringLiteral("img%1").arg(picno)},
            {"picftype", "jpg"}, {"oleflag", kind}, {"phototitle", QStringLiteral("Photo %1").arg(picno)}};
        if (date.isValid())
            v.insert("picdate", date);
        // The header is looked up first because one photo may be linked to several areas while its
        // header must stay single. On a second call with the same number the date and kind are
        // therefore not used; just the link is added.
        if (!db().scalar("SELECT count(*) FROM picheads WHERE picno = ?", {picno}).toInt())
            f.add("picheads", v);
        f.add("gardpics", {{"picno", picno}, {"grno", grno}, {"gnareacd", gnareacd}, {"seq", seq}});
    }
    // Gives gardener 20 a run of photos whose place in the area starts at 1 whatever their numbers
    // are. photosIn(4, 1, 5) makes photo 5 with seq 1 in area 4, so calls for different areas can
    // keep their photo numbers apart.
    void photosIn(qint64 gnareacd, int n, int first = 1)
    {
        for (int i = 0; i < n; ++i)
            photo(first + i, 20, gnareacd, i + 1);
    }
    // Leaves the gardener and area the way the plants window hands them over, under
    // kFromPlantsKey. The flag settingl1 of that row tells afterwards whether the browser has
    // taken the hand-over: false once taken, still true if it was left alone.
    void handOver(qint64 gnareacd)
    {
        plantdata::handOverToPhotoBrowser(f.s, gardenphotos::kFromPlantsKey, {20, gnareacd});
    }

    // Opens the browser as `callerName` names itself; `act` runs while it is up
    // and should close it.
    GardenPhotoBrowserContract::Result browse(const QString& callerName, qint64 grno, qint64 gnareacd,
                                              const std::function<void(Screen&)>& act,
                                              QSize size = {900, 640})
    {
        // The hook stays in place while the browser runs, so it goes by form name and lets the
        // browser's own children pass. The callback and size are captured by value because the
        // hook is kept after this statement ends.
        opener.onOpen([act, size](Screen& child) {
            if (child.formName() != GardenPhotoBrowserScreen::kName)
                return;
            // The size is set before the callback runs, since the number of tiles on a page
            // follows from it. Tests that need several pages pass a smaller size than the default.
            child.resize(size);
            // The callback normally closes the window, which may destroy it. The guarded pointer
            // becomes null in that case, so the check after the callback does not touch a dead
            // screen.
            QPointer<Screen> screen(&child);
            // A zero timer puts the callback off until the event loop runs, when the window is up
            // and openChild is waiting for it. With the child as context object, Qt drops the call
            // if the child goes first.
            QTimer::singleShot(0, &child, [screen, act] {
                act(*screen);
                // A callback that forgot to close, or left early through a failed ASSERT, which
                // returns from the lambda alone, would keep openChild waiting. The window is
                // reported and closed here so that the run goes on.
                if (screen && screen->isVisible()) {
                    ADD_FAILURE() << "the browser stayed open";
                    screen->close();
                }
            });
        });
        const auto r = caller.openChild<GardenPhotoBrowserContract>(QStringLiteral("XXXX"),
                                                                    {callerName, grno, gnareacd});
        opener.onOpen({});
        return r;
    }

    template <class T = QWidget>
    static T* find(Screen& s, const QString& name)
    {
        return widget<T>(&s, name);
    }
    static QStringList lines(Screen& s) { return texts(find<QListWidget>(s, "PICSindx")); }
    static QString box(Screen& s, const QString& name) { return find<QLineEdit>(s, name)->text(); }
    static QStringList heads(Screen& s)
    {
        QStringList out;
        for (const QString& l : lines(s))
            out << l.left(3).trimmed() + (l.size() > 8 ? l.mid(4, 8) : QString());
        return out;
    }
    // Counts the tiles not hidden within the window. Hidden tiles remain children of the screen,
    // so the number of children found would be too high, for instance while the large picture
    // covers the grid.
    static int tiles(Screen& s)
    {
        int n = 0;
        for (auto* t : s.findChildren<photostore::ThumbTile*>())
            n += t->isVisibleTo(&s) ? 1 : 0;
        return n;
    }
    // A check box takes clicks on its box and caption only.
    static void tick(Screen& s, const QString& name)
    {
        // The point lies 6 pixels from the left edge at half height, on the indicator. A default
        // QTest click goes to the widget's centre, which in a wide layout can lie to the right of
        // the caption. QAbstractButton is the base of check boxes and radio buttons, so the OG1
        // buttons go through here too.
        auto* box = find<QAbstractButton>(s, name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        processEvents();
    }
    // Gives the chosen line counted from 1, while clickRow takes rows counted from 0: after
    // clickRow(list, 1) this returns 2. With no line chosen Qt's current row is -1 and the result
    // is 0.
    static int current(Screen& s) { return find<QListWidget>(s, "PICSindx")->currentRow() + 1; }
    static void chooseCombo(Screen& s, const QString& name, int index)
    {
        // Qt sends activated for a choice made by the user, not for setCurrentIndex, so the signal
        // is emitted by hand to reach what the screen does on a user's choice. The index counts
        // from 0.
        auto* c = find<QComboBox>(s, name);
        c->setCurrentIndex(index);
        emit c->activated(index);
        processEvents();
    }
    // Reads one field of a live settings row; a row marked deleted counts as absent. The tests
    // tell a row that was never written from one that holds 0 by isValid(). The field name goes
    // into the text because SQL cannot bind a column name, while the key is bound.
    QVariant setting(const QString& key, const char* field) const
    {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM settings WHERE deleted = 0 AND settingcd = ?").arg(field), {key});
    }
};

TEST_F(Browser, CalledFromThePlantsWindowItTakesTheHandedAreaAndClearsTheHandOver)
{
    photosIn(2, 3);
    // A photo in another area of the same gardener: had the browser taken Rose Bed or the whole
    // garden, the count of three lines below would not hold.
    photo(10, 20, 1, 1);
    handOver(2);
    const auto r = browse("ZK604", 20, 2, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Garden Photos - ZK605S01   Prog.Version:-  18");
        EXPECT_EQ(f.s.progname, "ZK605/18");
        // Checked while the window is still up, because the hand-over has to be cleared at the
        // opening and not at the close.
        EXPECT_FALSE(setting(gardenphotos::kFromPlantsKey, "settingl1").toBool());
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Rose Arch");
        EXPECT_EQ(lines(s).size(), 3);
        EXPECT_TRUE(lines(s)[0].startsWith("  1 (DiskG ) "));
        EXPECT_EQ(current(s), 1);
        EXPECT_EQ(tiles(s), 3);
        EXPECT_NE(s.findChild<photostore::ThumbTile*>("img1"), nullptr);
        // The yellow background marks the tile of the chosen line, so list and grid have to agree
        // on the photo from the start.
        EXPECT_EQ(s.findChild<photostore::ThumbTile*>("img1")->back(), photostore::kThumbChosenYellow);
        EXPECT_EQ(box(s, "PICID"), "1 to 3 (of 3)");
        click(&s, "cmdClose");
    });
    // Called: the caller's area is not kept; the project row is made blank.
    EXPECT_FALSE(setting(gardenphotos::kOwnViewKey, "settingn1").isValid());
    // Set against the read-only case further down: on a writable database the row exists and holds
    // 0, while read-only it is never written and comes back invalid.
    EXPECT_EQ(setting(gardenphotos::kProjectKey, "settingn1").toLongLong(), 0);
    EXPECT_EQ(r.chain, QuitChain::none);
}

// The help row: the balloons' switch, and the guide link whose click and
// menu open the browser's own page and whose options line the guide options.
TEST_F(Browser, TheHelpRowOpensTheBrowsersOwnGuidePage)
{
    RecordingLinkOpener links;
    // Replaces the fixture's factory for this test by one that also takes the link opener, so the
    // addresses the screen opens are collected and no web browser starts.
    opener.runReal(GardenPhotoBrowserScreen::kName,
                   GardenPhotoBrowserScreen::factory(drives, &menu, &launcher, &links));
    // Rows for these two codes are removed first, so the addresses inserted next are the sole ones
    // that can be found, whatever the system tables were filled with.
    f.s.system().exec("DELETE FROM uglinks WHERE callcode IN ('UG605S0101', 'chkBALLOON')");
    f.s.system().insert("uglinks", {{"callcode", "UG605S0101"}, {"ugremurl", "browser.html"}});
    f.s.system().insert("uglinks", {{"callcode", "chkBALLOON"}, {"ugremurl", "balloons.html"}});
    f.s.ugrempath = "https://guide.example.org/";
    f.s.puUserGuid = "R";
    opener.standIn("ZK100S68", ChildResult{});
    photosIn(1, 1);
    browse("ZK604", 20, 1, [&](Screen& s) {
        auto* box = find<QCheckBox>(s, "chkBalloons");
        EXPECT_EQ(box->text(), "Show Help Balloons");
        EXPECT_EQ(box->isChecked(), f.s.pShowBalloons);
        auto* link = find<QLabel>(s, "UGlink");
        EXPECT_EQ(link->text(), "User Guide (for this screen)");
        // Three addresses are opened here in a fixed order: the click on the link and its menu's
        // online action both lead to the browser's page, the balloon menu's action to the
        // balloons' page. The fourth action opens the options screen and adds no address, so the
        // list checked at the end has three entries.
        QTest::mouseClick(link, Qt::LeftButton);
        find<QMenu>(s, "UGlinkMenu")->findChild<QAction*>("actGuideOnline")->trigger();
        find<QMenu>(s, "chkBalloonsMenu")->findChild<QAction*>("actBalloonOnline")->trigger();
        find<QMenu>(s, "UGlinkMenu")->findChild<QAction*>("actGuideOptions")->trigger();
        EXPECT_TRUE(s.isVisible());
        // The state is read before the click and compared with its opposite, so the test holds
        // whichever way the session starts.
        const bool was = f.s.pShowBalloons;
        tick(s, "chkBalloons");
        EXPECT_EQ(f.s.pShowBalloons, !was);
        click(&s, "cmdClose");
    });
    QStringList opened;
    for (const QUrl& u : links.opened)
        opened << u.toString();
    EXPECT_EQ(opened,
              (QStringList{"https://guide.example.org/browser.html", "https://guide.example.org/browser.html",
                           "https://guide.example.org/balloons.html"}));
    EXPECT_EQ(opener.openedNames().count("ZK100S68"), 1);
}

// Before the window shows, the thumbnail folder: the recorded one; the
// location screen when none is recorded (closed without a choice: the
// database folder's own); a network folder asked with a word while it is
// looked for, and its server named when it is not there (its folder kept:
// no thumbnail is made elsewhere).
TEST_F(Browser, AtStartTheThumbnailFolderIsFoundAskedForOrReported)
{
    photo(1, 20, 1, 1);
    // The thumbnail is made from a real picture, so this test needs the file as well as the rows.
    // Where the thumbnail turns up then tells which folder the browser settled on.
    writeJpeg(photos + "/img1.jpg", 40, 30);
    const QString fallback = QDir(f.folder).filePath("VQ_thumbnails");
    const QVariantMap onE{{"drvletter", "E"}, {"vserialno", "0E0E0E0E"}, {"nodrvpath", "\\Thumbs\\"}};
    const QVariantMap onNas{{"drvletter", "\\"},
                            {"vserialno", "0A0A0A0A"},
                            {"trypath", "\\\\nas\\tn\\"},
                            {"folderpath", "\\\\nas\\tn\\Thumbs\\"}};
    const struct Case {
        const char* what;
        QVariantMap row;   // row 0 at the start; empty: none
        QVariantMap chose; // what the location screen records; empty: closed without a choice
        bool nasThumbs;    // the share holds Thumbs
        QString told;      // the status message
        QString where;     // where the thumbnail is made; empty: nowhere
    } cases[] = {
        {"recorded on E:", onE, {}, false, {}, thumbs},
        {"none recorded, E: chosen", {}, onE, false, {}, thumbs},
        {"none recorded, none chosen", {}, {}, false, {}, fallback},
        {"on the share", onNas, {}, true, {}, nas + "/Thumbs"},
        {"the share without it", onNas, {}, false, "The server: \\\\nas\\tn\\ is NOT ready", {}},
    };
    // The cases share one database, disk and opener. What an earlier case left, the fallback
    // folder, the share's Thumbs and the thumbnail on E:, is removed at the start of each turn;
    // otherwise an old file would satisfy the wait below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(fallback).removeRecursively();
        QDir(nas + "/Thumbs").removeRecursively();
        QFile::remove(thumbs + "/1-100.jpg");
        if (c.nasThumbs)
            QDir().mkpath(nas + "/Thumbs");
        recordThumbs(c.row);
        opener.standIn(QStringLiteral("ZK100S75"), [&](const QVariantMap&, Screen&) {
            for (QWidget* w : QApplication::topLevelWidgets())
                EXPECT_FALSE(w->objectName() == GardenPhotoBrowserScreen::kName && w->isVisible())
                    << "the browser showed first";
            recordThumbs(c.chose);
            return ChildResult{};
        });
        // The opener's list of calls grows over the cases. Remembering its length lets the check
        // after the close look at this case's calls alone.
        const int before = int(opener.calls().size());
        if (c.row.value("drvletter").toString() == "\\")
            prompter.expectPassing("Please wait... looking for thumbnails folder");
        if (!c.told.isEmpty())
            prompter.expectMessage(c.told);
        browse("ZK604", 20, 1, [&](Screen& s) {
            // The file is waited for, so it may appear some time after the window does. In the
            // case without a place nothing is waited for; the check on the fallback folder then
            // shows that nothing was made there either.
            if (!c.where.isEmpty()) {
                EXPECT_TRUE(spinUntil([&] { return QFileInfo::exists(c.where + "/1-100.jpg"); }));
            }
            click(&s, "cmdClose");
        });
        QStringList opened;
        for (int i = before; i < opener.calls().size(); ++i)
            opened << opener.calls()[i].name;
        // Both directions are checked: the location screen opens when no folder is recorded, and
        // does not open when one is, even if that one cannot be reached.
        EXPECT_EQ(opened.contains("ZK100S75"), c.row.isEmpty()) << opened.join(' ').toStdString();
        EXPECT_EQ(QDir(fallback).exists(), c.where == fallback);
        // No expected prompt may be left over. Without this a message that never came would pass
        // unnoticed and could be taken for one of the next case.
        EXPECT_EQ(prompter.pending(), 0);
    }
}

TEST_F(Browser, OnItsOwnItStartsOnTheKeptAreaAndKeepsTheLastOneAtTheClose)
{
    photosIn(1, 2);
    photosIn(4, 1, 5);
    // The row kept from an earlier run names gardener 20 and area 4. The empty caller name and the
    // zeros passed to browse() make the browser start on its own and read this row.
    plantdata::writeSetting(db(), gardenphotos::kOwnViewKey, {{"settingn1", 20}, {"settingn2", 4}}, true);
    browse({}, 0, 0, [&](Screen& s) {
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Pond");
        EXPECT_EQ(box(s, "selarname"), "-- Back --");
        // From Pond at index 3 the step goes past the heading at 2 to Rose Arch at 1, then to Rose
        // Bed at 0. One more click finds nothing before it, gives the notice and leaves Rose Bed's
        // two photos in the list.
        click(&s, "PrevArea"); // steps over the heading
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Rose Arch");
        click(&s, "PrevArea");
        prompter.expectNotice("First Area in Garden is displayed");
        click(&s, "PrevArea");
        EXPECT_EQ(lines(s).size(), 2);
        click(&s, "cmdClose");
    });
    // The row started with area 4 and now has 1, the area on show at the close, so it was written
    // again and not just read.
    EXPECT_EQ(setting(gardenphotos::kOwnViewKey, "settingn2").toLongLong(), 1);
}

// Read-only, a call starts as the browser does on its own: on the area it
// kept, not the caller's.
TEST_F(Browser, OnAReadOnlyDatabaseNothingIsReadOrKeptAndEveryWriteIsRefused)
{
    photosIn(2, 1);
    photosIn(4, 2, 5);
    handOver(2);
    plantdata::writeSetting(db(), gardenphotos::kOwnViewKey, {{"settingn1", 20}, {"settingn2", 4}}, true);
    // The folder is opened again as read-only after the rows and settings are written, since
    // afterwards they could not be. The drive list is then filled again for the newly opened
    // session.
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    f.open();
    photostore::fillDRVS(f.s, *drives);
    browse("ZK604", 20, 2, [&](Screen& s) {
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Pond");
        EXPECT_EQ(lines(s).size(), 2);
        // The second line is chosen so that a nudge up would have somewhere to go. On the first
        // line the refusal could come from the end of the list instead of from the read-only
        // database.
        clickRow(find<QListWidget>(s, "PICSindx"), 1);
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "Shufleup");
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdADD");
        click(&s, "cmdClose");
    });
    // The hand-over is still waiting and the project row was not made, the reverse of what the
    // first test finds on a writable database.
    EXPECT_TRUE(setting(gardenphotos::kFromPlantsKey, "settingl1").toBool());
    EXPECT_FALSE(setting(gardenphotos::kProjectKey, "settingn1").isValid());
}

TEST_F(Browser, TheGridFitsTheWindowAndThePageButtonsMoveThroughIt)
{
    photosIn(1, 12);
    browse("ZK604", 20, 1,
           [&](Screen& s) {
               // The page size is measured because it depends on the window and the layout. The
               // two assertions make sure that twelve photos need more than one page; without that
               // the steps below would mean nothing.
               const int page = tiles(s);
               ASSERT_GT(page, 0);
               ASSERT_LT(page, 12);
               EXPECT_EQ(box(s, "PICID"), QStringLiteral("1 to %1 (of 12)").arg(page));
               click(&s, "LASTpic");
               const QString last = box(s, "PICID");
               EXPECT_TRUE(last.endsWith("to 12 (of 12)"));
               // The page buttons stay on at either end and answer with a notice, in contrast to
               // cmdPrev, which is off on the first of several photos.
               EXPECT_TRUE(find(s, "NEXTpic")->isEnabled());
               prompter.expectNotice("Already at LAST images");
               click(&s, "NEXTpic");
               EXPECT_EQ(box(s, "PICID"), last);
               EXPECT_TRUE(find(s, "PREVpic")->isEnabled());
               click(&s, "FIRSTpic");
               EXPECT_EQ(current(s), 1);
               EXPECT_TRUE(find(s, "PREVpic")->isEnabled());
               prompter.expectNotice("Already at first images");
               click(&s, "PREVpic");
               EXPECT_EQ(current(s), 1);
               EXPECT_FALSE(find(s, "cmdPrev")->isEnabled());
               // Stepping past the page's last tile shows the next page.
               for (int i = 1; i < page; ++i)
                   click(&s, "cmdNext");
               EXPECT_EQ(current(s), page);
               click(&s, "cmdNext");
               EXPECT_EQ(current(s), page + 1);
               EXPECT_TRUE(box(s, "PICID").startsWith(QStringLiteral("%1 to").arg(page + 1)));
               // A larger window holds more; the chosen photo stays chosen.
               s.resize(1400, 1000);
               // The grid is laid out again when the resize is handled, so the events are run
               // before the tiles are counted.
               processEvents();
               EXPECT_GT(tiles(s), page);
               EXPECT_EQ(current(s), page + 1);
               // A click on a tile chooses its line.
               QTest::mouseClick(s.findChild<photostore::ThumbTile*>("img2"), Qt::LeftButton);
               EXPECT_EQ(current(s), 2);
               click(&s, "cmdClose");
           },
           {700, 420});
}

// A single photo leaves Previous on, its click changing nothing, First and
// Last off, and the pages before and after on to say there are none.
TEST_F(Browser, ASinglePhotoLeavesPreviousOnToNoEffect)
{
    photosIn(1, 1);
    browse("ZK604", 20, 1, [&](Screen& s) {
        ASSERT_EQ(lines(s).size(), 1);
        EXPECT_EQ(box(s, "PICID"), "1 to 1 (of 1)");
        // With twelve photos the same button is off on the first line; a list of one is the
        // exception, and the click below has to leave line, range and tile colour as they are.
        EXPECT_TRUE(find(s, "cmdPrev")->isEnabled());
        EXPECT_FALSE(find(s, "cmdNext")->isEnabled());
        for (const char* b : {"FIRSTpic", "LASTpic"})
            EXPECT_FALSE(find(s, b)->isEnabled()) << b;
        // Both notices are queued together in the order of the clicks that raise them, the page
        // before first and the page after second. The click on cmdPrev has no notice queued, as it
        // has to stay silent.
        prompter.expectNotice("Already at first images").expectNotice("Already at LAST images");
        click(&s, "PREVpic");
        click(&s, "NEXTpic");
        click(&s, "cmdPrev");
        EXPECT_EQ(current(s), 1);
        EXPECT_EQ(box(s, "PICID"), "1 to 1 (of 1)");
        EXPECT_EQ(s.findChild<photostore::ThumbTile*>("img1")->back(), photostore::kThumbChosenYellow);
        click(&s, "cmdClose");
    });
}

TEST_F(Browser, AllAreasAndADivisionListSeparatorsAndTheLargePictureMaximises)
{
    photosIn(1, 2);
    photo(7, 20, 4, 1);
    browse("ZK604", 20, 1, [&](Screen& s) {
        tick(s, "chkAllGNAS");
        // Five lines: the separator Rose Bed, its two photos, the separator Pond and its one
        // photo, which puts Pond at index 3. Rose Arch has no photos and gets no separator.
        ASSERT_EQ(lines(s).size(), 5) << lines(s).join('|').toStdString();
        EXPECT_EQ(lines(s)[0], "Rose Bed");
        EXPECT_EQ(lines(s)[3], "Pond");
        EXPECT_EQ(box(s, "selarname"), "Showing ALL photos for this garden");
        EXPECT_FALSE(find(s, "cmdADD")->isVisible());
        EXPECT_FALSE(find(s, "Areaindx")->isVisible());
        tick(s, "chkAllGNAS");
        EXPECT_TRUE(find(s, "cmdADD")->isVisible());
        chooseCombo(s, "Areaindx", 2); // the heading: its areas
        EXPECT_EQ(lines(s)[0], "Pond");
        EXPECT_EQ(lines(s).size(), 2);
        // The large picture covers the window and Close first restores it.
        clickRow(find<QListWidget>(s, "PICSindx"), 1);
        click(&s, "cmdMaximise");
        EXPECT_FALSE(find(s, "PICSindx")->isVisible());
        // The same button does two things: while the picture is large the first click brings the
        // list back and the window stays, and the second click closes it.
        click(&s, "cmdClose");
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(find(s, "PICSindx")->isVisible());
        click(&s, "cmdClose");
    });
}

TEST_F(Browser, TheTypeAheadFindsAreasByAnyPartOfTheirName)
{
    photosIn(1, 1);
    // Opened on Pond, so that a jump to Rose Bed is a visible change of area.
    browse("ZK604", 20, 4, [&](Screen& s) {
        auto* type = find<QLineEdit>(s, "TypeText");
        QTest::mouseClick(type, Qt::LeftButton);
        EXPECT_EQ(type->text(), "");
        QTest::keyClicks(type, "o");
        // The letter o occurs in Rose Bed, Rose Arch and Pond, yet one letter does not open the
        // list of matches.
        EXPECT_FALSE(find(s, "arx")->isVisible());
        QTest::keyClicks(type, "se");
        auto* arx = find<QListWidget>(s, "arx");
        // The text is now ose, which starts no area name but lies inside two of them, so the
        // search looks anywhere in the name. Pond drops out.
        EXPECT_EQ(texts(arx), (QStringList{"Rose Bed", "Rose Arch"}));
        clickRow(arx, 0);
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Rose Bed");
        EXPECT_EQ(type->text(), "Type");
        // After a choice the box shows Type again, so it is emptied before new keys are sent;
        // otherwise they would be added to that word.
        type->clear();
        // Up to the space both rose areas match. The final a leaves Rose Arch as the one match,
        // and it is taken without a click in the list.
        QTest::keyClicks(type, "rose a"); // chosen at once: the focus leaves the box
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Rose Arch");
        EXPECT_TRUE(find(s, "lblFound")->isVisible());
        type->clear();
        // The word occurs in the heading's name and nowhere else. That the search reports no
        // matches shows that headings are left out of it.
        QTest::keyClicks(type, "back");
        EXPECT_TRUE(find(s, "lblNoMatches")->isVisible());
        click(&s, "cmdClose");
    });
}

TEST_F(Browser, TheSeasonsViewListsTheGardenersSeasonsAndFiltersTheList)
{
    // The garden's spring starts on 21 March, so 10 March 2015 still belongs to the winter of
    // 2014-2015 while 1 April is in spring 2015. Photo 3 has no date, and photo 4 is dated in the
    // same spring but lies in Rose Arch, so it must not turn up in Rose Bed's list.
    photo(1, 20, 1, 1, {2015, 3, 10});
    photo(2, 20, 1, 2, {2015, 4, 1});
    photo(3, 20, 1, 3);
    photo(4, 20, 2, 1, {2015, 4, 2});
    browse("ZK604", 20, 1, [&](Screen& s) {
        EXPECT_FALSE(find(s, "Seasonsx")->isVisible());
        // The window keeps its width whatever view it shows, and stays on a laptop display.
        const int width = s.width();
        const auto keepsItsPlace = [&] {
            processEvents();
            EXPECT_EQ(s.width(), width) << "widened by what it shows";
            EXPECT_EQ(outsideFaults(s, kLaptop).join('\n').toStdString(), "");
        };
        tick(s, "OG1_4");
        keepsItsPlace();
        EXPECT_TRUE(find(s, "Seasonsx")->isVisible());
        EXPECT_EQ(find<QLineEdit>(s, "springdate")->text(), "21/03/2000");
        auto* list = find<QComboBox>(s, "Seasonsx");
        QStringList seasons;
        for (int i = 0; i < list->count(); ++i)
            seasons << list->itemText(i);
        // The years run from the latest to the earliest. Photo 1 is what brings in 2014: its
        // winter is filed under the year in which it began, although the photo was taken in 2015.
        EXPECT_EQ(seasons, (QStringList{"ALL Photos", "ALL seasons:- 2015", "Spring 2015     [1]",
                                        "ALL seasons:- 2014", "Winter 2014-2015[1]"}));
        chooseCombo(s, "Seasonsx", 2);
        EXPECT_EQ(lines(s).size(), 1);
        // The line keeps the photo's own number, 2, though it is the one line in the filtered
        // list.
        EXPECT_TRUE(lines(s)[0].startsWith("  2 "));
        // Index 4 is the last entry of the list, so neither a later entry for the season step nor
        // one for the year step exists, and both buttons give the same notice.
        chooseCombo(s, "Seasonsx", 4);
        prompter.expectNotice("End of list has been reached");
        click(&s, "NextSeason");
        prompter.expectNotice("End of list has been reached");
        click(&s, "NextYear");
        click(&s, "cmdShowGoTo");
        EXPECT_TRUE(find(s, "GoToYear")->isVisible());
        // A year that is refused leaves the box in use: 2015 is entered straight afterwards and
        // leads to index 1, the entry for the whole of that year.
        find<QLineEdit>(s, "GoToYear")->setText("1899");
        prompter.expectNotice("Invalid Year entered");
        click(&s, "cmdGoYear");
        find<QLineEdit>(s, "GoToYear")->setText("2015");
        click(&s, "cmdGoYear");
        EXPECT_EQ(list->currentIndex(), 1);
        // Photo 2 is the one left: photo 1 was taken eleven days before the season year began, and
        // photo 3 has no date.
        EXPECT_EQ(lines(s).size(), 1); // 21 March 2015 to 20 March 2016
        keepsItsPlace();
        tick(s, "OG1_3");
        keepsItsPlace();
        tick(s, "OG1_2");
        keepsItsPlace();
        EXPECT_EQ(list->itemText(1), "Calendar Year:- 2015 (3)");
        tick(s, "OG1_1");
        keepsItsPlace();
        // Back in the plain view the undated photo is listed again, which makes three.
        EXPECT_EQ(lines(s).size(), 3);
        click(&s, "cmdClose");
    });
}

TEST_F(Browser, NudgesMoveThePhotoAndKeepItChosen)
{
    photosIn(1, 3);
    browse("ZK604", 20, 1, [&](Screen& s) {
        auto* list = find<QListWidget>(s, "PICSindx");
        // The browser opens with the first photo chosen, so a nudge up is refused at once and the
        // order stays as it was.
        prompter.expectMessage("Cannot nudge up any further");
        click(&s, "Shufleup");
        click(&s, "Shufledown");
        EXPECT_EQ(current(s), 2);
        EXPECT_TRUE(lines(s)[1].contains("Photo 1"));
        EXPECT_TRUE(lines(s)[0].contains("Photo 2"));
        clickRow(list, 2);
        prompter.expectMessage("Cannot nudge down any further");
        click(&s, "Shufledown");
        click(&s, "cmdClose");
    });
    // Reads the order from the links' seq, so the nudge is shown to be stored and not just drawn.
    // The refused nudges left no trace: one swap turns 1,2,3 into 2,1,3.
    EXPECT_EQ(
        db().scalar("SELECT group_concat(picno) FROM (SELECT picno FROM gardpics WHERE deleted = 0 ORDER BY "
                    "seq)")
            .toString(),
        "2,1,3");
}

TEST_F(Browser, BackFromThePhotoAdderTheTimerShowsTheLastPhotoLinked)
{
    photosIn(1, 2);
    struct Case {
        int linked;         // photos the adder links
        bool otherArea;     // the user chose another area there
        bool otherGardener; // ... or another gardener, Bob, and his Yard; the photos go there
        QString told;       // the message after
    };
    const Case cases[] = {
        {0, false, false, {}},
        {0, true, false, "Garden area setting has changed"},
        {1, false, false, {}},
        {3, false, false, {}},
        {0, false, true, "Gardener setting has changed"},
        {2, false, true, "Gardener setting has changed"},
    };
    // Photo numbers run on over the cases, so a photo linked in one case is never met again in
    // another. The linked photos stay in the database, which is why the count of lines is taken
    // afresh in each run.
    int next = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 linked, area %2, gardener %3")
                         .arg(c.linked)
                         .arg(c.otherArea)
                         .arg(c.otherGardener)
                         .toStdString());
        opener.standIn(QStringLiteral("ZK605S02"), [&](const QVariantMap& args, Screen&) {
            EXPECT_EQ(args.value("option").toString(), "FINDPHOTO");
            EXPECT_EQ(args.value("grno").toLongLong(), 20) << "the browser's gardener and area";
            EXPECT_EQ(args.value("gnareacd").toLongLong(), 1);
            qint64 last = 0;
            for (int i = 0; i < c.linked; ++i) {
                last = ++next;
                // With seq at 10 plus the number, photo 101 gets 111. New photos thus come after
                // those already in the area, and the last one linked is also the last line of the
                // list.
                photo(last, c.otherGardener ? 21 : 20, 1, 10 + next);
            }
            // The gardener and area the adder showed last: Bob's Yard, or Rose Arch.
            ChildResult r;
            // Hands back the last photo linked, 0 if there is none, whether anything changed, and
            // the gardener and area on show at the end. The browser has to work out from these
            // whether to stay, follow to another place or read its list again.
            r.values = {{"wfPicno", last},
                        {"wasChanged", c.linked > 0},
                        {"grno", c.otherGardener ? 21 : 20},
                        {"gnareacd", c.otherArea ? 2 : 1}};
            return r;
        });
        browse("ZK604", 20, 1, [&](Screen& s) {
            const int before = lines(s).size();
            menu.choose("Find a photo");
            click(&s, "cmdADD");
            // The adder has already returned here, yet the list is unchanged: the result is taken
            // up by a timer on the test's clock, and the step of 150 below lets it run.
            EXPECT_EQ(lines(s).size(), before) << "nothing is taken up before the timer";
            if (!c.told.isEmpty())
                prompter.expectMessage(c.told);
            clock.advance(150);
            processEvents();
            if (c.otherGardener) {
                // The number from rowOf counts from 1 and at() from 0, hence the 1 taken off.
                EXPECT_EQ(find<QComboBox>(s, "Grindx")->currentText(), f.s.gr.at(rowOf(f.s.gr, 21) - 1).text);
                EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Yard");
                if (c.linked > 0) {
                    EXPECT_EQ(lines(s).size(), c.linked);
                    EXPECT_EQ(current(s), c.linked) << "the last photo linked is shown";
                } else {
                    EXPECT_EQ(lines(s), QStringList{"None"});
                }
            } else if (c.otherArea) {
                EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Rose Arch");
            } else {
                EXPECT_EQ(lines(s).size(), before + c.linked);
                EXPECT_EQ(current(s), c.linked > 0 ? before + c.linked : 1);
            }
            click(&s, "cmdClose");
        });
        // Puts the session back on gardener 20 with that gardener's areas, so that each case
        // starts from the same place.
        f.s.grindx = rowOf(f.s.gr, 20);
        plantdata::fillarea(f.s, f.s.grindx);
    }
}

// The browser's gardener and area are its own: a gardener added while the
// adder was open (the gardens screen refills the session's list, Abe now
// first) leaves the next adder on Ann's Rose Arch; and what the browser
// chooses is never left in the session's rows, area list or flow state, nor
// its gardens with photos in the session's gardener list.
TEST_F(Browser, ItsGardenerAndAreaStayItsOwnAndAreNeverLeftInTheSession)
{
    photosIn(1, 2);
    photo(5, 21, 1, 1);
    // The session's rows and area names are noted before the browser opens and compared after it
    // has closed, with choices of gardener, area and filter in between.
    const int grindx = f.s.grindx, areaindx = f.s.areaindx;
    const QStringList areas = [&] {
        QStringList out;
        for (const PickRow& r : std::as_const(f.s.area))
            out << r.text;
        return out;
    }();
    QVector<QVariantMap> calls;
    opener.standIn(QStringLiteral("ZK605S02"), [&](const QVariantMap& args, Screen&) {
        calls << args;
        // Changes the session's gardener list during the first call. Ann moves down one row, so a
        // browser that remembered her by row in that list would hand the wrong gardener to the
        // second call.
        if (calls.size() == 1) {
            f.add("gardener", {{"grno", 19}, {"firstname", "Abe"}, {"profilecd", "G"}});
            plantdata::fillGardenerList(f.s);
        }
        ChildResult r;
        // Gives back the same gardener and area it was handed, so the browser has no reason to
        // move and no message is due.
        r.values = {{"grno", args.value("grno")}, {"gnareacd", args.value("gnareacd")}};
        return r;
    });
    browse("ZK604", 20, 1, [&](Screen& s) {
        chooseCombo(s, "Areaindx", 1);
        for (int i = 0; i < 2; ++i) {
            menu.choose("Find a photo");
            click(&s, "cmdADD");
            clock.advance(150);
            processEvents();
        }
        EXPECT_TRUE(find<QComboBox>(s, "Grindx")->currentText().startsWith("Ann"));
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Rose Arch");
        EXPECT_EQ(lines(s), QStringList{"None"});
        // Index 1 is Bob in the browser's own list of Ann and Bob. In the refilled session list
        // Abe comes first and the same index would be Ann.
        chooseCombo(s, "Grindx", 1); // Bob
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Yard");
        EXPECT_EQ(lines(s).size(), 1);
        tick(s, "chkWithPics"); // Ann and Bob
        EXPECT_EQ(find<QComboBox>(s, "Grindx")->count(), 2);
        click(&s, "cmdClose");
    });
    // The gardens with photos only were the browser's: the session lists every gardener again.
    EXPECT_EQ(f.s.gr.size(), 3);
    // Ann is still the main gardener, and the session's row for her has followed her to her new
    // place.
    EXPECT_EQ(f.s.maingrx, rowOf(f.s.gr, 20));
    ASSERT_EQ(calls.size(), 2);
    for (const QVariantMap& args : std::as_const(calls)) {
        EXPECT_EQ(args.value("grno").toLongLong(), 20);
        EXPECT_EQ(args.value("gnareacd").toLongLong(), 2);
    }
    EXPECT_EQ(f.s.grindx, grindx);
    EXPECT_EQ(f.s.areaindx, areaindx);
    QStringList after;
    for (const PickRow& r : std::as_const(f.s.area))
        after << r.text;
    EXPECT_EQ(after, areas);
    EXPECT_EQ(f.s.flow().picno, 0);
    EXPECT_EQ(f.s.flow().grno, 0);
    EXPECT_EQ(f.s.flow().gnareacd, 0);
}

// The gardens with photos only are the browser's own list: its adder and its
// gardens screen are handed their keys, and the session's gardener list
// keeps every gardener meanwhile, for any screen they open that reads it.
TEST_F(Browser, ItsGardensWithPhotosOnlyGoToItsAdderAndGardensScreenNotToTheSession)
{
    photosIn(1, 2); // Ann's; Bob has none
    struct Handed {
        QList<qint64> gardeners;
        int sessionRows = 0;
    };
    QMap<QString, Handed> handed;
    opener.standIn(QStringLiteral("ZK605S02"), [&](const QVariantMap& args, Screen&) {
        // Reads the arguments through the contract the real screen uses, and notes the size of the
        // session's gardener list at that very moment, since it could be put right again before
        // the browser closes.
        handed["ZK605S02"] = {GardenPicturesContract::Args::fromMap(args).gardeners, int(f.s.gr.size())};
        ChildResult r;
        r.values = {{"grno", args.value("grno")}, {"gnareacd", args.value("gnareacd")}};
        return r;
    });
    opener.standIn(QStringLiteral("ZK100S10"), [&](const QVariantMap& args, Screen&) {
        handed["ZK100S10"] = {GardensAreasContract::Args::fromMap(args).gardeners, int(f.s.gr.size())};
        return ChildResult{};
    });
    // With the box off the list handed over is empty; with it on it holds gardener 20 alone, as
    // Bob has no photos.
    struct Case {
        bool withPhotosOnly;
        QList<qint64> gardeners; // handed to both
    };
    for (const Case& c : {Case{false, {}}, Case{true, {20}}}) {
        SCOPED_TRACE(c.withPhotosOnly);
        handed.clear();
        browse("ZK604", 20, 1, [&](Screen& s) {
            if (c.withPhotosOnly)
                tick(s, "chkWithPics");
            EXPECT_EQ(find<QComboBox>(s, "Grindx")->count(), c.withPhotosOnly ? 1 : 2);
            menu.choose("Find a photo");
            click(&s, "cmdADD");
            // Lets the timer that follows the adder run before the gardens screen is opened, so
            // the two children do not overlap.
            clock.advance(150);
            processEvents();
            click(&s, "wwGardener");
            click(&s, "cmdClose");
        });
        for (const QString& child : {QStringLiteral("ZK605S02"), QStringLiteral("ZK100S10")}) {
            // The map is emptied for each case, so a screen that was not opened this time is found
            // out here and cannot pass on the values of the case before.
            ASSERT_TRUE(handed.contains(child)) << child.toStdString();
            EXPECT_EQ(handed[child].gardeners, c.gardeners) << child.toStdString();
            EXPECT_EQ(handed[child].sessionRows, 2) << child.toStdString();
        }
    }
}

TEST_F(Browser, WebOptionsChooseAProjectAndPlaceThePhotoOnItsPages)
{
    photosIn(1, 2);
    // Project 2 starts with one page holding picture 50 in first place. That gives the insert
    // something to go before and the append something to come after.
    f.add("wpheds", {{"projno", 2}, {"websitecd", "ourgarden"}});
    f.add("wpagdets", {{"projno", 2}, {"wspageno", 1}});
    f.add("wpdets", {{"projno", 2}, {"wspageno", 1}, {"wspicno", 50}, {"seq", 1}});
    opener.standIn(QStringLiteral("ZK100S73"), [](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("callProgNm").toString(), "ZK605");
        // Its builder opens on the browser's gardener and area.
        EXPECT_EQ((QList<qint64>{args.value("grno").toLongLong(), args.value("gnareacd").toLongLong()}),
                  (QList<qint64>{20, 1}));
        ChildResult r;
        r.values = {{"projno", 2}};
        return r;
    });
    opener.standIn(QStringLiteral("ZK100S74"), [](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("projno").toLongLong(), 2);
        EXPECT_EQ(args.value("wsPageNo").toLongLong(), 1);
        ChildResult r;
        // Answers the question of where to put the photo: on page 1, before the picture at seq 1.
        r.values = {{"wsPageNo", 1}, {"seq", 1}, {"before", true}};
        return r;
    });
    QVector<QVariantMap> built;
    opener.standIn(QStringLiteral("ZK642S02"), [&built](const QVariantMap& args, Screen&) {
        built << args;
        return ChildResult{};
    });
    browse("ZK604", 20, 1, [&](Screen& s) {
        menu.choose("Select (or create) a Web Project");
        click(&s, "cmdWeb");
        menu.choose("Insert to Web Project");
        // The key goes to the window itself and has to open the same menu as the cmdWeb button,
        // from which the photo is inserted.
        QTest::keyClick(&s, Qt::Key_Escape); // Esc is Web Options
        // The second menu is looked at because the project was chosen in the first, and the name
        // can be shown from then on. The size is asserted before the index is used.
        ASSERT_GE(menu.shown().size(), 2);
        EXPECT_EQ(menuText(menu.shown()[1][2]), "Web Project Selected:- ourgarden");
        // The large picture's menu puts it at the end of page 1.
        clickRow(find<QListWidget>(s, "PICSindx"), 1);
        menu.choose("Add to end of Page 1 of WebProject");
        QTest::mouseClick(find(s, "Image1"), Qt::RightButton);
        // The project's builder, on the browser's gardener and area for its composer.
        photo(3, 20, 2, 1);
        chooseCombo(s, "Areaindx", 1);
        menu.choose("View Web Project");
        click(&s, "cmdWeb");
        click(&s, "cmdClose");
    });
    ASSERT_EQ(built.size(), 1);
    EXPECT_EQ(built[0].value("projno").toLongLong(), 2);
    EXPECT_EQ(built[0].value("grno").toLongLong(), 20);
    EXPECT_EQ(built[0].value("gnareacd").toLongLong(), 2);
    // Photo 1 went in before picture 50, which moved from place 1 to 2, and photo 2 was added
    // behind as 3. Both carry gardener 20 and area 1, the area on show when they were placed,
    // while picture 50 keeps the zeros it had.
    EXPECT_EQ(
        db().scalar("SELECT group_concat(wspicno || ':' || seq || ':' || grno || ':' || gnareacd, ' ') FROM "
                    "(SELECT * FROM wpdets WHERE deleted = 0 ORDER BY seq)")
            .toString(),
        "1:1:20:1 50:2:0:0 2:3:20:1");
    EXPECT_EQ(setting(gardenphotos::kProjectKey, "settingn1").toLongLong(), 2);
}

TEST_F(Browser, EditingTheSpringDateOffersTheDateScanWhichRunsOnTheClock)
{
    photo(1, 20, 1, 1);
    writeJpeg(photos + "/img1.jpg", 40, 30);
    // The date the scan is to find stands in the picture's Exif data; the photo's row has no
    // picdate.
    writeExif(photos + "/img1.jpg", {{"Exif.Photo.DateTimeOriginal", "2015:06:21 10:15:00"}});
    opener.standIn(QStringLiteral("ZK100S11"), [this](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("grno").toLongLong(), 20);
        // Stands for the user changing the spring date on the gardener's screen. The browser has
        // to read it again from the database, as nothing in the result tells it the new date.
        db().exec("UPDATE gardener SET springdate = '2000-09-01' WHERE grno = 20");
        return ChildResult{};
    });
    browse("ZK604", 20, 1, [&](Screen& s) {
        tick(s, "OG1_3");
        prompter.answer(Answer::Ok, "find the dates your photos were taken");
        click(&s, "cmdEditSprDT");
        EXPECT_EQ(find<QLineEdit>(s, "springdate")->text(), "01/09/2000");
        // Nothing has been scanned yet at this point. The scan goes in steps on the test's clock,
        // so the closing message is expected first and the clock then run until no step is left.
        prompter.expectMessage("Photos in total were scanned");
        clock.runUntilIdle();
        processEvents();
        ASSERT_TRUE(prompter.last());
        EXPECT_TRUE(
            prompter.last()->text.contains("       1 photos dates were found and added successfully to photo "
                                           "records (Method 1)"))
            << prompter.last()->text.toStdString();
        click(&s, "cmdClose");
    });
    // The row records the method by which the date was found, the same Method 1 that the message
    // counts.
    EXPECT_EQ(db().scalar("SELECT picmethod FROM picheads WHERE picno = 1").toString(), "1");
}

TEST_F(Browser, BackFromTheDetailsPanelOnlyItsLineChangesUnlessAFolderWasRepaired)
{
    photosIn(1, 3);
    bool repaired = false;
    opener.standIn(QStringLiteral("ZK100S71"), [&](const QVariantMap& args, Screen&) {
        EXPECT_GT(args.value("picRecno").toLongLong(), 0);
        db().exec("UPDATE picheads SET phototitle = 'Renamed' WHERE picno = 2");
        ChildResult r;
        r.values = {{"wasChanged", repaired}};
        return r;
    });
    browse("ZK604", 20, 1, [&](Screen& s) {
        clickRow(find<QListWidget>(s, "PICSindx"), 1);
        click(&s, "cmdShowDets");
        processEvents(); // the panel's result comes from the event loop
        processEvents();
        EXPECT_TRUE(lines(s)[1].contains("Renamed"));
        EXPECT_TRUE(lines(s)[0].contains("Photo 1"));
        // No timer is waiting: after a plain edit the one line was refreshed on the spot, and the
        // whole list is not read again.
        EXPECT_EQ(clock.armed(), 0);
        // A repaired folder: the list is read again 150 ms later, the row kept.
        repaired = true;
        click(&s, "cmdShowDets");
        processEvents(); // the panel's result comes from the event loop
        processEvents();
        EXPECT_EQ(clock.armed(), 1);
        clock.advance(150);
        processEvents();
        EXPECT_EQ(current(s), 2);
        EXPECT_EQ(lines(s).size(), 3);
        click(&s, "cmdClose");
    });
}

TEST_F(Browser, GardensWithPhotosOnlyKeepsTheChoiceAndTheGardensScreenIsFollowed)
{
    photosIn(1, 2);
    // With gardener 0 in the kept row there is no earlier place to return to, and the browser has
    // to find its own start.
    plantdata::writeSetting(db(), gardenphotos::kOwnViewKey, {{"settingn1", 0}}, true);
    opener.standIn(QStringLiteral("ZK100S10"), [this](const QVariantMap&, Screen&) {
        // Marks Rose Arch deleted while the browser has it on show, so the area under the picker
        // is gone when the gardens screen closes.
        db().exec("UPDATE gnareas SET deleted = 1 WHERE grno = 20 AND gnareacd = 2");
        return ChildResult{};
    });
    browse({}, 0, 0, [&](Screen& s) {
        auto* gardeners = find<QComboBox>(s, "Grindx");
        EXPECT_EQ(gardeners->count(), 2);
        tick(s, "chkWithPics");
        EXPECT_EQ(gardeners->count(), 1); // Bob has no photos
        // The filter writes the gardener it settles on at once: the row held 0 at the start and
        // has 20 while the window is still open.
        EXPECT_EQ(setting(gardenphotos::kOwnViewKey, "settingn1").toLongLong(), 20);
        tick(s, "chkWithPics");
        EXPECT_EQ(gardeners->count(), 2);
        chooseCombo(s, "Areaindx", 1);
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentText(), "Rose Arch");
        click(&s, "wwGardener");
        // The area the gardens screen removed: the picker is on the first row.
        EXPECT_EQ(find<QComboBox>(s, "Areaindx")->currentIndex(), 0);
        // Rose Bed's two photos are listed, so the list has followed the picker to the first row.
        EXPECT_EQ(lines(s).size(), 2);
        click(&s, "cmdClose");
    });
}

TEST_F(Browser, CancelStopsTheDateScanBetweenBatchesKeepingWhatTheyWrote)
{
    // Sixty photos are more than the scan handles in one batch, which leaves work undone when it
    // is cancelled. The pictures are tiny because their content plays no part.
    for (int i = 1; i <= 60; ++i) {
        photo(i, 20, 1, i);
        writeJpeg(photos + QStringLiteral("/img%1.jpg").arg(i), 8, 8);
    }
    opener.standIn(QStringLiteral("ZK100S11"), [](const QVariantMap&, Screen&) { return ChildResult{}; });
    browse("ZK604", 20, 1, [&](Screen& s) {
        tick(s, "OG1_3");
        // One batch, then the user cancels before the next.
        prompter.answer(Answer::Ok, "find the dates your photos were taken")
            .cancelProgressAfter(1, "Finding the dates your photos were taken");
        click(&s, "cmdEditSprDT");
        EXPECT_EQ(prompter.progressUp(), "Finding the dates your photos were taken");
        // Fires a single timer, which runs one batch. The message is expected after it, and the
        // remaining steps then have to find the cancel and end the scan.
        clock.fireNext(); // one batch
        processEvents();
        prompter.expectMessage("Photos in total were scanned");
        clock.runUntilIdle();
        processEvents();
        EXPECT_TRUE(prompter.progressUp().isEmpty());
        click(&s, "cmdClose");
    });
    // A photo whose method is still null is not counted, since a comparison with null is not true
    // in SQL. The bounds say that some photos were handled and some were not, without fixing the
    // size of a batch.
    const int dated = db().scalar("SELECT count(*) FROM picheads WHERE picmethod <> ''").toInt();
    EXPECT_GT(dated, 0);
    EXPECT_LT(dated, 60);
}

// A click on a video in the large picture plays it: in the preferred
// player, else on the desktop, the picture taking no second click until the
// timer gives it back; it never enlarges. A photo row gone is told.
TEST_F(Browser, AClickOnAVideoInTheLargePicturePlaysIt)
{
    photo(1, 20, 1, 1, {}, "M");
    photo(2, 20, 1, 2);
    // photo() always writes the type jpg, so the video's header is changed afterwards. The
    // phototyp row is what declares MOV a type of video.
    db().exec("UPDATE picheads SET picftype = 'mov' WHERE picno = 1");
    f.add("phototyp", {{"phototyp", "MOV"}, {"videotype", true}});
    QFile video(photos + "/img1.mov");
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    video.write("moov");
    video.close();
    writeJpeg(photos + "/img2.jpg", 40, 30);
    QFile player(disk.path() + "/player");
    ASSERT_TRUE(player.open(QIODevice::WriteOnly));
    player.close();
    // With no player recorded the first click has to fall back on the desktop, whichever players
    // the system tables came with.
    f.s.system().exec("DELETE FROM players");
    browse("ZK604", 20, 1, [&](Screen& s) {
        auto* image = find<ViewerPicture>(s, "Image1");
        auto* list = find<QListWidget>(s, "PICSindx");
        clickRow(list, 0);
        prompter.expectMessage("Preferred Media Player not found");
        QTest::mouseClick(image, Qt::LeftButton);
        ASSERT_EQ(launcher.calls.size(), 1);
        EXPECT_EQ(launcher.calls[0].program, "xdg-open");
        EXPECT_TRUE(launcher.calls[0].arguments.value(0).endsWith("/Photos/img1.mov"));
        // The picture is off from the moment the desktop is asked until the timer fires, so an
        // impatient second click does not start the video twice.
        EXPECT_FALSE(image->isEnabled());
        QTest::mouseClick(image, Qt::LeftButton); // not taken while the desktop starts it
        EXPECT_EQ(launcher.calls.size(), 1);
        EXPECT_TRUE(list->isVisible()) << "a video never enlarges the picture";
        EXPECT_EQ(clock.armed(), 1);
        clock.advance(200);
        processEvents();
        EXPECT_TRUE(image->isEnabled());
        EXPECT_EQ(clock.armed(), 0);
        // The preferred player, and no timer.
        f.s.system().insert("players", {{"preferred", true}, {"playerfile", player.fileName()}});
        QTest::mouseClick(image, Qt::LeftButton);
        ASSERT_EQ(launcher.calls.size(), 2);
        EXPECT_EQ(launcher.calls[1].program, player.fileName());
        // A player started directly needs no waiting time, so no timer is set and the picture
        // stays ready for clicks.
        EXPECT_EQ(clock.armed(), 0);
        // A photo enlarges and comes back.
        clickRow(list, 1);
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_FALSE(list->isVisible());
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_TRUE(list->isVisible());
        // The header goes while its line is still in the list. The next click has to notice this
        // by reading the row, tell the user and leave the picture at its normal size.
        db().exec("UPDATE picheads SET deleted = 1 WHERE picno = 2");
        prompter.expectMessage("ERROR:- Record not found in PICHEADS");
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_TRUE(list->isVisible());
        click(&s, "cmdClose");
    });
}

// The details panel's folder screen removed the photos' folder: the timer
// reads the list again, the row stays chosen and its file, no longer in a
// known folder, is not shown.
TEST_F(Browser, AfterTheDetailsPanelRemovedAFolderTheListIsReadAgainWithoutIt)
{
    photosIn(1, 3);
    // Every picture has its own width, 41, 42 and 43 for photos 1 to 3, so the width shown tells
    // which file was loaded.
    for (int i = 1; i <= 3; ++i)
        writeJpeg(photos + QStringLiteral("/img%1.jpg").arg(i), 40 + i, 30);
    opener.standIn(QStringLiteral("ZK100S71"), [this](const QVariantMap&, Screen&) {
        // Removes the folder from the table and fills the session's path list again, so neither of
        // them knows path 1 when the browser takes the result.
        db().exec("UPDATE paths SET deleted = 1 WHERE pathcd = 1");
        plantdata::Q6FillPTHS(f.s);
        ChildResult r;
        r.values = {{"wasDeleted", true}};
        return r;
    });
    browse("ZK604", 20, 1, [&](Screen& s) {
        auto* image = find<ViewerPicture>(s, "Image1");
        clickRow(find<QListWidget>(s, "PICSindx"), 1);
        EXPECT_EQ(image->shownImage().width(), 42);
        click(&s, "cmdShowDets");
        processEvents(); // the panel's result comes from the event loop
        processEvents();
        EXPECT_EQ(clock.armed(), 1);
        EXPECT_EQ(image->shownImage().width(), 42) << "nothing is read again before the timer";
        clock.advance(150);
        processEvents();
        EXPECT_EQ(lines(s).size(), 3);
        EXPECT_EQ(current(s), 2);
        // The photos' rows remain, so the list keeps its three lines, but without a folder the
        // path to the file cannot be formed and the picture is empty.
        EXPECT_TRUE(image->shownImage().isNull());
        click(&s, "cmdClose");
    });
}

// While the large picture fills the window, Next across a page end moves
// the page with its tiles kept hidden and shows the next photo large.
TEST_F(Browser, NextWhileMaximisedCrossesAPageEndWithTheTilesHidden)
{
    for (int i = 1; i <= 12; ++i) {
        photo(i, 20, 1, i);
        // Widths again identify the file: photo 7 is 47 wide, so a check on the width shows which
        // photo is large while no tile can be seen.
        writeJpeg(photos + QStringLiteral("/img%1.jpg").arg(i), 40 + i, 30);
    }
    browse("ZK604", 20, 1,
           [&](Screen& s) {
               auto* image = find<ViewerPicture>(s, "Image1");
               const int page = tiles(s);
               ASSERT_GT(page, 1);
               ASSERT_LT(page, 12);
               for (int i = 1; i < page; ++i)
                   click(&s, "cmdNext");
               // Stands on the last tile of the first page, the one place from which a single Next
               // has to turn the page.
               ASSERT_EQ(current(s), page);
               click(&s, "cmdMaximise");
               EXPECT_EQ(tiles(s), 0);
               click(&s, "cmdNext");
               EXPECT_EQ(current(s), page + 1);
               EXPECT_EQ(tiles(s), 0) << "the new page's tiles stay hidden";
               EXPECT_EQ(image->shownImage().width(), 40 + page + 1);
               EXPECT_TRUE(box(s, "PICID").startsWith(QStringLiteral("%1 to").arg(page + 1)));
               // The way back crosses the same page end, and it too must leave the tiles hidden
               // while it loads the earlier photo.
               click(&s, "cmdPrev");
               EXPECT_EQ(current(s), page);
               EXPECT_EQ(tiles(s), 0);
               EXPECT_EQ(image->shownImage().width(), 40 + page);
               click(&s, "cmdNext");
               click(&s, "cmdMinimise");
               EXPECT_GT(tiles(s), 0);
               // Asserted before the tile is used below, as a missing one would be a null pointer.
               // Minimising has to bring up the page reached while maximised, with its chosen tile
               // in yellow.
               ASSERT_TRUE(s.findChild<photostore::ThumbTile*>(QStringLiteral("img%1").arg(page + 1)));
               EXPECT_EQ(s.findChild<photostore::ThumbTile*>(QStringLiteral("img%1").arg(page + 1))->back(),
                         photostore::kThumbChosenYellow);
               click(&s, "cmdClose");
           },
           {700, 420});
}

// The photographer line shows while the pointer is over Show Details, for
// a photo that has one.
TEST_F(Browser, ThePhotographerShowsWhileThePointerIsOverShowDetails)
{
    photosIn(1, 2);
    f.add("photogrs", {{"picowner", 3}, {"picownerna", "Kim Park"}});
    // Photo 1 alone gets a photographer, so the two lines of the list cover both cases.
    db().exec("UPDATE picheads SET picowner = 3 WHERE picno = 1");
    browse("ZK604", 20, 1, [&](Screen& s) {
        auto* owner = find<QLineEdit>(s, "picowner");
        auto* list = find<QListWidget>(s, "PICSindx");
        // The offscreen platform has no pointer: the button is told it is entered and left.
        auto hover = [&](bool in) {
            QEvent e(in ? QEvent::Enter : QEvent::Leave);
            QApplication::sendEvent(find(s, "cmdShowDets"), &e);
        };
        clickRow(list, 0);
        EXPECT_FALSE(owner->isVisible());
        hover(true);
        EXPECT_TRUE(owner->isVisible());
        EXPECT_EQ(owner->text(), "Photographer: Kim Park");
        hover(false);
        EXPECT_FALSE(owner->isVisible());
        clickRow(list, 1);
        // The pointer enters on a photo without a photographer, and the line has to stay hidden
        // instead of showing the earlier name.
        hover(true);
        EXPECT_FALSE(owner->isVisible());
        hover(false);
        click(&s, "cmdClose");
    });
}

} // namespace
