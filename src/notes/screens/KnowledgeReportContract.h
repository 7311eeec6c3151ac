#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S18, the knowledge-notes report of the genus of plant `plantno`, to
// preview or printer; modeless (openModeless). Nothing is read back.
struct KnowledgeReportContract {
    static constexpr const char* name = "ZK100S18";
    struct Args {
        MB_FIELD(QString, caller, {});         // the calling screen ("ZK604S01")
        MB_FIELD_WHEN_SET(qint64, plantno, 0); // the plant the report opens on

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
