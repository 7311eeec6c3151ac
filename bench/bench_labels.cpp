// Labels and mail over the 100,000-plant database: the label sheets opened
// over every plant of the Plants list (goal 300 ms) and Apply on all of them
// (goal 100 ms); 1,000 plants at one label each to PDF (goal 2 s) and 99
// tape labels (goal 300 ms); a send with 20 photos of 5 MB (goal 1 s, within
// 1.5x copying the files) and the body of a plant with long notes and 100
// photo items (goal 5 ms). Each figure has its bare read, copy or loop beside
// it. Make the database first (bench/README.md).

#include "BareRows.h"
#include "BenchSupport.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "labels/LabelPrints.h"
#include "labels/LabelText.h"
#include "labels/PlantMail.h"
#include "labels/PlantSend.h"
#include "labels/SheetLines.h"
#include "labels/screens/LabelSheetsScreen.h"
#include "platform/db/Database.h"
#include "platform/launch/Launcher.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <numeric>

#include <benchmark/benchmark.h>

using namespace mb;

namespace {

constexpr int kPdfPlants = 1000;
constexpr int kPhotos = 20;
constexpr qint64 kPhotoBytes = 5 * 1024 * 1024;

// Column 0 is the number and column 1 the joined name, the order everyPlant reads them in. In
// SQLite a null genus, species or cultivar would make the whole joined text null.
const QString kLinesSql =
    QStringLiteral("SELECT plantno, trim(genus) || ' ' || trim(species) || ' ' || trim(cultivar) FROM plants "
                   "WHERE deleted = 0 "
                   "ORDER BY upper_genus, upper_species, upper_subspecies, upper_cultivar, recno");

// Every plant as the Plants list hands it over.
const LabelSheetsContract::Args& everyPlant(const Session& s)
{
    // Read on the first call and then shared, so the benchmarks work on the same plants and call
    // this ahead of their loops. The session counts only while the list is empty; a later call
    // with another one still gets the first one's plants.
    static LabelSheetsContract::Args args;
    if (args.plants.isEmpty()) {
        db::Statement st = s.data().prepare(kLinesSql);
        while (st.next())
            args.plants.append({st.text(1), st.integer(0)});
    }
    return args;
}

void BM_LabelSheetsOverEveryPlant(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    bench::AnsweringPrompter prompter;
    ScriptedOpener opener;
    ScreenContext context{*s, prompter, opener};
    const QVariantMap args = everyPlant(*s).toMap();
    // The screen lives for one round, so building, showing and destroying it are all timed.
    // processEvents runs what show has merely queued, which would otherwise fall outside the
    // figure.
    for (auto _ : state) {
        labels::LabelSheetsScreen screen(context, args);
        screen.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(screen.lines().size());
    }
    state.counters["lines"] = double(everyPlant(*s).plants.size());
}

void BM_BareCopyOfTheLines(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    const auto& plants = everyPlant(*s).plants;
    for (auto _ : state) {
        QVector<labels::SheetLine> lines;
        // Reserving up front keeps regrowth of the vector out of the bare figure.
        lines.reserve(plants.size());
        for (const auto& p : plants)
            lines.append({p.text, p.plantno, true, 1});
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_ApplyToEveryLine(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    QVector<labels::SheetLine> lines;
    for (const auto& p : everyPlant(*s).plants)
        lines.append({p.text, p.plantno, true, 1});
    QVector<int> rows(lines.size());
    // Selects every line by its index, 0 to size - 1.
    std::iota(rows.begin(), rows.end(), 0);
    int q = 0;
    for (auto _ : state) {
        // The quantity runs 1, 2, 3, 4, 0 and round again, so each round changes the lines from
        // what the last one left. The total is counted in the time as well.
        labels::applyQuantity(lines, rows, ++q % 5);
        benchmark::DoNotOptimize(labels::totalLabels(lines));
    }
}

// Takes the first 1,000 plants in list order, or all of them if there are fewer. The PDF benchmark
// and its bare read both call this, so they cover the same plants.
std::vector<qint64> pdfPlants(const Session& s)
{
    std::vector<qint64> out;
    for (const auto& p : everyPlant(s).plants) {
        if (int(out.size()) == kPdfPlants)
            break;
        out.push_back(p.plantno);
    }
    return out;
}

void BM_ThousandPlantsToPdf(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    QVector<labels::SheetLine> lines;
    for (qint64 plantno : pdfPlants(*s))
        lines.append({QString(), plantno, true, 1});
    // The lines carry no text of their own; sheetLabels is given the database and the plant
    // numbers, so getting the texts is part of the measured work.
    QTemporaryDir dir;
    for (auto _ : state) {
        const QStringList texts = labels::sheetLabels(s->data(), lines);
        printToPdf(labels::labelSheet(texts), dir.filePath(QStringLiteral("sheets.pdf")));
        benchmark::DoNotOptimize(texts.size());
    }
}

void BM_BareReadOfTheirTexts(benchmark::State& state)
{
    Session* s = bench::benchSession(state);
    if (!s)
        return;
    QStringList numbers;
    for (qint64 plantno : pdfPlants(*s))
        numbers << QString::number(plantno);
    // The numbers are integers and can be joined into the statement without quoting. This is done
    // before the loop, so only the read is timed.
    const QString sql =
        QStringLiteral("SELECT plantno, labeldata FROM plants WHERE deleted = 0 AND plantno IN (%1)")
            .arg(numbers.join(QLatin1Char(',')));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::bareRows(s->data().handle(), {sql}));
}

// Needs no session, so it runs without the benchmark database. The \r characters divide the label
// text into its lines.
void BM_NinetyNineTapeLabels(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("Acer palmatum 'Osakazuki'\rColour:- Red\rFlowering Time: May");
    for (auto _ : state)
        printToPdf(labels::tapeLabels(QStringLiteral("24-55-A"), text, 99),
                   dir.filePath(QStringLiteral("tape.pdf")));
}

// The files are filled with the letter x and are pictures in name only, which will do as long as
// they are just copied. Together they take 20 times 5,242,880 bytes, or 100 MiB. The temporary
// folder removes them when the object is destroyed.
struct Photos {
    QTemporaryDir dir;
    QVector<labels::MailAttachment> files;
    Photos()
    {
        QByteArray bytes(kPhotoBytes, 'x');
        for (int i = 0; i < kPhotos; ++i) {
            const QString file = dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i));
            QFile out(file);
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes);
            files.append({QStringLiteral("IMG_%1.jpg").arg(i), file, i + 1, i + 1});
        }
    }
};

