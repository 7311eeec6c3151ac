#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S74, where a new photo goes in a web project: the photo screens open
// it on the project and the page they last placed a photo on, and place the
// photo themselves (plantphotos::placePhoto) at the page and seq it hands
// back, before or after that photo. Nothing chosen: wsPageNo 0.
struct PhotoPlaceContract {
    static constexpr const char* name = "ZK100S74";
    struct Args {
        MB_FIELD(QString, callProgNm, {});
        MB_FIELD(qint64, projno, 0);
        MB_FIELD(qint64, wsPageNo, 0); // the page to show first, 0 the first page

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, wsPageNo, 0); // the chosen page, 0 for none
        MB_FIELD(qint64, seq, 0);      // the photo the new one goes beside; 1 on a page without photos
        MB_FIELD(bool, before, false); // before that photo, else after it

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
