#pragma once

#include "frame/Session.h"
#include "plantadd/screens/AddPlantContract.h"

namespace mb {

// ZK100S40, the one-line plant editor: adds a plant (handed back as ZK100S01
// hands it back) or edits plant `plantno` (nothing handed back). Its Plant
// Photos open on gardener `grno` and area `gnareacd` (the caller's place in
// hand); while the caller hands over none, on the session's.
struct OneLineEditContract {
    static constexpr const char* name = "ZK100S40";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(bool, PLANTduping, false);     // false whenever adding
        MB_FIELD_WHEN_SET(qint64, plantno, 0);  // editing: the plant
        MB_FIELD_WHEN_SET(qint64, grno, 0);     // the gardener for Plant Photos, 0 none
        MB_FIELD_WHEN_SET(qint64, gnareacd, 0); // and the area of that gardener, 0 none

        MB_FIELDS(Args);

        // `a` on the window's place in hand, where its Plant Photos have
        // always opened.
        static Args onPlaceInHand(const Session& s, Args a)
        {
            a.grno = s.flow().grno;
            a.gnareacd = s.flow().gnareacd;
            return a;
        }
    };
    using Result = AddedPlantResult; // after adding; nothing when editing
};

} // namespace mb
