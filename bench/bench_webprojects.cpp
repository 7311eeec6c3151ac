// The site generator over the benchmark's garden tour (project 2: 1,000
// photos on 50 pages, 2,000 by 1,500 JPEGs with --photo-files): a first
// Generate, which resizes every copy, beside the photo core's bare resizing
// of the same 2,000 copies on as many threads; and Generate again without
// refresh (pages only) beside the bare joined read of the same rows.

#include "BenchSupport.h"

#include "photostore/DriveList.h"
#include "photostore/PhotoFinder.h"
#include "photostore/Resize.h"
#include "plantdata/PickLists.h"
#include "platform/paths/PathMap.h"
#include "platform/volumes/DriveTable.h"
#include "webprojects/SiteRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>

#include <atomic>

using namespace mb;

namespace {

constexpr qint64 kTour = 2;

const volumes::DriveTable& drives()
{
    static const volumes::DriveTable table = volumes::DriveTable::scan();
    return table;
}

// The benchmark session with its drive and photo-folder lists, as the builder has them.
Session* tourSession(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    static bool filled = false;
    if (s && !filled) {
        photostore::fillDRVS(*s, drives());
        plantdata::Q6FillPTHS(*s);
        filled = true;
    }
    return s;
}

// A web folder of its own beside the database; its sites go with it.
struct WebFolder {
    QTemporaryDir dir{bench::benchFolder() + QStringLiteral("/web-XXXXXX")};
    QString stored() const { return paths::toStored(drives(), dir.path() + QLatin1Char('/')); }
    QString site() const { return dir.filePath(QStringLiteral("garden_tour")); }
};

// Step 7 as the builder runs it, waiting for the end of the run.
webprojects::SiteReport generate(Session& s, const WebFolder& web, bool refresh)
{
    bench::AnsweringPrompter prompter(Answer::Yes);
    webprojects::GenerateRequest r;
    r.projno = kTour;
    r.prefix = QStringLiteral("garden_tour");
    r.webDir = web.stored();
    r.refresh = refresh;
    auto run = webprojects::prepareGeneration(s, prompter, drives(), r);
    webprojects::SiteReport report;
    if (!run)
        return report;
    webprojects::SiteGenerator gen(run->plan, run->setup);
    QEventLoop loop;
    QObject::connect(&gen, &webprojects::SiteGenerator::finished, &loop,
                     [&](const webprojects::SiteReport& rep) {
                         report = rep;
                         loop.quit();
                     });
    gen.start();
    if (gen.isRunning())
        loop.exec();
    return report;
}

void count(benchmark::State& state, const webprojects::SiteReport& r)
{
    state.counters["pages"] = r.pagesWritten;
    state.counters["images"] = r.imagesWritten;
    state.counters["leftOut"] = double(r.leftOut.size());
}

void BM_GenerateFirst(benchmark::State& state)
{
    Session* s = tourSession(state);
    if (!s)
        return;
    webprojects::SiteReport r;
    for (auto _ : state) {
        state.PauseTiming();
        auto web = std::make_unique<WebFolder>();
        state.ResumeTiming();
        r = generate(*s, *web, false);
        state.PauseTiming();
        web.reset(); // removing the site is not the run's
        state.ResumeTiming();
    }
    count(state, r);
}
BENCHMARK(BM_GenerateFirst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The same copies, made by the photo core alone on as many threads.
void BM_GenerateFirstResizeBare(benchmark::State& state)
{
    Session* s = tourSession(state);
    if (!s)
        return;
    const auto finder =
        photostore::PhotoFinder::fromSession(*s, std::make_shared<const volumes::DriveTable>(drives()));
    QStringList files;
    for (const QVariantList& r : s->data().rows(
             QStringLiteral("SELECT h.picno, h.picpathcd, h.picfname, h.picftype FROM wpdets d JOIN "
                            "picheads h ON h.picno = d.wspicno AND h.deleted = 0 WHERE d.deleted = 0 AND "
                            "d.projno = ?"),
             {kTour})) {
        const photostore::PhotoFile f = finder->find(r[1].toLongLong(), r[2].toString(), r[3].toString());
        if (f.found())
            files << f.local;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto web = std::make_unique<WebFolder>();
        QDir().mkpath(web->site());
        state.ResumeTiming();
        QThreadPool pool;
        pool.setMaxThreadCount(QThread::idealThreadCount());
        std::atomic<int> made{0};
        for (int i = 0; i < files.size(); ++i)
            for (const int limit : {850, 100})
                pool.start([&, i, limit] {
                    const auto res =
                        photostore::resizePhoto(photostore::PictureSource::fromFile(files[i]), web->site(),
                                                limit, limit, QStringLiteral("%1-%2.jpg").arg(i).arg(limit));
                    if (res.ok())
                        ++made;
                });
        pool.waitForDone();
        state.counters["images"] = made.load();
        state.PauseTiming();
        web.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateFirstResizeBare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_GenerateAgain(benchmark::State& state)
{
    Session* s = tourSession(state);
    if (!s)
        return;
    WebFolder web;
    generate(*s, web, false);
    webprojects::SiteReport r;
    for (auto _ : state)
        r = generate(*s, web, false);
    count(state, r);
}
BENCHMARK(BM_GenerateAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rows the run reads, by the run's own statement.
void BM_GenerateAgainBare(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    for (auto _ : state) {
        db::Statement st = s->data().prepare(webprojects::sitePlanSql());
        st.bind(1, kTour);
        int rows = 0;
        while (st.next()) {
            for (int c = 0; c < st.columnCount(); ++c)
                benchmark::DoNotOptimize(st.text(c));
            ++rows;
        }
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_GenerateAgainBare)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithApplication<QCoreApplication>(argc, argv);
}
