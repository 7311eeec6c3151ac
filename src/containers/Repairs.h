#pragma once

#include "containers/Filling.h"
#include "containers/Told.h"

#include <QVector>

namespace mb {
class Session;
}

// Container rows that carry a container code but item 0 are damaged: they
// name no pot. The container screen gives them a free item of their
// container and its next fill number. Free here counts the open events only,
// never the pots of placings, as it always has. Each repair is one
// transaction; what it tells is shown once it has committed.
namespace mb::containers {

// A specimen of the filling being opened.
struct SpecimenKey {
    qint64 plantno = 0;
    qint64 specimenno = 0;
};

struct EmptyFix {
    enum Outcome { PotMissing, QuantityZero, NoFreeItem, Fixed, NotFixed } outcome = PotMissing;
    qint64 potno = 0; // the item found, with its next fill number
    qint64 fillno = 0;
    int changed = 0;
    Told told;

    bool found() const { return outcome == Fixed || outcome == NotFixed; }
};
// fixempty, for the filling of `potcd` with item 0 the screen opens: the
// specimens' rows of that container with item 0 take the container's first
// free item and its next fill number.
EmptyFix fixEmpty(const Session& s, qint64 potcd, const QVector<SpecimenKey>& specimens);

// fixempty2: every closed damaged row of the database; gives the rows repaired.
int fixClosedEmpty(const Session& s, Told& told);

} // namespace mb::containers
