#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S43, how one container has been used; read only, hands nothing back.
struct ContainerUsageContract {
    static constexpr const char* name = "ZK100S43";
    struct Args {
        MB_FIELD(qint64, potcd, 0);
        MB_FIELD(QString, potde, {});

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
