/*
 * Builds the two-line entries of the container waiting list from contlist, specimen and the plant
 * names, and changes contlist rows while a filling is composed. waitingList first refreshes the
 * stored quantities, then makes and sorts the lines. takeFromList and removeFromList work on a
 * record number, while giveBack finds its row by plant and specimen number. A row is either
 * waiting, with its quantity in clistqty, or all placed, with isused set, and takeFromList and
 * giveBack have to agree on that. dropPutBack clears the rows marked contitem.
 */
#include "containers/ContainerList.h"

#include "frame/ReadOnly.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "specimens/SpecimenRecord.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::containers {

namespace {

const QString kContlist = QStringLiteral("contlist");

// The to-do items of the specimen with earlier and earlier dates, read in
// task order: " Tasks pending: 7: Pot On:-05/05/2024: Prune:-01/05/2024".
QString pendingTasks(const db::Database& db, qint64 plantno, qint64 specimenno, const QString& fmt)
{
    // The event name is reached through the task number: the first live tasks row gives the
    // culturecd, the first live cultures row the name. Both are subqueries with LIMIT 1, so
    // duplicate rows there cannot multiply the to-do items.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT t.taskno, d.taskdt, (SELECT c.culturede FROM cultures c WHERE c.deleted = 0 AND c.culturecd "
        "= "
        "(SELECT k.culturecd FROM tasks k WHERE k.deleted = 0 AND k.taskno = t.taskno ORDER BY k.recno LIMIT "
        "1) "
        "ORDER BY c.recno LIMIT 1) FROM tasktodo t LEFT JOIN taskdats d ON d.deleted = 0 AND d.taskno = "
        "t.taskno "
        "AND d.taskdateno = t.taskdateno WHERE t.deleted = 0 AND t.plantno = ? AND t.specimenno = ? "
        "ORDER BY t.taskno, t.taskdateno, t.recno"));
    st.bind(1, plantno).bind(2, specimenno);
    QString out;
    // A far-off start, so that the first valid date before the year 3000 gets in.
    QDate earliest(3000, 1, 1);
    while (st.next()) {
        const QDate d = QDate::fromString(st.text(1), Qt::ISODate);
        // A date is added only when it lies before those already shown: 05/05, 10/05 and 01/05 in
        // task order give 05/05 and 01/05. An equal date is passed over too.
        if (!d.isValid() || d >= earliest)
            continue;
        // The task number is written once, from the first item shown; later items add only their
        // event and date, even when they belong to another task.
        if (out.isEmpty())
            out = QStringLiteral(" Tasks pending: ") % QString::number(st.integer(0));
        earliest = d;
        const QString event = st.isNull(2) ? QStringLiteral("UNKNOWN-EVENT") : text::rtrim(st.text(2));
        out += QStringLiteral(": ") % event % QStringLiteral(":-") % d.toString(fmt);
    }
    return out;
}

} // namespace

QVector<WaitingLine> waitingList(const Session& s, bool starting)
{
    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    struct Row {
        qint64 recno, plantno, specimenno;
        int clistqty;
        bool contitem;
        qint64 spRecno;
        int smnsqty;
        QString batchref, gardref, specimende;
    };
    QVector<Row> rows;
    // The left join keeps a waiting row whose specimen is gone, and grouping by c.recno gives one
    // pair of lines per contlist row even when several live specimen rows share the number.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT c.recno, c.plantno, c.specimenno, c.clistqty, c.contitem, s.recno, s.smnsqty, s.batchref, "
        "s.gardref, "
        "s.specimende FROM contlist c LEFT JOIN specimen s ON s.deleted = 0 AND s.plantno = c.plantno AND "
        "s.specimenno = c.specimenno WHERE c.deleted = 0 AND c.isused = 0 GROUP BY c.recno ORDER BY "
        "c.recno"));
    while (st.next())
        rows << Row{st.integer(0), st.integer(1),      st.integer(2), int(st.integer(3)), st.integer(4) != 0,
                    st.integer(5), int(st.integer(6)), st.text(7),    st.text(8),         st.text(9)};
    // The reading statement is finished before the transaction below writes to the same table.
    st.reset();
    // A read-only session stores nothing and shows clistqty as it stands in the table, even at the
    // start.
    if (!rows.isEmpty() && writable(s)) {
        db::Transaction tx(db);
        for (Row& r : rows) {
            QVariantMap v{{QStringLiteral("smnsqty"), r.smnsqty}};
            // At the start a waiting row offers the whole specimen again: clistqty 4 with smnsqty
            // 10 becomes 10. The row in memory is changed as well, because the lines below are
            // made from it and not from a second read.
            if (starting) {
                v.insert(QStringLiteral("clistqty"), r.smnsqty);
                r.clistqty = r.smnsqty;
            }
            db.update(kContlist, r.recno, v);
        }
        tx.commit();
    }
    QVector<WaitingLine> out;
    for (const Row& r : rows) {
        const QString name = plantdata::getPlname(db, r.plantno, plantdata::NameSwitches{}, prefs, types);
        const QString comname =
            db.scalar(QStringLiteral("SELECT comname FROM plants WHERE deleted = 0 AND plantno = ? LIMIT 1"),
                      {r.plantno})
                .toString();
        const QString plantLine = name % QStringLiteral("  (") % comname.trimmed() % QLatin1Char(')');
        const QString specimenLine =
            QStringLiteral("     ") % (r.batchref.isEmpty() ? QString(18, QLatin1Char(' ')) : r.batchref) %
            QStringLiteral(" SM: ") % r.gardref % QLatin1Char(' ') % QString::number(r.clistqty) %
            QLatin1Char('/') % QString::number(r.smnsqty) % QLatin1Char(' ') % r.specimende %
            (r.contitem ? QStringLiteral("  Removed") : QString());
        // The key leaves out the pending tasks, so they do not affect the order. Both lines share
        // it up to the last character, where 1 and 2 put the plant line ahead of its specimen
        // line.
        const QString key = plantLine % specimenLine;
        out << WaitingLine{plantLine % pendingTasks(db, r.plantno, r.specimenno, s.datefmt), r.plantno,
                           r.specimenno, r.recno, key % QLatin1Char('1')};
        out << WaitingLine{specimenLine, r.plantno, r.specimenno, r.recno, key % QLatin1Char('2')};
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const WaitingLine& a, const WaitingLine& b) { return a.key < b.key; });
    // Added after the sort, so these two stay last whatever the plant names are. The key makes
    // isEnd() true, and there is no contlist row behind their numbers.
    out << WaitingLine{QString(), kInitNo, kInitNo, kInitNo, QStringLiteral("How")};
    out << WaitingLine{QStringLiteral("How to add to this list"), kInitNo, kInitNo, kInitNo,
                       QStringLiteral("How")};
    return out;
}

