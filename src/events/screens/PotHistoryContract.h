#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S44, the container stays of one specimen; read only, hands nothing back.
struct PotHistoryContract {
    static constexpr const char* name = "ZK100S44";
    struct Args {
        MB_FIELD(qint64, plantno, 0);
        MB_FIELD(qint64, specimenno, 0);
        MB_FIELD(QString, plname, {}); // the plant's display name, every option off

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
