#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S18, the knowledge-notes report of the genus of the plant in hand, to
// preview or printer; modeless (openModeless). Nothing is read back.
struct KnowledgeReportContract {
    static constexpr const char* name = "ZK100S18";
    struct Args {
        MB_FIELD(QString, caller, {}); // the calling screen ("ZK604S01")

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
