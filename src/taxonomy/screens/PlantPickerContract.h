#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S59, one plant picked by typing the start of its genus, species or
// cultivar; its number comes back (0 for none).
struct PlantPickerContract {
    static constexpr const char* name = "ZK100S59";
    struct Args {
        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, plantno, 0); // nPubVar1

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
