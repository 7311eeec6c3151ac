#include <QTest>

#include "MainWindowFixture.h"

#include "labels/screens/LabelSheetsContract.h"
#include "mainwindow/screens/GardensPage.h"
#include "mainwindow/screens/PlantsPage.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace mb;
using namespace mb::test;

namespace {

// The window's fixture with its genera in gendata, a second maple and a few
// specimens; "today" is fixed so the season years do not move.
class PlantsPageTest : public MainWindowTest {
protected:
    // Runs before a test opens the window, so the window finds these rows at its first fill. With
    // them there are four plants: 101 Bloodgood, 102 Peace, 103 Lavender and 104 Osakazuki. By
    // name the genera run Acer 201, Berberis 203, Common Name Plants 900, Rosa 202, which is not
    // the order of their codes; the genus stepping test relies on that.
    PlantsPageTest()
    {
        session.today = QDate(2024, 8, 15);
        genus(201, "Acer");
        genus(202, "Rosa");
        genus(203, "Berberis");
        genus(900, "Common Name Plants");
        add("plants", {{"plantno", 104},
                       {"genus", "Acer"},
                       {"species", "palmatum"},
                       {"cultivar", "Osakazuki"},
                       {"genuscd", 201},
                       {"speciescd", 1}});
        place(22, 2, 104);
    }

    void genus(int code, const QString& name) const { add("gendata", {{"genuscd", code}, {"genus", name}}); }

    PlantsPage* page() const { return window->plantsPage(); }
    void showSpecimens(bool on) { showSpecimensOn(page(), on); }
    QWidget* index() const { return page()->letterIndex(); }
    // Reads the lines from the window's state, not from the view, with specimen and count lines
    // included.
    QStringList texts() const
    {
        QStringList out;
        for (const mainwindow::ListLine& l : window->state().myPLTS().lines)
            out << l.text;
        return out;
    }
    // Sends just the context-menu event, without a mouse press before it, so it does not select
    // the row as a user's click could. A test that means another plant calls selectRow first. The
    // event carries the viewport position and the matching screen position.
    void rightClick(int row)
    {
        auto* view = widget<QAbstractItemView>(page(), "mypltsx");
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &e);
        processEvents();
    }
    // The window keeps the plant in hand by recno, while the tests name plants by plantno; this
    // translates between them.
    qint64 recnoOf(int plantno) const
    {
        return field("plants", "recno", "plantno = ?", {plantno}).toLongLong();
    }
};

} // namespace

TEST_F(PlantsPageTest, ALetterListsItsPlantsOnThePlantsPageAndClicksTheFirst)
{
    userprefWith({{"showspmns", false}}); // the click on the first plant lists no specimen lines
    startAndOpen();
    // The letters stand on the window beside the pages, not over them.
    ASSERT_TRUE(index()->isVisible());
    EXPECT_FALSE(index()->geometry().intersects(window->pageFrame()->geometry()));
    EXPECT_LT(index()->geometry().bottom(), window->pageFrame()->geometry().top());
    // B has a genus but no plants: the list then holds one blank line while the counter says 0,
    // and no plant is in hand.
    const struct {
        const char* letter;
        QStringList lines;
        int listed;
        int shown; // plantno of the plant in hand afterwards, 0 none
    } cases[] = {
        {"A", {"Acer palmatum 'Bloodgood'", "Acer palmatum 'Osakazuki'"}, 2, 101},
        {"R", {"Rosa 'Peace'"}, 1, 102},
        {"L", {"Lavender"}, 1, 103},
        {"B", {""}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        click(index(), c.letter);
        processEvents();
        EXPECT_EQ(window->pageFrame()->currentIndex(), int(MainWindow::PgP));
        EXPECT_EQ(window->state().nowshowing(), QString::fromLatin1(c.letter));
        EXPECT_EQ(window->state().PFactivepage(), QStringLiteral("PLANTS"));
        EXPECT_EQ(texts(), c.lines);
        EXPECT_EQ(widget<QLineEdit>(page(), "PTScount")->text(), QString::number(c.listed));
        EXPECT_EQ(window->state().editrecno(), c.shown ? recnoOf(c.shown) : 0);
        EXPECT_TRUE(widget<QPushButton>(index(), c.letter)->styleSheet().contains(QStringLiteral("bold")));
    }
    // A was highlighted in the first round of the loop and B is shown now, so this checks that an
    // earlier highlight is taken away again.
    EXPECT_FALSE(widget<QPushButton>(index(), "A")->styleSheet().contains(QStringLiteral("bold")))
        << "only the letter shown is highlighted";
    // The total over all letters is worked out later, on the clock; running the clock until it is
    // idle makes the figure ready to read.
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(widget<QLineEdit>(index(), "totPTScount")->text(), QStringLiteral("4"))
        << "counted once the window answers";

    // The step buttons: ">>" and "<<" always, ">" and "<" only within the letters.
    const struct {
        const char* button;
        const char* from;
        const char* to;
    } steps[] = {{"Command2", "B", "Z"}, {"Next", "Z", "Z"}, {"Command3", "Z", "A"},
                 {"Prev", "A", "A"},     {"Next", "A", "B"}, {"Prev", "B", "A"}};
    // The steps form a chain that begins at B, where the loop above ended: B, Z, Z, A, A, B, A.
    // The ASSERT on the starting letter stops at the first break, so later rows are not judged
    // from a wrong start.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button);
        ASSERT_EQ(window->state().nowshowing(), QString::fromLatin1(s.from));
        click(index(), s.button);
        processEvents();
        EXPECT_EQ(window->state().nowshowing(), QString::fromLatin1(s.to));
    }
    click(index(), "cmdALLplants");
    processEvents();
    EXPECT_EQ(window->state().nowshowing(), QStringLiteral("*ALL"));
    EXPECT_EQ(texts().size(), 4);
    click(index(), "Next");
    EXPECT_EQ(window->state().nowshowing(), QStringLiteral("*ALL")) << "'>' does nothing while All is shown";
}

