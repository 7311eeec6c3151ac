#include "containerphotos/screens/BrowserFixture.h"
#include "containerphotos/screens/ContainerPhotoAdderScreen.h"
#include "photostore/screens/PhotoRenameScreen.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Seed.h"
#include "platform/links/Links.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTabWidget>

using namespace mb;
using namespace mb::test;
using mb::containerphotos::ContainerPhotoAdderScreen;

namespace {

// The adder over a small database: a folder of three photos and a video on
// a drive P:, two containers whose fills events name (7/1/1 and 12/2/3).
struct Adder : PhotoScreenTest {
    TempFolder disk;
    QString mount = disk.mkdir("disk");
    std::shared_ptr<const volumes::DriveTable> drives =
        test::table({test::volume("/", "11112222")}, {{'P', "0000BEEF", mount}});

    Adder()
    {
        for (const char* t : {"JPG", "TIF", "MOV"})
            f.add("phototyp", {{"phototyp", t}, {"videotype", QString(t) == "MOV"}});
        f.add("paths", {{"pathcd", 1},
                        {"picpath", "P:\\Photos\\"},
                        {"pathp", true},
                        {"lastdttime", QDateTime(QDate(2024, 1, 1), QTime(9, 0))}});
        f.add("pottypes", {{"pottypeno", 1}, {"pottypede", "Trays"}});
        f.add("pots", {{"potcd", 7}, {"potde", "Blue glaze"}, {"qty", 12}, {"pottypeno", 1}});
        f.add("pots", {{"potcd", 12}, {"potde", "Seed tray"}, {"qty", 4}, {"pottypeno", 1}});
        f.add("potfills", {{"potcd", 12}, {"potno", 2}, {"fillno", 3}, {"fillde", "Grit mix"}});
        f.add("plants", {{"plantno", 5}, {"genuscd", 1}, {"genus", "Acer"}, {"species", "palmatum"}});
        f.add("specimen", {{"plantno", 5}, {"specimenno", 1}, {"gardref", "A-1"}, {"smnsqty", 2}});
        stay(7, 1, 1);
        stay(12, 2, 3);
        for (const char* n : {"a1.jpg", "B2.jpg", "c3.jpg", "clip.mov"})
            writeJpeg(mount + "/Photos/" + n, 40, 30);
        plantdata::Q6FillPTHS(f.s);
        ProgramServices services;
        services.drives = drives;
        opener.runReal(ContainerPhotoAdderScreen::kName, ContainerPhotoAdderScreen::factory(services));
        opener.runReal(PhotoRenameScreen::kName, PhotoRenameScreen::factory(drives));
    }
    void stay(qint64 potcd, qint64 potno, qint64 fillno)
    {
        f.add("spevents", {{"plantno", 5},
                           {"specimenno", 1},
                           {"eventdt", QDate(2024, 3, 1)},
                           {"culturecd", "*"},
                           {"statuscd", "D"},
                           {"potcd", potcd},
                           {"potno", potno},
                           {"fillno", fillno}});
    }
    ContainerPhotoAdderContract::Result run(const ContainerPhotoAdderContract::Args& args,
                                            std::function<void(Screen&)> act)
    {
        return PhotoScreenTest::run<ContainerPhotoAdderContract>(args, std::move(act));
    }
    static ContainerPhotoAdderContract::Args fill(const char* option, qint64 pathcd = 1)
    {
        return {option, pathcd, 12, 2, 3};
    }

