#include "containerphotos/screens/BrowserFixture.h"
#include "frame/screens/ShortcutMenu.h"
#include "plantdata/OpenDatabase.h"
#include "plantphotos/screens/ViewerPicture.h"

#include <QTest>

using namespace mb;
using namespace mb::test;

namespace {

struct Commands : BrowserTest {
    QVariantMap lastArgs(const QString& name) const
    {
        for (int i = int(opener.calls().size()) - 1; i >= 0; --i)
            if (opener.calls()[i].name == name)
                return opener.calls()[i].args;
        return {};
    }
    int opened(const QString& name) const { return int(opener.openedNames().count(name)); }
};

// The adding menu: the folder of the chosen photo by name, the adder opened
// with each option and what it hands back chosen; the fill goes only with
// the most recently used folder.
TEST_F(Commands, TheAddingMenuOpensTheAdder)
{
    photo(1, 7, 2, 1);
    photo(2, 7, 2, 1);
    f.db().exec("UPDATE paths SET lastdttime = ?", {QDateTime(QDate(2024, 5, 1), QTime(9, 0))});
    opener.standIn("ZK629S04", [this](const QVariantMap&, Screen&) {
        photo(3, 7, 2, 1);
        return ChildResult{1, {{"puNewRecno", 3}}};
    });
    Screen* s = open(7, 2, 1);
    struct Case {
        int line;
        const char* option;
        qint64 folder, potcd;
    };
    const Case cases[] = {
        {1, "FINDPHOTO", 0, 0}, {3, "LASTFOLDER", 1, 7}, {5, "GOTOFOLDER", 1, 0}, {7, "NEWFOLDER", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        menu.choose(c.line);
        click(s, "AddPhoto");
        processEvents(); // the focus step after the adder keeps the choice
        const QVariantMap a = lastArgs("ZK629S04");
        EXPECT_EQ(a.value("goOption").toString(), c.option);
        EXPECT_EQ(a.value("parmPathCd").toLongLong(), c.folder);
        EXPECT_EQ(a.value("potcd").toLongLong(), c.potcd);
        EXPECT_EQ(a.value("fillno").toLongLong(), c.potcd ? 1 : 0);
        EXPECT_EQ(chosenPicno(s), 3) << "the photo linked last";
        EXPECT_EQ(s->focusWidget(), list(s, "PICSindx"));
    }
    EXPECT_EQ(menu.shown().first()[4], "Select another photo from folder: Photos");
    EXPECT_EQ(menu.shown().first().size(), 7);
    s->close();
}

// The project list's builder opens on the specimens window's chosen gardener
// and area as they stand when the list opens.
TEST_F(Commands, TheProjectListIsHandedTheChosenPlaceAsItOpens)
{
    photo(1, 7, 2, 1);
    QVector<QVariantMap> listed;
    opener.standIn("ZK100S73", [&](const QVariantMap& args, Screen&) {
        listed << args;
        return ChildResult{};
    });
    Screen* s = open(7, 2, 1);
    f.s.gr = {{"Bob Hay", 6, {}}, {"Ann Lee", 8, {}}};
    f.s.area = {{"Pond", 4, {}}};
    f.s.areaindx = 1;
    for (int row : {1, 2}) {
        f.s.grindx = row;
        menu.choose(1);
        click(s, "cmdWeb");
    }
    s->close();
    ASSERT_EQ(listed.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(
            (QList<qint64>{listed[i].value("grno").toLongLong(), listed[i].value("gnareacd").toLongLong()}),
            (QList<qint64>{i == 0 ? 6 : 8, 4}));
}

// The adder is handed the place the specimens window has in hand as it opens.
TEST_F(Commands, TheAdderIsHandedThePlaceInHandAsItOpens)
{
    opener.standIn("ZK629S04", ChildResult{});
    Screen* s = open(7, 2, 1);
    for (qint64 grno : {3, 4}) {
        SCOPED_TRACE(grno);
        f.s.flow().grno = grno;
        f.s.flow().gnareacd = grno + 6;
        menu.choose(1);
        click(s, "AddPhoto");
        const QVariantMap a = lastArgs("ZK629S04");
        EXPECT_EQ((QList<qint64>{a.value("grno").toLongLong(), a.value("gnareacd").toLongLong()}),
                  (QList<qint64>{grno, grno + 6}));
    }
    s->close();
}

// Without folders the most recently used folder is greyed, and a photo
// whose folder row is gone gives "UNKNOWN", greyed too; a dismissed menu
// still rebuilds and keeps the photo shown before.
TEST_F(Commands, TheAddingMenuWithoutFolders)
{
    f.db().exec("DELETE FROM paths");
    photo(1, 7, 2, 1);
    photo(2, 7, 2, 1);
    Screen* s = open(7, 2, 1);
    clickRow(list(s, "PICSindx"), 1);
    menu.cancel();
    click(s, "AddPhoto");
    EXPECT_EQ(chosenPicno(s), 2);
    const QStringList shown = menu.shown().first();
    const QVector<bool> greyed{isMenuGreyed(shown[0]), isMenuGreyed(shown[2]), isMenuGreyed(shown[4]),
                               isMenuGreyed(shown[6])};
    EXPECT_EQ(greyed, (QVector<bool>{false, true, true, false}));
    EXPECT_EQ(menuText(shown[4]), "Select another photo from folder: UNKNOWN");
    EXPECT_EQ(opened("ZK629S04"), 0);
    s->close();
}

// A photo the adder linked from a folder new to the session is shown, and
// its thumbnail made, as soon as the adder closes.
TEST_F(Commands, APhotoAddedFromANewFolderIsFoundAtOnce)
{
    photo(1, 7, 2, 1, "L", true);
    opener.standIn("ZK629S04", [this](const QVariantMap&, Screen&) {
        QDir().mkpath(mount + "/New");
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(mount + "/New/p3.jpg", "JPG");
        f.add("paths", {{"pathcd", 2}, {"picpath", "P:\\New\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(f.s);
        photo(3, 7, 2, 1, "L", false, 2);
        return ChildResult{1, {{"puNewRecno", 3}}};
    });
    Screen* s = open(7, 2, 1);
    menu.choose(7);
    click(s, "AddPhoto");
    processEvents();
    ASSERT_EQ(chosenPicno(s), 3);
    EXPECT_FALSE(widget<ViewerPicture>(s, "Image1")->shownImage().isNull());
    EXPECT_TRUE(spinUntil([&] { return QFileInfo::exists(f.s.fipath + "/VQ_thumbnails/3-100.jpg"); }));
    s->close();
}

// The adder linked a photo outside the view: the one shown before stays.
TEST_F(Commands, APhotoLinkedElsewhereLeavesTheOneShownBefore)
{
    photo(1, 7, 2, 1);
    photo(2, 7, 2, 1);
    opener.standIn("ZK629S04", [this](const QVariantMap&, Screen&) {
        photo(9, 30, 1, 1);
        return ChildResult{1, {{"puNewRecno", 9}}};
    });
    Screen* s = open(7, 2, 1);
    clickRow(list(s, "PICSindx"), 1);
    menu.choose(1);
    click(s, "AddPhoto");
    processEvents();
    EXPECT_EQ(chosenPicno(s), 2);
    s->close();
}

// Edit opens the editor on the fill the line comes through, the right click
// on a tile too; View and Show Details stand beside the browser; an
// internet photo opens neither the editor nor the viewer.
TEST_F(Commands, EditViewAndDetailsOpenTheirScreens)
{
    photo(1, 7, 2, 3);
    photo(2, 7, 2, 1, "W");
    opener.standIn("ZK629S05", ChildResult{});
    opener.standIn("ZK100S07", ChildResult{});
    opener.standIn("ZK100S71", ChildResult{});
    Screen* s = open(7, 0, 0);
    ASSERT_EQ(chosenPicno(s), 2) << "fill 1 comes first";
    click(s, "cmdEdit");
    click(s, "cmdView");
    EXPECT_EQ(opened("ZK629S05") + opened("ZK100S07"), 0);
    clickRow(list(s, "PICSindx"), 1);
    click(s, "cmdEdit");
    EXPECT_EQ(
        lastArgs("ZK629S05"),
        (QVariantMap{
            {"picno", 1}, {"startpage", 1}, {"plantoption", 1}, {"potcd", 7}, {"potno", 2}, {"fillno", 3}}));
    QTest::mouseClick(widget(s, "img2"), Qt::RightButton);
    processEvents();
    EXPECT_EQ(opened("ZK629S05"), 2);
    EXPECT_EQ(chosenPicno(s), 2) << "back at the start view";
    clickRow(list(s, "PICSindx"), 1);
    click(s, "cmdView");
    EXPECT_EQ(lastArgs("ZK100S07").value("picno").toLongLong(), 1);
    click(s, "cmdShowDets");
    EXPECT_EQ(lastArgs("ZK100S71").value("picRecno").toLongLong(),
              f.db().scalar("SELECT recno FROM picheads WHERE picno = 1").toLongLong());
    EXPECT_TRUE(s->isVisible());
    processEvents();
    s->close();
}

// Show Details without a change rewrites the line with the photo's title as
// it is now; after a change the timer rebuilds the list.
TEST_F(Commands, ShowDetailsRewritesTheLineOrRebuilds)
{
    photo(1, 7, 2, 1);
    photo(2, 7, 2, 1);
    opener.standIn("ZK100S71", [this](const QVariantMap&, Screen&) {
        f.db().exec("UPDATE picheads SET phototitle = 'Renamed' WHERE picno = 1");
        return ChildResult{};
    });
    Screen* s = open(7, 2, 1);
    click(s, "cmdShowDets");
    processEvents();
    processEvents(); // the panel's answer comes from the event loop
    EXPECT_TRUE(lines(s, "PICSindx")[0].contains(" Renamed "));

    opener.standIn("ZK100S71", [this](const QVariantMap&, Screen&) {
        f.db().exec("UPDATE potpics SET deleted = 1 WHERE picno = 1");
        return ChildResult{1, {{"wasChanged", true}}};
    });
    clickRow(list(s, "PICSindx"), 1);
    click(s, "cmdShowDets");
    processEvents();
    processEvents();
    EXPECT_EQ(lines(s, "PICSindx").size(), 2) << "nothing before the timer";
    clock.advance(150);
    EXPECT_EQ(lines(s, "PICSindx").size(), 1);
    EXPECT_EQ(chosenPicno(s), 2);
    s->close();
}

// The web menu: a project chosen, then insertions before and after a photo,
// into an empty page and at the end of the page added last, the page picker
// handed the page used last, or 1 after another project; each web row
// carries the gardener and area in hand as it is written.
TEST_F(Commands, TheWebMenuPlacesThePhoto)
{
    photo(1, 7, 2, 1);
    const qint64 photoRecno = f.db().scalar("SELECT recno FROM picheads WHERE picno = 1").toLongLong();
    f.s.flow().grno = 3;
    f.s.flow().gnareacd = 9;
    for (qint64 projno : {2, 3})
        f.add("wpheds", {{"projno", projno}, {"websitecd", projno == 2 ? "garden" : "pots"}});
    for (qint64 page : {1, 6, 4})
        f.add("wpagdets", {{"projno", 2}, {"wspageno", page}, {"pageseq", page}});
    for (qint64 seq : {1, 2, 3})
        f.add("wpdets", {{"projno", 2}, {"wspageno", 1}, {"wspicno", 100 + seq}, {"seq", seq}});
    qint64 projno = 2;
    opener.standIn("ZK100S73", [&](const QVariantMap&, Screen&) {
        return ChildResult{1, {{"projno", projno}}};
    });
    QVariantMap placeAt;
    opener.standIn("ZK100S74", [&](const QVariantMap&, Screen&) { return ChildResult{1, placeAt}; });
    Screen* s = open(7, 2, 1);

    prompter.expectMessage("Select (or Add and select) a Web Project in the next screen");
    menu.choose(3);
    click(s, "cmdWeb");
    EXPECT_EQ(menu.shown().last()[2], "\\<Web Project Selected:- NONE");
    const auto seqs = [this](qint64 page) {
        return f.db()
            .scalar(
                "SELECT group_concat(wspicno || ':' || seq, ' ') FROM (SELECT wspicno, seq FROM wpdets WHERE "
                "deleted = 0 AND projno = 2 AND wspageno = ? ORDER BY seq)",
                {page})
            .toString();
    };
    struct Case {
        const char* name;
        QVariantMap answer;
        qint64 pageShown;
        qint64 page;
        const char* after;
    };
    const Case cases[] = {
        {"before 2", {{"wsPageNo", 1}, {"seq", 2}, {"before", true}}, 1, 1, "101:1 1:2 102:3 103:4"},
        {"after the last",
         {{"wsPageNo", 1}, {"seq", 4}, {"before", false}},
         1,
         1,
         "101:1 1:2 102:3 103:4 1:5"},
        {"an empty page", {{"wsPageNo", 4}, {"seq", 1}, {"before", false}}, 1, 4, "1:1"},
        {"nothing chosen", {{"wsPageNo", 0}}, 4, 4, "1:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placeAt = c.answer;
        menu.choose(5);
        click(s, "cmdWeb");
        EXPECT_EQ(lastArgs("ZK100S74").value("wsPageNo").toLongLong(), c.pageShown);
        EXPECT_EQ(seqs(c.page), c.after);
        EXPECT_EQ(menu.shown().last()[2], "\\<Web Project Selected:- garden");
    }
    menu.choose(6); // the page added last, after its highest position
    f.db().exec("UPDATE wpdets SET seq = 7 WHERE projno = 2 AND wspageno = 4");
    f.add("wpdets", {{"projno", 2}, {"wspageno", 6}, {"wspicno", 200}, {"seq", 5}});
    f.db().exec("UPDATE wpdets SET wspageno = 6 WHERE projno = 2 AND wspageno = 4");
    f.s.flow().grno = 2; // the window has moved on to another area since
    f.s.flow().gnareacd = 5;
    click(s, "cmdWeb");
    EXPECT_EQ(seqs(6), "200:5 1:7 1:8");
    EXPECT_EQ(f.db()
                  .scalar("SELECT group_concat(r, ' ') FROM (SELECT projno || ' ' || wspageno || ' ' || "
                          "wspicno || ' ' || seq || ' ' || pichdrecno || ' ' || grno || ' ' || gnareacd AS r "
                          "FROM wpdets WHERE deleted = 0 AND wspicno = 1 ORDER BY recno)")
                  .toString(),
              QString("2 1 1 2 %1 3 9 2 1 1 5 %1 3 9 2 6 1 7 %1 3 9 2 6 1 8 %1 2 5").arg(photoRecno));

    projno = 3;
    menu.choose(1);
    click(s, "cmdWeb");
    placeAt = {{"wsPageNo", 0}};
    menu.choose(5);
    click(s, "cmdWeb");
    EXPECT_EQ(lastArgs("ZK100S74").value("wsPageNo").toLongLong(), 1) << "another project starts on page 1";
    EXPECT_EQ(lastArgs("ZK100S74").value("projno").toLongLong(), 3);

    opener.standIn("ZK642S02", ChildResult{});
    // Its composer starts a photo's garden-area link on the program's chosen gardener and area.
    f.s.gr = {{"Bob Hay", 6, {}}};
    f.s.grindx = 1;
    f.s.area = {{"Pond", 4, {}}};
    f.s.areaindx = 1;
    menu.choose(7);
    click(s, "cmdWeb");
    EXPECT_EQ(lastArgs("ZK642S02").value("projno").toLongLong(), 3);
    EXPECT_EQ(lastArgs("ZK642S02").value("grno").toLongLong(), 6);
    EXPECT_EQ(lastArgs("ZK642S02").value("gnareacd").toLongLong(), 4);

    f.add("wpheds", {{"projno", 5}, {"websitecd", "empty"}});
    projno = 5;
    menu.choose(1);
    click(s, "cmdWeb");
    prompter.expectMessage("To Begin, add a page to this project");
    menu.choose(6);
    click(s, "cmdWeb");
    s->close();
}

// Escape and a right click on the large photo open the web menu; refreshing
// the thumbnail of a video or of a photo whose file is gone says why not.
TEST_F(Commands, EscapeOpensTheWebMenuAndRefreshSaysWhyNot)
{
    photo(1, 7, 2, 1, "M");
    photo(2, 7, 2, 1);
    Screen* s = open(7, 2, 1);
    prompter.expectMessage("Cannot refresh thumbnail for this type of file");
    menu.choose(9);
    QTest::keyClick(s, Qt::Key_Escape);
    EXPECT_TRUE(s->isVisible());
    clickRow(list(s, "PICSindx"), 1);
    prompter.expectMessage("Unable to Refresh this Thumbnail image");
    menu.choose(9);
    QTest::mouseClick(widget<ViewerPicture>(s, "Image1"), Qt::RightButton);
    EXPECT_EQ(menu.shown().size(), 2);
    s->close();
}

// A database that cannot be written refuses the adding and the web
// insertions before any screen opens.
TEST_F(Commands, ReadOnlyRefusesFirst)
{
    photo(1, 7, 2, 1);
    f.add("wpheds", {{"projno", 2}, {"websitecd", "garden"}});
    f.add("wpagdets", {{"projno", 2}, {"wspageno", 1}, {"pageseq", 1}});
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    plantdata::Q6FillPTHS(f.s);
    opener.standIn("ZK100S73", ChildResult{1, {{"projno", 2}}});
    Screen* s = open(7, 2, 1);
    prompter.expectMessage("This database is READ ONLY");
    click(s, "AddPhoto");
    menu.choose(1);
    click(s, "cmdWeb");
    for (int line : {5, 6}) {
        prompter.expectMessage("This database is READ ONLY");
        menu.choose(line);
        click(s, "cmdWeb");
    }
    EXPECT_EQ(opened("ZK100S74") + opened("ZK629S04"), 0);
    s->close();
}

} // namespace
