#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK629S06, taking every specimen out of one filling with one event.
// Nothing is handed back: the caller closes once it has closed.
struct EmptyFillingContract {
    static constexpr const char* name = "ZK629S06";
    static constexpr const char* program = "ZK629";
    struct Args {
        MB_FIELD(qint64, potcd, 0);
        MB_FIELD(qint64, potno, 0);
        MB_FIELD(qint64, fillno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
