/*
 * Works the gardens page of the main window as a user would, through its drop-down lists, step
 * buttons, plant list, typed look-ups and print menu, and checks the list's lines, the window's
 * state and the rows written to the database. The window opens on gardener 22's Greenhouse, so one
 * Up in the area list reaches the empty Allotment and one Down leads back. Screens, menus and
 * print answers are scripted and have to be set up before the click that asks for them. Counts and
 * the rest of a long list are put off until the window is idle, which the tests bring about with
 * the clock.
 */
#include <QTest>

#include "MainWindowFixture.h"
#include "frame/PickKeys.h"

#include "mainwindow/GardensList.h"
#include "mainwindow/screens/GardensPage.h"
#include "mainwindow/screens/MatchList.h"
#include "mainwindow/screens/PlantsPage.h"
#include "plantdata/Masters.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace mb;
using namespace mb::test;

namespace {

// The window's fixture with genera and species for the look-ups, a second
// Acer palmatum, and "today" fixed so the season years do not move.
class GardensPageTest : public MainWindowTest {
protected:
    GardensPageTest()
    {
        // The list of season years starts at this date's year, so tests can name 2024 as the
        // newest one.
        session.today = QDate(2024, 8, 15);
        // The codes have to match those plant() gives: 100 + 101 = 201 for Acer, 100 + 102 = 202
        // for Rosa, and 900 for Lavender, which has no genus.
        genus(201, "Acer");
        genus(202, "Rosa");
        genus(900, "Common Name Plants");
        // With plant 104 below, this one species has two plants, 101 and 104, under the same genus
        // and species codes. That is what makes a pick by species ask which plant is meant.
        add("specdata", {{"genuscd", 201}, {"speciescd", 1}, {"species", "palmatum"}});
        // Every plant of the fixture is species 1 of its own genus code.
        add("plants", {{"plantno", 104},
                       {"genus", "Acer"},
                       {"species", "palmatum"},
                       {"cultivar", "Osakazuki"},
                       {"genuscd", 201},
                       {"speciescd", 1}});
    }

    void genus(int code, const QString& name) const { add("gendata", {{"genuscd", code}, {"genus", name}}); }

    GardensPage* page() const { return window->gardensPage(); }
    // "Show specimens on click" as the user ticks it.
    void showSpecimens(bool on) { showSpecimensOn(page(), on); }
    QAbstractItemView* lines() const { return widget<QAbstractItemView>(page(), "GPLTSx"); }
    QStringList texts() const
    {
        // Reads the lines from the window's state, not from the view, so the texts have their
        // leading blanks and include the specimen and add lines.
        QStringList out;
        for (const mainwindow::ListLine& l : window->state().gPLTS().lines)
            out << l.text;
        return out;
    }
    // Tests check that this is at least 0 before they use it as an index into texts().
    int selected() const { return page()->selectedRow(); }
    // A key press in a drop-down list, as a user steps through it.
    void keyIn(const char* combo, Qt::Key key)
    {
        // A key press counts as the user's choice. QComboBox sends its activated signal for that,
        // but not for an index set by code.
        auto* box = widget<QComboBox>(page(), combo);
        box->setFocus();
        QTest::keyClick(box, key);
        processEvents();
    }
    int gardensRows(int grno, int area, int plantno) const
    {
        // Rows marked as deleted do not count, so 1 means that the plant stands in the area
        // exactly once.
        return field("gardens", "count(*)", "grno = ? AND gnareacd = ? AND plantno = ? AND deleted = 0",
                     {grno, area, plantno})
            .toInt();
    }
    MatchList& arx() const { return page()->matchList(); }
    void clickMatch(int row)
    {
        MatchList& list = arx();
        const QModelIndex i = list.model()->index(row, 0);
        // An ASSERT that fails here leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(i.isValid());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(i).center());
        processEvents();
    }
    void retype(const char* box, const QString& text)
    {
        auto* edit = widget<QLineEdit>(page(), box);
        // typeText() adds to what the box holds: "b" and then "l" give "bl". Emptying the box
        // first makes the new text stand alone.
        edit->clear();
        typeText(page(), box, text);
        processEvents();
    }
};

} // namespace

