#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S30, the three screens of culture grades, care plan and dimensions
// for every plant of genus `genuscd`, on the line of plant `plantno`. A
// profile opened from the set starts its garden places on the caller's
// gardener `grno` and area `gnareacd`. Nothing is read back.
struct CultureSetContract {
    static constexpr const char* name = "ZK100S30";
    struct Args {
        MB_FIELD(QString, screen, {}); // "CG" culture grades, "PC" care plan, "PD" dimensions
        // "ZK100S36": its Profile buttons close the set; any other opens a profile
        MB_FIELD(QString, caller, {});
        MB_FIELD(qint64, genuscd, 0);
        MB_FIELD(qint64, plantno, 0);           // its line is chosen first; it names the genus as it holds it
        MB_FIELD_WHEN_SET(qint64, grno, 0);     // the caller's gardener, 0 none
        MB_FIELD_WHEN_SET(qint64, gnareacd, 0); // and the area of that gardener, 0 none

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
