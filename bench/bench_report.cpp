// Reports to PDF: 1,000 rows with 100 photos (12-megapixel JPEGs, each
// fitted to a 60 by 45 mm box) with progress reported, and a sheet of 14
// labels. Budgets: under 2 s and under 100 ms.
//
// The photos (20 of 4000 by 3000, each used five times) are made once per
// run in a temporary folder; every picture is decoded again, as no two
// rows of a real report share one.

#include "BenchSupport.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

using namespace mb;

namespace {

constexpr int kPhotos = 20;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Something like a photo for the encoder: gradients, edges and grain.
QImage scene(int seed)
{
    // Four bytes a pixel, so each image takes 48 MB while it is drawn and encoded.
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // The unsigned products wrap round, which C++ defines. Mixing the seed into y gives
            // each photo its own grain; bits 13 to 16 yield 0 to 15.
            const unsigned h = (unsigned(x) * 2654435761u) ^ (unsigned(y + seed) * 40503u);
            const int grain = int((h >> 13) & 15);
            // The mask keeps red and green within a byte: at x = 3999 the ramp is 254, and grain
            // 15 makes 269, which wraps to 13. Blue peaks at 195 and needs none; it alternates in
            // diagonal bands, switching each time x + y passes a multiple of 30.
            line[x] = qRgb((x * 255 / kWidth + grain) & 255, (y * 255 / kHeight + grain) & 255,
                           ((x + y) / 30 % 2 ? 180 : 60) + grain);
        }
    }
    QPainter p(&img);
    for (int i = 0; i < 40; ++i)
        p.fillRect((i * 97 + seed * 31) % kWidth, (i * 61) % kHeight, 300, 200,
                   QColor::fromHsv((i * 37 + seed) % 360, 200, 220));
    return img;
}

struct Photos {
    QTemporaryDir dir;
    QStringList files;

    Photos()
    {
        // The list is filled before any job starts, so the workers only look names up in it. The
        // number is padded to four digits: 7 gives IMG_0007.jpg.
        for (int i = 0; i < kPhotos; ++i)
            files << dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        QThreadPool encoders;
        for (int i = 0; i < kPhotos; ++i)
            encoders.start([this, i] { scene(i).save(files[i], "JPG", 90); });
        // The jobs use this object's list and folder, so all must end before the constructor
        // returns.
        encoders.waitForDone();
    }
};

const Photos& photos()
{
    // Built on the first call and kept until the program exits, when the temporary folder goes
    // too.
    static const Photos p;
    return p;
}

Report plantReport(int rows, int pictures)
{
    Report r;
    r.layout = QStringLiteral("ZK027R01");
    r.title = QStringLiteral("Plants with their photos");
    r.columns = {QStringLiteral("Plant"), QStringLiteral("Colour"), QStringLiteral("Height"),
                 QStringLiteral("Flowering")};
    for (int i = 0; i < rows; ++i)
        r.rows.append({QStringLiteral("Rosa gallica 'Officinalis' %1").arg(i), QStringLiteral("pink"),
                       QStringLiteral("1.2 m"), QStringLiteral("Flowers from June to July")});
    // Spreads the pictures evenly: 1000 rows and 100 pictures give every tenth row, 0 to 990. The
    // max avoids dividing by zero when there are no pictures; with more pictures than rows the
    // step is 0 and all land on row 0.
    const int every = rows / std::max(1, pictures);
    for (int i = 0; i < pictures; ++i) {
        ReportPicture p;
        p.file = photos().files.at(i % kPhotos);
        p.box = {60, 45};
        p.row = i * every;
        r.pictures << p;
    }
    return r;
}

void BM_ReportWithPicturesToPdf(benchmark::State& state)
{
    // Built outside the loop, so drawing and encoding the photos is not timed.
    const Report report = plantReport(1000, 100);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("report.pdf"));
    int steps = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows one report's steps and not the sum.
        steps = 0;
        const bool ok = printToPdf(report, file, nullptr, [&steps](int, int) {
            ++steps;
            return true;
        });
        if (!ok)
            state.SkipWithError("the PDF was not written");
    }
    state.counters["progress steps"] = steps;
    // Read while the temporary folder still exists; each pass writes to the same path, so this is
    // the last PDF's size.
    state.counters["MB"] = double(QFileInfo(file).size()) / (1024 * 1024);
}
BENCHMARK(BM_ReportWithPicturesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same rows without pictures: what the text alone costs.
void BM_ReportRowsOnlyToPdf(benchmark::State& state)
{
    // With no pictures photos() is not called, so this benchmark alone makes no JPEGs.
    const Report report = plantReport(1000, 0);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("rows.pdf"));
    for (auto _ : state)
        if (!printToPdf(report, file))
            state.SkipWithError("the PDF was not written");
}
BENCHMARK(BM_ReportRowsOnlyToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LabelSheetOf14ToPdf(benchmark::State& state)
{
    LabelSheet sheet = LabelSheet::a4TwoBySeven();
    sheet.title = QStringLiteral("Plant labels");
    for (int i = 0; i < 14; ++i)
        sheet.labels << QStringLiteral("Rosa gallica 'Officinalis'\rColour:- pink\rFlowering Time: June to "
                                       "July\rHeight: 1.2 m  Spread: 1 m");
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("labels.pdf"));
    for (auto _ : state)
        if (!printToPdf(sheet, file))
            state.SkipWithError("the PDF was not written");
}
BENCHMARK(BM_LabelSheetOf14ToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt needs a QGuiApplication for fonts, so a QCoreApplication would not do for drawing text.
    return bench::runWithApplication<QGuiApplication>(argc, argv);
}
