#pragma once

#include "gardenphotos/AreaPhotoList.h"

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// What the garden photo browser writes: a photo nudged within its area and
// a photo added to page 1 of a web project (the other placings are
// plantphotos::placeInProject's). Each refuses a read-only database first,
// tells its refusals through the prompter and writes in one transaction.
namespace mb::gardenphotos {

// Moves row `row` (from 1, 0 none chosen) one place up (-1) or down (+1) by
// exchanging the seqs of its link and its neighbour's, both of (grno,
// gnareacd). A link not found is left out (a division heading's view finds
// none). Gives the row to select afterwards, 0 when refused.
int nudge(const Session& s, Prompter& prompter, const AreaPhotoList& list, int row, int direction,
          qint64 grno, qint64 gnareacd);

struct GardenPlacement {
    qint64 projno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    qint64 picno = 0;
    qint64 headRecno = 0;
};

// The large picture's "Add to end of Page 1 of WebProject": page 1, one seq
// above the highest of the whole project, so it never meets a seq of page 1.
// Gives the seq, 0 when refused.
qint64 addToPageOne(const Session& s, Prompter& prompter, const GardenPlacement& placement);

} // namespace mb::gardenphotos
