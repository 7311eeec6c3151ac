#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S20, the suppliers' catalogues and buy lists (wfZK100S20).
struct CataloguesContract {
    static constexpr const char* name = "ZK604S20";
    struct Args {
        // above 0: the supplier whose buy-list area of gardener 3 has this code
        MB_FIELD(qint64, gnareacd, 0);
        // The genus the plant finder starts on until an item is opened (empty
        // none), and the plant whose sizes a species added there takes (0 none).
        MB_FIELD_WHEN_SET(QString, finderGenus, {});
        MB_FIELD_WHEN_SET(qint64, sizesPlantno, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, suppno, 0); // the buy-list area (of gardener 3) of the supplier chosen last; 0 none

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
