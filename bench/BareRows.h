#pragma once

// The bare SQLite read the benchmarks print beside their figures: every row
// of each statement stepped and every column read as text, as a list would.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

} // namespace mb::bench
