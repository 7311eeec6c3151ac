#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S83, the user's text before a photo's date: opened without the shade
// and without offdoing (openPlain); the caller reads DtTakenTxt of the
// user's userpref row again afterwards.
struct PhotoDateTextContract {
    static constexpr const char* name = "ZK100S83";
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
