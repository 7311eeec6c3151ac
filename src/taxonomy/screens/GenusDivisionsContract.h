#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S03, the divisions of genus `genuscd`, whose plants are read by its
// name `genus` as they hold it; plants may move between divisions, and a
// double-click opens one in the screen chosen, on gardener `grno` and area
// `gnareacd`, the caller's place in hand. Nothing is read back: the caller
// fills its list again.
struct GenusDivisionsContract {
    static constexpr const char* name = "ZK604S03";
    struct Args {
        MB_FIELD(qint64, genuscd, 0);
        MB_FIELD(QString, genus, {});
        MB_FIELD_WHEN_SET(qint64, grno, 0);     // the caller's gardener, 0 none
        MB_FIELD_WHEN_SET(qint64, gnareacd, 0); // and the area of that gardener, 0 none

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
