#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// What the profile's Specimen Events and Pot History pages show: the done
// events of a specimen and of the specimens it was split from (each up to
// the day its descendant begins), its open to-do items, and its container
// stays. Both pages only read.
namespace mb::specimens {

struct ChainLink {
    qint64 specimenno = 0;
    QString gardref;
    QDate stop; // events from this day on belong to the descendant
};
// fillspnums: the oldest ancestor first, the specimen itself last.
QVector<ChainLink> specimenChain(const db::Database& db, qint64 plantno, qint64 specimenno,
                                 const QDate& today);

struct CodeRow {
    QString text; // the done text
    QString code; // empty on "All"
};
// fillevcds: "All", then the codes of the specimen's own events by their done text.
QVector<CodeRow> eventCodes(const db::Database& db, qint64 plantno, qint64 specimenno);

struct DateRow {
    QString text;
    QDate date; // invalid on "All"
};
// fillevdts: "All", then the chain's event dates, newest first, of the code when one is chosen.
QVector<DateRow> eventDates(const db::Database& db, qint64 plantno, const QVector<ChainLink>& chain,
                            const QString& code, const QString& dateFormat);

struct EventLine {
    enum Type { Event, Task, TaskItem, None };
    QString text;
    qint64 recno = 0; // the spevents row of an event line
    Type type = None;
    qint64 specimenno = 0; // whose event it is
};
struct EventsView {
    QVector<EventLine> lines;
    QString summary;
};
// fillevs: the chain's done events before their stop dates, filtered by
// code and date, then (with `showTasks`) the specimen's own to-do items of
// the code. "None" when nothing is listed.
EventsView eventLines(const db::Database& db, qint64 plantno, const QVector<ChainLink>& chain,
                      const QString& code, const QDate& date, bool showTasks, const QString& dateFormat);

struct PotLine {
    QString text;
    qint64 recno = 0; // 0 on "No Pot History for this specimen"
};
// fillpoth: the specimen's own events with a container, in date order.
QVector<PotLine> potHistory(const db::Database& db, qint64 plantno, qint64 specimenno,
                            const QString& dateFormat);

struct PotStay {
    QDate in;
    QDate out;
    bool potFound = false;
    QString potde;
    qint64 picpathcd = 0;
    QString picfname;
    QString picftype;
};
// The container stay of one event, with its container's photo.
std::optional<PotStay> potStay(const db::Database& db, qint64 eventRecno);

// The location-history row the profile shows: the specimen's first spechist
// row (plant and specimen number).
struct HistoryRow {
    qint64 recno = 0;
    int showfrom = 0;
    int showto = 0;
};
std::optional<HistoryRow> firstHistoryRow(const db::Database& db, qint64 plantno, qint64 specimenno);
// Discard History: marks the row deleted at once. Throws the read-only error
// on a database that must not be written.
void discardHistoryRow(const Session& s, qint64 recno);

} // namespace mb::specimens
