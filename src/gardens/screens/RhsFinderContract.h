#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S61, the horticultural society's plant finder for the plant in hand,
// in the embedded browser. Nothing is read back.
struct RhsFinderContract {
    static constexpr const char* name = "ZK100S61";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
