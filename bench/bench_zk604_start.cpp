// The start of ZK604 to a usable window on the benchmark database: the
// program's opening in its order (version check, userpref updates, drives,
// masters, every table and pick list) and the main window built, its last
// garden view restored and shown. Budget: under 1 s.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/ScreenOpener.h"
#include "mainwindow/MainWindowStart.h"
#include "mainwindow/screens/MainWindow.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb;

namespace {

QString benchFolder()
{
    const QString env = qEnvironmentVariable("MARROWBY_BENCH_DB");
    return env.isEmpty() ? QStringLiteral(MB_BENCH_DB) : env;
}

// Answers every question with its default and shows nothing.
class QuietPrompter : public Prompter {
public:
    void message(const QString&, const QString&, Icon) override {}
    void notice(const QString&, const QString&, Icon, int) override {}
    Answer ask(const QString&, const QString&, Icon, Buttons, Answer a) override { return a; }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QStringList> openFiles(const QString&, const QString&, const QString&) override
    {
        return {};
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }
};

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

void BM_ZK604StartToUsableWindow(benchmark::State& state)
{
    if (!QFileInfo::exists(QDir(benchFolder()).filePath(QString::fromLatin1(kDataFileName)))) {
        state.SkipWithError(qPrintable(
            QStringLiteral("no database in %1; build the target bench_db first").arg(benchFolder())));
        return;
    }
    app();
    QuietPrompter prompter;
    ScreenRegistry registry;
    qsizetype lines = 0;
    for (auto _ : state) {
        Session s;
        ZK604Start start;
        start.programFolder = QDir(benchFolder()).filePath(QStringLiteral("program"));
        start.databaseFolder = benchFolder();
        // The machine's own drives, scanned as the program does.
        const ZK604Opened opened = openZK604(s, prompter, start);
        if (!opened.ok) {
            state.SkipWithError("the benchmark database did not open");
            return;
        }
        ScreenContext context{s, prompter, registry};
        MainWindowServices services;
        services.drives = opened.drives;
        auto window = std::make_unique<MainWindow>(context, services);
        window->show();
        QCoreApplication::processEvents();
        lines = window->state().gPLTS().lines.size();
        window->hide();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["gardenLines"] = double(lines);
}
BENCHMARK(BM_ZK604StartToUsableWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
