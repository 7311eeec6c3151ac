#pragma once

#include "frame/screens/ScreenContract.h"

#include <optional>

namespace mb {

// ZK100S70, the plant toolbar, over the plant of a clicked line. A click on
// an entry leaves its code (PLToption of wf604) and closes the toolbar;
// Close, or a click outside it, leaves none.
struct PlantToolbarContract {
    static constexpr const char* name = "ZK100S70";
    struct Args {
        MB_FIELD(qint64, recno, 0); // plants record
        MB_FIELD(int, dockTop, 0);  // global point where a shrunk toolbar docks, its top right corner
        MB_FIELD(int, dockLeft, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        // the entry's code, trimmed; none without a choice
        MB_FIELD_TRIMMED(std::optional<QString>, PLToption, {});

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
