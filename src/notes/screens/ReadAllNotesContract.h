#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S24, everything written about a plant and its genus in one read-only
// text; nothing is read back.
struct ReadAllNotesContract {
    static constexpr const char* name = "ZK604S24";
    struct Args {
        MB_FIELD(QString, plname, {});   // the name line it shows
        MB_FIELD(QString, artnotes, {}); // the text

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
