#pragma once

#include "events/PotUsage.h"

#include <QVector>

namespace mb::db {
class Database;
}

// A specimen spread over several pots of one container line: one multipot
// row per pot under one placing number.
namespace mb::containers {

// Pots a quantity needs at `perPot` a pot, rounded up; 0 while perPot is not above 0.
int potsNeeded(int qty, int perPot);

// One pot of a placing and the specimens it takes.
struct PotShare {
    qint64 potno = 0;
    qint64 fillno = 0;
    int potqty = 0;
};
// addmulties: the free pots in item order take `perPot` each and the last
// what is left; a quantity the free pots cannot take stays unplaced.
QVector<PotShare> spreadOverPots(const QVector<events::EmptyItem>& freePots, int qty, int perPot);
int placed(const QVector<PotShare>& pots);

// The next placing number: the highest in multipot, deleted rows counted, + 1.
// Taken inside the writing transaction.
qint64 nextPlacingNo(const db::Database& db);

// The multipot rows of the placing, inside the caller's transaction.
void writePlacing(const db::Database& db, qint64 multino, qint64 potcd, const QVector<PotShare>& pots);

} // namespace mb::containers
