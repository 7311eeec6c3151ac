/*
 * Reads and writes specimen events and the container data that hangs on them: fills, multiple-pot
 * rows, the specimen's planting date and the setting that hands over a pending event. Screens read
 * an event or a history here, have the dates checked through the stay list, and then pass a
 * finished plan to the add or save function. Adding, saving and deleting demand a writable session
 * before they open a transaction, and commit their related changes together. Rows are marked
 * deleted rather than removed, so the queries filter on deleted = 0, and where duplicates are
 * possible the lookups mostly settle on the lowest recno.
 */
#include "events/EventWrite.h"

#include "events/PotUsage.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/Months.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"
#include "specimens/SpecimenRecord.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::events {

namespace {

// Gives an invalid date for an empty or unreadable value, which for outdate means the stay is
// open.
QDate dateOf(const QVariant& v)
{
    return QDate::fromString(v.toString(), Qt::ISODate);
}

// The order of these columns is fixed by eventAt(), which reads them by position; a new column
// belongs at the end of both. The query using them must name spevents e, since the fill text
// subquery refers to that alias.
const QString kEventColumns = QStringLiteral(
    "e.recno, e.plantno, e.specimenno, e.culturecd, e.eventdt, e.remarks, e.taskno, e.potcd, e.potno, "
    "e.fillno, "
    "e.outdate, e.multino, e.potsused, e.qtyperpot, "
    "(SELECT f.fillde FROM potfills f WHERE f.deleted = 0 AND f.potcd = e.potcd AND f.potno = e.potno AND "
    "f.fillno = e.fillno ORDER BY f.recno LIMIT 1)");

StoredEvent eventAt(const QVariantList& r)
{
    StoredEvent e;
    e.recno = r[0].toLongLong();
    e.plantno = r[1].toLongLong();
    e.specimenno = r[2].toLongLong();
    e.code = r[3].toString();
    e.date = dateOf(r[4]);
    e.remarks = r[5].toString();
    e.taskno = r[6].toLongLong();
    e.potcd = r[7].toLongLong();
    e.potno = r[8].toLongLong();
    e.fillno = r[9].toLongLong();
    e.out = dateOf(r[10]);
    e.multino = r[11].toLongLong();
    e.potsused = r[12].toLongLong();
    e.qtyperpot = r[13].toLongLong();
    e.fillde = r[14].toString();
    return e;
}

// The potfills table may be absent from a database, so the event writers ask this before calling
// writeFill().
bool hasPotfills(const db::Database& db)
{
    return db.tableExists(QStringLiteral("potfills"));
}

} // namespace

// Updates the live row for this container, item and fill, or inserts one when there is none, so
// repeated saves do not pile up rows. It opens no transaction itself; addEvent() and saveEvent()
// call it inside theirs.
void writeFill(const db::Database& db, qint64 potcd, qint64 potno, qint64 fillno, const QString& fillde)
{
    const QVariant row =
        db.scalar(QStringLiteral("SELECT recno FROM potfills WHERE deleted = 0 AND potcd = ? AND "
                                 "potno = ? AND fillno = ? ORDER BY recno LIMIT 1"),
                  {potcd, potno, fillno});
    if (row.isValid() && !row.isNull())
        db.update(QStringLiteral("potfills"), row.toLongLong(), {{QStringLiteral("fillde"), fillde}});
    else
        db.insert(QStringLiteral("potfills"), {{QStringLiteral("potcd"), potcd},
                                               {QStringLiteral("potno"), potno},
                                               {QStringLiteral("fillno"), fillno},
                                               {QStringLiteral("fillde"), fillde}});
}

// Finds the row number that readEventSpecimen() takes, from the plant and specimen numbers;
// nullopt when no live row matches.
std::optional<qint64> specimenRecord(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    const QVariant recno =
        db.scalar(QStringLiteral("SELECT recno FROM specimen WHERE deleted = 0 AND plantno = "
                                 "? AND specimenno = ? ORDER BY recno LIMIT 1"),
                  {plantno, specimenno});
    if (!recno.isValid())
        return std::nullopt;
    return recno.toLongLong();
}

