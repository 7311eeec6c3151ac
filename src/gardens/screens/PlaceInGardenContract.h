#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S48: places the plant in a garden area (gardens rows added, changed
// or deleted). On closing it sets the session's grindx and areaindx back to
// the rows it was given; nothing else is read back.
struct PlaceInGardenContract {
    static constexpr const char* name = "ZK100S48";
    struct Args {
        MB_FIELD(int, grindx, 0); // the caller's gardener row; 0: the screen starts from its settings record
        MB_FIELD(int, areaindx, 0);   // the caller's area row
        MB_FIELD(qint64, plantno, 0); // the plant (the session's plantno)

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
