#pragma once

#include "events/DateChecks.h"
#include "plantdata/Tasks.h"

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

// Recording, changing and deleting one done event of a specimen, with the
// container stay it may carry. Each write is one transaction: the event, the
// OUT date of the stay before it, the fill's description, the specimen's
// planted date and first season, the to-do item it finishes and a moved
// placing's pots. Questions and refusals come before, messages after.
namespace mb::events {

// The reserved codes that change a specimen or its container.
inline const QString kPottedOn = QStringLiteral("$");
inline const QString kRepotNew = QStringLiteral("/");
inline const QString kPlantedOut = QStringLiteral("\u00a3");
inline const QString kTransplanted = QStringLiteral("^");
inline const QString kRemovedFromContainer = QStringLiteral("_");

// The specimen on the screen.
struct EventSpecimen {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    int qty = 0;
    QString gardref;
};
std::optional<EventSpecimen> readEventSpecimen(const db::Database& db, qint64 recno);
// The record number of the first live row of a plant's specimen number; nothing when none.
std::optional<qint64> specimenRecord(const db::Database& db, qint64 plantno, qint64 specimenno);
// gardref as stored, " which has ", the quantity and " specimen" or " specimens".
QString accessionLine(const EventSpecimen& sp);

// A live event with its fill's description.
struct StoredEvent {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    QString code;
    QDate date;
    QString remarks;
    qint64 taskno = 0;
    qint64 potcd = 0;
    qint64 potno = 0;
    qint64 fillno = 0;
    QDate out;
    qint64 multino = 0;
    qint64 potsused = 0;
    qint64 qtyperpot = 0;
    QString fillde;
};
std::optional<StoredEvent> readEvent(const db::Database& db, qint64 recno);
// The specimen's first open event of a multiple-pot placing, in date order.
std::optional<StoredEvent> openPlacing(const db::Database& db, qint64 plantno, qint64 specimenno);
// "3 Pots are still in use with 4 specimens in each pot".
QString potCountLine(const StoredEvent& e);

// One row of the event code list: care activities and reserved codes but
// "removed from container", in to-do text order.
struct EventCode {
    QString done; // culturedea
    QString code;
    QString todo; // culturede
    bool container = false;
};
QVector<EventCode> eventCodeList(const db::Database& db);

// workhist: the specimen's stays in IN-date order.
struct HistoryRow {
    QDate in;
    QDate out;
    qint64 potcd = 0;
    qint64 potno = 0;
    qint64 fillno = 0;
    QString potde; // "C#" + number + description, or "ERROR: Not found in POTS"
    qint64 recno = 0;
    int seq = 0;
};
QVector<HistoryRow> containerHistory(const db::Database& db, qint64 plantno, qint64 specimenno);
QVector<StayRow> stays(const QVector<HistoryRow>& history);
// The latest stay by IN date, the last container record.
std::optional<HistoryRow> lastStay(const QVector<HistoryRow>& history);

// Whether an add closes the last stay at the event date: only an open stay,
// only when the event becomes the latest stay and begins after that stay did,
// so a back-dated event never gives a stay an OUT date before its IN date.
bool closesLastStay(const std::optional<HistoryRow>& last, const QDate& eventDate);

// The fill's description row: written with the description, added when
// missing. Inside the caller's transaction; potfills must exist.
void writeFill(const db::Database& db, qint64 potcd, qint64 potno, qint64 fillno, const QString& fillde);

// Specimens still in one fill, the event's own row passed over.
int fillContents(const db::Database& db, qint64 potcd, qint64 potno, qint64 fillno, qint64 exceptRecno = 0);

// What the screen holds when Add or Save Changes is pressed.
struct EventEntry {
    QString code;
    QDate date;
    QString remarks;
    qint64 potcd = 0; // 0: no container
    qint64 potno = 0;
    qint64 fillno = 0;
    QDate out;
    QString fillde;
};

struct AddPlan {
    EventSpecimen specimen;
    EventEntry entry;
    qint64 closeRecno = 0;                    // the stay closed at the event date, 0 none
    std::optional<plantdata::TaskMatch> task; // found before the write
    QString hemisphere = QStringLiteral("N");
};
struct AddDone {
    qint64 recno = 0;
    std::optional<plantdata::TaskDone> task;
    bool planting = false;   // a planted-out or transplanted event
    bool plantedSet = false; // the specimen had no planted date and now has the event's
    QDate planteddt;         // the specimen's planted date afterwards
    int showfrom = 0;
};
// Throws the read-only error first.
AddDone addEvent(const Session& s, const AddPlan& plan);
// The message after a planted-out or transplanted event.
QString plantingMessage(const AddDone& done, const QString& code, const QString& dateFormat);

// One pot of a placing moved by Save Changes.
struct PotMove {
    qint64 multipotRecno = 0;
    qint64 potno = 0; // the empty item it goes to, 0 when none was left
    qint64 fillno = 0;
};
// The pots of a placing in order, each with the empty item paired to it (chgmultipots).
QVector<PotMove> pairPlacing(const db::Database& db, qint64 multino, qint64 newPotcd);
// A move that leaves any pot without an item or fill cannot be saved.
bool moveComplete(const QVector<PotMove>& moves);

struct SavePlan {
    qint64 recno = 0;
    EventEntry entry;
    bool logpots = true;
    bool placing = false;   // a multiple-pot event: its OUT date is not the screen's
    QVector<PotMove> moves; // a placing moved to entry.potcd
};
// Throws the read-only error first; refuses (false, nothing written) a move
// that would give a pot item or fill 0.
bool saveEvent(const Session& s, const SavePlan& plan);

// The task message that stops a delete, or nothing when the event may go.
std::optional<QString> taskProtection(const db::Database& db, const StoredEvent& e);
// Marks the event deleted, and with it the pots of its placing, so they do
// not stay in use; the fill's description and photos stay.
void deleteEvent(const Session& s, qint64 recno);

// The pending event the specimens window hands over; taken (cleared) at once.
struct PendingEvent {
    QDate date;
    QString code;
};
std::optional<PendingEvent> takePendingEvent(const Session& s);

} // namespace mb::events
