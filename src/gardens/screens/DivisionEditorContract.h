#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"
#include "gardens/screens/AreaEditorContract.h"

namespace mb {

// ZK100S13: adds a division heading to the gardener's list just before the
// line the caller has chosen, or changes or deletes one. The result's
// areadesc is the heading (its dashed form after an Add or a Change).
struct DivisionEditorContract {
    static constexpr const char* name = "ZK100S13";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(qint64, grno, 0);     // the gardener
        MB_FIELD(qint64, gnareacd, 0); // changing: the heading
        // adding: the code of the chosen line; 0, or the last line, adds after the last
        MB_FIELD_WHEN_SET(qint64, before, 0);

        MB_FIELDS(Args);
    };
    using Result = AreaEditorContract::Result; // areadesc
};

} // namespace mb
