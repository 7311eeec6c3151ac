/*
 * Checks batch splits, specimen splits, plant moves between areas and the making of a new cultivar
 * out of a specimen. The fixture constructors write a small set of rows, a test calls the
 * operation through the session s, and the outcome is read back from the specimen, gardens,
 * spevents and plants tables. Cultivar builds on Splitting, so its tests start from the same plant
 * 57 and specimen 2. The split tests mostly follow two figures, the quantity on the specimen and
 * the garden quantity of its area, which must stay in step. Where a test sets s.VQreadonly it does
 * so last, because the operations throw from then on.
 */
#include "SpecimenFixture.h"
#include "specimens/NewCultivar.h"
#include "specimens/PlantMove.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/Splits.h"

using namespace mb;
using namespace mb::specimens;
using mb::test::failAtEachStep;
using mb::test::SpecimenFixture;

namespace {

// Plant 57 with a batch specimen of 5 in gardener 20's area 1 (garden quantity 5).
struct Splitting : ::testing::Test, SpecimenFixture {
    // The recno of the specimen to split. split() reads it at the time of the call, so a test can
    // point it at a copy and split that one next.
    qint64 source = 0;
    Splitting()
    {
        area(20, 1, "Front");
        area(20, 2, "Back");
        plant(57, "Acer", "palmatum", "'Ki'");
        add("batches", {{"batchno", 3}, {"batchref", "B3"}, {"batchqty", 5}, {"plantno", 57}});
        source = specimen(57, 2, "2023-57-1",
                          {{"batchno", 3},
                           {"smnsqty", 5},
                           {"grno", 20},
                           {"gnareacd", 1},
                           {"cost", 4.5},
                           {"purchasedt", QDate(2023, 4, 1)},
                           {"remarks", "seedlings"},
                           {"showfrom", 2023},
                           {"origincd", 2},
                           {"specimende", "Tray"}});
        place(20, 1, 57, 5);
    }
    // Builds a request that stays in garden 20 and takes from whichever specimen source names. A
    // test that splits more than once must pass its own gardref, since an accession already in use
    // is refused.
    BatchSplit split(qint64 area, int qty, const QString& gardref = "2024-57-1")
    {
        BatchSplit b;
        b.sourceRecno = source;
        b.toGrno = 20;
        b.toArea = area;
        b.qty = qty;
        b.gardref = gardref;
        b.eventDate = QDate(2024, 6, 1);
        b.culturecd = "^";
        b.batchref = "B3";
        return b;
    }
};

TEST_F(Splitting, ABatchSplitInTheSameAreaLeavesItsQuantity)
{
    // A deleted specimen still holds its number: with 9 deleted and 2 live, the new one must get
    // 10, not 3.
    deleted("specimen", specimen(57, 9, "gone"));
    const BatchSplitResult r = splitBatch(s, split(1, 1));
    ASSERT_EQ(r.refused, SplitRefusal::None);
    const auto n = readSpecimen(db(), r.newRecno);
    EXPECT_EQ(n->specimenno, 10);
    EXPECT_EQ(n->parentno, 2);
    EXPECT_EQ(n->batchno, 3);
    EXPECT_EQ(n->cost, 4.5);
    EXPECT_EQ(n->remarks, "seedlings");
    // The batch, cost and remarks come over from the source, but showfrom does not, although the
    // source has 2023.
    EXPECT_EQ(n->showfrom, 0);
    EXPECT_EQ(n->smnyear, 0);
    EXPECT_EQ(readSpecimen(db(), source)->smnsqty, 4);
    EXPECT_EQ(readSpecimen(db(), source)->batchref, "B3");
    // Source and copy are both in area 1 and hold 4 + 1, so the area's quantity has no reason to
    // change.
    EXPECT_EQ(qtyIn(20, 1, 57), 5);
    EXPECT_EQ(get("SELECT culturecd || statuscd || eventdt || gnareacd FROM spevents WHERE specimenno = 10")
                  .toString(),
              "^D2024-06-011");
}

TEST_F(Splitting, ABatchSplitElsewhereMovesTheGardenQuantity)
{
    const qint64 first = source;
    specimen(57, 3, "other", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 1}});
    // Brings area 1 in line with its specimens, 5 of the source and 1 of the other, so that the
    // subtraction below starts from a consistent figure.
    db().exec("UPDATE gardens SET qty = 6");
    const BatchSplitResult r = splitBatch(s, split(2, 4));
    ASSERT_EQ(r.refused, SplitRefusal::None);
    EXPECT_EQ(qtyIn(20, 2, 57), 4);
    EXPECT_EQ(qtyIn(20, 1, 57), 2); // 6 less 4
    EXPECT_FALSE(r.sourceRowMissing);

    // Never below the specimens still there, and a missing source row is only told.
    db().exec("UPDATE gardens SET qty = 1 WHERE gnareacd = 1");
    // Splits the copy back from area 2 into area 1, whose garden row now says 1 although 2
    // specimens stand there.
    source = r.newRecno;
    const BatchSplitResult back = splitBatch(s, split(1, 3, "2024-57-2"));
    EXPECT_EQ(qtyIn(20, 2, 57), 1);
    // Adding 3 to the stored 1 would give 4, but the specimens in area 1 now come to 1 + 1 + 3, so
    // the quantity is raised to 5.
    EXPECT_EQ(qtyIn(20, 1, 57), 5);
    EXPECT_FALSE(back.sourceRowMissing);
    db().exec("DELETE FROM gardens WHERE gnareacd = 1");
    source = first;
    // The first split left this specimen with 1, and a split has to leave something behind, so it
    // is filled up again before 1 more is taken.
    db().exec("UPDATE specimen SET smnsqty = 5 WHERE recno = ?", {first});
    const BatchSplitResult missing = splitBatch(s, split(2, 1, "2024-57-3"));
    EXPECT_EQ(missing.refused, SplitRefusal::None);
    EXPECT_TRUE(missing.sourceRowMissing);
    // The target area still gains its 1 on top of the 1 left there, even though there was no
    // source row to reduce.
    EXPECT_EQ(qtyIn(20, 2, 57), 2);
}

