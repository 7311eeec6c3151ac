/*
 * Checks that a plant list read piece by piece behaves like the same list built whole, and that it
 * makes no more lines than it has to. Some tests run the same steps on a window of each kind and
 * compare text snapshots of lines, selection, counts and specimens. Others hand the page a small
 * line source that grows while it is read or notes which lines are asked for. The order of steps
 * matters: options and filters are set before the button that fills the list, and clock.advance(0)
 * then runs the idle reading. What is expected of a partly read list must be checked before that
 * call.
 */
#include <QTest>

#include "MainWindowFixture.h"

#include "labels/screens/LabelSheetsContract.h"
#include "mainwindow/screens/ListModels.h"
#include "mainwindow/screens/PlantsPage.h"
#include "platform/db/Database.h"

#include "mainwindow/screens/PlantLinesView.h"
#include <QLineEdit>

#include <QApplication>
#include <QContextMenuEvent>
#include <QScrollBar>

#include <functional>
#include <set>
#include <sstream>

using namespace mb;
using namespace mb::test;

namespace {

// The window's fixture with awkward rows besides: common names among the
// genera, equal keys, names beyond ASCII, photo marks on some, specimens.
class StreamedPlantsTest : public MainWindowTest {
protected:
    qint64 twin = 0;
    // These six plants and three of the base fixture make the nine that later tests add to their
    // own, as in kPlants + 9 and 609. A plant more or less here changes those sums.
    StreamedPlantsTest()
    {
        plant(104, "Acer", "palmatum", {{"cultivar", "Bloodgood"}, {"colour", "Red"}}); // Acer 101's twin
        // A common name equal to the genus of other plants, so both kinds of line meet at the same
        // sort key.
        plant(105, "", "", {{"comname", "Rosa"}});
        plant(106, "Rosa", "", {{"cultivar", "Peace"}});
        plant(107, "Œnothera", "biennis");
        plant(108, "Ölbaum", "", {{"comname", "olive"}});
        plant(109, "", "", {{"comname", "Rocket"}});
        add("picheads", {{"picno", 1}, {"picfname", "p1"}, {"oleflag", "L"}});
        add("plantpic", {{"plantno", 101}, {"picno", 1}});
        add("picheads", {{"picno", 2}, {"picfname", "p2"}, {"oleflag", "W"}});
        add("plantpic", {{"plantno", 106}, {"picno", 2}});
        specimen(101, "S1", {{"grno", 22}, {"gnareacd", 2}});
        specimen(106, "S2", {{"grno", 22}, {"gnareacd", 2}});
    }

    PlantsPage* page() const { return window->plantsPage(); }
    PlantLinesView* view() const { return widget<PlantLinesView>(page(), "mypltsx"); }

    // The row of the list's plant line `k` (from 0; -1 the last).
    int plantRow(int k) const
    {
        // Rows are those of the list on screen, headings and specimen lines counted, so the result
        // can go straight to clickLine(). If plants stand on rows 2, 3 and 5, then 0 gives 2 and
        // -1 gives 5. Without plant lines the result is -1; a k past the last plant throws.
        const mainwindow::LinesView lines = window->state().lines(mainwindow::ListKind::Plants);
        std::vector<int> rows;
        for (int r = 0; r < lines.size(); ++r)
            if (mainwindow::isPlantLine(lines.at(r), session.initno))
                rows.push_back(r);
        return rows.empty() ? -1 : rows.at(k < 0 ? rows.size() - 1 : size_t(k));
    }

    // One string with each line of the list and the figures around it, so two runs can be compared
    // at once and a mismatch shows where they part. It goes through the whole list; where a
    // streamed list has to stay partly read, use chosen() of the filtered fixture instead.
    std::string shown() const
    {
        std::ostringstream out;
        for (const mainwindow::ListLine& l : window->state().myPLTS().lines)
            out << l.text.toStdString() << '|' << l.plantno << '|' << l.ref << '|' << l.orderRow << '\n';
        const mainwindow::Wf604& c = window->state().wf604();
        out << "listed " << widget<QLineEdit>(page(), "PTScount")->text().toStdString() << " row "
            << page()->selectedRow() << " rows " << view()->model()->rowCount() << " toolbar " << c.wfPLTrecno
            << '/' << c.wfSMNrecno << " in hand " << window->state().editrecno() << " specimens "
            << window->state().smns().lines.size();
        return out.str();
    }
};

} // namespace

