#pragma once

#include "platform/db/Database.h"
#include "specimenwindow/ViewLine.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>

// What the specimen views read of the specimens they may list: their rows,
// events, tasks and containers, read in three queries over one filter.
namespace mb::specimenwindow::detail {

struct EventRow {
    QString code;
    QDate date;
    bool done = false;
    bool open = false; // a container stay without an out date
    qint64 recno = 0;
    qint64 potcd = 0;
    qint64 potno = 0;
    qint64 fillno = 0;
    qint64 multino = 0;
    qint64 potsused = 0;
    qint64 qtyperpot = 0;
};

struct TaskRow {
    qint64 taskno = 0;
    QDate date;
    QString code;
};

struct Specimen {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    QString gardref;
    QString specimende;
    QString batchText; // "Btch: " and the reference at its width, or empty
    qint64 qty = 0;
    double cost = 0;
    qint64 costqty = 0;
    double sellprice = 0;
    qint64 sellqty = 0;
    bool perished = false;
    QVector<EventRow> events; // in date order (see FactsFilter::lastEventsOnly)
    QVector<TaskRow> tasks;   // in task order
};

// Which specimens to read: those whose row `s` passes `where` (over the
// alias s), found along `index` of specimen when it is given (SQLite would
// rather walk a gardener's whole tag of deleted marks than an area's own).
struct FactsFilter {
    QString where;
    QVariantList params;
    QString index;
    bool tasks = true; // their to-do rows too
    // Of each specimen's events only its last open stay and its last done
    // event (one row when they are the same), found along the specimen's
    // events by SQL, in date order still: all that potPlaceOf and the views'
    // last done event without the this-year filter look at, for far fewer
    // rows than every event.
    bool lastEventsOnly = false;
    // Above 0: twice that many specimens or more are read, rows and events,
    // in parts of at least that many, each on a connection of its own
    // (Database::readInParts), so that a large area's rows, a table page
    // each, are not read one after another.
    size_t partRows = 0;
};

// The specimens of the filter, by plant, in specimen order, all of one
// committed state (Database::readOneState).
QHash<qint64, QVector<Specimen>> readSpecimenFacts(const db::Database& db, const FactsFilter& filter);
QHash<qint64, QVector<Specimen>> readSpecimenFacts(const db::Database& db, const QString& where,
                                                   const QVariantList& params);

// The container of the specimen's last open stay; potsrecno 0 when none, or
// when its container has no row.
PotPlace potPlaceOf(const db::Database& db, const QVector<EventRow>& events);

// The same with the container rows looked up once per container code.
class PotRows {
public:
    explicit PotRows(const db::Database& db) : db_(db) {}
    PotPlace placeOf(const QVector<EventRow>& events);

private:
    struct Row {
        bool found = false;
        qint64 recno = 0;
        QString potde;
    };
    const db::Database& db_;
    QHash<qint64, Row> rows_;
};

} // namespace mb::specimenwindow::detail
