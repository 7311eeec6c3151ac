/*
 * Runs the screens that empty a whole filling and the pots of one placing against a test database.
 * Each test seeds specimens, stays and pots, opens a screen by name with an argument map, works
 * its widgets inside the callback, and then checks the tables with SQL. Replies and expected
 * messages are given to the prompter before the click that raises them, so those lines must stay
 * ahead of their click. The placing tests share one seeded fixture, whose numbers the expected
 * totals depend on.
 */
#include "ContainersScreenFixture.h"

#include "events/screens/SpecimenEventsContract.h"
#include "specimens/screens/SpecimenProfileContract.h"

using namespace mb;
using namespace mb::test;

namespace {

// The container code is fixed at 4, the potcd used for the seeded rows, so a test picks only the
// pot and the fill.
QVariantMap filling(qint64 potno, qint64 fillno)
{
    return EmptyFillingContract::Args{4, potno, fillno}.toMap();
}

} // namespace

// Two specimens of two plants, one of them in multiple pots: "_" empties both,
// closes the placing's pots with its event and counts 2.
TEST_F(ContainersScreenTest, EmptyingAWholeFillingWithRemoved)
{
    specimen(5, 1, "A-1", 3);
    specimen(6, 1, "B-1", 8, {{"batchref", "BR7"}});
    const qint64 a = stay(5, 1, 2, 1);
    // multino 9 ties this stay to the two multipot rows below, and 2 pots of 4 make up the
    // specimen's quantity of 8.
    const qint64 b = stay(6, 1, 2, 1, {{"multino", 9}, {"potsused", 2}, {"qtyperpot", 4}});
    add("multipot", {{"multino", 9}, {"potcd", 4}, {"potno", 2}, {"fillno", 1}, {"potqty", 4}});
    add("multipot", {{"multino", 9}, {"potcd", 4}, {"potno", 3}, {"fillno", 1}, {"potqty", 4}});
    stay(5, 2, 2, 1, {{"outdate", QDate(2024, 2, 2)}}); // out already: not listed
    open(containers::EmptyFillingScreen::kName, filling(2, 1), [&](Screen& s) {
        EXPECT_EQ(widget<QLineEdit>(&s, "potde")->text(), "C# 4 Trough");
        EXPECT_EQ(widget<QLineEdit>(&s, "pottypede")->text(), "Record NOT Found in POTTYPES file");
        // Each open stay takes two rows, the plant's name and then its quantity, batch and
        // specimen. Four rows therefore also prove that the third stay was left out.
        EXPECT_EQ(texts(widget<QListWidget>(&s, "potlistx")),
                  (QStringList{"Acer palmatum ", "     Qty 3 x                    SM: A-1             3 ",
                               "Buxus (Box)", "     Qty 8 x BR7 SM: B-1             8 "}))
            << "the accession number is a column of 15";
        EXPECT_EQ(widget<QComboBox>(&s, "EVCDSx")->currentText(), "*Dead"); // the first
        choose(&s, "EVCDSx", eventRow(&s, "*Removed from container"));
        // No date: refused after the question, nothing written.
        prompter.answer(Answer::Yes, "Are you sure you wish to remove ALL specimens from this container?");
        prompter.expectMessage("Select a Event Date for this Event");
        click(&s, "cmdEmpty");
        // The third stay already has an outdate, so 2 means that both open stays are untouched by
        // the refused attempt.
        EXPECT_EQ(count("spevents", "coalesce(outdate, '') = ''"), 2);
        // Dates are typed day first: this is 3 June, stored as 2024-06-03.
        typeText(&s, "EventDt", "03/06/2024");
        prompter.answer(Answer::Yes, "Are you sure");
        prompter.expectMessage(" 2 specimens have been removed from this container");
        click(&s, "cmdEmpty");
    });
    for (const qint64 r : {a, b})
        EXPECT_EQ(get("SELECT outdate FROM spevents WHERE recno = ?", {r}).toDate(), day);
    // Besides closing the old stay, emptying writes a new event for each specimen, with potcd 0
    // because it is no longer in a container.
    EXPECT_EQ(count("spevents", "culturecd = '_' AND remarks = 'Removed from container #4' AND potcd = 0 AND "
                                "eventdt = '2024-06-03' AND grno = 20"),
              2);
    // The screen was opened on pot 2, yet pot 3 must close too because it belongs to the same
    // placing.
    EXPECT_EQ(count("multipot", "outdate = '2024-06-03'"), 2);
}

