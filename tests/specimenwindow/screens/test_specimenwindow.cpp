#include "frame/PickKeys.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenFit.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "plantdata/Settings.h"
#include "plantdata/screens/MatchList.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Seed.h"
#include "platform/volumes/DriveTable.h"
#include "specimenwindow/WindowPhotos.h"
#include "specimenwindow/screens/SpecimenWindow.h"
#include "support/MatchRowsOf.h"
#include "support/screen/ScreenTest.h"
#include "support/screen/WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace mb;
using namespace mb::test;
using mb::specimenwindow::SpecimenWindow;
using mb::specimenwindow::View;
using mb::specimenwindow::ViewLines;

namespace {

// Ann's Rose Border holds two roses, one in a pot; her Greenhouse a box.
struct WindowTest : SessionTest {
    // Declared before ctx because members are constructed in the order of declaration, and ctx is
    // built from it.
    ScriptedOpener opener;
    ScreenContext ctx{session, prompter, opener, clock};

    // With these rows the first area's specimen view has five lines: 0 is Rosa gallica, 1 its
    // specimen R1, 2 the heading of container 12-2-1, 3 Rosa canina and 4 its specimen R2. Tests
    // click by these numbers, so a further plant or specimen in area 1 would shift them.
    WindowTest()
    {
        const db::Database& db = session.data();
        // The seed supplies rows that tests use without inserting them, such as gardeners 3 and 8
        // in the gardener picker and the "*Potted On" entry of the event picker.
        db::loadSeedFolder(db, db::kNewDatabaseSeed);
        db.insert("gardener", {{"grno", 20}, {"firstname", "Ann"}, {"profilecd", "G"}, {"maingr", true}});
        db.insert("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Rose Border"}, {"seq", 1}});
        db.insert("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Greenhouse"}, {"seq", 2}});
        // "Watered" is the wording tests look up in the event picker and expect again in the undo
        // question, so it must stay as it is in both places.
        db.insert("cultures", {{"culturecd", "W"}, {"culturede", "Water"}, {"culturedea", "Watered"}});
        // Buxus has the higher code but the earlier name. A step through the genera by name
        // therefore goes 7, 5, where a step by code would go 5, 7.
        db.insert("gendata", {{"genuscd", 7}, {"genus", "Buxus"}});
        db.insert("gendata", {{"genuscd", 5}, {"genus", "Rosa"}});
        db.insert("pots", {{"potcd", 12}, {"potde", "Clay pot"}, {"qty", 4}});
        plant(5, "Rosa", "gallica", 1, "R1");
        plant(6, "Rosa", "canina", 1, "R2");
        plant(7, "Buxus", "sempervirens", 2, "B1");
        // This potting event is what puts rose 6 in a container: its potcd 12, potno 2 and fillno
        // 1 appear in the list as the heading "C#12-2-1", with the pot's description behind it.
        // The specimen row itself says nothing of a pot.
        db.insert("spevents", {{"plantno", 6},
                               {"specimenno", 1},
                               {"culturecd", "*"},
                               {"statuscd", "D"},
                               {"eventdt", QDate(2024, 4, 1)},
                               {"potcd", 12},
                               {"potno", 2},
                               {"fillno", 1}});
        plantdata::loadSessionVariables(session);
        plantdata::Q6openfiles(session);
        // A fixed day keeps whatever the window works out from today's date the same on each run.
        session.today = QDate(2024, 8, 15);
        // Turns a failure reported by the opener into a test failure with its text. ADD_FAILURE
        // does not stop the test, so the later checks still run and report.
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    }
    // Adds a plant with all that the views need: the plant, its placement in an area of gardener
    // 20, one specimen numbered 1 and one watering done on 1 March 2024. The specimen number
    // repeats from plant to plant, so a specimen is told apart by its plantno or recno.
    void plant(qint64 plantno, const QString& genus, const QString& species, qint64 area, const QString& ref)
    {
        const db::Database& db = session.data();
        // The genus code is simply the plant number. Plant 5 thus lands on the Rosa row with code
        // 5 and plant 7 on Buxus with code 7, while rose 6 carries code 6, for which the fixture
        // adds no genus row; it is tied to the other rose by name alone.
        db.insert("plants",
                  {{"plantno", plantno}, {"genus", genus}, {"species", species}, {"genuscd", plantno}});
        db.insert("gardens", {{"grno", 20}, {"gnareacd", area}, {"plantno", plantno}, {"qty", 1}});
        db.insert("specimen", {{"plantno", plantno},
                               {"specimenno", 1},
                               {"gardref", ref},
                               {"grno", 20},
                               {"gnareacd", area},
                               {"smnsqty", 1}});
        db.insert("spevents", {{"plantno", plantno},
                               {"specimenno", 1},
                               {"culturecd", "W"},
                               {"statuscd", "D"},
                               {"eventdt", QDate(2024, 3, 1)}});
    }
    // Shows the window and handles the events already waiting, but does not run the idle work, so
    // a test sees the window as it is before its background reading. The caller owns the window,
    // and letting the pointer go destroys it.
    std::unique_ptr<SpecimenWindow> open()
    {
        auto w = std::make_unique<SpecimenWindow>(ctx);
        w->show();
        processEvents();
        return w;
    }
    // The texts of the main list as shown at this moment; while a long view is still being read
    // this is only its first part.
    static QStringList lines(SpecimenWindow* w) { return texts(widget<QListWidget>(w, "Pltsindx")); }
};

} // namespace

TEST_F(WindowTest, FirstStartListsTheAreaAndAReopenComesBackOnTheView)
{
    // A new database has no settings record for this window, so the first opening reports that it
    // makes one. The message has to be announced before the window is opened.
    prompter.expectMessage("Creating a new settings record");
    {
        // The inner block ends the first window's life before the second is opened, so what the
        // second one restores can only have come through the session and its database.
        auto w = open();
        EXPECT_EQ(w->windowTitle(), "ZK629S01 - Working with Specimens   Prog.Version:-  35");
        EXPECT_EQ(session.progname, "ZK629/35");
        const QStringList shown = lines(w.get());
        ASSERT_EQ(shown.size(), 5) << shown.join("\n").toStdString();
        EXPECT_EQ(shown[0], "Rosa gallica ");
        EXPECT_TRUE(shown[2].startsWith("---------- C#12-2-1 Container#: 12 (Clay pot)"));
        EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdGetSpec")->font().bold());
        EXPECT_EQ(widget<QLineEdit>(w.get(), "PTScount")->text(), "2");
        // The gardener's placements are counted after the window has painted,
        // in a round of events of their own.
        auto* inGarden = widget<QLineEdit>(w.get(), "pltsInGard");
        EXPECT_EQ(inGarden->text(), "");
        // Three placements of quantity 1 were inserted, two in the Rose Border and one in the
        // Greenhouse, hence 3 for the garden beside 2 for the area.
        EXPECT_TRUE(clock.runUntilIdle());
        EXPECT_EQ(inGarden->text(), "3");

        // From here each click changes one thing the window must remember: the area, the view, a
        // check box and a radio button. The reopened window below is asked for all four.
        click(w.get(), "NextArea");
        click(w.get(), "cmdSPxGard");
        EXPECT_EQ(lines(w.get()).size(), 12) << "two areas under their headings";
        click(w.get(), "chkCommon");
        click(w.get(), "OG2_2");
        EXPECT_TRUE(lines(w.get()).last().contains("No Tasks To Do"));
        click(w.get(), "cmdClose");
        processEvents();
    }
    // Forgets the messages of the first window, so that the empty list below speaks for the second
    // opening alone: the settings record exists by now and is not made again.
    prompter.clearShown();
    auto w = open();
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
    EXPECT_EQ(widget<QComboBox>(w.get(), "Areaindx")->currentText(), "Greenhouse");
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdSPxGard")->font().bold());
    EXPECT_TRUE(widget<QCheckBox>(w.get(), "chkCommon")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(w.get(), "OG2_2")->isChecked());
}

