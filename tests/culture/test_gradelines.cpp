/*
 * Checks how the classes of a grade group are split into pages of seven columns, and how the lines
 * of plants get their grade texts. Paging is plain arithmetic on a count and needs no database;
 * the other tests read through the fixture. groupClasses and firstClassPage supply the columns,
 * CultureSet the plants, and gradeLines joins them.
 */
#include "CultureFixture.h"

#include "culture/CultureSet.h"
#include "culture/GradeLines.h"

#include <gtest/gtest.h>

namespace mb::culture {
namespace {

using test::CultureFixture;

// Writes a page as its first and last column, counted from 1, with < and > for the enabled arrows,
// as in 8-14 < >.
std::string page(const ClassPage& p)
{
    return std::to_string(p.frcolumn) + "-" + std::to_string(p.tocolumn) + (p.previousEnabled ? " <" : "") +
           (p.nextEnabled ? " >" : "");
}

TEST(ClassPages, SevenToAPageAndTheLastPageShowsTheLastSeven)
{
    struct Case {
        int classes;
        const char* moves; // n next, p previous
        std::vector<std::string> pages;
        bool arrows;
    };
    // The last page slides back to stay full. With 15 classes, next gives 8-14 and then 9-15, not
    // 15-21; previous goes back seven to 2-8, then stops at 1-7 instead of passing column 1.
    const Case cases[] = {
        {1, "", {"1-1"}, false},
        {7, "", {"1-7"}, false},
        {8, "n", {"1-7 >", "2-8 <"}, true},
        {10, "np", {"1-7 >", "4-10 <", "1-7 >"}, true},
        {15, "nnppp", {"1-7 >", "8-14 < >", "9-15 <", "2-8 < >", "1-7 >", "1-7 >"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classes);
        ClassPage p = firstClassPage(c.classes);
        EXPECT_EQ(p.arrows, c.arrows);
        std::vector<std::string> seen{page(p)};
        for (const char* m = c.moves; *m; ++m) {
            p = *m == 'n' ? nextClassPage(p, c.classes) : previousClassPage(p, c.classes);
            seen.push_back(page(p));
        }
        EXPECT_EQ(seen, c.pages);
    }
}

class GradeLinesTest : public ::testing::Test {
protected:
    CultureFixture fx;
    const db::Database& db() { return fx.db(); }
};

TEST_F(GradeLinesTest, ClassesGradesAndHeadings)
{
    QVector<ClassColumn> soil = groupClasses(db(), "S");
    ASSERT_EQ(soil.size(), 2);
    EXPECT_EQ(soil[1].heading, "Drain");
    const auto headings = classHeadings(soil, 1);
    EXPECT_EQ(headings[0], "pH");
    EXPECT_EQ(headings[1], "Drain");
    EXPECT_EQ(headings[2], "");

    // A group without classes still yields one column, and a class without grades one choice, both
    // marked as placeholders.
    fx.group("E", "Empty", 3);
    const QVector<ClassColumn> none = groupClasses(db(), "E");
    ASSERT_EQ(none.size(), 1);
    EXPECT_TRUE(none[0].placeholder);
    EXPECT_EQ(none[0].heading, "None");
    const QVector<GradeChoice> grades = classGrades(db(), "E", "");
    ASSERT_EQ(grades.size(), 1);
    EXPECT_TRUE(grades[0].placeholder);
    EXPECT_EQ(grades[0].prefdesc, "None defined");
    EXPECT_EQ(classGrades(db(), "S", "A")[1].prefdesc, "Neutral");
    EXPECT_EQ(gradeQueryText(" Soil ", "Acid ", "Soil pH"), "Soil:- Acid Soil pH");
}

TEST_F(GradeLinesTest, EachCellTakesTheGradeItsPlantResolvesTo)
{
    // The narrowest row wins: plant, then species, then genus. Plant 101 takes class A from S2 and
    // class B from its own row, while 102 falls back to the genus row for class B.
    fx.gradeRow("S", "G:A=a");
    fx.gradeRow("S", "S2:A=n");
    fx.gradeRow("S", "P101:B=w");
    fx.gradeRow("S", "G:B=z"); // no prefs row: counted, shown empty
    CultureSet set(fx.s(), "ZK641S01", CultureFixture::kGenus, 0);
    const QVector<ClassColumn> classes = groupClasses(db(), "S");
    const QVector<GradeLine> lines = gradeLines(db(), CultureFixture::kGenus, "S", classes,
                                                firstClassPage(int(classes.size())), set.plants());
    QStringList out;
    for (const GradeLine& l : lines)
        out << QStringLiteral("%1|%2%3|%4%5")
                   .arg(l.name, l.cells[0], QString(QLatin1Char(l.levels[0] ? l.levels[0] : '-')), l.cells[1],
                        QString(QLatin1Char(l.levels[1] ? l.levels[1] : '-')));
    EXPECT_EQ(out, (QStringList{"A.|AcidG|G", "A. palmatum 'Bloodgood'|NeutS|WetP",
                                "A. palmatum 'Osakazuki'|NeutS|G", "A. rubrum|AcidG|G"}));
    EXPECT_EQ(lines[0].levels[2], 0);

    // No species here begins with zzz, so the set is empty and gradeLines returns a single
    // placeholder line.
    set.filterSpecies(CultureScreen::Grades, "zzz");
    const QVector<GradeLine> empty =
        gradeLines(db(), CultureFixture::kGenus, "S", classes, firstClassPage(2), set.plants());
    ASSERT_EQ(empty.size(), 1);
    EXPECT_TRUE(empty[0].placeholder);
    EXPECT_EQ(empty[0].name, "None");
}

} // namespace
} // namespace mb::culture
