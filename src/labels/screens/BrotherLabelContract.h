#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S67: a tape label on the Brother PT-2730 for the plant in hand. Nothing is read back.
struct BrotherLabelContract {
    static constexpr const char* name = "ZK100S67";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