TEST_F(WindowTest, TheStepButtonsArePicturesAndTheDropDownsShowTheirRows)
{
    // Opening on a new database reports the new settings record. Tests that are not about that
    // message allow messages in general and look at the recorded texts where they matter.
    prompter.setMessagesAllowed(true);
    auto w = open();
    // Checks that the button carries an icon and no words, and returns the icon drawn at 16 by 16.
    // Comparing the drawn images shows whether two buttons carry the same picture, which comparing
    // the icon objects would not tell.
    const auto picture = [&](const char* name) {
        auto* b = widget<QPushButton>(w.get(), name);
        EXPECT_TRUE(b->text().isEmpty()) << name;
        EXPECT_FALSE(b->icon().isNull()) << name;
        return b->icon().pixmap(16, 16).toImage();
    };
    const QImage minus = picture("PrevGr");
    const QImage plus = picture("NextGr");
    // The two pictures must differ before the next comparisons mean anything; with one picture on
    // all four buttons those would pass as well.
    EXPECT_NE(minus, plus);
    EXPECT_EQ(picture("PrevArea"), minus);
    EXPECT_EQ(picture("NextArea"), plus);
    click(w.get(), "NextArea");
    EXPECT_EQ(widget<QComboBox>(w.get(), "Areaindx")->currentText(), "Greenhouse");

    // The number of rows each drop-down opens with before it scrolls, not the number of entries it
    // holds.
    const struct {
        const char* name;
        int rows;
    } lists[] = {{"Grindx", 25}, {"Areaindx", 25}, {"EVCDSx", 20}};
    for (const auto& l : lists)
        EXPECT_EQ(widget<QComboBox>(w.get(), l.name)->maxVisibleItems(), l.rows) << l.name;
}

TEST_F(WindowTest, ViewButtonsFiltersAndTheProfile)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    clickRow(list, 0);
    click(w.get(), "cmdSPxGenus");
    EXPECT_EQ(lines(w.get()).size(), 4) << "both roses with their specimens";
    EXPECT_TRUE(widget<QWidget>(w.get(), "costoptions")->isVisible());
    clickRow(list, 1);
    click(w.get(), "cmdSPxPl");
    EXPECT_EQ(lines(w.get()).size(), 2);
    click(w.get(), "optSell");
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdGetSpec")->font().bold())
        << "Sell lists the area's specimens";
    click(w.get(), "cmdRefresh");
    EXPECT_FALSE(widget<QWidget>(w.get(), "EVCDSx")->isVisible());
    EXPECT_FALSE(widget<QWidget>(w.get(), "PTSValue")->isVisible());
    // Back to the area's specimens, so that the row numbers below again mean the five lines of the
    // fixture.
    click(w.get(), "cmdGetSpec");

    opener.standIn("ZK100S23", ChildResult{});
    doubleClickRow(list, 0);
    EXPECT_EQ(prompter.messageTexts().last(), "Select a Specimen");
    doubleClickRow(list, 1);
    ASSERT_EQ(opener.calls().size(), 1);
    // The screen is given the specimen's record number. The specimen number would not do, as it is
    // 1 for each plant here.
    EXPECT_EQ(opener.calls()[0].args.value("specimen").toLongLong(),
              session.data().scalar("SELECT recno FROM specimen WHERE plantno = 5").toLongLong());
    EXPECT_EQ(list->currentRow(), 1) << "the specimen chosen again after the rebuild";

    clickRow(list, 1);
    click(w.get(), "cmdAddtoList");
    EXPECT_EQ(prompter.messageTexts().last(), "Specimen has been added to the Container list");
    clickRow(list, 4);
    click(w.get(), "cmdAddtoList");
    EXPECT_EQ(prompter.messageTexts().last(), "This specimen is already in a container");
    EXPECT_EQ(session.data().scalar("SELECT count(*) FROM contlist").toInt(), 1);

    // Zero means that no genus has been stepped to yet. The genera by name are Buxus (7) and Rosa
    // (5), and since the first step goes to the second of them, the expected code is 5.
    w->state().setLstgenuscd(0);
    click(w.get(), "Next");
    EXPECT_EQ(w->state().lstgenuscd(), 5) << "the first > gives the second genus";
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdGETplants")->font().bold());
}

TEST_F(WindowTest, ApplyAndUndoByClicksAndTheHandOverToTheEventsScreen)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    auto* events = widget<QComboBox>(w.get(), "EVCDSx");
    // Rows marked as deleted are left out, because the undo is checked by this same count: it must
    // come back to the starting value after one event is added and taken back.
    const int events0 = session.data().scalar("SELECT count(*) FROM spevents WHERE deleted = 0").toInt();
    clickRow(list, 1);
    // The event is set through the window's state by its place in the picker. findText gives -1
    // for a missing text, so the wording has to match the seeded one exactly.
    w->state().setEventRow(events->findText("Watered"));
    EXPECT_FALSE(widget<QPushButton>(w.get(), "cmdUndo")->isVisible());
    // A date that is no date is refused; the one typed is the one stored.
    typeOver(w.get(), "EventDt", "31/02/2024");
    click(w.get(), "cmdAdd");
    EXPECT_EQ(prompter.messageTexts().last(), "Please enter a valid date");
    EXPECT_EQ(session.data().scalar("SELECT count(*) FROM spevents WHERE deleted = 0").toInt(), events0);
    // Eight digits without separators are read as day, month and year: 10032024 is stored as
    // 2024-03-10. Read month first it would be 3 October, which the stored text rules out.
    typeOver(w.get(), "EventDt", "10032024");
    click(w.get(), "cmdAdd");
    EXPECT_TRUE(prompter.messageTexts().contains("Event has been added"));
    EXPECT_EQ(session.data().scalar("SELECT count(*) FROM spevents WHERE deleted = 0").toInt(), events0 + 1);
    EXPECT_EQ(session.data().scalar("SELECT eventdt FROM spevents ORDER BY recno DESC LIMIT 1").toString(),
              "2024-03-10");
    EXPECT_EQ(list->currentRow(), 1) << "the same position after the rebuild";
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdUndo")->isVisible());
    clickRow(list, 4); // another specimen: the undo still names its own
    // The expected question names R1 although R2's line is now chosen. The undo must therefore
    // take its specimen from the event last added and not from the current row.
    prompter.answer(Answer::Yes, "Specimen: R1\nEvent: Watered");
    click(w.get(), "cmdUndo");
    EXPECT_EQ(prompter.messageTexts().last(), "Last Event has been deleted");
    EXPECT_EQ(session.data().scalar("SELECT count(*) FROM spevents WHERE deleted = 0").toInt(), events0);

    opener.standIn("ZK100S26", ChildResult{});
    clickRow(list, 1);
    w->state().setEventRow(events->findText("*Potted On"));
    click(w.get(), "cmdAdd");
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(opener.calls()[0].name, "ZK100S26");
    EXPECT_FALSE(
        session.data().scalar("SELECT settingl1 FROM settings WHERE settingcd = 'ZK100S2603'").toBool())
        << "an event the events screen did not take waits no more";
}

