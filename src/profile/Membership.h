#pragma once

#include "frame/Session.h"

#include <QString>

#include <optional>

namespace mb {
class Prompter;
}

// Whether the plant grows in the garden area chosen in the profile's header,
// and the buttons that put it there, take it out or check a move. Each
// writes at once, whatever becomes of the profile's own changes. Specimens
// in an area bound what may be done there.
namespace mb::profile {

// What the header has chosen: the row of the session's gardener list gr, and
// the row of `areas`, that gardener's areas as the header lists them
// (plantdata::gardenerAreas). Rows count from 1; 0 is none.
struct Place {
    int grRow = 0;
    int areaRow = 0;
    PickList areas;
};

// The gardener and area the place's rows stand for; nothing while either row
// is 0 or beyond its list.
struct PlaceKeys {
    qint64 grno = 0;
    qint64 gnareacd = 0;
};
std::optional<PlaceKeys> keysOf(const Session& s, const Place& place);

// The membership test: whether the plant grows there (in1), and how many.
struct Membership {
    bool in = false;
    qint64 qty = 0;
};
Membership membershipOf(const Session& s, const Place& place, qint64 plantno);

enum class MembershipStop { None, ReadOnly, NoGardener, NoArea, NotInArea, NoAreas, Heading, HasSpecimens };

struct MembershipOutcome {
    MembershipStop stop = MembershipStop::None;
    QString focus;        // "Grindx", "Areaindx" or "SMNSindx" (the Specimens page)
    qint64 qty = 0;       // Apply Here: the quantity stored
    bool moved = false;   // Apply Here: taken out of the gardener's Holding Bed
    bool removed = false; // Remove from here: the row was deleted
    bool ok() const { return stop == MembershipStop::None; }
};

// Apply Here with the quantity typed: 0 stands for 1, or for the area's
// specimens; never fewer than the specimens (corrected with a message). A
// plant waiting in the gardener's Holding Bed is moved when the user agrees.
MembershipOutcome applyHere(Session& s, Prompter& prompter, const Place& place, qint64 plantno, qint64 typed);

// Remove from here; refused while a specimen of the plant lies in the area.
MembershipOutcome removeHere(Session& s, Prompter& prompter, const Place& place, qint64 plantno);

// The checks before the move screen opens (`inArea` as the last membership test found).
MembershipOutcome checkMove(Session& s, Prompter& prompter, const Place& place, qint64 plantno, bool inArea);

// The gardener's Holding Bed: the first of its areas, in name order, whose
// name begins with "Holding Bed"; 0 when it has none.
qint64 holdingBedOf(const Session& s, qint64 grno);

} // namespace mb::profile
