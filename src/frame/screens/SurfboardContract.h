#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// The scratch pad of the installation; saved however it is closed.
struct SurfboardContract {
    static constexpr const char* name = "SURFBORD";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
