#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S04, the editor of garden photo `picno`. It starts on the caller's
// gardener and area when the photo is linked to it, else on the photo's
// first area, and hands back the gardener and area it ended on.
struct GardenPhotoEditorContract {
    static constexpr const char* name = "ZK605S04";
    struct Args {
        MB_FIELD(qint64, picno, 0);
        MB_FIELD(qint64, grno, 0);     // the caller's gardener
        MB_FIELD(qint64, gnareacd, 0); // and area
        MB_FIELD(int, startpage, 1);
        MB_FIELD(int, plantoption, 2); // 2: the plants with rectangles
        MB_FIELD(qint64, plantno, 0);  // the plant to select
        // The plant whose genus "Get a plant" starts the finder on; 0 the
        // plant in hand's.
        MB_FIELD_WHEN_SET(qint64, finderPlantno, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, grno, 0); // the gardener and area in hand as it closed
        MB_FIELD(qint64, gnareacd, 0);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
