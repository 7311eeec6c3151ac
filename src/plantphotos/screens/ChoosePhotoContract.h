#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S49, one of a plant's disk photos chosen for the caller (the plant
// mailer), whose file may be renamed on the way. The result is the chosen
// photo's picno, 0 when the screen closed without a choice.
struct ChoosePhotoContract {
    static constexpr const char* name = "ZK100S49";
    struct Args {
        MB_FIELD(QString, plantName, {}); // the plant's name as the caller shows it
        MB_FIELD(qint64, plantno, 0);     // the plant

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, newpicno, 0);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
