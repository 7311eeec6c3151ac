// The specimens window of ZK629 on the benchmark database: the start to a
// usable window, each view as the window builds it, a type-ahead keystroke,
// an Apply with its rebuild and a line click on a plant whose photo is
// missing while a dead network mount is listed. The start and the views
// print beside the replay of the statements they ran, every part's, as
// they ran them (bare_ms, x_bare); the views also beside the same work
// with every part on the window's connection (one_conn_ms).
// The start ends at a usable window; "Plants this Garden", a count of the
// gardener's placements, follows once it has painted (counted_ms).
// Budgets: start under 300 ms at a million plants and within 1.5x its time
// at 100,000; each view's first screen (the area of the most placements,
// the gardener of the most, the genus nearest 1,000 plants) under 50 ms at
// 100,000 and 100 ms at a million, its whole build within 1.5x its bare
// read; a keystroke under 16 ms; an Apply under 100 ms; the click under 50 ms.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "common/Startup.h"
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"
#include "plantdata/MatchLookup.h"
#include "plantdata/PickLists.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"
#include "platform/volumes/DriveTable.h"
#include "specimenwindow/QuickEvents.h"
#include "specimenwindow/RememberedView.h"
#include "specimenwindow/SpecimenViews.h"
#include "specimenwindow/SpecimenWindowState.h"
#include "specimenwindow/ViewReading.h"
#include "specimenwindow/WindowPhotos.h"
#include "specimenwindow/screens/SpecimenWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace mb;
using namespace mb::specimenwindow;

