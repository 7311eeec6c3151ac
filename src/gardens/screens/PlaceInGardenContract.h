#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S48: places plant `plantno` in a garden area (gardens rows added,
// changed or deleted), starting on the caller's gardener and area. Nothing
// is read back.
struct PlaceInGardenContract {
    static constexpr const char* name = "ZK100S48";
    struct Args {
        MB_FIELD(qint64, grno, 0);     // the caller's gardener; 0: the screen starts from its settings record
        MB_FIELD(qint64, gnareacd, 0); // the caller's area
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
