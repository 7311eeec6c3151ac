#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

#include <QVector>

namespace mb {

// ZK100S27, the large viewer of one folder's photo files. List mode: the
// caller's file list (wfshowin27) with the line to show first; the viewer
// leaves the line it showed last as `current`. Single mode (no lines): the
// file whose full path is pathxname. Modal.
struct LargeViewerContract {
    static constexpr const char* name = "ZK100S27";
    // One line of the caller's file list, in the caller's order.
    struct Line {
        MB_FIELD(int, filsx, 0);         // the line's number in the caller's list
        MB_FIELD(QString, callpath, {}); // the folder, ending with a backslash
        MB_FIELD(QString, filename, {}); // with its extension
        // the file's photo is linked to a plant or a garden area
        MB_FIELD_KEYED(bool, itsUsed, "ItsUsed", false);
        MB_FIELD(qint64, phPicno, 0);                       // its picheads record in this folder, 0 when none
        MB_FIELD(QString, rotateFlag, QStringLiteral("X")); // viewing turn: X none, R right, L left

        MB_FIELDS(Line);
    };
    struct Args {
        MB_FIELD_KEYED(QVector<Line>, lines, "wfshowin27", {});
        MB_FIELD(int, current, 0);        // list mode: the line shown first, from 1
        MB_FIELD(QString, pathxname, {}); // the file's full path (single mode)

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(int, current, 0); // the line left current, 0 when the viewer left none

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
