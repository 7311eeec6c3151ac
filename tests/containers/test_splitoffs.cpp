/*
 * Runs the split-off code against a database and reads back the specimen, event and garden rows
 * and the lines told to the user. A split-off is built with split() on a parent row, written by
 * addSplitOff inside the caller's transaction, and may then be given the parent's events by
 * copyEvents and taken out of its pot by removeFromPot. The accession tests check how the next
 * free number is chosen, and the last test moves a whole specimen's garden quantity with
 * changeGardens. Several tests walk a table of cases over one database, so they empty the tables
 * they compare before each case.
 */
#include "containers/SplitOffs.h"
#include "events/EventsFixture.h"
#include "specimens/Accession.h"
#include "support/StopEachStep.h"

using namespace mb;
using namespace mb::containers;
using mb::test::EventsFixture;

namespace {

struct SplitOffs : ::testing::Test, EventsFixture {
    // The remarks and messages checked below spell this date day first, 03/06/2024, so changing it
    // means changing those texts too.
    const QDate day{2024, 6, 3};

    // A parent of plant 123 in gardener 1's area 10.
    qint64 parent(int qty, const QVariantMap& extra = {})
    {
        QVariantMap v{{"smnsqty", qty}, {"grno", 1},    {"gnareacd", 10},  {"purchasedt", QDate(2024, 2, 1)},
                      {"cost", 7.5},    {"batchno", 4}, {"ordercd", "A12"}};
        // The extra columns go in last and replace a default of the same name: {"gnareacd", 20}
        // puts the parent in area 20 instead of 10.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v.insert(it.key(), it.value());
        return specimen(123, 1, "2024-123-1", v);
    }
    SplitOff split(qint64 parentRecno, int qty, qint64 grno = 1, qint64 area = 10)
    {
        // With the default place the split-off stays where parent() stands, so no garden quantity
        // has to move. The filling 4, 2, 3 comes back in the event as potcd, potno and fillno.
        SplitOff s;
        s.parentRecno = parentRecno;
        s.grno = grno;
        s.gnareacd = area;
        s.gardref = "2024-123-2";
        s.qty = qty;
        s.eventDate = day;
        s.code = "*";
        s.filling = {4, 2, 3};
        s.plname = "Acer palmatum";
        return s;
    }
    SplitOffMade run(const SplitOff& sp, Told& told)
    {
        // addSplitOff works in a transaction that its caller opens and commits. A test that needs
        // more steps in the same transaction calls it directly instead of using run().
        db::Transaction tx(db());
        const SplitOffMade m = addSplitOff(db(), sp, told);
        tx.commit();
        return m;
    }
    QString field(qint64 recno, const QString& f, const QString& table = "specimen") const
    {
        // Only recno is bound. The field and table names are pasted into the SQL, which is why
        // callers can pass a whole expression such as "potcd || '/' || potno".
        return get(QString("SELECT %1 FROM %2 WHERE recno = ?").arg(f, table), {recno}).toString();
    }
    QStringList texts(const Told& t) const
    {
        QStringList out;
        for (const Told::Line& l : t.lines)
            out << l.text;
        return out;
    }
};

} // namespace