TEST_F(StreamedPlantsTest, ClickingLinesOfAStreamedListDoesWhatItDoesOnTheListBuiltWhole)
{
    for (const char* button : {"cmdALLplants", "A", "R"}) {
        SCOPED_TRACE(button);
        // Indexed by the bool of the loop below: 0 holds the run built whole, 1 the streamed run.
        std::vector<std::string> seen[2];
        for (const bool stream : {false, true}) {
            std::vector<std::string>& out = seen[stream];
            window.reset(); // each list from the same start
            startAndOpen();
            recordTimer();
            window->showPage(MainWindow::PgP);
            // Must come before the button, as the list is filled in the chosen way when the button
            // is clicked.
            window->state().setStreamLists(stream);
            click(page()->letterIndex(), button);
            processEvents();
            // Makes sure the two runs really differ in kind; otherwise the comparison at the end
            // would prove nothing.
            EXPECT_EQ(bool(window->state().myPLTS().streamed), stream);
            out.push_back(shown());
            // The row is worked out afresh for each click, because a click can put specimen lines
            // under a plant and move the rows below it.
            clickLine("mypltsx", plantRow(-1));
            out.push_back(shown());
            clickLine("mypltsx", plantRow(0));
            out.push_back(shown());
            clock.advance(0); // the idle reading of the order
            out.push_back(shown());
            clickLine("mypltsx", plantRow(1));
            out.push_back(shown());
        }
        // Five snapshots a run, compared in order, so a difference also tells after which step it
        // arose.
        EXPECT_EQ(seen[1], seen[0]);
    }
}

namespace {

// Plant lines of a list whose order another program changed: once read to
// its end (after `slices` idle slices) it holds one more line, at the top.
struct GrowingSource : mainwindow::LineSource {
    int slices = 3;
    bool grown = false;
    int size() const override { return grown ? 41 : 40; }
    mainwindow::ListLine lineAt(int row) override
    {
        // Before the growth row 10 is plant 11; after it row 0 is plant 0 and plant 11 stands on
        // row 11.
        const int plant = grown ? row : row + 1; // plant 0 is the new one
        return mainwindow::ListLine{
            QStringLiteral("Plant %1").arg(plant), 5000 + plant, 0, 0, row + 1, 0, false};
    }
    int rowOfPlant(qint64 plantno) override
    {
        // The reverse of lineAt(): number 5011 gives row 10 at first and row 11 once grown. Plant
        // 0 works out to row -1 before the growth, so it is rightly not found.
        const int plant = int(plantno - 5000);
        const int row = grown ? plant : plant - 1;
        return row >= 0 && row < size() ? row : -1;
    }
    QList<qint64> plantnos() override { return {}; }
    bool complete() const override { return slices == 0; }
    bool orderSome() override
    {
        // With three slices the calls return true, true and false, and the third makes the list
        // grow. Further calls change nothing and return false.
        if (slices > 0 && --slices == 0)
            grown = true;
        return slices > 0;
    }
};

} // namespace

TEST_F(StreamedPlantsTest, AStreamedListIsReadOnInIdleMomentsAndAChangedCountKeepsThePlantChosen)
{
    startAndOpen();
    window->showPage(MainWindow::PgP);
    // Held here as well as by the list, so the test can ask the source later how far it was read.
    auto source = std::make_shared<GrowingSource>();
    mainwindow::PlantsList found;
    found.lines = mainwindow::PlantLines::streamed(source);
    // Two steps: the state takes the list, then the page shows what the state holds.
    window->state().showFound(found);
    page()->showFound(false, false);
    EXPECT_EQ(widget<QLineEdit>(page(), "PTScount")->text(), QStringLiteral("40"));
    page()->selectRow(10);
    ASSERT_EQ(view()->model()->index(10, 0).data().toString(), QStringLiteral("Plant 11"));
    EXPECT_EQ(view()->model()->rowCount(), 40);

    // No time needs to pass: the idle slices follow one another within this call, the last one
    // bringing the new top line.
    clock.advance(0);
    EXPECT_TRUE(source->complete()) << "the slices ran one after another";
    EXPECT_EQ(view()->model()->rowCount(), 41);
    // Row 10 would now be plant 10. The selection has to follow the plant, which the source finds
    // again on row 11.
    EXPECT_EQ(page()->selectedRow(), 11) << "the plant chosen stays chosen";
    EXPECT_EQ(view()->model()->index(11, 0).data().toString(), QStringLiteral("Plant 11"));
    EXPECT_EQ(widget<QLineEdit>(page(), "PTScount")->text(), QStringLiteral("41")) << "Plants listed follows";
}

