// The container screens over the benchmark database: ZK100S90 opening in add
// mode (the free marks of every container, the repair of damaged rows and the
// container list of 500) beside the bare grouped queries and the list's read
// (goal under 300 ms and within twice the bare figure), in edit mode on the
// filling of 50 (goal under 100 ms), the free pots of a container and one next
// fill number (goal under 16 ms); then the writes, each one transaction on a
// copy of the database (goal under 100 ms each): Add of 20 rows split off
// specimens with their events, Save Changes of 20 rows, ZK629S06 on the
// filling of 100 and ZK629S07 on the placing of 50 pots.
//
// Make the database first (bench/README.md); MARROWBY_BENCH_DB names another folder.

#include "BareRows.h"
#include "BenchSupport.h"
#include "containers/ContainerList.h"
#include "containers/Emptying.h"
#include "containers/FillingContents.h"
#include "containers/FillingWrites.h"
#include "containers/Repairs.h"
#include "events/PotUsage.h"
#include "frame/Session.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

using namespace mb;
using namespace mb::containers;

namespace {

// A copy that the opening benchmarks may write (the container list's
// quantities), made once.
Session* openingSession(benchmark::State& state)
{
    // The copy outlives a single benchmark function, so what one opening writes is still there for
    // the next. A copy that could not be made stays null and is tried again at the next call;
    // callers must check for null before they touch the session.
    static std::unique_ptr<bench::BenchCopy> copy;
    if (!copy && bench::benchDatabaseMade(state))
        copy = bench::BenchCopy::make(QStringLiteral("containers-open"));
    return copy ? &copy->s : nullptr;
}

// The three loads: the fillings of 50 and of 100 and the placing's line.
qint64 loadLine(const db::Database& db, int back)
{
    // The loads are found by position from the highest potcd: back 0 is the line of the placing, 1
    // the filling of 100, 2 the filling of 50. With a highest potcd of 40 these are 40, 39 and 38.
    // The callers therefore rely on those three lines being the last in pots, in that order; a
    // line added after them shifts all three. Deleted rows count towards the maximum too.
    return db.scalar(QStringLiteral("SELECT max(potcd) FROM pots")).toLongLong() - back;
}

void BM_AddModeOpening(benchmark::State& state)
{
    Session* s = openingSession(state);
    if (!s)
        return;
    int lines = 0;
    for (auto _ : state) {
        // The three steps of the opening are timed as one figure: the choices, then the repair,
        // then the list. Told is made anew in each round, so messages do not pile up from one
        // round to the next.
        const QVector<events::ContainerChoice> pots = events::containerChoices(s->data(), true, true);
        Told told;
        fixClosedEmpty(*s, told);
        const QVector<WaitingLine> waiting = waitingList(*s, true);
        lines = int(waiting.size());
        benchmark::DoNotOptimize(pots.data());
    }
    state.counters["waiting lines"] = lines;
}
BENCHMARK(BM_AddModeOpening)->Unit(benchmark::kMillisecond);

void BM_BareAddModeOpening(benchmark::State& state)
{
    Session* s = openingSession(state);
    if (!s)
        return;
    // The first query uses UNION because a pot open in both tables, or in several events, must
    // count once; the second can use the cheaper UNION ALL, since repeats do not change a maximum.
    // In the last, GROUP BY c.recno keeps one line for a list row that matches several specimen
    // rows, and the LEFT JOIN keeps list rows that match none.
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::bareRows(
            s->data().handle(),
            {QStringLiteral(
                 "SELECT potcd, potno FROM spevents WHERE deleted = 0 AND potcd <> 0 AND "
                 "coalesce(outdate, '') = '' UNION SELECT potcd, potno FROM multipot WHERE deleted = 0 "
                 "AND coalesce(outdate, '') = ''"),
             QStringLiteral(
                 "SELECT potcd, potno, max(fillno) FROM (SELECT potcd, potno, fillno FROM spevents WHERE "
                 "deleted = 0 AND potcd <> 0 UNION ALL SELECT potcd, potno, fillno FROM multipot WHERE "
                 "deleted = 0) GROUP BY potcd, potno"),
             QStringLiteral(
                 "SELECT recno, potcd, potde, qty FROM pots WHERE deleted = 0 ORDER BY potcd, recno"),
             QStringLiteral(
                 "SELECT c.recno, c.plantno, c.specimenno, c.clistqty, c.contitem, s.recno, s.smnsqty, "
                 "s.batchref, s.gardref, s.specimende FROM contlist c LEFT JOIN specimen s ON s.deleted = "
                 "0 AND s.plantno = c.plantno AND s.specimenno = c.specimenno WHERE c.deleted = 0 AND "
                 "c.isused = 0 GROUP BY c.recno ORDER BY c.recno")}));
}
BENCHMARK(BM_BareAddModeOpening)->Unit(benchmark::kMillisecond);

