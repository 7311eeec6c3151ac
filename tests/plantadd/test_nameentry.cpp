#include "plantadd/NameEntry.h"

#include "plantdata/PlantIdentity.h"

#include <gtest/gtest.h>

namespace mb::plantadd {
namespace {

const QString kX(plantdata::kIntergenericMark);

TEST(NameEntry, FinderGenusBox)
{
    const struct {
        const char* typed;
        int caret; // -1: at the end
        const char* text;
        const char* search;
        QString mark;
    } cases[] = {
        // clang-format off
        {"x cupressocyparis", -1, "x Cupressocyparis", "Cupressocyparis", kX},
        {"X LEYLANDII", -1, "x Leylandii", "Leylandii", kX},
        {"\xC3\x97 fatshedera", -1, "x Fatshedera", "Fatshedera", kX},
        {"x ", -1, "x ", "", kX},
        {"+laburnocytisus", -1, "+ Laburnocytisus", "Laburnocytisus", "+"},
        {"+ crataego", -1, "+ Crataego", "Crataego", "+"},
        {"  rosa  ", -1, "Rosa", "Rosa", ""},
        {"rosa gallica", 4, "Rosa", "Rosa", ""},   // cut at the caret
        {"xanthoceras", -1, "Xanthoceras", "Xanthoceras", ""},
        // clang-format on
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const FinderGenus g = typeFinderGenus(typed, c.caret < 0 ? int(typed.size()) : c.caret);
        EXPECT_EQ(g.text, QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(g.searchText, QString::fromUtf8(c.search)) << c.typed;
        EXPECT_EQ(g.mark, c.mark) << c.typed;
    }
    // The hybrid check boxes write the mark in front; the typing rule then shows it.
    EXPECT_EQ(typeFinderGenus(finderGenusWithMark("x Fatshedera", "+"), 99).text, "+ Fatshedera");
    EXPECT_EQ(finderGenusWithMark("+ Fatshedera", kX), "x Fatshedera");
    EXPECT_EQ(finderGenusWithMark("X Fatshedera", ""), "Fatshedera");
}

TEST(NameEntry, AddScreenBoxes)
{
    const struct {
        const char* box;
        const char* typed;
        int caret;
        const char* text;
        QString mark;
    } cases[] = {
        // clang-format off
        {"genus", "x cupressocyparis", -1, "Cupressocyparis", kX},
        {"genus", "+ laburno", -1, "Laburno", "+"},
        {"genus", "+rosa", -1, "Rosa", "+"},       // the mark off first, then proper case
        {"genus", "+ rosa", -1, "Rosa", "+"},
        {"genus", "x rosa", -1, "Rosa", kX},
        {"genus", "\xC3\x97 rosa", -1, "Rosa", kX},
        {"genus", "rosa   ", -1, "Rosa ", ""},
        {"genus", "rosa gallica", 4, "Rosa", ""},
        {"species", "GALLICA", -1, "gallica", ""},
        {"species", "  Gallica  ", -1, "gallica ", ""},
        {"species", "gallica  ", 3, "gallica", ""},
        {"species", "x hybrida", -1, "hybrida", kX},
        {"cultivar", "'blue moon", -1, "blue moon", ""},
        {"cultivar", "  Peace   ", -1, "Peace ", ""},
        // clang-format on
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const int caret = c.caret < 0 ? int(typed.size()) : c.caret;
        const QString box = c.box;
        const Typed t = box == "genus"     ? typeAddGenus(typed, caret)
                        : box == "species" ? typeSpecies(typed, caret)
                                           : typeCultivar(typed, caret);
        EXPECT_EQ(t.text, QString::fromUtf8(c.text)) << c.box << " " << c.typed;
        EXPECT_EQ(t.mark, c.mark) << c.box << " " << c.typed;
    }
}

TEST(NameEntry, LeavingTheCultivarBox)
{
    const QString long41 = QString(41, 'a');
    const struct {
        QString typed;
        bool proper;
        QString shown;
        bool cut;
    } cases[] = {
        {"blue moon", true, "'Blue Moon'", false},
        {"blue moon", false, "'blue moon'", false},
        {"' 'Peace' '", true, "'Peace'", false},
        {"Peace'", false, "'Peace'", false},
        {"''", true, "", false},
        {long41, false, "'" + QString(40, 'a') + "'", true},
        {QString(40, 'b'), false, "'" + QString(40, 'b') + "'", false},
    };
    for (const auto& c : cases) {
        const CultivarLeft r = leaveCultivar(c.typed, c.proper);
        EXPECT_EQ(r.shown(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(r.cut, c.cut) << c.typed.toStdString();
    }
    EXPECT_EQ(cultivarTooLongMessage(),
              "Cultivar Name is too long to fit\n\nMaximum characters allowed is 40\n"
              "The Cultivar Name has been truncated to maximum length");
    EXPECT_EQ(leaveProper("  deep RED ", true), "Deep Red");
    EXPECT_EQ(leaveProper("  deep RED ", false), "deep RED");
}

} // namespace
} // namespace mb::plantadd
