#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK000S01, the help screen: the help text of `callcode`.
struct HelpContract {
    static constexpr const char* name = "ZK000S01";
    struct Args {
        MB_FIELD_WHEN_SET(QString, callcode, {}); // the text's code (a screen name and two digits)
        // the product's web address; empty: the session's on-line guide
        MB_FIELD_WHEN_SET(QString, uglink, {});

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