    static QWidget* page(Screen& s, int n) { return find<QWidget>(s, QString("Page%1").arg(n)); }
    static int pageShown(Screen& s) { return find<QTabWidget>(s, "pages")->currentIndex(); }
    static QString shownName(Screen& s) { return find<QLineEdit>(s, "PICFNAME")->text(); }
    static QStringList lines(Screen& s, const QString& list) { return texts(find<QListWidget>(s, list)); }
    static QString box(Screen& s, int n, const QString& name)
    {
        return widget<QLineEdit>(page(s, n), name)->text();
    }
    // A click on a check box's own square.
    static void tick(Screen& s, const QString& name)
    {
        auto* box = find<QCheckBox>(s, name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    static void choose(Screen& s, int line) { clickRow(find<QListWidget>(s, "filsx"), line - 1); }
    static void pick(QComboBox* box, int row)
    {
        box->setCurrentIndex(row);
        emit box->activated(row);
    }
    QString links() const
    {
        QStringList out;
        for (const QVariantList& r :
             db().rows("SELECT l.potcd, l.potno, l.fillno, l.seq, l.mainpic, h.picfname FROM potpics l JOIN "
                       "picheads h ON h.picno = l.picno WHERE l.deleted = 0 ORDER BY l.recno"))
            out << QString("%1/%2/%3#%4%5:%6")
                       .arg(r[0].toLongLong())
                       .arg(r[1].toLongLong())
                       .arg(r[2].toLongLong())
                       .arg(r[3].toLongLong())
                       .arg(r[4].toBool() ? "m" : "")
                       .arg(r[5].toString());
        return out.join(' ');
    }
};

// The browser with the real adder behind its Add a Photo menu.
struct FromBrowser : BrowserTest {
    FromBrowser()
    {
        ProgramServices services;
        services.drives = drives;
        opener.runReal(ContainerPhotoAdderScreen::kName, ContainerPhotoAdderScreen::factory(services));
    }
};

} // namespace

// The browser's Add a Photo reaches the adder on the most recently used
// folder and the browser's fill; the photo linked there is chosen on return.
TEST_F(FromBrowser, AddAPhotoLinksToTheChosenFillAndTheBrowserChoosesIt)
{
    photo(1, 7, 2, 1, "L", true);
    writeJpeg(mount + "/Photos/new.jpg", 40, 30);
    f.db().exec("UPDATE paths SET lastdttime = ?", {QDateTime(QDate(2024, 5, 1), QTime(9, 0))});
    opener.onOpen([](Screen& child) {
        QPointer<Screen> screen(&child);
        if (child.formName() == "ZK629S04")
            QTimer::singleShot(0, &child, [screen] {
                EXPECT_EQ(widget<QLineEdit>(screen, "PICFNAME")->text(), "new");
                EXPECT_EQ(texts(widget<QListWidget>(screen, "filsx")).value(1).left(10), "*** p1.jpg");
                click(screen, "ADD");
                click(screen, "Escape");
            });
    });
    prompter.expectNotice("Photo has been added");
    Screen* s = open(7, 2, 1);
    menu.choose(3);
    click(s, "AddPhoto");
    processEvents();
    opener.onOpen({});
    EXPECT_EQ(
        f.db()
            .scalar("SELECT group_concat(picno || '/' || seq) FROM potpics WHERE potcd = 7 AND potno = 2 "
                    "AND fillno = 1")
            .toString(),
        "1/1,2/2");
    EXPECT_EQ(chosenPicno(s), 2);
    s->close();
}

// Each start option opens on its page; a fill given shows in page 1's boxes
// while page 3 starts on the first container of its list; without a fill
// the boxes stay empty.
TEST_F(Adder, TheStartOptionsOpenOnTheirPages)
{
    struct Case {
        ContainerPhotoAdderContract::Args args;
        int page;
        QString pot;
    } cases[] = {
        {fill("LASTFOLDER"), 0, "C# 12 Seed tray"},
        {{"GOTOFOLDER", 1}, 0, ""},
        {{"GOTOFOLDER", 9}, 1, ""},
        {{"FINDPHOTO"}, 1, ""},
        {{"NEWFOLDER"}, 1, ""},
        {{"ANYTHING"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.goOption.toStdString() + std::to_string(c.args.parmPathCd));
        if (c.args.goOption == "FINDPHOTO")
            prompter.answerOpenFile(std::nullopt, "File name");
        if (c.args.goOption == "NEWFOLDER")
            prompter.answerFolder(std::nullopt, "Select a Folder");
        run(c.args, [&](Screen& s) {
            EXPECT_EQ(pageShown(s), c.page);
            EXPECT_EQ(box(s, 1, "PotDe"), c.pot);
            EXPECT_EQ(box(s, 1, "potno"), c.pot.isEmpty() ? "" : "Item# 2");
            EXPECT_EQ(box(s, 1, "fillde"), c.pot.isEmpty() ? "" : "Fill# 3 Grit mix");
            EXPECT_EQ(lines(s, "splist1x").size() > 1, !c.pot.isEmpty());
            EXPECT_EQ(find<QComboBox>(s, "OG1")->currentText(), "Used + Unused");
            EXPECT_TRUE(lines(s, "filsx").value(0).startsWith("a1.jpg "))
                << lines(s, "filsx").value(0).toStdString();
            EXPECT_EQ(find<QListWidget>(s, "potcdsx")->currentRow(), 0);
            EXPECT_TRUE(find<QListWidget>(s, "potcdsx")->currentItem()->text().startsWith("C#    7"));
            if (c.page == 0) {
                // The files page in this screen's own words; a step past the
                // first line says so briefly.
                expectFileListWords(s, {"Types", "Click line to select", "This Photo has been selected"},
                                    "Thumbs");
                // The photo adders' Clear Specimen, with no specimen to clear here.
                EXPECT_EQ(find<QPushButton>(s, "cmdClearSMN")->text(), "Clear Specimen");
                EXPECT_FALSE(find<QPushButton>(s, "cmdClearSMN")->isEnabled());
                prompter.expectNotice("First photo is displayed");
                click(&s, "FirstPic");
                click(&s, "PREVpic");
                ASSERT_FALSE(prompter.shown().isEmpty());
                EXPECT_EQ(prompter.shown().last().ms, 500);
            }
            click(&s, "Escape");
        });
        EXPECT_TRUE(prompter.verifyDone());
    }
    // No folder known: only the tip, on the folders page.
    db().exec("UPDATE paths SET deleted = 1");
    prompter.expectMessage("Begin by adding a photo");
    run({"FINDPHOTO"}, [&](Screen& s) {
        EXPECT_EQ(pageShown(s), 1);
        click(&s, "Escape");
    });
}

// Add links the file shown, then shows the next; a known file reuses its
// row; the same file twice and a video are refused with nothing written;
// the photo linked last is handed back.
TEST_F(Adder, AddLinksFilesInTurn)
{
    f.add("picheads",
          {{"picno", 5}, {"picpathcd", 1}, {"picfname", "B2"}, {"picftype", "jpg"}, {"picowner", 3}});
    prompter.expectNotice("Photo has been added");
    const auto r = run(fill("LASTFOLDER"), [&](Screen& s) {
        EXPECT_EQ(shownName(s), "a1");
        click(&s, "ADD");
        EXPECT_EQ(shownName(s), "B2") << "the next file";
        EXPECT_TRUE(lines(s, "filsx").value(0).startsWith("*** a1.jpg"));
        click(&s, "ADD"); // known: no notice
        EXPECT_EQ(shownName(s), "c3");
        choose(s, 2);
        EXPECT_EQ(lines(s, "lnksx").value(0), "CONTAINER:- Seed tray C-ItemNo:2FillDesc: Grit mix(12-2-3)");
        prompter.expectMessage("This photo is already linked to this Container+Pot+Fill");
        click(&s, "ADD");
        choose(s, 4);
        EXPECT_EQ(shownName(s), "clip");
        prompter.expectMessage("Not programmed for Video");
        click(&s, "ADD");
        // Unused only: the linked files leave the list.
        pick(find<QComboBox>(s, "OG1"), 0);
        EXPECT_EQ(lines(s, "filsx").size(), 2);
        click(&s, "Escape");
    });
    EXPECT_EQ(links(), "12/2/3#1m:a1 12/2/3#2:B2");
    EXPECT_EQ(r.puNewRecno, 5);
    EXPECT_EQ(get("SELECT picowner FROM picheads WHERE picno = 5").toInt(), 3);
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 2) << "nothing for the video";
    EXPECT_TRUE(prompter.verifyDone());
}

// A file that does not decode as a picture is asked about once the
// refusals have passed: No links nothing, Yes links it.
TEST_F(Adder, AFileThatIsNoPictureIsAskedAboutAtAdd)
{
    disk.write("disk/Photos/notes.jpg", "plain words, no picture");
    const QString question = "This file is not a picture it can show: link it anyway?";
    run(fill("LASTFOLDER"), [&](Screen& s) {
        choose(s, 5);
        ASSERT_EQ(shownName(s), "notes");
        prompter.answer(Answer::No, question);
        click(&s, "ADD");
        EXPECT_EQ(shownName(s), "notes");
        EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 0);
        prompter.answer(Answer::Yes, question).expectNotice("Photo has been added");
        click(&s, "ADD");
        click(&s, "Escape");
    });
    EXPECT_EQ(links(), "12/2/3#1m:notes");
}

// Without a fill Add gives the tip; page 3's "Select this item" makes its
// fill the target, shown on page 1, and Add links to it.
TEST_F(Adder, AddNeedsAFillThatPage3Selects)
{
    prompter.expectMessage("You have not selected a Container");
    prompter.expectNotice("Photo has been added");
    run({"GOTOFOLDER", 1}, [&](Screen& s) {
        click(&s, "ADD");
        click(&s, "cmdGetSMN");
        EXPECT_EQ(pageShown(s), 2);
        auto* pots = find<QListWidget>(s, "potcdsx");
        ASSERT_EQ(pots->count(), 2);
        clickRow(pots, 1);
        EXPECT_EQ(find<QComboBox>(s, "potItemsx")->currentText(), "Item No:    2");
        EXPECT_EQ(find<QComboBox>(s, "potfillsx")->currentText(), "Fill No:    3");
        EXPECT_EQ(box(s, 3, "fillde"), "Fill# 3 Grit mix");
        EXPECT_EQ(box(s, 3, "potde"), "Seed tray");
        EXPECT_EQ(box(s, 1, "PotDe"), "") << "not before Select this item";
        click(&s, "cmdselect");
        EXPECT_EQ(pageShown(s), 0);
        EXPECT_EQ(box(s, 1, "PotDe"), "C# 12  Desc=: Seed tray");
        EXPECT_EQ(box(s, 1, "potno"), "Item# 2");
        EXPECT_EQ(box(s, 1, "fillde"), "Fill# 3 Grit mix");
        EXPECT_EQ(lines(s, "splist1x"), lines(s, "splistx"));
        click(&s, "ADD");
        click(&s, "Escape");
    });
    EXPECT_EQ(links(), "12/2/3#1m:a1");
}

// A name over 100 characters is shown, then refused with its label and Add
// off, until the file is renamed; then it links.
TEST_F(Adder, ALongNameIsRefusedUntilRenamed)
{
    const QString stem = "L" + QString(100, 'x');
    writeJpeg(mount + "/Photos/" + stem + ".jpg", 40, 30);
    opener.onOpen([](Screen& child) {
        QPointer<Screen> screen(&child);
        if (child.formName() == "ZK100S87")
            QTimer::singleShot(0, &child, [screen] {
                find<QLineEdit>(*screen, "nuFileName")->setText("Long");
                click(screen, "cmdRename");
            });
        if (child.formName() == "ZK629S04")
            QTimer::singleShot(0, &child, [screen] {
                Screen& s = *screen;
                const int line = int(lines(s, "filsx").indexOf(QRegularExpression("^Lx+\\.jpg .*"))) + 1;
                ASSERT_GT(line, 0);
                choose(s, line);
                EXPECT_EQ(shownName(s), "L" + QString(100, 'x'));
                EXPECT_TRUE(find<QLabel>(s, "lb_longNames")->isVisible());
                EXPECT_FALSE(find<QPushButton>(s, "ADD")->isEnabled());
                click(screen, "cmdRename");
                EXPECT_EQ(shownName(s), "Long");
                EXPECT_FALSE(find<QLabel>(s, "lb_longNames")->isVisible());
                EXPECT_TRUE(find<QPushButton>(s, "ADD")->isEnabled());
                click(screen, "ADD");
                click(screen, "Escape");
            });
    });
    prompter.expectMessage("Cannot use this photo").expectNotice("File has been renamed");
    prompter.expectNotice("Photo has been added");
    caller.openChild<ContainerPhotoAdderContract>("XXXX", fill("LASTFOLDER"));
    opener.onOpen({});
    EXPECT_EQ(links(), "12/2/3#1m:Long");
    EXPECT_TRUE(prompter.verifyDone());
}

// The folders page: the start folder climbs to the drive's root, a network
// folder reads " Network drive ", Set Main leaves one main folder, Remove a
// Path counts no container links, Usage chooses the first unused folder.
TEST_F(Adder, TheFoldersPageCommands)
{
    f.add("paths", {{"pathcd", 2}, {"picpath", "C:\\Photos\\2015\\"}, {"pathp", true}, {"mainpathp", true}});
    f.add("paths", {{"pathcd", 3}, {"picpath", "\\\\nas\\garden\\"}, {"pathp", true}});
    f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "a1"}, {"picftype", "jpg"}});
    f.add("potpics", {{"potcd", 7}, {"potno", 1}, {"fillno", 1}, {"picno", 5}, {"seq", 1}});
    plantdata::Q6FillPTHS(f.s);
    run({"ANYTHING"}, [&](Screen& s) {
        auto* list = find<QListWidget>(s, "filtpthsx");
        const auto rowOf = [&](const QString& part) {
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text().contains(part))
                    return i;
            return -1;
        };
        const auto rightClick = [&](int row) {
            list->setCurrentRow(row);
            const QPoint at =
                row < 0 ? QPoint(2, list->height() - 2) : list->visualItemRect(list->item(row)).center();
            emit list->customContextMenuRequested(at);
        };
        // In date order a folder reads without its blanks, and one never used
        // shows the empty date-time.
        const QString network = list->item(rowOf("nas"))->text();
        EXPECT_TRUE(network.startsWith("\\\\nas\\garden\\ ")) << network.toStdString();
        const QString never = network.section(" | ", 1);
        EXPECT_FALSE(never.trimmed().isEmpty()) << network.toStdString();
        EXPECT_FALSE(never.contains(QRegularExpression("[0-9A-Za-z]"))) << network.toStdString();
        EXPECT_EQ(never.size(), list->item(rowOf("P:\\Photos"))->text().section(" | ", 1).size());

        auto* start = find<QLabel>(s, "lblSearchPath");
        EXPECT_EQ(start->text(), "P:\\Photos\\") << "the folder used last";
        rightClick(rowOf("2015"));
        EXPECT_EQ(start->text(), "C:\\Photos\\2015\\");
        click(&s, "cmdUPfolder");
        EXPECT_EQ(start->text(), "C:\\Photos\\");
        click(&s, "cmdUPfolder");
        EXPECT_EQ(start->text(), "C:\\");
        prompter.expectMessage("Already at ROOT directory level for this drive");
        click(&s, "cmdUPfolder");
        EXPECT_EQ(start->text(), "C:\\");

        tick(s, "chkFolderFirst");
        tick(s, "chkShowDrive");
        EXPECT_TRUE(list->item(0)->text().startsWith(" Network drive garden"))
            << list->item(0)->text().toStdString();
        EXPECT_TRUE(list->item(1)->text().startsWith("C drive 2015")) << list->item(1)->text().toStdString();

        list->setCurrentRow(rowOf("P:\\Photos"));
        prompter.expectMessage("set to Main");
        click(&s, "SetMain");
        prompter.expectMessage("Can delete this empty folder");
        click(&s, "RemovePath");

        click(&s, "cmdUsage");
        EXPECT_EQ(list->currentRow(), 0) << "the first folder without photos";
        EXPECT_TRUE(list->item(rowOf("P:\\Photos"))->text().contains("     1/     0/     0"));
        EXPECT_EQ(find<QLabel>(s, "lbltitle")->text(),
                  "Folder   Linked/Garden/Plants            This list show ALL defined paths");

        // A folder line opens on page 1.
        clickRow(list, rowOf("P:\\Photos"));
        EXPECT_EQ(pageShown(s), 0);
        click(&s, "Escape");
    });
    EXPECT_EQ(get("SELECT group_concat(pathcd) FROM paths WHERE mainpathp").toString(), "1");
    EXPECT_TRUE(prompter.verifyDone());
}

