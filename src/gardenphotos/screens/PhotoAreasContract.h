#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S06, the garden areas a photo (the session's picno) is linked to,
// more added and wrong ones removed; it starts on the session's grno. The
// caller rebuilds its own list of the photo's areas afterwards.
struct PhotoAreasContract {
    static constexpr const char* name = "ZK605S06";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
