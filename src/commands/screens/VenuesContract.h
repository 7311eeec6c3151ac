#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// What the venue and spree forms hand back (tempPlants), set afresh at opening.
struct RecordFormResult : ScreenOutcome {
    MB_FIELD(qint64, newVRecno, 0); // the record added or changed; 0 otherwise
    MB_FIELD(bool, wasDeleted, false);

    MB_RESULT_FIELDS(RecordFormResult);
};

// ZK604S28: adds a venue, renames one, or deletes one with its sprees.
// newVRecno is a record number in sprevens.
struct VenuesContract {
    static constexpr const char* name = "ZK604S28";
    struct Args {
        MB_FIELD(bool, adding, true);           // false: change or delete
        MB_FIELD_WHEN_SET(qint64, spreeVno, 0); // (changing) the venue's number in sprevens

        MB_FIELDS(Args);
    };
    using Result = RecordFormResult;
};

} // namespace mb
