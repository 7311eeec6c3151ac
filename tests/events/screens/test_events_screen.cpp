/*
 * Plays the user on the event screen and its history and pot usage children, then checks the
 * database. openEvents takes whether an event is being added and the recno of an existing one, and
 * runs the lambda against the open screen; the checks on stored rows wait until it returns. The
 * tests share the fixture's database, session, prompter and opener. Order matters throughout:
 * expected messages, answers and child screen actions are queued before the click that raises
 * them. A refused click leaves the screen open, so those tests end with cmdClose.
 */
#include "EventsScreenFixture.h"
#include "events/screens/PotUsageContract.h"
#include "plantdata/Settings.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QPlainTextEdit>

using namespace mb;
using namespace mb::test;

namespace {

using EventsScreen = EventsScreenTest;

// Row positions in the EVCDSx list, not stored culture codes: the row kPrune, for example, stands
// for code "P". Reordering the list's event codes means changing these numbers too.
constexpr int kAddToContainer = 1, kPlantOut = 2, kRepot = 3, kPrune = 4;

} // namespace

// Walks one add through two refusals to a stored row. ADD is clicked three times: without a
// container, without a fill description, and then with both.
TEST_F(EventsScreen, AContainerEventTakesTheProposedItemAndItsFill)
{
    // The arguments after the two dates are container, item and fill. The OUT date leaves item 1
    // free, and its last fill of 4 is what the proposed fill number is counted from.
    stay(QDate(2020, 1, 1), QDate(2021, 1, 1), 1, 1, 4); // item 1 emptied after fill 4
    const auto r = openEvents(true, 0, [&](Screen& s) {
        EXPECT_EQ(widget<QLineEdit>(&s, "modemsg")->text(), "Adding an Event for a Specimen");
        EXPECT_EQ(widget<QLineEdit>(&s, "gardref")->text(), "A-1 which has 1 specimen");
        // The specimen's lines open at their start, not scrolled to their end.
        for (const char* box : {"PLname", "gardref"})
            EXPECT_EQ(widget<QLineEdit>(&s, box)->cursorPosition(), 0) << box;
        EXPECT_FALSE(widget(&s, "potpart")->isVisible());
        choose(&s, "EVCDSx", kAddToContainer);
        EXPECT_TRUE(widget(&s, "potpart")->isVisible());
        EXPECT_EQ(widget<QLineEdit>(&s, "culturede")->text(), "*Add to container");
        // The stay is closed, so its container is labelled as the last one used. With an open stay
        // the same label reads "Now in this Container", as the repot test checks.
        EXPECT_EQ(widget<QLineEdit>(&s, "oPotde")->text(), "C#1 Seed tray");
        EXPECT_EQ(widget<QLabel>(&s, "lblOpotDe")->text(), "Last Container Used");
        prompter.expectMessage("You must select a Pot or Container for this event type");
        click(&s, "ADD");
        choose(&s, "POTSx", 0);
        EXPECT_EQ(widget<QComboBox>(&s, "POTSx")->currentText(), "C#1 Seed tray == OK for use");
        EXPECT_EQ(widget<QLineEdit>(&s, "potno")->text(), "1");
        // One more than the item's highest used fill: 4 + 1 = 5.
        EXPECT_EQ(widget<QLineEdit>(&s, "fillno")->text(), "5");
        EXPECT_EQ(widget<QLabel>(&s, "lblContents")->text(), "NO Plants CURRENTLY in this Container Item");
        EXPECT_EQ(widget<QLabel>(&s, "picname")->text(), "Photo Not found");
        prompter.expectMessage("Add a description for this Fill Number");
        click(&s, "ADD");
        typeText(&s, "FillDe", "Akadama");
        // This ADD succeeds and ends the screen, so no cmdClose follows.
        click(&s, "ADD");
    });
    ASSERT_GT(r.eventRecno, 0);
    // Reads as code *, container 1, item 1, fill 5, an empty OUT date between the two colons, then
    // grno 20. Joining with || gives NULL as soon as one part is NULL, so the match also shows
    // that outdate is stored as an empty string.
    EXPECT_EQ(get("SELECT culturecd || potcd || '/' || potno || '/' || fillno || ':' || outdate || ':' || "
                  "grno FROM "
                  "spevents WHERE recno = ?",
                  {r.eventRecno})
                  .toString(),
              "*1/1/5::20");
    // The description typed on the screen goes to potfills, keyed by container, item and fill, and
    // not to the event row.
    EXPECT_EQ(get("SELECT fillde FROM potfills WHERE potcd = 1 AND potno = 1 AND fillno = 5").toString(),
              "Akadama");
}

