/*
 * Writes test rows into the database and reads them back for any fixture that passes itself as
 * `Self` and has a `db()`. The named writers fill in the columns and go through `add`, and `count`
 * goes through `get`, so the SQL stays out of the tests. Nothing is kept here: the rows live in
 * the fixture's database, which must be open before the first call.
 */
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// Lets a failed expectation print the text itself. It stands outside the namespace because
// GoogleTest finds PrintTo through the namespace of the argument's type.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// The rows the gardens tests write and read, over the database of the fixture
// `Self` (its db()): the core's fixture and the screens' share them.
template <class Self>
struct GardensRows {
    qint64 add(const QString& table, const QVariantMap& values) const { return base().insert(table, values); }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return base().scalar(sql, params);
    }
    // The condition is pasted into the SQL and only its `?` marks are bound from `params`. The
    // brackets keep an OR inside it from letting deleted rows in.
    int count(const QString& table, const QString& where = "1", const QVariantList& params = {}) const
    {
        return get(QString("SELECT count(*) FROM %1 WHERE deleted = 0 AND (%2)").arg(table, where), params)
            .toInt();
    }

    // `more` is copied first, so the named arguments win when it holds the same column.
    qint64 gardener(qint64 grno, const QString& first, const QString& code = "G",
                    const QVariantMap& more = {}) const
    {
        QVariantMap row = more;
        row.insert("grno", grno);
        row.insert("firstname", first);
        row.insert("profilecd", code);
        return add("gardener", row);
    }
    qint64 area(qint64 grno, qint64 code, const QString& desc, qint64 seq, bool heading = false) const
    {
        return add(
            "gnareas",
            {{"grno", grno}, {"gnareacd", code}, {"areadesc", desc}, {"seq", seq}, {"sectioner", heading}});
    }
    qint64 place(qint64 grno, qint64 code, qint64 plantno, qint64 qty = 1) const
    {
        return add(
            "gardens",
            {{"grno", grno}, {"gnareacd", code}, {"plantno", plantno}, {"qty", qty}, {"active", true}});
    }
    qint64 plant(qint64 plantno, const QString& genus, const QString& species = {},
                 const QString& cultivar = {}, const QVariantMap& more = {}) const
    {
        QVariantMap row = more;
        row.insert("plantno", plantno);
        row.insert("genuscd", 1);
        row.insert("genus", genus);
        row.insert("species", species);
        row.insert("cultivar", cultivar);
        return add("plants", row);
    }

    // A gardener's live rows in list order as "code:name@seq".
    QString areas(qint64 grno) const
    {
        // Rows with equal seq fall back to recno, so the text is the same on each run. Two areas
        // give "1:Alder Nursery@1 2:Birch Nursery@2", and no rows give an empty string.
        QStringList out;
        for (const auto& r :
             base().rows("SELECT gnareacd, areadesc, seq FROM gnareas WHERE grno = ? AND deleted = 0 "
                         "ORDER BY seq, recno",
                         {grno}))
            out << r[0].toString() + ':' + r[1].toString() + '@' + r[2].toString();
        return out.join(' ');
    }

private:
    // The cast holds only while `Self` is the class that derives from this one.
    const db::Database& base() const { return static_cast<const Self*>(this)->db(); }
};

} // namespace mb::test
