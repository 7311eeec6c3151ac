#include <QTest>

#include "MainWindowFixture.h"

#include "mainwindow/screens/ListModels.h"
#include "mainwindow/screens/PlantsPage.h"
#include "platform/db/Database.h"

#include <QLineEdit>
#include <QListView>

#include <sstream>

using namespace mb;
using namespace mb::test;

namespace {

// The window's fixture with awkward rows besides: common names among the
// genera, equal keys, names beyond ASCII, photo marks on some, specimens.
class StreamedPlantsTest : public MainWindowTest {
protected:
    qint64 twin = 0;
    StreamedPlantsTest()
    {
        plant(104, "Acer", "palmatum", {{"cultivar", "Bloodgood"}, {"colour", "Red"}}); // Acer 101's twin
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
    QListView* view() const { return widget<QListView>(page(), "mypltsx"); }

    // The row of the list's plant line `k` (from 0; -1 the last).
    int plantRow(int k) const
    {
        const mainwindow::LinesView lines = window->state().lines(mainwindow::ListKind::Plants);
        std::vector<int> rows;
        for (int r = 0; r < lines.size(); ++r)
            if (mainwindow::isPlantLine(lines.at(r), session.initno))
                rows.push_back(r);
        return rows.empty() ? -1 : rows.at(k < 0 ? rows.size() - 1 : size_t(k));
    }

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
        std::vector<std::string> seen[2];
        for (const bool stream : {false, true}) {
            std::vector<std::string>& out = seen[stream];
            window.reset(); // each list from the same start
            startAndOpen();
            recordTimer();
            window->showPage(MainWindow::PgP);
            window->state().setStreamLists(stream);
            click(page()->letterIndex(), button);
            processEvents();
            EXPECT_EQ(bool(window->state().myPLTS().streamed), stream);
            out.push_back(shown());
            clickLine("mypltsx", plantRow(-1));
            out.push_back(shown());
            clickLine("mypltsx", plantRow(0));
            out.push_back(shown());
            clock.advance(0); // the idle reading of the order
            out.push_back(shown());
            clickLine("mypltsx", plantRow(1));
            out.push_back(shown());
        }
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
        const int plant = grown ? row : row + 1; // plant 0 is the new one
        return mainwindow::ListLine{
            QStringLiteral("Plant %1").arg(plant), 5000 + plant, 0, 0, row + 1, 0, false};
    }
    int rowOfPlant(qint64 plantno) override
    {
        const int plant = int(plantno - 5000);
        const int row = grown ? plant : plant - 1;
        return row >= 0 && row < size() ? row : -1;
    }
    QList<qint64> plantnos() override { return {}; }
    bool complete() const override { return slices == 0; }
    bool orderSome() override
    {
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
    auto source = std::make_shared<GrowingSource>();
    mainwindow::PlantsList found;
    found.lines = mainwindow::PlantLines::streamed(source);
    window->state().showFound(found);
    page()->showFound(false, false);
    EXPECT_EQ(widget<QLineEdit>(page(), "PTScount")->text(), QStringLiteral("40"));
    page()->selectRow(10);
    ASSERT_EQ(view()->model()->index(10, 0).data().toString(), QStringLiteral("Plant 11"));
    EXPECT_EQ(view()->model()->rowCount(), 40);

    clock.advance(0);
    EXPECT_TRUE(source->complete()) << "the slices ran one after another";
    EXPECT_EQ(view()->model()->rowCount(), 41);
    EXPECT_EQ(page()->selectedRow(), 11) << "the plant chosen stays chosen";
    EXPECT_EQ(view()->model()->index(11, 0).data().toString(), QStringLiteral("Plant 11"));
    EXPECT_EQ(widget<QLineEdit>(page(), "PTScount")->text(), QStringLiteral("41")) << "Plants listed follows";
}

TEST_F(StreamedPlantsTest, TheWholeListShowsItsFirstScreenMakingOnlyTheLinesDrawnAndReadsOnWhenIdle)
{
    constexpr int kPlants = 3000;
    {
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
    ASSERT_GT(view()->model()->rowCount(), kPlants);
    view()->viewport()->repaint();
    const qint64 first = streamed->textsMade();
    const QModelIndex lastDrawn = view()->indexAt(QPoint(1, view()->viewport()->height() - 1));
    ASSERT_TRUE(lastDrawn.isValid());
    constexpr int kBlock = mainwindow::StreamedPlantLines::kBlock;
    EXPECT_EQ(first, (lastDrawn.row() / kBlock + 1) * kBlock)
        << "the blocks of the first screen's lines only";
    EXPECT_EQ(widget<QLineEdit>(page(), "PTScount")->text(), QString::number(kPlants + 9));

    // Idle moments read the rest of the order; the list stands as it was shown.
    EXPECT_FALSE(streamed->complete());
    const int listed = view()->model()->rowCount();
    clock.advance(0);
    EXPECT_TRUE(streamed->complete());
    EXPECT_EQ(view()->model()->rowCount(), listed);
    EXPECT_EQ(streamed->textsMade(), first);

    // The last line and a key that starts no line make no more than their own blocks.
    QTest::keyClick(view(), Qt::Key_End);
    view()->viewport()->repaint();
    EXPECT_EQ(page()->selectedRow(), view()->model()->rowCount() - 1);
    QTest::keyClick(view(), Qt::Key_Q);
    EXPECT_LE(streamed->textsMade(), first + ListLinesModel::kStreamedSearchRows + 3 * kBlock);
}
