#pragma once

#include "frame/screens/ScreenContract.h"
#include "webprojects/screens/ProjectArgs.h"

namespace mb {

// The two links of a web project, opened by the builder on its project:
// ZK642S04 the main web site, ZK642S05 the page to go to after the site.
// They write the project's row and hand nothing back.
struct MainSiteLinkContract {
    static constexpr const char* name = "ZK642S04";
    using Args = ProjectArgs;
    using Result = NoResult;
};

struct GoAfterLinkContract {
    static constexpr const char* name = "ZK642S05";
    using Args = ProjectArgs;
    using Result = NoResult;
};

} // namespace mb
