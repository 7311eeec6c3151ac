#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S26, recording, changing or deleting one done event of a specimen.
// Adding works on the specimen named; changing on the event named, which
// belongs to it. After an Add `eventRecno` is the new event (the profile
// selects it); the tables are the rest of the result.
struct SpecimenEventsContract {
    static constexpr const char* name = "ZK100S26";
    struct Args {
        MB_FIELD(bool, adding, true);
        MB_FIELD(qint64, specimen, 0); // the specimen's record
        MB_FIELD(qint64, event, 0);    // changing: the spevents record

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, eventRecno, 0); // the event added, else 0
        MB_FIELD(bool, changed, false);  // something was written

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
