#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S03, adding a plant known only by its common name, which the caller
// hands over. The plant added comes back in the result; the program's plant
// in hand is left as it was.
struct CommonNamePlantContract {
    static constexpr const char* name = "ZK100S03";
    struct Args {
        MB_FIELD(QString, comname, {});

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, pubvar1, false); // true once the plant was added
        MB_FIELD(qint64, plantno, 0);   // the plant added; 0 none

        MB_FIELDS(Result);
        // A plant is handed back only once one was added.
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r = fromMap(raw.values);
            if (!r.pubvar1)
                r.plantno = 0;
            return r;
        }
    };
};

} // namespace mb
