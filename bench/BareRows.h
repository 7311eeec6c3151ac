#pragma once

// The bare SQLite read the benchmarks print beside their figures: every row
// of each statement stepped and every column read as text, as a list would.

#include "platform/db/Database.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace mb::bench {

// Each statement's parameters are taken from `params` by position: a text
// is bound as text, anything else as a whole number. Gives the rows read.
inline int bareRows(sqlite3* db, const QStringList& sqls, const QVariantList& params = {})
{
    int rows = 0;
    for (const QString& sql : sqls) {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, nullptr);
        for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
            const QVariant& v = params.value(i - 1);
            if (v.typeId() == QMetaType::QString) {
                const QByteArray t = v.toString().toUtf8();
                sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(st, i, v.toLongLong());
            }
        }
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            ++rows;
        }
        sqlite3_finalize(st);
    }
    return rows;
}

// One statement on a connection of the table layer.
inline int bareRows(const db::Database& db, const QString& sql, const QVariantList& params = {})
{
    return bareRows(db.handle(), QStringList{sql}, params);
}

// The statements a piece of work runs, captured as it runs them, each with
// its bound values written in (SQLite's expanded text): a bare read that
// replays them reads what the program reads, through the same indexes.
// Only statements that read are kept (a key fill or a setting written on the
// way is not read again), and trigger programs are left out.
inline QStringList captureStatements(sqlite3* db, const std::function<void()>& work)
{
    QStringList out;
    auto trace = [](unsigned, void* ctx, void* p, void* x) -> int {
        const char* text = static_cast<const char*>(x);
        if ((text && text[0] == '-' && text[1] == '-') ||
            !sqlite3_stmt_readonly(static_cast<sqlite3_stmt*>(p)))
            return 0;
        if (char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p))) {
            static_cast<QStringList*>(ctx)->append(QString::fromUtf8(expanded));
            sqlite3_free(expanded);
        }
        return 0;
    };
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, trace, &out);
    work();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return out;
}

// The same for work that reads some of its rows in parts on readers of
// their own (Database::readInParts): the capture runs inside one
// transaction, rolled back after it, so that every part runs on this
// connection and is captured.
inline QStringList captureStatementsOfAllParts(const db::Database& db, const std::function<void()>& work)
{
    db::Transaction one(db);
    return captureStatements(db.handle(), work);
}

// Times `work` as the benchmark and runs `bare` after it in every
// iteration, untimed; prints the bare work's median time and the ratio of
// the two medians, so a figure and its floor come from one run.
template <typename Work, typename Bare>
void besideBare(benchmark::State& state, Work&& work, Bare&& bare)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> worked, bared;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        work();
        const Clock::time_point t1 = Clock::now();
        state.PauseTiming();
        const Clock::time_point t2 = Clock::now();
        bare();
        const Clock::time_point t3 = Clock::now();
        state.ResumeTiming();
        worked.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        bared.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
    }
    auto median = [](std::vector<double>& v) {
        if (v.empty())
            return 0.0;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const double w = median(worked), b = median(bared);
    state.counters["ms"] = w;
    state.counters["bare_ms"] = b;
    state.counters["x_bare"] = b > 0 ? w / b : 0;
}

// Times `run` beside the statements it ran, captured as it ran them and
// replayed bare (besideBare's figures, and how many statements).
inline void besideItsStatements(benchmark::State& state, const db::Database& db,
                                const std::function<void()>& run, bool inParts = false)
{
    sqlite3* h = db.handle();
    const QStringList statements = inParts ? captureStatementsOfAllParts(db, run) : captureStatements(h, run);
    besideBare(state, run, [&] { benchmark::DoNotOptimize(bareRows(h, statements)); });
    state.counters["statements"] = double(statements.size());
}

// The names of a folder's files, with a stat each when `stats` (as
// find -printf '%s %T@ %f' does); gives the files seen.
inline int folderFiles(const QString& folder, bool stats)
{
    int n = 0;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        struct stat st;
        if (stats && ::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0)
            n += int(st.st_size & 1) + 1;
        else
            ++n;
    }
    ::closedir(dir);
    return n;
}

} // namespace mb::bench
