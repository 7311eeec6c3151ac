#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S58: who grows and who sells the plant `plantno`. Nothing is read back.
struct GrowersContract {
    static constexpr const char* name = "ZK100S58";
    struct Args {
        MB_FIELD(QString, page, {}); // "G" gardeners, "P" plant suppliers, "S" seed suppliers, "B" both kinds
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
