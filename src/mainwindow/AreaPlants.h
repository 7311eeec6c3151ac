#pragma once

#include "frame/Session.h"

// Placing a plant in a garden area (a gardens row).
namespace mb::mainwindow {

enum class AreaAdd { Added, AlreadyThere };

inline constexpr char kAlreadyInArea[] = "This plant is already located in this garden area";
inline constexpr char kAddedToArea[] = "Plant has been added to this garden area";

// Adds the plant to the gardener's area with quantity 1, unless a live row of
// that gardener, area and plant exists already: the look-up and the insert
// are one transaction, so two clicks never make two rows. Throws the
// read-only error on a read-only database.
AreaAdd addPlantToArea(const Session& s, qint64 grno, qint64 gnareacd, qint64 plantno);

} // namespace mb::mainwindow