TEST_F(PlantsPageTest, GenusSteppingWalksTheGeneraInNameOrder)
{
    startAndOpen();
    click(index(), "A"); // the Plants page in front
    // 0 stands for no genus listed yet. In name order the last but one is Common Name Plants (900)
    // and the second is Berberis (203), the two results expected below.
    window->state().setLstgenuscd(0);
    click(page(), "PrevGenus");
    EXPECT_EQ(window->state().lstgenuscd(), 900) << "with no genus listed Prev takes the last but one";

    window->state().setLstgenuscd(0);
    click(page(), "NextGenus");
    EXPECT_EQ(window->state().lstgenuscd(), 203) << "with no genus listed Next takes the second";
    EXPECT_EQ(window->state().nowshowing(), QStringLiteral("*GEN"));
    for (QPushButton* b : index()->findChildren<QPushButton*>())
        EXPECT_FALSE(b->styleSheet().contains(QStringLiteral("bold")))
            << b->objectName().toStdString() << ": a genus list is no letter";
    EXPECT_EQ(texts(), QStringList{QString()}) << "Berberis has no plants";
    EXPECT_EQ(session.plant("genus").toString(), QStringLiteral("Berberis"));

    click(page(), "NextGenus"); // Common Name Plants
    click(page(), "NextGenus"); // Rosa
    EXPECT_EQ(window->state().lstgenuscd(), 202);
    EXPECT_EQ(window->state().lstStarGenuscd(), 202);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Rosa 'Peace'")});
    // Clears what was recorded so far, so that the list compared next holds just the message of
    // this click.
    prompter.reset();
    click(page(), "NextGenus");
    EXPECT_EQ(prompter.messageTexts(), QStringList{QStringLiteral("Last Genus is already displayed")});
    // At the end of the list the step is refused and the genus stays; it does not wrap round to
    // Acer.
    EXPECT_EQ(window->state().lstgenuscd(), 202);

    // After a look at the Gardens page the Plants tab lists that genus again.
    window->showPage(MainWindow::PgG);
    window->showPage(MainWindow::PgP);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Rosa 'Peace'")});
}

