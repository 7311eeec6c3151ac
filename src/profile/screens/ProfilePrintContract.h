#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S41, the printable profile of plant `plantno`; modeless
// (openModeless): its caller goes on at once and releases it at its next
// focus. Nothing is read back.
struct ProfilePrintContract {
    static constexpr const char* name = "ZK100S41";
    struct Args {
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
