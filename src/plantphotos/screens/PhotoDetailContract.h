#pragma once

#include "plantphotos/screens/PhotoViewerContract.h"

namespace mb {

// ZK100S20, the details of one disk photo of the plant in hand (the
// session's picno and plantno). Nothing is read back; the caller draws the
// photo again.
struct PhotoDetailContract {
    static constexpr const char* name = "ZK100S20";
    using Args = OnePhotoArgs;
    using Result = NoResult;
};

} // namespace mb