// A long area: the window shows its first screen, answers a click and Apply
// on those lines and fills in the rest while idle, as the whole read gives
// them. The garden view's totals wait for its last area; another view stops
// the reading of the one before.
TEST_F(WindowTest, ALongViewShowsItsFirstScreenAndReadsTheRestWhileIdle)
{
    prompter.setMessagesAllowed(true);
    // Each plant adds a heading line and a specimen line, so sixty of them put about 120 lines on
    // top of the fixture's five, well past one screen. The species number is padded to two digits
    // so that the order as text is also the order as numbers: sp02 comes before sp10.
    for (int i = 0; i < 60; ++i)
        plant(100 + i, "Acer", QString("sp%1").arg(i, 2, 10, QLatin1Char('0')), 1, QString("A%1").arg(i));
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    auto* count = widget<QLineEdit>(w.get(), "PTScount");
    // Reads the same view in one go, for gardener 20 and area 1, with the options the window has
    // at that moment. It is called again after each change because an added event may alter the
    // lines.
    const auto whole = [&](View v) {
        QStringList out;
        const ViewLines all = specimenwindow::buildView(session, v, 20, 1, 0, w->state().options());
        for (const specimenwindow::SpecimenLine& l : all.lines)
            out << l.text;
        return out;
    };
    const QStringList area = whole(View::SPxGA);
    // Guards the test itself: were the whole view short enough for one screen, there would be no
    // rest to read and the checks below would show nothing.
    ASSERT_GT(area.size(), 100);
    QStringList shown = lines(w.get());
    EXPECT_LT(shown.size(), area.size());
    EXPECT_EQ(shown, area.mid(0, shown.size()));
    EXPECT_EQ(count->text(), "62") << "the area's rows are all read for its order";

    const int events0 = session.data().scalar("SELECT count(*) FROM spevents WHERE deleted = 0").toInt();
    // The rest of the view is still unread here. Row 3 must be a specimen line within the first
    // part, and Apply has to store its event and keep that row without waiting for the remainder.
    clickRow(list, 3);
    w->state().setEventRow(widget<QComboBox>(w.get(), "EVCDSx")->findText("Watered"));
    click(w.get(), "cmdAdd");
    EXPECT_EQ(session.data().scalar("SELECT count(*) FROM spevents WHERE deleted = 0").toInt(), events0 + 1);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(lines(w.get()), whole(View::SPxGA));

    // The garden view covers both areas, so its count is 63: the 62 specimens of the first area
    // and the one box of the Greenhouse. Before the last area is read the field stays empty rather
    // than showing a partial sum.
    click(w.get(), "cmdSPxGard");
    shown = lines(w.get());
    EXPECT_TRUE(count->text().isEmpty()) << "the garden's totals wait for its last area";
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(lines(w.get()), whole(View::SPxGRDN));
    EXPECT_EQ(count->text(), "63");

    // The second click comes before any idle time is granted, so the garden view is still being
    // read when the area view replaces it. Lines left over from the garden would show up as a
    // longer list or as a count of 63.
    click(w.get(), "cmdSPxGard");
    click(w.get(), "cmdGetSpec");
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(lines(w.get()), whole(View::SPxGA)) << "no line of the garden after the area's";
    EXPECT_EQ(count->text(), "62");
}

