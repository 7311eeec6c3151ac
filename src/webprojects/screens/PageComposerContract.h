#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK642S03, composing a web project's pages: opened by the builder on its
// project and on the gardener and area a photo's garden-area link starts on
// and the garden photo editor of a plant's photo opens on (0 0: none); it
// writes the pages and placements and hands nothing back.
struct PageComposerContract {
    static constexpr const char* name = "ZK642S03";
    struct Args {
        MB_FIELD(qint64, projno, 0);
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);
        // The plant whose genus its plant finders (its own and the garden
        // photo editor's) start on; 0 the plant in hand's.
        MB_FIELD_WHEN_SET(qint64, finderPlantno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