TEST_F(PlantsPageTest, OnePlantAtATimeShowsItsSpecimenLinesAndTheToolbarsFollowTheClicks)
{
    // The record number is kept to check later that a click on this specimen's line hands over the
    // right record.
    const qint64 b1 = specimen(101, "B1", {{"grno", 22}, {"gnareacd", 2}});
    specimen(104, "C1", {{"grno", 22}, {"gnareacd", 2}});
    startAndOpen();
    session.puShowS6970 = true;
    recordTimer();
    window->showPage(MainWindow::PgP);
    click(index(), "A");
    processEvents();
    QStringList t = texts();
    // Four lines: Bloodgood, its specimen B1, the line for adding one, and Osakazuki without its
    // own specimen.
    ASSERT_EQ(t.size(), 4) << t.join('|').toStdString();
    EXPECT_TRUE(t[1].startsWith(QStringLiteral("  B1 x 1")));
    EXPECT_EQ(t[2], QStringLiteral("          Click to ADD a specimen"));

    clickPlant("mypltsx", "Osakazuki");
    t = texts();
    // Still four, but the specimen lines have moved: Bloodgood, Osakazuki, C1 and the add line.
    // Bloodgood's lines are gone from above it, so the clicked plant is now in row 1.
    ASSERT_EQ(t.size(), 4) << t.join('|').toStdString();
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Acer palmatum 'Bloodgood'")));
    EXPECT_TRUE(t[1].startsWith(QStringLiteral("Acer palmatum 'Osakazuki'")));
    EXPECT_TRUE(t[2].startsWith(QStringLiteral("  C1 x 1")));
    EXPECT_EQ(page()->selectedRow(), 1);
    EXPECT_EQ(armed(), QStringLiteral("DoZK100S70"));

    // Click twice: the first click on a plant shows it, the second opens its toolbar.
    session.puClickTwice = true;
    // Stops the timer left running by the earlier click, so that isActive() below tells about the
    // next click alone.
    window->pictimer()->stop();
    window->holdToolbars();
    clickPlant("mypltsx", "Bloodgood");
    EXPECT_FALSE(window->pictimer()->isActive());
    clickPlant("mypltsx", "Bloodgood");
    EXPECT_EQ(armed(), QStringLiteral("DoZK100S70"));
    EXPECT_EQ(window->state().wf604().wfPLTrecno, recnoOf(101));
    // ... but a specimen line arms its toolbar at once.
    clickPlant("mypltsx", "  B1 x 1");
    // Plant lines arm DoZK100S70 and specimen lines DoZK100S69, and the record goes into a
    // different field for each: wfPLTrecno or wfSMNrecno.
    EXPECT_EQ(armed(), QStringLiteral("DoZK100S69"));
    EXPECT_EQ(window->state().wf604().wfSMNrecno, b1);

    // Specimens off: the click shows the plant and lists nothing under it.
    session.puClickTwice = false;
    // The specimens were shown until now, so this click switches them off, for the Gardens page as
    // well.
    click(page(), "chkSpecimens");
    EXPECT_FALSE(session.puShowSpmns);
    EXPECT_FALSE(widget<QCheckBox>(window->gardensPage(), "chkSpecimens")->isChecked())
        << "one choice on both pages";
    clickPlant("mypltsx", "Osakazuki");
    EXPECT_EQ(texts().filter(QStringLiteral("C1 x")).size(), 0);
    EXPECT_EQ(window->state().editrecno(), recnoOf(104));
}

TEST_F(PlantsPageTest, TheRightClickMenuActsOnTheSelectedPlant)
{
    startAndOpen();
    click(index(), "A");
    processEvents();
    opener.standIn(QStringLiteral("ZK100S48"), ChildResult{});
    // The choice is queued before the right click because the menu is run, and answered, while the
    // event is being handled.
    menu.choose(QStringLiteral("Add to Garden"));
    rightClick(0);
    ASSERT_EQ(menu.shown().size(), 1);
    EXPECT_EQ(menu.shown()[0].size(), 20);
    EXPECT_EQ(menu.shown()[0][0], QStringLiteral("\\<Edit Profile"));
    EXPECT_EQ(menu.shown()[0][19], QStringLiteral("Send by \\<email"));
    ASSERT_EQ(opener.openedNames(), QStringList{QStringLiteral("ZK100S48")});
    EXPECT_EQ(session.plant("plantno").toLongLong(), 101);

    // A favourite web page opens through the desktop's browser.
    data().exec(QStringLiteral("UPDATE plants SET webaddr = 'www.example.org/acer' WHERE plantno = 104"));
    const int osakazuki = rowOf("mypltsx", "Osakazuki");
    page()->selectRow(osakazuki);
    menu.choose(QStringLiteral("Go to favourite Web Page"));
    rightClick(osakazuki);
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(links.opened[0].toString(), QStringLiteral("http://www.example.org/acer"));

    // No menu on a heading line.
    click(index(), "B");
    processEvents();
    rightClick(0);
    // The count stays at the two menus shown before; the line under B holds no plant, so the click
    // adds none.
    EXPECT_EQ(menu.shown().size(), 2);

    // The photo search is handed the plant clicked.
    click(index(), "A");
    processEvents();
    // The list has been filled anew since the row was last looked up, so the number is fetched
    // again.
    const int again = rowOf("mypltsx", "Osakazuki");
    page()->selectRow(again);
    opener.standIn(QStringLiteral("ZK100S33"), ChildResult{});
    menu.choose(QStringLiteral("Google"));
    rightClick(again);
    ASSERT_EQ(opener.openedNames().last(), QStringLiteral("ZK100S33"));
    EXPECT_EQ(opener.calls().last().args.value("mode").toString(), QStringLiteral("MY"));
    EXPECT_EQ(opener.calls().last().args.value("plantno").toLongLong(), 104);
}

