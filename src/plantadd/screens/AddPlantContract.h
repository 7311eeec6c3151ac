#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// What the adding screens hand back: the plant added (0 when none was) and
// whether a plant was added at all.
struct AddedPlantResult : ScreenOutcome {
    MB_FIELD(qint64, added, 0);     // nPubVar1
    MB_FIELD(bool, pubvar1, false); // true once a plant was added
    // The plant ZK100S01 saved last, even when a plant picked from its list
    // came back after it; 0 none saved.
    MB_FIELD(qint64, saved, 0);

    MB_RESULT_FIELDS(AddedPlantResult);
};

// ZK100S01, adding a plant: under a new or known genus, or as a copy of a
// plant. The plant in hand stays its caller's; a plant picked from its list
// comes back in the result like an added one, with pubvar1 true only when
// the screen added one before.
struct AddPlantContract {
    static constexpr const char* name = "ZK100S01";
    // A gardener no row of the gardener list holds: the Holding Bed box
    // starts on none.
    static constexpr qint64 kNoGardener = -1;
    struct Args {
        MB_FIELD(QString, genus, {}); // may be empty: a new genus
        // 0 a new plant, initno a copy of the master plant of record
        // masterRecno, else a copy of that plant of the user's
        MB_FIELD(qint64, plantno, 0);
        MB_FIELD_WHEN_SET(qint64, masterRecno, 0);
        // The gardener the Holding Bed box starts on (initno: the list's
        // no-record row); 0 the program's chosen one.
        MB_FIELD_WHEN_SET(qint64, grno, 0);
        // The plant whose sizes a species added on the way takes as its
        // defaults; 0 the plant in hand's.
        MB_FIELD_WHEN_SET(qint64, sizesPlantno, 0);

        MB_FIELDS(Args);
    };
    using Result = AddedPlantResult;
};

} // namespace mb
