#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK642S07, a new empty page before or after the composer's current page:
// opened on the project, the page's position in display order (shown only)
// and its wsPageNo; it hands back the new page's wsPageNo when it made one.
struct PageInsertContract {
    static constexpr const char* name = "ZK642S07";
    struct Args {
        MB_FIELD(qint64, projno, 0);
        MB_FIELD(int, position, 0);
        MB_FIELD(qint64, wsPageNo, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, wasChanged, false);
        MB_FIELD(qint64, wsPageNo, 0); // the new page

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