TEST_F(PlantsPageTest, TheYearButtonsStepTheGardensYearAndTheListFollows)
{
    // With the fixed date in 2024 this start year makes the years 2023, 2024 and ALL available.
    specimen(101, "B1", {{"grno", 22}, {"gnareacd", 2}, {"showfrom", 2023}});
    startAndOpen();
    click(index(), "A");
    processEvents();
    const struct {
        const char* button;
        const char* year;
        bool nextOn;
        bool prevOn;
    } steps[] = {
        {"PrevYear", "2024", true, true},
        {"PrevYear", "2023", true, false},
        {"NextYear", "2024", true, true},
        {"NextYear", "ALL", false, true},
    };
    // The year walks from ALL to 2024, 2023, back to 2024 and to ALL. At 2023 PrevYear is disabled
    // and at ALL NextYear is, so the buttons mark both ends of the range.
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + s.year);
        click(page(), s.button);
        processEvents();
        EXPECT_EQ(widget<QLineEdit>(page(), "YERStxt")->text(), QString::fromLatin1(s.year));
        EXPECT_EQ(widget<QComboBox>(window->gardensPage(), "YERSx")->currentText(),
                  QString::fromLatin1(s.year));
        // The casts give both pointers one type, which the braced list needs, as the pages are of
        // different classes.
        for (QWidget* p : {static_cast<QWidget*>(page()), static_cast<QWidget*>(window->gardensPage())}) {
            EXPECT_EQ(widget<QPushButton>(p, "NextYear")->isEnabled(), s.nextOn);
            EXPECT_EQ(widget<QPushButton>(p, "PrevYear")->isEnabled(), s.prevOn);
        }
        EXPECT_EQ(window->state().nowshowing(), QStringLiteral("A")) << "the letter is listed again";
    }
}

TEST_F(PlantsPageTest, AnUnlocatedSpecimenIsNeverInTheSameAreaWhenNoAreaIsChosen)
{
    // Years come from Bob's specimen; the unlocated one begins after 2022.
    specimen(101, "B1", {{"grno", 22}, {"gnareacd", 2}, {"showfrom", 2021}, {"showto", 2022}});
    specimen(101, "U1", {{"showfrom", 2024}});
    startAndOpen();
    auto* years = widget<QComboBox>(window->gardensPage(), "YERSx");
    years->setFocus();
    // The Down key takes the year to 2022; the ASSERT makes sure of it, since U1 is left out of
    // the list just because it begins in 2024.
    QTest::keyClick(years, Qt::Key_Down);
    processEvents();
    ASSERT_EQ(years->currentText(), QStringLiteral("2022"));
    window->gardensPage()->chooseArea(0);
    window->gardensPage()->areaChanged();
    ASSERT_EQ(session.areaindx, 0);

    click(index(), "A");
    showSpecimens(true);
    clickPlant("mypltsx", "Bloodgood");
    processEvents();
    const int count = rowOf("mypltsx", "non-matching specimen record(s) excluded");
    ASSERT_GE(count, 0) << texts().join('|').toStdString();
    QVariantMap args;
    opener.standIn(QStringLiteral("ZK100S86"), [&args](const QVariantMap& a, Screen&) {
        args = a;
        return ChildResult{};
    });
    clickLine("mypltsx", count);
    ASSERT_EQ(opener.openedNames(), QStringList{QStringLiteral("ZK100S86")});
    EXPECT_EQ(args.value("plantno").toLongLong(), 101);
    const QStringList lines = args.value("lines").toStringList();
    // No area is chosen and U1 has no area, but two missing areas must not count as the same one:
    // neither the text nor its flag "A" may appear, although U1 itself is listed.
    EXPECT_FALSE(lines.contains(QStringLiteral("Same Garden Area")));
    EXPECT_TRUE(lines.filter(QStringLiteral("U1")).size() == 1) << lines.join('|').toStdString();
    const QVariantList flags = args.value("flags").toList();
    EXPECT_FALSE(flags.contains(QStringLiteral("A")));
    EXPECT_TRUE(flags.contains(QStringLiteral("Z")));
    EXPECT_EQ(window->state().editrecno(), 0) << "a count line shows no plant";
}

TEST_F(PlantsPageTest, PrintSheetsOfLabelsOpensTheSheetsBesideTheWindowWithTheListedPlants)
{
    startAndOpen();
    click(index(), "A");
    processEvents();
    opener.standIn(QStringLiteral("ZK100S51"), ChildResult{});
    menu.choose(QStringLiteral("Print sheets of Labels"));
    rightClick(0);
    ASSERT_FALSE(opener.calls().isEmpty());
    const auto& call = opener.calls().last();
    EXPECT_EQ(call.name, QStringLiteral("ZK100S51"));
    // The sheets screen must be opened modeless, so that the main window can still be used beside
    // it.
    EXPECT_TRUE(call.modeless);
    const auto args = LabelSheetsContract::Args::fromMap(call.args);
    // Without this the loop below would pass on an empty list. Each entry must carry a real plant
    // number, so lines that are no plant are not to be handed over with number 0.
    ASSERT_FALSE(args.plants.isEmpty());
    for (const auto& p : args.plants)
        EXPECT_GT(p.plantno, 0);
}
