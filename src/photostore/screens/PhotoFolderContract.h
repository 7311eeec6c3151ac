#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S62, repairing, deleting or merging one photo folder (a paths row).
// The answer (wfZK100S62's actioncode): blank nothing changed, "C" the path
// was saved, "D" the folder was deleted or merged.
struct PhotoFolderContract {
    static constexpr const char* name = "ZK100S62";
    struct Args {
        MB_FIELD(qint64, pathcd, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(QString, actioncode, QStringLiteral(" "));

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
