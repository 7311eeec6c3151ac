/*
 * Checks the helpers behind the plant name boxes. The NameBoxes tests work on plain strings: they
 * tidy typed text while keeping the cursor in place, quote and cut cultivar names, and join the
 * parts of a name. The GenusCheckTest tests need a database, because checkGenus compares a typed
 * genus with the stored ones and answers with the codes to use, the species text and whether the
 * user must pick a species. The prefix suggestions for genus and family are looked up there too.
 */
#include "taxonomy/NameHelpers.h"

#include "TaxonomyFixture.h"

namespace mb::taxonomy {
namespace {

// The multiplication sign, which marks a hybrid in a composed name; in the boxes the user types
// the letter x instead.
const QString kX = QString(QChar(0x00D7));

TEST(NameBoxes, GenusAndSpeciesTypingTidiesTextCursorAndMark)
{
    struct Case {
        bool genus;
        const char* typed;
        int cursor;
        const char* text;
        int outCursor;
        bool hybrid;
    };
    // In the first row the leading "x " is taken off and reported as hybrid, so six characters
    // become four and the cursor moves from 6 to 4. A lone "x " leaves no text, but the mark still
    // counts.
    const Case cases[] = {
        {true, "x rosa", 6, "Rosa", 4, true}, // the mark, not the letters
        {true, "X ROSA", 6, "Rosa", 4, true},
        {true, "acer  ", 6, "Acer ", 5, false},  // two blanks after a word keep one
        {true, "acer  ", 2, "Acer", 2, false},   // cursor inside: no blank kept
        {true, "  acer", 6, "Acer", 4, false},   // leading blanks go, cursor follows
        {true, "rosa x", 6, "Rosa X", 6, false}, // a mark only in front
        {true, "x ", 2, "", 0, true},
        {false, "x Gallica", 9, "gallica", 7, true}, // species in small letters
        {false, "ALBA  ", 6, "alba ", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedName t = c.genus ? tidyTypedGenus(c.typed, c.cursor) : tidyTypedSpecies(c.typed, c.cursor);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.cursor, c.outCursor);
        EXPECT_EQ(t.hybrid, c.hybrid);
    }
}

TEST(NameBoxes, CultivarLosesApostrophesAndIsCutToForty)
{
    // Five over the limit of forty. The apostrophes are added after the cut, so the text shown is
    // 42 characters long.
    const QString fortyFive = QString(45, 'a');
    struct Case {
        QString box;
        QString stored;
        QString shown; // proper case
        bool truncated;
    };
    // Apostrophes and blanks are stripped from both ends even when mixed. A box of nothing but
    // blanks stays empty and gets no apostrophes.
    const Case cases[] = {
        {"'Abc'", "Abc", "'Abc'", false},
        {"'' ' abc def  ''", "abc def", "'Abc Def'", false},
        {"   ", "", "", false},
        {fortyFive, QString(40, 'a'), "'A" + QString(39, 'a') + "'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        EXPECT_EQ(storedCultivar(c.box), c.stored);
        const CultivarBox box = tidyCultivarBox(c.box, true);
        EXPECT_EQ(box.text, c.shown);
        EXPECT_EQ(box.truncated, c.truncated);
    }
    // With false the letters keep the case they were typed in, while the doubled apostrophes still
    // shrink to one on each side.
    EXPECT_EQ(tidyCultivarBox("''big red''", false).text, "'big red'");
    EXPECT_TRUE(cultivarTooLongMessage().startsWith("Cultivar Name is too long to fit"));
}

TEST(NameBoxes, ComposedNamesShowTheSpeciesMarkOneWay)
{
    NameParts p;
    // Trailing blanks stand for a padded genus; they must not show at the end or double the blank
    // before the next part.
    p.genus = "Rosa  ";
    EXPECT_EQ(composeName(p), "Rosa"); // no trailing blank
    p.hybridSP = kX;
    p.species = "gallica";
    p.cultivar = "'Versicolor'";
    p.collector = "BSWJ 123";
    p.colour = "pink";
    EXPECT_EQ(composeName(p), "Rosa " + kX + " gallica 'Versicolor' BSWJ 123 (pink)");
    p.hybridG = kX;
    // The cultivar now comes without apostrophes, and the result still has exactly one pair.
    // originalName also puts the collector in brackets, which composeName does not.
    p.cultivar = "Versicolor";
    EXPECT_EQ(originalName(p),
              "Original Plant Name = " + kX + "Rosa " + kX + " gallica 'Versicolor' (BSWJ 123) (pink)");
}

TEST(NameBoxes, ComplexNamesAndCollectorFlags)
{
    EXPECT_EQ(splitOddName(" Long form *** short ").full, "Long form");
    EXPECT_EQ(splitOddName(" Long form *** short ").shortName, "short");
    EXPECT_EQ(splitOddName("One form").shortName, "");
    // Both halves are trimmed before joining. With no short form the separator is left out, so
    // that splitting gives an empty short name again.
    EXPECT_EQ(joinOddName("Long  ", " short"), "Long***short");
    EXPECT_EQ(joinOddName("Long", ""), "Long");
    for (const auto& [flag, meaning] :
         {std::pair{"C", "Collector"}, std::pair{"A", "Author"}, std::pair{"B", "Coll&Author"},
          std::pair{"L", "Colour"}, std::pair{"Q", "Coll/Auth"}})
        EXPECT_EQ(coauMeaning(flag), meaning) << flag;
    EXPECT_TRUE(validCoauFlag("B"));
    EXPECT_FALSE(validCoauFlag(""));
}

class GenusCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.genus(10, "Acer", {{"hybridg", "+"}});
        g.genus(20, "Rosa");
        for (int i = 1; i <= 5; ++i)
            g.plant(i, 10, "Acer", 2, "palmatum");
        g.plant(6, 20, "Rosa", 1, "");
        // Betula gets a plant but no genus row of its own here, so a suggestion with code 30 has
        // to come from the plants.
        g.plant(7, 30, "Betula", 3, "pendula");
    }

