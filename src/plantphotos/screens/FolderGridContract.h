#pragma once

#include "frame/screens/ScreenContract.h"

#include <QStringList>

namespace mb {

// ZK100S56, one folder's photo files as pages of twenty thumbnails, one of
// them chosen. The result is the chosen file's row in the caller's list
// (from 1), 0 when the screen closed without a choice.
struct FolderGridContract {
    static constexpr const char* name = "ZK100S56";
    struct Args {
        MB_FIELD(QString, folder, {});    // ending with a separator
        MB_FIELD(QStringList, files, {}); // names with their extensions, in the caller's order

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(int, row, 0);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
