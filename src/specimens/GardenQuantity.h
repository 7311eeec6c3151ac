#pragma once

#include <QtGlobal>

namespace mb::db {
class Database;
}

// The garden quantities that follow specimens: the gardens row of a plant in
// an area never holds less than the plant's live specimens there. Called
// inside the transaction that moves, adds or removes the specimens, after
// the specimen rows are written.
namespace mb::specimens {

// Sum of the quantities of the plant's live specimens in the area.
int specimensInArea(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd);

// addspecqty: specimens of quantity q have come into the area. A row there is
// raised to the specimens' sum; without one, the plant's row in the
// gardener's Holding Bed moves to the area (or gives up q of its quantity),
// else a row is added. True when the Holding Bed gave the plants.
bool addToAreaQuantity(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int q);

// delspecqty: specimens of quantity q have left the area. Its row goes down
// by q, never below the specimens still there, and goes when nothing is left.
void takeFromAreaQuantity(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int q);

// A specimen whose quantity changed from `before` to `after` in the same
// area: a row there goes down with it (not below the specimens' sum) and is
// raised to the sum when the sum passes it.
void followQuantity(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int before,
                    int after);

// The container screens' rules. A row of the area is raised to the sum of
// the plant's live specimens there when it holds less, or added with the sum.
enum class AreaRaise { Kept, Raised, Added };
AreaRaise raiseToSpecimens(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd);

// q specimens split off elsewhere: the area's row goes down by q and stays
// at 0 when it held less.
enum class AreaLower { Missing, Lowered, ToZero };
AreaLower lowerKeepingRow(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int q);

// A whole specimen of q has left the area: a row of exactly q or less goes,
// a larger one goes down by q.
struct AreaLeft {
    enum Kind { Missing, DeletedExact, Reduced, DeletedShort } kind = Missing;
    qint64 before = 0;
    qint64 after = 0;
};
AreaLeft leaveArea(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd, int q);

} // namespace mb::specimens
