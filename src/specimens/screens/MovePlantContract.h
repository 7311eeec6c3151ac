#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S09 "Moving a Plant": moves a quantity of plant `plantno` from
// gardener `grno`'s area `gnareacd` to another area of any gardener,
// writing the gardens rows itself. Nothing is read back: the caller tests
// its membership again.
struct MovePlantContract {
    static constexpr const char* name = "ZK604S09";
    struct Args {
        MB_FIELD(QString, plantName, {}); // the display name the caller shows
        MB_FIELD(qint64, grno, 0);        // the gardener the plant moves from
        MB_FIELD(qint64, gnareacd, 0);    // and the area
        MB_FIELD(qint64, qty, 0);         // the quantity shown there
        MB_FIELD(QString, colour, {});    // the flower colour shown
        MB_FIELD(qint64, plantno, 0);
        MB_FIELD(QString, plantType, {}); // the plant type shown

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
