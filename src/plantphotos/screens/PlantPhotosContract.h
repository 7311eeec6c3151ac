#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S15, the photo manager of plant `plantno`. The caller's gardener
// and area are where a new garden link starts and where its garden photo
// editors (its own and its adder's) and its web project's builder open, and
// the gardener's areas name a specimen's place without the gardener.
// Nothing is read back; the caller clicks its list line again.
struct PlantPhotosContract {
    static constexpr const char* name = "ZK604S15";
    struct Args {
        MB_FIELD(qint64, specimenno, 0); // the photos of one specimen; 0 the whole plant
        MB_FIELD(qint64, plantno, 0);
        MB_FIELD(qint64, grno, 0);     // the caller's gardener, 0 none
        MB_FIELD(qint64, gnareacd, 0); // and area

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
