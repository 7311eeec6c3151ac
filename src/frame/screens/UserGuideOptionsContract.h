#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S68, the user-guide options: the choice works through puUserGuid and
// UGlocpath, nothing is read back.
struct UserGuideOptionsContract {
    static constexpr const char* name = "ZK100S68";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
