#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"
#include "gardens/screens/AreaEditorContract.h"

namespace mb {

// ZK100S13: adds a division heading at the line areaindx selects in the
// caller's `area`, or changes or deletes one. The result's areadesc is the
// heading (its dashed form after an Add or a Change).
struct DivisionEditorContract {
    static constexpr const char* name = "ZK100S13";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(int, grRow, 0);       // the gardener's row of the session's gr
        MB_FIELD(qint64, gnareacd, 0); // changing: the heading

        MB_FIELDS(Args);
    };
    using Result = AreaEditorContract::Result; // areadesc
};

} // namespace mb
