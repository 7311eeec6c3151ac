/*
 * Empties containers and checks what is left behind: a whole filling through emptyFilling, picked
 * pots of one placing through emptyPots. The tests plant specimens, open their stays and, for a
 * placing, add a multipot row for each pot under the stay's multino. placingPots reads those pots,
 * the test sets picked, and the plan carries them to emptyPots. Picking some of the pots splits
 * specimens off and keeps the stay open; picking all that are in use closes it. Outcome, messages
 * and handover are checked along with the tables.
 */
#include "containers/Emptying.h"
#include "containers/SplitOffs.h"
#include "events/EventsFixture.h"
#include "support/StopEachStep.h"

using namespace mb;
using namespace mb::containers;
using mb::test::EventsFixture;

namespace {

struct Emptying : ::testing::Test, EventsFixture {
    // The date of the emptying, expected below as the out date and, for dead or planted specimens,
    // as the date on the specimen; `in` is when the stays began.
    const QDate day{2024, 6, 3};
    const QDate in{2024, 1, 10};

    Emptying() { pot(4, "Trough", 10); }
    QString field(const QString& sql, const QVariantList& params = {}) const
    {
        return get(sql, params).toString();
    }
};

} // namespace

TEST_F(Emptying, AWholeFillingLeavesInOneTransaction)
{
    plant(5, "Acer", "", "", {{"comname", " Maple "}});
    const qint64 a = specimen(5, 1, "A-1", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 3}});
    specimen(5, 2, "A-2", {{"grno", 20}, {"gnareacd", 1}});
    // Specimen 1 stands in the filling by itself while specimen 2 is spread over two pots of
    // placing 9, so one emptying has to close both kinds of stay.
    stay(5, 1, in, {}, 4, 2, 1, "*", {{"grno", 20}, {"gnareacd", 1}});
    stay(5, 2, in, {}, 4, 2, 1, "*", {{"multino", 9}, {"potsused", 2}, {"qtyperpot", 1}});
    multiPot(9, 4, 2, 1, 1);
    multiPot(9, 4, 3, 1, 1);
    EmptyFillingDone done;
    // The heading line and its specimen's own line name specimen 1: it goes once.
    const EmptyFillingPlan plan{{4, 2, 1}, kDead, day, {{5, 1}, {5, 1}, {5, 2}, {5, 9}}};
    // `done` is assigned only when emptyFilling returns, so the checks below read a run that went
    // through to its end.
    EXPECT_GT(mb::test::stopAtEachStep(db(), [&] { done = emptyFilling(s, plan); }), 8);
    EXPECT_EQ(done.emptied, 2);
    EXPECT_EQ(count("spevents", "culturecd = '-' AND remarks = 'Removed from container #4'"), 2);
    // The plan names specimen 2 once, yet both pots of its placing get the out date.
    EXPECT_EQ(count("multipot", "outdate = '2024-06-03'"), 2);
    // Three columns run together: perished 1, the date of death 2024-06-03, and showto, which
    // takes the year 2024.
    EXPECT_EQ(field("SELECT perished || dieddt || showto FROM specimen WHERE recno = ?", {a}),
              "12024-06-032024");
    ASSERT_EQ(done.told.lines.size(), 3); // two dead notices, one missing specimen
    // The plant reads as its heading in the list, with its common name.
    EXPECT_TRUE(done.told.lines[0].text.startsWith("Plant Name: Acer (Maple)\nSpecimen  : A-1\n\n"))
        << done.told.lines[0].text.toStdString();
    EXPECT_EQ(
        done.told.lines[2].text,
        "ERROR:\n\nRecord not found in Specimens for \nPlant name: Acer (Maple)\nSpecimen NO:          9");
    EXPECT_EQ(done.next.kind, Handover::None);

    // On a read-only database the call throws; it does not come back with an outcome.
    s.VQreadonly = true;
    EXPECT_THROW(emptyFilling(s, plan), db::DbError);
}

TEST_F(Emptying, PlantedOutHandsTheSpecimenToItsProfile)
{
    const qint64 a = specimen(5, 1, "A-1", {{"grno", 20}, {"gnareacd", 1}});
    stay(5, 1, in, {}, 4, 2, 1);
    // This code sets the planting date and puts its year in showfrom. Unlike a death, it hands the
    // specimen on to its profile, by recno.
    const EmptyFillingDone done = emptyFilling(s, {{4, 2, 1}, QStringLiteral("\u00a3"), day, {{5, 1}}});
    EXPECT_EQ(done.next.kind, Handover::Profile);
    EXPECT_EQ(done.next.specimenRecno, a);
    EXPECT_EQ(field("SELECT planteddt || '/' || showfrom FROM specimen WHERE recno = ?", {a}),
              "2024-06-03/2024");
}

