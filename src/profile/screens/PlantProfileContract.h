#pragma once

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S36, the full plant profile of plant `plantno`, never adding. Its
// garden places start on gardener `grno` and area `gnareacd` (the caller's
// chosen ones); what the user chooses there stays the profile's own. It
// hands back the plant shown last (the user may step to others); the caller
// reads its plant again by its record number, deleted rows included, to
// learn whether it stands.
struct PlantProfileContract {
    static constexpr const char* name = "ZK100S36";
    struct Args {
        // "ZK604S01" from the window's commands, "ZK037S01" from the Gardens list
        MB_FIELD(QString, caller, {});
        MB_FIELD(qint64, plantno, 0);
        MB_FIELD_WHEN_SET(qint64, grno, 0);     // the gardener of the garden places, 0 none
        MB_FIELD_WHEN_SET(qint64, gnareacd, 0); // and the area of that gardener, 0 none

        MB_FIELDS(Args);

        // `a` on the gardener and area chosen in the session's lists (the
        // rows grindx of gr and areaindx of area); a list's no-record row is
        // none.
        static Args onChosenPlace(const Session& s, Args a)
        {
            a.grno = recordAt(s, s.gr, s.grindx).value_or(0);
            a.gnareacd = recordAt(s, s.area, s.areaindx).value_or(0);
            return a;
        }
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, plantno, 0); // the plant shown last

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