TEST_F(GardensPageTest, ChoosingAnAreaListsItsPlantsAndClicksTheFirstPlant)
{
    startAndOpen();
    EXPECT_TRUE(clock.runUntilIdle()) << "This Garden is counted once the window answers";
    // Set after the start, because the fixture's user row has this preference off.
    session.puShowS6970 = true; // the toolbars open on a click
    // The recorder is handed to the window, so a window must be open. It notes the toolbar codes
    // and opens nothing.
    recordTimer();
    // Just the name is compared; "Bob Plot" is 8 characters long and the row may go on after it.
    EXPECT_EQ(widget<QComboBox>(page(), "Grindx")->currentText().left(8), QStringLiteral("Bob Plot"));
    EXPECT_EQ(widget<QLineEdit>(page(), "pltsinAREA")->text(), QStringLiteral("2"));
    EXPECT_EQ(widget<QLineEdit>(page(), "pltsInGard")->text(), QStringLiteral("2"));

    keyIn("Areaindx", Qt::Key_Up);
    ASSERT_EQ(widget<QComboBox>(page(), "Areaindx")->currentText(), QStringLiteral("Allotment"));
    EXPECT_EQ(texts(), QStringList{QString()}) << "an empty area without a filter shows one empty line";
    EXPECT_EQ(widget<QLineEdit>(page(), "PltsShowing")->text(), QStringLiteral("0"));
    EXPECT_EQ(window->state().editrecno(), 0);

    keyIn("Areaindx", Qt::Key_Down);
    // The first plant is clicked, so the line that adds its specimens is under it.
    const QStringList t = texts();
    // Two plants and the add line under the first make three lines, while PltsShowing further down
    // counts the plants alone and shows 2.
    ASSERT_EQ(t.size(), 3) << t.join('|').toStdString();
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Acer palmatum")));
    EXPECT_EQ(t[1], QStringLiteral("    1 plant with no specimen record. Click to ADD a specimen"));
    EXPECT_TRUE(t[2].startsWith(QStringLiteral("Rosa")));
    EXPECT_EQ(selected(), 0);
    // The record chosen for editing is the plant's record number, which is not its plant number
    // 101.
    EXPECT_EQ(window->state().editrecno(), field("plants", "recno", "plantno = 101").toLongLong());
    // armed() gives the code still waiting or, when the timer has already run, the last one fired,
    // so the speed of the machine does not matter.
    EXPECT_EQ(armed(), QStringLiteral("DoZK100S70")) << "the click arms the plant toolbar";
    EXPECT_EQ(widget<QLineEdit>(page(), "PltsShowing")->text(), QStringLiteral("2"));

    // The other gardener: his first area, its one plant.
    keyIn("Grindx", Qt::Key_Up);
    // A change of gardener starts at that gardener's first area.
    EXPECT_EQ(widget<QComboBox>(page(), "Areaindx")->currentText(), QStringLiteral("Front Border"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Lavender")});
}

TEST_F(GardensPageTest, StoredTextsFarPastTheirFieldsNeitherWidenThePickBoxesNorTheWindow)
{
    startAndOpen();
    // Both widths are taken with the short fixture texts, as the measure for the window opened
    // after the update.
    const int boxWidth = widget<QComboBox>(page(), "Grindx")->sizeHint().width();
    const int windowWidth = window->minimumSizeHint().width();

    // Written by another program, past the layout's 40 and 50 characters.
    data().exec(QStringLiteral("UPDATE gardener SET firstname = ? WHERE grno = 22"), {QString(5000, 'M')});
    data().exec(QStringLiteral("UPDATE gnareas SET areadesc = ? WHERE grno = 22"), {QString(5000, 'A')});
    // Opens a second window on the changed rows. Widgets of the first one are gone after this, so
    // the boxes are looked up again below.
    startAndOpen();
    auto* gardeners = widget<QComboBox>(page(), "Grindx");
    auto* areas = widget<QComboBox>(page(), "Areaindx");
    // The first name is cut to 40 characters before the surname is added, so an overlong first
    // name does not push the surname out.
    EXPECT_EQ(gardeners->currentText().toStdString(), std::string(40, 'M') + " Plot");
    EXPECT_EQ(areas->currentText().toStdString(), std::string(50, 'A'));
    EXPECT_EQ(gardeners->sizeHint().width(), boxWidth)
        << "a pick box is sized for its characters, not its rows";
    // Compared with the gardener box's width, since both pick boxes are sized alike.
    EXPECT_EQ(areas->sizeHint().width(), boxWidth);
    EXPECT_EQ(window->minimumSizeHint().width(), windowWidth);
}

TEST_F(GardensPageTest, TheDividerBoxNamesTheDivisionOfTheChosenArea)
{
    // A heading row placed between the two areas. With the Greenhouse moved to 3 below, the order
    // is Allotment (1), Under glass (2), Greenhouse (3), and an area belongs to the heading above
    // it.
    add("gnareas",
        {{"grno", 22}, {"gnareacd", 3}, {"areadesc", "Under glass"}, {"seq", 2}, {"sectioner", true}});
    data().exec(QStringLiteral("UPDATE gnareas SET seq = 3 WHERE grno = 22 AND gnareacd = 2"));
    startAndOpen();
    auto* areas = widget<QComboBox>(page(), "Areaindx");
    // The steps build on each other: End stays on the Greenhouse, the first Up reaches the
    // heading, the second the Allotment. No heading stands above that one, so the divider box must
    // be emptied and not keep the earlier name.
    const struct {
        Qt::Key key;
        const char* area;
        const char* divider;
    } steps[] = {
        {Qt::Key_End, "Greenhouse", "Under glass"},
        {Qt::Key_Up, "Under glass", "Under glass"}, // the heading's own division
        {Qt::Key_Up, "Allotment", ""},
    };
    for (const auto& step : steps) {
        keyIn("Areaindx", step.key);
        ASSERT_EQ(areas->currentText(), QString::fromLatin1(step.area));
        EXPECT_EQ(widget<QLineEdit>(page(), "selarname")->text(), QString::fromLatin1(step.divider))
            << step.area;
    }
}

TEST_F(GardensPageTest, StepsStopAtTheEndsWithANoticeAndStartAtTheFirstAreaWhenNoneIsChosen)
{
    startAndOpen();
    auto areaText = [this] { return widget<QComboBox>(page(), "Areaindx")->currentText(); };
    // Each step starts where the one before it ended. A step past an end gives a notice and moves
    // nothing: NextGr on Bob, the last gardener, leaves the Allotment chosen. PrevGr then goes to
    // Anne and her first area, Front Border.
    const struct {
        const char* button;
        const char* notice; // empty: a step without a notice
        const char* area;
    } steps[] = {
        {"NextArea", "Last Area in Garden is displayed", "Greenhouse"},
        {"PrevArea", "", "Allotment"},
        {"PrevArea", "First Area in Garden is displayed", "Allotment"},
        {"NextGr", "Last gardener is displayed", "Allotment"},
        {"PrevGr", "", "Front Border"},
        {"PrevGr", "First Gardener is displayed", "Front Border"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button);
        // Clears the record, so that last() and messageTexts() speak of this step alone.
        prompter.reset();
        click(page(), s.button);
        processEvents();
        EXPECT_EQ(areaText(), QString::fromLatin1(s.area));
        if (*s.notice) {
            ASSERT_NE(prompter.last(), nullptr);
            EXPECT_EQ(prompter.last()->kind, ScriptedPrompter::Kind::Notice);
            EXPECT_EQ(prompter.last()->text, QString::fromLatin1(s.notice));
            EXPECT_EQ(prompter.last()->ms, 500);
        } else {
            EXPECT_TRUE(prompter.messageTexts().isEmpty());
        }
    }

    // With no area chosen a forward step lands on the first area, not the second.
    const struct {
        const char* how;
        std::function<void()> step;
    } forward[] = {
        {"NextArea", [this] { click(page(), "NextArea"); }},
        {"the plant step past the list", [this] { page()->getnextga(); }},
    };
    for (const auto& f : forward) {
        SCOPED_TRACE(f.how);
        // Lists Anne's second area first, then drops the choice without refilling, as position 0
        // means no area. A step that went on from the listed area, or that skipped the first one,
        // would not end on Front Border.
        page()->chooseArea(2);
        page()->areaChanged();
        page()->chooseArea(0);
        f.step();
        processEvents();
        EXPECT_EQ(areaText(), QStringLiteral("Front Border"));
        // Positions count from 1, so this is the first area.
        EXPECT_EQ(session.areaindx, 1);
        ASSERT_FALSE(texts().isEmpty());
        EXPECT_EQ(texts()[0], QStringLiteral("Lavender"));
    }
}

TEST_F(GardensPageTest, ASpecimenLineOpensUnderItsPlantAndGoesWhenAnotherPlantIsClicked)
{
    // Entered before A10, so the order A10, A2 checked below comes from sorting and not from the
    // order of entry.
    const qint64 a2 = specimen(101, "A2", {{"grno", 22}, {"gnareacd", 2}});
    specimen(101, "A10", {{"grno", 22}, {"gnareacd", 2}});
    startAndOpen();
    session.puShowS6970 = true;
    recordTimer();

    clickPlant("GPLTSx", "Acer");
    QStringList t = texts();
    // Acer, its two specimens, the add line and Rosa.
    ASSERT_EQ(t.size(), 5) << t.join('|').toStdString();
    EXPECT_TRUE(t[1].startsWith(QStringLiteral("  A10 x 1"))) << "accession numbers sort as text";
    EXPECT_TRUE(t[2].startsWith(QStringLiteral("  A2 x 1")));
    EXPECT_EQ(t[3], QStringLiteral("          Click to ADD a specimen"));
    EXPECT_TRUE(t[4].startsWith(QStringLiteral("Rosa")));
    EXPECT_EQ(selected(), 0);

    // Another plant: the first plant's lines go, the new one's come under it.
    clickPlant("GPLTSx", "Rosa");
    t = texts();
    ASSERT_EQ(t.size(), 3) << t.join('|').toStdString();
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Acer")));
    EXPECT_TRUE(t[1].startsWith(QStringLiteral("Rosa")));
    // Rosa was placed with a quantity of 3 and has no specimen, hence 3 plants without a record.
    EXPECT_EQ(t[2], QStringLiteral("    3 plants with no specimen record. Click to ADD a specimen"));
    EXPECT_EQ(selected(), 1);

    // A specimen line arms the specimen toolbar for that specimen.
    clickPlant("GPLTSx", "Acer");
    clickPlant("GPLTSx", "  A2 x 1");
    EXPECT_EQ(armed(), QStringLiteral("DoZK100S69"));
    EXPECT_EQ(window->state().wf604().wfSMNrecno, a2);
    EXPECT_EQ(window->pictimer()->interval(), 50);

    // The add line opens the specimen profile to add one in this area.
    opener.standIn(QStringLiteral("ZK100S23"), ChildResult{});
    clickPlant("GPLTSx", "Click to ADD a specimen");
    ASSERT_EQ(opener.openedNames(), QStringList{QStringLiteral("ZK100S23")});
    const QVariantMap args = opener.calls().last().args;
    EXPECT_TRUE(args.value("adding").toBool());
    // keyAt() turns the position in the pick list into the stored key, and -1 stands for a missing
    // one, so an empty choice cannot pass for gardener 22.
    EXPECT_EQ(args.value("grno").toLongLong(), keyAt(session.gr, session.grindx).value_or(-1));
    EXPECT_EQ(args.value("gnareacd").toLongLong(), keyAt(session.area, session.areaindx).value_or(-1));
}

TEST_F(GardensPageTest, ASeasonYearShowsTheGardenAsItWasAndStepsToTheEndsOfTheYears)
{
    // Acer's specimen grew there in 2021 and 2022, Rosa's from 2023 with no end. The years offered
    // therefore run from today's 2024 back to 2021, the earliest start.
    specimen(101, "A1", {{"grno", 22}, {"gnareacd", 2}, {"showfrom", 2021}, {"showto", 2022}});
    specimen(102, "R1", {{"grno", 22}, {"gnareacd", 2}, {"showfrom", 2023}});
    startAndOpen();
    {
        mainwindow::FilterFlags f = window->state().listOptions().prefs.filters;
        f.aliveG = true;
        // Changes the state only; the list picks the switch up when a year is chosen below and it
        // is filled again.
        window->state().setFilters(f);
    }
    auto* years = widget<QComboBox>(page(), "YERSx");
    QStringList labels;
    for (int i = 0; i < years->count(); ++i)
        labels << years->itemText(i);
    EXPECT_EQ(labels, (QStringList{"ALL", "2024", "2023", "2022", "2021"}));

    // Three steps down from "ALL": 2024, 2023, 2022.
    for (int i = 0; i < 3; ++i)
        keyIn("YERSx", Qt::Key_Down);
    ASSERT_EQ(years->currentText(), QStringLiteral("2022"));
    EXPECT_EQ(window->state().listOptions().snapyear, 2022);
    const QStringList t = texts();
    ASSERT_GE(t.size(), 4) << t.join('|').toStdString();
    EXPECT_TRUE(t.filter(QStringLiteral("Acer palmatum")).size() == 1) << "the maple grew there in 2022";
    // Rosa's specimen starts in 2023, after the chosen 2022, so it counts as newer and the plant
    // moves to the block of excluded plants.
    EXPECT_EQ(t.last(), QStringLiteral("Rosa 'Peace': Older: 0  Newer: 1"));
    EXPECT_TRUE(t.contains(QStringLiteral("Plants Excluded from this listing:-")));
    EXPECT_FALSE(widget<QLineEdit>(page(), "notshown")->isHidden());
    EXPECT_EQ(widget<QLineEdit>(page(), "notshown")->text(), QStringLiteral("Excluded : 1 Newer plants"));
    EXPECT_FALSE(widget<QCheckBox>(page(), "chkFiltered")->isHidden()) << "a season year counts as a filter";
    // Both list pages share one season year, so a choice made here shows on the plants page too.
    EXPECT_EQ(widget<QLineEdit>(window->plantsPage(), "YERStxt")->text(), QStringLiteral("2022"));

    // Down to the oldest year, which disables both pages' earlier-year buttons.
    click(page(), "PrevYear");
    EXPECT_EQ(years->currentText(), QStringLiteral("2021"));
    for (QWidget* p : {static_cast<QWidget*>(page()), static_cast<QWidget*>(window->plantsPage())}) {
        EXPECT_FALSE(widget<QPushButton>(p, "PrevYear")->isEnabled());
        EXPECT_TRUE(widget<QPushButton>(p, "NextYear")->isEnabled());
    }
    prompter.reset();
    // Called directly, because the button for this step is disabled now and a click on it would do
    // nothing.
    EXPECT_FALSE(page()->stepYear(false));
    ASSERT_NE(prompter.last(), nullptr);
    EXPECT_EQ(prompter.last()->text, QStringLiteral("Beginning of Years that can be analysed"));
    EXPECT_EQ(prompter.last()->ms, 2000);

    // Back up to "ALL": no year, no block, the later-year buttons off.
    for (int i = 0; i < 4; ++i)
        click(page(), "NextYear");
    EXPECT_EQ(years->currentText(), QStringLiteral("ALL"));
    EXPECT_EQ(window->state().listOptions().snapyear, 0);
    EXPECT_FALSE(texts().contains(QStringLiteral("Plants Excluded from this listing:-")));
    EXPECT_TRUE(widget<QLineEdit>(page(), "notshown")->isHidden());
    for (QWidget* p : {static_cast<QWidget*>(page()), static_cast<QWidget*>(window->plantsPage())})
        EXPECT_FALSE(widget<QPushButton>(p, "NextYear")->isEnabled());
    prompter.reset();
    EXPECT_FALSE(page()->stepYear(true)) << "past ALL is silently ignored";
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(GardensPageTest, TwoTypedLettersOfferTheCultivarAndAPickAddsItToTheAreaOnce)
{
    startAndOpen();
    keyIn("Areaindx", Qt::Key_Up); // Allotment: empty
    // areaindx counts from 1 while the vector counts from 0, hence the minus 1.
    ASSERT_EQ(session.area[session.areaindx - 1].text, QStringLiteral("Allotment"));

    typeText(page(), "TC", QStringLiteral("b"));
    processEvents();
    EXPECT_FALSE(arx().isVisible()) << "one letter shows no list";
    typeText(page(), "TC", QStringLiteral("l"));
    processEvents();
    ASSERT_TRUE(arx().isVisible());
    // Tells which look-up box the match list belongs to: "H" for the cultivar box TC, "J" for the
    // species box TS.
    EXPECT_EQ(window->state().ctrlInUse(), QStringLiteral("H"));
    ASSERT_EQ(arx().rows().size(), 1);
    EXPECT_EQ(arx().rows()[0].text, QStringLiteral("' Bloodgood' (in Acer palmatum)"));

    clickMatch(0);
    // The fixture put Acer in the Greenhouse only, so a row in the Allotment can come from this
    // pick alone.
    EXPECT_EQ(gardensRows(22, 1, 101), 1);
    EXPECT_EQ(prompter.messageTexts().last(), QStringLiteral("Plant has been added to this garden area"));
    EXPECT_FALSE(arx().isVisible());
    ASSERT_GE(selected(), 0);
    EXPECT_TRUE(texts()[selected()].startsWith(QStringLiteral("Acer palmatum"))) << "the new line is chosen";
    EXPECT_EQ(widget<QLineEdit>(page(), "pltsinAREA")->text(), QStringLiteral("1"));

    // The same cultivar again: refused, and still one row.
    retype("TC", QStringLiteral("BL"));
    ASSERT_TRUE(arx().isVisible());
    clickMatch(0);
    EXPECT_EQ(gardensRows(22, 1, 101), 1);
    ASSERT_NE(prompter.last(), nullptr);
    EXPECT_EQ(prompter.last()->text, QStringLiteral("This plant is already located in this garden area"));
    EXPECT_EQ(prompter.last()->ms, 2000);
    // It may go in another area of the same gardener.
    keyIn("Areaindx", Qt::Key_Down);
    retype("TC", QStringLiteral("bl"));
    clickMatch(0);
    EXPECT_EQ(gardensRows(22, 2, 101), 1) << "it was there already";
    EXPECT_EQ(prompter.last()->text, QStringLiteral("This plant is already located in this garden area"));
}

TEST_F(GardensPageTest, ASpeciesWithSeveralPlantsIsPickedThroughThePlantChooser)
{
    startAndOpen();
    keyIn("Areaindx", Qt::Key_Up);
    QVariantList offered;
    // Stands in for the chooser. The selRecno it returns is a place in the offered list counted
    // from 1, not a record number: 2 picks the second candidate, plant 104.
    opener.standIn(QStringLiteral("ZK100S80"), [&offered](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("mode").toString(), QStringLiteral("GARDEN"));
        offered = args.value("plorder").toList();
        return ChildResult{QDialog::Accepted, {{QStringLiteral("selRecno"), 2}}, false};
    });
    typeText(page(), "TS", QStringLiteral("pa"));
    processEvents();
    ASSERT_TRUE(arx().isVisible());
    EXPECT_EQ(window->state().ctrlInUse(), QStringLiteral("J"));
    // One match for two plants, because the species box offers species and the chooser tells the
    // plants apart.
    ASSERT_EQ(arx().rows().size(), 1);
    EXPECT_EQ(arx().rows()[0].text, QStringLiteral("Acer palmatum"));

    // A blank after the letters picks the first match.
    typeText(page(), "TS", QStringLiteral(" "));
    processEvents();
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].toMap().value("plantno").toLongLong(), 101) << "candidates in sort-name order";
    EXPECT_EQ(offered[1].toMap().value("plantno").toLongLong(), 104);
    // Plant 104 was added and the first candidate was not, so the answer of the chooser was used.
    EXPECT_EQ(gardensRows(22, 1, 104), 1);
    EXPECT_EQ(gardensRows(22, 1, 101), 0);
    EXPECT_EQ(window->state().lstgenuscd(), 201);

    // Nothing chosen in the chooser adds nothing.
    opener.standIn(QStringLiteral("ZK100S80"),
                   ChildResult{QDialog::Rejected, {{QStringLiteral("selRecno"), 0}}, false});
    retype("TS", QStringLiteral("pa"));
    // Picks the row without a mouse click.
    arx().pick(0);
    processEvents();
    EXPECT_EQ(gardensRows(22, 1, 101), 0);
}

