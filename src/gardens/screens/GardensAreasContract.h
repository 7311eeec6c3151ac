#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S10, the gardens and areas of one gardener. It hands nothing back:
// the caller reads its pickers again and finds its gardener and area by code.
struct GardensAreasContract {
    static constexpr const char* name = "ZK100S10";
    struct Args {
        MB_FIELD(int, grindx, 0); // the gardener's row in the session's gr

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