TEST_F(EventsScreen, TheEventDateTypedIsTheDateStored)
{
    // The ways the focus and cursor reach the date box before typing. Ctrl+A selects the old date,
    // Home leaves the cursor in front of it with nothing selected, and Tab arrives from culturede,
    // so it also checks the tab order.
    enum class Reach { CtrlA, Home, TabFromAbove };
    const struct {
        const char* how;
        Reach reach;
        QString keys;
        QString stored; // empty: refused
    } cases[] = {
        {"after Ctrl+A", Reach::CtrlA, "10/03/2025", "2025-03-10"},
        {"from the start, without separators", Reach::Home, "10032025", "2025-03-10"},
        {"by Tab from the box above", Reach::TabFromAbove, "01/12/2024", "2024-12-01"},
        {"no such day", Reach::CtrlA, "31/02/2025", ""},
    };
    // Dates are typed day first, so 10/03/2025 is stored as 2025-03-10. The cases share one
    // database and their events pile up, which is why the row count is taken afresh in each pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const int before = count("spevents");
        openEvents(true, 0, [&](Screen& s) {
            choose(&s, "EVCDSx", kPrune);
            QWidget* date = widget(&s, "EventDt");
            switch (c.reach) {
            case Reach::CtrlA:
                date->setFocus();
                QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
                break;
            case Reach::Home:
                date->setFocus();
                QTest::keyClick(date, Qt::Key_Home);
                break;
            case Reach::TabFromAbove:
                widget(&s, "culturede")->setFocus();
                QTest::keyClick(widget(&s, "culturede"), Qt::Key_Tab);
                break;
            }
            // ASSERT_TRUE returns from this lambda only; the checks after openEvents would still
            // run. Without the focus the keys below would prove nothing about the date box.
            ASSERT_TRUE(date->hasFocus());
            QTest::keyClicks(date, c.keys);
            QTest::keyClick(date, Qt::Key_Tab);
            EXPECT_TRUE(widget(&s, "remarks")->hasFocus());
            if (c.stored.isEmpty())
                prompter.expectMessage("Please enter a valid date");
            click(&s, "ADD");
            if (c.stored.isEmpty()) {
                // The refusal brings the focus back to the bad date, and the screen has to be
                // closed by hand because no event was added.
                EXPECT_TRUE(date->hasFocus());
                click(&s, "cmdClose");
            }
        });
        if (c.stored.isEmpty()) {
            EXPECT_EQ(count("spevents"), before);
        } else {
            EXPECT_EQ(count("spevents"), before + 1);
            // Sorted by recno and not by date: the third case stores 2024-12-01, which is earlier
            // than the 2025-03-10 already there from the first two.
            EXPECT_EQ(get("SELECT eventdt FROM spevents ORDER BY recno DESC LIMIT 1").toString(), c.stored);
        }
    }
}

// Two repots against the same stay that opened on 1 March 2024: one after it, which closes it, and
// one before it, which must leave it alone.
TEST_F(EventsScreen, ARepotClosesTheOpenStayButABackDatedOneDoesNot)
{
    const qint64 open = stay(QDate(2024, 3, 1), {}, 2, 1, 1);
    openEvents(true, 0, [&](Screen& s) {
        choose(&s, "EVCDSx", kRepot);
        EXPECT_EQ(widget<QLabel>(&s, "lblOpotDe")->text(), "Now in this Container");
        choose(&s, "POTSx", 0);
        typeText(&s, "FillDe", "Pumice");
        // No event date is typed, so the one the screen proposes, 15/08/2024, becomes the stay's
        // OUT date. One ADD raises both the question and the confirmation, hence both are queued
        // first.
        prompter.answer(Answer::Yes,
                        "The Outdate for this previous container record will be set to 15/08/2024");
        prompter.expectMessage("The Outdate for this previous container record has been set to 15/08/2024");
        click(&s, "ADD");
    });
    EXPECT_EQ(get("SELECT outdate FROM spevents WHERE recno = ?", {open}).toString(), "2024-08-15");

    // Dated before the stay it would follow, with an OUT date: the stay stays open.
    db().exec("UPDATE spevents SET outdate = '' WHERE recno = ?", {open});
    // Flags the first repot as deleted, so that the second half starts again from the open stay
    // alone.
    db().exec("UPDATE spevents SET deleted = 1 WHERE eventdt = '2024-08-15'");
    openEvents(true, 0, [&](Screen& s) {
        typeOver(&s, "EventDt", "01/01/2024");
        choose(&s, "EVCDSx", kRepot);
        choose(&s, "POTSx", 0);
        typeText(&s, "FillDe", "Grit");
        // Dated 1 January, the event comes before the stay of 1 March and needs its own OUT date.
        // 1 February lies between the two, so the periods do not overlap and no message is queued.
        typeText(&s, "OUTdate2", "01/02/2024");
        click(&s, "ADD");
    });
    EXPECT_EQ(get("SELECT outdate FROM spevents WHERE recno = ?", {open}).toString(), "");
    EXPECT_EQ(count("spevents", "eventdt = '2024-01-01' AND outdate = '2024-02-01'"), 1);
}