TEST_F(GardensPageTest, TypingAndPickingAreRefusedWithoutAnAreaOrOnAReadOnlyDatabase)
{
    startAndOpen();
    // areaChanged() has to follow chooseArea(), which changes the choice but does not fill the
    // list.
    page()->chooseArea(0);
    page()->areaChanged();
    prompter.reset();
    retype("TC", QStringLiteral("bl"));
    EXPECT_FALSE(arx().isVisible());
    ASSERT_NE(prompter.last(), nullptr);
    EXPECT_EQ(prompter.last()->text, QStringLiteral("Select a Gardener and Garden Area"));
    EXPECT_EQ(prompter.last()->ms, 1000);

    page()->chooseArea(1);
    page()->areaChanged();
    retype("TC", QStringLiteral("bl"));
    ASSERT_TRUE(arx().isVisible());
    // Set after the match list has opened, so it is the pick that gets refused and not the typing.
    session.VQreadonly = true;
    prompter.reset();
    clickMatch(0);
    EXPECT_EQ(gardensRows(22, 1, 101), 0);
    ASSERT_NE(prompter.last(), nullptr);
    EXPECT_EQ(prompter.last()->text, QStringLiteral("Cannot add. This database is read only"));
    // Put back, so that closing the window is not affected by the flag.
    session.VQreadonly = false;
}