TEST_F(StreamedPlantsTest, TheWholeListShowsItsFirstScreenMakingOnlyTheLinesDrawnAndReadsOnWhenIdle)
{
    constexpr int kPlants = 3000;
    {
        // One transaction for the 3000 rows, so they are not each committed alone.
        db::Transaction tx(data());
        for (int i = 0; i < kPlants; ++i)
            add("plants", {{"plantno", 1000 + i},
                           {"genus", "Bulk"},
                           {"species", QStringLiteral("s%1").arg(i, 5, 10, QLatin1Char('0'))},
                           {"genuscd", 77},
                           {"speciescd", 1}});
        tx.commit();
    }
    startAndOpen();
    window->showPage(MainWindow::PgP);
    click(page()->letterIndex(), "cmdALLplants");
    processEvents();
    const auto& streamed = window->state().myPLTS().streamed;
    ASSERT_TRUE(streamed);
    ASSERT_GE(view()->model()->rowCount(), mainwindow::StreamedPlantLines::kBlock);
    // Holds only while the list is partly read, so it stands before any idle work is let run.
    EXPECT_LT(view()->model()->rowCount(), kPlants + 9) << "shown before it is counted";
    // Draws at once, so the count taken next includes the lines the first screen needs.
    view()->viewport()->repaint();
    const qint64 first = streamed->textsMade();
    // One pixel above the lower edge, which also catches a line drawn in part.
    const QModelIndex lastDrawn = view()->indexAt(QPoint(1, view()->viewport()->height() - 1));
    ASSERT_TRUE(lastDrawn.isValid());
    constexpr int kBlock = mainwindow::StreamedPlantLines::kBlock;
    // Lines are made a block at a time, so the count is rounded up to whole blocks. If a block
    // were 50 lines, a last drawn row of 49 would give 50 and a row of 50 would give 100.
    EXPECT_EQ(first, (lastDrawn.row() / kBlock + 1) * kBlock)
        << "the blocks of the first screen's lines only";
    // Until the list is counted, the box shows the number of rows read so far.
    EXPECT_EQ(widget<QLineEdit>(page(), "PTScount")->text(), QString::number(view()->model()->rowCount()));
    page()->selectRow(5);
    const QString chosen = view()->model()->index(5, 0).data().toString();

    // Idle moments count the list and read the rest of its order; the lines
    // shown stand as they were, the chosen one still chosen.
    EXPECT_FALSE(streamed->complete());
    clock.advance(0);
    EXPECT_TRUE(streamed->complete());
    EXPECT_EQ(view()->model()->rowCount(), kPlants + 9);
    EXPECT_EQ(widget<QLineEdit>(page(), "PTScount")->text(), QString::number(kPlants + 9));
    EXPECT_EQ(page()->selectedRow(), 5);
    EXPECT_EQ(view()->model()->index(5, 0).data().toString(), chosen);
    // Counting the list and reading its order must not make the text of a single further line.
    EXPECT_EQ(streamed->textsMade(), first);

    // The last line and a key that starts no line make no more than their own blocks.
    QTest::keyClick(view(), Qt::Key_End);
    view()->viewport()->repaint();
    EXPECT_EQ(page()->selectedRow(), view()->model()->rowCount() - 1);
    QTest::keyClick(view(), Qt::Key_Q);
    // The search for Q finds no line, so it is held to kStreamedSearchRows rows; the three blocks
    // on top allow for lines being made in whole blocks.
    EXPECT_LE(streamed->textsMade(), first + ListLinesModel::kStreamedSearchRows + 3 * kBlock);
}

