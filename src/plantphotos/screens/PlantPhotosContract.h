#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S15, the photo manager of the plant in hand. Nothing is read back;
// the caller clicks its list line again.
struct PlantPhotosContract {
    static constexpr const char* name = "ZK604S15";
    struct Args {
        MB_FIELD(qint64, specimenno, 0); // the photos of one specimen; 0 the whole plant
        MB_FIELD(qint64, plantno, 0);    // the plant; 0 the plant in hand

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
