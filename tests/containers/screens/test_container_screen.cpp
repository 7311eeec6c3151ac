#include "ContainersScreenFixture.h"

#include "events/screens/SpecimenEventsContract.h"
#include "frame/PickKeys.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QCheckBox>
#include <QMap>
#include <QTableWidget>

using namespace mb;
using namespace mb::test;

namespace {

// The two specimens are added by the member initialisers, which run after the base constructor has
// opened the database and before the body below. A-1 has a quantity of 1 and the Buxus one of 5,
// which gives the tests one specimen that can only move whole and one that can be split.
struct ContainerScreenTest : ContainersScreenTest {
    qint64 a = specimen(5, 1, "A-1", 1);
    qint64 b = specimen(6, 1, "2024-6-1", 5, {{"purchasedt", QDate(2024, 2, 1)}});
    ContainerScreenTest()
    {
        // The container-list rows are stored without a quantity; the screen fills clistqty in when
        // it opens.
        for (const qint64 plantno : {5, 6})
            add("contlist", {{"plantno", plantno}, {"specimenno", 1}});
        add("gardens", {{"grno", 20}, {"gnareacd", 1}, {"plantno", 6}, {"qty", 5}, {"active", true}});
    }
    // Gardener 20 and area 1, with container, item and fill number all 0, since none has been
    // chosen yet. The edit tests pass false and a real filling instead, such as 4, 3, 2.
    static QVariantMap adding() { return ContainerScreenContract::Args{true, 20, 1, 0, 0, 0}.toMap(); }
    // Picks a container-list line and starts composing it.
    static void compose(Screen& s, int line)
    {
        clickRow(widget<QListWidget>(&s, "SMNSindx"), line);
        click(&s, "cmdSelect");
    }
    // Takes the container list's second line out whole with `event` on
    // 03/06/2024, `told` as the event is added, into a filling of grit.
    void takeOutWhole(Screen& s, const QString& event, const QString& told)
    {
        // Row 0 is the plant's line, so row 1 is its first specimen.
        clickRow(widget<QListWidget>(&s, "potlistx"), 1);
        click(&s, "cmdRemove");
        choose(&s, "EVCDSx", eventRow(&s, event));
        typeText(&s, "EventDt", "03/06/2024");
        // Queued before the click, because the message comes up while the click is still being
        // handled.
        prompter.expectMessage(told);
        click(&s, "cmdaddcont");
        typeText(&s, "FillDe", "Grit");
    }
    // Gives the quantity still on offer in the container list. It is also 0 when the plant has no
    // unused row left, so 0 does not prove that a row exists.
    int listed(qint64 plantno) const
    {
        return get("SELECT clistqty FROM contlist WHERE deleted = 0 AND isused = 0 AND plantno = ?",
                   {plantno})
            .toInt();
    }
};

} // namespace

TEST_F(ContainerScreenTest, ComposingMovesQuantitiesBetweenTheLists)
{
    open(containers::ContainerScreen::kName, adding(), [&](Screen& s) {
        auto* smns = widget<QListWidget>(&s, "SMNSindx");
        EXPECT_EQ(texts(smns).mid(4), (QStringList{"", "How to add to this list"}));
        EXPECT_EQ(smns->item(1)->text(), QString(23, ' ') + " SM: A-1 1/1 ");
        compose(s, 0);
        EXPECT_EQ(widget<QLineEdit>(&s, "qty")->text(), "1"); // a quantity of 1 is offered
        click(&s, "cmdaddthis");
        compose(s, 0); // Buxus now first
        // Only a quantity of 1 is filled in for the user. With 5 available the box starts at 0,
        // and adding is refused until a number from 1 to 5 is typed.
        EXPECT_EQ(widget<QLineEdit>(&s, "qty")->text(), "0");
        prompter.expectMessage("Select a Quantity to add between 1 and 5");
        click(&s, "cmdaddthis");
        typeText(&s, "qty", "3");
        EXPECT_EQ(widget<QLineEdit>(&s, "smnsmsg")->text(), "Specimens available= 5 - 3 = 2");
        click(&s, "cmdaddthis");
        EXPECT_EQ(listed(6), 2);
        compose(s, 0);
        typeText(&s, "qty", "2");
        // Adding the same specimen again does not make a second row in the filling: 3 are there, 2
        // more arrive, and the row grows to 5 while the Buxus leaves the upper list.
        prompter.expectMessage(
            "This specimen found in this container\n\nQuantity has been increased from 3 to 5");
        click(&s, "cmdaddthis");
        EXPECT_EQ(texts(smns), (QStringList{"", "How to add to this list"}));
        auto* list = widget<QListWidget>(&s, "potlistx");
        EXPECT_EQ(list->item(3)->text(), "     Qty 5 x                    SM: 2024-6-1        5 ");
        // Part given back, then the rest: the row leaves the filling.
        clickRow(list, 3);
        click(&s, "cmdRemove");
        // Giving 2 back leaves 3 in the filling and 2 on the list; cmdAll then takes the remaining
        // 3, so the list is back at 5 and only A-1's two lines stay in the contents.
        typeText(&s, "qty", "2");
        click(&s, "cmdaddcont");
        EXPECT_EQ(listed(6), 2);
        clickRow(list, 3);
        click(&s, "cmdRemove");
        click(&s, "cmdAll");
        click(&s, "cmdaddcont");
        EXPECT_EQ(listed(6), 5);
        EXPECT_EQ(list->count(), 2);
        // "Remove" takes the specimen off the list without asking.
        compose(s, 0);
        // The composing is cleared first, so the line is removed from the list as a plain
        // selection with nothing half moved.
        click(&s, "cmdClear");
        clickRow(smns, 0);
        click(&s, "Command6");
        EXPECT_EQ(count("contlist"), 1);
        click(&s, "cmdClose");
    });
}

