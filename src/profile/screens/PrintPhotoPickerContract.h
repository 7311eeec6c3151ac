#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S42, a disk photo of plant `plantno` chosen for its printed profile.
// The choice comes back as its picno; none when the screen was closed
// without one.
struct PrintPhotoPickerContract {
    static constexpr const char* name = "ZK100S42";
    struct Args {
        MB_FIELD(QString, plantName, {}); // the display name the print screen shows
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, newpicno, 0); // 0: nothing chosen

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
