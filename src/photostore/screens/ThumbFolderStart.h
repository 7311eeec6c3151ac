#pragma once

#include "photostore/ThumbFolderFind.h"

namespace mb {
class Screen;
}

// The thumbnail folder a photo screen starts with, decided once for every
// photo screen: the location screen ZK100S75 first when nothing usable is
// recorded; "Please wait... looking for thumbnails folder" while a network
// folder is asked (off the window's thread, within the look-up's time-out);
// the "Status message" when the recorded folder is not ready, and then the
// database folder's VQ_thumbnails, save for a network folder, which is kept.
namespace mb::photostore {

struct ThumbFolderStart {
    // Empty: the location screen opens plainly; a code ("XXXX"): as a child
    // under the shade with that offdoing.
    QString offdoing;
    ThumbFolderLookup lookup;
};

ThumbFolderFound startThumbFolder(Screen& screen, const volumes::DriveTable& drives,
                                  const ThumbFolderStart& how = {});

} // namespace mb::photostore
