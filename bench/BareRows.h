#pragma once

// The bare SQLite read the benchmarks print beside their figures: every row
// of each statement stepped and every column read as text, as a list would.

#include "platform/db/Database.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace mb::bench {

// Steps every row of a statement, reading each column as text, as a list
// would; gives the rows.
inline int stepRows(sqlite3_stmt* st)
{
    int rows = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++rows;
    }
    return rows;
}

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
        rows += stepRows(st);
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

// A statement as the program ran it: its text with its `?` marks and the
// values bound to them, so that a replay prepares each text once and binds
// it for each run, as the program's statement cache does. A statement whose
// values cannot be read back keeps its expanded text, prepared each run.
struct RanStatement {
    QString sql;
    QVariantList values;
    bool bound = true;
};

// The values bound to a statement, read back from its expanded text, where
// SQLite wrote each value in place of its mark: NULL, a whole number, a
// real (always with a point or exponent), a quoted text or an x'' blob.
// Nothing when the texts do not line up or a mark is other than `?`.
inline std::optional<QVariantList> boundValues(const QByteArray& sql, const QByteArray& expanded)
{
    QVariantList values;
    qsizetype i = 0, j = 0;
    const qsizetype n = sql.size(), m = expanded.size();
    const auto same = [&](qsizetype length) {
        if (j + length > m || expanded.mid(j, length) != sql.mid(i, length))
            return false;
        i += length;
        j += length;
        return true;
    };
    while (i < n) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : c;
            qsizetype k = i + 1;
            while (k < n && (sql[k] != close || (close != ']' && k + 1 < n && sql[k + 1] == close)))
                k += sql[k] == close ? 2 : 1;
            if (!same(std::min(k + 1, n) - i))
                return std::nullopt;
        } else if (c == '?' || c == ':' || c == '@' || c == '$') {
            if (c != '?' || (i + 1 < n && std::isdigit(static_cast<unsigned char>(sql[i + 1]))))
                return std::nullopt;
            ++i;
            if (expanded.mid(j, 4) == "NULL") {
                values << QVariant();
                j += 4;
            } else if (j < m && expanded[j] == '\'') {
                QByteArray text;
                for (++j;; ++j) {
                    if (j >= m)
                        return std::nullopt;
                    if (expanded[j] == '\'') {
                        if (j + 1 < m && expanded[j + 1] == '\'') {
                            text += '\'';
                            ++j;
                            continue;
                        }
                        ++j;
                        break;
                    }
                    text += expanded[j];
                }
                values << QString::fromUtf8(text);
            } else if (expanded.mid(j, 2) == "x'") {
                const qsizetype end = expanded.indexOf('\'', j + 2);
                if (end < 0)
                    return std::nullopt;
                values << QByteArray::fromHex(expanded.mid(j + 2, end - j - 2));
                j = end + 1;
            } else {
                qsizetype k = j;
                bool real = false;
                if (k < m && expanded[k] == '-')
                    ++k;
                while (k < m && (std::isdigit(static_cast<unsigned char>(expanded[k])) ||
                                 expanded[k] == '.' || expanded[k] == 'e' || expanded[k] == 'E' ||
                                 ((expanded[k] == '+' || expanded[k] == '-') &&
                                  (expanded[k - 1] == 'e' || expanded[k - 1] == 'E')))) {
                    real = real || !std::isdigit(static_cast<unsigned char>(expanded[k]));
                    ++k;
                }
                if (k == j)
                    return std::nullopt;
                const QByteArray number = expanded.mid(j, k - j);
                bool ok = false;
                values << (real ? QVariant(number.toDouble(&ok)) : QVariant(number.toLongLong(&ok)));
                if (!ok)
                    return std::nullopt;
                j = k;
            }
        } else if (!same(1)) {
            return std::nullopt;
        }
    }
    if (j != m)
        return std::nullopt;
    return values;
}

