#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S30: picks the database that is to receive a copy of a plant
// (wf604s30). Closed without a choice: both paths empty.
struct TargetDatabaseContract {
    static constexpr const char* name = "ZK604S30";
    using Args = NoArgs;
    struct Result : ScreenOutcome {
        MB_FIELD_TRIMMED(QString, copypath, {}); // the folder as the screen showed it, trimmed
        MB_FIELD(QString, localpath, {});        // the same folder here

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