TEST_F(SplitOffs, AccessionNumbersOfSplitOffs)
{
    plant(123, "Acer");
    specimen(123, 1, "2024-123-1", {{"smnyear", 2024}, {"smnseqno", 1}});
    specimen(123, 2, "2024-123-2", {{"smnyear", 2024}, {"smnseqno", 2}});
    EXPECT_EQ(specimens::splitOffAccession(db(), 123, QDate(2024, 5, 1)), "2024-123-3");
    specimen(123, 3, "2024-123-3"); // a split-off keeps no year or sequence of its own
    // The third specimen was stored without year or sequence, yet 3 is passed over, so the stored
    // accession text counts as well as the sequence column.
    EXPECT_EQ(specimens::splitOffAccession(db(), 123, QDate(2024, 5, 1)), "2024-123-4");

    specimen(15, 1, "2019-15-1");
    specimen(15, 2, "2019-15-2", {{"smnyear", 2019}, {"smnseqno", 2}});
    EXPECT_EQ(specimens::splitOffAccession(db(), 15, QDate(2019, 9, 9)), "2019-15-3");

    // A plant of split-offs only: every number in use is passed over, and a
    // number that only begins like one (2020-7-10 against 2020-7-1) is no match.
    for (const char* g : {"2020-7-1", "2020-7-2", "2020-7-10", "2020-7-03"})
        specimen(7, 1, g);
    // 1 and 2 are taken. "2020-7-03" is a different text from "2020-7-3", so 3 is still free.
    EXPECT_EQ(specimens::splitOffAccession(db(), 7, QDate(2020, 1, 1)), "2020-7-3");
    // Without a purchase date the year is four places, blanks first, and the
    // numbers already stored so are passed over.
    EXPECT_EQ(specimens::splitOffAccession(db(), 8, {}), "   0-8-1");
    specimen(8, 1, "   0-8-1");
    EXPECT_EQ(specimens::splitOffAccession(db(), 8, {}), "   0-8-2");
    // A deleted specimen gives its number back: 2021-9-1 is handed out again.
    deleted("specimen", specimen(9, 1, "2021-9-1"));
    EXPECT_EQ(specimens::splitOffAccession(db(), 9, QDate(2021, 1, 1)), "2021-9-1");
}

TEST_F(SplitOffs, NoNumberPastSequence999)
{
    db::Transaction tx(db());
    for (int i = 1; i <= 999; ++i)
        specimen(5, i, QString("2022-5-%1").arg(i));
    tx.commit();
    // With 1 to 999 all in use there is no 1000; the caller gets no number and must handle that.
    EXPECT_EQ(specimens::splitOffAccession(db(), 5, QDate(2022, 3, 3)), std::nullopt);
    // The count runs per year, so the same plant starts again at 1 in 2023.
    EXPECT_EQ(specimens::splitOffAccession(db(), 5, QDate(2023, 3, 3)), "2023-5-1");
}

TEST_F(SplitOffs, FiveOfEightInTheSameArea)
{
    const qint64 p = parent(8);
    place(1, 10, 123, 8);
    event(123, 1, day.addDays(-100), "W", {{"remarks", "watered"}});
    Told told;
    const SplitOffMade m = run(split(p, 5), told);
    EXPECT_TRUE(told.lines.isEmpty());
    EXPECT_EQ(m.specimenno, 2);
    // Five of the parent's eight leave, 8 - 5 = 3. Both specimens stand in area 10, so the garden
    // row checked below keeps its 8.
    EXPECT_EQ(field(p, "smnsqty"), "3");
    EXPECT_EQ(field(m.recno, "smnsqty"), "5");
    EXPECT_EQ(field(m.recno, "parentno"), "1");
    EXPECT_EQ(field(m.recno, "specimende"), "Edit specimen profile");
    EXPECT_EQ(field(m.recno, "ordercd"), "A12");
    EXPECT_EQ(field(m.recno, "batchno"), "4");
    // The code here is "*", not kSowSeeds, so none of the five count as sown.
    EXPECT_EQ(field(m.recno, "seedsown"), "0");
    EXPECT_EQ(
        field(m.recno, "remarks"),
        "5 specimens added to Container No: 4 using Specimens program -ZK629 On Event date: 03/06/2024");
    EXPECT_EQ(field(m.eventRecno, "potcd || '/' || potno || '/' || fillno || '/' || multino", "spevents"),
              "4/2/3/0");
    EXPECT_EQ(qtyIn(1, 10, 123), 8);

    // The new specimen already has the event written by addSplitOff; copying the parent's watering
    // makes two.
    copyEvents(db(), 123, 1, m.specimenno);
    EXPECT_EQ(count("spevents", "specimenno = 2"), 2);
    EXPECT_EQ(get("SELECT remarks FROM spevents WHERE specimenno = 2 AND culturecd = 'W'").toString(),
              "watered");
}