namespace {

// A long list of plant lines of plant 101 whose source notes every line made.
struct CountingSource : mainwindow::LineSource {
    int rows = 0;
    QString longText; // line 3's text when set
    // Sorted and without repeats: its first and last entries are the lowest and highest line made,
    // however often a line was asked for.
    std::set<int> made;
    int size() const override { return rows; }
    mainwindow::ListLine lineAt(int row) override
    {
        made.insert(row);
        const QString text = row == 3 && !longText.isEmpty() ? longText : QStringLiteral("Plant %1").arg(row);
        return mainwindow::ListLine{text, 101, 0, 0, row + 1, 0, false};
    }
    int rowOfPlant(qint64) override { return -1; }
    QList<qint64> plantnos() override { return {}; }
    bool complete() const override { return true; }
    bool orderSome() override { return false; }
};

} // namespace

TEST_F(StreamedPlantsTest, TheListShowsAndMovesOverManyLinesMakingOnlyTheLinesOnScreen)
{
    constexpr int kRows = 50000;
    startAndOpen();
    window->showPage(MainWindow::PgP);
    showSpecimensOn(page(), false); // a click puts no lines under the plant
    auto source = std::make_shared<CountingSource>();
    source->rows = kRows;
    PlantLinesView* list = view();
    // Gives -1 where no line is drawn at that height, which lastDrawn() below has to allow for.
    const auto rowAt = [&](int y) { return list->indexAt(QPoint(2, y)).row(); };
    const auto at = [&](int row) { return list->model()->index(row, 0); };
    const auto top = [&] { return rowAt(0); };
    // The last line wholly in view, and the last drawn (in part, perhaps).
    const auto bottom = [&] { return rowAt(list->viewport()->height() - list->visualRect(at(0)).height()); };
    const auto lastDrawn = [&] {
        const int row = rowAt(list->viewport()->height() - 1);
        return row >= 0 ? row : kRows - 1;
    };

    // The last two are functions because their answers depend on where the list stands once the
    // step is done.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::function<int()> chosen; // the line chosen after it
        std::function<bool()> shown; // where the lines stand after it
    };
    // Whole lines that fit the viewport, also the row that Page Down reaches from row 0.
    const auto perPage = [&] { return list->viewport()->height() / list->visualRect(at(0)).height(); };
    // The steps build on each other, so their order counts. Page Down starts from the row 0 that
    // Home chose: with ten whole lines it chooses row 10 and shows it at the bottom; Page Up then
    // goes back to 0 and Down to 1.
    const Step steps[] = {
        {"shown",
         [&] {
             mainwindow::PlantsList found;
             found.lines = mainwindow::PlantLines::streamed(source);
             window->state().showFound(found);
             page()->showFound(false, false);
         },
         [] { return 0; }, [&] { return top() == 0; }},
        {"a click",
         [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at(3)).center()); },
         [] { return 3; }, [&] { return top() == 0; }},
        {"End", [&] { QTest::keyClick(list, Qt::Key_End); }, [] { return kRows - 1; },
         [&] {
             return bottom() == kRows - 1 &&
                    list->visualRect(at(kRows - 1)).bottom() < list->viewport()->height();
         }},
        {"Home", [&] { QTest::keyClick(list, Qt::Key_Home); }, [] { return 0; }, [&] { return top() == 0; }},
        {"page down", [&] { QTest::keyClick(list, Qt::Key_PageDown); }, perPage,
         [&] { return bottom() == perPage(); }},
        {"page up", [&] { QTest::keyClick(list, Qt::Key_PageUp); }, [] { return 0; },
         [&] { return top() == 0; }},
        {"down", [&] { QTest::keyClick(list, Qt::Key_Down); }, [] { return 1; }, [&] { return top() == 0; }},
        {"a click low in the list",
         [&] {
             // Moves to the middle of the list without choosing a line, so the click has to be
             // turned into a row far from the top.
             list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               QPoint(5, list->visualRect(at(0)).height() * 2 + 1));
         },
         [&] { return top() + 2; }, [] { return true; }},
        {"to the top", [&] { list->scrollTo(at(30000), QAbstractItemView::PositionAtTop); },
         [&] { return list->currentIndex().row(); }, [&] { return top() == 30000; }},
        {"to the bottom", [&] { list->scrollTo(at(30000), QAbstractItemView::PositionAtBottom); },
         [&] { return list->currentIndex().row(); }, [&] { return bottom() == 30000; }},
        {"to the centre", [&] { list->scrollTo(at(30000), QAbstractItemView::PositionAtCenter); },
         [&] { return list->currentIndex().row(); },
         [&] { return std::abs(rowAt(list->viewport()->height() / 2) - 30000) <= 1; }},
        {"into view from below", [&] { list->scrollTo(at(40000)); },
         [&] { return list->currentIndex().row(); }, [&] { return bottom() == 40000; }},
        {"into view from above", [&] { list->scrollTo(at(100)); }, [&] { return list->currentIndex().row(); },
         [&] { return top() == 100; }},
        {"the choice from the page", [&] { page()->selectRow(45000); }, [] { return 45000; },
         [&] { return top() <= 45000 && bottom() >= 45000; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Forgets the lines of the earlier steps, so the bounds below judge this step alone.
        source->made.clear();
        step.act();
        processEvents();
        // Draws even if the step left the view unchanged, so there are lines to judge.
        list->viewport()->repaint();
        EXPECT_EQ(list->model()->rowCount(), kRows);
        EXPECT_EQ(page()->selectedRow(), step.chosen());
        EXPECT_TRUE(step.shown()) << "lines " << top() << " to " << bottom() << " on screen";
        ASSERT_FALSE(source->made.empty()) << "the lines on screen were drawn";
        // A new list's first block is measured; otherwise only the lines drawn are made.
        const bool fresh = std::string(step.what) == "shown";
        // A new list may make its whole first block, rows 0 to kBlock - 1, even if the screen
        // shows fewer.
        const int high =
            fresh ? std::max(lastDrawn(), mainwindow::StreamedPlantLines::kBlock - 1) : lastDrawn();
        // Jumping from one end to the other must not make the lines in between: the lowest line
        // made is not above the screen and the highest not below it.
        EXPECT_GE(*source->made.begin(), top());
        EXPECT_LE(*source->made.rbegin(), high);
    }
}

