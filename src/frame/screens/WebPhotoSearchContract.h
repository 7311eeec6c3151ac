#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S33, the web photo search in the embedded browser (its screen is in
// gardens/screens; the memo editor opens it too). Nothing is read
// back; its Close takes part in the quit chain like any screen's.
struct WebPhotoSearchContract {
    static constexpr const char* name = "ZK100S33";
    struct Args {
        MB_FIELD(QString, mode, {});           // "MY": the plant in hand; "MASTER": the master plant in hand
        MB_FIELD_WHEN_SET(qint64, plantno, 0); // the plant, when the caller names it

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
