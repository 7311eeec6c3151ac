#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S87, a new name on disk for one photo file of a photo folder, its
// extension kept. It writes no table: the caller corrects the photo record
// and its file list from the result (wf100S87).
struct PhotoRenameContract {
    static constexpr const char* name = "ZK100S87";
    struct Args {
        MB_FIELD(QString, folder, {});   // the stored folder text; a closing backslash is added when missing
        MB_FIELD(QString, fileName, {}); // with its extension
        MB_FIELD(qint64, picno, 0);      // the file's photo, 0 when it is none

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, wasChanged, false);
        MB_FIELD(QString, newStem, {}); // the new name part, trimmed

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
