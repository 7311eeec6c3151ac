#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S37: the reviewers of one kind and their review titles in the order
// the user sets. Nothing is read back: the caller fills its reviewer and
// title lists again.
struct ReviewersContract {
    static constexpr const char* name = "ZK100S37";
    struct Args {
        MB_FIELD(QString, kind, {}); // "G" gardeners, "P" suppliers, "O" others
        MB_FIELD(qint64, grno, 0);   // the reviewer to start on; any other number starts on the first

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
