#pragma once

#include "frame/Session.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/ListPreferences.h"
#include "plantdata/PlantLists.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

// The lines listed under a clicked plant line: one per specimen the filters
// let through, lines counting the specimens left out, and the add line; or,
// in the totals mode, the cost and sell value of the plant's specimens.
namespace mb::mainwindow {

// Which page's filters and line forms apply: the nowshowing code "GARDEN"
// exactly is the Gardens page, anything else the Plants page.
enum class Page { Plants, Gardens };
Page pageOf(const QString& nowshowing);

// One live specimen with the names of its location.
struct SpecimenRow {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    QString gardref;
    double smnsqty = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    int showfrom = 0;
    int showto = 0;
    bool perished = false;
    bool removed = false;
    bool lasts1year = false;
    QDate purchasedt;
    QDate planteddt;
    double cost = 0;
    double costqty = 0;
    double sellprice = 0;
    double sellqty = 0;
    bool gardenerFound = false; // a live gardener row of grno
    QString firstname;
    QString surname;
    bool areaFound = false; // a live gnareas row of grno and gnareacd
    QString areadesc;
};

// The live specimens of a plant in specimen-number order, with one query.
QVector<SpecimenRow> readSpecimens(const db::Database& db, qint64 plantno);
// The live specimens of every plant that has a gardens or spechist row in the
// area, by plant, each in specimen-number order; one query. These two leave
// the location names out (gardenerFound and areaFound false): they feed the
// filters and the totals, which show none.
QHash<qint64, QVector<SpecimenRow>> readSpecimensOfArea(const db::Database& db, qint64 grno, qint64 gnareacd);
// The live specimens of every plant, by plant, in one pass over the
// specimens: for the whole list.
QHash<qint64, QVector<SpecimenRow>> readAllSpecimens(const db::Database& db);
// The live specimens of the plants `plantnos` by plant, each in specimen-number
// order, read through the plant index in batches: a list's cost follows its
// plants, not the specimen table.
QHash<qint64, QVector<SpecimenRow>> readSpecimensOfPlants(const db::Database& db,
                                                          const std::vector<qint64>& plantnos);
// Which of `plantnos` gardener `grno` has placed (live gardens rows), read the same way.
QSet<qint64> plantsPlacedBy(const db::Database& db, qint64 grno, const std::vector<qint64>& plantnos);

// Every plant gardener `grno` has placed (live gardens rows), read a part at a
// time in plant-number order along the gardens tag of the gardener's live
// placements alone, so that no part is long and no table row is read: for a
// long list's test, in place of a look-up per batch. Without that tag (a
// read-only file of an older layout) nothing is read and it never completes.
class PlacementsWalk {
public:
    explicit PlacementsWalk(qint64 grno, int rowsPerPart = 32768);
    // Reads the next part; false once every placement is read, or when it cannot walk.
    bool readSome(const db::Database& db);
    bool complete() const { return complete_; }
    bool contains(qint64 plantno) const { return placed_.contains(plantno); }

private:
    qint64 grno_ = 0;
    int rowsPerPart_ = 0;
    QVariant after_; // the last plant number read
    bool started_ = false;
    bool complete_ = false;
    bool stopped_ = false;
    QSet<qint64> placed_;
};

struct SpecimenLinesRequest {
    qint64 plantno = 0;
    Page page = Page::Plants;
    bool totalsOnly = false; // "CALC": no specimen lines, totals only
    GardenChoice choice;     // oGrno and oGnareacd
    double qtyInArea = 0;    // PLTSinGA: the plant's quantity in the chosen area (Gardens)
};

// What buildSpecimenLines leaves: smns and the counters.
struct SpecimenLines {
    ListLines lines;            // smns: text, plantno/initno, ref, specimenno
    double cost = 0;            // smCostPrice
    double sell = 0;            // smSellPrice
    double count = 0;           // smCount: quantity of the specimens that passed
    double areaQty = 0;         // quantity of the specimens located in the chosen area
    int skipped = 0;            // skippedcount
    int skippedOtherArea = 0;   // skippedOthrGA
    int skippedOtherGarden = 0; // skippedOthrGR
};

// The specimen lines of one plant (getsmns), its specimens read from the database.
SpecimenLines buildSpecimenLines(const Session& s, const ListOptions& o, const SpecimenLinesRequest& r);
// The same over specimens the caller has read (readSpecimens order).
SpecimenLines specimenLines(const Session& s, const ListOptions& o, const SpecimenLinesRequest& r,
                            const QVector<SpecimenRow>& specimens);

// Parts of a specimen's line, shared with the excluded-specimens list.
// `noMoreInfo` is the text for a specimen without a last season
// (": No More Info" in the lines, ": No Date Info" in the excluded list).
QString specimenDateText(const SpecimenRow& sp, QStringView hemisphere, const QString& noMoreInfo);
QString specimenLocationText(const SpecimenRow& sp, qint64 chosenGrno);
QString specimenStatusText(const SpecimenRow& sp, int currentYear);

// A specimen's value: nothing for a price of 0 or a price quantity of 0 or
// less; the price itself for one item priced for one; else quantity × price ÷
// price quantity rounded to two decimals.
double specimenValue(double qty, double price, double priceQty);

} // namespace mb::mainwindow
