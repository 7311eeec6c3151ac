#pragma once

#include "frame/screens/ScreenContract.h"

#include <QList>

namespace mb {

// ZK629S02, the specimen events report with tasks to do, over the plants the
// caller's list holds (plorder). The caller's gardener and area are where
// the photo manager it opens starts a new garden link. Opened without shade
// or offdoing (openPlain); nothing is read back.
struct EventsReportContract {
    static constexpr const char* name = "ZK629S02";
    static constexpr const char* program = "ZK604"; // the only program that carries it
    struct Args {
        MB_FIELD(QList<qint64>, plants, {}); // plant numbers, in the list's order
        MB_FIELD(qint64, grno, 0);           // the caller's gardener, 0 none
        MB_FIELD(qint64, gnareacd, 0);       // and area

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
