/*
 * Reads the past of one specimen for display: its line of ancestors, the events, to-do items and
 * container stays recorded for it, and its first location-history row. specimenChain comes first,
 * because its result is passed to eventDates and eventLines, which go through it link by link from
 * the oldest ancestor down. The other readers take a plant and specimen number, or a row number,
 * directly. No state is kept between calls, and discardHistoryRow is the one function that writes.
 */
#include "specimens/SpecimenHistory.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "specimens/SpecimenRecord.h"

#include <algorithm>

namespace mb::specimens {

namespace {

// Blank or malformed text gives an invalid QDate rather than an error, so callers test isValid()
// or rely on shown() turning it into empty text.
QDate dateOf(const QString& iso)
{
    return QDate::fromString(iso.trimmed(), Qt::ISODate);
}

QString shown(const QDate& d, const QString& format)
{
    return d.isValid() ? d.toString(format) : QString();
}

} // namespace

// Follows parentno upwards, collecting the youngest first, and reverses the list at the end. An
// ancestor's stop is the date of the first live event of the child it leads to, leaving out events
// with status X. The result is empty when the specimen itself has no live row.
QVector<ChainLink> specimenChain(const db::Database& db, qint64 plantno, qint64 specimenno,
                                 const QDate& today)
{
    // About 500 years ahead, this serves as "no stop": the specimen itself has no descendant in
    // the chain, so none of its events may be cut off.
    const QDate far = today.addDays(182500);
    QVector<ChainLink> chain;
    db::Statement specimen =
        db.prepare(QStringLiteral("SELECT gardref, parentno FROM specimen WHERE plantno = ? AND "
                                  "specimenno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    db::Statement first = db.prepare(
        QStringLiteral("SELECT eventdt FROM spevents WHERE plantno = ? AND specimenno = ? AND deleted = 0 "
                       "AND statuscd <> 'X' ORDER BY eventdt, recno LIMIT 1"));
    specimen.bindAll({plantno, specimenno});
    if (!specimen.next())
        return chain;
    chain.append(ChainLink{specimenno, specimen.text(0), far});
    qint64 parent = specimen.integer(1);
    // Both statements are prepared once and used again for each ancestor, so each is reset before
    // it is bound anew.
    specimen.reset();
    qint64 child = specimenno;
    // A split gives the new specimen a higher number, so the walk ends.
    while (parent != 0 && parent < child) {
        first.bindAll({plantno, child});
        // A child without such an event gives no day to stop at, so the parent's events are then
        // not cut off either.
        const QDate begins = first.next() ? dateOf(first.text(0)) : far;
        first.reset();
        specimen.bindAll({plantno, parent});
        // A deleted or absent parent ends the chain here; the links found so far are still
        // returned.
        if (!specimen.next())
            break;
        // A blank eventdt sorts first and parses to an invalid date, which would otherwise become
        // the stop; far takes its place.
        chain.append(ChainLink{parent, specimen.text(0), begins.isValid() ? begins : far});
        child = parent;
        parent = specimen.integer(1);
        specimen.reset();
    }
    // If 7 was split from 4 and 4 from 2, the walk collects 7, 4, 2 and the caller gets 2, 4, 7.
    // Callers rely on the specimen itself being last.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Grouping leaves one row per code however many events carry it. A code with no live row in
// cultures is kept with an empty text and therefore sorts ahead of the named ones.
QVector<CodeRow> eventCodes(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    QVector<CodeRow> out{CodeRow{QStringLiteral("All"), {}}};
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT e.culturecd, coalesce((SELECT c.culturedea FROM cultures c WHERE c.culturecd = "
        "e.culturecd AND c.deleted = 0 ORDER BY c.recno LIMIT 1), '') AS done FROM spevents e "
        "WHERE e.plantno = ? AND e.specimenno = ? AND e.deleted = 0 GROUP BY e.culturecd "
        "ORDER BY done, e.culturecd"));
    st.bindAll({plantno, specimenno});
    while (st.next())
        out.append(CodeRow{st.text(1).trimmed(), st.text(0)});
    return out;
}

QVector<DateRow> eventDates(const db::Database& db, qint64 plantno, const QVector<ChainLink>& chain,
                            const QString& code, const QString& dateFormat)
{
    QVector<DateRow> out{DateRow{QStringLiteral("All"), {}}};
    QVector<QDate> dates;
    // The code is bound twice: the first placeholder tests whether a code was chosen at all, the
    // second compares it.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT DISTINCT eventdt FROM spevents WHERE plantno = ? AND "
                                  "specimenno = ? AND deleted = 0 AND eventdt <> '' AND "
                                  "(? = '' OR culturecd = ?)"));
    for (const ChainLink& link : chain) {
        st.bindAll({plantno, link.specimenno, code, code});
        while (st.next()) {
            const QDate d = dateOf(st.text(0));
            // DISTINCT only works within one specimen, so a day on which both an ancestor and its
            // descendant had events has to be dropped here.
            if (d.isValid() && !dates.contains(d))
                dates.append(d);
        }
        st.reset();
    }
    // Sorting is done on the dates themselves, because the display format need not sort in time
    // order as text.
    std::sort(dates.begin(), dates.end(), std::greater<QDate>());
    for (const QDate& d : dates)
        out.append(DateRow{d.toString(dateFormat), d});
    return out;
}

// Builds the list lines and the summary text in the same pass, so both show the same events in the
// same order. The chain must be ordered as specimenChain returns it, since the last link is taken
// as the specimen whose to-do items are added.
EventsView eventLines(const db::Database& db, qint64 plantno, const QVector<ChainLink>& chain,
                      const QString& code, const QDate& date, bool showTasks, const QString& dateFormat)
{
    EventsView v;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT e.recno, e.eventdt, e.culturecd, e.statuscd, e.taskno, e.remarks, (SELECT c.culturedea FROM "
        "cultures c WHERE c.culturecd = e.culturecd AND c.deleted = 0 ORDER BY c.recno LIMIT 1) FROM "
        "spevents e "
        "WHERE e.plantno = ? AND e.specimenno = ? AND e.deleted = 0 ORDER BY e.eventdt, e.recno"));
    const QString rule(51, QLatin1Char('-'));
    // Together with afterHeading this places the dashed rule between two events only: not before
    // the first one, and not straight after a heading, which already separates them.
    bool firstEvent = true;
    for (int i = 0; i < chain.size(); ++i) {
        const ChainLink& link = chain.at(i);
        bool afterHeading = false;
        // Headings are needed only to tell ancestors apart, so a specimen that was never split
        // gets none.
        if (chain.size() > 1) {
            if (i > 0)
                v.summary += QLatin1Char('\n');
            v.summary +=
                QStringLiteral("********** Begin AS: ") + link.gardref + QStringLiteral("***************\n");
            afterHeading = true;
        }
        st.bindAll({plantno, link.specimenno});
        while (st.next()) {
            const QDate when = dateOf(st.text(1));
            // Rows come in date order, so the first one on or after the stop ends this link. With
            // a descendant beginning on 10 April, an event of 9 April is listed here and one of 10
            // April is not. An undated event compares as earlier and stays.
            if (!(when < link.stop))
                break;
            // An empty code or an invalid date means that filter is off; the status test applies
            // in every case.
            if ((!code.isEmpty() && st.text(2) != code) || st.text(3) != QLatin1String("D") ||
                (date.isValid() && when != date))
                continue;
            // NULL means that no live cultures row exists for the code, which is different from a
            // row whose text is blank.
            const QString done = st.isNull(6) ? QStringLiteral("UNKNOWN EVENT") : st.text(6).trimmed();
            const qint64 taskno = st.integer(4);
            v.lines.append(EventLine{
                done + QLatin1Char(' ') + shown(when, dateFormat) + QLatin1Char(' ') +
                    (taskno == 0 ? QStringLiteral("(M)") : QLatin1Char('#') + QString::number(taskno)),
                st.integer(0), EventLine::Event, link.specimenno});
            if (!firstEvent && !afterHeading)
                v.summary += QLatin1Char('\n') + rule + QLatin1Char('\n');
            firstEvent = false;
            afterHeading = false;
            v.summary += done + QLatin1Char(' ') + shown(when, dateFormat) + QLatin1Char(' ') +
                         (taskno == 0 ? QStringLiteral("(Manually added Event)")
                                      : QStringLiteral("Done in Task #: ") + QString::number(taskno));
            const QString notes = st.text(5).trimmed();
            if (!notes.isEmpty())
                v.summary += QLatin1Char('\n') + notes;
        }
        st.reset();
    }
    // Ancestors' to-do items are left out. The chosen date does not narrow these items; only the
    // code does.
    if (showTasks && !chain.isEmpty()) {
        // The subqueries with LIMIT 1 keep one result per tasktodo row even if a task or its dates
        // are stored more than once. The LEFT JOIN keeps an item that has no taskdats row.
        db::Statement t = db.prepare(QStringLiteral(
            "SELECT d.taskno, coalesce((SELECT c.culturede FROM tasks k JOIN cultures c ON c.culturecd = "
            "k.culturecd "
            " AND c.deleted = 0 WHERE k.taskno = d.taskno AND k.deleted = 0 ORDER BY k.recno, c.recno LIMIT "
            "1), "
            " 'UNKNOWN CULTURE') AS todo, "
            "(SELECT k.culturecd FROM tasks k WHERE k.taskno = d.taskno AND k.deleted = 0 ORDER BY k.recno "
            "LIMIT 1), "
            "x.taskdt, x.alertdt, x.tasknotes "
            "FROM tasktodo d LEFT JOIN taskdats x ON x.recno = (SELECT y.recno FROM taskdats y WHERE "
            "y.taskno = "
            " d.taskno AND y.taskdateno = d.taskdateno AND y.deleted = 0 ORDER BY y.recno LIMIT 1) "
            "WHERE d.plantno = ? AND d.specimenno = ? AND d.deleted = 0"));
        t.bindAll({plantno, chain.last().specimenno});
        struct Todo {
            qint64 taskno;
            QString todo;
            QDate due;
            int alertdays;
            QString notes;
        };
        QVector<Todo> todos;
        while (t.next()) {
            if (!code.isEmpty() && t.text(2) != code)
                continue;
            const QDate due = dateOf(t.text(3));
            const QDate alert = dateOf(t.text(4));
            // An alert on 1 May for a task due on 8 May gives 7. A missing date on either side
            // gives 0, which is shown as no alert, as is an alert on the due day itself.
            todos.append(Todo{t.integer(0), t.text(1).trimmed(), due,
                              due.isValid() && alert.isValid() ? int(alert.daysTo(due)) : 0, t.text(5)});
        }
        // Items without a due date get an empty key and come first; those due on the same day are
        // ordered by their text.
        std::stable_sort(todos.begin(), todos.end(), [](const Todo& a, const Todo& b) {
            const QString ka = a.due.isValid() ? a.due.toString(QStringLiteral("yyyyMMdd")) : QString();
            const QString kb = b.due.isValid() ? b.due.toString(QStringLiteral("yyyyMMdd")) : QString();
            return ka != kb ? ka < kb : a.todo < b.todo;
        });
        const qint64 own = chain.last().specimenno;
        for (const Todo& d : todos) {
            // Each item takes three lines. Their recno is 0 because no spevents row stands behind
            // them.
            v.lines.append(EventLine{QStringLiteral("---Task#") + QString::number(d.taskno) +
                                         QStringLiteral("---") + shown(d.due, dateFormat),
                                     0, EventLine::Task, own});
            v.lines.append(EventLine{QStringLiteral("TO DO: ") + d.todo, 0, EventLine::TaskItem, own});
            v.lines.append(EventLine{d.alertdays == 0
                                         ? QStringLiteral("No Alert has been set")
                                         : QStringLiteral("Alert Set to %1 days").arg(d.alertdays),
                                     0, EventLine::Task, own});
            v.summary += QLatin1Char('\n') + QString(36, QLatin1Char('-')) +
                         QStringLiteral("\n            Task To Do\n") + QStringLiteral("TO DO:  ") + d.todo +
                         QLatin1Char(' ') + shown(d.due, dateFormat);
            if (!d.notes.trimmed().isEmpty())
                v.summary += QLatin1Char('\n') + d.notes.trimmed();
        }
    }
    // The caller gets at least one line, and its type None tells the placeholder from a real
    // entry.
    if (v.lines.isEmpty())
        v.lines.append(EventLine{QStringLiteral("None"), 0, EventLine::None, 0});
    return v;
}

