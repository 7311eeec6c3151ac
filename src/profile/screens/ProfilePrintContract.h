#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S41, the printable profile of the plant in hand (its fields in the
// session's plant fields); modeless (openModeless): its caller goes on at
// once and releases it at its next focus. Nothing is read back.
struct ProfilePrintContract {
    static constexpr const char* name = "ZK100S41";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
