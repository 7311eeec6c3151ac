#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK641S02, adding, changing or deleting one specimen origin. Its result is
// the row wf100S23a: what was done and, after an add, the new code.
struct OriginsContract {
    static constexpr const char* name = "ZK641S02";
    struct Args {
        MB_FIELD(bool, adding, true);
        MB_FIELD(int, origincd, 0); // changing: the origin (OriginCdE)

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        enum Picked { Nothing = 0, Added = 1, Changed = 2, Deleted = 3 };
        MB_FIELD(int, optPicked, Nothing);
        MB_FIELD(int, newOrigcd, 0);

        MB_RESULT_FIELDS(Result);
    };
};

// ZK641S03, the specimens that use one origin; read only.
struct OriginUsageContract {
    static constexpr const char* name = "ZK641S03";
    struct Args {
        MB_FIELD(int, origincd, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
