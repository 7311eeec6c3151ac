#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S61, the horticultural society's plant finder for plant `plantno`,
// in the embedded browser. Nothing is read back.
struct RhsFinderContract {
    static constexpr const char* name = "ZK100S61";
    struct Args {
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