TEST_F(Splitting, ABatchSplitTestsItsNumberNameAndQuantity)
{
    specimen(57, 4, "TAKEN", {{"specimende", "Red"}});
    struct Case {
        const char* gardref;
        const char* name;
        int qty;
        SplitRefusal expected;
    };
    // Each case has one fault. "taken " shows that the accession is compared without outer blanks
    // or case, and "red" that the name ignores case too. A batch split must leave at least 1
    // behind, so from a source of 5 the quantities 1 to 4 are accepted, and 5 and 0 are both
    // refused.
    const Case cases[] = {
        {"", "", 1, SplitRefusal::BlankAccession},    {"taken ", "", 1, SplitRefusal::AccessionInUse},
        {"N1", "red", 1, SplitRefusal::NameInUse},    {"N1", "", 5, SplitRefusal::QuantityOutside},
        {"N1", "", 0, SplitRefusal::QuantityOutside},
    };
    for (const Case& c : cases) {
        BatchSplit b = split(1, c.qty, c.gardref);
        b.name = c.name;
        EXPECT_EQ(splitBatch(s, b).refused, c.expected) << c.gardref << c.name << c.qty;
    }
    // The source and the TAKEN specimen are still the only rows, so a refusal adds no specimen.
    EXPECT_EQ(count("specimen"), 2);
    // The source already has 2023-57-1, so the proposal goes on to the next free ending. Without a
    // valid date there is no year to build from, and the result is empty.
    EXPECT_EQ(batchSplitAccession(db(), QDate(2023, 1, 1), 57), "2023-57-2");
    EXPECT_EQ(batchSplitAccession(db(), QDate(), 57), "");
    s.VQreadonly = true;
    EXPECT_THROW(splitBatch(s, split(1, 1)), db::DbError);
}