TEST_F(Emptying, PotsOfAPlacing)
{
    plant(5, "Acer");
    // 50 specimens fill 5 pots of 10, so the quantities of specimen, stay and pots agree from the
    // start.
    const qint64 sp =
        specimen(5, 1, "2019-5-1",
                 {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 50}, {"purchasedt", QDate(2019, 4, 1)}});
    const qint64 ev = stay(5, 1, in, {}, 4, 1, 1, "*", {{"multino", 3}, {"potsused", 5}, {"qtyperpot", 10}});
    for (int item = 1; item <= 5; ++item)
        multiPot(3, 4, item, 1, 10);
    QVector<PlacingPot> pots = placingPots(db(), 3);
    ASSERT_EQ(pots.size(), 5);
    // The second and fourth pots go: 2 pots with 20 specimens leave, 3 pots with 30 stay.
    pots[1].picked = pots[3].picked = true;
    const PotCounts c = potCounts(pots);
    EXPECT_EQ(QVector<int>({c.picked, c.qtyOut, c.left, c.qtyLeft}), QVector<int>({2, 20, 3, 30}));
    EmptyPotsPlan plan{5, 1, 3, {4, 1, 1}, pots, QStringLiteral("_"), day, QStringLiteral("Acer"), {}};
    EmptyPotsDone done;
    EXPECT_GT(mb::test::stopAtEachStep(db(), [&] { done = emptyPots(s, plan); }), 8);
    EXPECT_EQ(done.outcome, EmptyPotsDone::Emptied);
    // With part of the placing gone the specimen keeps 50 - 20 = 30 and its stay goes on with 5 -
    // 2 = 3 pots.
    EXPECT_EQ(field("SELECT smnsqty FROM specimen WHERE recno = ?", {sp}), "30");
    EXPECT_EQ(field("SELECT potsused FROM spevents WHERE recno = ?", {ev}), "3");

    // The rest, with a to-do item of the specimen for the event.
    add("tasks", {{"taskno", 7}, {"grno", 20}, {"gnareacd", 1}, {"plantno", 5}, {"culturecd", "_"}});
    add("taskheds", {{"taskno", 7}, {"flag", "A"}, {"grno", 20}, {"gnareacd", 1}});
    add("taskdats", {{"taskno", 7}, {"taskdateno", 1}, {"flag", "A"}});
    add("tasktodo",
        {{"plantno", 5}, {"specimenno", 1}, {"taskno", 7}, {"taskdateno", 1}, {"grno", 20}, {"gnareacd", 1}});
    // The pots are read again because the plan still holds the old picture, in which the second
    // and fourth were in use. Only pots without an out date are picked now, which makes this the
    // whole remainder.
    plan.pots = placingPots(db(), 3);
    for (PlacingPot& p : plan.pots)
        p.picked = p.inUse();
    EXPECT_GT(mb::test::stopAtEachStep(db(), [&] { done = emptyPots(s, plan); }), 8);
    EXPECT_TRUE(done.task);
    EXPECT_EQ(count("tasktodo"), 0);
    // Once the last pots are out the stay is closed and lets go of its placing: potsused and
    // multino both fall to 0.
    EXPECT_EQ(
        field("SELECT potsused || '/' || multino || '/' || outdate FROM spevents WHERE recno = ?", {ev}),
        "0/0/2024-06-03");
    EXPECT_EQ(count("spevents", "specimenno = 1 AND culturecd = '_' AND taskno = 7"), 1);

    // Its event gone out, nothing more is written.
    EXPECT_EQ(emptyPots(s, plan).outcome, EmptyPotsDone::EventMissing);
}

