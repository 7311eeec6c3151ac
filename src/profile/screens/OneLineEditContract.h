#pragma once

#include "plantadd/screens/AddPlantContract.h"
#include "profile/screens/PlantProfileContract.h"

namespace mb {

// ZK100S40, the one-line plant editor: adds a plant (handed back as ZK100S01
// hands it back) or edits plant `plantno` (nothing handed back). Its Plant
// Photos open on gardener `grno` and area `gnareacd` (the caller's chosen
// ones); while the caller hands over none, on the place in hand.
struct OneLineEditContract {
    static constexpr const char* name = "ZK100S40";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(bool, PLANTduping, false);     // false whenever adding
        MB_FIELD_WHEN_SET(qint64, plantno, 0);  // editing: the plant
        MB_FIELD_WHEN_SET(qint64, grno, 0);     // the gardener for Plant Photos, 0 none
        MB_FIELD_WHEN_SET(qint64, gnareacd, 0); // and the area of that gardener, 0 none

        MB_FIELDS(Args);

        // `a` on the gardener and area chosen in the session's lists, read
        // as the plant profile reads them.
        static Args onChosenPlace(const Session& s, Args a)
        {
            const PlantProfileContract::Args place = PlantProfileContract::Args::onChosenPlace(s, {});
            a.grno = place.grno;
            a.gnareacd = place.gnareacd;
            return a;
        }
    };
    using Result = AddedPlantResult; // after adding; nothing when editing
};

} // namespace mb