TEST_F(GardensPageTest, AMasterCultivarIsCopiedIntoTheUsersPlantsAndAddedToTheArea)
{
    const QString masterFolder = tmp.mkdir(QStringLiteral("master"));
    const QString masterFile = QDir(masterFolder).filePath(QString::fromLatin1(kDataFileName));
    {
        // Lives in its own block, so the handle on the file is let go before the file is attached
        // to the session's database.
        auto master = db::Database::open(masterFile, db::Location::User, {.create = true, .readOnly = false});
        // Acer has code 7 here and 201 in the user's data, and griseum is no species there yet.
        // The codes of the two databases do not agree, so a copy cannot simply rely on the
        // master's.
        master->insert(QStringLiteral("gendata"), {{"genuscd", 7}, {"genus", "Acer"}});
        master->insert(QStringLiteral("specdata"),
                       {{"genuscd", 7}, {"speciescd", 2}, {"species", "griseum"}});
        master->insert(QStringLiteral("plants"), {{"plantno", 501},
                                                  {"genus", "Acer"},
                                                  {"species", "griseum"},
                                                  {"cultivar", "Gingerbread"},
                                                  {"genuscd", 7},
                                                  {"speciescd", 2}});
    }
    // start() and open() are called apart, because the master is attached in between: attaching
    // needs the session's databases open, and the window has to find the master open when it is
    // built.
    ASSERT_TRUE(start().ok);
    session.data().attach(plantdata::kMasterSchema, masterFile);
    session.puMasterOpen = true;
    open();
    auto* masterData = widget<QWidget>(widget(page(), "OG2"), "Option2");
    EXPECT_TRUE(masterData->isEnabled());
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(masterData)->isChecked());
    auto* total = widget<QLineEdit>(window.get(), "totPTScount");
    // Without this the total would not be filled in yet for the comparison below.
    EXPECT_TRUE(clock.runUntilIdle()) << "Total Plants is counted once the window answers";
    const int plants = field("plants", "count(*)", "deleted = 0").toInt();
    EXPECT_EQ(total->text(), QString::number(plants));

    keyIn("Areaindx", Qt::Key_Up);
    retype("TC", QStringLiteral("gi"));
    ASSERT_TRUE(arx().isVisible());
    ASSERT_EQ(arx().rows().size(), 1);
    EXPECT_EQ(arx().rows()[0].text, QStringLiteral("' Gingerbread' (in Acer griseum)"));
    clickMatch(0);
    // The copy gets a plant number of the user's own, which the test cannot know beforehand, so it
    // is found by its cultivar in capitals.
    const qint64 copied =
        field("plants", "plantno", "mupper(cultivar) = 'GINGERBREAD' AND deleted = 0").toLongLong();
    ASSERT_GT(copied, 0) << "the master plant is a plant of the user's now";
    EXPECT_EQ(gardensRows(22, 1, copied), 1);
    EXPECT_EQ(prompter.messageTexts().last(), QStringLiteral("Plant has been added to this garden area"));
    EXPECT_EQ(total->text(), QString::number(plants + 1)) << "Total Plants counts the copy";

    // Picked again for another area: the user's copy is used, no second copy.
    keyIn("Areaindx", Qt::Key_Down);
    retype("TC", QStringLiteral("gi"));
    clickMatch(0);
    EXPECT_EQ(field("plants", "count(*)", "mupper(cultivar) = 'GINGERBREAD' AND deleted = 0").toInt(), 1);
    // The Greenhouse's new row carries the plant number found above, so both areas share the one
    // copy.
    EXPECT_EQ(gardensRows(22, 2, copied), 1);
    EXPECT_EQ(total->text(), QString::number(plants + 1));
}