std::optional<EventSpecimen> readEventSpecimen(const db::Database& db, qint64 recno)
{
    const QVector<QVariantList> r =
        db.rows(QStringLiteral("SELECT recno, plantno, specimenno, grno, gnareacd, "
                               "smnsqty, gardref FROM specimen WHERE recno = ? AND "
                               "deleted = 0"),
                {recno});
    if (r.isEmpty())
        return std::nullopt;
    return EventSpecimen{r[0][0].toLongLong(), r[0][1].toLongLong(), r[0][2].toLongLong(),
                         r[0][3].toLongLong(), r[0][4].toLongLong(), r[0][5].toInt(),
                         r[0][6].toString()};
}

// For gardref "A12" and a quantity of 1 this reads "A12 which has 1 specimen"; other quantities,
// zero included, take the plural.
QString accessionLine(const EventSpecimen& sp)
{
    return sp.gardref % QStringLiteral(" which has ") % QString::number(sp.qty) %
           (sp.qty == 1 ? QStringLiteral(" specimen") : QStringLiteral(" specimens"));
}

std::optional<StoredEvent> readEvent(const db::Database& db, qint64 recno)
{
    const QVector<QVariantList> r = db.rows(
        QStringLiteral("SELECT %1 FROM spevents e WHERE e.recno = ? AND e.deleted = 0").arg(kEventColumns),
        {recno});
    if (r.isEmpty())
        return std::nullopt;
    return eventAt(r[0]);
}

// A placing in multiple pots is an event with multino above 0. It is open while outdate is null or
// empty, hence the coalesce; with several open, the earliest by date is returned.
std::optional<StoredEvent> openPlacing(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    const QVector<QVariantList> r = db.rows(
        QStringLiteral("SELECT %1 FROM spevents e WHERE e.deleted = 0 AND e.plantno = ? AND e.specimenno = "
                       "? AND e.multino > 0 AND coalesce(e.outdate, '') = '' ORDER BY e.eventdt, e.recno "
                       "LIMIT 1")
            .arg(kEventColumns),
        {plantno, specimenno});
    if (r.isEmpty())
        return std::nullopt;
    return eventAt(r[0]);
}

QString potCountLine(const StoredEvent& e)
{
    return QString::number(e.potsused) % QStringLiteral(" Pots are still in use with ") %
           QString::number(e.qtyperpot) % QStringLiteral(" specimens in each pot");
}

// The removed-from-container code is kept out of the list, so it cannot be picked as an ordinary
// event.
QVector<EventCode> eventCodeList(const db::Database& db)
{
    QVector<EventCode> out;
    db::Statement st = db.prepare(QStringLiteral("SELECT culturedea, culturecd, culturede, phtrigger FROM "
                                                 "cultures WHERE deleted = 0 AND culturecd <> ? "
                                                 "ORDER BY culturede, recno"));
    st.bind(1, kRemovedFromContainer);
    while (st.next())
        out << EventCode{st.text(0), st.text(1), st.text(2), st.integer(3) != 0};
    return out;
}

// The order by date and then recno matters to callers: lastStay() takes the final row as the
// latest, and seq numbers the rows from 1 in this order. Events without a container are left out.
QVector<HistoryRow> containerHistory(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    QVector<HistoryRow> out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT e.eventdt, e.outdate, e.potcd, e.potno, e.fillno, e.recno, "
        "(SELECT p.potde FROM pots p WHERE p.deleted = 0 AND p.potcd = e.potcd ORDER BY p.recno LIMIT 1), "
        "EXISTS (SELECT 1 FROM pots p WHERE p.deleted = 0 AND p.potcd = e.potcd) "
        "FROM spevents e WHERE e.deleted = 0 AND e.plantno = ? AND e.specimenno = ? AND e.potcd <> 0 "
        "ORDER BY e.eventdt, e.recno"));
    st.bind(1, plantno).bind(2, specimenno);
    while (st.next()) {
        HistoryRow h;
        h.in = dateOf(st.value(0));
        h.out = dateOf(st.value(1));
        h.potcd = st.integer(2);
        h.potno = st.integer(3);
        h.fillno = st.integer(4);
        h.recno = st.integer(5);
        // The EXISTS column separates a missing container from one with a blank description, which
        // still shows as "C#" and its number.
        h.potde = st.integer(7) ? QStringLiteral("C#") % QString::number(h.potcd) % QLatin1Char(' ') %
                                      st.text(6).trimmed()
                                : QStringLiteral("ERROR: Not found in POTS");
        h.seq = int(out.size()) + 1;
        out << h;
    }
    return out;
}