TEST_F(Splitting, EachSplitIsAllOrNothing)
{
    // This split goes to area 2, so the garden quantities of both areas are involved as well as
    // the specimens. The one below asks for 7 out of 5, which also changes the garden quantity.
    EXPECT_EQ(failAtEachStep(db(), writtenTables(), [&] { splitBatch(s, split(2, 2)); }), 5);
    EXPECT_EQ(failAtEachStep(db(), writtenTables(), [&] { splitSpecimen(s, source, 7, "S-2"); }), 3);
}

TEST_F(Splitting, ASpecimenSplitCopiesTheSpecimen)
{
    struct Case {
        int qty;
        int left;
        int added;
        qint64 garden;
    };
    // The original never drops below 1. Taking 2 of 5 leaves 3 and the garden stays at 5. Taking 5
    // leaves 1, not 0, so the total becomes 1 + 5 = 6, and taking 7 gives 1 + 7 = 8.
    const Case cases[] = {{2, 3, 2, 5}, {5, 1, 5, 6}, {7, 1, 7, 8}};
    int n = 0;
    for (const Case& c : cases) {
        db().exec("UPDATE specimen SET smnsqty = 5 WHERE recno = ?", {source});
        db().exec("UPDATE gardens SET qty = 5");
        // Takes the copy of the round before out of the count, so that each round starts with the
        // source as the one live specimen.
        db().exec("UPDATE specimen SET deleted = 1 WHERE recno <> ?", {source});
        const SpecimenSplitResult r = splitSpecimen(s, source, c.qty, QString("S-%1").arg(++n));
        ASSERT_EQ(r.refused, SplitRefusal::None);
        const auto copy = readSpecimen(db(), r.newRecno);
        EXPECT_EQ(copy->smnsqty, c.added);
        EXPECT_EQ(copy->specimende, "Tray");
        EXPECT_EQ(copy->showfrom, 2023);
        EXPECT_EQ(copy->parentno, 0);
        // The deleted copies keep their numbers, so the rounds give 3, 4 and 5.
        EXPECT_EQ(copy->specimenno, 2 + n);
        EXPECT_EQ(readSpecimen(db(), source)->smnsqty, c.left);
        EXPECT_EQ(qtyIn(20, 1, 57), c.garden) << c.qty;
    }
    // The last round's S-3 is still live, because copies are deleted at the start of a round, and
    // it matches whatever the case.
    EXPECT_EQ(splitSpecimen(s, source, 1, "s-3").refused, SplitRefusal::AccessionInUse);
    EXPECT_EQ(splitSpecimen(s, source, 1, " ").refused, SplitRefusal::BlankAccession);
    EXPECT_EQ(splitSpecimen(s, source, 0, "S-9").refused, SplitRefusal::QuantityOutside);
    EXPECT_EQ(specimenSplitQuestion("A", 5, 5, "B").left(53),
              "WARNING: Split quantity is SAME as original quantity\n");
    EXPECT_TRUE(specimenSplitQuestion("A", 5, 7, "B").contains("GREATER"));
    EXPECT_TRUE(specimenSplitQuestion("A", 5, 7, "B").contains("Total quantity will change to 8"));
    EXPECT_EQ(specimenSplitQuestion("A", 5, 2, "B"),
              "Original specimen: A\nOriginal specimen will be copied\nQuantity "
              "will be reduced from: 5 to 3\n\nA new specimen will be added\n"
              "New specimen: B\nQuantity :2");
}

