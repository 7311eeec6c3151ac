#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S12: adds a garden area at the line areaindx selects in the caller's
// `area` (the gardener's list), or changes or deletes one. The result's
// areadesc is the name last typed; the caller fills its lists again.
struct AreaEditorContract {
    static constexpr const char* name = "ZK100S12";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(qint64, grno, 0);     // the gardener
        MB_FIELD(qint64, gnareacd, 0); // changing: the area

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(QString, areadesc, {}); // the name last typed; a heading's dashed form once made

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
