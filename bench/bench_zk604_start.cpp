// The start of ZK604 to a usable window on the benchmark database: the
// program's opening in its order (version check, userpref updates, drives,
// masters, every table and pick list) and the main window built, its last
// garden view (the area of the most placements, saved first as a user who
// closed the program there left it) restored, shown and painted; the counts
// of long tables it fills in after that are timed apart. Budget: under 1 s.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/ScreenOpener.h"
#include "mainwindow/MainWindowStart.h"
#include "mainwindow/ScreenState.h"
#include "mainwindow/screens/MainWindow.h"
#include "mainwindow/screens/PlantsPage.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "platform/db/RawQuery.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace mb;

namespace {

// The process's resident memory in MB, now (VmRSS) or at its peak (VmHWM),
// as procfs reports it.
double residentMB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// ZK604's opening on the database folder, the machine's own drives scanned
// as the program does.
ZK604Opened openOn(Session& s, Prompter& prompter, const QString& folder = bench::benchFolder())
{
    ZK604Start start;
    start.programFolder = QDir(folder).filePath(QStringLiteral("program"));
    start.databaseFolder = folder;
    return openZK604(s, prompter, start);
}

// The Gardens page's last view saved as the area of the most placements
// (outside the buy lists of gardener 3), once per run.
void saveLargestAreaAsLastView(Prompter& prompter)
{
    static bool saved = false;
    if (std::exchange(saved, true))
        return;
    Session s;
    if (!openOn(s, prompter).ok)
        return;
    db::Statement a = s.data().prepare(
        QStringLiteral("SELECT grno, gnareacd FROM gardens WHERE deleted = 0 AND grno <> 3 GROUP BY grno, "
                       "gnareacd ORDER BY count(*) DESC LIMIT 1"));
    if (a.next())
        mainwindow::saveLastGardenView(s, {a.integer(0), a.integer(1)});
}

// ZK604 opened on the benchmark database, its window built, shown and painted.
struct Started {
    Session s;
    std::optional<ScreenContext> context;
    std::unique_ptr<MainWindow> window;
    QElapsedTimer clock;
    double builtMs = 0;   // the window built and shown, before its first events
    double countedMs = 0; // "Total Plants" and "This Garden" filled in

    bool open(Prompter& prompter, ScreenOpener& opener, const QString& folder = bench::benchFolder())
    {
        clock.start();
        const ZK604Opened opened = openOn(s, prompter, folder);
        if (!opened.ok)
            return false;
        context.emplace(ScreenContext{s, prompter, opener});
        MainWindowServices services;
        services.drives = opened.drives;
        window = std::make_unique<MainWindow>(*context, services);
        window->show();
        builtMs = double(clock.nsecsElapsed()) / 1e6;
        // Painted, with its first idle moment run: the window answers.
        QCoreApplication::processEvents();
        return true;
    }

