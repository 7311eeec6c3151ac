#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S85, splitting part of a specimen off into a copy of it under a new
// accession number.
struct SpecimenSplitContract {
    static constexpr const char* name = "ZK100S85";
    struct Args {
        MB_FIELD(QString, plantName, {});
        MB_FIELD(QString, gardref, {}); // the new accession number; may come empty (free style)
        MB_FIELD(qint64, specimen, 0);  // the record of the specimen split

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, splitRecno, 0); // the new specimen, 0 when nothing was split

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
