#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S10, the gardens and areas of the gardeners, opening on gardener
// `grno` (the first when it is not listed). A caller that lists only some
// gardeners hands over their keys (`gardeners`), and the screen lists those
// until a gardener is edited or added (plantdata's listedGardeners). It
// hands back the gardener and the area line shown last; callers read their
// pickers again and find their own gardener and area by code.
struct GardensAreasContract {
    static constexpr const char* name = "ZK100S10";
    struct Args {
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(QList<qint64>, gardeners, {}); // empty: every gardener

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, grno, 0);     // the gardener shown last; 0 none
        MB_FIELD(qint64, gnareacd, 0); // its area line chosen last; 0 none

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