    // The window's events run on until the counts it leaves to the idle
    // moment after its paint are filled in; false when they never are.
    bool counted()
    {
        auto* total = window->findChild<QLineEdit*>(QStringLiteral("totPTScount"));
        auto* garden = window->findChild<QLineEdit*>(QStringLiteral("pltsInGard"));
        auto done = [&] { return !total->text().isEmpty() && !garden->text().isEmpty(); };
        for (int round = 0; round < 100 && !done(); ++round)
            QCoreApplication::processEvents();
        countedMs = double(clock.nsecsElapsed()) / 1e6;
        return done();
    }
};

void BM_ZK604StartToUsableWindow(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    bench::AnsweringPrompter prompter;
    saveLargestAreaAsLastView(prompter);
    ScreenRegistry registry;
    qsizetype lines = 0;
    double built = 0;
    double counted = 0;
    QString total;
    for (auto _ : state) {
        auto started = std::make_unique<Started>();
        if (!started->open(prompter, registry)) {
            state.SkipWithError("the benchmark database did not open");
            return;
        }
        state.PauseTiming();
        lines = started->window->state().gPLTS().lines.size();
        built += started->builtMs;
        if (started->counted())
            total = started->window->findChild<QLineEdit*>(QStringLiteral("totPTScount"))->text();
        counted += started->countedMs;
        started->window->hide();
        started.reset();
        state.ResumeTiming();
    }
    if (total.isEmpty())
        state.SkipWithError("the counts were not filled in once the window answered");
    state.counters["gardenLines"] = double(lines);
    state.counters["builtMs"] = built / double(state.iterations());
    state.counters["countedMs"] = counted / double(state.iterations());
    state.counters["totalPlants"] = total.toDouble();
    state.counters["peakMB"] = residentMB("VmHWM");
}
BENCHMARK(BM_ZK604StartToUsableWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The photo folders' pick list as the opening fills it (50 folders at 100,000
// plants, 499 at a million), beside the bare read of its rows.
void BM_ZK604StartPhotoFolders(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    bench::AnsweringPrompter prompter;
    Session s;
    if (!openOn(s, prompter).ok) {
        state.SkipWithError("the benchmark database did not open");
        return;
    }
    QElapsedTimer clock;
    double bare = 0;
    for (auto _ : state) {
        plantdata::Q6FillPTHS(s);
        state.PauseTiming();
        clock.start();
        db::RawQuery q(s.data(), QStringLiteral("SELECT picpath, pathcd, lastdttime FROM paths "
                                                "WHERE deleted = 0 AND pathp <> 0 ORDER BY recno"));
        qint64 bytes = 0;
        while (q.next())
            bytes += q.bytes(0).size() + q.integer(1) + q.bytes(2).size();
        benchmark::DoNotOptimize(bytes);
        bare += double(clock.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    state.counters["folders"] = double(s.pths.size());
    state.counters["bareMs"] = bare / double(state.iterations());
}
BENCHMARK(BM_ZK604StartPhotoFolders)->Unit(benchmark::kMillisecond);

// The largest area of the 100,000-plant database holds 314 placements; every
// area of the million-plant one over 2,400, as the generator gives each
// gardener's areas their share of the table.
constexpr int kSameSizeArea = 314;

// A copy of the database with one area more: the first kSameSizeArea
// placements of the area of the most placements, under the same gardener.
struct SameSizeArea {
    std::unique_ptr<bench::BenchCopy> copy;
    mainwindow::GardenView largest;
    mainwindow::GardenView same;
    qint64 largestPlacements = 0;
    qint64 samePlacements = 0;

    bool make()
    {
        copy = bench::BenchCopy::make(QStringLiteral("startsize"));
        if (!copy)
            return false;
        const db::Database& db = copy->s.data();
        db::Statement a = db.prepare(
            QStringLiteral("SELECT grno, gnareacd, count(*) FROM gardens WHERE deleted = 0 AND grno <> 3 "
                           "GROUP BY grno, gnareacd ORDER BY count(*) DESC LIMIT 1"));
        if (!a.next())
            return false;
        largest = {a.integer(0), a.integer(1)};
        largestPlacements = a.integer(2);
        const qint64 code =
            db.scalar(QStringLiteral("SELECT max(gnareacd) + 1 FROM gnareas WHERE grno = ?"), {largest.grno})
                .toLongLong();
        const qint64 seq =
            db.scalar(QStringLiteral("SELECT max(seq) + 1 FROM gnareas WHERE grno = ? AND seq < 999"),
                      {largest.grno})
                .toLongLong();
        db.insert(QStringLiteral("gnareas"), {{QStringLiteral("grno"), largest.grno},
                                              {QStringLiteral("gnareacd"), code},
                                              {QStringLiteral("areadesc"), QStringLiteral("Same size")},
                                              {QStringLiteral("seq"), seq}});
        db.exec(
            QStringLiteral("INSERT INTO gardens (grno, gnareacd, plantno, qty, active) "
                           "SELECT grno, ?, plantno, qty, active FROM gardens WHERE deleted = 0 AND grno = ? "
                           "AND gnareacd = ? ORDER BY recno LIMIT ?"),
            {code, largest.grno, largest.gnareacd, kSameSizeArea});
        same = {largest.grno, code};
        samePlacements = db.liveRows(QStringLiteral("gardens"), {{QStringLiteral("grno"), same.grno},
                                                                 {QStringLiteral("gnareacd"), code}});
        return true;
    }
};

// Made at first use and ended by main() while the application stands.
std::unique_ptr<SameSizeArea>& sameSizeArea()
{
    static std::unique_ptr<SameSizeArea> area;
    return area;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double minOf(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

// The start with the area of the most placements saved as the last view, and
// with an area of kSameSizeArea placements saved, one after the other in each
// round, on a copy of the database: the same-size start (the time Google
// Benchmark prints) shows what grows with the table, its ratio to the largest
// area's what a bigger area costs.
void BM_ZK604StartAreaApart(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    bench::AnsweringPrompter prompter;
    if (!sameSizeArea())
        sameSizeArea() = std::make_unique<SameSizeArea>();
    SameSizeArea& area = *sameSizeArea();
    if (!area.copy && !area.make()) {
        state.SkipWithError("the copy with an area of the same size was not made");
        return;
    }
    ScreenRegistry registry;
    std::vector<double> largestMs;
    std::vector<double> sameMs;
    std::vector<double> sameCountedMs;
    std::vector<double> largestCountedMs;
    qsizetype sameLines = 0;
    auto startOn = [&](const mainwindow::GardenView& view, std::vector<double>& times,
                       std::vector<double>& counted) {
        mainwindow::saveLastGardenView(area.copy->s, view);
        QElapsedTimer clock;
        clock.start();
        auto started = std::make_unique<Started>();
        if (!started->open(prompter, registry, area.copy->folder()))
            return false;
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        sameLines = started->window->state().gPLTS().lines.size();
        if (!started->counted())
            return false;
        counted.push_back(started->countedMs);
        started->window->hide();
        return true;
    };
    for (auto _ : state) {
        if (!startOn(area.largest, largestMs, largestCountedMs) ||
            !startOn(area.same, sameMs, sameCountedMs)) {
            state.SkipWithError("a start did not come to a usable window");
            return;
        }
        state.SetIterationTime(sameMs.back() / 1e3);
    }
    state.counters["samePlacements"] = double(area.samePlacements);
    state.counters["largestPlacements"] = double(area.largestPlacements);
    state.counters["sameLines"] = double(sameLines);
    state.counters["sameMinMs"] = minOf(sameMs);
    state.counters["sameMedianMs"] = medianOf(sameMs);
    state.counters["largestMinMs"] = minOf(largestMs);
    state.counters["largestMedianMs"] = medianOf(largestMs);
    state.counters["largestOverSame"] = medianOf(largestMs) / std::max(medianOf(sameMs), 1e-9);
    // The same starts to the counts filled in, in the idle moment after the paint.
    state.counters["sameCountedMedianMs"] = medianOf(sameCountedMs);
    state.counters["largestCountedMedianMs"] = medianOf(largestCountedMs);
}
BENCHMARK(BM_ZK604StartAreaApart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// The start, then the whole unfiltered plant list on the Plants page: the
// time to its first screen painted, the frames of scrolling it end to end,
// and the program's peak memory after both (goal: under 300 MB at 100,000
// plants). Run each alone (--benchmark_filter=WholeList/streamed:1) for its own peak.
void BM_ZK604WholeListMemory(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    bench::AnsweringPrompter prompter;
    saveLargestAreaAsLastView(prompter);
    ScreenRegistry registry;
    qsizetype lines = 0;
    double afterStart = 0;
    double firstScreen = 0;
    double worstFrame = 0;
    double medianFrame = 0;
    double linesMade = 0;
    double fill = 0;
    for (auto _ : state) {
        auto started = std::make_unique<Started>();
        if (!started->open(prompter, registry) || !started->counted()) {
            state.SkipWithError("the benchmark database did not open");
            return;
        }
        afterStart = residentMB("VmRSS");
        MainWindow& w = *started->window;
        w.showPage(MainWindow::PgP);
        auto* view = w.findChild<QAbstractItemView*>(QStringLiteral("mypltsx"));
        mainwindow::WindowState& st = w.state();
        st.setFilters(mainwindow::FilterFlags());
        st.setPhotoFilter(mainwindow::PhotoFilter::All);
        st.setNowshowing(QString::fromLatin1(mainwindow::kShowAll));
        st.setStreamLists(state.range(0) != 0);
        QElapsedTimer clock;
        clock.start();
        st.fillPlantsList();
        // The list's own fill apart: the rest is the window's part of the first screen.
        fill = double(clock.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
        if (view)
            view->viewport()->repaint();
        firstScreen = double(clock.nsecsElapsed()) / 1e6;
        lines = st.myPLTS().lines.size();
        // The lines whose text the first screen made (all of them when built whole).
        linesMade = st.myPLTS().streamed ? double(st.myPLTS().streamed->textsMade()) : double(lines);
        // Scrolling end to end: jumps spread over the whole list, each painted.
        std::vector<double> frames;
        if (view) {
            QScrollBar* bar = view->verticalScrollBar();
            constexpr int kJumps = 400;
            for (int i = 0; i <= kJumps; ++i) {
                clock.restart();
                bar->setValue(int(qint64(bar->maximum()) * i / kJumps));
                QCoreApplication::processEvents();
                view->viewport()->repaint();
                frames.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
        }
        std::sort(frames.begin(), frames.end());
        worstFrame = frames.empty() ? 0 : frames.back();
        medianFrame = frames.empty() ? 0 : frames[frames.size() / 2];
        state.PauseTiming();
        started.reset();
        state.ResumeTiming();
    }
    state.counters["plantLines"] = double(lines);
    state.counters["startMB"] = afterStart;
    state.counters["peakMB"] = residentMB("VmHWM");
    state.counters["firstScreenMs"] = firstScreen;
    state.counters["fillMs"] = fill;
    state.counters["worstFrameMs"] = worstFrame;
    state.counters["medianFrameMs"] = medianFrame;
    state.counters["firstScreenLinesMade"] = linesMade;
}
// streamed:1 is the program's list, read a part at a time; streamed:0 builds it whole.
BENCHMARK(BM_ZK604WholeListMemory)
    ->ArgName("streamed")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The start, then letter C and letter P clicked on the Plants page as the
// user clicks them: the time to the letter's first screen painted (its first
// line clicked with it), printed beside the bare SQLite read of the letter's
// first 40 rows along the name index. Goal: under 50 ms at a million plants.
void BM_ZK604LetterFirstScreen(benchmark::State& state, const char* letter)
{
    if (!bench::benchDatabaseMade(state))
        return;
    bench::AnsweringPrompter prompter;
    ScreenRegistry registry;
    auto started = std::make_unique<Started>();
    if (!started->open(prompter, registry) || !started->counted()) {
        state.SkipWithError("the benchmark database did not open");
        return;
    }
    MainWindow& w = *started->window;
    w.showPage(MainWindow::PgP);
    auto* view = w.findChild<QAbstractItemView*>(QStringLiteral("mypltsx"));
    auto* button = w.plantsPage()->letterIndex()->findChild<QPushButton*>(QString::fromLatin1(letter));
    auto* other = w.plantsPage()->letterIndex()->findChild<QPushButton*>(QStringLiteral("B"));
    if (!view || !button || !other) {
        state.SkipWithError("the Plants page has no such letter");
        return;
    }
    mainwindow::WindowState& st = w.state();
    st.setFilters(mainwindow::FilterFlags());
    st.setPhotoFilter(mainwindow::PhotoFilter::All);
    const QString low = QString::fromLatin1(letter);
    QElapsedTimer clock;
    double shown = 0;
    double bare = 0;
    for (auto _ : state) {
        state.PauseTiming();
        other->click(); // another letter first, so each click lists anew
        QCoreApplication::processEvents();
        state.ResumeTiming();
        clock.start();
        button->click();
        QCoreApplication::processEvents();
        view->viewport()->repaint();
        shown += double(clock.nsecsElapsed()) / 1e6;

        state.PauseTiming();
        clock.restart();
        db::RawQuery q(
            st.session().data(),
            QStringLiteral("SELECT p.plantno, p.genuscd, p.speciescd, p.divcd, p.genus, p.species, "
                           "p.subspecies, p.sspcode, p.cultivar, p.comname, p.colour, p.\"group\", "
                           "p.oddname, p.collector, p.recno FROM plants p WHERE p.deleted = 0 "
                           "AND p.upper_genus >= ? AND p.upper_genus < ? ORDER BY p.upper_genus "
                           "LIMIT 40"));
        q.bindAll({low, text::prefixUpperBound(low)});
        qint64 bytes = 0;
        sqlite3_stmt* h = q.handle();
        while (q.next())
            for (int c = 0, n = sqlite3_column_count(h); c < n; ++c)
                bytes += q.bytes(c).size();
        benchmark::DoNotOptimize(bytes);
        bare += double(clock.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["firstScreenMs"] = shown / n;
    state.counters["bareFirst40Ms"] = bare / n;
    state.counters["plantLines"] = double(st.myPLTS().lines.size());
}
BENCHMARK_CAPTURE(BM_ZK604LetterFirstScreen, C, "C")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ZK604LetterFirstScreen, P, "P")->Unit(benchmark::kMillisecond)->Iterations(5);

// The Plants tab clicked on a window just started, its filter as the start
// leaves it ("Filtered" ticked: alive, this gardener's plants): the time from
// the click to the list's first screen painted. The rest of the list is read
// in idle slices after it. Goal: under 50 ms at 100,000 plants and 100 ms at
// a million.
void BM_ZK604PlantsTabAsItOpens(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    bench::AnsweringPrompter prompter;
    ScreenRegistry registry;
    double shown = 0;
    double lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto started = std::make_unique<Started>();
        if (!started->open(prompter, registry) || !started->counted()) {
            state.SkipWithError("the benchmark database did not open");
            return;
        }
        MainWindow& w = *started->window;
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("PF"));
        auto* view = w.findChild<QAbstractItemView*>(QStringLiteral("mypltsx"));
        if (!tabs || !view) {
            state.SkipWithError("the window has no Plants tab");
            return;
        }
        QTabBar* bar = tabs->tabBar();
        const QPoint at = bar->tabRect(MainWindow::PgP).center();
        QElapsedTimer clock;
        state.ResumeTiming();
        clock.start();
        const QPointF global = bar->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(bar, &press);
        QCoreApplication::sendEvent(bar, &release);
        QCoreApplication::processEvents();
        view->viewport()->repaint();
        shown += double(clock.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        lines += double(w.state().myPLTS().lines.size());
        started.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["firstScreenMs"] = shown / n;
    state.counters["linesAtFirstScreen"] = lines / n;
}
BENCHMARK(BM_ZK604PlantsTabAsItOpens)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithApplication<Application>(argc, argv, [] { sameSizeArea().reset(); });
}
