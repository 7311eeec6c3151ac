#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S01, the garden photo browser. The caller hands its gardener and area
// over through the settings record ZK604S0102 (mainwindow's
// handOverToPhotoBrowser); the browser sets progname to its own while it
// runs. Nothing is read back.
struct GardenPhotoBrowserContract {
    static constexpr const char* name = "ZK605S01";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
