#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S38: adds a review title for the reviewer, or changes or deletes the
// title of row `recno` (deleting its reviews with it). Nothing is read back.
struct ReviewTitleContract {
    static constexpr const char* name = "ZK100S38";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(qint64, revuer, 0);
        MB_FIELD(QString, revuerText, {}); // shown
        MB_FIELD(qint64, recno, 0);        // changing: the revucds row

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
