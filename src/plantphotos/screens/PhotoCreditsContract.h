#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S63, the user's default photographer credit; opened from the menu.
// The saved text is in the user's preferences and the session's pictaker.
struct PhotoCreditsContract {
    static constexpr const char* name = "ZK100S63";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
