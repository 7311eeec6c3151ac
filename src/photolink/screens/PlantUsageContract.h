#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S04 "Usage for this Plant": the gardener and garden area of every
// place of plant `plantno` ("Nobody has this plant" when there is none). Nothing
// is read back.
struct PlantUsageContract {
    static constexpr const char* name = "ZK604S04";
    struct Args {
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
