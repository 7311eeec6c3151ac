#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// One photo, by its picno.
struct OnePhotoArgs {
    MB_FIELD(qint64, picno, 0);

    MB_FIELDS(OnePhotoArgs);
};

// ZK100S07, the photo viewer of one photo (`picno`). Nothing is
// read back; modeless (openModeless).
struct PhotoViewerContract {
    static constexpr const char* name = "ZK100S07";
    using Args = OnePhotoArgs;
    using Result = NoResult;
};

} // namespace mb
