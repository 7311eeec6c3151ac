#pragma once

#include "frame/screens/ScreenContract.h"
#include "profile/screens/PlantProfileContract.h"

namespace mb {

// ZK642S02, building one web project: its prefix, title, links, pages and
// folder, generating its site and viewing it. Opened on a project by its
// number, or on 0 for a new one, and on the gardener and area its page
// composer starts a photo's garden-area link on (the caller's, else the
// program's chosen ones; 0 0 none); it hands nothing back (callers read the
// tables again).
struct BuilderContract {
    static constexpr const char* name = "ZK642S02";
    struct Args {
        MB_FIELD(qint64, projno, 0);
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);
        // The plant whose genus the composer's plant finders start on; 0 the
        // plant in hand's.
        MB_FIELD_WHEN_SET(qint64, finderPlantno, 0);

        MB_FIELDS(Args);

        // Project `projno` on the program's chosen gardener and area, read as
        // the plant profile's callers read them.
        static Args onChosenPlace(const Session& s, qint64 projno)
        {
            const PlantProfileContract::Args place = PlantProfileContract::Args::onChosenPlace(s, {});
            return {projno, place.grno, place.gnareacd, 0};
        }
    };
    using Result = NoResult;
};

} // namespace mb
