/*
 * Tests the screen that sorts a genus's plants into its tree of divisions, on one small garden
 * that the fixture writes before each test. A test opens the screen with the caller's genus, works
 * its lists and arrows as a user would, and reads the result from the lists, the plants table or
 * the opener's recorded calls. Each visit ends with cmdClose, and what the opener or prompter
 * recorded is checked after that.
 */
#include "TaxonomyScreenFixture.h"
#include "frame/screens/HelpDrop.h"
#include "taxonomy/screens/GenusDivisions.h"

#include <QPushButton>
#include <QRadioButton>

namespace mb::test {
namespace {

using taxonomy::GenusDivisions;

// Acer (10): Green (5); Red (6) with Dark red (7). Plants: 1 and 2 of
// palmatum (2), 1 in Red; 3 without a species; 4 of rubrum (3).
struct DivisionsScreen : TaxonomyScreenTest {
    // A dadcd of 0 puts a division at the top of the tree; Dark red names 6 and so hangs under
    // Red. Only plant 1 is given a divcd, so the other three start in the list of plants outside
    // the tree.
    DivisionsScreen()
    {
        add("gendata", {{"genuscd", 10}, {"genus", "Acer"}});
        for (const auto& [code, dad, desc] :
             {std::tuple{5, 0, "Green"}, std::tuple{6, 0, "Red"}, std::tuple{7, 6, "Dark red"}})
            add("genstru", {{"genuscd", 10}, {"soncd", code}, {"dadcd", dad}, {"divdesc", desc}});
        add("plants", {{"plantno", 1},
                       {"genuscd", 10},
                       {"genus", "Acer"},
                       {"speciescd", 2},
                       {"species", "palmatum"},
                       {"cultivar", "Bloodgood"},
                       {"divcd", 6}});
        add("plants", {{"plantno", 2},
                       {"genuscd", 10},
                       {"genus", "Acer"},
                       {"speciescd", 2},
                       {"species", "palmatum"},
                       {"cultivar", "Osakazuki"}});
        add("plants",
            {{"plantno", 3}, {"genuscd", 10}, {"genus", "Acer"}, {"speciescd", 1}, {"colour", "red"}});
        add("plants",
            {{"plantno", 4}, {"genuscd", 10}, {"genus", "Acer"}, {"speciescd", 3}, {"species", "rubrum"}});
    }

    // What the caller names: the genus of the plant it opens the screen on.
    const QVariantMap acer{{"genuscd", 10}, {"genus", "Acer"}};