// Finds rows that are all placed as well as waiting ones, so a caller has to look at isused
// itself. A deleted or unknown record number gives nullopt.
std::optional<WaitingRow> waitingRow(const db::Database& db, qint64 recno)
{
    const QVector<QVariantList> r = db.rows(
        QStringLiteral(
            "SELECT recno, plantno, specimenno, isused, clistqty, contitem FROM contlist WHERE recno = ? "
            "AND deleted = 0"),
        {recno});
    if (r.isEmpty())
        return std::nullopt;
    return WaitingRow{r[0][0].toLongLong(), r[0][1].toLongLong(), r[0][2].toLongLong(),
                      r[0][3].toBool(),     r[0][4].toInt(),      r[0][5].toBool()};
}

void takeFromList(const Session& s, qint64 recno, int qty)
{
    requireWritable(s, QStringLiteral("takeFromList"));
    const db::Database& db = s.data();
    db::Transaction tx(db);
    const std::optional<WaitingRow> row = waitingRow(db, recno);
    if (row) {
        // With clistqty 10, taking 4 leaves 6, while taking 10 or more sets isused and leaves
        // clistqty at 10. That old number is why giveBack starts a used row from 0.
        if (qty >= row->clistqty)
            db.update(kContlist, recno, {{QStringLiteral("isused"), true}});
        else
            db.update(kContlist, recno, {{QStringLiteral("clistqty"), row->clistqty - qty}});
    }
    tx.commit();
}

void giveBack(const Session& s, qint64 plantno, qint64 specimenno, int qty, bool contitem)
{
    requireWritable(s, QStringLiteral("giveBack"));
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // When the specimen has no row the result reads as record number 0, waitingRow finds nothing
    // and the insert below runs.
    const QVariant recno = db.scalar(
        QStringLiteral("SELECT recno FROM contlist WHERE deleted = 0 AND plantno = ? AND specimenno = ? "
                       "ORDER BY recno LIMIT 1"),
        {plantno, specimenno});
    if (const std::optional<WaitingRow> row = waitingRow(db, recno.toLongLong())) {
        // A waiting row with 6 left that gets 4 back holds 10; a used row still showing 10 that
        // gets 3 back holds 3.
        const int base = row->isused ? 0 : row->clistqty;
        db.update(kContlist, row->recno,
                  {{QStringLiteral("isused"), false}, {QStringLiteral("clistqty"), base + qty}});
    } else {
        // smnsqty is filled from the specimen when waitingList next runs in a writable session.
        // contitem is stored only on a new row; an existing one keeps the mark it has.
        db.insert(kContlist, {{QStringLiteral("plantno"), plantno},
                              {QStringLiteral("specimenno"), specimenno},
                              {QStringLiteral("isused"), false},
                              {QStringLiteral("clistqty"), qty},
                              {QStringLiteral("smnsqty"), 0},
                              {QStringLiteral("contitem"), contitem}});
    }
    tx.commit();
}

void removeFromList(const Session& s, qint64 recno)
{
    requireWritable(s, QStringLiteral("removeFromList"));
    s.data().markDeleted(kContlist, recno);
}

void dropPutBack(const Session& s)
{
    // A read-only session simply returns here, where the moves above call requireWritable.
    if (!writable(s))
        return;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // Goes by contitem alone, so marked rows with isused set go along with those still waiting.
    db.exec(QStringLiteral("UPDATE contlist SET deleted = 1 WHERE deleted = 0 AND contitem <> 0"));
    tx.commit();
}

} // namespace mb::containers
