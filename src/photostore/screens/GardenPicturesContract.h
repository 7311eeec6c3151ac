#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S02, picking photo files of the photo folders and linking them to a
// garden area, opened by the garden photo browser's "Add a photo" menu. It
// lists the gardeners the browser lists (`gardeners`, their keys; empty:
// every gardener, plantdata's listedGardeners) and hands them on to its
// gardens screen. It starts on gardener `grno` and its area `gnareacd` (a
// gardener not listed: the main gardener; an area it has not: its first
// row). The result is wf605's wfPicno and wasChanged, and the gardener and
// area shown last.
struct GardenPicturesContract {
    static constexpr const char* name = "ZK605S02";
    struct Args {
        MB_FIELD(QString, option, {}); // FINDPHOTO, LASTFOLDER, GOTOFOLDER, NEWFOLDER; any other: page 2
        MB_FIELD(qint64, pathcd, 0);   // GOTOFOLDER's folder
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);
        MB_FIELD(QList<qint64>, gardeners, {});

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, wfPicno, 0); // the last photo linked
        MB_FIELD(bool, wasChanged, false);
        MB_FIELD(qint64, grno, 0); // 0 none
        MB_FIELD(qint64, gnareacd, 0);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