    QString placed(int plantno) const
    {
        // Species and division as one text, so that one comparison checks both: "2/5" is species 2
        // in division 5.
        return get("SELECT speciescd || '/' || divcd FROM plants WHERE plantno = ?", {plantno}).toString();
    }
    static QListWidget* divs(Screen& s) { return widget<QListWidget>(&s, "DIVSx"); }
    static QListWidget* plts(Screen& s) { return widget<QListWidget>(&s, "PLTSx"); }
    static int rowOf(QListWidget* list, const QString& text)
    {
        // The match is on the whole line, leading spaces included, since these show the depth in
        // the tree. A line not found fails the test and gives -1.
        const QStringList t = texts(list);
        const int row = int(t.indexOf(text));
        EXPECT_GE(row, 0) << text.toStdString() << " in " << t.join('|').toStdString();
        return row;
    }
};

TEST_F(DivisionsScreen, TheTreeAndThePlantsOutsideIt)
{
    open(GenusDivisions::kName, acer, [&](Screen& s) {
        EXPECT_EQ(widget<QLineEdit>(&s, "Genus")->text(), "Acer");
        // Each level is indented by four spaces, and "**" marks a division as against a plant.
        EXPECT_EQ(texts(divs(s)), (QStringList{"**Green", "**Red", "    **Dark red"}));
        // Plant 3 has no species name, so its colour stands in the line instead.
        EXPECT_EQ(texts(plts(s)), (QStringList{"A. (red)", "A. palmatum 'Osakazuki'", "A. rubrum"}));
        click(&s, "cmdPlantsAll");
        // A division's own plants come before its subdivisions, one level deeper than the division
        // itself: Bloodgood stands under Red and ahead of Dark red.
        EXPECT_EQ(texts(divs(s)),
                  (QStringList{"**Green", "**Red", "    A. palmatum 'Bloodgood'", "    **Dark red"}));
        // Row 1 is Red. The view of one division lists its plants without indent and leaves out
        // the subdivisions.
        clickRow(divs(s), 1);
        click(&s, "cmdPlantsDiv");
        EXPECT_EQ(texts(divs(s)), QStringList{"A. palmatum 'Bloodgood'"});
        EXPECT_EQ(widget<QLineEdit>(&s, "DivDesc")->text(), "Red");
        EXPECT_TRUE(widget<QPushButton>(&s, "cmdPlantsDiv")->font().bold());
        click(&s, "cmdClose");
    });
}

TEST_F(DivisionsScreen, TheGenusIsTheCallersNotThatOfThePlantInHand)
{
    // The session's plant is of another genus with another code, so a screen that read the session
    // instead of its arguments would show Pinus or an empty list.
    session.setPlant("genus", "Pinus");
    session.setPlant("genuscd", 99);
    open(GenusDivisions::kName, acer, [&](Screen& s) {
        EXPECT_EQ(widget<QLineEdit>(&s, "Genus")->text(), "Acer");
        EXPECT_EQ(texts(plts(s)), (QStringList{"A. (red)", "A. palmatum 'Osakazuki'", "A. rubrum"}));
        click(&s, "cmdClose");
    });
}

TEST_F(DivisionsScreen, APlantWithoutASpeciesMovesAloneAndTakesTheDivisionCode)
{
    open(GenusDivisions::kName, acer, [&](Screen& s) {
        clickRow(divs(s), rowOf(divs(s), "    **Dark red"));
        clickRow(plts(s), rowOf(plts(s), "A. (red)"));
        click(&s, "cmdSpeciesIn");
        // The plant had species code 1. Moved into Dark red (7) it takes 7 as its species code as
        // well as its division, hence "7/7".
        EXPECT_EQ(placed(3), "7/7");
        EXPECT_FALSE(texts(plts(s)).contains("A. (red)"));

        click(&s, "cmdPlantsAll");
        // Eight spaces: Dark red is one level down, and its plants are one level below that.
        clickRow(divs(s), rowOf(divs(s), "        A. (red)"));
        click(&s, "cmdSpeciesOut");
        // Taking the plant out gives it back species code 1 and clears the division to 0.
        EXPECT_EQ(placed(3), "1/0");
        // The highlight stays on the division the plant left.
        EXPECT_EQ(divs(s)->currentItem()->text(), "    **Dark red");
        click(&s, "cmdClose");
    });
}

TEST_F(DivisionsScreen, TheSpeciesArrowMovesTheWholeSpeciesThePlantArrowOnePlant)
{
    open(GenusDivisions::kName, acer, [&](Screen& s) {
        clickRow(divs(s), rowOf(divs(s), "**Green"));
        clickRow(plts(s), rowOf(plts(s), "A. palmatum 'Osakazuki'"));
        click(&s, "cmdPlantIn");
        // Only plant 2 goes to Green (5). Plant 1 is of the same species but stays in Red (6).
        EXPECT_EQ(placed(2), "2/5");
        EXPECT_EQ(placed(1), "2/6");
        click(&s, "cmdPlantsAll");
        clickRow(divs(s), rowOf(divs(s), "    A. palmatum 'Osakazuki'"));
        // The line chosen is plant 2 in Green, yet plant 1 leaves Red too, because the species
        // arrow acts on each plant of species 2 wherever it stands.
        click(&s, "cmdSpeciesOut");
        EXPECT_EQ(placed(1), "2/0");
        EXPECT_EQ(placed(2), "2/0");
        click(&s, "cmdClose");
    });
}

TEST_F(DivisionsScreen, ArrowsWithoutALineOrTheWrongLineGiveAHint)
{
    // In the order they come up: an arrow with no line chosen, an arrow on a division line, and,
    // in the second visit, an arrow on the "None" line.
    prompter.expectMessage("Click on Plants in Div. or Plants-All Divs. and then select a Plant")
        .expectMessage("Not a Plant")
        .expectMessage("Not a Plant");
    open(GenusDivisions::kName, acer, [&](Screen& s) {
        click(&s, "cmdPlantOut");
        click(&s, "cmdPlantsAll");
        clickRow(divs(s), 0);
        click(&s, "cmdSpeciesOut"); // a division line
        clickRow(divs(s), 1);
        click(&s, "cmdPlantsDiv");
        click(&s, "cmdClose");
    });
    open(GenusDivisions::kName, acer, [&](Screen& s) {
        clickRow(divs(s), rowOf(divs(s), "**Green"));
        click(&s, "cmdPlantsDiv");
        // Green has no plants, so the list shows a single "None" line. It can be clicked like a
        // plant but must not be taken for one.
        EXPECT_EQ(texts(divs(s)), QStringList{"None"});
        clickRow(divs(s), 0);
        click(&s, "cmdPlantOut");
        click(&s, "cmdClose");
    });
    for (const auto& shown : prompter.shown())
        EXPECT_EQ(shown.title, "Hint");
}

TEST_F(DivisionsScreen, ADoubleClickOpensThePlantInTheChosenScreen)
{
    opener.standIn("ZK100S30", ChildResult{});
    opener.standIn("ZK100S36", ChildResult{});
    qint64 inHandAtPhotos = 0;
    opener.standIn("ZK604S15", [&](const QVariantMap&, Screen&) {
        inHandAtPhotos = session.plant("plantno").toLongLong();
        return ChildResult{};
    });
    // The caller's plant in hand is another: the screens opened here take theirs by its number.
    session.setPlant("plantno", 9);
    session.setPlant("genus", "Pinus");
    session.setPlant("genuscd", 99);
    open(GenusDivisions::kName, acer, [&](Screen& s) {
        // No option has been clicked yet, so this shows which screen the default choice opens:
        // ZK100S36.
        doubleClickRow(plts(s), rowOf(plts(s), "A. rubrum"));
        EXPECT_EQ(session.plant("plantno").toLongLong(), 9);
        click(&s, "optCare");
        click(&s, "cmdPlantsAll");
        doubleClickRow(divs(s), rowOf(divs(s), "    A. palmatum 'Bloodgood'"));
        click(&s, "optPhotos");
        doubleClickRow(divs(s), rowOf(divs(s), "    A. palmatum 'Bloodgood'"));
        click(&s, "cmdClose");
    });
    // Four calls: the divisions screen itself at index 0, then one for each double-click. ASSERT
    // stops the test here if there are fewer, before the indexes below are used.
    ASSERT_EQ(opener.calls().size(), 4);
    EXPECT_EQ(opener.calls()[1].name, "ZK100S36");
    EXPECT_EQ(opener.calls()[1].args.value("caller").toString(), "ZK604S01");
    EXPECT_EQ(opener.calls()[1].args.value("plantno").toLongLong(), 4) << "the plant double-clicked";
    EXPECT_EQ(opener.calls()[2].name, "ZK100S30");
    EXPECT_EQ(opener.calls()[2].args.value("screen").toString(), "PC");
    EXPECT_EQ(opener.calls()[2].args.value("genuscd").toLongLong(), 10);
    EXPECT_EQ(opener.calls()[2].args.value("plantno").toLongLong(), 1) << "Bloodgood";
    EXPECT_EQ(session.plant("plantno").toLongLong(), 9) << "the culture set takes its plant by its number";
    EXPECT_EQ(session.plant("genus").toString(), "Pinus");
    EXPECT_EQ(opener.calls()[3].name, "ZK604S15");
    EXPECT_EQ(opener.calls()[3].args.value("plantno").toLongLong(), 1) << "Bloodgood";
    EXPECT_EQ(inHandAtPhotos, 9) << "the photos take their plant by its number";
}

// The profile, the photos and the culture set a double-click opens start on
// the caller's place, not on the place or the rows the program has in hand.
TEST_F(DivisionsScreen, TheScreensADoubleClickOpensStartOnTheCallersPlace)
{
    for (const char* name : {"ZK100S30", "ZK100S36", "ZK604S15"})
        opener.standIn(name, ChildResult{});
    // The place in the flow (9, 4), the rows in hand (6 and 5) and the caller's place (20, 3)
    // share no number, so a value taken from the wrong source shows up in the check.
    session.flow().grno = 9;
    session.flow().gnareacd = 4;
    session.gr = {{"Bob Hay", 6, {}}};
    session.grindx = 1;
    session.area = {{"Pond", 5, {}}};
    session.areaindx = 1;
    QVariantMap args = acer;
    // Adds the place to the genus entries already in args.
    args.insert({{"grno", 20}, {"gnareacd", 3}});
    const QStringList options{"optProfiles", "optPhotos", "optGrades", "optCare", "optSizes"};
    open(GenusDivisions::kName, args, [&](Screen& s) {
        for (const QString& option : options) {
            click(&s, option);
            doubleClickRow(plts(s), rowOf(plts(s), "A. rubrum"));
        }
        click(&s, "cmdClose");
    });
    QStringList opened;
    for (const auto& call : opener.calls()) {
        // The opener also records the opening of the divisions screen, which is not one of the
        // screens under test.
        if (call.name == GenusDivisions::kName)
            continue;
        opened << call.name;
        // Both numbers are compared as one list, so a failure shows the pair.
        EXPECT_EQ(
            (QList<qint64>{call.args.value("grno").toLongLong(), call.args.value("gnareacd").toLongLong()}),
            (QList<qint64>{20, 3}))
            << call.name.toStdString();
    }
    // In the order of the options above: profiles and photos have a screen each, while grades,
    // care and sizes share ZK100S30.
    EXPECT_EQ(opened, (QStringList{"ZK100S36", "ZK604S15", "ZK100S30", "ZK100S30", "ZK100S30"}));
}

} // namespace
} // namespace mb::test

namespace mb::test {
namespace {

TEST_F(DivisionsScreen, TheHelpButtonIsDroppedOnTheListsAndViewButtons)
{
    open(taxonomy::GenusDivisions::kName, acer, [&](Screen& s) {
        auto* drop = s.findChild<HelpDrop*>();
        ASSERT_NE(drop, nullptr);
        EXPECT_TRUE(drop->missing().isEmpty()) << drop->missing().join(' ').toStdString();
        // The viewport is asked, not the list, because it is the child widget that covers the rows
        // and so lies under the mouse.
        EXPECT_EQ(drop->codeAt(plts(s)->viewport()), "ZK006S0201");
        EXPECT_EQ(drop->codeAt(widget(&s, "cmdDivisions")), "ZK006S0203");
        EXPECT_EQ(drop->codeAt(divs(s)->viewport()), "ZK604S0301");
        // A control without help of its own gives an empty code.
        EXPECT_EQ(drop->codeAt(widget(&s, "Genus")), "");
        click(&s, "cmdClose");
    });
}

} // namespace
} // namespace mb::test
