#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S20, the details of one disk photo of a plant: its notes, its
// specimen, the plant's link to it.
struct PhotoDetailContract {
    static constexpr const char* name = "ZK100S20";
    struct Args {
        MB_FIELD(qint64, picno, 0);
        MB_FIELD(qint64, plantno, 0); // the plant whose photo it is

        MB_FIELDS(Args);
    };
    // wf100s20.
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, nwSMNrecno, 0);   // the specimen added there and linked to the photo, 0 none
        MB_FIELD(bool, waschanged, false); // the photo, its link or its specimen was written

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