// Reduces the history to the fields checkContainerDates() compares; that function sorts for
// itself.
QVector<StayRow> stays(const QVector<HistoryRow>& history)
{
    QVector<StayRow> out;
    out.reserve(history.size());
    for (const HistoryRow& h : history)
        out << StayRow{h.in, h.out, h.potcd, h.recno};
    return out;
}

std::optional<HistoryRow> lastStay(const QVector<HistoryRow>& history)
{
    if (history.isEmpty())
        return std::nullopt;
    return history.last();
}

// True when the last stay is open and the new event falls on a later day, so that the stay can be
// closed on the event's date. An event on the same day does not close it, and without an earlier
// stay the answer is false.
bool closesLastStay(const std::optional<HistoryRow>& last, const QDate& eventDate)
{
    return last && !last->out.isValid() && eventDate > last->in;
}

// Counts the events still open in one fill of one item. exceptRecno leaves one event out, so that
// an event being edited need not count itself. Pots of a multiple placing held in multipot are not
// looked at.
int fillContents(const db::Database& db, qint64 potcd, qint64 potno, qint64 fillno, qint64 exceptRecno)
{
    return db
        .scalar(
            QStringLiteral("SELECT count(*) FROM spevents WHERE deleted = 0 AND potcd = ? AND potno = ? AND "
                           "fillno = ? AND coalesce(outdate, '') = '' AND recno <> ?"),
            {potcd, potno, fillno, exceptRecno})
        .toInt();
}

// Runs the steps of an add in one transaction and reports in AddDone what was done, so that the
// caller can word its messages. The plan is taken as already checked: dates and container are not
// examined again here.
AddDone addEvent(const Session& s, const AddPlan& plan)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("addEvent"));
    const EventEntry& e = plan.entry;
    AddDone done;
    db::Transaction tx(db);
    // The earlier stay gets this event's date as its OUT date. The two then meet on one day, which
    // the date check accepts because it refuses only an IN date before the previous OUT date.
    if (plan.closeRecno > 0)
        db.update(QStringLiteral("spevents"), plan.closeRecno, {{QStringLiteral("outdate"), e.date}});
    // Without a container the item, fill and OUT date are stored empty whatever the entry holds,
    // so no leftovers from the form reach the row.
    const bool pot = e.potcd != 0;
    done.recno =
        db.insert(QStringLiteral("spevents"), {{QStringLiteral("taskno"), 0},
                                               {QStringLiteral("taskdateno"), 0},
                                               {QStringLiteral("plantno"), plan.specimen.plantno},
                                               {QStringLiteral("specimenno"), plan.specimen.specimenno},
                                               {QStringLiteral("culturecd"), e.code},
                                               {QStringLiteral("eventdt"), e.date},
                                               {QStringLiteral("remarks"), e.remarks},
                                               {QStringLiteral("statuscd"), QStringLiteral("D")},
                                               {QStringLiteral("grno"), plan.specimen.grno},
                                               {QStringLiteral("gnareacd"), plan.specimen.gnareacd},
                                               {QStringLiteral("potcd"), pot ? e.potcd : 0},
                                               {QStringLiteral("outdate"), pot ? e.out : QDate()},
                                               {QStringLiteral("potno"), pot ? e.potno : 0},
                                               {QStringLiteral("fillno"), pot ? e.fillno : 0}});
    if (pot && hasPotfills(db))
        writeFill(db, e.potcd, e.potno, e.fillno, e.fillde);
    // Has to follow the insert, since the task is finished with the recno of the new event.
    if (plan.task)
        done.task = plantdata::finishTaskToDo(db, *plan.task, done.recno);
    // Only these two codes concern the planting date. A date already in the specimen is kept and
    // just reported; an empty one is filled from the event, together with the first season.
    if (e.code == kPlantedOut || e.code == kTransplanted) {
        done.planting = true;
        const QDate planted =
            dateOf(db.scalar(QStringLiteral("SELECT planteddt FROM specimen WHERE recno = ? AND deleted = 0"),
                             {plan.specimen.recno}));
        if (planted.isValid()) {
            done.planteddt = planted;
        } else {
            // The first season of a planting is the season of its date, which in
            // the south is not always the calendar year.
            done.plantedSet = true;
            done.planteddt = e.date;
            done.showfrom = plantdata::seasonOfDate(e.date, plan.hemisphere);
            db.update(QStringLiteral("specimen"), plan.specimen.recno,
                      {{QStringLiteral("planteddt"), e.date}, {QStringLiteral("showfrom"), done.showfrom}});
        }
    }
    tx.commit();
    return done;
}

