#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK000S03, the warning screen: the warning text of `callcode` with Yes and
// No; the answer comes back in goon, and the close box hands back the goon
// the opener gave.
struct WarningContract {
    static constexpr const char* name = "ZK000S03";
    struct Args {
        MB_FIELD(QString, callcode, {}); // the text's code
        MB_FIELD(bool, goon, false);     // the answer when the screen is closed without one

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, goon, false); // Yes

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