// Closing stores the folder layout: an existing row takes the boxes' code, a
// missing one is made with date order; a read-only database keeps nothing
// and refuses Add first.
TEST_F(Adder, ClosingStoresTheLayoutAndAReadOnlyDatabaseKeepsNothing)
{
    struct Case {
        bool rowExists;
        int stored;
    } cases[] = {{true, 2}, {false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowExists);
        db().exec("DELETE FROM settings WHERE settingcd = 'ZK630S0101'");
        if (c.rowExists)
            f.add("settings", {{"settingcd", "ZK630S0101"}, {"settingn1", 4}});
        run({"ANYTHING"}, [&](Screen& s) {
            EXPECT_TRUE(find<QCheckBox>(s, "chkDateOrder")->isChecked()) << "the saved layout is not read";
            tick(s, "chkFolderFirst");
            click(&s, "Escape");
        });
        EXPECT_EQ(get("SELECT settingn1 FROM settings WHERE settingcd = 'ZK630S0101'").toInt(), c.stored);
    }

    db().exec("DELETE FROM settings WHERE settingcd = 'ZK630S0101'");
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    prompter.expectMessage("This database is READ ONLY");
    run(fill("LASTFOLDER"), [&](Screen& s) {
        click(&s, "ADD");
        tick(s, "chkFolderFirst");
        click(&s, "Escape");
    });
    EXPECT_EQ(get("SELECT count(*) FROM potpics").toInt(), 0);
    EXPECT_EQ(get("SELECT count(*) FROM settings WHERE settingcd = 'ZK630S0101'").toInt(), 0);
}

