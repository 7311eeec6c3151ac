#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S06, the garden areas photo `picno` is linked to, more added and
// wrong ones removed; it starts on the caller's gardener. It hands back the
// gardener and area in hand as it closed: the caller's, or those of the
// last area chosen to add or to remove. The caller rebuilds its own list
// of the photo's areas afterwards.
struct PhotoAreasContract {
    static constexpr const char* name = "ZK605S06";
    struct Args {
        MB_FIELD(qint64, picno, 0);
        MB_FIELD(qint64, grno, 0);     // the caller's gardener
        MB_FIELD(qint64, gnareacd, 0); // and area

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
