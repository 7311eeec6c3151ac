#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S26, a synonym of a plant that is only a name: "Use this name" writes
// the link and hands back that one was made.
struct SynonymNameContract {
    static constexpr const char* name = "ZK604S26";
    struct Args {
        MB_FIELD(qint64, plantno, 0); // the accepted plant

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, added, false); // the tempPlants row of the old hand-over

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
