#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S03, the divisions of the genus in the session's genus and genuscd,
// with the plant in hand; plants may move between divisions. Nothing is
// read back: the caller fills its list again.
struct GenusDivisionsContract {
    static constexpr const char* name = "ZK604S03";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
