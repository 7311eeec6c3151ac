#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S25, one photo file scaled to the whole window with its proportions
// kept; modeless (openModeless), without a title bar. Nothing is read back.
struct PhotoZoomContract {
    static constexpr const char* name = "ZK100S25";
    struct Args {
        MB_FIELD(QString, file, {}); // the photo file on this machine

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
