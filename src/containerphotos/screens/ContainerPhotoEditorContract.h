#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK629S05, the editor of one container photo: its details and the fill's
// specimens marked on it. Opened on the photo and the fill it is listed
// through; it writes its tables itself and hands nothing back.
struct ContainerPhotoEditorContract {
    static constexpr const char* name = "ZK629S05";
    struct Args {
        MB_FIELD(qint64, picno, 0);
        MB_FIELD(int, startpage, 1);   // 1 the photo with its rectangles, 2 its details
        MB_FIELD(int, plantoption, 1); // taken and not used
        MB_FIELD(qint64, potcd, 0);
        MB_FIELD(qint64, potno, 0);
        MB_FIELD(qint64, fillno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