// Made on first use, which both callers do ahead of their loops, so writing the files is not timed
// and the two benchmarks copy the same ones.
Photos& photos()
{
    static Photos p;
    return p;
}

void BM_SendTwentyPhotos(benchmark::State& state)
{
    Photos& p = photos();
    RecordingLauncher launcher;
    for (auto _ : state) {
        labels::MailCopies copies; // gone, with its files, at the end of the round
        const auto made = copies.copy(p.files);
        const labels::MailMessage m{QStringLiteral("anna@example.org"), QStringLiteral("Acer"),
                                    QStringLiteral("PLNM:Acer:ENDPLNM\r"), p.files};
        // If the copying gave no list, an empty one is passed on and the round still runs to its
        // end.
        launcher.start(QString::fromLatin1(labels::kMailProgram),
                       labels::mailArguments(m, made.value_or(QStringList())));
    }
}

void BM_BareCopyOfThePhotos(benchmark::State& state)
{
    Photos& p = photos();
    for (auto _ : state) {
        // The folder is made and removed within the round, so deleting the copies counts here just
        // as it does in the send.
        QTemporaryDir to;
        for (const auto& f : p.files)
            QFile::copy(f.path, to.filePath(f.fileName));
    }
}

void BM_BodyWithLongNotesAndAHundredPhotos(benchmark::State& state)
{
    labels::PlantMail plant;
    plant.displayName = QStringLiteral("Acer palmatum 'Osakazuki'");
    plant.pknowledg = QString(64 * 1024, QLatin1Char('n'));
    plant.labeldata = QStringLiteral("Acer\rRed");
    plant.flowerfrom = 4;
    plant.flowerto = 5;
    plant.agm = true;
    QVector<labels::MailPhoto> shots;
    for (int i = 0; i < 100; ++i)
        shots.append({QStringLiteral("IMG_%1.jpg").arg(i), QStringLiteral("Title %1").arg(i),
                      QStringLiteral("A description of photo %1").arg(i)});
    const labels::MailOptions all{true, true, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(labels::plantMailBody(plant, all, shots).size());
}

void BM_BareJoinOfTheSameTexts(benchmark::State& state)
{
    const QString notes(64 * 1024, QLatin1Char('n'));
    for (auto _ : state) {
        // The assignment only shares the notes; the first append makes the real copy of their
        // 65,536 characters, so that copy is paid in each round.
        QString out = notes;
        for (int i = 0; i < 100; ++i)
            out += QStringLiteral("IMG_%1.jpg").arg(i) + QStringLiteral("Title %1").arg(i);
        benchmark::DoNotOptimize(out.size());
    }
}

} // namespace

// Benchmarks run in the order they are registered, which puts each bare figure right after the one
// it belongs to. The slow ones have a fixed number of rounds; for the others the library picks it.
BENCHMARK(BM_LabelSheetsOverEveryPlant)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareCopyOfTheLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyToEveryLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandPlantsToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareReadOfTheirTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NinetyNineTapeLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendTwentyPhotos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareCopyOfThePhotos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BodyWithLongNotesAndAHundredPhotos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareJoinOfTheSameTexts)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The label sheets benchmark shows a screen, so this program needs the full QApplication and
    // not just the core one.
    return bench::runWithApplication<QApplication>(argc, argv);
}
