#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S29, hiding groups of culture requirements. "Use Hide" and "Use ALL"
// leave the groups to offer in the session's gcnds and the choice in
// usehide; closing it otherwise leaves both as they were. The marks it sets
// are stored at once.
struct HideGroupsContract {
    static constexpr const char* name = "ZK100S29";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