TEST_F(GardensPageTest, TheAreaPrintsWithItsPricesAndSpecimensToPdf)
{
    specimen(101, "A1", {{"grno", 22}, {"gnareacd", 2}, {"cost", 1234.5}, {"costqty", 1}});
    userprefWith({{"showspmns", false}}); // plant lines only: the print adds the specimens
    startAndOpen();
    {
        // The preferences are copied out, changed and handed back whole, so the other ones stay as
        // they were.
        mainwindow::ListPreferences p = window->state().listOptions().prefs;
        p.totalCost = true;
        window->state().setPrefs(p);
    }
    page()->areaChanged(); // the page's Refresh
    processEvents();
    ASSERT_FALSE(texts().isEmpty());
    // The price stands before the name in the same line, right-aligned; the report further down
    // has it in a column of its own.
    EXPECT_TRUE(texts()[0].startsWith(QStringLiteral("   1234.50 Acer palmatum")))
        << texts()[0].toStdString();
    EXPECT_TRUE(texts()[1].contains(QStringLiteral("   0.00 Rosa"))) << "a plant without prices shows 0.00";
    EXPECT_EQ(widget<QLineEdit>(page(), "totCost")->text(), QStringLiteral("1234.50"));
    EXPECT_FALSE(widget<QLineEdit>(page(), "totCost")->isHidden());

    // The specimens are read for the print, as the list on the page shows none of them here. That
    // makes three rows with specimens and two without.
    const Report withSpecimens = page()->printReport(true);
    EXPECT_EQ(withSpecimens.layout, QStringLiteral("ZK604R09"));
    // Acer, its specimen, Rosa; the lines that add a specimen are not printed.
    ASSERT_EQ(withSpecimens.rows.size(), 3);
    EXPECT_TRUE(withSpecimens.rows[0][0].startsWith(QStringLiteral("Acer palmatum")))
        << "the price is not in the name";
    EXPECT_EQ(withSpecimens.rows[0][1], QStringLiteral("1234.50"));
    EXPECT_EQ(withSpecimens.rows[0][3], QStringLiteral("1"));
    EXPECT_TRUE(withSpecimens.rows[1][0].startsWith(QStringLiteral("          A1 x 1")))
        << withSpecimens.rows[1][0].toStdString();
    EXPECT_TRUE(withSpecimens.rows[2][0].startsWith(QStringLiteral("Rosa")));
    EXPECT_EQ(page()->printReport(false).rows.size(), 2);

    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("area.pdf"));
    // The menu choice and the answer to the print question are both prepared before the click,
    // which runs through them in one go.
    menu.choose(QStringLiteral("Print (include specimens)"));
    prompter.answerPrint(true, pdf);
    click(page(), "cmdPrint");
    processEvents();
    ASSERT_EQ(menu.shown().size(), 1);
    EXPECT_EQ(menu.shown()[0].size(), 5);
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // The preview is a window of its own; closing it prints nothing.
    menu.choose(QStringLiteral("Print Preview(exclude specimens)"));
    bool previewed = false;
    // Set up before the click, because a modal dialog holds the click until it is closed. The type
    // is noted before closing, which proves that it was the preview.
    whenModal([&previewed](QWidget* dialog) {
        previewed = qobject_cast<QPrintPreviewDialog*>(dialog) != nullptr;
        dialog->close();
    });
    click(page(), "cmdPrint");
    processEvents();
    EXPECT_TRUE(previewed);

    // No area: nothing to print.
    page()->chooseArea(0);
    page()->areaChanged();
    // Drops the messages of the prints above, so the last one belongs to the print without an
    // area.
    prompter.reset();
    click(page(), "cmdPrint");
    ASSERT_NE(prompter.last(), nullptr);
    EXPECT_EQ(prompter.last()->text, QStringLiteral("Select a Gardener and Garden Area"));
}

