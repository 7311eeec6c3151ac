#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK630S04 "Select a Plant": the plants of one genus ("G") or of one genus
// and species (any other), one chosen. The result is the plant chosen,
// initno for the "None" row, 0 when none.
struct SelectPlantContract {
    static constexpr const char* name = "ZK630S04";
    struct Args {
        MB_FIELD(QString, mode, QStringLiteral("S"));
        MB_FIELD(qint64, genuscd, 0);
        MB_FIELD(qint64, speciescd, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, plantno, 0); // nPubVar1

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