namespace {

// The search boxes over a few more roses: a second "Rosa" genus row, a
// species, a cultivar, a trade designation and a common name.
struct SearchTest : WindowTest {
    // Runs after the WindowTest constructor, so the basic rows are already there. The new plants
    // have no placement and no specimen, which keeps them out of the area views and leaves the row
    // numbers there unchanged.
    SearchTest()
    {
        const db::Database& db = session.data();
        // A second genus row with the same name but another code. The genus box must list the name
        // once, and picking it must settle on code 5.
        db.insert("gendata", {{"genuscd", 8}, {"genus", "Rosa"}});
        db.insert("specdata", {{"genuscd", 5}, {"speciescd", 1}, {"species", "gallica"}});
        db.insert("plants", {{"plantno", 9}, {"genus", "Rosa"}, {"genuscd", 5}, {"comname", "Dog rose"}});
        db.insert(
            "plants",
            {{"plantno", 10}, {"genus", "Rosa"}, {"genuscd", 5}, {"subspecies", "Rokoko"}, {"sspcode", "T"}});
        db.insert("plants", {{"plantno", 11}, {"genus", "Rosa"}, {"genuscd", 5}, {"cultivar", "Rosemary"}});
        db.insert("plants", {{"plantno", 12},
                             {"genus", "Rosa"},
                             {"genuscd", 5},
                             {"speciescd", 1},
                             {"species", "gallica"},
                             {"cultivar", "Officinalis"}});
        // plant() sets no species code. Without this the species pick, which goes for genus 5 and
        // species 1, would be expected to find plant 12 but have no code by which to find rose 5.
        db.exec("UPDATE plants SET speciescd = 1 WHERE plantno = 5");
    }
    static MatchList& arx(SpecimenWindow* w) { return MatchList::of(w); }
    // Copies the texts of the rows the match list holds at the moment, whether or not they are
    // scrolled into view.
    static QStringList rows(SpecimenWindow* w)
    {
        QStringList out;
        for (const MatchRow& r : arx(w).rows())
            out << r.text;
        return out;
    }
    // Clicks the middle of a row on the viewport, since an item view receives its mouse events
    // there and not on its frame. The row has to be scrolled into sight first, or the point lies
    // outside the viewport.
    static void clickMatch(SpecimenWindow* w, int row)
    {
        MatchList& list = arx(w);
        const QRect r = list.visualRect(list.model()->index(row, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

TEST_F(SearchTest, TwoLettersListTheGenusOnceAndABlankPicksIt)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    typeText(w.get(), "Abrname", "R");
    EXPECT_FALSE(arx(w.get()).isVisible()) << "one letter shows nothing";
    // typeText adds to what the box already holds, so this makes "Ro". Two letters are the least
    // that bring up the list.
    typeText(w.get(), "Abrname", "o");
    ASSERT_TRUE(arx(w.get()).isVisible());
    EXPECT_EQ(rows(w.get()), QStringList{"Rosa"}) << "two rows of one name, listed once";
    EXPECT_EQ(arx(w.get()).width(), 150);
    pressKey(w.get(), "Abrname", Qt::Key_Backspace);
    EXPECT_FALSE(arx(w.get()).isVisible()) << "back to one letter";
    // The box holds "R" after the backspace. The "o" brings the list back and the blank then picks
    // its row, after which both the list and the typed text are gone.
    typeText(w.get(), "Abrname", "o ");
    EXPECT_FALSE(arx(w.get()).isVisible());
    EXPECT_TRUE(widget<QLineEdit>(w.get(), "Abrname")->text().isEmpty());
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdGETplants")->font().bold()) << "the genus plant view";
    EXPECT_EQ(w->state().view(), View::PLxGe);
    // The six are plants 5, 6, 9, 10, 11 and 12. Rose 6 has genus code 6, so it is here only
    // because the view goes by the genus name and not by the code.
    EXPECT_EQ(lines(w.get()).size(), 6) << "every plant named Rosa";
    EXPECT_EQ(w->state().lstgenuscd(), 5);
}

TEST_F(SearchTest, ACultivarOffersTradeNamesOnlyWithTheirIndexAndACommonNameListsItsOnePlant)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    // Changed while the window is open and then changed again below, so the same two letters give
    // different lists. The setting has to be consulted at each look-up and not remembered from the
    // opening.
    session.hasSSPindx = false;
    typeText(w.get(), "TC", "ro");
    EXPECT_EQ(rows(w.get()), QStringList{"' Rosemary' (in Rosa)"});
    widget<QLineEdit>(w.get(), "TC")->clear();
    session.hasSSPindx = true;
    typeText(w.get(), "TC", "ro");
    EXPECT_EQ(rows(w.get()), (QStringList{"Rokoko (in Rosa)", "' Rosemary' (in Rosa)"}));
    // The box now holds "ros", which Rokoko no longer matches. The row for Rosemary is then the
    // only one, so row 0 is plant 11.
    typeText(w.get(), "TC", "s");
    EXPECT_EQ(rows(w.get()), QStringList{"' Rosemary' (in Rosa)"}) << "each letter lists afresh";
    clickMatch(w.get(), 0);
    EXPECT_EQ(lines(w.get()), QStringList{"Rosa 'Rosemary'"});
    EXPECT_EQ(w->state().keptPlant(), 11);

    // Upper and lower case are mixed on purpose: "dO" has to find "Dog rose". Its plant 9 has no
    // species or cultivar, so it can only be reached by the common name.
    typeText(w.get(), "COMN", "dO");
    EXPECT_EQ(rows(w.get()), QStringList{"Dog rose (in Rosa)"});
    clickMatch(w.get(), 0);
    EXPECT_EQ(lines(w.get()).size(), 1);
    EXPECT_EQ(w->state().keptPlant(), 9);
    EXPECT_EQ(widget<QLineEdit>(w.get(), "PTScount")->text(), "1");
    EXPECT_TRUE(widget<QLineEdit>(w.get(), "COMN")->text().isEmpty());
}

// A cultivar stored with leading blanks (an older file's) is found by its
// name without them, in its place among the others, and its pick lists it.
TEST_F(SearchTest, ACultivarStoredWithLeadingBlanksIsFoundByItsName)
{
    prompter.setMessagesAllowed(true);
    // One name is stored with one blank in front and the other with two. Sorted as stored they
    // would come ahead of the other cultivars, while the expected order puts Rosalind between
    // Rokoko and Rosemary.
    session.data().insert("plants",
                          {{"plantno", 13}, {"genus", "Rosa"}, {"genuscd", 5}, {"cultivar", " Rosalind"}});
    session.data().insert("plants",
                          {{"plantno", 14}, {"genus", "Rosa"}, {"genuscd", 5}, {"cultivar", "  Osakazuki"}});
    auto w = open();
    session.hasSSPindx = true;
    // The order of the cases matters: the click after the loop picks row 0 of whatever the last
    // case left in the list, which is Osakazuki. "os" must not find Rosalind, as a name is matched
    // from its beginning.
    const struct {
        const char* typed;
        QStringList rows;
    } cases[] = {
        {"ro", {"Rokoko (in Rosa)", "' Rosalind' (in Rosa)", "' Rosemary' (in Rosa)"}},
        {"rosa", {"' Rosalind' (in Rosa)"}},
        {"os", {"' Osakazuki' (in Rosa)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // typeText would otherwise add the new letters to those of the case before.
        widget<QLineEdit>(w.get(), "TC")->clear();
        typeText(w.get(), "TC", c.typed);
        EXPECT_EQ(rows(w.get()), c.rows);
    }
    clickMatch(w.get(), 0);
    EXPECT_EQ(lines(w.get()), QStringList{"Rosa 'Osakazuki'"});
    EXPECT_EQ(w->state().keptPlant(), 14);
}

TEST_F(SearchTest, ASpeciesPickListsThePlantsOfThatSpecies)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    typeText(w.get(), "TS", "ga");
    EXPECT_EQ(rows(w.get()), QStringList{"Rosa gallica"});
    clickMatch(w.get(), 0);
    // Two plants carry genus 5 and species 1: rose 5 and plant 12 with its cultivar. Rose 5 comes
    // first and becomes the plant in hand.
    const QStringList shown = lines(w.get());
    ASSERT_EQ(shown.size(), 2) << shown.join("|").toStdString();
    EXPECT_TRUE(shown[0].startsWith("Rosa gallica")) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].contains("Officinalis")) << shown[1].toStdString();
    EXPECT_EQ(w->state().view(), View::PLxGe);
    EXPECT_EQ(w->state().keptPlant(), 5);
    typeText(w.get(), "TS", "zz");
    EXPECT_FALSE(arx(w.get()).isVisible()) << "no match hides the list";
}

// Many species or common names of two letters: the box shows the first page
// at the keystroke and reads the rest while the window is idle, row for row
// as the whole look-up (species in the index's order); a row of a later page
// picks its own species or plant.
TEST_F(SearchTest, ALongListShowsItsFirstPageAtOnceAndTheRestWhileIdle)
{
    prompter.setMessagesAllowed(true);
    const db::Database& db = session.data();
    // The running number has three digits, and digits and blanks sort before letters. "gallica"
    // therefore follows Ga000 to Ga249, and "dover" follows Do 000 to Do 249 and "Dog rose". The
    // last row of each list is thus known, and it belongs to a later page.
    for (int i = 0; i < 250; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        db.insert("specdata", {{"genuscd", 5}, {"speciescd", 10 + i}, {"species", "Ga" + n}});
        db.insert("plants",
                  {{"plantno", 100 + i}, {"genus", "Rosa"}, {"genuscd", 5}, {"comname", "Do " + n}});
    }
    db.insert("plants", {{"plantno", 400}, {"genus", "Rosa"}, {"genuscd", 5}, {"comname", "dover"}});
    // The complete look-ups are made here, once all rows are in, and serve as the measure for what
    // the window collects page by page.
    const struct {
        const char* box;
        const char* typed;
        MatchRows whole;
        const char* last;
        int linesListed;
        qint64 keptPlant;
    } cases[] = {
        {"TS", "ga", lookupSpecies(db, matchKey("ga"), MatchSource::Mine, SpeciesOrder::BySpecies),
         "Rosa gallica", 2, 5},
        {"COMN", "do", lookupCommonNames(db, matchKey("do")), "dover (in Rosa)", 1, 400},
    };
    auto w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        typeText(w.get(), c.box, c.typed);
        // Checked before any idle time is granted: exactly one page is there and the list says
        // that it is not complete.
        EXPECT_EQ(rows(w.get()).size(), MatchList::kFirstPage);
        EXPECT_FALSE(arx(w.get()).complete());
        EXPECT_TRUE(clock.runUntilIdle());
        EXPECT_TRUE(arx(w.get()).complete());
        // The comparison adds 1 for the common names: 250 species and gallica make 251, while 250
        // common names, "dover" and "Dog rose" make 252.
        ASSERT_EQ(c.whole.size(), 251 + (c.box == QLatin1String("COMN"))) << "and the fixture's dog rose";
        EXPECT_EQ(rows(w.get()), textsOf(c.whole));
        // The texts alone would not show a row that carries the wrong record, so the record
        // numbers are compared as well. They decide what a pick opens.
        EXPECT_EQ(recnosOf(arx(w.get()).rows()), recnosOf(c.whole));
        ASSERT_EQ(c.whole.last().text, c.last);
        // Brings the last row into the viewport, which clickMatch needs in order to hit it.
        arx(w.get()).scrollToBottom();
        clickMatch(w.get(), int(c.whole.size()) - 1);
        EXPECT_EQ(lines(w.get()).size(), c.linesListed);
        EXPECT_EQ(w->state().keptPlant(), c.keptPlant);
    }
}

TEST_F(WindowTest, TheSpecimenAndContainerCommandsOpenTheirScreensWithTheChosenRows)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    for (const char* name : {"ZK100S23", "ZK100S90", "ZK100S58"})
        opener.standIn(name, ChildResult{});
    opener.standIn("ZK629S03", ChildResult{});

