#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S13 "Photos of Garden Areas": the photos of one garden area, stepping
// from area to area, starting on gardener `grno` and its area `gnareacd` (a
// gardener not listed: the main gardener; an area it has not: its first
// row). The result is the gardener and area shown last (0 for none).
struct AreaPhotosContract {
    static constexpr const char* name = "ZK604S13";
    struct Args {
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
