#pragma once

#include "frame/Session.h"
#include "mainwindow/ListLines.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

// The lists of the Sprees page: the years of the sprees, the sprees of a
// venue or of every venue, the plants bought on one spree with what they
// cost, and the specimens of one plant on it. Also the page's one write, a
// specimen's spreeno, and the rows of the printed list.
namespace mb::commands {

// One row of SPREYERS: "ALL" with year 0, then the years right-aligned in four.
struct SpreeYear {
    QString text;
    int year = 0;
};
// fillspreyers: "ALL", then every year of the live sprees' start dates, newest
// first (a spree without a start date gives the year 0).
QVector<SpreeYear> spreeYears(const db::Database& db);

// OGSpreOpts.
enum class SpreeOption { OneVenue = 1, AllSprees = 2 };

// One row of SPREDETS.
struct SpreeRow {
    QString text;       // start date and venue name
    qint64 spreeno = 0; // 0 on the placeholder
    qint64 recno = 0;   // record in sprees; 0 on the placeholder
    QString venue;      // the venue name; empty on the placeholder and for a missing venue
    qint64 spreeVno = 0;
    QString sortKey; // yyyyMMdd, a blank, the venue name upper-cased
    bool placeholder() const { return recno == 0; }
};

struct SpreeListRequest {
    qint64 venue = 0; // oSpreeVno; 0 = every venue
    int year = 0;     // 0 = ALL
    SpreeOption option = SpreeOption::OneVenue;
    QString datefmt = QStringLiteral("dd/MM/yyyy");
};
// fillspredets: the sprees of the venue (or of every venue, 1950 to 2150),
// newest first; the placeholder row alone when none qualifies.
QVector<SpreeRow> spreeList(const db::Database& db, const SpreeListRequest& r);
QString noSpreesText(SpreeOption option, int year);

// The venue box of the spree choice: the row's venue, else the held venue's
// name, else "???".
QString spreeVenueText(const db::Database& db, const SpreeRow& row, qint64 heldVenue);
// The total box: empty for the placeholder, the recorded total when above 0,
// else "Click Edit".
QString spreeTotalText(const db::Database& db, const SpreeRow& row);

// One row of SPLorder: a plant bought on the spree.
struct SpreePlant {
    QString plname;
    qint64 plantno = 0;
    QString plixname;
    QString abrcollect;
    QString colour;
    bool lhasLpics = false;
    bool lhasWpics = false;
    qint64 recnum = 0;     // record in plants
    qint64 specimenno = 0; // of the plant's first specimen read
    double totcost = 0;
    double qty = 0;      // sum of the plant's cost lines' quantities
    bool marked = false; // a cost that could not be worked out ("** ")
};

// One line of wfPLcost.
struct SpreeCostLine {
    qint64 plantno = 0;
    double cost = 0;
    double smnsqty = 0;
    double costqty = 0;
};

// The costs of one plant's cost lines: quantity, cost and whether a cost
// without a cost quantity was left out.
struct PlantCost {
    double qty = 0;
    double cost = 0;
    bool marked = false;
};
PlantCost plantCost(const QVector<SpreeCostLine>& lines);
// Merges a specimen into a plant's cost lines: into the plant's first line
// when that has the same cost and cost quantity, else as a new line.
void addCostLine(QVector<SpreeCostLine>& lines, const SpreeCostLine& specimen);

// fillspre without the widgets.
struct SpreePlants {
    mainwindow::ListLines lines;  // SPRE: the plant lines ("None" alone when empty)
    QVector<SpreePlant> plants;   // SPLorder in disporder
    QVector<SpreeCostLine> costs; // wfPLcost
    int items = 0;                // specimen records linked to the spree
    double total = 0;             // the calculated total
    int missingPlants = 0;        // specimens whose plant is not in plants
    bool empty() const { return plants.isEmpty(); }
};
SpreePlants spreePlants(const Session& s, qint64 spreeno, bool showpicinfo);
// The "None" row.
mainwindow::ListLine noneLine(qint64 initno);
// One plant line's text.
QString spreePlantText(const SpreePlant& p, int nameWidth, bool showpicinfo);
QString calcTotalText(double total);

// getspresmns: the specimen lines of one plant on the spree, sorted by text
// (text, plantno, specimen record, specimenno).
mainwindow::ListLines spreeSpecimenLines(const Session& s, qint64 spreeno, qint64 plantno);

// What linking a specimen to a spree did.
enum class SpreeLink { Linked, AlreadyThere, Missing };
// The pending box's add: the specimen's spreeno becomes `spreeno`.
// Throws DbError on a read-only database.
SpreeLink linkToSpree(const db::Database& db, qint64 specimenRecno, qint64 spreeno);
// Removing from the spree: the specimen's spreeno becomes 0; the record stays.
// Gives false when there is no such live specimen.
bool removeFromSpree(const db::Database& db, qint64 specimenRecno);
// The live specimen's spreeno; -1 when there is no such specimen.
qint64 spreeOf(const db::Database& db, qint64 specimenRecno);

// The pending box's text for a specimen sent by "Add to spree"; empty when the
// specimen is not there.
QString pendingText(const Session& s, qint64 specimenRecno);
// The box's cost line: the specimen details' cost line.
QString pendingCostText(double qty, double cost, double costqty);

// A live venue of number `spreevno` (0 is none).
bool venueStands(const db::Database& db, qint64 spreevno);
// The number and name of the venue of sprevens record `recno`; with `liveOnly`
// a deleted venue is not taken. Nothing when none.
struct VenueRecord {
    qint64 spreevno = 0;
    QString venue;
};
std::optional<VenueRecord> venueOfRecord(const db::Database& db, qint64 recno, bool liveOnly);
// The spree number of sprees record `recno`; 0 when it is not there.
qint64 spreenoOfRecord(const db::Database& db, qint64 recno);

// SPheading of the printed list.
struct SpreeHeading {
    QString spreeName; // "On date at venue", "From d1 to d2 at venue", "???"
    double totalspent = 0;
};
SpreeHeading spreeHeading(const db::Database& db, qint64 spreeno, const QString& datefmt);

// One row of SPoutfile.
struct SpreePrintRow {
    QString plname;
    qint64 plantno = 0;
    qint64 specimenno = 0; // 0 on a plant row
    double totcost = 0;    // 0 on a specimen row
};
// Each plant of SPLorder followed by its specimen lines.
QVector<SpreePrintRow> spreePrintRows(const Session& s, qint64 spreeno, const QVector<SpreePlant>& plants);

} // namespace mb::commands
