#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S01, the garden photo browser. The caller names itself ("ZK604",
// "ZK629") and its gardener and area; it has also handed them over through its
// settings record (ZK604S0102 or ZK629S0102, plantdata's
// handOverToPhotoBrowser), which the browser takes as it opens. The browser
// sets progname to its own while it runs. It keeps the gardener, area and
// photo it shows to itself, with its own gardener and area lists (the
// gardens with photos only among them), hands its children keys (its adder
// and gardens screen the gardeners it lists) and leaves no rows or keys in
// the session. Nothing is read back.
struct GardenPhotoBrowserContract {
    static constexpr const char* name = "ZK605S01";
    struct Args {
        MB_FIELD(QString, caller, {});
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
