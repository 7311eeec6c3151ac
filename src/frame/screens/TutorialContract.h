#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZKT01S01, the running tutorial's step for the calling screen; opened
// without shade or offdoing (openPlain).
struct TutorialContract {
    static constexpr const char* name = "ZKT01S01";
    struct Args {
        MB_FIELD(QString, caller, {}); // the calling screen's name

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