TEST_F(GardensPageTest, ADoubleClickOpensTheProfileAndTheListFindsItsLineAgain)
{
    userprefWith({{"showspmns", false}}); // a click lists no specimen lines that move the plant's line
    startAndOpen();
    const struct {
        const char* plant;
        bool deleted;
        const char* chosenAfter;
    } cases[] = {
        {"Rosa", false, "Rosa"}, // the plant's own line again
        {"Rosa", true, "Acer"},  // gone: the nearest line, the list being shorter now
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plant) + (c.deleted ? " deleted" : " kept"));
        const qint64 recno = field("plants", "recno", "plantno = 102").toLongLong();
        // Set anew in each pass, as it holds copies of the case and the record number. Its checks
        // run while the profile counts as open.
        opener.standIn(QStringLiteral("ZK100S36"), [this, c, recno](const QVariantMap& args, Screen&) {
            EXPECT_EQ(args.value("caller").toString(), QStringLiteral("ZK037S01"));
            // Its garden places start on the page's gardener and area.
            EXPECT_EQ(args.value("grno").toLongLong(), keyAt(session.gr, session.grindx).value_or(-1));
            EXPECT_EQ(args.value("gnareacd").toLongLong(),
                      keyAt(session.area, session.areaindx).value_or(-1));
            if (c.deleted)
                data().markDeleted(QStringLiteral("plants"), recno);
            return ChildResult{};
        });
        const int row = rowOf("GPLTSx", QString::fromLatin1(c.plant));
        ASSERT_GE(row, 0);
        // A single click comes first, as with a real double click, so the line is already chosen
        // when the second event arrives.
        clickLine("GPLTSx", row);
        auto* view = lines();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           view->visualRect(view->model()->index(row, 0)).center());
        processEvents();
        EXPECT_EQ(opener.openedNames().last(), QStringLiteral("ZK100S36"));
        // The plant opened stays noted even when it has been deleted and another line is selected.
        EXPECT_EQ(window->state().remembered().hplrecno, recno);
        ASSERT_GE(selected(), 0);
        EXPECT_TRUE(texts()[selected()].startsWith(QString::fromLatin1(c.chosenAfter)));
    }
}

