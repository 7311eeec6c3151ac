#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S67: a tape label on the Brother PT-2730 for plant `plantno`. Nothing is read back.
struct BrotherLabelContract {
    static constexpr const char* name = "ZK100S67";
    struct Args {
        MB_FIELD(qint64, plantno, 0); // the plant the label is for

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
