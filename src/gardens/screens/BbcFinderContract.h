#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S64, the BBC's gardening plant finder for the plant in hand, in the
// embedded browser. Nothing is read back.
struct BbcFinderContract {
    static constexpr const char* name = "ZK100S64";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