// Edit opens a plant link's editor and nothing for a container link.
TEST_F(Adder, EditOpensOnlyWhatHasAnEditor)
{
    f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "a1"}, {"picftype", "jpg"}});
    f.add("potpics", {{"potcd", 7}, {"potno", 1}, {"fillno", 1}, {"picno", 5}, {"seq", 1}});
    f.add("plantpic", {{"picno", 5}, {"plantno", 5}, {"seq", 1}});
    opener.standIn("ZK100S20", ChildResult{1, {}, false});
    prompter.expectNotice("Editing an existing link");
    run(fill("LASTFOLDER"), [&](Screen& s) {
        EXPECT_EQ(lines(s, "lnksx").size(), 2);
        EXPECT_TRUE(find<QPushButton>(s, "showlink")->isVisible());
        click(&s, "showlink"); // the container line: nothing
        EXPECT_FALSE(opener.openedNames().contains("ZK100S20"));
        clickRow(find<QListWidget>(s, "lnksx"), 1);
        click(&s, "showlink");
        EXPECT_TRUE(opener.openedNames().contains("ZK100S20"));
        EXPECT_EQ(shownName(s), "a1") << "the same line again";
        click(&s, "Escape");
    });
}

// Edit on a garden line opens the garden photo editor on that area, without
// the plant lines' notice, and leaves the session's gardener and area alone.
TEST_F(Adder, EditOnAGardenLineLeavesTheSessionsAreaAsItWas)
{
    f.add("gardener", {{"grno", 20}, {"firstname", "Anne"}, {"surname", "Smith"}, {"profilecd", "G"}});
    f.add("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Pond"}, {"seq", 1}});
    plantdata::fillGardenerList(f.s);
    f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "a1"}, {"picftype", "jpg"}});
    f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 1}});
    f.s.flow().grno = 7;
    f.s.flow().gnareacd = 8;
    qint64 editedGr = 0, editedArea = 0;
    opener.standIn("ZK605S04", [&](const QVariantMap& a, Screen&) {
        editedGr = a.value("grno").toLongLong();
        editedArea = a.value("gnareacd").toLongLong();
        return ChildResult{1, {}, false};
    });
    run(fill("LASTFOLDER"), [&](Screen& s) {
        EXPECT_EQ(lines(s, "lnksx").value(0), "GDN:- Anne Smith:Pond");
        click(&s, "showlink");
        EXPECT_EQ(shownName(s), "a1");
        click(&s, "Escape");
    });
    EXPECT_TRUE(opener.openedNames().contains("ZK605S04"));
    EXPECT_TRUE(prompter.texts(ScriptedPrompter::Kind::Notice).isEmpty());
    EXPECT_EQ(editedGr, 20);
    EXPECT_EQ(editedArea, 1);
    EXPECT_EQ(f.s.flow().grno, 7);
    EXPECT_EQ(f.s.flow().gnareacd, 8);
}

