#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S57, one photo folder's files as pages of twenty thumbnails beside a
// large view, from which the chosen photo is linked to a garden area or a
// plant. The result: the photo shown when it closed (its row in the folder's
// list, from 1; 0 none) and whether a photo was linked while it was open.
struct FolderThumbsContract {
    static constexpr const char* name = "ZK100S57";
    struct Args {
        MB_FIELD(QString, folder, {}); // the folder on this machine, ending with a separator
        MB_FIELD(qint64, picpathcd, 0);
        MB_FIELD(int, goTo, 1);            // the row to show first; out of range shows the first
        MB_FIELD(bool, makeThumbs, false); // every thumbnail of the folder made anew first
        // The gardener and area the linking screens start on, 0 none.
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);
        // The plant the plant linker starts on until it takes one up, 0 none.
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(int, nowShowing, 0);  // nPubVar1
        MB_FIELD(bool, linked, false); // nPubVar2

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
