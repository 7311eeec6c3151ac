/*
 * Checks how size entry turns what a user types into stored millimetres, a unit code and a
 * summary, and back again. The first table drives a fresh block through a list of steps and
 * compares what it would store with what its boxes show; the second loads stored sizes and reads
 * them in the user's system. Later tests cover which groups reach the row to be saved, the limits,
 * text in place of numbers, captions and the printed form. Step order matters, because leaving one
 * box can alter the other.
 */
#include "profile/SizeBlock.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by GoogleTest through argument-dependent lookup, so it has to stay in the global namespace
// beside QString; inside mb::profile it would be passed over. toStdString gives UTF-8, so a failed
// summary prints as "2¼in".
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::profile {
namespace {

using G = SizeGroup;

// One user action on a group of the block.
struct Step {
    enum Op { From, To, Large, Small, Fractions, NoFractions, Text, NoText, Type } op;
    double value = 0;
    QString text = {};
};

// Replays the steps in the order given. The order is part of a case, since the box left last wins:
// From 10, To 20, From 25 ends at 25-25, while From 10, From 25, To 20 would end at 20-20.
void run(SizeBlock& b, G g, const std::vector<Step>& steps)
{
    for (const Step& st : steps) {
        switch (st.op) {
        case Step::From:
            b.leaveFrom(g, st.value);
            break;
        case Step::To:
            b.leaveTo(g, st.value);
            break;
        case Step::Large:
            b.chooseUnit(g, true);
            break;
        case Step::Small:
            b.chooseUnit(g, false);
            break;
        case Step::Fractions:
            b.setFractions(g, true);
            break;
        case Step::NoFractions:
            b.setFractions(g, false);
            break;
        case Step::Text:
            b.setText(g, true);
            break;
        case Step::NoText:
            b.setText(g, false);
            break;
        case Step::Type:
            b.typeText(g, st.text);
            break;
        }
    }
}

plantadd::PlantSizes heightOf(double a, double b, const QString& uom, const QString& txt = {})
{
    plantadd::PlantSizes z;
    z.height1 = a;
    z.height2 = b;
    z.heightuom = uom;
    z.heighttxt = txt;
    return z;
}

TEST(SizeEntry, TypedRangesAreStoredInMillimetresWithTheirUnit)
{
    const struct {
        const char* what;
        const char* system;
        G group;
        std::vector<Step> steps;
        // Expected millimetres, rounded up to a whole one: 6in is 152.4 and gives 153, 2.25in is
        // 57.15 and gives 58, 1.75ft is 533.4 and gives 534. Rounding to the nearest would fail
        // the inch rows.
        qint64 sz1, sz2;
        const char* code;
        const char* summary;
        // Quarters go to the nearest one: 2.12 drops to 2 and 2.13 climbs to 2.25, 2.87 drops to
        // 2.75 and 2.88 climbs to 3. Turning quarters off rounds to one decimal with halves
        // upward, so 2.25 becomes 2.3.
        double from, to; // the boxes afterwards
    } cases[] = {
        {"inches", "I", G::Height, {{Step::From, 6}, {Step::To, 12}}, 153, 305, "DI", "6-12in", 6, 12},
        {"inches in quarters",
         "I",
         G::Height,
         {{Step::Fractions}, {Step::From, 2.3}, {Step::To, 2.3}},
         58,
         58,
         "QI",
         "2¼in",
         2.25,
         2.25},
        {"feet in quarters",
         "I",
         G::Spread,
         {{Step::Large}, {Step::Fractions}, {Step::From, 1.75}, {Step::To, 2}},
         534,
         610,
         "QF",
         "1¾-2ft",
         1.75,
         2},
        {"centimetres",
         "M",
         G::Height,
         {{Step::From, 30}, {Step::To, 120}},
         300,
         1200,
         "DC",
         "30-120cm",
         30,
         120},
        {"metres",
         "M",
         G::Height,
         {{Step::Large}, {Step::From, 1.5}, {Step::To, 1.5}},
         1500,
         1500,
         "DM",
         "1.5m",
         1.5,
         1.5},
        {"a 0 from clears the range",
         "M",
         G::Height,
         {{Step::From, 30}, {Step::To, 40}, {Step::From, 0}},
         0,
         0,
         "",
         "",
         0,
         0},
        {"a lone to value is copied", "M", G::Height, {{Step::To, 5}}, 50, 50, "DC", "5cm", 5, 5},
        {"a to below from lowers from",
         "M",
         G::Height,
         {{Step::From, 30}, {Step::To, 20}},
         200,
         200,
         "DC",
         "20cm",
         20,
         20},
        {"a from above to raises to",
         "M",
         G::Height,
         {{Step::From, 10}, {Step::To, 20}, {Step::From, 25}},
         250,
         250,
         "DC",
         "25cm",
         25,
         25},
        {"the other unit keeps the numbers",
         "I",
         G::Height,
         {{Step::From, 10}, {Step::To, 10}, {Step::Large}},
         3048,
         3048,
         "DF",
         "10ft",
         10,
         10},
        {"quarters off rounds up to a decimal",
         "I",
         G::Height,
         {{Step::Fractions}, {Step::From, 2.25}, {Step::To, 2.75}, {Step::NoFractions}},
         59,
         72,
         "DI",
         "2.3-2.8in",
         2.3,
         2.8},
        {"quarters: 2.12 down",
         "I",
         G::Height,
         {{Step::From, 2.12}, {Step::To, 2.13}, {Step::Fractions}},
         51,
         58,
         "QI",
         "2-2¼in",
         2,
         2.25},
        {"quarters: 2.87 and 2.88",
         "I",
         G::Height,
         {{Step::From, 2.87}, {Step::To, 2.88}, {Step::Fractions}},
         70,
         77,
         "QI",
         "2¾-3in",
         2.75,
         3},
        {"flower sizes have one unit",
         "I",
         G::Flower,
         {{Step::Large}, {Step::From, 2}, {Step::To, 3}},
         51,
         77,
         "DI",
         "2-3in",
         2,
         3},
        {"metric flower sizes are centimetres",
         "M",
         G::Flower,
         {{Step::From, 4}, {Step::To, 6}},
         40,
         60,
         "DC",
         "4-6cm",
         4,
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SizeBlock b(QString::fromLatin1(c.system));
        // Starts from a plant without sizes, whose groups are not marked as changed, so the
        // changed flag tested below can come from the steps alone.
        b.load({});
        run(b, c.group, c.steps);
        const SizeGroupState& st = b.group(c.group);
        // Switching the unit keeps the typed number and recomputes the millimetres: 10in is 254,
        // and after Large the same 10 means 10ft, stored as 3048.
        EXPECT_EQ(st.stored.sz1, c.sz1);
        EXPECT_EQ(st.stored.sz2, c.sz2);
        EXPECT_EQ(st.stored.csz, QString::fromLatin1(c.code));
        EXPECT_EQ(st.summary, QString::fromUtf8(c.summary));
        // The box keeps the entered or rounded number, not one worked back from the millimetres:
        // 2.3in is stored as 59, and 59 / 25.4 would give about 2.323.
        EXPECT_DOUBLE_EQ(st.from, c.from);
        EXPECT_DOUBLE_EQ(st.to, c.to);
        EXPECT_TRUE(st.changed);
    }
}

TEST(SizeEntry, StoredSizesAreShownInTheUsersSystem)
{
    const struct {
        const char* what;
        const char* system;
        // Sizes as a row holds them, perhaps saved under the other system: 534mm in quarter feet
        // becomes 0.534m, shown as 0.5, and 1500mm becomes 4.92ft, shown as 4.9.
        plantadd::PlantSizes stored;
        double from, to;
        // Large survives a change of system, feet becoming metres, while quarters do not: a QF
        // height opens in a metric block as decimals. A stored text takes precedence over the
        // numbers beside it, so both boxes read 0.
        bool large, fractions, text;
        const char* summary;
        const char* code; // the code the block now holds
    } cases[] = {
        {"inches reopened", "I", heightOf(153, 305, "DI"), 6, 12, false, false, false, "6-12in", "DI"},
        {"quarter feet to a metric user", "M", heightOf(534, 610, "QF"), 0.5, 0.6, true, false, false,
         "0.5-0.6m", "DM"},
        {"metres to an imperial user", "I", heightOf(1500, 1500, "DM"), 4.9, 4.9, true, false, false, "4.9ft",
         "DF"},
        {"millimetres to a metric user", "M", heightOf(30, 45, "Dm"), 3, 4.5, false, false, false, "3-4.5cm",
         "DC"},
        {"quarter inches", "I", heightOf(58, 58, "QI"), 2.25, 2.25, false, true, false, "2¼in", "QI"},
        {"a text beside numbers is a text", "M", heightOf(300, 600, "DC", "knee high"), 0, 0, false, false,
         true, "knee high", "DC"},
        {"no size", "I", heightOf(0, 0, ""), 0, 0, false, false, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SizeBlock b(QString::fromLatin1(c.system));
        b.load(c.stored);
        const SizeGroupState& st = b.group(G::Height);
        EXPECT_DOUBLE_EQ(st.from, c.from);
        EXPECT_DOUBLE_EQ(st.to, c.to);
        EXPECT_EQ(st.large, c.large);
        EXPECT_EQ(st.fractions, c.fractions);
        EXPECT_EQ(st.text, c.text);
        EXPECT_EQ(st.summary, QString::fromUtf8(c.summary));
        EXPECT_EQ(st.stored.csz, QString::fromLatin1(c.code));
        // Showing a size in another system swaps the code held in the block but is no edit, so
        // merely opening a plant leaves its row alone.
        EXPECT_FALSE(b.anyChanged());
    }
}

TEST(SizeEntry, OnlyEditedGroupsAreWrittenAndLimitsGuardTheNumbers)
{
    SizeBlock b(QStringLiteral("M"));
    plantadd::PlantSizes z = heightOf(300, 1200, "DC");
    z.spread1 = 500;
    z.spread2 = 500;
    z.spreaduom = QStringLiteral("DC");
    b.load(z);
    plantdata::RowMap row;
    b.writeChanged(row);
    EXPECT_TRUE(row.isEmpty()) << "nothing edited, nothing written";

    // A spread of 100 metres is one metre too many; 99.9 metres fits.
    b.chooseUnit(G::Spread, true);
    b.leaveFrom(G::Spread, 100);
    b.leaveTo(G::Spread, 100);
    ASSERT_TRUE(b.limitRefusal());
    EXPECT_EQ(*b.limitRefusal(),
              "Maximum SPREAD has been exceeded\n\nUse a smaller SPREAD, or enter the SPREAD as TEXT");
    // Lowering the to box first pulls from down to 99.9 as well, so the range does not pass
    // through 100-99.9.
    b.leaveTo(G::Spread, 99.9);
    b.leaveFrom(G::Spread, 99.9);
    EXPECT_FALSE(b.limitRefusal());

    // As text the same size is never refused; the text goes with 0, 0 and no code.
    b.leaveTo(G::Spread, 100);
    b.setText(G::Spread, true);
    // The summary at the moment of switching becomes the text, which is how "99.9-100m" ends up in
    // spreadtxt below.
    EXPECT_EQ(b.group(G::Spread).summary, "99.9-100m");
    EXPECT_FALSE(b.limitRefusal());
    b.writeChanged(row);
    EXPECT_EQ(row.value("spread1").toInt(), 0);
    EXPECT_EQ(row.value("spread2").toInt(), 0);
    EXPECT_EQ(row.value("spreaduom").toString(), "");
    EXPECT_EQ(row.value("spreadtxt").toString(), "99.9-100m");
    EXPECT_FALSE(row.contains("height1")) << "the height was not edited";

    // A flower size of 40 inches is above the 999 mm its field holds.
    SizeBlock imperial(QStringLiteral("I"));
    imperial.load({});
    imperial.leaveFrom(G::Flower, 40);
    // Only the from box was left, yet sz2 follows it: 40 × 25.4 = 1016.
    EXPECT_EQ(imperial.group(G::Flower).stored.sz2, 1016);
    EXPECT_TRUE(imperial.limitRefusal()->startsWith("Maximum FLOWER SIZE has been exceeded"));

    // Back to numbers empties the text; a save and a load both end the edit.
    b.setText(G::Spread, false);
    row.clear();
    b.writeChanged(row);
    EXPECT_EQ(row.value("spreadtxt").toString(), "");
    // The numbers outlive the spell as text: the to box still holds 100 metres, stored as
    // 100000mm.
    EXPECT_EQ(row.value("spread2").toInt(), 100000);
    b.markSaved();
    EXPECT_FALSE(b.anyChanged());
    b.leaveFrom(G::Height, 20);
    b.load(z);
    EXPECT_FALSE(b.anyChanged()) << "a plant loaded later is never written from the one before";
}

// The switch to text offers "30-120cm" as a starting point, typing replaces it, and the row then
// carries the typed text with an empty unit code.
TEST(SizeEntry, TextStartsFromTheSummaryShown)
{
    SizeBlock b(QStringLiteral("M"));
    b.load(heightOf(300, 1200, "DC"));
    b.setText(G::Height, true);
    EXPECT_EQ(b.group(G::Height).summary, "30-120cm");
    b.typeText(G::Height, QStringLiteral("up to the eaves"));
    plantdata::RowMap row;
    b.writeChanged(row);
    EXPECT_EQ(row.value("heighttxt").toString(), "up to the eaves");
    EXPECT_EQ(row.value("heightuom").toString(), "");
}

TEST(SizeEntry, UnitCaptionsFollowTheUnitSystem)
{
    SizeBlock m(QStringLiteral("M"));
    SizeBlock i(QStringLiteral("I"));
    EXPECT_EQ(QStringList({m.smallUnitCaption(), m.largeUnitCaption(), m.flowerUnitCaption()}),
              QStringList({"Cm", "Metres", "Centimetres"}));
    EXPECT_EQ(QStringList({i.smallUnitCaption(), i.largeUnitCaption(), i.flowerUnitCaption()}),
              QStringList({"Inches", "Feet", "Inches"}));
}

// The unit printed need not be the one stored. In the imperial rows 4000mm under QI prints in feet
// (4000 / 304.8 = 13.12, so 13.1ft), while 3000-4000 under QF prints in inches. The metric rows
// follow the size of the stored unit: QF gives metres, DC and Dm centimetres. Without a code, or
// with zeros, nothing is printed.
TEST(PrintedSizes, HeightsTakeAUnitForPrinting)
{
    const struct {
        G group;
        double a, b;
        const char* code;
        const char* system;
        const char* printed;
    } cases[] = {
        {G::Height, 4000, 4000, "QI", "I", "13.1ft"},
        {G::Height, 2500, 2500, "DC", "I", "98.4in"},
        {G::Height, 2500, 2500, "DI", "I", "98.4in"},
        {G::Height, 3000, 4000, "QF", "I", "118.1-157.5in"},
        {G::Height, 4000, 5000, "DC", "M", "400-500cm"},
        {G::Height, 4000, 5000, "QF", "M", "4-5m"},
        {G::Height, 500, 900, "Dm", "M", "50-90cm"},
        {G::Height, 500, 900, "", "M", ""},
        {G::Spread, 300, 600, "DC", "M", "30-60cm"},
        {G::Spread, 300, 600, "", "M", ""},
        {G::Flower, 0, 0, "DC", "M", ""},
        {G::Flower, 50, 50, "DC", "M", "5cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.system + " " + std::to_string(c.a));
        EXPECT_EQ(printedSize(c.group, c.a, c.b, QString::fromLatin1(c.code), QString::fromLatin1(c.system)),
                  QString::fromUtf8(c.printed));
    }
}

} // namespace
} // namespace mb::profile
