// The page composer and the folder tagger over a copy of the benchmark
// database: a page of 100 photos listed beside the bare read of its rows, a
// nudge and a move with the list read again, removing a page of 1,000
// placements; the tagger over folders of 1,000 and 5,000 files beside a
// plain listing with each file's size and date (as its list shows them) and
// the tagger's own statements replayed bare, and applying 1,000 new tagged
// files.
//
// At 100,000 plants (load 23): listing 1,000 files 4.2 ms (bare 2.8 ms,
// 1.5 x), 5,000 files 20.5 ms (bare 12.0 ms, 1.7 x); was 4.3-4.4 x before a
// file's date stopped costing the zone a look-up per file.
// Applying 1,000 new files: 91 ms, its table writes 39 ms (load 23); were
// 335 ms and 250 ms while each file read its page's placements again.

#include "BareRows.h"
#include "BenchSupport.h"

#include "webprojects/FolderTagger.h"
#include "webprojects/PageComposer.h"
#include "webprojects/WebHeader.h"
#include "webprojects/WebTables.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <optional>

using namespace mb;

namespace {

struct Pages {
    std::unique_ptr<bench::BenchCopy> copy;
    bench::AnsweringPrompter prompter{Answer::Yes};
    qint64 projno = 0;
    qint64 pathcd = 0;

    explicit Pages(std::unique_ptr<bench::BenchCopy> c) : copy(std::move(c)) {}
    Session& s() { return copy->s; }