TEST_F(GardensPageTest, TheAreasNotesAreEditedFromARightClickOnTheAreaList)
{
    data().exec(QStringLiteral("UPDATE gnareas SET areanotes = 'Sunny' WHERE grno = 22 AND gnareacd = 2"));
    startAndOpen();
    // Serves both right clicks of this test. It accepts with the same new text each time, so what
    // differs the second time is the read-only flag.
    opener.standIn(QStringLiteral("ZK100S09"), [this](const QVariantMap& args, Screen&) {
        EXPECT_EQ(args.value("mode").toString(), QStringLiteral("G_AREA_NOTES"));
        EXPECT_EQ(args.value("datamode").toString(), QStringLiteral("Greenhouse"));
        // The editor starts from the area's notes as they are now.
        EXPECT_EQ(args.value("info").toString(),
                  field("gnareas", "areanotes", "grno = 22 AND gnareacd = 2").toString());
        return ChildResult{QDialog::Accepted,
                           {{"info", QStringLiteral("Sunny, heated in winter")}, {"acceptchg", true}},
                           false};
    });
    auto* areas = widget<QComboBox>(page(), "Areaindx");
    // Built by hand and sent to the box, with the position given in both widget and screen
    // coordinates. The same event is sent again further down.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), areas->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(areas, &e);
    processEvents();
    EXPECT_EQ(opener.openedNames(), QStringList{QStringLiteral("ZK100S09")});
    EXPECT_EQ(field("gnareas", "areanotes", "grno = 22 AND gnareacd = 2").toString(),
              QStringLiteral("Sunny, heated in winter"));

    // A read-only database keeps the notes and says so.
    session.VQreadonly = true;
    prompter.reset();
    // The flag belongs to the session and does not close the database to the test's own writes.
    // The text "Shady" makes the outcome clear: had the editor's answer been stored, the notes
    // would read "Sunny, heated in winter" again.
    data().exec(QStringLiteral("UPDATE gnareas SET areanotes = 'Shady' WHERE grno = 22 AND gnareacd = 2"));
    QApplication::sendEvent(areas, &e);
    processEvents();
    EXPECT_EQ(field("gnareas", "areanotes", "grno = 22 AND gnareacd = 2").toString(),
              QStringLiteral("Shady"));
    ASSERT_FALSE(prompter.messageTexts().isEmpty());
    EXPECT_TRUE(prompter.messageTexts().last().startsWith(QStringLiteral("This database is READ ONLY")));
    session.VQreadonly = false;
}

