#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S04, the editor of one garden photo (the photo record in hand), in
// the session's grno and gnareacd. Nothing is read back.
struct GardenPhotoEditorContract {
    static constexpr const char* name = "ZK605S04";
    struct Args {
        MB_FIELD(int, startpage, 1);
        MB_FIELD(int, plantoption, 2); // 2: the plants with rectangles
        MB_FIELD(qint64, plantno, 0);  // the plant to select

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
