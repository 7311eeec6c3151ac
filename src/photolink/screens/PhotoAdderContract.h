#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S16 "Adding Photos for Plants": walks the photo folders file by file
// and links chosen files to plant `plantno` (or another chosen there) and,
// optionally, one of its specimens. The garden photo editor of a plant a
// shown photo marks opens on the caller's gardener `grno` and area
// `gnareacd`. The result is the photo linked last (puNewRecno, 0 none); the
// session's photo folders are read again as it closes.
struct PhotoAdderContract {
    static constexpr const char* name = "ZK604S16";
    struct Args {
        // FINDPHOTO, LASTFOLDER, GOTOFOLDER, NEWFOLDER; any other: the folders page
        MB_FIELD(QString, goOption, {});
        MB_FIELD(qint64, parmPathCd, 0); // LASTFOLDER's and GOTOFOLDER's folder
        MB_FIELD(qint64, paSmnRecno, 0); // record number of a specimen of the plant to choose, 0 none
        MB_FIELD(qint64, plantno, 0);
        MB_FIELD(qint64, grno, 0);     // the caller's gardener, 0 none
        MB_FIELD(qint64, gnareacd, 0); // and area

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, puNewRecno, 0); // picno of the photo added last

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
