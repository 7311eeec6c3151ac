#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK629S07, emptying chosen pots of one multiple-pot placing: the placing's
// specimen, its placing number and the container filling it stands in.
// Nothing is handed back: the caller reads the placing's event again
// (potsused).
struct EmptyPotsContract {
    static constexpr const char* name = "ZK629S07";
    struct Args {
        MB_FIELD(qint64, plantno, 0);
        MB_FIELD(qint64, specimenno, 0);
        MB_FIELD(qint64, multino, 0); // the placing
        MB_FIELD(qint64, potcd, 0);   // container
        MB_FIELD(qint64, potno, 0);   // item
        MB_FIELD(qint64, fillno, 0);  // fill

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
