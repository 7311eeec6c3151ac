#pragma once

#include "containerphotos/PhotoLinks.h"
#include "plantdata/PlantNames.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// The four cascading pickers of the container photo browser (container
// type, container, item, fill), built from the fills that specimen events
// name, and the contents list of one fill.
namespace mb::containerphotos {

struct PickLine {
    QString text;
    qint64 key = 0; // type number, container code, item or fill number; 0 for the top and placeholder rows
};

// "All" (0), then the container types by description.
QVector<PickLine> typeLines(const db::Database& db);

// Every container, item and fill an event names (in it or gone from it),
// each once, by container, item and fill.
QVector<FillKey> fillsInUse(const db::Database& db);

// "All" and the containers of the fills in use of the type (every type when
// `allTypes`), each once by code: "C#" + code in 5 + "  Qty=" + qty in 4 +
// " " + description. A container without its pots row shows only with every
// type, as code 0. "No Pots with Photos" alone when no fill is in use.
QVector<PickLine> containerLines(const db::Database& db, const QVector<FillKey>& inUse, bool allTypes,
                                 qint64 typeNo);
// "ALL" and the container's items ("C#7  Item#2"), or "No Pots with Photos".
QVector<PickLine> itemLines(const QVector<FillKey>& inUse, qint64 potcd);
// "All Fills" and the item's fills ("C#    7  Item#   2 Fill No:   1 (Grit)"), or "No Fills Found".
QVector<PickLine> fillLines(const db::Database& db, const QVector<FillKey>& inUse, qint64 potcd,
                            qint64 potno);

// One line of the contents list: a plant heading or one of its specimens.
struct ContentLine {
    QString text;
    qint64 plantno = 0;
    qint64 specimenno = 0;
};

// One specimen event of a fill, with its specimen and plant as far as
// they are found.
struct FillRow {
    qint64 plantno = 0, specimenno = 0, qty = 0;
    bool found = false; // the specimen row exists
    qint64 specimenRecno = 0;
    QString batchref, gardref, specimende, comname;
    QDate in, out;
};
// The fill's events in record order, those gone from it too; sorted by
// plant and specimen, records kept in their order within one.
QVector<FillRow> fillRows(const db::Database& db, const FillKey& fill);
// "     Qty 2 x <batch, 18 blanks for none> SM: <accession, padded to its
// width> 2 <description>": a specimen line of a contents list, 0 in both
// quantities when the specimen is gone.
QString fillSpecimenText(const FillRow& r);
// The plant heading of a contents list: its bare name, a blank and its
// common name in brackets.
QString fillPlantHeading(const db::Database& db, const plantdata::NamePreferences& prefs,
                         const plantdata::SubspeciesTypes& types, qint64 plantno, const QString& comname);

// The hint the list shows while no single fill is chosen (initno in the numbers).
QVector<ContentLine> hintLines(const Session& s);
// Who is or was in the fill: each plant's heading (its name and common
// name) before its specimen lines, plants by heading and specimens by line,
// and the two information lines when nobody is left in it. A specimen line
// ends with its description, " IN: " and the dates.
QVector<ContentLine> fillContents(const Session& s, const FillKey& fill);

} // namespace mb::containerphotos
