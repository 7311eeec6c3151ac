#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S13 "Photos of Garden Areas": the photos of the session's gardener
// and area, stepping from area to area. The session's grindx, areaindx,
// area and pics are left as last shown. Nothing else is read back.
struct AreaPhotosContract {
    static constexpr const char* name = "ZK604S13";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
