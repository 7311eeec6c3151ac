/*
 * Checks how accession numbers are suggested, matched and continued against specimen rows that the
 * test itself stores. In the table-driven tests, a case fills a database through its rows
 * function, then one suggestion function reads it and the text is compared. Several cases share
 * numbers such as 2024-57-1, so they get a new Rows in the loop instead of the database of the
 * running test. The remaining tests work directly on that database, and the last one writes the
 * style row through the session s and reads it back.
 */
#include "SpecimenFixture.h"
#include "specimens/Accession.h"
#include "specimens/SpecimenRecord.h"

#include <functional>

using namespace mb;
using namespace mb::specimens;
using mb::test::SpecimenFixture;

namespace {

// Kept apart from ::testing::Test, which is abstract, so that a test body can create a Rows per
// case. Accession joins the two for TEST_F.
struct Rows : SpecimenFixture {
    // Specimens of plant `plantno` numbered year-plant-seq for seqs from..to.
    void yearPlant(int year, qint64 plantno, int from, int to)
    {
        // Both ends count, and nothing is stored when to is below from. n serves as specimen
        // number and as smnseqno: 2023, plant 57, 1 to 3 gives 2023-57-1 to 2023-57-3.
        for (int n = from; n <= to; ++n)
            specimen(plantno, n, QString("%1-%2-%3").arg(year).arg(plantno).arg(n),
                     {{"smnyear", year}, {"smnseqno", n}});
    }
};
struct Accession : ::testing::Test, Rows {};

TEST_F(Accession, YearPlantSequenceSteps)
{
    struct Case {
        const char* what;
        std::function<void(Rows&)> rows;
        int year;
        qint64 plantno;
        const char* expected;
    };
    // With 1 to 10 stored, the greatest text is 2024-57-9, and one more would give the used 10;
    // comparing numbers gives 11. The last case stores 2024-57-1 under plant 9 and without a year
    // field, so it is the number's text that rules out sequence 1.
    const Case cases[] = {
        {"an empty table", [](Rows&) {}, 2024, 57, "2024-57-1"},
        {"past nine, though 9 sorts above 10", [](Rows& f) { f.yearPlant(2024, 57, 1, 10); }, 2024, 57,
         "2024-57-11"},
        {"plant 123 with 1 to 10", [](Rows& f) { f.yearPlant(2024, 123, 1, 10); }, 2024, 123, "2024-123-11"},
        {"another year's numbers do not count", [](Rows& f) { f.yearPlant(2023, 57, 1, 3); }, 2024, 57,
         "2024-57-1"},
        {"a split dated 2023", [](Rows& f) { f.yearPlant(2023, 57, 1, 3); }, 2023, 57, "2023-57-4"},
        {"a deleted number is given again",
         [](Rows& f) {
             f.yearPlant(2024, 57, 1, 2);
             // yearPlant returns no recno, so the row is found by its number. Once it is deleted,
             // sequence 1 alone is live and 2 is offered again.
             f.deleted("specimen",
                       f.get("SELECT recno FROM specimen WHERE gardref = '2024-57-2'").toLongLong());
         },
         2024, 57, "2024-57-2"},
        {"a number in use in other letters", [](Rows& f) { f.specimen(9, 1, "2024-57-1"); }, 2024, 57,
         "2024-57-2"},
    };
    for (const Case& c : cases) {
        Rows f;
        c.rows(f);
        int seq = 0;
        // The sequence also comes back through the pointer. Rebuilding the number from it shows
        // that text and sequence agree.
        EXPECT_EQ(suggestYearPlant(f.db(), c.year, c.plantno, &seq), c.expected) << c.what;
        EXPECT_EQ(QString("%1-%2-%3").arg(c.year).arg(c.plantno).arg(seq), c.expected) << c.what;
    }
}

TEST_F(Accession, YearAndAcquisitionNumber)
{
    struct Case {
        const char* what;
        std::function<void(Rows&)> rows;
        AccessionStyle style;
        int typedAcq;
        int typedSeq;
        const char* expected;
    };
    AccessionStyle letters{2, "Y", true, true, "-", "-", true, true};
    AccessionStyle numbers = letters;
    numbers.alphasmncd = false;
    // elt1 "A" puts the acquisition number before the year. The second separator is given as "-"
    // but switched off, so the result is 1/2024A.
    AccessionStyle acqFirst{2, "A", true, false, "/", "-", false, true};
    auto acquisitions = [](Rows& f) {
        // The numbers x1 to x6 say nothing about acquisitions, so the expected 7 can come only
        // from the smnyear and acqno fields.
        for (int a = 1; a <= 6; ++a)
            f.specimen(1, a, QString("x%1").arg(a), {{"smnyear", 2024}, {"acqno", a}, {"smnseqcd", "A"}});
    };
    // Letters A and b are taken in the third case, and the small b counts as B, which leaves C. In
    // the first numbers case the stored row has no acqno, so acquisition 1 is still offered, and
    // 001 is passed over because its full text is in use.
    const Case cases[] = {
        {"an empty table", [](Rows&) {}, letters, 0, 0, "2024-0001-A"},
        {"acquisitions 1 to 6 in use", acquisitions, letters, 0, 0, "2024-0007-A"},
        {"a typed acquisition number keeps and takes the first free letter",
         [](Rows& f) {
             f.specimen(1, 1, "a", {{"smnyear", 2024}, {"acqno", 3}, {"smnseqcd", "A"}});
             f.specimen(1, 2, "b", {{"smnyear", 2024}, {"acqno", 3}, {"smnseqcd", "b"}});
         },
         letters, 3, 0, "2024-0003-C"},
        {"numbers: the first free sequence", [](Rows& f) { f.specimen(1, 1, "2024-0001-001"); }, numbers, 0,
         0, "2024-0001-002"},
        {"numbers: a typed sequence stays", [](Rows&) {}, numbers, 0, 7, "2024-0001-007"},
        {"acquisition first, no zeros, one separator", [](Rows&) {}, acqFirst, 0, 0, "1/2024A"},
    };
    for (const Case& c : cases) {
        Rows f;
        c.rows(f);
        AccessionFields fields;
        // Zero means nothing typed. The call reads these two fields and writes its suggestion into
        // the same struct.
        fields.acqno = c.typedAcq;
        fields.smnseqno = c.typedSeq;
        suggestYearAcquisition(f.db(), c.style, 2024, fields);
        EXPECT_EQ(fields.gardref, c.expected) << c.what;
        EXPECT_EQ(fields.smnyear, 2024) << c.what;
    }
}

TEST_F(Accession, AllLettersTakenOffersA)
{
    // Takes A to Z for acquisition 5 of 2024, so no letter is free.
    for (int i = 0; i < 26; ++i)
        specimen(1, i + 1, QString("n%1").arg(i),
                 {{"smnyear", 2024}, {"acqno", 5}, {"smnseqcd", QString(QChar('A' + i))}});
    AccessionFields f;
    f.acqno = 5;
    suggestYearAcquisition(db(), {2, "Y", true, true, "-", "-", true, true}, 2024, f);
    // The fallback is A even though the first row holds it, so a suggested letter is no proof that
    // it is free.
    EXPECT_EQ(f.smnseqcd, "A");
    EXPECT_TRUE(accessionInUse(db(), "n0"));
}

TEST_F(Accession, FreeStyleIsUniqueWithinTheArea)
{
    plant(1, "acer", "palmatum");
    // Without a genus the common name serves: punctuation and spaces go and eight letters stay, so
    // "St. John's wort" becomes StJohnsw.
    plant(2, "", "", "", {{"comname", "St. John's wort"}});
    plant(3, "");
    // Area 1 of gardener 20 holds ACER1 and Acer10, while Acer2 lies with gardener 21. For 20/1
    // the number 1 is therefore taken, whatever its letters, and 2 is free.
    specimen(1, 1, "ACER1", {{"grno", 20}, {"gnareacd", 1}});
    specimen(1, 2, "Acer2", {{"grno", 21}, {"gnareacd", 1}});
    specimen(1, 3, "Acer10", {{"grno", 20}, {"gnareacd", 1}});
    EXPECT_EQ(suggestFreeStyle(db(), 1, 20, 1), "Acer2");
    EXPECT_EQ(suggestFreeStyle(db(), 1, 0, 0), "Acer1");
    EXPECT_EQ(suggestFreeStyle(db(), 2, 20, 1), "StJohnsw1");
    // A plant without any name and a plant that does not exist both give no suggestion.
    EXPECT_EQ(suggestFreeStyle(db(), 3, 20, 1), std::nullopt);
    EXPECT_EQ(suggestFreeStyle(db(), 99, 20, 1), std::nullopt);
}

TEST_F(Accession, TheMatchListOffersEachNumberOnce)
{
    specimen(1, 1, "ACER-PALM-009");
    specimen(1, 2, "acer-palm-009");
    specimen(1, 3, "Acer-palm-010");
    deleted("specimen", specimen(1, 4, "ACER-OLD"));
    specimen(1, 5, "2019-1-1");
    specimen(1, 6, "2019-1-2");

    // The leading space and the small letters do not matter. The two spellings of 009 count as one
    // number and the deleted row is left out, so two rows remain.
    const AccessionMatches a = accessionMatches(db(), " ac");
    EXPECT_FALSE(a.numberMode);
    ASSERT_EQ(a.rows.size(), 2);
    EXPECT_EQ(a.rows[0].gardref, "ACER-PALM-009");
    EXPECT_EQ(a.rows[1].gardref, "Acer-palm-010");

    const AccessionMatches n = accessionMatches(db(), "20");
    EXPECT_TRUE(n.numberMode);
    ASSERT_EQ(n.rows.size(), 2);
    // In number mode the later number comes first, the reverse of the order of the letter matches
    // above.
    EXPECT_EQ(n.rows[0].gardref, "2019-1-2");
    // "a" begins several stored numbers, so the empty list shows that one letter is too short to
    // search with.
    EXPECT_TRUE(accessionMatches(db(), "a").rows.isEmpty());
    EXPECT_TRUE(accessionMatches(db(), "zz").rows.isEmpty());
    EXPECT_FALSE(readsAsNumber("0A"));
    EXPECT_TRUE(readsAsNumber("2A"));
}

TEST_F(Accession, APickFillsTheNextFreeNumber)
{
    specimen(1, 1, "ACER-PALM-009");
    specimen(1, 2, "ACER-PALM-011");
    specimen(1, 3, "2019.0001");
    specimen(1, 4, "X9");
    struct Case {
        const char* picked;
        bool numberMode;
        std::optional<QString> expected;
    };
    // Digits keep their width (009 to 010), used numbers are skipped (011, so 012) and X9 may grow
    // to X10. A bare year gets .0001 or the next free one. A text of 15 characters comes back
    // unchanged. With 2024 as the current year, 2026 is accepted, but 2027 and 1234 give nothing.
    const Case cases[] = {
        {"ACER-PALM-009", false, QString("ACER-PALM-010")},
        {"ACER-PALM-010", false, QString("ACER-PALM-012")},
        {"ACER", false, QString("ACER1")},
        {"2019", true, QString("2019.0002")},
        {"2020", true, QString("2020.0001")},
        {"ABCDEFGHIJKLMNO", false, QString("ABCDEFGHIJKLMNO")},
        {"X9", false, QString("X10")},
        {"1234-1", true, std::nullopt},
        {"2027-5", true, std::nullopt},
        {"2026-5", true, QString("2026-6")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextAfterPick(db(), c.picked, c.numberMode, 2024), c.expected) << c.picked;
}

TEST_F(Accession, TheStyleRowIsWrittenWholeOrByNumber)
{
    style(2, "A", true, false);
    // With false as last argument just the style number is stored: elt1 stays "A" although "Y" is
    // passed.
    writeAccessionStyle(s, {1, "Y", false, false, "x", "y", true, false}, false);
    AccessionStyle st = readAccessionStyle(db());
    EXPECT_EQ(st.accstyleno, 1);
    EXPECT_EQ(st.elt1, "A");
    EXPECT_TRUE(st.alphasmncd);
    writeAccessionStyle(s, {2, "Y", false, true, "", "-", true, false}, true);
    st = readAccessionStyle(db());
    EXPECT_EQ(st.elt1, "Y");
    EXPECT_FALSE(st.yesno1);
    // An empty separator is read back as one space.
    EXPECT_EQ(st.sep1char, " ");
    EXPECT_FALSE(st.alphasmncd);
    EXPECT_EQ(count("specstyl"), 1);

    s.VQreadonly = true;
    // On a read-only session the write throws, and style 2 is still in force afterwards.
    EXPECT_THROW(writeAccessionStyle(s, {3}, false), db::DbError);
    EXPECT_EQ(readAccessionStyle(db()).accstyleno, 2);
}

} // namespace
