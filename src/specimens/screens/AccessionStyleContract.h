#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S22, the accession-number style of the database: shows the one row of
// specstyl and writes it back on Apply.
struct AccessionStyleContract {
    static constexpr const char* name = "ZK100S22";
    using Args = NoArgs;
    struct Result : ScreenOutcome {
        MB_FIELD(bool, stylechgd, false); // Apply was used

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