void BM_EditModeOpening(benchmark::State& state)
{
    Session* s = openingSession(state);
    if (!s)
        return;
    // The members are potcd, potno and fillno: pot 1, fill 1 of the line two below the highest.
    const Filling fifty{loadLine(s->data(), 2), 1, 1};
    int rows = 0;
    for (auto _ : state) {
        // The rows are read again in every round because reading them is part of the opening;
        // contentLines then works from this result.
        QVector<ContentRow> contents = fillingContents(s->data(), fifty);
        const QVector<ContentLine> lines = contentLines(*s, contents, true);
        const QVector<WaitingLine> waiting = waitingList(*s, true);
        rows = int(contents.size());
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(waiting.data());
    }
    state.counters["specimens"] = rows;
}
BENCHMARK(BM_EditModeOpening)->Unit(benchmark::kMillisecond);

// The reported time is the sum of both calls, so a figure under the goal holds for each of them.
// nextFill is asked with fixed arguments, not with the potcd whose free pots are listed.
void BM_FreePotsAndNextFill(benchmark::State& state)
{
    Session* s = openingSession(state);
    if (!s)
        return;
    const qint64 potcd = loadLine(s->data(), 0);
    int free = 0;
    for (auto _ : state) {
        const events::EmptyItems items = events::emptyItems(s->data(), potcd);
        free = int(items.items.size());
        benchmark::DoNotOptimize(events::nextFill(s->data(), 1, 1).fillno);
    }
    state.counters["free pots"] = free;
}
BENCHMARK(BM_FreePotsAndNextFill)->Unit(benchmark::kMillisecond);

// One write on a fresh copy, timed alone.
template <class Prepare, class Write>
void timedWrite(benchmark::State& state, const char* tag, Prepare prepare, Write write)
{
    // Only the write runs with the clock on. Each round needs its own copy because the write
    // changes the rows it works on, and a second run on the same copy would meet a filling already
    // placed, saved or emptied.
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<bench::BenchCopy> copy = bench::BenchCopy::make(QString::fromLatin1(tag));
        if (!copy) {
            state.SkipWithError("no benchmark database");
            return;
        }
        // The plan is made from the same copy that is written to, so the record numbers and keys
        // in it belong to that database.
        auto plan = prepare(copy->s);
        state.ResumeTiming();
        write(copy->s, plan);
        state.PauseTiming();
        // The copy is dropped while the clock is stopped, which keeps its clean-up out of the
        // figure.
        copy.reset();
        // The library stops the clock itself when the loop ends, so it must be running again here.
        state.ResumeTiming();
    }
}

ContentRow rowOf(const db::Database& db, qint64 plantno, qint64 specimenno, int qty)
{
    // The caller must name a specimen that is not deleted: the first row of the result is read
    // without a check.
    const QVector<QVariantList> r = db.rows(
        QStringLiteral("SELECT recno, smnsqty, gardref FROM specimen WHERE deleted = 0 AND plantno = ? AND "
                       "specimenno = ? LIMIT 1"),
        {plantno, specimenno});
    ContentRow c;
    c.plantno = plantno;
    c.specimenno = specimenno;
    c.oSMNrecno = r[0][0].toLongLong();
    // wfSPqty is what the specimen holds and wfQty what is to be placed. With 5 held and 1 placed,
    // the row asks for a part of the specimen, which is what makes it a split.
    c.wfSPqty = r[0][1].toInt();
    c.wfQty = qty;
    c.gardref = r[0][2].toString();
    return c;
}

