#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S33, the web photo search in the embedded browser (its screen is in
// gardens/screens; the memo editor opens it too). Nothing is read
// back; its Close takes part in the quit chain like any screen's.
struct WebPhotoSearchContract {
    static constexpr const char* name = "ZK100S33";
    struct Args {
        MB_FIELD(QString, mode, {});           // "MY": a plant of the user's; "MASTER": a plant of the master
        MB_FIELD_WHEN_SET(qint64, plantno, 0); // the plant searched for

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
