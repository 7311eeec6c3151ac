#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S36, the full plant profile of the plant in hand, never adding. It
// hands nothing back: the caller reads the plant again by its record number,
// deleted rows included, to learn whether it stands.
struct PlantProfileContract {
    static constexpr const char* name = "ZK100S36";
    struct Args {
        // "ZK604S01" from the window's commands, "ZK037S01" from the Gardens list
        MB_FIELD(QString, caller, {});

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