TEST_F(SplitOffs, IntoAnotherAreaTheGardenRowsFollow)
{
    struct Case {
        const char* what;
        qint64 newRow; // the new area's row, -1 none
        qint64 oldRow; // the parent area's row, -1 none
        qint64 newAfter, oldAfter;
        QStringList told;
    };
    // Five of eight go to area 20. A new row holding 2 is raised to 5, one holding 7 already
    // covers the five and stays 7, and an absent one is added with 5. The old row loses five, 9 -
    // 5 = 4, but a row of 3 stops at 0 with an error line. In the after columns -1 means that the
    // area has no row.
    const Case cases[] = {
        {"raised", 2, 9, 5, 4, {"AUTO CORRECTION in GARDENS Record"}},
        {"kept", 7, 9, 7, 4, {}},
        {"added", -1, 9, 5, 4, {}},
        {"old row short", 6, 3, 6, 0, {"ERROR:- Original GARDENS qty reduced to 0"}},
        {"old row missing",
         6,
         -1,
         6,
         -1,
         {"ERROR:- Record not found for original GARDENS record. Not updated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database; specimens and garden rows left by the case before would
        // change the quantities.
        db().exec("DELETE FROM specimen");
        db().exec("DELETE FROM gardens");
        const qint64 p = parent(8);
        if (c.newRow >= 0)
            place(1, 20, 123, c.newRow);
        if (c.oldRow >= 0)
            place(1, 10, 123, c.oldRow);
        Told told;
        run(split(p, 5, 1, 20), told);
        EXPECT_EQ(texts(told), c.told);
        EXPECT_EQ(qtyIn(1, 20, 123), c.newAfter);
        EXPECT_EQ(qtyIn(1, 10, 123), c.oldAfter);
    }
}

TEST_F(SplitOffs, TwoOfSixTakenOutDead)
{
    const qint64 p = parent(6);
    stay(123, 1, day.addDays(-20), {}, 4, 2, 3);
    SplitOff sp = split(p, 2);
    sp.code = kDead;
    // Without a filling the split-off's own event has container 0, which is the 0 in its remark
    // below.
    sp.filling = {};
    sp.remarks = SplitOff::Remarks::Removed;
    Told told;
    int steps = mb::test::stopAtEachStep(db(), [&] {
        // The action can be run again after a stop, so each run starts with an empty Told and its
        // own transaction. Lines kept from an earlier run would upset the count of two below.
        told = {};
        db::Transaction tx(db());
        const SplitOffMade m = addSplitOff(db(), sp, told);
        copyEvents(db(), 123, 1, m.specimenno);
        // This has to follow copyEvents: the stay in 4/2/3 that gets the out date is the one
        // copied from the parent.
        EXPECT_TRUE(removeFromPot(db(), 123, m.specimenno, {4, 2, 3}, day, told));
        tx.commit();
    });
    EXPECT_GT(steps, 5);
    const qint64 n = get("SELECT recno FROM specimen WHERE specimenno = 2").toLongLong();
    // Read as perished 1, didnotgerm 0, died 2024-06-03, then a slash and show to 2024.
    EXPECT_EQ(field(n, "perished || didnotgerm || dieddt || '/' || showto"), "102024-06-03/2024");
    EXPECT_EQ(field(p, "smnsqty"), "4");
    // The parent's own stay remains open, since four of its six are still in the pot.
    EXPECT_EQ(
        get("SELECT count(*) FROM spevents WHERE specimenno = 1 AND coalesce(outdate, '') = ''").toInt(), 1);
    EXPECT_EQ(get("SELECT outdate FROM spevents WHERE specimenno = 2 AND potcd = 4").toDate(), day);
    // The leading 0 is potcd; the remark itself begins at "2 specimens".
    EXPECT_EQ(
        get("SELECT potcd || remarks FROM spevents WHERE specimenno = 2 AND culturecd = '-'").toString(),
        "02 specimens removed from Container No: 0 using Specimens program -ZK629 On Event date: 03/06/2024");
    ASSERT_EQ(told.lines.size(), 2);
    EXPECT_EQ(
        told.lines[0].text,
        "Plant Name: Acer palmatum\nSpecimen  : 2024-123-2\n\nSpecimen Profile updated:\nRecorded as "
        "Perished "
        "(dead)\nDied Date has been set to: 03/06/2024\nShow to Year has been set to: 2024\n\nWARNING:\nThis "
        "specimen will not appear in the initial screen\nuntil you check \"Show dead specimens\"");
    EXPECT_EQ(told.lines[1].text, "Specimen has been removed from pot");
    EXPECT_EQ(told.lines[1].icon, Icon::None);
}

TEST_F(SplitOffs, SeedsSownAndAParentThatHoldsTooFew)
{
    // One fewer than the four taken, so the parent ends at 0 with an error line and not at -1.
    const qint64 p = parent(3);
    SplitOff sp = split(p, 4);
    sp.code = kSowSeeds;
    sp.remarks = SplitOff::Remarks::MultiplePots;
    sp.multino = 6;
    sp.potsused = 2;
    sp.qtyperpot = 2;
    Told told;
    const SplitOffMade m = run(sp, told);
    EXPECT_EQ(field(m.recno, "seedsown"), "4");
    EXPECT_EQ(field(p, "smnsqty"), "0");
    EXPECT_EQ(texts(told),
              QStringList{"ERROR in Quantity in original Specimen Record\nQuantity in Original Specimen "
                          "record has been reduced to quantity=0\nSpecimen: -2024-123-1"});
    EXPECT_EQ(field(m.eventRecno, "multino || '/' || potsused || '/' || qtyperpot", "spevents"), "6/2/2");
    EXPECT_EQ(field(m.recno, "remarks"),
              "4 specimens added to multiple pots using Specimens program -ZK629\nOn Event "
              "date: 03/06/2024\nNumber of pots used= 2\nNumber of Specimens per pot= 2");
}

TEST_F(SplitOffs, AWholeSpecimenMovedBetweenAreas)
{
    struct Case {
        const char* what;
        qint64 oldRow, newRow;
        qint64 oldAfter, newAfter;
        QStringList told;
    };
    // Four are moved. An old row of 4 or fewer is deleted, while 9 becomes 9 - 4 = 5. The new row
    // is brought up to 4, not added to: 1 becomes 4, and 8 stays 8. When both areas have something
    // to tell, the new area's line comes first.
    const Case cases[] = {
        {"old row of exactly the quantity",
         4,
         -1,
         -1,
         4,
         {"New record created in GARDENS for NEW Garden Area", "Old Gardens record deleted"}},
        {"old row larger",
         9,
         1,
         5,
         4,
         {"AUTO CORRECTION in NEW GARDEN Area Record",
          "OLD gardens record quantity reduced from:          9to          5"}},
        {"old row smaller", 2, 8, -1, 8, {"OLD gardens record Deleted (had less that MOVE quantity)"}},
        {"old row missing",
         -1,
         8,
         -1,
         8,
         {"ERROR:- Record not found for original GARDENS record. Not updated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db().exec("DELETE FROM specimen");
        db().exec("DELETE FROM gardens");
        parent(4, {{"gnareacd", 20}});
        if (c.oldRow >= 0)
            place(1, 10, 123, c.oldRow);
        if (c.newRow >= 0)
            place(1, 20, 123, c.newRow);
        Told told;
        // The arguments run old gardener and area, new gardener and area, quantity, plant. The
        // specimen row already stands in area 20 by now.
        changeGardens(db(), 1, 10, 1, 20, 4, 123, told);
        EXPECT_EQ(texts(told), c.told);
        EXPECT_EQ(qtyIn(1, 10, 123), c.oldAfter);
        EXPECT_EQ(qtyIn(1, 20, 123), c.newAfter);
    }
}