// A plant marked on the photo opens in the garden photo editor on the
// caller's place, not on the place the program has in hand.
TEST_F(Adder, AMarkedPlantsLinkOpensTheEditorOnTheCallersPlace)
{
    f.add("picheads", {{"picno", 5}, {"picpathcd", 1}, {"picfname", "a1"}, {"picftype", "jpg"}});
    f.add("plantpic", {{"picno", 5}, {"plantno", 5}, {"seq", 1}});
    f.add("gardpics", {{"picno", 5}, {"grno", 20}, {"gnareacd", 1}});
    f.add("picdets", {{"picno", 5}, {"plantno", 5}, {"x1", 1}, {"y1", 1}, {"x2", 9}, {"y2", 9}});
    f.s.flow().grno = 7;
    f.s.flow().gnareacd = 8;
    QVariantMap edited;
    opener.standIn("ZK605S04", [&](const QVariantMap& a, Screen&) {
        edited = a;
        return ChildResult{1, {}, false};
    });
    prompter.expectNotice("Editing an existing link");
    ContainerPhotoAdderContract::Args args = fill("LASTFOLDER");
    args.grno = 20;
    args.gnareacd = 1;
    run(args, [&](Screen& s) {
        const int plantLine = int(lines(s, "lnksx").indexOf(QRegularExpression("^PLANT:- Acer.*")));
        ASSERT_GE(plantLine, 0);
        find<QListWidget>(s, "lnksx")->setCurrentRow(plantLine);
        click(&s, "showlink");
        click(&s, "Escape");
    });
    EXPECT_EQ(edited.value("plantno").toLongLong(), 5);
    EXPECT_EQ((QList<qint64>{edited.value("grno").toLongLong(), edited.value("gnareacd").toLongLong()}),
              (QList<qint64>{20, 1}));
}

