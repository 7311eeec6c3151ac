#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S12: adds a garden area to the gardener's list just before the line
// the caller has chosen, or changes or deletes one. The result's areadesc is
// the name last typed; the caller fills its lists again.
struct AreaEditorContract {
    static constexpr const char* name = "ZK100S12";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(qint64, grno, 0);     // the gardener
        MB_FIELD(qint64, gnareacd, 0); // changing: the area
        // adding: the code of the chosen line; 0, or the last line, adds after the last
        MB_FIELD_WHEN_SET(qint64, before, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(QString, areadesc, {}); // the name last typed; a heading's dashed form once made

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