TEST_F(GardensPageTest, GardenPhotosHandsTheAreaToTheBrowserAndLeavesItsCalledFlagAsTheBrowserLeftIt)
{
    startAndOpen();
    opener.standIn(QStringLiteral("ZK605S01"), [this](const QVariantMap&, Screen&) {
        // The browser finds itself called for Bob's greenhouse and clears the flag.
        EXPECT_TRUE(field("settings", "settingl1", "settingcd = 'ZK604S0102'").toBool());
        EXPECT_EQ(field("settings", "settingn1", "settingcd = 'ZK604S0102'").toLongLong(), 22);
        EXPECT_EQ(field("settings", "settingn2", "settingcd = 'ZK604S0102'").toLongLong(), 2);
        data().exec(QStringLiteral("UPDATE settings SET settingl1 = 0 WHERE settingcd = 'ZK604S0102'"));
        return ChildResult{};
    });
    clickPlant("GPLTSx", "Rosa");
    click(page(), "GardenPhotos");
    processEvents();
    ASSERT_EQ(opener.openedNames(), QStringList{QStringLiteral("ZK605S01")});
    // Still false after the return, so the page writes the flag before the call and not
    // afterwards.
    EXPECT_FALSE(field("settings", "settingl1", "settingcd = 'ZK604S0102'").toBool())
        << "a browser started on its own later must not take itself for called";
    // One row is kept for the hand-over and no second one is added.
    EXPECT_EQ(field("settings", "count(*)", "settingcd = 'ZK604S0102'").toInt(), 1);
    ASSERT_GE(selected(), 0);
    EXPECT_TRUE(texts()[selected()].startsWith(QStringLiteral("Rosa")))
        << "the plant of the line is chosen again";
}

// A long area shows its first lines at once and reads the rest while the
// window is idle; a step, the previous area's last line, the print and the
// count reach the lines it has not read yet.
TEST_F(GardensPageTest, ALongAreaShowsItsFirstLinesAtOnceAndStepsPrintsAndCountsReadOn)
{
    // Twelve plants in the Allotment, placed in the reverse of their name order.
    for (int i = 0; i < 12; ++i) {
        // Plant 300 gets species sp11 and plant 311 gets sp00. The number is padded to two digits,
        // so that sorting as text gives the order of the numbers.
        add("plants", {{"plantno", 300 + i},
                       {"genus", "Buxus"},
                       {"species", QStringLiteral("sp%1").arg(11 - i, 2, 10, QLatin1Char('0'))},
                       {"genuscd", 203},
                       {"speciescd", 1}});
        place(22, 1, 300 + i);
    }
    // Without specimen lines, each line of the Allotment is one plant, so lines and plants can
    // both be counted as 12.
    userprefWith({{"showspmns", false}});
    struct Parts {
        // Reads this small make twelve lines take several turns. The setting is shared by the
        // whole program, so the destructor puts it back, and it does so even when an ASSERT leaves
        // the test early.
        Parts() { mainwindow::AreaLines::setLinesPerRead(3, 2); }
        ~Parts() { mainwindow::AreaLines::setLinesPerRead(0, 0); }
    } parts;
    startAndOpen();
    auto showing = [this] { return widget<QLineEdit>(page(), "PltsShowing")->text(); };
    // Leaving the area and coming back starts a new read, so each part of the test begins with a
    // list that is not complete. The ASSERTs make sure of that; on a finished list the checks
    // would prove nothing.
    auto listAllotment = [this] {
        keyIn("Areaindx", Qt::Key_Down); // the Greenhouse
        keyIn("Areaindx", Qt::Key_Up);
        ASSERT_EQ(widget<QComboBox>(page(), "Areaindx")->currentText(), QStringLiteral("Allotment"));
        ASSERT_TRUE(window->state().gPLTS().streamed);
        ASSERT_FALSE(window->state().gPLTS().streamed->complete());
    };
    auto chosenText = [this] { return window->state().gPLTS().lines.at(selected()).text; };

    listAllotment();
    mainwindow::ListOptions o = window->state().listOptions();
    // The same fill without reading in parts gives the full list to compare with, in the order the
    // parts must add up to.
    o.streamLists = false;
    QStringList whole;
    for (const mainwindow::ListLine& l : fillGardensList(session, o, session.grindx, session.areaindx).lines)
        whole << l.text;
    ASSERT_EQ(whole.size(), 12);
    EXPECT_EQ(whole.first(), QStringLiteral("Buxus sp00"));
    EXPECT_LT(showing().toInt(), 12) << "the lines read so far";
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(chosenText(), whole.first());

    // The plant step walks the whole order, then goes on to the next area.
    for (int i = 1; i < 12; ++i) {
        page()->stepPlant(true);
        ASSERT_EQ(chosenText(), whole.at(i)) << i;
    }
    page()->stepPlant(true);
    EXPECT_EQ(widget<QComboBox>(page(), "Areaindx")->currentText(), QStringLiteral("Greenhouse"));

    // Back from the Greenhouse's first line: the Allotment's last line.
    page()->selectRow(0);
    page()->stepPlant(false);
    EXPECT_EQ(widget<QComboBox>(page(), "Areaindx")->currentText(), QStringLiteral("Allotment"));
    EXPECT_EQ(chosenText(), whole.last());
    EXPECT_EQ(texts(), whole);
    EXPECT_EQ(showing(), QStringLiteral("12"));

    // The print takes every line.
    listAllotment();
    EXPECT_EQ(page()->printReport(false).rows.size(), 12);

    // Left alone, the list is read while the window is idle; the choice stays.
    listAllotment();
    // A line other than the first is chosen, so that a selection set back to the start by a later
    // read would show.
    page()->selectRow(1);
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_TRUE(window->state().gPLTS().streamed->complete());
    EXPECT_EQ(texts(), whole);
    EXPECT_EQ(showing(), QStringLiteral("12"));
    EXPECT_EQ(selected(), 1);
}