// Find a Photo from a start folder that has gone says so and opens in the
// folder used last; a file found there that a fill uses, while only unused
// files are listed, turns the list to every file and is shown.
TEST_F(Adder, FindAPhotoFallsBackOnTheFolderUsedLast)
{
    f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\Gone\\"}, {"pathp", true}});
    f.add("picheads", {{"picno", 9}, {"picpathcd", 1}, {"picfname", "c3"}, {"picftype", "jpg"}});
    f.add("potpics", {{"potcd", 7}, {"potno", 1}, {"fillno", 1}, {"picno", 9}, {"seq", 1}});
    plantdata::Q6FillPTHS(f.s);
    prompter.expectMessage("Most recently used photos folder not found");
    prompter.answerOpenFile(mount + "/Photos/c3.jpg", "File name");
    prompter.expectMessage("This photo has been used");
    run({"ANYTHING"}, [&](Screen& s) {
        pick(find<QComboBox>(s, "OG1"), 0);
        auto* list = find<QListWidget>(s, "filtpthsx");
        int gone = -1;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().contains("Gone"))
                gone = i;
        ASSERT_GE(gone, 0);
        list->setCurrentRow(gone);
        emit list->customContextMenuRequested(list->visualItemRect(list->item(gone)).center());
        EXPECT_EQ(find<QLabel>(s, "lblSearchPath")->text(), "P:\\Gone\\");
        click(&s, "FindPhoto");
        EXPECT_EQ(pageShown(s), 0);
        EXPECT_EQ(shownName(s), "c3");
        EXPECT_EQ(find<QComboBox>(s, "OG1")->currentText(), "Used + Unused");
        click(&s, "Escape");
    });
    EXPECT_TRUE(prompter.texts(ScriptedPrompter::Kind::OpenFile).value(0).startsWith(mount + "/Photos"))
        << prompter.texts(ScriptedPrompter::Kind::OpenFile).value(0).toStdString();
    EXPECT_TRUE(prompter.verifyDone());
}