    clickRow(list, 0);
    click(w.get(), "ADDspecimen");
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_TRUE(opener.calls()[0].args.value("adding").toBool());
    EXPECT_EQ(opener.calls()[0].args.value("plantno").toLongLong(), 5);
    // The value_or(-1) keeps a missing key from passing unnoticed: an argument that was not handed
    // over converts to 0, which never equals -1.
    EXPECT_EQ(opener.calls()[0].args.value("gnareacd").toLongLong(),
              keyAt(session.area, session.areaindx).value_or(-1));

    clickRow(list, 1);
    click(w.get(), "cmdGoToEV");
    ASSERT_EQ(opener.calls().size(), 2);
    EXPECT_EQ(opener.calls()[1].args.value("page").toInt(), 6) << "the events page";
    // The profile screen was last opened on page 6 through the events button, and the double-click
    // has to reuse that page. The profile button then asks for page 1 by itself.
    doubleClickRow(list, 1);
    EXPECT_EQ(opener.calls()[2].args.value("page").toInt(), 6) << "later double-clicks keep the page";
    click(w.get(), "cmdGoToProf");
    EXPECT_EQ(opener.calls()[3].args.value("page").toInt(), 1);

    // Rose 6 stands in the clay pot: line 4 of the area's list.
    clickRow(list, 4);
    click(w.get(), "cmdEdiCont");
    ASSERT_EQ(opener.calls().size(), 5);
    EXPECT_EQ(opener.calls()[4].name, "ZK100S90");
    EXPECT_FALSE(opener.calls()[4].args.value("adding").toBool());
    EXPECT_EQ(opener.calls()[4].args.value("potcd").toLongLong(), 12);
    EXPECT_EQ(opener.calls()[4].args.value("potno").toLongLong(), 2);
    EXPECT_EQ(opener.calls()[4].args.value("grno").toLongLong(),
              keyAt(session.gr, session.grindx).value_or(-1));
    EXPECT_EQ(opener.calls()[4].args.value("gnareacd").toLongLong(),
              keyAt(session.area, session.areaindx).value_or(-1));
    // The comparison above would also hold if both sides were 0, so the key is checked to be a
    // real one.
    EXPECT_GT(opener.calls()[4].args.value("gnareacd").toLongLong(), 0) << "the window's area, as a key";
    EXPECT_EQ(list->currentRow(), 4) << "the line position kept";
    click(w.get(), "contnrpics");
    // The container pictures open modelessly, so the waiting events are handled before the call is
    // counted.
    processEvents();
    ASSERT_EQ(opener.calls().size(), 6);
    EXPECT_TRUE(opener.calls()[5].modeless);
    EXPECT_EQ(opener.calls()[5].args.value("fillno").toLongLong(), 1);
    click(w.get(), "cmdFillCont");
    ASSERT_EQ(opener.calls().size(), 7);
    EXPECT_TRUE(opener.calls()[6].args.value("adding").toBool());
    EXPECT_EQ(opener.calls()[6].args.value("grno").toLongLong(),
              keyAt(session.gr, session.grindx).value_or(-1));

    session.data().insert("reviews", {{"plantno", 6}, {"sorpflag", "S"}});
    click(w.get(), "whoSellsit");
    EXPECT_EQ(opener.calls().last().args.value("page").toString(), "S");
    click(w.get(), "whohasit");
    EXPECT_EQ(opener.calls().last().args.value("page").toString(), "G");

    session.VQreadonly = true;
    // The number of calls is noted after the earlier screens have opened, so only calls made by
    // the two read-only clicks could change it.
    const int calls = int(opener.calls().size());
    click(w.get(), "cmdFillCont");
    click(w.get(), "cmdEdiCont");
    EXPECT_EQ(opener.calls().size(), calls) << "a read-only database opens no container screen";
    EXPECT_EQ(prompter.messageTexts().last(), db::kReadOnlyRefusal);
}

