/*
 * Types into the plant picker's boxes and checks what its two lists then show. Text in TG, TS or
 * TC fills the suggestion list arx. A genus or species chosen there lists its plants in myPLTSx,
 * where a click gives the result, while a chosen cultivar ends the screen at once. Each test hands
 * open a lambda that works the screen, and the exit code and picked plant number are read from
 * what open returns.
 */
#include "TaxonomyScreenFixture.h"
#include "taxonomy/screens/PlantPicker.h"
#include "taxonomy/screens/PlantPickerContract.h"

namespace mb::test {
namespace {

using taxonomy::PlantPicker;

struct PickerScreen : TaxonomyScreenTest {
    // The rows are chosen for their gaps. Both genera begin with "Ac", so two letters match both.
    // Acanthus has no plants, and neither has the species pseudoplatanus, which gives the "None"
    // case. Plants 11 and 12 share one species and differ only in cultivar and colour.
    PickerScreen()
    {
        add("gendata", {{"genuscd", 10}, {"genus", "Acer"}});
        add("gendata", {{"genuscd", 20}, {"genus", "Acanthus"}});
        add("specdata", {{"genuscd", 10}, {"speciescd", 2}, {"species", "palmatum"}});
        add("specdata", {{"genuscd", 10}, {"speciescd", 3}, {"species", "pseudoplatanus"}});
        add("plants", {{"plantno", 11},
                       {"genuscd", 10},
                       {"genus", "Acer"},
                       {"speciescd", 2},
                       {"species", "palmatum"},
                       {"cultivar", "Bloodgood"}});
        add("plants", {{"plantno", 12},
                       {"genuscd", 10},
                       {"genus", "Acer"},
                       {"speciescd", 2},
                       {"species", "palmatum"},
                       {"colour", "red"}});
    }
    static QListWidget* arx(Screen& s) { return widget<QListWidget>(&s, "arx"); }
    static QListWidget* plants(Screen& s) { return widget<QListWidget>(&s, "myPLTSx"); }
};

TEST_F(PickerScreen, AGenusChosenListsItsPlantsAndAClickPicksOne)
{
    const ChildResult r = open(PlantPicker::kName, {}, [&](Screen& s) {
        typeText(&s, "TG", "a");
        EXPECT_FALSE(arx(s)->isVisible());
        // Keystrokes add to the box, so it now holds "ac". One letter left the list hidden; the
        // second brings it up.
        typeText(&s, "TG", "c");
        ASSERT_TRUE(arx(s)->isVisible());
        EXPECT_EQ(texts(arx(s)), (QStringList{"Acanthus", "Acer"}));
        clickRow(arx(s), 1);
        EXPECT_FALSE(arx(s)->isVisible());
        ASSERT_TRUE(plants(s)->isVisible());
        // Plant 12, with a colour and no cultivar, comes before plant 11, although 11 was added
        // first. Tests that click row 0 rely on this order.
        EXPECT_EQ(texts(plants(s)), (QStringList{"Acer palmatum(red)", "Acer palmatum 'Bloodgood'"}));
        // Typing again hides the plants until a new choice.
        typeText(&s, "TS", "ps");
        EXPECT_FALSE(plants(s)->isVisible());
        // "ps" matches only pseudoplatanus, so row 0 is a species without plants.
        clickRow(arx(s), 0);
        EXPECT_EQ(texts(plants(s)), QStringList{"None"});
        clickRow(plants(s), 0); // nothing to pick
        EXPECT_TRUE(s.isVisible());
        typeText(&s, "TG", "x"); // "acx" matches nothing
        EXPECT_FALSE(arx(s)->isVisible());
        click(&s, "cmdClose");
    });
    EXPECT_EQ(r.code, QDialog::Rejected);
}

// Many species of two letters: the list shows the first page at the
// keystroke and reads the rest while the screen is idle, row for row as the
// whole read; a row of a later page lists its own species' plants.
TEST_F(PickerScreen, ALongSpeciesListShowsItsFirstPageAtOnceAndTheRestWhileIdle)
{
    // The number is padded to three digits, so Pa000 to Pa249 sort the same as text and as
    // numbers. Digits sort before letters, which leaves palmatum last. With it the prefix "pa"
    // matches 251 rows; pseudoplatanus stays out.
    for (int i = 0; i < 250; ++i)
        add("specdata", {{"genuscd", 20},
                         {"speciescd", 10 + i},
                         {"species", QStringLiteral("Pa%1").arg(i, 3, 10, QLatin1Char('0'))}});
    open(PlantPicker::kName, {}, [&](Screen& s) {
        typeText(&s, "TS", "pa");
        // This count has to be taken before the clock runs, since the idle reads then add the
        // other 151 rows.
        EXPECT_EQ(arx(s)->count(), 100);
        EXPECT_TRUE(clock.runUntilIdle());
        QStringList whole;
        for (const taxonomy::Suggestion& sg : taxonomy::speciesSuggestions(session.data(), "pa"))
            whole << sg.text;
        // A fatal check, because last() must not be called on an empty list.
        ASSERT_EQ(whole.size(), 251);
        EXPECT_EQ(texts(arx(s)), whole);
        ASSERT_EQ(whole.last(), "Acer palmatum");
        arx(s)->scrollToBottom();
        clickRow(arx(s), 250);
        EXPECT_EQ(texts(plants(s)), (QStringList{"Acer palmatum(red)", "Acer palmatum 'Bloodgood'"}));
        click(&s, "cmdClose");
    });
}

TEST_F(PickerScreen, ACultivarPicksItsPlantAtOnce)
{
    const ChildResult r = open(PlantPicker::kName, {}, [&](Screen& s) {
        // An underscore stands for any one character in an SQL LIKE pattern, so unescaped "B_"
        // would find Bloodgood. The hidden list shows that it is matched literally.
        typeText(&s, "TC", "B_");
        EXPECT_FALSE(arx(s)->isVisible());
        // Without the clear the box would go on to hold "B_BL".
        widget<QLineEdit>(&s, "TC")->clear();
        typeText(&s, "TC", "BL");
        ASSERT_TRUE(arx(s)->isVisible());
        EXPECT_EQ(texts(arx(s)), QStringList{"'Bloodgood' in Acer"});
        // No close button is clicked after this: the pick itself ends the screen with Accepted.
        clickRow(arx(s), 0);
    });
    EXPECT_EQ(r.code, QDialog::Accepted);
    EXPECT_EQ(resultOf<PlantPickerContract>(r, session).plantno, 11);
}

// Many cultivars of two letters: the first page at the keystroke, the rest
// while idle, row for row as the whole read; a row of a later page picks its
// own plant.
TEST_F(PickerScreen, ALongCultivarListShowsItsFirstPageAtOnceAndAPickFromALaterPageIsItsPlant)
{
    // Each cultivar name is given twice, to Zelkova for an even i and to Acanthus for the odd i
    // after it, so plant number order differs from list order within a pair. For i = 248 the name
    // is Bl124, the genus Zelkova and the plant number 1248.
    for (int i = 0; i < 250; ++i)
        add("plants", {{"plantno", 1000 + i},
                       {"genuscd", 20},
                       {"genus", i % 2 ? "Acanthus" : "Zelkova"},
                       {"speciescd", 2},
                       {"species", "palmatum"},
                       {"cultivar", QStringLiteral("Bl%1").arg(i / 2, 3, 10, QLatin1Char('0'))}});
    const ChildResult r = open(PlantPicker::kName, {}, [&](Screen& s) {
        typeText(&s, "TC", "bl");
        EXPECT_EQ(arx(s)->count(), 100);
        EXPECT_TRUE(clock.runUntilIdle());
        QStringList whole;
        for (const taxonomy::Suggestion& sg : taxonomy::cultivarSuggestions(session.data(), "bl"))
            whole << sg.text;
        ASSERT_EQ(whole.size(), 251);
        EXPECT_EQ(texts(arx(s)), whole);
        // Rows 248 and 249 are the two Bl124 plants, Acanthus first, and Bloodgood follows as row
        // 250. Row 249 is therefore plant 1248; a pick that went by insertion order would give
        // 1249.
        ASSERT_EQ(whole.at(249), "'Bl124' in Zelkova");
        arx(s)->scrollToBottom();
        clickRow(arx(s), 249);
    });
    EXPECT_EQ(r.code, QDialog::Accepted);
    EXPECT_EQ(resultOf<PlantPickerContract>(r, session).plantno, 1248);
}

TEST_F(PickerScreen, APlantLineClickedIsTheResult)
{
    const ChildResult r = open(PlantPicker::kName, {}, [&](Screen& s) {
        typeText(&s, "TS", "pal");
        clickRow(arx(s), 0);
        EXPECT_EQ(texts(plants(s)).size(), 2);
        // Row 0 is the red plant without a cultivar, hence number 12 in the result.
        clickRow(plants(s), 0);
    });
    EXPECT_EQ(resultOf<PlantPickerContract>(r, session).plantno, 12);
}

} // namespace
} // namespace mb::test