TEST_F(StreamedPlantsTest, ALineWiderThanTheListShowsItsEndThroughTheHorizontalBar)
{
    startAndOpen();
    window->showPage(MainWindow::PgP);
    // 412 characters, meant to be wider than the viewport; the check of the bar's maximum confirms
    // that it is.
    const QString longText =
        QStringLiteral("Plant 3 ") + QString(400, QLatin1Char('x')) + QStringLiteral(" end");
    for (const bool stream : {true, false}) {
        SCOPED_TRACE(stream ? "streamed" : "made whole");
        auto source = std::make_shared<CountingSource>();
        source->rows = 5;
        source->longText = longText;
        mainwindow::PlantsList found;
        if (stream) {
            found.lines = mainwindow::PlantLines::streamed(source);
        } else {
            // A list made whole is measured on its first and last lines.
            mainwindow::ListLines lines;
            for (const int row : {3, 1, 2, 0})
                lines.append(source->lineAt(row));
            found.lines = lines;
        }
        window->state().showFound(found);
        page()->showFound(false, false);
        processEvents();
        PlantLinesView* list = view();
        // The long line is row 3 of the source; in the list made whole it was put first, so it is
        // row 0 there.
        const int row = stream ? 3 : 0;
        const QModelIndex line = list->model()->index(row, 0);
        QScrollBar* bar = list->horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        // Says that the bar's range covers what sticks out: a line of 3000 pixels in a viewport of
        // 400 needs a maximum of 2600 or more.
        EXPECT_LT(list->visualRect(line).width() - list->viewport()->width(), bar->maximum() + 1);
        EXPECT_GE(list->visualRect(line).width(), list->fontMetrics().horizontalAdvance(longText))
            << "the whole text fits its line";
        bar->setValue(bar->maximum());
        EXPECT_LT(list->visualRect(line).left(), 0);
        // The right side of a QRect is its last pixel, so a line ending at the edge gives the
        // width less one.
        EXPECT_EQ(list->visualRect(line).right(), list->viewport()->width() - 1) << "its end is in view";
        // A click on the scrolled line still chooses it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(10, list->visualRect(line).center().y()));
        EXPECT_EQ(page()->selectedRow(), row);
    }
}