TEST_F(WindowTest, EditingAndAddingPlantsAndPlacingOneInTheArea)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    click(w.get(), "cmdRefresh");
    ASSERT_EQ(lines(w.get()).size(), 2) << "the area's two roses";

    // The profile editor deletes rose 6 (canina, the first line): the first
    // plant left of its genus stands in.
    opener.standIn("ZK100S36", [this](const QVariantMap&, Screen&) {
        session.data().exec("UPDATE plants SET deleted = 1 WHERE plantno = 6");
        return ChildResult{};
    });
    clickRow(list, 0);
    click(w.get(), "cmdEDIT");
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(opener.calls()[0].args.value("caller").toString(), "ZK629S01");
    EXPECT_EQ(opener.calls()[0].args.value("grno").toLongLong(),
              keyAt(session.gr, session.grindx).value_or(-1));
    EXPECT_EQ(opener.calls()[0].args.value("gnareacd").toLongLong(),
              keyAt(session.area, session.areaindx).value_or(-1));
    EXPECT_EQ(w->state().keptPlant(), 5);
    EXPECT_EQ(widget<QLineEdit>(w.get(), "totPTScount")->text(), "2");

    // Add a plant: the finder adds plant 8, the profile keeps it.
    session.data().insert("plants",
                          {{"plantno", 8}, {"genus", "Rosa"}, {"species", "moyesii"}, {"genuscd", 5}});
    opener.standIn("ZK100S00", ChildResult{0, {{"newplantno", 8}}});
    opener.standIn("ZK100S36", ChildResult{});
    // Noted before the click, because adding moves the window on to plant 8. It must not be 0, as
    // a missing argument would convert to 0 and the comparison further down would pass by chance.
    const qint64 inHand = session.plant("plantno").toLongLong();
    ASSERT_NE(inHand, 0);
    click(w.get(), "GetaPlant");
    // The first opened name belongs to the edit above and is skipped. The finder has to come
    // before the profile, since the profile needs the plant number that the finder returns.
    EXPECT_EQ(opener.openedNames().mid(1), (QStringList{"ZK100S00", "ZK100S36"}));
    EXPECT_EQ(opener.calls()[1].args.value("sizesPlantno").toLongLong(), inHand)
        << "a species added there takes the sizes of the window's plant";
    EXPECT_EQ(w->state().keptPlant(), 8);
    EXPECT_EQ(w->state().view(), View::PLxGA);

    // Shift and a click place the chosen plant in the chosen area.
    click(w.get(), "cmdGETplants");
    // Searching a string list by expression asks for a match of the whole line, so the trailing
    // ".*" is needed to allow for text after the species name.
    const int row = int(lines(w.get()).indexOf(QRegularExpression("^Rosa moyesii.*")));
    ASSERT_GE(row, 0) << lines(w.get()).join("|").toStdString();
    clickRow(list, row, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(prompter.messageTexts().last(), "Plant ADDED to currently selected area");
    EXPECT_EQ(session.data()
                  .scalar("SELECT gnareacd FROM gardens WHERE plantno = 8 AND grno = 20 AND active")
                  .toLongLong(),
              w->state().gnareacd());
    EXPECT_TRUE(widget<QPushButton>(w.get(), "addtogard")->isVisible());
    click(w.get(), "cmdGetSpec");
    EXPECT_FALSE(widget<QPushButton>(w.get(), "addtogard")->isVisible());
}

namespace {

// Stands in for the shortcut menu: it keeps the prompts it was offered and replies at once with
// the number set in answer. With the default 0 no entry is chosen, so a test can look at the
// prompts without anything being opened.
struct ScriptedMenu : ShortcutMenu {
    QStringList shown;
    int answer = 0;
    int showMenu(const QStringList& prompts) override
    {
        shown = prompts;
        return answer;
    }
};

} // namespace

TEST_F(WindowTest, ThePictureIsFoundOnThePhotoDriveAndPrintOffersPreviewAndPrint)
{
    prompter.setMessagesAllowed(true);
    const QString own = tmp.mkdir("own");
    const QString other = tmp.mkdir("other");
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    // The picture is saved only in the folder that stands for drive F, while its path row says E.
    // It can be found only if the session's photo drive replaces the stored one. The file name is
    // also in capitals where the row has "rose".
    ASSERT_TRUE(img.save(QDir(other).filePath("ROSE.jpg")));
    const db::Database& db = session.data();
    db.insert("paths", {{"pathcd", 4}, {"picpath", "E:\\"}, {"pathp", true}});
    db.insert("picheads",
              {{"picno", 9}, {"oleflag", "L"}, {"picfname", "rose"}, {"picftype", "jpg"}, {"picpathcd", 4}});
    db.insert("plantpic", {{"plantno", 5}, {"picno", 9}, {"mainpic", true}});
    // The fixture's set-up ran before this path row existed, so the paths have to be filled again.
    plantdata::Q6FillPTHS(session);
    session.photodrive = "F";
    ProgramServices services;
    ScriptedMenu menu;
    // The services hold a plain pointer to the menu. Both are declared before the window, so they
    // are destroyed after it and the pointer stays valid for as long as the window can use it.
    services.menu = &menu;
    services.drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{}, QVector<volumes::DriveMapping>{{'E', QStringLiteral("E0E0E0E0"), own},
                                                                   {'F', QStringLiteral("F0F0F0F0"), other}});
    SpecimenWindow w(ctx, services);
    w.show();
    processEvents();
    auto* list = widget<QListWidget>(&w, "Pltsindx");
    auto* image = widget<QLabel>(&w, "Image1");
    clickRow(list, 0);
    EXPECT_TRUE(image->isVisible());
    ASSERT_FALSE(image->pixmap().isNull()) << "found on the photo drive";
    EXPECT_TRUE(list->toolTip().startsWith("Height:- Not defined")) << list->toolTip().toStdString();
    clickRow(list, 3);
    EXPECT_FALSE(image->isVisible()) << "a plant without photos";

    opener.standIn("ZK100S07", ChildResult{});
    clickRow(list, 0);
    // The left click has chosen the plant, and the right click then opens its picture. The picture
    // number travels in the session's flow data, which is why it is read there and not from the
    // call's arguments.
    clickRow(list, 0, Qt::RightButton);
    processEvents();
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(opener.calls()[0].name, "ZK100S07");
    EXPECT_EQ(session.flow().picno, 9);

    click(&w, "PRINT2");
    EXPECT_EQ(menu.shown, (QStringList{"Print Pre\\<view", "\\-", "\\<Print"}));
    EXPECT_TRUE(
        specimenwindow::printHeading(session, prompter, w.state()).value_or("").endsWith(" - Rose Border"))
        << "the list is printed under its gardener and area";

    // Set only now, because the steps above are meant to run on a writable database. The count of
    // one call shows that the refusal came before any screen was opened.
    session.VQreadonly = true;
    click(&w, "GardenPhotos");
    EXPECT_EQ(prompter.messageTexts().last(), "Not allowed when using a Read Only database on CD or DVD");
    EXPECT_EQ(opener.calls().size(), 1);
    w.close();
    processEvents();
}

TEST_F(WindowTest, TheGardenPhotosHandOverIsClearedWhenTheBrowserCloses)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    opener.standIn("ZK605S01", [this](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("caller").toString(), "ZK629");
        EXPECT_TRUE(
            session.data().scalar("SELECT settingl1 FROM settings WHERE settingcd = 'ZK629S0102'").toBool())
            << "pending while the browser starts";
        // Changes the program name as the browser would, so that the window has something to put
        // back when it returns.
        session.progname = "ZK605";
        return ChildResult{};
    });
    click(w.get(), "GardenPhotos");
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(session.progname, "ZK629/35");
    EXPECT_TRUE(session.data()
                    .scalar("SELECT settingc1 FROM settings WHERE settingcd = 'ZK629S0102'")
                    .toString()
                    .trimmed()
                    .isEmpty());
}