TEST_F(ContainerScreenTest, AddSplitsAndMovesWholeSpecimens)
{
    open(containers::ContainerScreen::kName, adding(), [&](Screen& s) {
        compose(s, 0);
        click(&s, "cmdaddthis"); // A-1 whole
        compose(s, 0);
        typeText(&s, "qty", "2"); // 2 of 5
        click(&s, "cmdaddthis");
        choose(&s, "POTSx", 0);
        // Nothing has been put into the container yet, so item 1 is offered.
        EXPECT_EQ(widget<QLineEdit>(&s, "potno")->text(), "1");
        // The refusals come one at a time, the date before the description, and each leaves the
        // screen open with its entries so that the next can be tried.
        prompter.expectMessage("Select a date for this action");
        click(&s, "cmdADD");
        typeText(&s, "EventDt2", "03/06/2024");
        choose(&s, "EVCDS2x", 0);
        prompter.expectMessage("Add a description for this Fill Number");
        click(&s, "cmdADD");
        typeText(&s, "FillDe", "Grit");
        prompter.expectNotice("Specimens have been added to Container");
        click(&s, "cmdADD");
    });
    // An open stay may have an outdate that is null or an empty text, so both are counted as open.
    EXPECT_EQ(count("spevents", "potcd = 4 AND potno = 1 AND fillno = 1 AND coalesce(outdate, '') = ''"), 2);
    // Taking 2 of 5 leaves 3 on the old record and makes specimen 2 with the 2 taken and a
    // reference of its own, 2024-6-2. A-1 went in whole, so it keeps its record.
    EXPECT_EQ(get("SELECT smnsqty FROM specimen WHERE recno = ?", {b}).toInt(), 3);
    EXPECT_EQ(
        get("SELECT smnsqty || '/' || gardref FROM specimen WHERE plantno = 6 AND specimenno = 2").toString(),
        "2/2024-6-2");
    EXPECT_EQ(get("SELECT fillde FROM potfills").toString(), "Grit");
}