TEST_F(Splitting, MovingAPlantBetweenAreas)
{
    place(20, 2, 57, 2);
    // The request reads plant, from garden and area, to garden and area, quantity. Area 1 goes
    // from 5 to 2 and area 2 from 2 to 5.
    EXPECT_EQ(movePlant(s, {57, 20, 1, 20, 2, 3}), MoveResult::AddedToExisting);
    EXPECT_EQ(qtyIn(20, 1, 57), 2);
    EXPECT_EQ(qtyIn(20, 2, 57), 5);
    EXPECT_EQ(movePlant(s, {57, 20, 1, 21, 1, 9}), MoveResult::Moved); // never more than the row holds
    // The move asked for 9 and took the 2 that were left, which emptied the source. It then has no
    // quantity at all rather than 0, as the nullopt below also shows.
    EXPECT_EQ(qtyIn(20, 1, 57), -1);
    EXPECT_EQ(qtyIn(21, 1, 57), 2);
    EXPECT_EQ(get("SELECT active FROM gardens WHERE grno = 21").toInt(), 1);
    EXPECT_EQ(movePlant(s, {57, 20, 1, 21, 1, 1}), MoveResult::SourceMissing);
    EXPECT_EQ(gardenQuantity(db(), 57, 20, 2), 5);
    EXPECT_EQ(gardenQuantity(db(), 57, 20, 1), std::nullopt);
    EXPECT_EQ(failAtEachStep(db(), writtenTables(), [&] { movePlant(s, {57, 20, 2, 20, 1, 1}); }), 2);
    s.VQreadonly = true;
    EXPECT_THROW(movePlant(s, {57, 20, 2, 20, 1, 1}), db::DbError);
}

struct Cultivar : Splitting {
    qint64 child = 0;
    qint64 plantRecno = 0;
    Cultivar()
    {
        plantRecno = get("SELECT recno FROM plants WHERE plantno = 57").toLongLong();
        db().exec("UPDATE plants SET pknowledg = 'notes', collector = 'X', cost = 3 WHERE plantno = 57");
        // Deleted plants keep their numbers as well, so the next new plant is 81.
        deleted("plants", plant(80, "Old"));
        child = specimen(57, 5, "C-5", {{"parentno", 2}, {"smnsqty", 3}, {"remarks", "mine"}});
        event(57, 2, QDate(2023, 4, 1), "W");
        // A container event of the parent, there to show that it is left out when the parent's
        // events are copied.
        event(57, 2, QDate(2023, 5, 1), "*", {{"potcd", 10}, {"potno", 1}, {"fillno", 1}});
        event(57, 5, QDate(2024, 1, 1), "P", {{"taskno", 4}});
        add("spechist", {{"plantno", 57}, {"specimenno", 5}, {"grno", 20}, {"gnareacd", 2}});
        add("plantpic", {{"plantno", 57}, {"picno", 9}, {"specimenno", 5}});
        // Belongs to the plant and to no specimen, so it must stay with plant 57 when the
        // specimen's own picture moves.
        add("plantpic", {{"plantno", 57}, {"picno", 8}, {"specimenno", 0}});
        add("tasktodo", {{"plantno", 57}, {"specimenno", 5}, {"taskno", 4}});
    }
    NewCultivar request(const QString& name)
    {
        return {plantRecno, child, name, 20, 2, QDate(2024, 8, 15), "Acer palmatum 'Ki'", "dd/MM/yyyy"};
    }
};
struct NewCultivars : Cultivar {};