void BM_AddTwentySplits(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    timedWrite(
        state, "containers-add",
        [](Session& s) {
            const db::Database& db = s.data();
            AddPlan plan;
            // Twenty listed specimens of more than one, each with its events to copy.
            db::Statement st = db.prepare(QStringLiteral("SELECT c.plantno, c.specimenno FROM contlist c "
                                                         "JOIN specimen s ON s.deleted = 0 AND s.plantno = "
                                                         "c.plantno AND s.specimenno = c.specimenno WHERE "
                                                         "c.deleted = 0 AND s.smnsqty > 1 ORDER BY c.recno "
                                                         "LIMIT 20"));
            // The join has already matched a live specimen row, as rowOf needs. One is placed out
            // of a quantity above 1, so no row takes a whole specimen.
            while (st.next())
                plan.rows << rowOf(db, st.integer(0), st.integer(1), 1);
            for (const events::ContainerChoice& c : events::containerChoices(db, true, true))
                if (c.free) {
                    // The fill number comes with the choice, so no separate nextFill call is made.
                    plan.filling = {c.potcd, c.potno, c.fillno};
                    break;
                }
            plan.code = QStringLiteral("*");
            plan.date = QDate(2026, 2, 1);
            plan.fillde = QStringLiteral("Grit");
            plan.grno = 1;
            plan.gnareacd = 1;
            return plan;
        },
        [&state](Session& s, const AddPlan& plan) {
            const FillingDone done = addFilling(s, plan);
            state.counters["placed"] = done.placed;
        });
}
// The count is fixed because the library otherwise picks it from the timed part alone, and short
// writes would bring many slow, untimed copies.
BENCHMARK(BM_AddTwentySplits)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveChangesTwentyRows(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    timedWrite(
        state, "containers-save",
        [](Session& s) {
            SavePlan plan;
            plan.filling = {loadLine(s.data(), 2), 1, 1};
            // The plan holds at most the first 20 rows of the filling of 50; the others are not
            // part of it.
            plan.rows = fillingContents(s.data(), plan.filling).mid(0, 20);
            // With 20 rows, indexes 0, 2 up to 18 go out, ten in all, and the ten odd ones keep
            // their quantity. Only the rows going out get a culture code and an event date.
            for (int i = 0; i < plan.rows.size(); ++i)
                if (i % 2 == 0) { // every other one out, the rest to the area chosen
                    plan.rows[i].wfQty = 0;
                    plan.rows[i].culturecd = QStringLiteral("_");
                    plan.rows[i].eventdt = QDate(2026, 2, 1);
                }
            plan.fillde = QStringLiteral("Seed compost");
            plan.grno = 1;
            plan.gnareacd = 1;
            return plan;
        },
        [](Session& s, const SavePlan& plan) { benchmark::DoNotOptimize(saveFilling(s, plan).placed); });
}
BENCHMARK(BM_SaveChangesTwentyRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EmptyFillingOfHundred(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    timedWrite(
        state, "containers-empty",
        [](Session& s) {
            // The specimen list starts empty and is filled below from the filling's own contents,
            // so the plan names every specimen that fillingContents returns.
            EmptyFillingPlan plan{{loadLine(s.data(), 1), 1, 1}, QStringLiteral("_"), QDate(2026, 2, 1), {}};
            for (const ContentRow& r : fillingContents(s.data(), plan.filling))
                plan.specimens << SpecimenKey{r.plantno, r.specimenno};
            return plan;
        },
        [&state](Session& s, const EmptyFillingPlan& plan) {
            state.counters["emptied"] = emptyFilling(s, plan).emptied;
        });
}
BENCHMARK(BM_EmptyFillingOfHundred)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EmptyPotsOfFifty(benchmark::State& state)
{
    if (!bench::benchDatabaseMade(state))
        return;
    timedWrite(
        state, "containers-pots",
        [](Session& s) {
            const db::Database& db = s.data();
            const Filling f{loadLine(db, 0), 1, 1};
            // Any one event on the placing will do, as it supplies the plant, the specimen and the
            // multino that leads to the pots. The generated database must hold such an event,
            // since the first row is read unchecked.
            const QVector<QVariantList> ev = db.rows(
                QStringLiteral("SELECT plantno, specimenno, multino FROM spevents WHERE deleted = 0 AND "
                               "potcd = ? AND potno = 1 AND fillno = 1 LIMIT 1"),
                {f.potcd});
            EmptyPotsPlan plan{ev[0][0].toLongLong(), ev[0][1].toLongLong(), ev[0][2].toLongLong(),   f, {},
                               QStringLiteral("_"),   QDate(2026, 2, 1),     QStringLiteral("bench"), {}};
            plan.pots = placingPots(db, plan.multino);
            // Every second pot is picked: of 50 pots, indexes 0 to 48, so 25 are emptied and 25
            // stay. Picking only a part makes this a partial emptying, not that of the whole
            // placing.
            for (int i = 0; i < plan.pots.size(); i += 2)
                plan.pots[i].picked = true;
            return plan;
        },
        [](Session& s, const EmptyPotsPlan& plan) {
            benchmark::DoNotOptimize(emptyPots(s, plan).splitRecno);
        });
}
BENCHMARK(BM_EmptyPotsOfFifty)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