TEST_F(ContainerScreenTest, MultiplePotsForOneRowOfFourOrMore)
{
    // Items 1 to 7 of the container's 10 are occupied, which leaves the 3 empty pots expected
    // below.
    for (int item = 1; item <= 7; ++item)
        stay(9, 1, item, 1);
    // With A-1 off the container list the Buxus is the first line, and the filling holds a single
    // row, as multiple pots need.
    db().exec("UPDATE contlist SET deleted = 1 WHERE plantno = 5");
    db().exec("UPDATE specimen SET smnsqty = 10 WHERE recno = ?", {b});
    open(containers::ContainerScreen::kName, adding(), [&](Screen& s) {
        compose(s, 0);
        typeText(&s, "qty", "10");
        click(&s, "cmdaddthis");
        choose(&s, "POTSx", 0);
        click(&s, "chkMulti");
        EXPECT_EQ(widget<QLineEdit>(&s, "emptypots")->text(), "3");
        typeText(&s, "qtyperpot", "-3"); // a minus is refused as typed
        // Ten specimens at 3 per pot need 4 pots, rounding up, and the contents line shows 4 * 3 =
        // 12. Four pots against 3 empty ones is refused, so no multipot row may be written.
        EXPECT_EQ(widget<QLineEdit>(&s, "potsUsed")->text(), "4");
        EXPECT_EQ(widget<QListWidget>(&s, "potlistx")->item(1)->text().left(40),
                  "     Qty 12 in 4 pots with 3 per pot    ");
        typeText(&s, "EventDt2", "03/06/2024");
        choose(&s, "EVCDS2x", 0);
        typeText(&s, "FillDe", "Grit");
        prompter.expectMessage(
            "There are not enough empty POTS for this action\n\nPots required= 4\nEmpty Pots "
            "available= 3");
        click(&s, "cmdADD");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(count("multipot"), 0);
}

TEST_F(ContainerScreenTest, ASecondRowUnticksMultiplePotsForGood)
{
    // Only one line is added here, A-1 with its quantity of 1, and that is already enough to hide
    // the box. The single row of 10 in the test above leaves it there to be ticked.
    open(containers::ContainerScreen::kName, adding(), [&](Screen& s) {
        auto* multi = widget<QCheckBox>(&s, "chkMulti");
        EXPECT_TRUE(multi->isVisible());
        compose(s, 0);
        click(&s, "cmdaddthis");
        EXPECT_FALSE(multi->isVisible());
        click(&s, "cmdClose");
    });
}

TEST_F(ContainerScreenTest, RefusedOnAReadOnlyDatabase)
{
    // The flag is set on the session alone, without opening the folder again. No screen appears to
    // be driven, so it is opened by name directly and not with a callback.
    session.VQreadonly = true;
    prompter.expectMessage("This database is READ ONLY");
    OpenByName::child(*host, containers::ContainerScreen::kName, QStringLiteral("XXXX"), adding());
    // Opening the screen normally writes the quantities into the container list; a value still
    // reading 0 shows that the refusal came before that write.
    EXPECT_EQ(get("SELECT clistqty FROM contlist WHERE plantno = 6").toInt(), 0);
}

TEST_F(ContainerScreenTest, EditTakesTwoOfFiveOutDead)
{
    stay(6, 1, 3, 2);
    db().exec("UPDATE contlist SET deleted = 1 WHERE plantno = 6");
    add("potfills", {{"potcd", 4}, {"potno", 3}, {"fillno", 2}, {"fillde", "Grit"}});
    open(containers::ContainerScreen::kName, ContainerScreenContract::Args{false, 20, 1, 4, 3, 2}.toMap(),
         [&](Screen& s) {
             EXPECT_EQ(widget<QLineEdit>(&s, "FillDe")->text(), "Grit");
             EXPECT_FALSE(widget(&s, "cmdADD")->isVisible());
             auto* list = widget<QListWidget>(&s, "potlistx");
             clickRow(list, 1);
             click(&s, "cmdRemove");
             typeText(&s, "qty", "2");
             // In edit mode taking something out needs an event. The refused click keeps the 2
             // already typed, so only the event and the date are added before the second try.
             prompter.expectMessage("Select an EVENT from the Events pop-up");
             click(&s, "cmdaddcont");
             choose(&s, "EVCDSx", eventRow(&s, "*Dead"));
             typeText(&s, "EventDt", "03/06/2024");
             click(&s, "cmdaddcont");
             // Emptying the whole filling is blocked while a removal waits to be saved.
             EXPECT_FALSE(widget(&s, "cmdEmpty")->isEnabled());
             EXPECT_TRUE(widget<QListWidget>(&s, "SMNSindx")->item(3)->text().endsWith("  Removed"));
             prompter.expectMessage("Recorded as Perished (dead)");
             prompter.expectMessage("Specimen has been removed from pot");
             click(&s, "cmdCHANGE");
         });
    // The old record keeps 5 - 2 = 3. The 2 dead ones become specimen 2 with the perished mark
    // set, so quantity and mark joined together read "21".
    EXPECT_EQ(get("SELECT smnsqty FROM specimen WHERE recno = ?", {b}).toInt(), 3);
    EXPECT_EQ(get("SELECT smnsqty || perished FROM specimen WHERE plantno = 6 AND specimenno = 2").toString(),
              "21");
    EXPECT_EQ(count("contlist", "contitem <> 0"), 0); // the put-back row went with the screen
}

TEST_F(ContainerScreenTest, PottingOnAWholeSpecimenOpensTheEventsScreen)
{
    stay(5, 1, 3, 2);
    qint64 handed = 0;
    opener.standIn(SpecimenEventsContract::name, [&](const QVariantMap& args, Screen&) {
        handed = SpecimenEventsContract::Args::fromMap(args).event;
        return ChildResult{};
    });
    open(containers::ContainerScreen::kName, ContainerScreenContract::Args{false, 20, 1, 4, 3, 2}.toMap(),
         [&](Screen& s) {
             takeOutWhole(s, "*Potted On",
                          "You will be able to choose a new Pot AFTER you click \"Save Changes\"");
             prompter.expectMessage("Screen ZK100S26 - Working with an Event will now appear");
             click(&s, "cmdCHANGE");
         });
    // The new event has the potting-on code and container 0, because the new pot is chosen later
    // in the events screen. The old stay is closed with the date typed here.
    EXPECT_EQ(get("SELECT culturecd || potcd FROM spevents WHERE recno = ?", {handed}).toString(), "$0");
    EXPECT_EQ(count("spevents", "plantno = 5 AND outdate = '2024-06-03'"), 1);
}

// ZK100S45's free item: the picker takes its container, the item box the item
// chosen and the fill box that item's next fill number.
TEST_F(ContainerScreenTest, FindAnEmptyContainerTakesTheItemChosen)
{
    // Both stays have ended, so items 1 and 2 are free again. The highest fill of item 2 is 3,
    // which makes 4 the next number.
    stay(9, 1, 1, 1, {{"outdate", QDate(2024, 2, 1)}});
    stay(9, 2, 2, 3, {{"outdate", QDate(2024, 2, 1)}});
    opener.runReal(events::PotUsageScreen::kName, events::PotUsageScreen::factory(services));
    // Set up before cmdFree is clicked, since that click opens the usage screen and waits until it
    // is closed.
    whenOpen(events::PotUsageScreen::kName, [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "HSTx");
        ASSERT_TRUE(list->item(2)->text().contains("Item No: 2 of 10"));
        doubleClickRow(list, 2);
    });
    open(containers::ContainerScreen::kName, adding(), [&](Screen& s) {
        click(&s, "cmdFree");
        EXPECT_EQ(widget<QComboBox>(&s, "POTSx")->currentIndex(), 0);
        EXPECT_EQ(widget<QLineEdit>(&s, "potno")->text(), "2");
        EXPECT_EQ(widget<QLineEdit>(&s, "fillno")->text(), "4");
        click(&s, "cmdClose");
    });
}

// A specimen put into a filled container whole, another planted out: the
// planted-out one is processed alone and opens its profile on the caller's gardener and area.
TEST_F(ContainerScreenTest, PlantedOutOpensTheProfileAndIsProcessedAlone)
{
    stay(5, 1, 3, 2);
    stay(6, 1, 3, 2);
    QVariantMap profileArgs;
    opener.standIn(SpecimenProfileContract::name, [&](const QVariantMap& args, Screen&) {
        profileArgs = args;
        return ChildResult{};
    });
    open(containers::ContainerScreen::kName, ContainerScreenContract::Args{false, 20, 2, 4, 3, 2}.toMap(),
         [&](Screen& s) {
             takeOutWhole(s, "*Planted Out",
                          "You will be able to choose a new Garden Area AFTER you click");
             // The Buxus is still in the filling when the change is saved, which is what brings up
             // this warning; the next test has A-1 alone and does not expect it.
             prompter.expectMessage("Only ONE plant can be processed at a time for:\nAction= Planted out");
             prompter.expectMessage("Planted Date in Specimen profile has been set to 03/06/2024");
             click(&s, "cmdCHANGE");
         });
    const auto args = SpecimenProfileContract::Args::fromMap(profileArgs);
    EXPECT_EQ(args.specimen, a);
    EXPECT_EQ(args.grno, 20);
    EXPECT_EQ(args.gnareacd, 2);
    EXPECT_FALSE(args.adding);
    // The date typed for the event becomes the planting date, and its year becomes showfrom.
    EXPECT_EQ(get("SELECT planteddt || '/' || showfrom FROM specimen WHERE recno = ?", {a}).toString(),
              "2024-06-03/2024");
    EXPECT_EQ(count("spevents", "plantno = 6 AND coalesce(outdate, '') = ''"), 1); // the other waits
}

// The profile of a planted-out specimen opens on the caller's gardener and
// area even after another gardener is chosen here, which lists that
// gardener's areas in the box; the session's area list and rows stay the
// caller's.
TEST_F(ContainerScreenTest, PlantedOutKeepsTheCallersAreaAfterAnotherGardenerIsChosen)
{
    add("gardener", {{"grno", 30}, {"firstname", "Bob"}, {"profilecd", "G"}});
    add("gnareas", {{"grno", 30}, {"gnareacd", 7}, {"areadesc", "Pond"}, {"seq", 1}});
    add("gnareas", {{"grno", 30}, {"gnareacd", 8}, {"areadesc", "Orchard"}, {"seq", 2}});
    // The list is filled again because the fixture filled it before Bob existed.
    plantdata::fillGardenerList(session);
    // The caller's choice: Ann's areas, her back bed.
    session.grindx = rowOf(session.gr, 20);
    plantdata::fillarea(session, session.grindx);
    session.areaindx = rowOf(session.area, 2);
    const PickList areasBefore = session.area;
    const int grindxBefore = session.grindx;
    // Copies taken before the screen opens, to prove afterwards that choosing Bob changed neither
    // the session's area list nor its chosen rows.
    const int areaindxBefore = session.areaindx;
    stay(5, 1, 3, 2);
    QVariantMap profileArgs;
    opener.standIn(SpecimenProfileContract::name, [&](const QVariantMap& args, Screen&) {
        profileArgs = args;
        return ChildResult{};
    });
    open(containers::ContainerScreen::kName, ContainerScreenContract::Args{false, 20, 2, 4, 3, 2}.toMap(),
         [&](Screen& s) {
             auto* gardener = widget<QComboBox>(&s, "Grindx");
             EXPECT_EQ(gardener->currentText().trimmed(), "Ann");
             EXPECT_EQ(widget<QComboBox>(&s, "Areaindx")->currentText().trimmed(), "Back bed");
             // Choosing Bob reloads the area box, and it comes to rest on Pond, the first of his
             // areas by seq.
             choose(&s, "Grindx", gardener->findText("Bob", Qt::MatchContains));
             EXPECT_EQ(widget<QComboBox>(&s, "Areaindx")->currentText().trimmed(), "Pond");
             takeOutWhole(s, "*Planted Out",
                          "You will be able to choose a new Garden Area AFTER you click");
             prompter.expectMessage("Planted Date in Specimen profile has been set to 03/06/2024");
             click(&s, "cmdCHANGE");
         });
    const auto args = SpecimenProfileContract::Args::fromMap(profileArgs);
    EXPECT_EQ(args.specimen, a);
    // Bob's areas are numbered 7 and 8, so a row number or a key taken from the box as it now
    // stands would give a different area from the 2 expected.
    EXPECT_EQ(args.grno, 20);
    EXPECT_EQ(args.gnareacd, 2) << "Ann's back bed, not the second of Bob's areas";
    EXPECT_EQ(session.grindx, grindxBefore);
    EXPECT_EQ(session.areaindx, areaindxBefore);
    ASSERT_EQ(session.area.size(), areasBefore.size());
    for (int i = 0; i < areasBefore.size(); ++i) {
        EXPECT_EQ(session.area.at(i).key.toLongLong(), areasBefore.at(i).key.toLongLong()) << i;
        EXPECT_EQ(session.area.at(i).text, areasBefore.at(i).text) << i;
    }
}

// In edit mode a specimen from the container list goes in with its own event
// and date; the one already in follows the area chosen.
TEST_F(ContainerScreenTest, EditAddsAWholeSpecimenAndMovesTheRest)
{
    stay(5, 1, 3, 2);
    // A-1 is already in the filling and leaves the list; the Buxus is cut to 1, so composing it
    // offers the whole quantity and no number has to be typed.
    db().exec("UPDATE contlist SET deleted = 1 WHERE plantno = 5");
    db().exec("UPDATE specimen SET smnsqty = 1 WHERE recno = ?", {b});
    open(containers::ContainerScreen::kName, ContainerScreenContract::Args{false, 20, 2, 4, 3, 2}.toMap(),
         [&](Screen& s) {
             compose(s, 0);
             prompter.expectMessage("Select an EVENT for this action");
             click(&s, "cmdaddthis");
             choose(&s, "EVCDS2x", 0);
             typeText(&s, "EventDt", "03/06/2024");
             click(&s, "cmdaddthis");
             typeText(&s, "FillDe", "Grit");
             // Saving gives several notices about garden rows. They are collected here and the
             // ones that matter are searched for below, so their order is not fixed.
             prompter.setMessagesAllowed(true); // the garden rows' notices
             click(&s, "cmdCHANGE");
         });
    EXPECT_EQ(prompter.messageTexts().filter("Changing garden area for A-1").size(), 1);
    EXPECT_EQ(prompter.messageTexts().filter("Adding to filled container").size(), 1);
    // The garden row still says 5 although the specimen now has 1, so moving that one to the other
    // area brings it to 4.
    EXPECT_EQ(prompter.messageTexts()
                  .filter("OLD gardens record quantity reduced from:          5to          4")
                  .size(),
              1);
    // The new stay carries area 2, the area the screen was opened on, although both specimens
    // started in area 1.
    EXPECT_EQ(count("spevents",
                    "plantno = 6 AND potcd = 4 AND potno = 3 AND fillno = 2 AND remarks = 'Added to "
                    "container #4' AND gnareacd = 2"),
              1);
    EXPECT_EQ(get("SELECT gnareacd FROM specimen WHERE recno = ?", {a}).toInt(), 2);
    EXPECT_EQ(get("SELECT gnareacd FROM specimen WHERE recno = ?", {b}).toInt(), 2);
}

// "CONTLIST" edits the container list through the table layer: a value that
// does not fit is refused and the cell shows the stored one again.
TEST_F(ContainerScreenTest, TheContainerListWindowWritesThroughTheTableLayer)
{
    open(containers::ContainerScreen::kName, adding(), [&](Screen& s) {
        // Must be set before browCont is clicked: the window is modal, and the click does not
        // return until the handler has closed it.
        whenModal([&](QWidget* dialog) {
            auto* grid = widget<QTableWidget>(dialog, "grid");
            ASSERT_EQ(grid->rowCount(), 2);
            // As a user edits a cell: F2, the text, Enter.
            dialog->activateWindow();
            QApplication::setActiveWindow(dialog);
            auto type = [grid](int row, int column, const QString& text) {
                grid->setFocus();
                grid->setCurrentCell(row, column);
                QTest::keyClick(grid, Qt::Key_F2);
                QLineEdit* editor = nullptr; // the one open now, not one closed and not yet gone
                for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
                    if (e->isVisible())
                        editor = e;
                // A failed check here leaves only this lambda, and the rest of the handler still
                // runs on to close the window.
                ASSERT_TRUE(editor);
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(editor, text);
                QTest::keyClick(editor, Qt::Key_Return);
                // Lets the write and the closing of the editor finish, so the next edit does not
                // meet the old one.
                processEvents();
            };
            type(1, 4, "3"); // clistqty of Buxus
            // The 3 has been stored by now, so it is the value the cell must fall back to when
            // 123456 is refused.
            prompter.expectMessage();
            type(1, 4, "123456");
            EXPECT_EQ(grid->item(1, 4)->text(), "3");
            dialog->close();
        });
        click(&s, "browCont");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT clistqty FROM contlist WHERE plantno = 6").toInt(), 3);
}

// A right-click on the gardener list edits the gardener's web-site text in
// the notes editor and stores it when accepted.
TEST_F(ContainerScreenTest, TheGardenersWebSiteTextIsEditedAsNotes)
{
    QVariantMap given;
    opener.standIn("ZK100S09", [&](const QVariantMap& args, Screen&) {
        given = args;
        return ChildResult{0, {{"acceptchg", true}, {"info", "www.example.org/ann"}}};
    });
    open(containers::ContainerScreen::kName, adding(), [&](Screen& s) {
        auto* gardeners = widget<QComboBox>(&s, "Grindx");
        // Ann is made the current gardener first, as the right click edits the text of the one
        // chosen. She is found by the start of the line, which may have more text after the name.
        choose(&s, "Grindx", gardeners->findText("Ann", Qt::MatchStartsWith));
        rightClick(gardeners);
        click(&s, "cmdClose");
    });
    EXPECT_EQ(given.value("mode").toString(), "G_AREA_NOTES");
    EXPECT_EQ(get("SELECT website FROM gardener WHERE grno = 20").toString(), "www.example.org/ann");
}

// A filling opened with item 0 is repaired at start, and the screen goes on
// with the repaired item: Save Changes finds its rows there.
TEST_F(ContainerScreenTest, AFillingWithoutAnItemIsRepairedAndFollowed)
{
    // The stay has item 0 and fill 2, and the screen is opened on just that. The repair makes it
    // item 1, fill 1, and the boxes must show those numbers and not the ones passed in.
    stay(6, 1, 0, 2);
    prompter.setMessagesAllowed(true);
    open(containers::ContainerScreen::kName, ContainerScreenContract::Args{false, 20, 1, 4, 0, 2}.toMap(),
         [&](Screen& s) {
             EXPECT_EQ(widget<QLineEdit>(&s, "potno")->text(), "1");
             EXPECT_EQ(widget<QLineEdit>(&s, "fillno")->text(), "1");
             EXPECT_EQ(widget<QListWidget>(&s, "potlistx")->count(), 2);
             // The removal proves that the screen follows the repair: had it kept item 0, saving
             // would not find the stay under item 1 and close it.
             clickRow(widget<QListWidget>(&s, "potlistx"), 1);
             click(&s, "cmdRemove");
             click(&s, "cmdAll");
             choose(&s, "EVCDSx", eventRow(&s, "*Removed from container"));
             typeText(&s, "EventDt", "03/06/2024");
             click(&s, "cmdaddcont");
             typeText(&s, "FillDe", "Grit");
             click(&s, "cmdCHANGE");
         });
    EXPECT_EQ(prompter.messageTexts().filter("1 Speciman records have been corrected").size(), 1);
    EXPECT_EQ(count("spevents", "potcd = 4 AND potno = 1 AND fillno = 1 AND outdate = '2024-06-03'"), 1);
    EXPECT_EQ(get("SELECT fillde FROM potfills WHERE potcd = 4 AND potno = 1 AND fillno = 1").toString(),
              "Grit");
}

// Potting on 2 of 5 into a new filling finishes the parent's to-do for
// potting on: told after the write, the split-off's event carrying its task.
TEST_F(ContainerScreenTest, AddFinishesTheParentsToDo)
{
    // Task 7 with one date and an open to-do for specimen 1, in the same gardener and area as the
    // specimen. Its code is "$", the same as the event chosen below.
    add("tasks", {{"taskno", 7}, {"grno", 20}, {"gnareacd", 1}, {"plantno", 6}, {"culturecd", "$"}});
    add("taskheds", {{"taskno", 7}, {"flag", "A"}, {"grno", 20}, {"gnareacd", 1}});
    add("taskdats", {{"taskno", 7}, {"taskdateno", 1}, {"flag", "A"}, {"taskdt", QDate(2024, 6, 1)}});
    add("tasktodo",
        {{"plantno", 6}, {"specimenno", 1}, {"taskno", 7}, {"taskdateno", 1}, {"grno", 20}, {"gnareacd", 1}});
    db().exec("UPDATE contlist SET deleted = 1 WHERE plantno = 5");
    open(containers::ContainerScreen::kName, adding(), [&](Screen& s) {
        compose(s, 0);
        typeText(&s, "qty", "2");
        click(&s, "cmdaddthis");
        choose(&s, "POTSx", 0);
        typeText(&s, "EventDt2", "03/06/2024");
        choose(&s, "EVCDS2x", widget<QComboBox>(&s, "EVCDS2x")->findText("*Potted On"));
        typeText(&s, "FillDe", "Grit");
        // The order is part of the check: the unfinished task is told first, then the split-off
        // taking it over, then the notice that the add is done.
        prompter.expectMessage("FOUND: Unfinished task for this specimen");
        prompter.expectMessage("now carries the task of its parent");
        prompter.expectNotice("Specimens have been added to Container");
        click(&s, "cmdADD");
    });
    // The to-do is gone, and task 7 now stands on two events: the stay of split-off specimen 2 in
    // the container, and a potting-on event of the parent, specimen 1.
    EXPECT_EQ(count("tasktodo"), 0);
    EXPECT_EQ(get("SELECT taskno FROM spevents WHERE plantno = 6 AND specimenno = 2 AND potcd = 4").toInt(),
              7);
    EXPECT_EQ(count("spevents", "plantno = 6 AND specimenno = 1 AND culturecd = '$' AND taskno = 7"), 1);
}

// "Container Photos" opens the photo browser beside the screen on the filling shown.
TEST_F(ContainerScreenTest, ContainerPhotosOpensTheBrowserOnTheFilling)
{
    stay(6, 1, 3, 2);
    opener.standIn("ZK629S03", ChildResult{});
    open(containers::ContainerScreen::kName, ContainerScreenContract::Args{false, 20, 1, 4, 3, 2}.toMap(),
         [&](Screen& s) {
             // The browser is opened modeless, so control comes straight back and the container
             // screen can still be used and closed.
             click(&s, "contnrpics");
             click(&s, "cmdClose");
         });
    ASSERT_EQ(opener.calls().last().name, "ZK629S03");
    EXPECT_TRUE(opener.calls().last().modeless);
    EXPECT_EQ(opener.calls().last().args, (QVariantMap{{"potcd", 4}, {"potno", 3}, {"fillno", 2}}));
}

// The arrow that starts a move stays where it was; the one that finishes it
// stands beside the quantity, never in the other arrow's place; nothing that
// composing shows or hides widens the window or moves the lists.
TEST_F(ContainerScreenTest, TheArrowsKeepTheirPlacesAndTheWindowItsWidth)
{
    open(containers::ContainerScreen::kName, adding(), [&](Screen& s) {
        const QStringList arrows{"cmdSelect", "cmdRemove", "cmdaddthis", "cmdaddcont"};
        const QMap<QString, QString> captions{{"cmdSelect", "\u2193"},
                                              {"cmdRemove", "\u2191"},
                                              {"cmdaddthis", "\u2193"},
                                              {"cmdaddcont", "\u2191"}};
        const auto place = [&](const char* name) {
            QWidget* w = widget<QWidget>(&s, name);
            return QRect(w->mapTo(&s, QPoint(0, 0)), w->size());
        };
        processEvents();
        const int width = s.width();
        // The place of the up arrow is measured at rest, while it is visible, and every later step
        // is compared with this one rectangle.
        const QRect up = place("cmdRemove");
        const QRect contents = place("potlistx");
        // The steps build on each other and have to stay in this order: what one composes, the
        // next moves or clears.
        const struct {
            const char* step;
            std::function<void()> act;
            QStringList shown;
        } steps[] = {
            {"at rest", [] {}, {"cmdSelect", "cmdRemove"}},
            {"a container chosen", [&] { choose(&s, "POTSx", 0); }, {"cmdSelect", "cmdRemove"}},
            {"a container-list line composed", [&] { compose(s, 0); }, {"cmdSelect", "cmdaddthis"}},
            {"moved in", [&] { click(&s, "cmdaddthis"); }, {"cmdSelect", "cmdRemove"}},
            {"a contents line composed",
             [&] {
                 clickRow(widget<QListWidget>(&s, "potlistx"), 3);
                 click(&s, "cmdRemove");
             },
             {"cmdRemove", "cmdaddcont"}},
            {"cleared", [&] { click(&s, "cmdClear"); }, {"cmdSelect", "cmdRemove"}},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.step);
            step.act();
            processEvents();
            QStringList shown;
            for (const QString& name : arrows) {
                auto* b = widget<QPushButton>(&s, name);
                EXPECT_EQ(b->text(), captions.value(name)) << name.toStdString();
                // Hidden buttons are passed over, since the place of a button not shown says
                // nothing about the layout the user sees.
                if (!b->isVisible())
                    continue;
                shown << name;
                // Only the down arrows are tested against the place of the up arrow; cmdaddcont
                // points up as well and is left out of this check.
                if (b->text() == "\u2193") {
                    EXPECT_FALSE(place(name.toLatin1()).intersects(up))
                        << name.toStdString() << " in the up arrow's place";
                }
            }
            EXPECT_EQ(shown, step.shown);
            EXPECT_EQ(s.width(), width) << "widened";
            EXPECT_EQ(place("potlistx"), contents) << "the contents list moved";
        }
        click(&s, "cmdClose");
    });
}