namespace {

// The garden area with the most placements, the gardener with the most, and
// the genus whose plant count is nearest 1,000.
struct Largest {
    qint64 areaGrno = 0;
    qint64 gnareacd = 0;
    qint64 gardenGrno = 0;
    qint64 genusPlant = 0; // a plant of that genus
};

Largest largest(const db::Database& db)
{
    Largest l;
    db::Statement a = db.prepare(QStringLiteral(
        "SELECT grno, gnareacd FROM gardens WHERE deleted = 0 AND grno <> 3 GROUP BY grno, gnareacd "
        "ORDER BY count(*) DESC LIMIT 1"));
    if (a.next()) {
        l.areaGrno = a.integer(0);
        l.gnareacd = a.integer(1);
    }
    db::Statement g = db.prepare(QStringLiteral("SELECT grno FROM gardens WHERE deleted = 0 AND grno <> 3 "
                                                "GROUP BY grno ORDER BY count(*) DESC LIMIT 1"));
    if (g.next())
        l.gardenGrno = g.integer(0);
    db::Statement p = db.prepare(
        QStringLiteral("SELECT min(plantno) FROM plants WHERE deleted = 0 AND genus <> '' GROUP BY genuscd "
                       "ORDER BY abs(count(*) - 1000) LIMIT 1"));
    if (p.next())
        l.genusPlant = p.integer(0);
    return l;
}

const Largest& largestOf(Session& s)
{
    static const Largest l = largest(s.data());
    return l;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + qsizetype(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The view the window comes back on: none (a first start, the main
// gardener's first area) or, as a gardener who closed the program there left
// it, the area of the most placements. Writes the settings record.
void rememberView(benchmark::State& state, bool saved)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    const Largest& l = largestOf(*s);
    if (saved)
        saveView(*s, RememberedView{l.areaGrno, l.gnareacd, View::SPxGA, 1, 1, false, false});
    else
        plantdata::writeSetting(s->data(), QLatin1String(kViewSettingKey),
                                {{QStringLiteral("settingn1"), 0},
                                 {QStringLiteral("settingn2"), 0},
                                 {QStringLiteral("settingn3"), 0}},
                                true);
}

void BM_ZK629StartToUsableWindow(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    bench::AnsweringPrompter prompter;
    rememberView(state, state.range(0) != 0);
    ScreenRegistry registry;
    const ProgramInfo info{QStringLiteral("ZK629"), SpecimenWindow::kCaption, 6, SpecimenWindow::kRelease,
                           false};
    qsizetype lines = 0;
    // The window's part of the start (after the opening that ZK604 shares),
    // beside the replay of the statements it ran, captured in the first round
    // and replayed as it runs them, on the start's own new connection.
    std::vector<bench::RanStatement> statements;
    std::vector<double> windowMs, bareMs, countedMs;
    for (auto _ : state) {
        Session s;
        StartOptions options;
        options.programFolder = QDir(bench::benchFolder()).filePath(QStringLiteral("program"));
        options.databaseFolder = bench::benchFolder();
        StartResult started;
        if (!startProgram(s, prompter, options, info, started)) {
            state.SkipWithError("the benchmark database did not open");
            return;
        }
        ProgramServices services;
        services.drives = photostore::fillDRVS(s);
        ScreenContext context{s, prompter, registry};
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<SpecimenWindow> window;
        auto build = [&] {
            window = std::make_unique<SpecimenWindow>(context, services);
            window->show();
            QCoreApplication::processEvents();
        };
        if (statements.empty())
            statements = bench::captureRanStatementsOfAllParts(s.data(), build);
        else
            build();
        windowMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        lines = window->state().lines().size();
        state.PauseTiming();
        // The gardener's placements are counted once the window has painted:
        // the start to that count, untimed.
        if (const auto* inGarden = window->findChild<QLineEdit*>(QStringLiteral("pltsInGard"))) {
            QElapsedTimer waited;
            waited.start();
            while (inGarden->text().isEmpty() && waited.elapsed() < 2000)
                QCoreApplication::processEvents();
            countedMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        window->hide();
        window.reset();
        clock.start();
        benchmark::DoNotOptimize(bench::PreparedReplay(s.data().handle()).rows(statements));
        bareMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    const double w = median(windowMs), b = median(bareMs);
    state.counters["lines"] = double(lines);
    state.counters["window_ms"] = w;
    state.counters["counted_ms"] = median(countedMs);
    state.counters["bare_ms"] = b;
    state.counters["x_bare"] = b > 0 ? w / b : 0;
}
// savedView:0 a first start; savedView:1 the largest area saved as the last view.
BENCHMARK(BM_ZK629StartToUsableWindow)
    ->ArgName("savedView")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Each view built whole as the window builds it, beside the replay of the
// statements it ran.
void BM_ZK629View(benchmark::State& state, View view)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    const Largest& l = largestOf(*s);
    const ViewOptions o;
    qint64 rows = 0;
    bench::besideItsStatementsInParts(state, s->data(), [&] {
        if (view == View::SPxGA)
            rows = areaView(*s, l.areaGrno, l.gnareacd, o).lines.size();
        else if (view == View::SPxGRDN)
            rows = gardenView(*s, l.gardenGrno, o).lines.size();
        else
            rows = plantView(*s, view, l.genusPlant, o).lines.size();
    });
    state.counters["rows"] = double(rows);
}
BENCHMARK_CAPTURE(BM_ZK629View, Area, View::SPxGA)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZK629View, Garden, View::SPxGRDN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZK629View, Genus, View::SPxGe)->Unit(benchmark::kMillisecond);

// Each view's first screen as the window shows it, the rest left for idle
// moments, beside the replay of the statements it ran.
void BM_ZK629ViewFirstScreen(benchmark::State& state, View view)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    const Largest& l = largestOf(*s);
    const ViewOptions o;
    const qint64 grno = view == View::SPxGA ? l.areaGrno : l.gardenGrno;
    qint64 rows = 0;
    bool complete = false;
    bench::besideItsStatementsInParts(state, s->data(), [&] {
        const auto r = ViewReading::open(*s, view, grno, l.gnareacd, l.genusPlant, o);
        rows = r->lines().size();
        complete = r->complete();
    });
    state.counters["rows"] = double(rows);
    state.counters["complete"] = complete ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_ZK629ViewFirstScreen, Area, View::SPxGA)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZK629ViewFirstScreen, Garden, View::SPxGRDN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZK629ViewFirstScreen, Genus, View::SPxGe)->Unit(benchmark::kMillisecond);

// The garden view read to its end in idle slices, as the window reads it:
// the longest slice.
void BM_ZK629GardenInSlices(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    const Largest& l = largestOf(*s);
    const ViewOptions o;
    double longest = 0;
    int slices = 0;
    for (auto _ : state) {
        const auto r = ViewReading::open(*s, View::SPxGRDN, l.gardenGrno, 0, 0, o);
        slices = 0;
        for (;;) {
            QElapsedTimer clock;
            clock.start();
            const bool more = r->readSome();
            longest = std::max(longest, double(clock.nsecsElapsed()) / 1e6);
            ++slices;
            if (!more)
                break;
        }
        benchmark::DoNotOptimize(r->lines().size());
    }
    state.counters["slices"] = slices;
    state.counters["longest_slice_ms"] = longest;
}
BENCHMARK(BM_ZK629GardenInSlices)->Unit(benchmark::kMillisecond);

// A keystroke in each search box: the matches of a two-letter key (the first
// page of the species, cultivar and common-name boxes, which read the rest
// while idle).
void BM_ZK629Keystroke(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    const db::Database& db = s->data();
    // Two letters that begin a name of the box's own kind, from the largest genus.
    static const char* columns[] = {"genus", "species", "cultivar", "comname"};
    const QString column = QLatin1String(columns[state.range(0)]);
    const QString key = matchKey(
        db.scalar(QStringLiteral(
                      "SELECT substr(%1, 1, 2) FROM plants WHERE deleted = 0 AND %1 <> '' AND genuscd = "
                      "(SELECT genuscd FROM plants WHERE plantno = ?) ORDER BY recno LIMIT 1")
                      .arg(column),
                  {largestOf(*s).genusPlant})
            .toString());
    qsizetype rows = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            rows = lookupGenera(db, key).size();
            break;
        case 1:
            // The box's first page; the rest is read while the window is idle.
            rows = SpeciesMatches(db, key, MatchSource::Mine, SpeciesOrder::BySpecies).next(100).size();
            break;
        case 2:
            rows = CultivarMatches(db, key, MatchSource::Mine, s->hasSSPindx, CultivarForm::Specimens)
                       .next(100)
                       .size();
            break;
        default:
            rows = CommonNameMatches(db, key).next(100).size();
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_ZK629Keystroke)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// "Apply this event" on a specimen of the largest area, then its rebuild, on a copy.
struct ApplyWorld {
    std::unique_ptr<bench::BenchCopy> copy;
    bench::AnsweringPrompter prompter{Answer::Yes};
    std::unique_ptr<WindowState> state;
    SpecimenLine line;
    QString code;
    explicit ApplyWorld(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)) {}
    bool make()
    {
        Session& s = copy->s;
        plantdata::loadSessionVariables(s);
        plantdata::Q6openfiles(s);
        const Largest l = largest(s.data());
        state = std::make_unique<WindowState>(s, prompter);
        state->start();
        const int grRow = mb::rowOf(s.gr, l.areaGrno);
        state->chooseGardener(grRow);
        state->chooseArea(mb::rowOf(s.area, l.gnareacd));
        state->showView(View::SPxGA);
        for (const SpecimenLine& candidate : state->lines())
            if (candidate.kind == LineKind::Specimen && candidate.pot.multino == 0) {
                line = candidate;
                break;
            }
        for (const EventCode& c : state->eventCodes())
            if (c.code.size() == 1 && c.code.at(0).isLetter()) {
                code = c.code;
                break;
            }
        return line.kind == LineKind::Specimen && !code.isEmpty();
    }
};

