#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S02, a new name for plant `plantno`, or its deletion. Nothing is
// read back: the caller looks the plant up again by its number (or record)
// and closes itself when it has gone.
struct PlantRenameContract {
    static constexpr const char* name = "ZK100S02";
    struct Args {
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
