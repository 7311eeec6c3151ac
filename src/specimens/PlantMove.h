#pragma once

#include <QString>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// Moving some or all of a plant between garden areas: garden quantities
// only, no specimen moves.
namespace mb::specimens {

// The plant's quantity in an area; nothing when it has no row there.
std::optional<qint64> gardenQuantity(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd);

struct PlantMove {
    qint64 plantno = 0;
    qint64 fromGrno = 0;
    qint64 fromArea = 0;
    qint64 toGrno = 0;
    qint64 toArea = 0;
    qint64 qty = 0; // at least 1
};

enum class MoveResult {
    Moved,           // "Added.. Move operation completed succesfully"
    AddedToExisting, // "Added to existing quantity in new area"
    SourceMissing,   // the present area has no row: nothing written
};

// In one transaction: what is left in the present area comes from its
// stored row (a move never takes more than it holds; a row left at 0 goes),
// and the destination gains what left, in its row or a new active one.
MoveResult movePlant(const Session& s, const PlantMove& move);

} // namespace mb::specimens