void BM_ZK629ApplyAndRebuild(benchmark::State& state)
{
    ApplyWorld* w = bench::worldOnCopy<ApplyWorld>(state, QStringLiteral("zk629apply"));
    if (!w)
        return;
    Session& s = w->copy->s;
    ApplyRequest r;
    r.line = w->line;
    r.code = w->code;
    r.date = QDate(2024, 6, 1);
    r.grno = w->state->grno();
    r.gnareacd = w->state->gnareacd();
    for (auto _ : state) {
        const Applied a = applyEvent(s, w->prompter, r);
        benchmark::DoNotOptimize(a.eventRecno);
        w->state->rerun();
    }
}
BENCHMARK(BM_ZK629ApplyAndRebuild)->Unit(benchmark::kMillisecond);

// A line click's picture step for a plant whose main photo file is nowhere,
// with a network mount listed that does not answer.
void BM_ZK629ClickWithMissingPhoto(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    static const QVariant plant = s->data().scalar(QStringLiteral(
        "SELECT l.plantno FROM plantpic l JOIN picheads h ON h.picno = l.picno AND h.deleted = 0 WHERE "
        "l.deleted = 0 AND h.oleflag NOT IN ('E', 'W') ORDER BY l.recno LIMIT 1"));
    if (!plant.isValid()) {
        state.SkipWithError("no plant with a disk photo");
        return;
    }
    volumes::Volume dead;
    dead.mountPoint = QStringLiteral("/mnt/nas-gone");
    dead.source = QStringLiteral("//nas/photos");
    dead.fsType = QStringLiteral("cifs");
    dead.serial = QStringLiteral("DEADBEEF");
    dead.shareRoot = QStringLiteral("\\\\nas\\photos\\");
    dead.type = volumes::DriveType::Network;
    dead.ready = false;
    const auto drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{dead}, QVector<volumes::DriveMapping>{{'N', dead.serial, QString()}});
    Session& session = *s;
    photostore::fillDRVS(session, *drives);
    const auto finder = photostore::PhotoFinder::fromSession(session, drives);
    bool found = false;
    for (auto _ : state) {
        const std::optional<photostore::PhotoRecord> photo = windowPicture(session, plant.toLongLong());
        found = photo && finder->find(*photo).found();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_ZK629ClickWithMissingPhoto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithApplication<Application>(argc, argv);
}