// The statements that read, as the work runs them (captureStatements's
// choice), each with its text and bound values.
inline std::vector<RanStatement> captureRanStatements(sqlite3* db, const std::function<void()>& work)
{
    std::vector<RanStatement> out;
    auto trace = [](unsigned, void* ctx, void* p, void* x) -> int {
        const char* text = static_cast<const char*>(x);
        auto* st = static_cast<sqlite3_stmt*>(p);
        if ((text && text[0] == '-' && text[1] == '-') || !sqlite3_stmt_readonly(st))
            return 0;
        if (char* expanded = sqlite3_expanded_sql(st)) {
            const QByteArray sql(sqlite3_sql(st));
            const QByteArray values(expanded);
            sqlite3_free(expanded);
            auto& into = *static_cast<std::vector<RanStatement>*>(ctx);
            if (const std::optional<QVariantList> bound = boundValues(sql, values))
                into.push_back({QString::fromUtf8(sql), *bound, true});
            else
                into.push_back({QString::fromUtf8(values), {}, false});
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
// connection, one after another, and is captured.
inline std::vector<RanStatement> captureRanStatementsOfAllParts(const db::Database& db,
                                                                const std::function<void()>& work)
{
    db::Transaction one(db);
    return captureRanStatements(db.handle(), work);
}

// A bare replay of statements the program ran, on one connection: each
// text prepared the first time and kept, then bound and stepped for each
// run, every column read as text. Made once per connection, as the
// program's statement cache is.
class PreparedReplay {
public:
    explicit PreparedReplay(sqlite3* db) : db_(db) {}
    ~PreparedReplay()
    {
        for (sqlite3_stmt* st : std::as_const(prepared_))
            sqlite3_finalize(st);
    }
    PreparedReplay(const PreparedReplay&) = delete;
    PreparedReplay& operator=(const PreparedReplay&) = delete;

    // Gives the rows read.
    int rows(const std::vector<RanStatement>& statements)
    {
        int rows = 0;
        for (const RanStatement& r : statements) {
            if (!r.bound) {
                rows += bareRows(db_, QStringList{r.sql});
                continue;
            }
            sqlite3_stmt*& st = prepared_[r.sql];
            if (!st) {
                const QByteArray text = r.sql.toUtf8();
                sqlite3_prepare_v3(db_, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &st,
                                   nullptr);
            }
            for (int i = 0; i < r.values.size(); ++i) {
                const QVariant& v = r.values[i];
                if (v.isNull()) {
                    sqlite3_bind_null(st, i + 1);
                } else if (v.typeId() == QMetaType::QString) {
                    const QByteArray t = v.toString().toUtf8();
                    sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                } else if (v.typeId() == QMetaType::QByteArray) {
                    const QByteArray b = v.toByteArray();
                    sqlite3_bind_blob(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                } else if (v.typeId() == QMetaType::Double) {
                    sqlite3_bind_double(st, i + 1, v.toDouble());
                } else {
                    sqlite3_bind_int64(st, i + 1, v.toLongLong());
                }
            }
            rows += stepRows(st);
            sqlite3_reset(st);
        }
        return rows;
    }

private:
    sqlite3* db_;
    QHash<QString, sqlite3_stmt*> prepared_;
};

// Times `work` as the benchmark and runs `bare` after it in every
// iteration, untimed; prints the bare work's median time and the ratio of
// the two medians, so a figure and its floor come from one run.
// With `oneConnection`, the same work with every part on this connection
// (run untimed after the bare work) prints as one_conn_ms and
// x_bare_one_conn: the program's own cost over the bare read, apart from
// what its parts on other connections save.
template <typename Work, typename Bare>
void besideBare(benchmark::State& state, Work&& work, Bare&& bare,
                const std::function<void()>& oneConnection = {})
{
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    std::vector<double> worked, bared, alone;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        work();
        const Clock::time_point t1 = Clock::now();
        state.PauseTiming();
        const Clock::time_point t2 = Clock::now();
        bare();
        const Clock::time_point t3 = Clock::now();
        if (oneConnection) {
            oneConnection();
            alone.push_back(ms(t3, Clock::now()));
        }
        state.ResumeTiming();
        worked.push_back(ms(t0, t1));
        bared.push_back(ms(t2, t3));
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
    if (oneConnection) {
        const double a = median(alone);
        state.counters["one_conn_ms"] = a;
        state.counters["x_bare_one_conn"] = b > 0 ? a / b : 0;
    }
}

// Times `run` beside the statements it ran, captured as it ran them and
// replayed bare, each prepared afresh (besideBare's figures, and how many
// statements).
inline void besideItsStatements(benchmark::State& state, const db::Database& db,
                                const std::function<void()>& run)
{
    sqlite3* h = db.handle();
    const QStringList statements = captureStatements(h, run);
    besideBare(state, run, [&] { benchmark::DoNotOptimize(bareRows(h, statements)); });
    state.counters["statements"] = double(statements.size());
}

// The same for work that reads in parts, its statements replayed as it
// runs them (PreparedReplay), beside the work with every part on this
// connection, one after another inside one transaction (one_conn_ms).
inline void besideItsStatementsInParts(benchmark::State& state, const db::Database& db,
                                       const std::function<void()>& run)
{
    const std::vector<RanStatement> statements = captureRanStatementsOfAllParts(db, run);
    PreparedReplay replay(db.handle());
    besideBare(
        state, run, [&] { benchmark::DoNotOptimize(replay.rows(statements)); },
        [&] {
            db::Transaction one(db);
            run();
        });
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