// An event of 1 February without an OUT date would run into the open stay of 1 March, so ADD is
// refused.
TEST_F(EventsScreen, TheDateChecksRefuseBeforeAnythingIsWritten)
{
    stay(QDate(2024, 3, 1), {}, 2, 1, 1);
    openEvents(true, 0, [&](Screen& s) {
        typeOver(&s, "EventDt", "01/02/2024");
        choose(&s, "EVCDSx", kAddToContainer);
        choose(&s, "POTSx", 0);
        typeText(&s, "FillDe", "Grit");
        prompter.expectMessage("An OUT date is required for THIS event");
        click(&s, "ADD");
        click(&s, "cmdClose");
    });
    // The one event is the stay set up above. potfills stays empty although "Grit" was typed, so
    // the fill is not written ahead of the date check.
    EXPECT_EQ(count("spevents"), 1);
    EXPECT_EQ(count("potfills"), 0);
}

// The event to add is passed through a setting row: settingl1 raises the flag, settingdt1 holds
// the date and settingc1 the culture code. The user can then no longer pick another code.
TEST_F(EventsScreen, AHandedOverEventComesWithItsDateAndCodeFixed)
{
    plantdata::writeSetting(db(), "ZK100S2603",
                            {{"settingl1", true}, {"settingdt1", QDate(2024, 7, 1)}, {"settingc1", "*"}},
                            true);
    openEvents(true, 0, [&](Screen& s) {
        EXPECT_EQ(widget<QComboBox>(&s, "EVCDSx")->currentText(), "*Added to container");
        EXPECT_FALSE(widget<QComboBox>(&s, "EVCDSx")->isEnabled());
        EXPECT_EQ(widget<QLineEdit>(&s, "EventDt")->text(), "01/07/2024");
        // No event type is chosen in this test; the handed over code * alone brings up the
        // container part.
        EXPECT_TRUE(widget(&s, "potpart")->isVisible());
        click(&s, "cmdClose");
    });
    // The flag is down after this opening even though the screen was closed without adding. The
    // row itself must still exist, as it is dereferenced here.
    EXPECT_FALSE(plantdata::readSetting(db(), "ZK100S2603")->l1);
}

