/*
 * Reads and writes single fields of plants and garden areas by record number, and counts a
 * gardener's plants. The plant functions share plantText and writePlant, which take the column
 * name. For an area, readAreaNotes comes first: it finds the record and gives the recno that
 * saveAreaNotes needs.
 */
#include "mainwindow/PlantRecords.h"

#include "platform/db/Database.h"

namespace mb::mainwindow {

namespace {

std::optional<QString> plantText(const db::Database& db, const char* field, qint64 recno)
{
    // A column name cannot be a bound parameter, so it is put into the SQL text; pass only fixed
    // names from the code, as the callers below do. The record is found even when marked deleted.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT %1 FROM plants WHERE recno = ?").arg(QLatin1String(field)));
    st.bind(1, recno);
    // No record gives nullopt, which callers can tell from a record whose text is empty.
    if (!st.next())
        return std::nullopt;
    return st.text(0);
}

void writePlant(const db::Database& db, qint64 recno, const char* field, const QString& value)
{
    db::Transaction tx(db);
    db.update(QStringLiteral("plants"), recno, {{QString::fromLatin1(field), value}});
    tx.commit();
}

} // namespace

std::optional<QString> storedNotes(const db::Database& db, qint64 recno)
{
    return plantText(db, "pknowledg", recno);
}

std::optional<QString> storedWebAddress(const db::Database& db, qint64 recno)
{
    return plantText(db, "webaddr", recno);
}

void saveNotes(const db::Database& db, qint64 recno, const QString& text)
{
    writePlant(db, recno, "pknowledg", text);
}

void saveWebAddress(const db::Database& db, qint64 recno, const QString& address)
{
    writePlant(db, recno, "webaddr", address);
}

qint64 plantnoOf(const db::Database& db, qint64 recno)
{
    // A missing record gives a null value, which converts to 0. Deleted records still give their
    // number; plantStands is the test for a live one.
    return db.scalar(QStringLiteral("SELECT plantno FROM plants WHERE recno = ?"), {recno}).toLongLong();
}

bool plantStands(const db::Database& db, qint64 recno)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM plants WHERE recno = ? AND deleted = 0"), {recno})
               .toLongLong() > 0;
}

int gardenPlantCount(const Session& s, qint64 grno)
{
    if (grno <= 0 || s.isNoRecord(grno))
        return 0;
    return int(s.data().liveRows(QStringLiteral("gardens"), {{QStringLiteral("grno"), grno}}));
}

AreaNotes readAreaNotes(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    AreaNotes out;
    const QVector<QVariantList> gardener = db.rows(
        QStringLiteral(
            "SELECT firstname, surname FROM gardener WHERE grno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
        {grno});
    // The gardener is checked first, so NoGardener is reported whether or not the area exists. On
    // either failure recno stays 0 and must not be used for a save.
    if (gardener.isEmpty()) {
        out.found = AreaNotes::Found::NoGardener;
        return out;
    }
    const QVector<QVariantList> row =
        db.rows(QStringLiteral("SELECT recno, areadesc, areanotes FROM gnareas "
                               "WHERE grno = ? AND gnareacd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                {grno, gnareacd});
    if (row.isEmpty()) {
        out.found = AreaNotes::Found::NoArea;
        return out;
    }
    // The outer trim removes the joining space when one name is blank: an empty first name and
    // "Smith" give "Smith".
    out.grname =
        (gardener[0][0].toString().trimmed() + QLatin1Char(' ') + gardener[0][1].toString().trimmed())
            .trimmed();
    out.recno = row[0][0].toLongLong();
    out.areadesc = row[0][1].toString().trimmed();
    // Unlike the names, the notes are not trimmed, so the editor gets their spaces and line ends
    // as stored.
    out.areanotes = row[0][2].toString();
    return out;
}

void saveAreaNotes(const db::Database& db, qint64 recno, const QString& notes)
{
    db::Transaction tx(db);
    db.update(QStringLiteral("gnareas"), recno, {{QStringLiteral("areanotes"), notes}});
    tx.commit();
}

} // namespace mb::mainwindow
