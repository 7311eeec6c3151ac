#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK629S03, the container photo browser, on one filling (all 0: none
// chosen). Opened modeless; nothing is handed back.
struct ContainerPhotosContract {
    static constexpr const char* name = "ZK629S03";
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