TEST_F(EventsScreen, ATaskMadeEventKeepsItsCodeAndIsNotDeleted)
{
    // taskno links the event to the task rows below, whose header carries flag A; the delete
    // message calls that task ACTIVE. The event can still be opened for change, but its code is
    // locked.
    const qint64 e = add("spevents", {{"plantno", 5},
                                      {"specimenno", 1},
                                      {"culturecd", "P"},
                                      {"statuscd", "D"},
                                      {"eventdt", QDate(2024, 5, 1)},
                                      {"taskno", 7}});
    add("taskheds", {{"taskno", 7}, {"flag", "A"}, {"grno", 20}, {"gnareacd", 1}});
    add("tasks", {{"taskno", 7}, {"grno", 20}, {"gnareacd", 1}, {"plantno", 5}, {"culturecd", "P"}});
    openEvents(false, e, [&](Screen& s) {
        EXPECT_EQ(widget<QLabel>(&s, "TaskMsg")->text(), "This Event is tied to Task#: 7");
        EXPECT_FALSE(widget<QComboBox>(&s, "EVCDSx")->isEnabled());
        EXPECT_EQ(widget<QComboBox>(&s, "EVCDSx")->currentIndex(), kPrune);
        EXPECT_TRUE(widget(&s, "cmdCHANGE")->isVisible());
        prompter.expectMessage("This event was created by a task\nThis Task is still ACTIVE");
        click(&s, "DELETE");
        EXPECT_EQ(prompter.last()->title, "Warning, and Information");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(count("spevents"), 1);
}

// Adding a planting out event also updates the specimen row and then opens its profile, so the
// test checks all three effects.
TEST_F(EventsScreen, PlantingOutSetsThePlantedDateAndOpensTheProfile)
{
    // Decides the season year. With hemisphere S, 1 March 2024 belongs to the season that began in
    // 2023, so showfrom becomes 2023 while the planted date stays in 2024.
    session.hemisphere = "S";
    // Takes the place of the profile screen and returns an empty result, while the opener still
    // records the call and its arguments for the checks below.
    opener.standIn("ZK100S23", ChildResult{});
    const auto r = openEvents(true, 0, [&](Screen& s) {
        typeOver(&s, "EventDt", "01/03/2024");
        choose(&s, "EVCDSx", kPlantOut);
        EXPECT_FALSE(widget(&s, "potpart")->isVisible());
        prompter.expectMessage(
            "Planted Date in Specimen profile has been set to 01/03/2024\nFirst season YEAR has "
            "been set to 2023");
        click(&s, "ADD");
    });
    EXPECT_GT(r.eventRecno, 0);
    EXPECT_EQ(get("SELECT planteddt || ' ' || showfrom FROM specimen WHERE recno = ?", {sp}).toString(),
              "2024-03-01 2023");
    // Has to hold before calls().last() is read, since that needs at least one recorded call.
    ASSERT_TRUE(opener.openedNames().contains("ZK100S23"));
    const SpecimenProfileContract::Args a =
        SpecimenProfileContract::Args::fromMap(opener.calls().last().args);
    // The profile opens on the existing specimen, not as a new one.
    EXPECT_FALSE(a.adding);
    EXPECT_EQ(a.specimen, sp);
}

TEST_F(EventsScreen, FindAnEmptyPotHandsTheFreeItemBack)
{
    stay(QDate(2024, 1, 1), {}, 1, 1, 2); // item 1/1 in use
    openEvents(true, 0, [&](Screen& s) {
        choose(&s, "EVCDSx", kAddToContainer);
        // Queued before cmdFree is clicked, because that click opens the usage screen and runs
        // these steps before it returns.
        whenOpen("ZK100S45", [&](Screen& usage) {
            auto* list = widget<QListWidget>(&usage, "HSTx");
            EXPECT_EQ(widget<QLineEdit>(&usage, "NOP")->text(), "3"); // FREE: 1/2, 1/3 and 2/1
            // Row 0 is the container's heading and holds no item, so selecting it is refused and
            // the usage screen stays open.
            list->setCurrentRow(0);
            prompter.expectMessage("Select a valid Container");
            click(&usage, "cmdSelect");
            // Item 1 is in use and not listed, so the rows under the heading are 1/2 and 1/3. Row
            // 2 is therefore item 3, which the event screen shows below with fill 1, as it has no
            // earlier fill.
            list->setCurrentRow(2);
            click(&usage, "cmdSelect");
        });
        click(&s, "cmdFree");
        EXPECT_EQ(widget<QComboBox>(&s, "POTSx")->currentIndex(), 0);
        EXPECT_EQ(widget<QLineEdit>(&s, "potno")->text(), "3");
        EXPECT_EQ(widget<QLineEdit>(&s, "fillno")->text(), "1");
        click(&s, "cmdClose");
    });
}

// Covers both ways in: ADD on a new event, then CHANGE and DELETE on a stored one. The message is
// queued once per click, and the screen stays open after each refusal.
TEST_F(EventsScreen, ReadOnlyRefusesEveryChange)
{
    const qint64 e = stay(QDate(2024, 3, 1), {}, 2, 1, 1);
    session.VQreadonly = true;
    const QString text =
        "This database is READ ONLY\n\nYou can NOT: Add, Change or Delete anything on this database";
    openEvents(true, 0, [&](Screen& s) {
        choose(&s, "EVCDSx", kPrune);
        prompter.expectMessage(text);
        click(&s, "ADD");
        click(&s, "cmdClose");
    });
    openEvents(false, e, [&](Screen& s) {
        prompter.expectMessage(text);
        click(&s, "cmdCHANGE");
        prompter.expectMessage(text);
        click(&s, "DELETE");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(count("spevents"), 1);
}

// Uses one closed stay in item 2 and one open stay in item 3 of container 1, looked at first by
// container and then by specimen.
TEST_F(EventsScreen, TheHistoryViews)
{
    stay(QDate(2023, 1, 1), QDate(2024, 1, 1), 1, 2, 1);
    stay(QDate(2024, 1, 1), {}, 1, 3, 1);
    open("ZK100S43", {{"potcd", 1}, {"potde", "Seed tray"}}, [&](Screen& s) {
        EXPECT_EQ(widget<QLineEdit>(&s, "potDe")->text(), "1 Seed tray");
        EXPECT_EQ(widget<QLineEdit>(&s, "NOP")->text(), "2");
        EXPECT_FALSE(widget(&s, "itemno")->isVisible());
        click(&s, "cmdNOW");
        EXPECT_EQ(widget<QLineEdit>(&s, "NOP")->text(), "1");
        EXPECT_EQ(texts(widget<QListWidget>(&s, "HSTx")).first(),
                  "From 01/01/2024 to NOW in Container Item#: 3 Fill No: 1");
        // Narrows the list to one item and shows the box for its number. No number has been
        // entered yet, so no stay matches and the list holds just its message.
        click(&s, "OG1One");
        EXPECT_TRUE(widget(&s, "itemno")->isVisible());
        EXPECT_EQ(texts(widget<QListWidget>(&s, "HSTx")), QStringList{"No usage history for this container"});
        click(&s, "cmdClose");
    });
    open("ZK100S44", {{"plantno", 5}, {"specimenno", 1}, {"plname", "Acer palmatum"}}, [&](Screen& s) {
        // The specimen has no name, so nothing stands before the colon.
        EXPECT_EQ(widget<QLineEdit>(&s, "spName")->text(), " : A-1");
        for (const char* box : {"plName", "spName"})
            EXPECT_EQ(widget<QLineEdit>(&s, box)->cursorPosition(), 0) << box << " opens at its end";
        EXPECT_EQ(widget<QLineEdit>(&s, "NOP")->text(), "2");
        // Puts the container's name on the same line as the dates, which gives one row for each of
        // the two stays.
        click(&s, "OGdatesOnly");
        EXPECT_EQ(
            texts(widget<QListWidget>(&s, "HSTx")),
            (QStringList{"From 01/01/2023 to 01/01/2024 Seed tray", "From 01/01/2024 to NOW Seed tray"}));
        click(&s, "ESC");
    });
}

// The stay occupies container 2's single item; the three items of container 1 are free.
TEST_F(EventsScreen, PotUsageListsAndRefusesItemsInUse)
{
    stay(QDate(2024, 1, 1), {}, 2, 1, 1);
    const ChildResult raw = open("ZK100S45", {{"mode", "FREE"}}, [&](Screen& s) {
        click(&s, "cmdALL");
        auto* list = widget<QListWidget>(&s, "HSTx");
        EXPECT_EQ(widget<QLineEdit>(&s, "NOP")->text(), "4");
        // Four items plus a heading for each of the two containers make six rows. Container 2's
        // heading is row 4 and its item row 5.
        EXPECT_EQ(list->count(), 6);
        EXPECT_TRUE(list->item(5)->text().endsWith("Item No: 1 of 1 with  1 x Specimens in container"));
        list->setCurrentRow(5);
        // ALL lists occupied items too, so the check has to be made when one is selected.
        prompter.expectMessage("This container item is currently in use\nMake another selection");
        click(&s, "cmdSelect");
        prompter.expectNotice("Last POT has been displayed");
        click(&s, "NextPlant");
        click(&s, "cmdInUse");
        EXPECT_EQ(widget<QLineEdit>(&s, "NOP")->text(), "1");
        click(&s, "ESC");
    });
    // Leaving with ESC after a refused selection hands back container 0, meaning none was picked.
    EXPECT_EQ(resultOf<PotUsageContract>(raw, session).potcd, 0);
}