namespace {

// Sixty small genera besides, one plant in three red, a specimen on some:
// a filtered whole list or letter is not read whole for its first screen.
class FilteredStreamTest : public StreamedPlantsTest {
protected:
    // Ten plants to a genus: i = 37 is plant 1037, genus Bk03, species s7, code 503, and without
    // colour because 37 is no multiple of three. Two hundred of the 600 are red.
    FilteredStreamTest()
    {
        db::Transaction tx(data());
        for (int i = 0; i < 600; ++i)
            add("plants", {{"plantno", 1000 + i},
                           {"genus", QStringLiteral("Bk%1").arg(i / 10, 2, 10, QLatin1Char('0'))},
                           {"species", QStringLiteral("s%1").arg(i % 10)},
                           {"genuscd", 500 + i / 10},
                           {"speciescd", 1},
                           {"colour", i % 3 ? "" : "Red"}});
        tx.commit();
        for (int g = 0; g < 60; ++g)
            add("gendata",
                {{"genuscd", 500 + g}, {"genus", QStringLiteral("Bk%1").arg(g, 2, 10, QLatin1Char('0'))}});
        // Offsets 0, 3 and 300 are multiples of three, so these plants are red and keep their
        // specimens in the filtered lists.
        for (const int p : {1000, 1003, 1300})
            specimen(p, QStringLiteral("B%1").arg(p), {{"grno", 22}, {"gnareacd", 2}});
    }

    void rightClick(int row)
    {
        // Sent straight to the viewport and handled before sendEvent() returns. The row must be in
        // view, and a choice for the menu has to be set beforehand.
        const QPoint at = view()->visualRect(view()->model()->index(row, 0)).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, view()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view()->viewport(), &e);
        processEvents();
    }

    // The chosen line and what follows it, without reading the list on (the
    // count of plants left out, on line 1, grows as the list is read).
    std::string chosen(bool head = false) const
    {
        const mainwindow::LinesView lines = window->state().lines(mainwindow::ListKind::Plants);
        const int row = page()->selectedRow();
        std::ostringstream out;
        out << "row " << row;
        // With nothing chosen, or a row past the lines read, the text is left out and the rest is
        // still reported.
        if (row >= 0 && row < lines.size())
            out << " " << lines.at(row).text.toStdString() << "|" << lines.at(row).plantno << "|"
                << lines.at(row).ref;
        out << " in hand " << window->state().editrecno() << " specimens "
            << window->state().smns().lines.size();
        // Ask for this only once the list is read to its end; earlier the two kinds of list may
        // differ here by design.
        if (head)
            out << " line 1 " << lines.at(1).text.toStdString();
        return out.str();
    }
};

} // namespace

