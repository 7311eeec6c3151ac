// A page of 20 thumbnails that exist already, laid out by the thumbnail page
// for the first block and for the last block of the 50,000 photos (goal: under
// 50 ms each), beside reading the same 20 files. The thumbnail files are made
// in the set-up in a temporary folder. Making missing thumbnails is
// bench_thumbnails' (the pool beside vipsthumbnail). It has its own main():
// the application is made first and outlives the page.

#include "BenchSupport.h"
#include "photostore/screens/ThumbnailPage.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace mb::photostore;

namespace {

constexpr int kPhotos = 50000;
constexpr int kBlock = 20;

struct Host : ThumbnailHost {
    int now = 0;
    int nowShowing() const override { return now; }
    void setNowShowing(int row) override { now = row; }
    int noOfPics() const override { return kPhotos; }
    bool showRow(int) override { return true; }
};

struct Bench {
    QTemporaryDir dir;
    Host host;
    QWidget window;
    std::unique_ptr<ThumbnailPage> page;

    Bench()
    {
        page = std::make_unique<ThumbnailPage>(ThumbClass::Thumbs22, host, &window);
        page->setBlockSize(kBlock);
        QImage img(100, 75, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        for (int row : {1, kPhotos - kBlock + 1})
            for (int r = row; r < row + kBlock; ++r)
                img.save(file(r), "JPG");
        window.resize(600, 600);
        window.show();
    }
    QString file(int row) const { return dir.filePath(QString::number(row) + "-100.jpg"); }
};

// Made at first use and ended by main() while the application stands: a
// static page and window outliving it crash at exit.
std::unique_ptr<Bench>& theBench()
{
    static std::unique_ptr<Bench> b;
    return b;
}

Bench& bench()
{
    if (!theBench())
        theBench() = std::make_unique<Bench>();
    return *theBench();
}

void BM_PageOfExistingThumbnails(benchmark::State& state)
{
    Bench& b = bench();
    const int row = int(state.range(0));
    for (auto _ : state) {
        b.page->showBlock(
            row, [](int r) { return QString("IMG_%1.jpg").arg(r); },
            [&](int r) { return QImage(b.file(r)); });
        b.page->click(row);
        QApplication::processEvents();
    }
}

void BM_ReadTheSameFiles(benchmark::State& state)
{
    Bench& b = bench();
    const int row = int(state.range(0));
    for (auto _ : state)
        for (int r = row; r < row + kBlock; ++r)
            benchmark::DoNotOptimize(QImage(b.file(r)));
}

} // namespace

BENCHMARK(BM_PageOfExistingThumbnails)->Arg(1)->Arg(kPhotos - kBlock + 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTheSameFiles)->Arg(1)->Arg(kPhotos - kBlock + 1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return mb::bench::runWithApplication<QApplication>(argc, argv, [] { theBench().reset(); });
}
