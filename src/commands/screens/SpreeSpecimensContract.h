#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S27: the existing specimens of one plant, to link one to the spree
// chosen on the Sprees page or to go on and add a new one (wf604S27).
struct SpreeSpecimensContract {
    static constexpr const char* name = "ZK604S27";
    struct Args {
        MB_FIELD(qint64, plantno, 0);  // whose live specimens are listed
        MB_FIELD(QString, plname, {}); // its display name, shown read-only
        MB_FIELD(qint64, grno, 0);     // the caller's gardener, whose name the lines leave out

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, smnRecno, 0); // the chosen specimen; 0 = add a new one
        MB_FIELD(bool, cancelled, false);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
