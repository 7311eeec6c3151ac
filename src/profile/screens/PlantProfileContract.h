#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S36, the full plant profile of plant `plantno`, never adding. It
// hands back the plant shown last (the user may step to others); the caller
// reads its plant again by its record number, deleted rows included, to
// learn whether it stands.
struct PlantProfileContract {
    static constexpr const char* name = "ZK100S36";
    struct Args {
        // "ZK604S01" from the window's commands, "ZK037S01" from the Gardens list
        MB_FIELD(QString, caller, {});
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, plantno, 0); // the plant shown last

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