TEST_F(NewCultivars, TheSpecimenBecomesTheFirstOfANewPlant)
{
    const CultivarResult r = makeNewCultivar(s, request("  Sunset "));
    ASSERT_EQ(r.refused, CultivarResult::None);
    EXPECT_EQ(r.plantno, 81);
    // Genus and notes are carried over, while species, collector and cost are cleared. In SQL, ||
    // gives NULL as soon as one part is NULL, so a match also shows that the cleared text columns
    // hold empty strings.
    EXPECT_EQ(get("SELECT cultivar || '/' || species || '/' || speciescd || '/' || collector || '/' || cost "
                  "|| '/' || "
                  "pknowledg || '/' || genus FROM plants WHERE plantno = 81")
                  .toString(),
              "Sunset//1//0.0/notes/Acer");
    const auto moved = readSpecimen(db(), child);
    EXPECT_EQ(moved->plantno, 81);
    EXPECT_EQ(moved->specimenno, 1);
    EXPECT_EQ(moved->parentno, 0);
    EXPECT_EQ(moved->gardref, "C-5");
    EXPECT_TRUE(moved->remarks.startsWith(
        "mine\n\nOn 15/08/2024 :-\nThis specimen was re-attached to a NEW Cultivar\n"
        "New plant name: Acer'Sunset'\nAccession No (unchanged):C-5"));
    EXPECT_EQ(qtyIn(20, 2, 81), 3);
    EXPECT_EQ(qtyIn(20, 1, 57), 5);
    // Its own events move; the parent's are copied, its container stay not.
    EXPECT_EQ(count("spevents", "deleted = 0 AND plantno = 81"), 2);
    EXPECT_EQ(count("spevents", "deleted = 0 AND plantno = 81 AND potcd > 0"), 0);
    EXPECT_EQ(count("spevents", "deleted = 0 AND plantno = 57 AND specimenno = 2"), 2);
    EXPECT_EQ(get("SELECT taskno FROM spevents WHERE plantno = 81 AND culturecd = 'P'").toInt(), 4);
    EXPECT_EQ(count("spechist", "plantno = 81 AND specimenno = 1"), 1);
    EXPECT_EQ(count("plantpic", "plantno = 81 AND specimenno = 1 AND picno = 9"), 1);
    EXPECT_EQ(count("plantpic", "plantno = 57"), 1);
    // The task to do is not carried along and keeps the old plant and specimen number.
    EXPECT_EQ(count("tasktodo", "plantno = 57 AND specimenno = 5"), 1);
    // The old number is never given again in the old plant.
    EXPECT_EQ(nextSpecimenNo(db(), 57), 6);
}

TEST_F(NewCultivars, TheNameIsCutBeforeItIsTested)
{
    // The same genus with another species is enough for the name to count as taken.
    plant(60, "Acer", "rubrum", "Sunset");
    EXPECT_EQ(makeNewCultivar(s, request("Sunset")).refused, CultivarResult::NameTaken);
    EXPECT_EQ(makeNewCultivar(s, request("Sunset")).genus, "Acer");
    EXPECT_EQ(makeNewCultivar(s, request("  ")).refused, CultivarResult::EmptyName);
    // Names are cut to 40 characters before the comparison, so the 42 typed below match this
    // plant.
    const QString long40 = QString(40, 'x');
    plant(61, "Acer", "", long40);
    EXPECT_EQ(makeNewCultivar(s, request(long40 + "yz")).refused, CultivarResult::NameTaken);
    // Here case does count, unlike for accessions. This call comes last because it succeeds and
    // moves the child to a new plant.
    EXPECT_EQ(makeNewCultivar(s, request("SUNSET")).refused, CultivarResult::None);
}

TEST_F(NewCultivars, ANewCultivarIsAllOrNothing)
{
    EXPECT_GE(failAtEachStep(db(), writtenTables(), [&] { makeNewCultivar(s, request("Dawn")); }), 9);
    s.VQreadonly = true;
    EXPECT_THROW(makeNewCultivar(s, request("Dusk")), db::DbError);
}

TEST(CultivarTyping, BlanksAndALeadingApostropheGo)
{
    struct Case {
        const char* typed;
        int cursor;
        const char* text;
        int after;
    };
    // With the cursor at the end, one trailing blank stays so that a second word can be typed:
    // "Sun" with three blanks and cursor 6 becomes "Sun " and 4. With the cursor inside the word,
    // all trailing blanks go. Blanks between words are kept, and the cursor moves left by what was
    // removed before it.
    const Case cases[] = {
        {"  Sun", 5, "Sun", 3},       {"'Sun", 4, "Sun", 3},      {"' Sun", 5, "Sun", 3},
        {"Sun   ", 6, "Sun ", 4},     {"Sun  x", 6, "Sun  x", 6}, {"Sun   ", 1, "Sun", 1},
        {"Red Sun", 3, "Red Sun", 3},
    };
    for (const Case& c : cases) {
        int cursor = c.cursor;
        EXPECT_EQ(cultivarTyping(c.typed, cursor), c.text) << c.typed;
        EXPECT_EQ(cursor, c.after) << c.typed;
    }
}

} // namespace
