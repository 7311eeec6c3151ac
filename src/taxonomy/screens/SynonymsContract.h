#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S25, the synonyms or the accepted name of the plant handed over. Every
// change is written as it is made; OK sets goon, Close clears it. The caller
// reads the plant again.
struct SynonymsContract {
    static constexpr const char* name = "ZK604S25";
    struct Args {
        MB_FIELD(qint64, plantno, 0); // the plant

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, goon, false);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