    // Describes a plant that is now genus genuscd, species 2 palmatum. The box matches the species
    // unless a test passes another text.
    GenusCheck check(const QString& typed, qint64 genuscd, bool alone, const QString& box = "palmatum")
    {
        GenusCheckInput in;
        in.typedGenus = typed;
        in.genuscd = genuscd;
        in.speciescd = 2;
        in.species = "palmatum";
        in.speciesBox = box;
        // Whether the plant is alone in its genus is passed in, so a test can say true although
        // five Acer plants are stored.
        in.oneOldGC = alone;
        in.initno = g.s().initno;
        return checkGenus(g.db(), in);
    }

    test::Garden g;
};

TEST_F(GenusCheckTest, OutcomesByTypedGenusAndWhetherThePlantIsAlone)
{
    const qint64 initno = g.s().initno;
    struct Case {
        const char* typed;
        qint64 genuscd;
        bool alone;
        GenusCheck::Kind kind;
        qint64 ngenuscd;
        qint64 nspeciescd;
        bool typedSpecies;
        bool picker;
        const char* genus;
    };
    // A new spelling of a genus shared with other plants gets initno for both codes, while a plant
    // that is alone keeps 10 and 2 under the new text. "rosa" meets a stored genus, so its code
    // 20, species code 1 and stored spelling are taken and the picker opens. An unknown name
    // follows the same split: renamed in place when alone, otherwise new codes.
    const Case cases[] = {
        {"Acer", 10, false, GenusCheck::Kind::OwnGenus, 10, 2, false, false, "Acer"},
        {"acer", 10, false, GenusCheck::Kind::RespellAll, initno, initno, true, false, "acer"},
        {"ACER", 10, true, GenusCheck::Kind::OwnGenus, 10, 2, false, false, "ACER"},
        {"rosa", 10, false, GenusCheck::Kind::OtherGenus, 20, 1, false, true, "Rosa"},
        {"Malus", 10, true, GenusCheck::Kind::RenameAlone, 10, 2, false, false, "Malus"},
        {"Malus", 10, false, GenusCheck::Kind::NewName, initno, initno, true, false, "Malus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const GenusCheck r = check(c.typed, c.genuscd, c.alone);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.ngenuscd, c.ngenuscd);
        EXPECT_EQ(r.nspeciescd, c.nspeciescd);
        EXPECT_EQ(r.speciesTyped, c.typedSpecies);
        EXPECT_EQ(r.openPicker, c.picker);
        EXPECT_EQ(r.genus.trimmed(), c.genus);
        // The genus comes back padded to 30 characters, hence the trim in the comparison above.
        EXPECT_EQ(r.genus.size(), 30);
    }
    const GenusCheck other = check("ROSA", 10, false);
    EXPECT_EQ(other.tip, "This NEW Genus already exists\n\nSelect a Species from the next screen");
    EXPECT_EQ(other.species, QString(30, ' '));
    // An empty mark means the genus was found and has none; for a genus that is not stored there
    // is no value at all.
    ASSERT_TRUE(other.hybridG.has_value());
    EXPECT_EQ(*other.hybridG, "");
    EXPECT_EQ(*check("Acer", 10, false).hybridG, "+");
    EXPECT_FALSE(check("Malus", 10, false).hybridG.has_value());
}

TEST_F(GenusCheckTest, AChangedSpeciesBoxSendsTheUserToThePicker)
{
    // The genus is unchanged but the box says rubrum where the plant has palmatum. The old species
    // code and name stay in the result, and the picker is what settles the new one.
    const GenusCheck r = check("Acer", 10, false, "rubrum");
    EXPECT_TRUE(r.openPicker);
    EXPECT_EQ(r.tip, "Select a Species from the next screen");
    EXPECT_EQ(r.nspeciescd, 2);
    EXPECT_EQ(r.species, "palmatum");
}

TEST_F(GenusCheckTest, SuggestionsTakeThePrefixAsTextNeverAsAPattern)
{
    g.f.add("families", {{"family", "Sapindaceae"}, {"famno", 1}, {"ucode", "U"}});
    g.f.add("families", {{"family", "Rosaceae"}, {"famno", 2}, {"ucode", "U"}});
    EXPECT_EQ(suggestGenus(g.db(), "ac")->genus, "Acer");
    EXPECT_EQ(suggestGenus(g.db(), "BET")->genuscd, 30);
    EXPECT_EQ(suggestGenus(g.db(), "")->genus, "Acer"); // an empty box: the first plant
    // As a LIKE pattern "A_er" would match Acer and "%" would match every name; taken as plain
    // text, neither starts a stored genus.
    EXPECT_FALSE(suggestGenus(g.db(), "A_er").has_value());
    EXPECT_FALSE(suggestGenus(g.db(), "%").has_value());
    EXPECT_EQ(*suggestFamily(g.db(), "ros"), "Rosaceae");
    // Rosaceae was added second, so for an empty box the order is by name and not by entry.
    EXPECT_EQ(*suggestFamily(g.db(), ""), "Rosaceae");
    EXPECT_FALSE(suggestFamily(g.db(), "R_s").has_value());
}

} // namespace
} // namespace mb::taxonomy