// Each page carries its own user-guide link, each opening the screen's page
// of the guide; the file list's caption reads the folder's summary.
TEST_F(Adder, EachPageHasItsUserGuideLink)
{
    RecordingLinkOpener links;
    ProgramServices services;
    services.drives = drives;
    services.links = &links;
    opener.runReal(ContainerPhotoAdderScreen::kName, ContainerPhotoAdderScreen::factory(services));
    const QString guide = disk.mkdir("guide");
    f.s.uglocpath = guide + "/";
    f.s.system().insert("uglinks",
                        {{"callcode", "UG629S0401"}, {"ugremurl", "adder.html"}, {"uglocurl", "adder.htm"}});
    f.s.puUserGuid = "L";
    run(fill("LASTFOLDER"), [&](Screen& s) {
        EXPECT_TRUE(find<QLabel>(s, "lblFILSx")->text().startsWith("4 Files in this folder"))
            << find<QLabel>(s, "lblFILSx")->text().toStdString();
        for (int n : {1, 2, 3}) {
            find<QTabWidget>(s, "pages")->setCurrentIndex(n - 1);
            auto* link = widget<QLabel>(page(s, n), "UGlink");
            ASSERT_TRUE(link);
            EXPECT_TRUE(link->isVisible()) << n;
            EXPECT_EQ(link->text(), "User Guide (for this screen)");
            QTest::mouseClick(link, Qt::LeftButton);
        }
        click(&s, "Escape");
    });
    ASSERT_EQ(links.opened.size(), 3);
    for (const QUrl& url : links.opened)
        EXPECT_EQ(url.toLocalFile(), QDir(guide).filePath("adder.htm"));
}