// Meaningful only when done.planting is set, because addEvent() leaves planteddt unfilled
// otherwise. It also needs the event code, as a transplanting adds a reminder ahead of the closing
// instructions.
QString plantingMessage(const AddDone& done, const QString& code, const QString& dateFormat)
{
    QString text;
    if (done.plantedSet)
        text = QStringLiteral("Planted Date in Specimen profile has been set to ") %
               done.planteddt.toString(dateFormat) % QStringLiteral("\nFirst season YEAR has been set to ") %
               QString::number(done.showfrom);
    else
        text = QStringLiteral("This specimen presently has Planted date set to ") %
               done.planteddt.toString(dateFormat) %
               QStringLiteral("\nChange this manually in the next screen if necessary");
    if (code == kTransplanted)
        text += QStringLiteral("\nBe sure to create a History record when prompted in the next screen");
    return text %
           QStringLiteral("\n\nScreen ZK100S23 - will now appear\n\nChange the Garden Area in that screen to "
                          "the Garden Area where this specimen was planted\nThen click the Apply Changes "
                          "button to apply this Event");
}

// Proposes a new item for each pot of a placing without writing anything. Pots in recno order are
// matched one to one with the empty items of the new container. With three pots and two empty
// items the third keeps item 0 and fill 0, which moveComplete() rejects.
QVector<PotMove> pairPlacing(const db::Database& db, qint64 multino, qint64 newPotcd)
{
    QVector<PotMove> out;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT recno FROM multipot WHERE deleted = 0 AND multino = ? ORDER BY recno"));
    st.bind(1, multino);
    while (st.next())
        out << PotMove{st.integer(0), 0, 0};
    const EmptyItems empty = emptyItems(db, newPotcd);
    for (int i = 0; i < out.size() && i < empty.items.size(); ++i) {
        out[i].potno = empty.items[i].potno;
        out[i].fillno = empty.items[i].fillno;
    }
    return out;
}

// An empty list counts as complete, so an event that moves no pots passes.
bool moveComplete(const QVector<PotMove>& moves)
{
    return std::all_of(moves.begin(), moves.end(),
                       [](const PotMove& m) { return m.potno > 0 && m.fillno > 0; });
}

// Returns false, with nothing written, when a pot has no item to go to. The caller has to handle
// that result, since no message is shown here.
bool saveEvent(const Session& s, const SavePlan& plan)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("saveEvent"));
    if (!moveComplete(plan.moves))
        return false;
    const EventEntry& e = plan.entry;
    // The map starts with the fields that are always saved; columns not added to it keep their
    // stored values.
    QVariantMap values{{QStringLiteral("eventdt"), e.date},
                       {QStringLiteral("culturecd"), e.code},
                       {QStringLiteral("remarks"), e.remarks}};
    // With container logging off the screen shows no container: the stay stays as stored.
    if (plan.logpots) {
        // Container number 0 means the event has none, so item, fill and OUT date are cleared
        // along with it.
        values.insert(QStringLiteral("potcd"), e.potcd);
        values.insert(QStringLiteral("potno"), e.potcd ? e.potno : 0);
        values.insert(QStringLiteral("fillno"), e.potcd ? e.fillno : 0);
        // For a multiple-pot placing the stored OUT date is left alone, so this save neither
        // closes nor reopens it.
        if (!plan.placing)
            values.insert(QStringLiteral("outdate"), e.potcd ? e.out : QDate());
    }
    db::Transaction tx(db);
    // The pots all go to the event's one container, each to the item and fill paired with it.
    for (const PotMove& m : plan.moves)
        db.update(QStringLiteral("multipot"), m.multipotRecno,
                  {{QStringLiteral("potcd"), e.potcd},
                   {QStringLiteral("potno"), m.potno},
                   {QStringLiteral("fillno"), m.fillno}});
    db.update(QStringLiteral("spevents"), plan.recno, values);
    if (plan.logpots && e.potcd != 0 && hasPotfills(db))
        writeFill(db, e.potcd, e.potno, e.fillno, e.fillde);
    tx.commit();
    return true;
}