QVector<PotLine> potHistory(const db::Database& db, qint64 plantno, qint64 specimenno,
                            const QString& dateFormat)
{
    QVector<PotLine> out;
    // The container's text is looked up in a subquery, so an event whose container has no live
    // pots row still appears, with an error text in its place.
    db::Statement st = db.prepare(QStringLiteral("SELECT e.recno, e.eventdt, e.outdate, (SELECT p.potde FROM "
                                                 "pots p WHERE p.potcd = e.potcd AND p.deleted = 0 "
                                                 "ORDER BY p.recno LIMIT 1) FROM spevents e WHERE e.plantno "
                                                 "= ? AND e.specimenno = ? AND e.deleted = 0 AND "
                                                 "e.potcd <> 0 ORDER BY e.eventdt, e.recno"));
    st.bindAll({plantno, specimenno});
    while (st.next()) {
        const QString pot = st.isNull(3) ? QStringLiteral("ERROR: Not found in POTS") : st.text(3).trimmed();
        out.append(PotLine{shown(dateOf(st.text(1)), dateFormat) + QLatin1Char(' ') +
                               shown(dateOf(st.text(2)), dateFormat) + QLatin1Char(' ') + pot,
                           st.integer(0)});
    }
    if (out.isEmpty())
        out.append(PotLine{QStringLiteral("No Pot History for this specimen"), 0});
    return out;
}