// The foot: Tab goes Done, H, M, ? (Tutorial is hidden outside a tutorial),
// H and M say what they do, and Escape ends the screen.
TEST_F(Adder, TheFootTabsThroughItsButtonsAndEscapeCloses)
{
    struct Shown {
        const char* name;
        const char* caption;
        const char* tip;
    };
    const std::vector<Shown> foot = {{"Escape", "Done", ""},
                                     {"cmdHome", "H", "Go to initial screen of this program"},
                                     {"cmdMenu", "M", "Close Program. Show Menu"},
                                     {"Command3", "?", "Help"}};
    bool closed = false;
    const auto r = run(fill("LASTFOLDER"), [&](Screen& s) {
        EXPECT_FALSE(find(s, "TUT")->isVisible());
        find(s, "Escape")->setFocus();
        for (const Shown& b : foot) {
            auto* button = find<QPushButton>(s, b.name);
            EXPECT_EQ(s.focusWidget(), button) << b.name;
            EXPECT_EQ(button->text(), b.caption) << b.name;
            EXPECT_EQ(button->toolTip(), b.tip) << b.name;
            QTest::keyClick(s.focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(&s, Qt::Key_Escape);
        closed = !s.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(r.chain, QuitChain::none) << "Escape closes only the screen";
    EXPECT_FALSE(r.quitting);
}
