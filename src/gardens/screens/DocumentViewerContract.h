#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S34, opened modeless: one web address in the embedded browser, or a
// local document in the desktop's own viewer. Nothing is read back.
struct DocumentViewerContract {
    static constexpr const char* name = "ZK100S34";
    struct Args {
        MB_FIELD(QString, address, {}); // a web address or the full path of a local file

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
