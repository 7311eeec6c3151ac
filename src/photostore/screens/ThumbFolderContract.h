#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S75, choosing the database's thumbnail folder. It hands nothing back:
// the caller asks getTNpath again once it has closed.
struct ThumbFolderContract {
    static constexpr const char* name = "ZK100S75";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
