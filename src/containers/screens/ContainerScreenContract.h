#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S90, working with containers: filling a free container item from the
// container list (adding), or changing the filling named. The gardener and
// area are those the caller shows (0: none); a planted-out specimen's profile
// opens on them. Nothing is handed back: the tables are the result.
struct ContainerScreenContract {
    static constexpr const char* name = "ZK100S90";
    static constexpr const char* program = "ZK629";
    struct Args {
        MB_FIELD(bool, adding, true);
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);
        MB_FIELD(qint64, potcd, 0); // editing: the filling
        MB_FIELD(qint64, potno, 0);
        MB_FIELD(qint64, fillno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