// "$" takes the first line's specimen only, hands it to the events screen on
// its new event, and counts 1; the other stays in the filling.
TEST_F(ContainersScreenTest, PottingOnEmptiesOneSpecimenAtATime)
{
    const qint64 sp = specimen(5, 1, "A-1", 3);
    specimen(5, 2, "A-2", 1);
    stay(5, 1, 2, 1);
    const qint64 other = stay(5, 2, 2, 1);
    qint64 handed = 0;
    // Stands in for the events screen and keeps the event it is given. adding must be false: the
    // new event is already stored by then, and the screen is to open that row instead of starting
    // another.
    opener.standIn(SpecimenEventsContract::name, [&](const QVariantMap& args, Screen&) {
        const auto a = SpecimenEventsContract::Args::fromMap(args);
        EXPECT_FALSE(a.adding);
        EXPECT_EQ(a.specimen, sp);
        handed = a.event;
        return ChildResult{};
    });
    open(containers::EmptyFillingScreen::kName, filling(2, 1), [&](Screen& s) {
        choose(&s, "EVCDSx", eventRow(&s, "*Potted On"));
        typeText(&s, "EventDt", "03/06/2024");
        prompter.answer(Answer::Yes, "Are you sure");
        prompter.expectMessage(
            "Only ONE plant can be processed at a time for:\nAction= Potted ON\n\nThe following "
            "plant will be processed:\nAcer palmatum  ()\n Specimen: A-1 \n\nIf necessary, Do "
            "again to process other items in this container");
        prompter.expectMessage("Screen ZK100S26 - Working with an Event will now appear");
        prompter.expectMessage(" 1 specimens have been removed from this container");
        click(&s, "cmdEmpty");
    });
    // Reads the handed row back: culture code "$" joined to potcd 0. This shows that the new event
    // was passed on, not the stay that was closed.
    EXPECT_EQ(get("SELECT culturecd || potcd FROM spevents WHERE recno = ?", {handed}).toString(), "$0");
    EXPECT_EQ(get("SELECT coalesce(outdate, '') FROM spevents WHERE recno = ?", {other}).toString(), "");
    // Exactly one row, the old stay, may carry the outdate; the new "$" event of the same specimen
    // must not.
    EXPECT_EQ(count("spevents", "specimenno = 1 AND outdate = '2024-06-03'"), 1);
}

namespace {

// Specimen A-1 of 50 in a placing of five pots of 10 in the trough.
struct PlacingTest : ContainersScreenTest {
    // Members initialise in declaration order after the base fixture and before the constructor
    // body, so the specimen is stored first, then its event, then the pots.
    qint64 sp = specimen(5, 1, "2019-5-1", 50, {{"purchasedt", QDate(2019, 4, 1)}});
    // The quantities must agree, 5 pots of 10 for a specimen of 50. The blank at the end of the
    // remarks is deliberate: a later check expects it gone once a note is appended.
    qint64 event =
        stay(5, 1, 1, 1, {{"multino", 3}, {"potsused", 5}, {"qtyperpot", 10}, {"remarks", "In pots "}});
    PlacingTest()
    {
        for (int item = 1; item <= 5; ++item)
            add("multipot", {{"multino", 3}, {"potcd", 4}, {"potno", item}, {"fillno", 1}, {"potqty", 10}});
    }
    // The first four values repeat the plant, specimen number, multino and potcd seeded above;
    // change them together.
    QVariantMap args() const { return EmptyPotsContract::Args{5, 1, 3, 4, 1, 1}.toMap(); }
    // Returns pots picked, specimens in them, pots not picked and specimens left, in that order.
    static QStringList counts(Screen& s)
    {
        QStringList out;
        for (const char* n : {"nPicked", "qtyOut", "nNotPicked", "leftinpots"})
            out << widget<QLineEdit>(&s, n)->text();
        return out;
    }
};

} // namespace

