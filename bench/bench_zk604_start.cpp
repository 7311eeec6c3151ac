// The start of ZK604 to a usable window on the benchmark database: the
// program's opening in its order (version check, userpref updates, drives,
// masters, every table and pick list) and the main window built, its last
// garden view restored and shown. Budget: under 1 s.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BenchSupport.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/ScreenOpener.h"
#include "mainwindow/MainWindowStart.h"
#include "mainwindow/screens/MainWindow.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using namespace mb;

namespace {

// Answers every question with its default and shows nothing.
Application& app()
{
    static int argc = 1;
    static char name[] = "bench_zk604_start";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static Application a(argc, argv);
    return a;
}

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

// ZK604 opened on the benchmark database, its window built and shown.
struct Started {
    Session s;
    std::optional<ScreenContext> context;
    std::unique_ptr<MainWindow> window;

    bool open(Prompter& prompter, ScreenOpener& opener)
    {
        ZK604Start start;
        start.programFolder = QDir(bench::benchFolder()).filePath(QStringLiteral("program"));
        start.databaseFolder = bench::benchFolder();
        // The machine's own drives, scanned as the program does.
        const ZK604Opened opened = openZK604(s, prompter, start);
        if (!opened.ok)
            return false;
        context.emplace(ScreenContext{s, prompter, opener});
        MainWindowServices services;
        services.drives = opened.drives;
        window = std::make_unique<MainWindow>(*context, services);
        window->show();
        QCoreApplication::processEvents();
        return true;
    }
};

void BM_ZK604StartToUsableWindow(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    app();
    bench::AnsweringPrompter prompter;
    ScreenRegistry registry;
    qsizetype lines = 0;
    for (auto _ : state) {
        auto started = std::make_unique<Started>();
        if (!started->open(prompter, registry)) {
            state.SkipWithError("the benchmark database did not open");
            return;
        }
        lines = started->window->state().gPLTS().lines.size();
        started->window->hide();
        state.PauseTiming();
        started.reset();
        state.ResumeTiming();
    }
    state.counters["gardenLines"] = double(lines);
    state.counters["peakMB"] = residentMB("VmHWM");
}
BENCHMARK(BM_ZK604StartToUsableWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The start, then the whole unfiltered plant list on the Plants page: the
// time to its first screen painted, the frames of scrolling it end to end,
// and the program's peak memory after both (goal: under 300 MB at 100,000
// plants). Run it alone (--benchmark_filter=WholeList) for its own peak.
void BM_ZK604WholeListMemory(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    app();
    bench::AnsweringPrompter prompter;
    ScreenRegistry registry;
    qsizetype lines = 0;
    double afterStart = 0;
    double firstScreen = 0;
    double worstFrame = 0;
    double medianFrame = 0;
    for (auto _ : state) {
        auto started = std::make_unique<Started>();
        if (!started->open(prompter, registry)) {
            state.SkipWithError("the benchmark database did not open");
            return;
        }
        afterStart = residentMB("VmRSS");
        MainWindow& w = *started->window;
        w.showPage(MainWindow::PgP);
        auto* view = w.findChild<QListView*>(QStringLiteral("mypltsx"));
        mainwindow::WindowState& st = w.state();
        st.setFilters(mainwindow::FilterFlags());
        st.setPhotoFilter(mainwindow::PhotoFilter::All);
        st.setNowshowing(QString::fromLatin1(mainwindow::kShowAll));
        QElapsedTimer clock;
        clock.start();
        st.fillmyplts();
        QCoreApplication::processEvents();
        if (view)
            view->viewport()->repaint();
        firstScreen = double(clock.nsecsElapsed()) / 1e6;
        lines = st.myPLTS().lines.size();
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
    state.counters["worstFrameMs"] = worstFrame;
    state.counters["medianFrameMs"] = medianFrame;
}
BENCHMARK(BM_ZK604WholeListMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
