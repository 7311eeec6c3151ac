#pragma once

#include "frame/screens/ScreenContract.h"
#include "photolink/screens/PhotoAdderContract.h"

namespace mb {

// ZK629S04 "Adding Photos for Containers": walks the photo folders file by
// file and links chosen files to one container fill (all 0: the user picks
// one on the screen). The garden photo editor of a plant a shown photo
// marks opens on the caller's gardener `grno` and area `gnareacd`. The result
// is the photo linked last (puNewRecno, 0 none).
struct ContainerPhotoAdderContract {
    static constexpr const char* name = "ZK629S04";
    struct Args {
        MB_FIELD(QString, goOption, {}); // FINDPHOTO, LASTFOLDER, GOTOFOLDER or NEWFOLDER
        MB_FIELD(qint64, parmPathCd, 0); // LASTFOLDER's and GOTOFOLDER's folder
        MB_FIELD(qint64, potcd, 0);
        MB_FIELD(qint64, potno, 0);
        MB_FIELD(qint64, fillno, 0);
        MB_FIELD(qint64, grno, 0);     // the caller's gardener, 0 none
        MB_FIELD(qint64, gnareacd, 0); // and area

        MB_FIELDS(Args);
    };
    using Result = PhotoAdderContract::Result; // puNewRecno: the picno linked last
};

} // namespace mb
