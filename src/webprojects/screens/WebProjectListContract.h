#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S73, the web projects: the photo screens open it to choose the
// project they place photos into; it adds and edits projects through the
// builder, on the caller's gardener `grno` and area `gnareacd`, where the
// builder's composer starts a photo's garden-area link. "Select" hands the
// chosen project back; every other way out none.
struct WebProjectListContract {
    static constexpr const char* name = "ZK100S73";
    struct Args {
        MB_FIELD(QString, callProgNm, {});      // the calling program, "ZK604" or "ZK605"
        MB_FIELD_WHEN_SET(qint64, grno, 0);     // the caller's gardener, 0 none
        MB_FIELD_WHEN_SET(qint64, gnareacd, 0); // and the area of that gardener, 0 none

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, projno, 0); // the chosen project, 0 for none

        bool chosen() const { return projno != 0; }
        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
