#pragma once

#include "frame/Session.h"
#include "specimenwindow/SpecimenViews.h"

// The specimens window's side of the container list (contlist): putting a
// specimen on it and, at the close, dropping the rows placed in containers.
namespace mb::specimenwindow {

enum class Listed {
    Nothing,      // no line, or a line without a plant
    NotASpecimen, // "Select a specimen"
    InAContainer, // "This specimen is already in a container"
    ListedAgain,  // the specimen's row takes its quantity again, no message
    Added,        // "Specimen has been added to the Container list"
    ReadOnly,     // "This database is READ ONLY"
};

// "Add to List" on a line; refused first on a database that cannot be
// written. One transaction.
Listed addToList(const Session& s, const SpecimenLine& line);

// The close: marks deleted every row whose whole quantity was placed and
// packs the table. Nothing on a read-only database; gives the rows removed.
int cleanContainerList(const Session& s);

} // namespace mb::specimenwindow