std::optional<PotStay> potStay(const db::Database& db, qint64 eventRecno)
{
    // The LEFT JOIN keeps the event when its container is gone; p.recno is then NULL, and potFound
    // reports that to the caller.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT e.eventdt, e.outdate, p.recno, p.potde, p.picpathcd, p.picfname, p.picftype FROM spevents e "
        "LEFT JOIN pots p ON p.recno = (SELECT q.recno FROM pots q WHERE q.potcd = e.potcd AND q.deleted = 0 "
        "ORDER BY q.recno LIMIT 1) WHERE e.recno = ? AND e.deleted = 0"));
    st.bind(1, eventRecno);
    if (!st.next())
        return std::nullopt;
    PotStay p;
    p.in = dateOf(st.text(0));
    p.out = dateOf(st.text(1));
    p.potFound = !st.isNull(2);
    p.potde = st.text(3).trimmed();
    p.picpathcd = st.integer(4);
    p.picfname = st.text(5).trimmed();
    p.picftype = st.text(6).trimmed();
    return p;
}

std::optional<HistoryRow> firstHistoryRow(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, showfrom, showto FROM spechist WHERE plantno = ? "
                                  "AND specimenno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bindAll({plantno, specimenno});
    if (!st.next())
        return std::nullopt;
    return HistoryRow{st.integer(0), int(st.integer(1)), int(st.integer(2))};
}

void discardHistoryRow(const Session& s, qint64 recno)
{
    // The check stands before the write, so on a read-only database it throws while the row is
    // still unmarked.
    requireWritable(s, QStringLiteral("cmdDelHist"));
    s.data().markDeleted(QStringLiteral("spechist"), recno);
}

} // namespace mb::specimens
