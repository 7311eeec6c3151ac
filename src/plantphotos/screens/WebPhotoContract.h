#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S31, an internet photo of a plant: a new one added to the plant, or
// one the plant has shown and edited.
struct WebPhotoContract {
    static constexpr const char* name = "ZK100S31";
    struct Args {
        MB_FIELD(bool, adding, false); // true: a new photo; false: the photo `picno`
        MB_FIELD(qint64, picno, 0);    // the photo when not adding
        MB_FIELD(qint64, plantno, 0);  // the plant

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, puNewRecno, 0); // after adding: the picno of the photo linked; 0 when none

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
