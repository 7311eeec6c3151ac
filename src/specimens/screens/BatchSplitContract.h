#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S10, splitting part of a batch specimen off into a new specimen of the
// batch with a split event and a place of its own; it starts in the
// specimen's place, gardener `grno`'s area `gnareacd`.
struct BatchSplitContract {
    static constexpr const char* name = "ZK604S10";
    struct Args {
        MB_FIELD(qint64, grno, 0);     // the specimen's gardener
        MB_FIELD(qint64, gnareacd, 0); // and area
        MB_FIELD(int, qty, 0);         // the specimen's quantity as shown
        MB_FIELD(qint64, specimen, 0);
        MB_FIELD(QString, plantName, {});
        MB_FIELD(QString, batchref, {});
        MB_FIELD(int, batchQty, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
