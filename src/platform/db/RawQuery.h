#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <vector>

#include <sqlite3.h>

namespace mb::db {

class Database;

// A read-only query whose texts are read as SQLite holds them, for lists read
// whole: a long list copies each text's UTF-8 bytes once and makes no string
// of a field it does not show. Not cached: one query, read once. Failures
// throw the table layer's DbError.
class RawQuery {
public:
    RawQuery(const Database& db, const QString& sql);
    ~RawQuery();
    RawQuery(const RawQuery&) = delete;
    RawQuery& operator=(const RawQuery&) = delete;

    // Texts bind as UTF-8, everything else as integers.
    void bindAll(const QVariantList& params);
    // Steps once: true when a row is ready.
    bool next();

    sqlite3_stmt* handle() const { return st_; }
    qint64 integer(int col) const { return sqlite3_column_int64(st_, col); }
    bool isNull(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }
    // The text's bytes, valid until the next step; empty for NULL. Read
    // from the column's value: one call through the statement, not two, on
    // a connection one thread uses.
    QByteArrayView bytes(int col) const
    {
        sqlite3_value* const v = sqlite3_column_value(st_, col);
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return t ? QByteArrayView(t, sqlite3_value_bytes(v)) : QByteArrayView();
    }

private:
    [[noreturn]] void fail(int rc) const;

    const Database& db_;
    QString sql_;
    sqlite3_stmt* st_ = nullptr;
};

// The whole-list reader's store: the texts of every row read, as bytes, one
// after another. A row keeps where each of its N texts starts and which are
// NULL (RawTexts); a row left out gives its bytes back.
template <int N>
struct RawTexts {
    static_assert(N < 32, "one bit per text marks NULL");
    quint32 off[N + 1] = {}; // text i is bytes [off[i], off[i + 1])
    quint32 nulls = 0;       // bit i: text i is NULL
    bool isNull(int i) const { return (nulls >> i) & 1; }
};

class RawBytes {
public:
    void reserve(size_t n) { bytes_.reserve(n); }
    size_t size() const { return bytes_.size(); }
    // Drops what was added after `size` (a row that is not kept).
    void truncate(size_t size) { bytes_.resize(size); }

    // Copies columns [first, first + N) of the query's row.
    template <int N>
    void append(const RawQuery& q, int first, RawTexts<N>& t)
    {
        sqlite3_stmt* const h = q.handle();
        t.nulls = 0;
        for (int c = 0; c < N; ++c) {
            t.off[c] = quint32(bytes_.size());
            // The column's value taken once, its text and length read from
            // it: half the calls per text, on a connection one thread uses.
            sqlite3_value* const v = sqlite3_column_value(h, first + c);
            const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
            if (!s) {
                t.nulls |= quint32(1) << c;
                continue;
            }
            bytes_.insert(bytes_.end(), s, s + sqlite3_value_bytes(v));
        }
        t.off[N] = quint32(bytes_.size());
    }

    template <int N>
    QByteArrayView text(const RawTexts<N>& t, int c) const
    {
        return QByteArrayView(bytes_.data() + t.off[c], qsizetype(t.off[c + 1] - t.off[c]));
    }

private:
    std::vector<char> bytes_;
};

} // namespace mb::db
