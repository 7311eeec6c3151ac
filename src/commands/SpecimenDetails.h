#pragma once

#include <QString>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// What the specimen toolbar shows of one specimen: its details, its current
// container, the trip it was bought on and a count of all specimens of its
// plant. Reads live rows only; nothing here writes.
namespace mb::commands {

// The specimen's current container filling: the latest of its events (in
// date order) that put it in a container it has not left, whose container
// line still exists (chkforpots).
struct PotFilling {
    qint64 potsrecno = 0; // record in pots, 0 for none
    qint64 potcd = 0;
    QString potde;
    int potNum = 0; // item of the container line
    int fillnum = 0;
    int multiNo = 0; // multiple-pot placing, 0 for a single pot
    int potsUsed = 0;
    int QtyPerPot = 0;
    qint64 PotEvRecno = 0; // record in spevents of the filling event
};
PotFilling currentPotFilling(const db::Database& db, qint64 plantno, qint64 specimenno);

enum class PriceKind { Cost, Sell };
// The cost or sell line of a specimen of `qty` items priced `price` for
// `priceQty` of them.
QString priceLine(PriceKind kind, double qty, double price, double priceQty);

// Lines of a specimen's text shared by the details and the Sprees page's
// pending box. "Batch:- ref" when the batch has a live row; "Location:- " and
// the gardener's name, with " - " and the area when that is found too;
// "Source:- " and the supplier's name or "Not defined".
std::optional<QString> batchLine(const db::Database& db, qint64 batchno);
QString locationLine(const db::Database& db, qint64 grno, qint64 gnareacd);
QString sourceLine(const db::Database& db, qint64 suppliercd);

// The details text (fText) of the specimen of record `specimenRecno`; empty
// when the record is not a live specimen.
QString specimenDetails(const Session& s, qint64 specimenRecno);

// The summary (smnstext) of every specimen of the same plant, counted by the
// shown specimen's garden and area; `thisYear` decides which are old.
QString specimenSummary(const db::Database& db, qint64 specimenRecno, int thisYear);

// The line naming the trip the specimen was bought on (spreeMsg); nothing
// when the specimen belongs to none.
std::optional<QString> spreeLine(const Session& s, qint64 specimenRecno);

} // namespace mb::commands
