/*
 * Checks the references and numbers suggested for batches, the member list of the batch page and
 * the checks made when that page is applied. Tests store batches through the fixture's batch
 * helper, then call one function and compare text, numbers or the refusal. Deleted batches matter
 * throughout: they free their reference but still count towards the next batch number.
 */
#include "SpecimenFixture.h"
#include "specimens/Batches.h"

using namespace mb;
using namespace mb::specimens;
using mb::test::SpecimenFixture;

namespace {

struct Batches : ::testing::Test, SpecimenFixture {
    // Returns the recno that applyBatch needs. The batches belong to plant 1, and gone marks the
    // row deleted after it is stored.
    qint64 batch(qint64 no, const QString& ref, int qty = 5, bool gone = false)
    {
        const qint64 r =
            add("batches", {{"batchno", no}, {"batchref", ref}, {"batchqty", qty}, {"plantno", 1}});
        if (gone)
            deleted("batches", r);
        return r;
    }
};

TEST_F(Batches, TheReferenceSuggestionShortensTheName)
{
    struct Case {
        const char* genus;
        const char* species;
        const char* cultivar;
        const char* expected;
    };
    // Four letters of the genus, then the cultivar's or species' first letter with stripVowels of
    // the rest: Osakazuki gives O and skz. The year 24 and sequence 1 follow, hence AcerOskz241. A
    // genus alone keeps five letters before the shortened rest: Rhodo and dnd.
    const Case cases[] = {
        {"Acer", "palmatum", "'Osakazuki'", "AcerOskz241"},
        {"Pinus", "", "'Aurea'", "PinuArea241"},
        {"rhododendron", "", "", "Rhododnd241"},
        {"Acer", "palmatum", "'Ki'", "AcerKi241"},
        {"Acer", "palmatum", "", "AcerPlmt241"},
        {"", "", "", nullptr},
    };
    qint64 no = 1;
    for (const Case& c : cases) {
        plant(no, c.genus, c.species, c.cultivar);
        const auto ref = suggestBatchRef(db(), no, s.today, {});
        // A null expected text stands for no suggestion, so it must not be turned into a QString
        // and compared.
        if (c.expected)
            EXPECT_EQ(ref, QString(c.expected)) << c.genus << c.cultivar;
        else
            EXPECT_EQ(ref, std::nullopt);
        ++no;
    }
    EXPECT_EQ(suggestBatchRef(db(), 99, s.today, {}), std::nullopt);
}

TEST_F(Batches, TheSequenceSkipsLiveReferencesAndAlternatesWithTheNumber)
{
    plant(1, "Acer", "palmatum", "'Osakazuki'");
    // The live reference blocks sequence 1 despite its capitals, while the deleted one leaves 242
    // free.
    batch(3, "ACEROSKZ241");
    batch(56, "AcerOskz242", 5, true);
    EXPECT_EQ(suggestBatchRef(db(), 1, s.today, {}), "AcerOskz242");
    // Passing the reference now in the field switches to the next batch number, 56 + 1, for which
    // the deleted batch counts. Passing that number switches back.
    EXPECT_EQ(suggestBatchRef(db(), 1, s.today, "AcerOskz242"), "57");
    EXPECT_EQ(suggestBatchRef(db(), 1, s.today, "57"), "AcerOskz242");
    EXPECT_EQ(suggestBatchRef(db(), 1, QDate(2031, 1, 1), {}), "AcerOskz311");
}

TEST_F(Batches, StripVowelsEndRules)
{
    struct Case {
        const char* rest;
        const char* expected;
    };
    // At most three characters come back: sakazuki without vowels is skzk, cut to skz. Where few
    // consonants exist some vowels can stay, so urea gives rea and not r. Digits and hyphens are
    // kept like consonants.
    const Case cases[] = {{"sakazuki", "skz"}, {"urea", "rea"}, {"dendron", "dnd"}, {"abe", "abe"},
                          {"aaab", "b"},       {"abae", "bae"}, {"ab-9y", "b-9"},   {"aeio", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(stripVowels(c.rest), c.expected) << c.rest;
}

TEST_F(Batches, NewNumbersCountDeletedRows)
{
    EXPECT_EQ(nextBatchNo(db()), 1);
    batch(9, "OLD", 1, true);
    EXPECT_EQ(nextBatchNo(db()), 10);
}

TEST_F(Batches, TheBatchPageListsItsMembersAndTheirSplitEvents)
{
    area(20, 1, "Front bed");
    add("cultures", {{"culturecd", "W"}, {"culturede", "Water"}, {"culturedea", "Watered"}});
    const qint64 b = batch(4, "B4");
    const qint64 first =
        specimen(1, 1, "2024-1-1", {{"batchno", 4}, {"smnsqty", 3}, {"grno", 20}, {"gnareacd", 1}});
    specimen(1, 2, "2024-1-2", {{"batchno", 4}, {"smnsqty", 2}, {"showto", 2023}});
    specimen(1, 3, "other", {{"batchno", 5}});
    // Three events compete for the split date. The expected line takes 1 June, the one with
    // neither a task number nor status X.
    event(1, 1, QDate(2024, 5, 1), "W", {{"taskno", 7}});
    event(1, 1, QDate(2024, 6, 1), "W");
    event(1, 1, QDate(2024, 4, 1), "W", {{"statuscd", "X"}});
    const BatchMembers m = batchMembers(db(), 4, "dd/MM/yyyy");
    ASSERT_EQ(m.rows.size(), 2);
    // The total adds quantities, 3 + 2, and is not a count of rows.
    EXPECT_EQ(m.total, 5);
    EXPECT_EQ(m.rows[0].recno, first);
    EXPECT_EQ(m.rows[0].line, "01/06/2024 " + QString("2024-1-1").leftJustified(15) + "    3 " +
                                  QString("Watered").leftJustified(25) + " " +
                                  QString("Front bed").leftJustified(50) + " Living");
    // Without event and area the columns are filled with spaces, so the rows stay aligned under
    // the titles. The status is blank here, where showto is 2023.
    EXPECT_EQ(m.rows[1].line, QString(10, ' ') + " " + QString("2024-1-2").leftJustified(15) + "    2 " +
                                  QString(25, ' ') + " " + QString(50, ' ') + " ");
    EXPECT_TRUE(batchColumnTitles().startsWith("Split Date|Accession      | Qty|"));
    (void)b;
}

TEST_F(Batches, ApplyingTheBatchPageChecksInOrder)
{
    const qint64 b = batch(4, "B4", 5);
    batch(5, "TAKEN");
    batch(6, "FREED", 1, true);
    specimen(1, 1, "a", {{"batchno", 4}, {"smnsqty", 3}});
    struct Case {
        const char* ref;
        int qty;
        BatchRefusal expected;
    };
    // The member holds 3, so a quantity of 2 is refused and 3 passes. A reference in use is found
    // whatever its letters, a deleted batch's reference may be taken, and the batch's own is no
    // conflict.
    const Case cases[] = {
        {" ", 5, BatchRefusal::BlankRef},      {"B4", 0, BatchRefusal::ZeroQty},
        {"B4", 2, BatchRefusal::BelowMembers}, {"taken", 3, BatchRefusal::RefInUse},
        {"freed", 3, BatchRefusal::None},      {"B4", 3, BatchRefusal::None},
    };
    // The cases share one row, so their order matters: "freed" is stored first and the last case
    // sets B4 again, which the query below expects.
    for (const Case& c : cases)
        EXPECT_EQ(applyBatch(s, b, c.ref, c.qty, "notes"), c.expected) << c.ref << c.qty;
    EXPECT_EQ(get("SELECT batchref || '/' || batchqty || '/' || batchnotes FROM batches WHERE recno = ?", {b})
                  .toString(),
              "B4/3/notes");
    s.VQreadonly = true;
    EXPECT_THROW(applyBatch(s, b, "B9", 3, {}), db::DbError);
}

} // namespace