TEST_F(Emptying, NoSplitOffPastTheLastAccessionNumber)
{
    // One transaction round the 999 inserts spares a commit for each of them.
    db::Transaction tx(db());
    for (int i = 1; i <= 999; ++i)
        specimen(5, i, QString("2019-5-%1").arg(i), {{"purchasedt", QDate(2019, 4, 1)}, {"smnsqty", 4}});
    tx.commit();
    stay(5, 1, in, {}, 4, 1, 1, "*", {{"multino", 3}, {"potsused", 2}});
    multiPot(3, 4, 1, 1, 2);
    multiPot(3, 4, 2, 1, 2);
    QVector<PlacingPot> pots = placingPots(db(), 3);
    // One pot of two leaves 2 of the 4 specimens behind, so a split-off with its own accession
    // number is needed. The numbers 1 to 999 are all taken, and the emptying is refused.
    pots[0].picked = true;
    // Taken before the call and compared after it, to show that the refusal left these three
    // tables as they were.
    const QString before = mb::test::tableSnapshot(db(), {"specimen", "spevents", "multipot"});
    const EmptyPotsDone done =
        emptyPots(s, {5, 1, 3, {4, 1, 1}, pots, QStringLiteral("_"), day, "Acer 'X'", {}});
    EXPECT_EQ(done.outcome, EmptyPotsDone::NoAccession);
    EXPECT_TRUE(done.told.lines[0].text.startsWith("A new Accession No. cannot be made for Acer 'X'"));
    EXPECT_EQ(mb::test::tableSnapshot(db(), {"specimen", "spevents", "multipot"}), before);
}

TEST_F(Emptying, PlantingOutPotsOfAPlantGoneFromPlantsGoesOnAndSaysSo)
{
    // No plant 5 is set up in this test, only its specimen. Emptying still goes through and plants
    // the specimen out, with a warning as its first message.
    const qint64 sp = specimen(5, 1, "2019-5-1", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 20}});
    stay(5, 1, in, {}, 4, 1, 1, "*", {{"multino", 3}, {"potsused", 2}, {"qtyperpot", 10}});
    multiPot(3, 4, 1, 1, 10);
    multiPot(3, 4, 2, 1, 10);
    QVector<PlacingPot> pots = placingPots(db(), 3);
    for (PlacingPot& p : pots)
        p.picked = true;
    const EmptyPotsDone done =
        emptyPots(s, {5, 1, 3, {4, 1, 1}, pots, QStringLiteral("\u00a3"), day, QStringLiteral("Acer"), {}});
    EXPECT_EQ(done.outcome, EmptyPotsDone::Emptied);
    ASSERT_FALSE(done.told.lines.isEmpty());
    EXPECT_EQ(done.told.lines[0].text, "Record not found in PLANTS");
    EXPECT_EQ(done.told.lines[0].title, "Warning");
    EXPECT_EQ(field("SELECT planteddt FROM specimen WHERE recno = ?", {sp}), "2024-06-03");

    // The counterpart with a plant that exists: none of the messages may speak of a missing
    // record.
    plant(6, "Acer");
    specimen(6, 1, "2019-6-1", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 10}});
    stay(6, 1, in, {}, 4, 3, 1, "*", {{"multino", 4}, {"potsused", 1}, {"qtyperpot", 10}});
    multiPot(4, 4, 3, 1, 10);
    pots = placingPots(db(), 4);
    pots[0].picked = true;
    const EmptyPotsDone known =
        emptyPots(s, {6, 1, 4, {4, 3, 1}, pots, QStringLiteral("\u00a3"), day, QStringLiteral("Acer"), {}});
    for (const Told::Line& l : known.told.lines)
        EXPECT_NE(l.text, "Record not found in PLANTS");
}

TEST_F(Emptying, PotLinesAndTheQuestion)
{
    // The fourth, fifth and sixth values are pot number, fill number and quantity; an empty date
    // after them means the pot is still in use.
    PlacingPot p{1, 3, 4, 12, 2, 10, {}, false};
    EXPECT_EQ(potLine(p, "dd/MM/yyyy"),
              QString(26, ' ') + "   Pot# 12   Fill# 2    Qty in Pot: 10 Outdate: Still in pot");
    p.out = QDate(2024, 5, 1);
    EXPECT_EQ(potLine(p, "dd/MM/yyyy"),
              "This Pot is already empty    Pot# 12   Fill# 2    Qty in Pot: 10 Outdate: "
              "01/05/2024");
    // Nothing left over, 0 pots and 0 specimens, makes the question speak of ALL pots.
    EXPECT_EQ(emptyPotsQuestion({2, 20, 0, 0}), "Are you sure you wish to empty ALL Pots?");
    const QVector<PlacingPot> pots{{1, 3, 4, 5, 1, 1, {}, false},
                                   {2, 3, 4, 2, 1, 1, QDate(2024, 1, 1), false},
                                   {3, 3, 4, 2, 0, 1, {}, false}};
    // The result holds indexes into `pots`, ordered by pot number and then fill: index 2 is pot 2
    // fill 0, index 1 is pot 2 fill 1, index 0 is pot 5. Passing false leaves out index 1, which
    // has an out date.
    EXPECT_EQ(listedPots(pots, true), QVector<int>({2, 1, 0}));
    EXPECT_EQ(listedPots(pots, false), QVector<int>({2, 0}));
}
