#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S09 "Moving a Plant": moves a quantity of the plant in hand from one
// garden area to another area of any gardener, writing the gardens rows
// itself. Nothing is read back: the caller tests its membership again.
struct MovePlantContract {
    static constexpr const char* name = "ZK604S09";
    struct Args {
        MB_FIELD(QString, plantName, {}); // the display name the caller shows
        MB_FIELD(int, grindx, 0);         // the gardener row of gr the plant moves from
        MB_FIELD(int, areaindx, 0);       // the area row of area
        MB_FIELD(qint64, qty, 0);         // the quantity shown there
        MB_FIELD(QString, colour, {});    // the flower colour shown
        MB_FIELD(qint64, plantno, 0);     // the plant; the session's plantno too

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