// Two of five pots picked: they close, the event keeps three in use, and the
// twenty specimens of the two become a split-off.
TEST_F(PlacingTest, TwoPotsOfFiveBecomeASplitOff)
{
    open(containers::EmptyPotsScreen::kName, args(), [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "potlistx");
        // The 26 blanks are exactly as wide as the marker that a picked row starts with, so the
        // columns stay in line.
        EXPECT_EQ(list->item(0)->text(),
                  QString(26, ' ') + "   Pot# 1    Fill# 1    Qty in Pot: 10 Outdate: Still in pot");
        EXPECT_EQ(widget<QLineEdit>(&s, "plname")->text(), "Acer palmatum  ()");
        // Rows count from 0, so rows 1 and 3 are pots 2 and 4.
        clickRow(list, 1);
        clickRow(list, 3);
        EXPECT_TRUE(list->item(1)->text().startsWith("***** Empty this Pot  ****"));
        EXPECT_EQ(counts(s), (QStringList{"2", "20", "3", "30"}));
        choose(&s, "EVCDSx", eventRow(&s, "*Removed from container"));
        typeText(&s, "EventDt", "03/06/2024");
        prompter.answer(Answer::Yes,
                        "No of Pots picked to empty= 2\ncontaining a total of 20 Specimens\n\nNo of Pots "
                        "NOT Picked to empty= 3\ncontaining a total of 30 Specimens\n\nAre you sure");
        prompter.expectMessage(
            "A new specimen has been added to receive the specimens emptied from these pots\nThe "
            "specimen Accession No. is: 2019-5-2");
        click(&s, "cmdEmpty");
    });
    EXPECT_EQ(get("SELECT group_concat(potno) FROM multipot WHERE outdate = '2024-06-03'").toString(), "2,4");
    // The placing stays open under multino 3 with 5 - 2 = 3 pots. coalesce is needed because
    // joining a null outdate would make the whole result null.
    EXPECT_EQ(
        get("SELECT potsused || '/' || multino || '/' || coalesce(outdate, '') FROM spevents WHERE recno = ?",
            {event})
            .toString(),
        "3/3/");
    EXPECT_EQ(get("SELECT remarks FROM spevents WHERE recno = ?", {event}).toString(),
              "In pots\n" + QString(30, '=') +
                  "\n2 pots were emptied on 03/06/2024 FROM Pot#4\n3 pots remaining");
    EXPECT_EQ(get("SELECT smnsqty FROM specimen WHERE recno = ?", {sp}).toInt(), 30);
    // The split-off takes the 20, points to specimen 1 as its parent and gets the next accession
    // number after 2019-5-1.
    EXPECT_EQ(get("SELECT smnsqty || '/' || parentno || '/' || gardref FROM specimen WHERE specimenno = 2")
                  .toString(),
              "20/1/2019-5-2");
    // The removal event belongs to the split-off, since the parent is still in its three pots.
    EXPECT_EQ(count("spevents", "specimenno = 2 AND culturecd = '_' AND potcd = 0"), 1);
}

