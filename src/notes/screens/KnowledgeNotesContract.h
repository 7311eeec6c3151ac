#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S23, the knowledge notes of a plant, its genus, division and
// species, with articles and sources; opened on the plant with the six
// name-display switches. Its View Photos, its profile and its culture set's
// profile open on gardener `grno` and area `gnareacd`, the caller's place in
// hand. The plants it steps to are its own: nothing is read back, and the
// program's plant in hand stays as it was.
struct KnowledgeNotesContract {
    static constexpr const char* name = "ZK604S23";
    struct Args {
        MB_FIELD(bool, allowCOLOR, false);
        MB_FIELD(bool, allowPLTYP, false);
        MB_FIELD(bool, allowDIV, false);
        MB_FIELD(bool, allowPBR, false);
        MB_FIELD(bool, allowAGM, false);
        MB_FIELD(bool, allowSYMBOL, false);
        MB_FIELD_WHEN_SET(qint64, plantno, 0);  // the plant the notes open on
        MB_FIELD_WHEN_SET(qint64, grno, 0);     // the gardener for View Photos and the profile, 0 none
        MB_FIELD_WHEN_SET(qint64, gnareacd, 0); // and the area of that gardener, 0 none

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
