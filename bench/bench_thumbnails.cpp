// Thumbnails of 12-megapixel JPEGs through the worker pool, against libvips'
// vipsthumbnail on the same files and the same number of cores.
// Budget: at least 100 thumbnails per second on 8 cores.
//
// The photos (64 of 4000 by 3000) are made once per run in a temporary folder.

#include "BenchSupport.h"
#include "TwelveMegapixel.h"
#include "photostore/PhotoFinder.h"
#include "photostore/ThumbnailPool.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace mb;
using namespace mb::photostore;

namespace {

constexpr int kPhotos = 64;
// Sets the number of pool workers and of vipsthumbnail processes alike, so the two rates can be
// compared. It is also passed on when the photos are written.
constexpr int kCores = 8;
constexpr int kWidth = bench::kPhotoWidth;
constexpr int kHeight = bench::kPhotoHeight;

struct Corpus {
    // Must stay the first member: the photos path is built from it, and being destroyed last it
    // keeps the temporary folder until the other members are gone.
    QTemporaryDir dir;
    QString photos;
    QStringList files;
    std::shared_ptr<const PhotoFinder> finder;
    QVector<PhotoRecord> records;

    Corpus() : photos(dir.filePath(QStringLiteral("Photos")))
    {
        files = bench::writeTwelveMegapixelPhotos(photos, kPhotos, kCores);

        const auto drives = std::make_shared<const volumes::DriveTable>(
            QVector<volumes::Volume>{}, QVector<volumes::DriveMapping>{{'E', {}, dir.path()}});
        finder = std::make_shared<PhotoFinder>(drives, PickList{}, PickList{PickRow{"E:\\Photos\\", 1, {}}},
                                               QString());
        for (int i = 0; i < kPhotos; ++i) {
            PhotoRecord r;
            r.picno = i + 1;
            // Points to the pick row with code 1 above, which holds the folder.
            r.picpathcd = 1;
            // Padded to four digits: i = 0 gives IMG_0001 and i = 63 gives IMG_0064.
            r.picfname = QStringLiteral("IMG_%1").arg(i + 1, 4, 10, QLatin1Char('0'));
            r.picftype = QStringLiteral("jpg");
            r.oleflag = QStringLiteral("L");
            records << r;
        }
    }
};

// The photos are written at the first call, which both benchmarks make before their loops, so that
// work is not timed.
Corpus& corpus()
{
    static Corpus c;
    return c;
}

// Empties the folder before each round, so thumbnails left by an earlier round cannot stand in for
// new work.
QString freshFolder(const QString& name)
{
    QDir d(corpus().dir.filePath(name));
    d.removeRecursively();
    QDir().mkpath(d.path());
    return d.path();
}

// Carries the pool's best rate to the vipsthumbnail benchmark, which is registered later and so
// runs later. It stays 0 when the pool benchmark was not selected, and the ratio is then left out.
double oursPerSecond = 0;

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_ThumbnailPool12MP(benchmark::State& state)
{
    Corpus& c = corpus();
    double best = 0;
    int made = 0;
    for (auto _ : state) {
        ThumbnailSetup setup;
        setup.folder = freshFolder(QStringLiteral("ours"));
        setup.finder = c.finder;
        setup.threads = kCores;
        setup.wantImages = false;
        ThumbnailPool pool(setup);
        QEventLoop loop;
        int done = 0;
        made = 0;
        // Set before the first request so that no answer is missed. Every answer counts towards
        // done, but only new thumbnails count towards made, so a failed photo still lets the loop
        // end.
        pool.onReady(&loop, [&](const ThumbResult& r) {
            made += r.status == ThumbStatus::Made ? 1 : 0;
            if (++done == kPhotos)
                loop.quit();
        });
        // The clock starts after the pool is built, so starting it up is not counted.
        const auto start = std::chrono::steady_clock::now();
        for (const PhotoRecord& r : c.records)
            pool.request(r, true);
        loop.exec();
        const double s = seconds(start);
        state.SetIterationTime(s);
        // The best round counts: 64 photos in 0.5 s are 128 per second.
        best = std::max(best, kPhotos / s);
    }
    // Made is set to 0 in each round, so this checks the last one.
    if (made != kPhotos)
        state.SkipWithError("not every thumbnail was made");
    oursPerSecond = best;
    state.counters["thumbs_per_s"] = best;
    qint64 bytes = 0;
    for (const QString& f : c.files)
        bytes += QFileInfo(f).size();
    state.SetLabel(QStringLiteral("%1 photos of %2x%3 (%4 MB each), %5 workers")
                       .arg(kPhotos)
                       .arg(kWidth)
                       .arg(kHeight)
                       .arg(double(bytes) / kPhotos / 1e6, 0, 'f', 1)
                       .arg(kCores)
                       .toStdString());
}
BENCHMARK(BM_ThumbnailPool12MP)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// vipsthumbnail with one thread each, in as many processes as we have workers.
void BM_Vipsthumbnail12MP(benchmark::State& state)
{
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (vips.isEmpty()) {
        state.SkipWithError("vipsthumbnail is not installed (Debian package libvips-tools)");
        return;
    }
    Corpus& c = corpus();
    double best = 0;
    for (auto _ : state) {
        const double s = bench::vipsthumbnailSeconds(c.files, freshFolder(QStringLiteral("vips")), kCores);
        // A negative time stands for a failed run, and must not reach the rate below.
        if (s < 0) {
            state.SkipWithError("vipsthumbnail failed");
            return;
        }
        state.SetIterationTime(s);
        best = std::max(best, kPhotos / s);
    }
    state.counters["thumbs_per_s"] = best;
    if (oursPerSecond > 0) {
        // Above 1 the pool is faster: 120 against 100 per second gives 1.2.
        state.counters["ours_per_vips"] = oursPerSecond / best;
        state.SetLabel(QStringLiteral("ours %1/s, vips %2/s: ours/vips = %3")
                           .arg(oursPerSecond, 0, 'f', 0)
                           .arg(best, 0, 'f', 0)
                           .arg(oursPerSecond / best, 0, 'f', 2)
                           .toStdString());
    }
}
BENCHMARK(BM_Vipsthumbnail12MP)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The pool benchmark runs a QEventLoop, which needs an application object; no window is shown,
    // so the core one is enough.
    return bench::runWithApplication<QCoreApplication>(argc, argv);
}
