#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK196S03, every use of the photos of one photo folder (garden-area links,
// plant links, web-project placements). Nothing is read back.
struct FolderUsesContract {
    static constexpr const char* name = "ZK196S03";
    struct Args {
        MB_FIELD(qint64, pathcd, 0); // the folder's paths code

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
