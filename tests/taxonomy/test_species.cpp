/*
 * Checks the species list and the species editor's add, change and delete against rows planted in
 * a test::Garden. Rows go in through the garden, the taxonomy function runs on g.db(), and the
 * result is read back as an outcome, a listing or a direct query. Database tests build their own
 * garden, so codes and names used in one cannot affect another. The typing test needs no database.
 */
#include "taxonomy/Species.h"

#include "TaxonomyFixture.h"

namespace mb::taxonomy {
namespace {

const QString kX = QString(QChar(0x00D7));

// Joins the lines as text=code entries, so that one comparison covers wording, order and codes
// together.
QString texts(const QVector<SpeciesLine>& lines)
{
    QStringList out;
    for (const SpeciesLine& l : lines)
        out << l.text + "=" + QString::number(l.code);
    return out.join('|');
}

TEST(SpeciesList, SpeciesByNameWithoutDivisionRowsThenNA)
{
    test::Garden g;
    // Code 1 is offered even while the genus has no rows.
    EXPECT_EQ(texts(speciesList(g.db(), 10)), "N/A=1");
    g.species(10, 1, "");
    g.species(10, 2, "rubrum");
    g.species(10, 3, "freemanii", {{"hybridsp", kX}});
    g.species(10, 4, "Red");
    g.division(10, 4, 0, "Reds");
    g.db().markDeleted("specdata", g.species(10, 5, "gone"));
    g.species(10, 6, "Palmatum");
    // The order goes by character code on the name without its mark: P comes before f, and the
    // mark does not send freemanii to the end. Code 4 is left out because a division has it, code
    // 5 because its row is deleted. With a blank row for code 1 in place, that entry's text ends
    // in a space.
    EXPECT_EQ(texts(speciesList(g.db(), 10)), "Palmatum=6|" + kX + " freemanii=3|rubrum=2|N/A =1");
}

TEST(SpeciesCodes, ANewSpeciesTakesACodeNoRowDivisionOrPlantHasUsed)
{
    struct Case {
        const char* what;
        std::function<void(test::Garden&)> setup;
        qint64 code;
    };
    // The expected code is one above the highest used, and at least 2 because 1 is the N/A entry.
    // Deleted rows still count: with 2 live and 3 deleted, the new code is 4.
    const Case cases[] = {
        {"first species", [](test::Garden&) {}, 2},
        {"above divisions' notes rows", [](test::Garden& g) { g.species(10, 7, "Div"); }, 8},
        {"divisions 2 and 3",
         [](test::Garden& g) {
             g.division(10, 2, 0, "A");
             g.division(10, 3, 0, "B");
         },
         4},
        {"a deleted highest code",
         [](test::Garden& g) {
             g.species(10, 2, "a");
             g.db().markDeleted("specdata", g.species(10, 3, "b"));
         },
         4},
        {"a division whose notes row went", [](test::Garden& g) { g.division(10, 9, 0, "C"); }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Garden g;
        c.setup(g);
        const AddedSpecies a =
            addSpecies(g.db(), 10, "newone", kX, "TREE", {{"height1", 300}, {"genus", "no"}});
        EXPECT_EQ(a.outcome, SpeciesEdit::Done);
        EXPECT_EQ(a.code, c.code);
        // A null in one of the joined columns would make the whole SQL text null, so this
        // comparison also shows that all four were written.
        EXPECT_EQ(
            g.get("SELECT species || '/' || hybridsp || '/' || \"group\" || '/' || height1 FROM specdata "
                  "WHERE speciescd = ? AND deleted = 0",
                  {c.code})
                .toString(),
            "newone/" + kX + "/TREE/300");
    }
}

TEST(SpeciesEditor, RefusalsAndWhatChangeAndDeleteTouch)
{
    test::Garden g;
    // The garden returns the row's recno, which changeSpecies takes as well as the code.
    const qint64 rubrum = g.species(10, 2, "rubrum", {{"group", "TREE"}});
    g.species(10, 4, "Reds"); // a division's notes row
    // The group differs from the species' TREE, so the test can tell whether a change of species
    // type reaches the plant.
    g.plant(1, 10, "Acer", 2, "rubrum", {{"group", "SHRUB"}});
    EXPECT_EQ(addSpecies(g.db(), 10, " ", "", "TREE", {}).outcome, SpeciesEdit::Blank);
    EXPECT_EQ(addSpecies(g.db(), 10, "x", "", "", {}).outcome, SpeciesEdit::NoType);
    EXPECT_EQ(addSpecies(g.db(), 10, "RUBRUM", "", "TREE", {}).outcome, SpeciesEdit::Exists);
    EXPECT_EQ(addSpecies(g.db(), 10, "reds", "", "TREE", {}).outcome, SpeciesEdit::Exists);
    EXPECT_EQ(addSpecies(g.db(), 10, "rub", "", "TREE", {}).outcome, SpeciesEdit::Done); // whole names only
    // The name is refused because the add just above took it.
    EXPECT_EQ(changeSpecies(g.db(), 10, 2, rubrum, "rub", "", "TREE"), SpeciesEdit::Exists);
    EXPECT_EQ(changeSpecies(g.db(), 10, 9, 0, "other", "", "TREE"), SpeciesEdit::Missing);

    EXPECT_EQ(changeSpecies(g.db(), 10, 2, rubrum, "rubra", kX, "HEDGE"), SpeciesEdit::Done);
    // A rename is carried into the plant's own species column, while the plant keeps its group.
    EXPECT_EQ(g.get("SELECT species || '/' || \"group\" FROM plants WHERE plantno = 1").toString(),
              "rubra/SHRUB");
    EXPECT_EQ(readSpecies(g.db(), 10, 2)->hybridSP, kX);

    EXPECT_EQ(deleteSpecies(g.db(), 10, 2), SpeciesEdit::HasPlants);
    EXPECT_EQ(deleteSpecies(g.db(), 10, 9), SpeciesEdit::Missing);
    // Plants marked deleted no longer hold the species, so the delete refused above now goes
    // through.
    g.db().exec("UPDATE plants SET deleted = 1");
    EXPECT_EQ(deleteSpecies(g.db(), 10, 2), SpeciesEdit::Done);
    EXPECT_FALSE(readSpecies(g.db(), 10, 2).has_value());
}

TEST(SpeciesEditor, TheBlankSpeciesRowIsMadeOnce)
{
    test::Garden g;
    EXPECT_TRUE(ensureBlankSpecies(g.db(), 10));
    EXPECT_FALSE(ensureBlankSpecies(g.db(), 10));
    EXPECT_EQ(g.count("specdata", "genuscd = 10 AND speciescd = 1"), 1);
}

TEST(SpeciesEditor, TypingTidiesTheNameAndTakesTheMark)
{
    struct Case {
        const char* typed;
        int cursor;
        const char* text;
        int out;
        bool hybrid;
    };
    // The cursor moves back by the characters removed before it: "X  Gallica" loses three, so 10
    // becomes 7. One trailing blank is kept, and a cursor ahead of the removed part stays put.
    const Case cases[] = {
        {"X  Gallica", 10, "gallica", 7, true},
        {"  Alba", 6, "alba", 4, false},
        {"alba  ", 6, "alba ", 5, false},
        {"alba", 2, "alba", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const EditorTyping t = tidyEditorSpecies(c.typed, c.cursor);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.cursor, c.out);
        EXPECT_EQ(t.hybrid, c.hybrid);
    }
}

} // namespace
} // namespace mb::taxonomy
