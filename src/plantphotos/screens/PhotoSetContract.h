#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S24, the notes of one photo set or talk set. The caller has found the
// set; nothing is handed back beyond the saved notes.
struct PhotoSetContract {
    static constexpr const char* name = "ZK100S24";
    struct Args {
        MB_FIELD(qint64, photosetno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
