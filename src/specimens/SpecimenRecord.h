#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// One specimen row and the rules every writer of specimens keeps: numbers
// within a plant count deleted rows, accession numbers are unique over the
// live rows of the database and a name within its plant, both compared
// without regard to case or trailing blanks.
namespace mb::specimens {

struct SpecimenRow {
    qint64 recno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    qint64 plantno = 0;
    qint64 batchno = 0;
    QString gardref;
    qint64 specimenno = 0;
    QString specimende;
    QDate purchasedt;
    int smnsqty = 0;
    QDate planteddt;
    double cost = 0;
    QDate dieddt;
    QDate origindt;
    int origincd = 0;
    QString ordercd;
    qint64 suppliercd = 0;
    QString remarks;
    double sellprice = 0;
    int costqty = 0;
    int sellqty = 0;
    int seedsown = 0;
    int stylecd = 0;
    QString smnheight;
    QString smnspread;
    int acqno = 0;
    int smnyear = 0;
    QString smnseqcd;
    int smnseqno = 0;
    int showfrom = 0;
    int showto = 0;
    bool perished = false;
    bool removed = false;
    bool didnotgerm = false;
    bool lasts1year = false;
    qint64 parentno = 0;
    qint64 spreeno = 0;
    QString batchref;
};

// The live specimen at `recno`; nothing when it is missing or deleted.
std::optional<SpecimenRow> readSpecimen(const db::Database& db, qint64 recno);
// Every field of the row (not recno), as the table layer writes them.
QVariantMap specimenValues(const SpecimenRow& row);

// The next specimen number of a plant: its highest, deleted rows counted, + 1.
qint64 nextSpecimenNo(const db::Database& db, qint64 plantno);
// Live specimens of a plant.
int countSpecimens(const db::Database& db, qint64 plantno);

// True when a live specimen other than `exceptRecno` has this accession number.
bool accessionInUse(const db::Database& db, const QString& gardref, qint64 exceptRecno = 0);
// True when a live specimen of the plant other than `exceptRecno` has this
// name; an empty name is never in use.
bool nameInUse(const db::Database& db, qint64 plantno, const QString& name, qint64 exceptRecno = 0);

// Quantity times price over the price's quantity, to two decimals; nothing
// while any of the three is 0.
std::optional<double> lineValue(int qty, double price, int priceQty);
// "Total Cost= 7.50" and the like; empty while lineValue() gives nothing.
QString totalLine(const QString& caption, int qty, double price, int priceQty);

} // namespace mb::specimens