TEST_F(FilteredStreamTest, AFilteredListAndAGenusDoOnScreenWhatTheListsBuiltWholeDo)
{
    const struct {
        const char* what;
        std::vector<const char*> buttons; // on the letter index, then on the page
        bool red;
    } cases[] = {
        {"the red plants", {"cmdALLplants"}, true},
        {"the red plants of letter B", {"B"}, true},
        {"a genus", {"B", "NextGenus"}, false},
        {"a genus, its red plants", {"B", "NextGenus"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> seen[2];
        for (const bool stream : {false, true}) {
            std::vector<std::string>& out = seen[stream];
            window.reset(); // a new window: the genus steps start from no genus
            startAndOpen();
            recordTimer();
            window->showPage(MainWindow::PgP);
            window->state().setStreamLists(stream);
            if (c.red)
                window->state().setColours({QStringLiteral("RED")});
            for (const char* b : c.buttons) {
                // This button belongs to the page itself, the others to its letter index.
                if (std::string(b) == "NextGenus")
                    click(page(), b);
                else
                    click(page()->letterIndex(), b);
                processEvents();
            }
            // A genus may be read completely at once, so the check for an unfinished list is kept
            // to the first two cases. The case is known by its text, which has to stay the same in
            // both places.
            const bool whole = !c.red || std::string(c.what) == "a genus, its red plants";
            if (stream && !whole) {
                EXPECT_FALSE(window->state().myPLTS().streamed->complete()) << "the first screen only";
            }
            out.push_back(chosen());
            // A click with its specimen lines, then steps across the lines read so far.
            clickLine("mypltsx", std::min(4, view()->model()->rowCount() - 1));
            out.push_back(chosen());
            page()->selectRow(std::min(65, view()->model()->rowCount() - 1));
            // Each step is recorded, so a streamed list that goes to another plant midway is
            // caught even if both runs end on the same line.
            for (int i = 0; i < 6; ++i) {
                click(window.get(), "NextPlant");
                processEvents();
                out.push_back(chosen());
            }
            click(window.get(), "PrevPlant");
            out.push_back(chosen());
            // The search by typing, from the top.
            page()->selectRow(0);
            // Typed with row 0 chosen, so both runs search from the same place; a genus list
            // without such a line must also answer alike.
            view()->keyboardSearch(QStringLiteral("Bk4"));
            out.push_back(chosen());
            // The labels of the listed plants.
            opener.standIn(QStringLiteral("ZK100S51"), ChildResult{});
            menu.choose(QStringLiteral("Print sheets of Labels"));
            rightClick(page()->selectedRow());
            ASSERT_FALSE(opener.calls().isEmpty());
            std::ostringstream labels;
            for (const auto& p : LabelSheetsContract::Args::fromMap(opener.calls().last().args).plants)
                labels << p.text.toStdString() << '|' << p.plantno << '\n';
            out.push_back(labels.str());
            // Read to its end while idle: every line as on the list built whole.
            clock.advance(0);
            // The run built whole has no streamed list to ask, so the test stops at !stream for
            // it.
            EXPECT_TRUE(!stream || window->state().myPLTS().streamed->complete());
            // Kept for the end because it goes through the whole list, which the earlier steps
            // needed partly read.
            out.push_back(shown());
            out.push_back(chosen(true));
        }
        EXPECT_EQ(seen[1], seen[0]);
    }
}

TEST_F(FilteredStreamTest, AHeaderThatComesOnceAPlantIsLeftOutMovesTheLinesDownKeepingThePlantChosen)
{
    // Only the last genus' plants are left out (their specimens perished).
    for (int p = 1590; p < 1600; ++p)
        specimen(p, QStringLiteral("P%1").arg(p), {{"grno", 22}, {"gnareacd", 2}, {"perished", true}});
    startAndOpen();
    window->showPage(MainWindow::PgP);
    mainwindow::FilterFlags f;
    f.aliveP = true;
    f.includeP = true;
    window->state().setFilters(f);
    click(page()->letterIndex(), "cmdALLplants");
    processEvents();
    const auto& streamed = window->state().myPLTS().streamed;
    ASSERT_TRUE(streamed);
    // The test has a point only if the plants to be left out are still unread here.
    ASSERT_FALSE(streamed->complete());
    EXPECT_EQ(streamed->headLines(), 0) << "no plant left out yet";
    page()->selectRow(5);
    const QString chosen = view()->model()->index(5, 0).data().toString();
    // Kept so that the line can be known again by its plant after its row has changed.
    const qint64 plant = page()->selectedLine()->plantno;

    clock.advance(0);
    ASSERT_TRUE(streamed->complete());
    // Reading on finds the first plant left out, and three head lines are put above the plants
    // already on screen.
    ASSERT_EQ(streamed->headLines(), 3);
    const int rows = view()->model()->rowCount();
    // 609 plants less 10 left out are 599, and the three head lines make 602 rows. Plants without
    // specimens stay in the list.
    EXPECT_EQ(rows, 3 + 609 - 10);
    EXPECT_EQ(view()->model()->index(1, 0).data().toString(),
              QStringLiteral("          FILTER is ON. 10 plants have been excluded"));
    // Row 5 plus the three head lines is 8; keeping to row 5 would choose another plant.
    EXPECT_EQ(page()->selectedRow(), 8) << "the chosen line moved down with the lines";
    EXPECT_EQ(page()->selectedLine()->plantno, plant);
    EXPECT_EQ(view()->model()->index(8, 0).data().toString(), chosen);
    // The count box leaves out the head lines: 599, not 602.
    EXPECT_EQ(widget<QLineEdit>(page(), "PTScount")->text(), QString::number(609 - 10));

    // The list built whole gives the same lines.
    mainwindow::ListOptions whole = window->state().listOptions();
    // A copy with the same filters, so the two lists differ in the way they are built and nothing
    // else.
    whole.streamLists = false;
    const mainwindow::PlantsList built =
        mainwindow::fillPlantsList(session, whole, QStringLiteral("*ALL"), 0, 0, 0);
    // Stops the test if the sizes differ, since the loop takes rows of the view as places in the
    // built list.
    ASSERT_EQ(built.lines.size(), rows);
    for (int r = 0; r < rows; ++r)
        ASSERT_EQ(view()->model()->index(r, 0).data().toString(), built.lines.at(r).text) << "line " << r;
}
