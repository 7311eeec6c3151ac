#pragma once

#include "frame/screens/ScreenContract.h"
#include "webprojects/screens/ProjectArgs.h"

namespace mb {

// ZK642S02, building one web project: its prefix, title, links, pages and
// folder, generating its site and viewing it. Opened on a project by its
// number, or on 0 for a new one; it hands nothing back (callers read the
// tables again).
struct BuilderContract {
    static constexpr const char* name = "ZK642S02";
    using Args = ProjectArgs;
    using Result = NoResult;
};

} // namespace mb
