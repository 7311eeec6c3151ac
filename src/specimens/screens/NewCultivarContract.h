#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S89, a new cultivar raised from a specimen: a new plant that the
// specimen becomes the first specimen of.
struct NewCultivarContract {
    static constexpr const char* name = "ZK100S89";
    struct Args {
        MB_FIELD(qint64, plantRecno, 0);
        MB_FIELD(qint64, specimenRecno, 0);
        MB_FIELD(qint64, grno, 0); // the specimen's stored place
        MB_FIELD(qint64, gnareacd, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
