#pragma once

#include "frame/screens/ScreenContract.h"
#include "webprojects/screens/ProjectArgs.h"

namespace mb {

// ZK642S03, composing a web project's pages: opened by the builder on its
// project; it writes the pages and placements and hands nothing back.
struct PageComposerContract {
    static constexpr const char* name = "ZK642S03";
    using Args = ProjectArgs;
    using Result = NoResult;
};

} // namespace mb
