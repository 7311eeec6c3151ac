#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S88, one rectangle marked on a photo tied to a specimen of its plant
// that stands in the garden area named; the caller reads the rectangle again.
struct RectangleSpecimenContract {
    static constexpr const char* name = "ZK100S88";
    struct Args {
        MB_FIELD(QString, plantName, {}); // shown as given
        MB_FIELD(qint64, grno, 0);        // the area whose specimens are offered
        MB_FIELD(qint64, gnareacd, 0);
        MB_FIELD(qint64, picdetsRecno, 0); // the rectangle
        MB_FIELD(QString, areaName, {});   // shown as given
        MB_FIELD(qint64, plantno, 0);      // the rectangle's plant

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
