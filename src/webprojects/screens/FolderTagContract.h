#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK642S06, tagging the photos of one photo folder to the project's pages:
// opened on the project and the folder (its paths row, text and code); it
// tells whether photos were placed and whether pages were added.
struct FolderTagContract {
    static constexpr const char* name = "ZK642S06";
    struct Args {
        MB_FIELD(qint64, projno, 0);
        MB_FIELD(qint64, paRecnum, 0);
        MB_FIELD(QString, picpath, {});
        MB_FIELD(qint64, pathcd, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, picsadded, false);
        MB_FIELD(bool, pageadded, false);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
