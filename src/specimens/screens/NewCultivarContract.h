#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S89, a new cultivar raised from a specimen: a new plant that the
// specimen becomes the first specimen of. Args name the plant, the specimen
// and its stored place; Result gives the gardener and area last chosen.
struct NewCultivarContract {
    static constexpr const char* name = "ZK100S89";
    struct Args {
        MB_FIELD(qint64, plantRecno, 0);
        MB_FIELD(qint64, specimenRecno, 0);
        MB_FIELD(qint64, grno, 0); // the specimen's stored place
        MB_FIELD(qint64, gnareacd, 0);
        MB_FIELD(qint64, plantno, 0); // the plant of plantRecno, named in the title

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, grno, 0); // the gardener and area chosen when it closed, 0 none
        MB_FIELD(qint64, gnareacd, 0);
        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