// Returns the text explaining why an event cannot be deleted directly, or nullopt when no task
// holds it. A task holds it only while its header is live and the plant is still listed under the
// header's area; if either is gone, the event is free.
std::optional<QString> taskProtection(const db::Database& db, const StoredEvent& e)
{
    if (e.taskno == 0)
        return std::nullopt;
    const QVector<QVariantList> head = db.rows(
        QStringLiteral(
            "SELECT flag, grno, gnareacd FROM taskheds WHERE deleted = 0 AND taskno = ? ORDER BY recno "
            "LIMIT 1"),
        {e.taskno});
    if (head.isEmpty())
        return std::nullopt;
    const bool held =
        db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM tasks WHERE deleted = 0 AND grno = ? "
                                 "AND gnareacd = ? AND plantno = ? AND taskno = ?)"),
                  {head[0][1], head[0][2], e.plantno, e.taskno})
            .toLongLong() != 0;
    if (!held)
        return std::nullopt;
    // Flag "F" is worded as finished; any other value, an empty one too, is worded as active. The
    // event is held in both cases.
    const QString status = head[0][0].toString() == QLatin1String("F")
                               ? QStringLiteral("This Task is FINISHED, but still exists")
                               : QStringLiteral("This Task is still ACTIVE");
    return QStringLiteral("This event was created by a task\n") % status %
           QStringLiteral(
               "\n\nThere are three ways you can delete this event\n1. Delete the Task (take the "
               "option NOT to keep Events)\n2. Remove the Plant from the Task (take the option NOT to "
               "keep Events)\n3. If the task is active, change the status for this specimen\n   from "
               "DONE to DONT DO");
}

// Does not consult taskProtection(), so a caller has to ask that first. An event that is already
// deleted or unknown is passed over without an error.
void deleteEvent(const Session& s, qint64 recno)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("deleteEvent"));
    db::Transaction tx(db);
    const std::optional<StoredEvent> e = readEvent(db, recno);
    if (!e)
        return;
    // The pot rows belong to the placing and go with it; left live, they would still be found by
    // their multino, as pairPlacing() does.
    if (e->multino > 0) {
        db::Statement st = db.prepare(
            QStringLiteral("SELECT recno FROM multipot WHERE deleted = 0 AND multino = ? ORDER BY recno"));
        st.bind(1, e->multino);
        // The record numbers are collected and the statement reset before marking begins, so
        // multipot is not changed while it is still being read.
        QVector<qint64> pots;
        while (st.next())
            pots << st.integer(0);
        st.reset();
        for (const qint64 p : pots)
            db.markDeleted(QStringLiteral("multipot"), p);
    }
    db.markDeleted(QStringLiteral("spevents"), recno);
    tx.commit();
}

// Hands over a pending event once: the flag in the setting is cleared before the values are
// returned, so a second call finds nothing. A session that cannot write gets nullopt, because the
// flag could not be cleared and the event would be offered again.
std::optional<PendingEvent> takePendingEvent(const Session& s)
{
    const QString key = QStringLiteral("ZK100S2603");
    const std::optional<plantdata::SettingRecord> row = plantdata::readSetting(s.data(), key);
    if (!row || !row->l1 || !writable(s))
        return std::nullopt;
    plantdata::writeSetting(s.data(), key, {{QStringLiteral("settingl1"), false}}, false);
    return PendingEvent{row->dt1, row->c1.trimmed()};
}

} // namespace mb::events