    bool make()
    {
        plantdata::loadSessionVariables(s());
        plantdata::Q6openfiles(s());
        const db::Database& db = s().data();
        projno = webprojects::createProject(db, QStringLiteral("bench_pages"), std::nullopt).projno;
        webprojects::addPageAtEnd(db, projno, QStringLiteral("big"));
        const QVector<QVariantList> photos = db.rows(
            QStringLiteral("SELECT picno FROM picheads WHERE deleted = 0 AND oleflag = 'L' ORDER BY picno "
                           "LIMIT 1000"));
        if (photos.size() < 1000)
            return false;
        db::Transaction tx(db);
        for (int i = 0; i < photos.size(); ++i) {
            if (i < 100)
                db.insert(QStringLiteral("wpdets"), {{QStringLiteral("projno"), projno},
                                                     {QStringLiteral("wspageno"), 1},
                                                     {QStringLiteral("wspicno"), photos[i][0]},
                                                     {QStringLiteral("seq"), i + 1}});
            db.insert(QStringLiteral("wpdets"), {{QStringLiteral("projno"), projno},
                                                 {QStringLiteral("wspageno"), 2},
                                                 {QStringLiteral("wspicno"), photos[i][0]},
                                                 {QStringLiteral("seq"), i + 1}});
        }
        tx.commit();
        pathcd = db.nextKey(QStringLiteral("paths"), QStringLiteral("pathcd"), false);
        db.insert(QStringLiteral("paths"), {{QStringLiteral("pathcd"), pathcd},
                                            {QStringLiteral("picpath"), QStringLiteral("C:\\bench\\")},
                                            {QStringLiteral("pathp"), true}});
        return true;
    }
};

Pages* pages(benchmark::State& state)
{
    return bench::worldOnCopy<Pages>(state, QStringLiteral("webpages"));
}

const QString kPageRows = QStringLiteral("SELECT w.recno, w.seq, w.wspicno, w.wpictitle, w.wphotodesc, "
                                         "p.picfname, p.picftype, p.oleflag, p.picdate "
                                         "FROM wpdets w JOIN picheads p ON p.picno = w.wspicno AND p.deleted "
                                         "= 0 WHERE w.deleted = 0 AND w.projno = ? "
                                         "AND w.wspageno = ? ORDER BY w.seq, w.recno");

void BM_ComposerPageOf100(benchmark::State& state)
{
    Pages* w = pages(state);
    if (!w)
        return;
    webprojects::PageComposer c(w->s(), w->prompter, w->projno);
    bench::besideBare(
        state,
        [&] {
            c.fillPhotos();
            benchmark::DoNotOptimize(c.lineText(100));
        },
        [&] {
            bench::bareRows(w->s().data(), kPageRows, {w->projno, 1});
        });
    state.counters["lines"] = c.noOfPics();
}
BENCHMARK(BM_ComposerPageOf100)->Unit(benchmark::kMillisecond);

void BM_NudgeAndMoveWithRebuild(benchmark::State& state)
{
    Pages* w = pages(state);
    if (!w)
        return;
    webprojects::PageComposer c(w->s(), w->prompter, w->projno);
    bool up = true;
    for (auto _ : state) {
        c.nudge(50, up);
        up = !up;
        c.moveToPage(100, true);
        state.PauseTiming();
        c.goToPage(2);
        c.moveToPage(c.noOfPics(), false);
        c.goToPage(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NudgeAndMoveWithRebuild)->Unit(benchmark::kMillisecond);

void BM_RemovePageOf1000(benchmark::State& state)
{
    Pages* w = pages(state);
    if (!w)
        return;
    const db::Database& db = w->s().data();
    for (auto _ : state) {
        webprojects::removePage(db, w->projno, 2);
        state.PauseTiming();
        db.exec(QStringLiteral("UPDATE wpdets SET deleted = 0 WHERE projno = ? AND wspageno = 2"),
                {w->projno});
        db.exec(QStringLiteral("UPDATE wpagdets SET deleted = 0 WHERE projno = ? AND wspageno = 2"),
                {w->projno});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemovePageOf1000)->Unit(benchmark::kMillisecond);

QString folderOf(Pages& w, int files)
{
    const QString folder = w.copy->subfolder(QStringLiteral("files%1").arg(files));
    if (QDir(folder).entryList(QDir::Files).size() >= files)
        return folder;
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(QDir(folder).filePath(QStringLiteral("seed.jpg")), "JPG");
    for (int i = 0; i < files; ++i)
        QFile::copy(QDir(folder).filePath(QStringLiteral("seed.jpg")),
                    QDir(folder).filePath(QStringLiteral("P%1.jpg").arg(i, 5, 10, QLatin1Char('0'))));
    QFile::remove(QDir(folder).filePath(QStringLiteral("seed.jpg")));
    return folder;
}

void BM_TaggerListsAFolder(benchmark::State& state)
{
    Pages* w = pages(state);
    if (!w)
        return;
    const QString folder = folderOf(*w, int(state.range(0)));
    auto run = [&] {
        webprojects::FolderTagger t(w->s(), w->projno, w->pathcd, folder);
        benchmark::DoNotOptimize(t.fileLines(w->s().datefmt));
        benchmark::DoNotOptimize(t.pageCounts());
    };
    // The list shows each file's size and date: the plain listing stats every file.
    const QStringList statements = bench::captureStatements(w->s().data().handle(), run);
    bench::besideBare(state, run, [&] {
        benchmark::DoNotOptimize(bench::folderFiles(folder, true));
        bench::bareRows(w->s().data().handle(), statements);
    });
}
BENCHMARK(BM_TaggerListsAFolder)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The time from a transaction's BEGIN to the end of its COMMIT, heard
// through SQLite's trace: the table writes of a piece of work without the
// questions and file reads before them.
class TransactionClock {
public:
    using Clock = std::chrono::steady_clock;
    explicit TransactionClock(sqlite3* db) : db_(db)
    {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &TransactionClock::trace, this);
    }
    ~TransactionClock() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    double ms() const
    {
        return begun_ && ended_ ? std::chrono::duration<double, std::milli>(*ended_ - *begun_).count() : 0;
    }

private:
    static int trace(unsigned kind, void* ctx, void* p, void*)
    {
        auto* self = static_cast<TransactionClock*>(ctx);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
        if (!sql)
            return 0;
        if (kind == SQLITE_TRACE_STMT && !self->begun_ && std::strncmp(sql, "BEGIN", 5) == 0)
            self->begun_ = Clock::now();
        else if (kind == SQLITE_TRACE_PROFILE && std::strncmp(sql, "COMMIT", 6) == 0)
            self->ended_ = Clock::now();
        return 0;
    }
    sqlite3* db_;
    std::optional<Clock::time_point> begun_, ended_;
};

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The whole Apply (its rename questions, every file's date read, the
// writes) with its table writes alone beside it.
void BM_ApplyThousandNewFiles(benchmark::State& state)
{
    Pages* w = pages(state);
    if (!w)
        return;
    const QString folder = folderOf(*w, 1000);
    const db::Database& db = w->s().data();
    const qint64 paRecno =
        db.scalar(QStringLiteral("SELECT recno FROM paths WHERE pathcd = ?"), {w->pathcd}).toLongLong();
    std::vector<double> applied, written;
    qint64 made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        webprojects::FolderTagger t(w->s(), w->projno, w->pathcd, folder);
        QVector<int> rows;
        for (int i = 0; i < t.count(); ++i)
            rows << i;
        t.tag(rows.mid(0, 500), 7);
        t.tag(rows.mid(500), 8);
        TransactionClock writes(db.handle());
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(t.apply(w->s(), w->prompter, paRecno));
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        applied.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        written.push_back(writes.ms());
        made = db.scalar(QStringLiteral("SELECT count(*) FROM wpdets WHERE deleted = 0 AND projno = ? AND "
                                        "wspageno IN (7, 8)"),
                         {w->projno})
                   .toLongLong();
        db.exec(QStringLiteral("DELETE FROM wpdets WHERE projno = ? AND wspageno IN (7, 8)"), {w->projno});
        db.exec(QStringLiteral("DELETE FROM wpagdets WHERE projno = ? AND wspageno IN (7, 8)"), {w->projno});
        db.exec(QStringLiteral("DELETE FROM picheads WHERE picpathcd = ?"), {w->pathcd});
        state.ResumeTiming();
    }
    state.counters["apply_ms"] = medianOf(applied);
    state.counters["writes_ms"] = medianOf(written);
    state.counters["placed"] = double(made);
}
BENCHMARK(BM_ApplyThousandNewFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