TEST_F(WindowTest, ARightClickOnAPickerEditsTheNotesOfTheGardenerOrTheArea)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    // Returns the mode it was called with as the edited text. The stored note thus shows both that
    // the accepted change was written and which mode was asked for; the gardener's notes use the
    // area's mode and go into the website column.
    opener.standIn("ZK100S09", [](const QVariantMap& args, Screen&) {
        return ChildResult{0, {{"acceptchg", true}, {"info", args.value("mode").toString() + " edited"}}};
    });
    const auto rightClick = [&](const char* name) {
        QWidget* picker = widget(w.get(), name);
        QTest::mouseClick(picker, Qt::RightButton, {}, QPoint(5, 5));
        processEvents();
    };
    rightClick("Areaindx");
    EXPECT_EQ(
        session.data().scalar("SELECT areanotes FROM gnareas WHERE grno = 20 AND gnareacd = 1").toString(),
        "G_AREA_NOTES edited");
    rightClick("Grindx");
    EXPECT_EQ(session.data().scalar("SELECT website FROM gardener WHERE grno = 20").toString(),
              "G_AREA_NOTES edited");
    ASSERT_EQ(opener.calls().size(), 2);
    session.VQreadonly = true;
    // Written straight to the database, past the window and its read-only check. It replaces the
    // note stored above, so an edit that still got through would be visible.
    session.data().exec("UPDATE gnareas SET areanotes = 'kept'");
    rightClick("Areaindx");
    EXPECT_EQ(session.data().scalar("SELECT areanotes FROM gnareas WHERE gnareacd = 1").toString(), "kept")
        << "a read-only database is not written";
}

TEST_F(WindowTest, ARunningTutorialIsPrimedAndAChildThatEndsTheProgramClosesTheWindow)
{
    prompter.setMessagesAllowed(true);
    // Has to be set before the window is opened, because the message about the tutorial appears
    // during the opening.
    session.tutison = true;
    auto w = open();
    EXPECT_TRUE(prompter.messageTexts().contains(
        "A Tutorial has been primed\n\nIn the NEXT screen to appear, Click on the Tutorial Icon to begin"));
    ASSERT_TRUE(widget<QPushButton>(w.get(), "TUT")->isVisible());
    opener.standIn("ZKT01S01", ChildResult{});
    click(w.get(), "TUT");
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(opener.calls()[0].args.value("caller").toString(), "ZK629S01");
    EXPECT_TRUE(w->isVisible());

    // A child that ends the program: the window closes on its return, saving its view.
    opener.standIn("ZK100S58", ChildResult{QDialog::Rejected, {}, false, QuitChain::program});
    clickRow(widget<QListWidget>(w.get(), "Pltsindx"), 0);
    click(w.get(), "whohasit");
    processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(
        session.data().scalar("SELECT count(*) FROM settings WHERE settingcd = 'ZK629S0101'").toBool());
}

TEST_F(WindowTest, TheUserGuideLinkAndItsMenu)
{
    prompter.setMessagesAllowed(true);
    ScriptedMenu menu;
    // Entries are counted from 1 and the two "\-" lines count too, so 5 is "User Guide \<Options",
    // the last of the five prompts.
    menu.answer = 5;
    ProgramServices services;
    services.menu = &menu;
    SpecimenWindow w(ctx, services);
    w.show();
    processEvents();
    opener.standIn("ZK100S68", ChildResult{});
    QWidget* link = widget(&w, "UGlink");
    QTest::mouseClick(link, Qt::RightButton, {}, QPoint(5, 5));
    processEvents();
    EXPECT_EQ(menu.shown, (QStringList{"\\<User Guide-Online", "\\-", "\\<User Guide-Local", "\\-",
                                       "User Guide \\<Options"}));
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(opener.calls()[0].name, "ZK100S68");
    EXPECT_TRUE(opener.calls()[0].modeless);
    w.close();
    processEvents();
}

// The plant-based view buttons end their click with the value box hidden; a
// re-run of their view (here by a filter) shows it again, an area view at once.
TEST_F(WindowTest, ThePlantViewButtonsHideTheValueBoxUntilTheirViewRunsAgain)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    // Reports whether the value box is shown and checks on the way that its label is shown or
    // hidden together with it.
    const auto valueShown = [&] {
        const bool box = widget<QWidget>(w.get(), "PTSValue")->isVisible();
        EXPECT_EQ(widget<QWidget>(w.get(), "lblPTSValue")->isVisible(), box);
        return box;
    };
    EXPECT_TRUE(valueShown()) << "the area's specimens";
    for (const char* button : {"cmdSPxGenus", "cmdSPxSp", "cmdSPxPl"}) {
        SCOPED_TRACE(button);
        // Each round starts from the area's specimens, which shows the box again. Without this the
        // box might already be hidden by the round before, and the button's own effect could not
        // be seen.
        click(w.get(), "cmdGetSpec");
        EXPECT_TRUE(valueShown());
        clickRow(list, 0);
        click(w.get(), button);
        ASSERT_TRUE(widget<QPushButton>(w.get(), button)->font().bold());
        EXPECT_FALSE(valueShown());
        click(w.get(), "chkThisYear");
        EXPECT_TRUE(valueShown()) << "re-run";
        // Switches the filter off again, so that the next button starts under the same conditions.
        click(w.get(), "chkThisYear");
    }
    // A click refused for want of a plant (a container heading) leaves the box as it was.
    click(w.get(), "cmdGetSpec");
    ASSERT_TRUE(lines(w.get())[2].startsWith("---------- C#12"));
    clickRow(list, 2);
    click(w.get(), "cmdSPxPl");
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdGetSpec")->font().bold());
    EXPECT_TRUE(valueShown());
}

// What one view hides keeps its room: no button moves under the mouse when
// the view changes.
TEST_F(WindowTest, NoButtonMovesWhenTheViewChanges)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    // Notes where each visible, named button stands, measured from the window's corner so that the
    // window's own place does not matter. Waiting events are handled first, because a layout
    // settles only then.
    const auto places = [&] {
        processEvents();
        QMap<QString, QPoint> at;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (!b->objectName().isEmpty() && b->isVisible())
                at.insert(b->objectName(), b->mapTo(w.get(), QPoint(0, 0)));
        return at;
    };
    const QMap<QString, QPoint> before = places();
    for (const char* view :
         {"cmdGETplants", "cmdSPxSp", "cmdRefresh", "cmdSPxGenus", "cmdSPxPl", "cmdSPxGard", "cmdGetSpec"}) {
        SCOPED_TRACE(view);
        // Some of the views refuse to run without a chosen plant. The check for the bold button
        // makes sure that the view really changed before places are compared.
        clickRow(list, 0);
        click(w.get(), view);
        ASSERT_TRUE(widget<QPushButton>(w.get(), view)->font().bold());
        const QMap<QString, QPoint> now = places();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            // A button that was not visible at the start has no earlier place to compare with and
            // is passed over.
            if (before.contains(it.key())) {
                EXPECT_EQ(it.value(), before.value(it.key())) << it.key().toStdString();
            }
        }
    }
}