// Every pot: the specimen itself leaves with its event; a pot emptied before
// cannot be picked, and "Select ALL pots" passes it over.
TEST_F(PlacingTest, AllPotsTheSpecimenLeaves)
{
    // Must run before the screen opens, so that pot 5 is already out when the list is filled.
    db().exec("UPDATE multipot SET outdate = '2024-05-01' WHERE potno = 5");
    open(containers::EmptyPotsScreen::kName, args(), [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "potlistx");
        EXPECT_TRUE(list->item(4)->text().startsWith("This Pot is already empty "));
        prompter.expectMessage("This pot is already empty");
        clickRow(list, 4);
        click(&s, "chkshowEmpty");
        EXPECT_EQ(list->count(), 4);
        click(&s, "cmdSelAll");
        // 4 pots of 10 give 40; pot 5 counts neither as picked nor as left behind.
        EXPECT_EQ(counts(s), (QStringList{"4", "40", "0", "0"}));
        choose(&s, "EVCDSx", eventRow(&s, "*Removed from container"));
        typeText(&s, "EventDt", "03/06/2024");
        prompter.answer(Answer::Yes, "Are you sure you wish to empty ALL Pots?");
        click(&s, "cmdEmpty");
    });
    EXPECT_EQ(count("multipot", "coalesce(outdate, '') = ''"), 0);
    // With no pot left, potsused and multino both drop to 0 and the stay gets its outdate, unlike
    // the partial case, which keeps both in use.
    EXPECT_EQ(
        get("SELECT potsused || '/' || multino || '/' || outdate FROM spevents WHERE recno = ?", {event})
            .toString(),
        "0/0/2024-06-03");
    EXPECT_EQ(count("spevents", "specimenno = 1 AND culturecd = '_' AND potcd = 0 AND grno = 20"), 1);
    // No split-off is made when everything leaves.
    EXPECT_EQ(count("specimen"), 1);
}

// From the events screen: emptying two pots changes potsused, so the events
// screen closes after it.
TEST_F(PlacingTest, TheEventsScreenClosesWhenPotsWereEmptied)
{
    opener.runReal(events::SpecimenEventsScreen::kName, events::SpecimenEventsScreen::factory(services));
    // Registered before the events screen opens, because the click on EmptyMulti is what brings
    // this screen up.
    whenOpen(containers::EmptyPotsScreen::kName, [&](Screen& s) {
        auto* list = widget<QListWidget>(&s, "potlistx");
        clickRow(list, 0);
        clickRow(list, 1);
        choose(&s, "EVCDSx", eventRow(&s, "*Dead"));
        typeText(&s, "EventDt", "03/06/2024");
        prompter.answer(Answer::Yes, "No of Pots picked to empty= 2");
        // "*Dead" also updates a specimen profile, and the message names the split-off 2019-5-2,
        // not the parent.
        prompter.expectMessage(
            "Plant Name: Acer palmatum  ()\nSpecimen  : 2019-5-2\n\nSpecimen Profile updated:");
        prompter.expectMessage("The specimen Accession No. is: 2019-5-2");
        click(&s, "cmdEmpty");
    });
    // The callback only clicks EmptyMulti and never asks the events screen to close.
    open(events::SpecimenEventsScreen::kName, SpecimenEventsContract::Args{false, sp, event}.toMap(),
         [&](Screen& s) { click(&s, "EmptyMulti"); });
    EXPECT_EQ(get("SELECT potsused FROM spevents WHERE recno = ?", {event}).toInt(), 3);
    EXPECT_EQ(get("SELECT perished FROM specimen WHERE specimenno = 2").toInt(), 1);
}

// On a read-only database the Empty refuses before its question.
TEST_F(PlacingTest, EmptyRefusesOnAReadOnlyDatabase)
{
    session.VQreadonly = true;
    open(containers::EmptyPotsScreen::kName, args(), [&](Screen& s) {
        // Pots are picked, so an empty selection cannot be the reason for the refusal. No date is
        // entered and no answer is prepared, so the read-only check has to come before both.
        click(&s, "cmdSelAll");
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdEmpty");
        // A refused Empty leaves the screen open, so it is closed by hand.
        click(&s, "cmdClose");
    });
    EXPECT_EQ(count("multipot", "coalesce(outdate, '') = ''"), 5);
}
