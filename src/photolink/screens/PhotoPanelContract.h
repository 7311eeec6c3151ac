#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S71 "Photo Details": the details of one photo record, its title and
// notes edited there; opened modeless (openModeless). Fix may repair the
// photo's folder: wasDeleted when the number of photo folders changed,
// wasChanged when a folder's text did (the session's pths is then new).
struct PhotoPanelContract {
    static constexpr const char* name = "ZK100S71";
    struct Args {
        MB_FIELD(qint64, picRecno, 0); // the photo's picheads record
        // the file's full path as the caller found it; no folder part when not found
        MB_FIELD(QString, paPaxFna, {});

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, wasDeleted, false);
        MB_FIELD(bool, wasChanged, false);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