TEST_F(WindowTest, TheAreaPlantsOfTheBuyListHolderShowTheOrderValue)
{
    prompter.setMessagesAllowed(true);
    const db::Database& db = session.data();
    // The area of gardener 3 and supplier 40 share no key, only their name and plant 5. Four
    // plants at the supplier's cost of 2.50 give the order value of 10.00.
    db.insert("gardener", {{"grno", 40}, {"firstname", "Thompson Seeds"}, {"profilecd", "S"}});
    db.insert("gnareas", {{"grno", 3}, {"gnareacd", 7}, {"areadesc", "Thompson Seeds"}, {"seq", 1}});
    db.insert("gardens", {{"grno", 3}, {"gnareacd", 7}, {"plantno", 5}, {"qty", 4}});
    db.insert("catalogs", {{"suppno", 40}, {"plantno", 5}, {"cost", 2.5}});
    auto w = open();
    const int holder = rowOf(session.gr, 3);
    const int ann = rowOf(session.gr, 20);
    const int seeds = rowOf(session.gr, 8); // a gardener without areas
    // Besides proving that the gardeners exist, this keeps chooseByKeys from running on: for row 0
    // it would wait for index -1, which the arrow keys cannot reach.
    ASSERT_GT(holder, 0);
    ASSERT_GT(seeds, 0);
    auto* gardeners = widget<QComboBox>(w.get(), "Grindx");
    // Walks the picker with the arrow keys as a user would, so the window reacts to each gardener
    // on the way. Rows count from 1 and the picker's entries from 0, hence the row - 1.
    const auto chooseByKeys = [&](int row) {
        gardeners->setFocus();
        while (gardeners->currentIndex() != row - 1)
            pressKey(w.get(), "Grindx", gardeners->currentIndex() < row - 1 ? Qt::Key_Down : Qt::Key_Up);
    };
    click(w.get(), "cmdRefresh");
    EXPECT_FALSE(widget<QWidget>(w.get(), "PTSValue")->isVisible());
    // The gardener changes within the area plant view: the words, the value
    // box and the list follow it; a gardener without areas lists nothing.
    struct Case {
        int row;
        qint64 grno;
        QString param1, param2;
        bool value;
        QStringList lines;
    } const cases[] = {
        {holder, 3, "SPECIAL", "Plant/Seed Suppliers", true, {"Rosa gallica"}},
        {seeds, 8, "Gardener", "Garden Area", false, {"None"}},
        {ann, 20, "Gardener", "Garden Area", false, {"Rosa canina", "Rosa gallica"}},
        {seeds, 8, "Gardener", "Garden Area", false, {"None"}},
    };
    // The gardener without areas comes once after the holder and once after Ann, so lines, words
    // or a value box left over from either would be noticed.
    for (const Case& c : cases) {
        chooseByKeys(c.row);
        ASSERT_EQ(w->state().grno(), c.grno);
        EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdRefresh")->font().bold());
        EXPECT_EQ(widget<QLabel>(w.get(), "param1")->text(), c.param1);
        EXPECT_EQ(widget<QLabel>(w.get(), "param2")->text(), c.param2);
        EXPECT_EQ(widget<QWidget>(w.get(), "PTSValue")->isVisible(), c.value) << c.grno;
        EXPECT_EQ(widget<QWidget>(w.get(), "lblPTSValue")->isVisible(), c.value) << c.grno;
        EXPECT_EQ(lines(w.get()), c.lines) << c.grno;
        // "None" is a line of the list but not a plant, so the count for the gardener without
        // areas is 0 and not the one line shown.
        EXPECT_EQ(widget<QLineEdit>(w.get(), "PTScount")->text(),
                  QString::number(c.row == seeds ? 0 : c.lines.size()))
            << c.grno;
        if (c.value) {
            EXPECT_EQ(widget<QLineEdit>(w.get(), "PTSValue")->text(), "10.00") << "four plants at 2.50";
        }
    }
    // The genus plant view hides it at the end of its click; a re-run shows
    // it, for the holder.
    chooseByKeys(holder);
    clickRow(widget<QListWidget>(w.get(), "Pltsindx"), 0);
    click(w.get(), "cmdGETplants");
    ASSERT_TRUE(widget<QPushButton>(w.get(), "cmdGETplants")->font().bold());
    EXPECT_FALSE(widget<QWidget>(w.get(), "PTSValue")->isVisible());
    click(w.get(), "chkCommon");
    EXPECT_TRUE(widget<QWidget>(w.get(), "PTSValue")->isVisible());
}

TEST_F(WindowTest, AnInternetMainPhotoIsNotPicturedButOpensItsScreen)
{
    prompter.setMessagesAllowed(true);
    const db::Database& db = session.data();
    // The two rows differ in their flag: "W" is a photo that opens on its own screen, "E" one that
    // only brings a message naming the flag. Neither is drawn in the window.
    db.insert("picheads", {{"picno", 9}, {"oleflag", "W"}, {"picfname", "rose"}, {"picftype", "jpg"}});
    db.insert("plantpic", {{"plantno", 5}, {"picno", 9}, {"mainpic", true}});
    db.insert("picheads", {{"picno", 10}, {"oleflag", "E"}});
    db.insert("plantpic", {{"plantno", 6}, {"picno", 10}, {"mainpic", true}});
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    opener.standIn("ZK100S31", ChildResult{});
    clickRow(list, 0);
    EXPECT_FALSE(widget<QLabel>(w.get(), "Image1")->isVisible());
    click(w.get(), "showMAINpic");
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(opener.calls()[0].name, "ZK100S31");
    EXPECT_EQ(opener.calls()[0].args.value("picno").toLongLong(), 9);
    EXPECT_EQ(session.flow().picno, 9);
    clickRow(list, 3);
    click(w.get(), "showMAINpic");
    EXPECT_EQ(prompter.messageTexts().last(), "oleflag= E") << "a picture stored in the table is not shown";
    EXPECT_EQ(opener.calls().size(), 1);
}

// On a laptop's display the whole window, its groups beside the list, lies on
// the screen, and long names, views and a chosen line never widen it.
TEST_F(WindowTest, TheWindowFitsALaptopScreenAndLongValuesNeverWidenIt)
{
    prompter.setMessagesAllowed(true);
    session.data().update(
        "plants", 1,
        {{"species", QString(30, QLatin1Char('g'))}, {"comname", QString(30, QLatin1Char('c'))}});
    auto w = open();
    const QSize least = w->minimumSizeHint();
    EXPECT_LE(least.width(), kLaptop.width() - 8);
    EXPECT_LE(least.height(), kLaptop.height() - 40);
    w->resize(1366, 925); // its size before, on a display as low as a laptop's
    w->move(0, 0);
    fitOnScreen(*w, kLaptop);
    processEvents();
    // Measured after the window has been fitted to the screen, since the fitting may change the
    // size asked for above.
    const int width = w->width();
    // The changes add up: the common names and the radio button stay switched on while the later
    // steps are checked, so the long names are also tried in those views.
    for (const char* click : {"", "cmdSPxGard", "chkCommon", "OG2_2", "NextArea", "cmdGetSpec"}) {
        SCOPED_TRACE(click);
        if (*click)
            mb::test::click(w.get(), click);
        clickRow(widget<QListWidget>(w.get(), "Pltsindx"), 0);
        processEvents();
        EXPECT_EQ(w->width(), width) << "widened by what it shows";
        // The faults are joined into one text, so a failure prints what lies outside the screen
        // instead of only a number.
        EXPECT_EQ(outsideFaults(*w, kLaptop).join('\n').toStdString(), "");
    }
    for (const char* name : {"cmdClose", "Search", "cmdGoToEV", "Pltsindx"})
        EXPECT_TRUE(widget(w.get(), name)->isVisible()) << name;
}
