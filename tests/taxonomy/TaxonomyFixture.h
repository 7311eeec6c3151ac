/*
 * Gives the taxonomy tests a garden in temporary databases, opened as the Garden is made, with
 * short calls to write rows, count them and read single values. For checks that a failed save
 * leaves nothing behind, a test takes a snapshot(), makes a write fail with failOn(), and compares
 * a second snapshot with the first.
 */
#pragma once

#include "plantdata/Fixture.h"
#include "platform/db/Database.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stand in QString's own namespace,
// the global one. Failures then show the text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A small garden of genera, species, divisions and plants written by each test.
struct Garden {
    OpenedFolders f;

    Garden() { f.open(); }

    const db::Database& db() const { return f.db(); }
    Session& s() { return f.s; }

    qint64 genus(qint64 code, const QString& name, const QVariantMap& more = {}) const
    {
        // The named arguments are inserted last, so they win over the same keys in `more`.
        // species() and plant() do the same.
        QVariantMap row = more;
        row.insert("genuscd", code);
        row.insert("genus", name);
        return f.add("gendata", row);
    }
    qint64 species(qint64 genuscd, qint64 code, const QString& name, const QVariantMap& more = {}) const
    {
        QVariantMap row = more;
        row.insert("genuscd", genuscd);
        row.insert("speciescd", code);
        row.insert("species", name);
        return f.add("specdata", row);
    }
    qint64 plant(qint64 plantno, qint64 genuscd, const QString& genus, qint64 speciescd,
                 const QString& species, const QVariantMap& more = {}) const
    {
        QVariantMap row = more;
        row.insert("plantno", plantno);
        row.insert("genuscd", genuscd);
        row.insert("genus", genus);
        row.insert("speciescd", speciescd);
        row.insert("species", species);
        return f.add("plants", row);
    }
    qint64 division(qint64 genuscd, qint64 soncd, qint64 dadcd, const QString& desc,
                    const QString& abr = {}) const
    {
        return f.add(
            "genstru",
            {{"genuscd", genuscd}, {"soncd", soncd}, {"dadcd", dadcd}, {"divdesc", desc}, {"abrdesc", abr}});
    }

    int count(const QString& table, const QString& where = "1", const QVariantList& params = {}) const
    {
        // The brackets keep an OR inside `where` from slipping past the deleted = 0 test; the
        // default "1" is true for each row.
        return db()
            .scalar(QString("SELECT count(*) FROM %1 WHERE deleted = 0 AND (%2)").arg(table, where), params)
            .toInt();
    }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }

    // Every row of every table, for all-or-nothing checks.
    QString snapshot() const
    {
        QStringList out;
        // Sorted by table name here and by recno below, so equal contents give equal text.
        // SQLite's own tables are left out; rows marked deleted are included.
        for (const auto& t : db().rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                       "LIKE 'sqlite%' ORDER BY name")) {
            const QString table = t[0].toString();
            for (const auto& r : db().rows(QString("SELECT * FROM \"%1\" ORDER BY recno").arg(table))) {
                QStringList cells;
                for (const QVariant& v : r)
                    cells << v.toString();
                out << table + ':' + cells.join('|');
            }
        }
        return out.join('\n');
    }

    // Makes the next write of `event` fail, as a full disk would.
    void failOn(const QString& event) const
    {
        // `event` is the trigger's timing and table, such as "BEFORE INSERT ON plants". ABORT
        // undoes the failing statement but leaves an open transaction open, so rolling back is up
        // to the code under test. The trigger stays until healed() drops it, and as its name is
        // fixed, only one can be set at a time.
        db().exec(QString("CREATE TRIGGER fail %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(event));
    }
    void healed() const { db().exec("DROP TRIGGER fail"); }
};

} // namespace mb::test
