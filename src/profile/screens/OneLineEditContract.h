#pragma once

#include "plantadd/screens/AddPlantContract.h"

namespace mb {

// ZK100S40, the one-line plant editor: adds a plant (handed back as ZK100S01
// hands it back) or edits plant `plantno` (nothing handed back).
struct OneLineEditContract {
    static constexpr const char* name = "ZK100S40";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(bool, PLANTduping, false);    // false whenever adding
        MB_FIELD_WHEN_SET(qint64, plantno, 0); // editing: the plant

        MB_FIELDS(Args);
    };
    using Result = AddedPlantResult; // after adding; nothing when editing
};

} // namespace mb
