#pragma once

#include "frame/screens/ScreenContract.h"

#include <optional>

namespace mb {

// ZK100S69, the specimen toolbar, over the specimen of a clicked line. Its
// buttons leave a code (SMNoption of wf604: "EVENTS", "PROFIL", "NOTES",
// "PRINTE" or "SPREE", with addtospree "Y") and close it.
struct SpecimenToolbarContract {
    static constexpr const char* name = "ZK100S69";
    struct Args {
        MB_FIELD(qint64, recno, 0); // specimen record
        MB_FIELD(int, page, 0);     // the window's page, counted from 1
        MB_FIELD(qint64, grno, 0);  // the window's gardener and area (not needed to show)
        MB_FIELD(qint64, gnareacd, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD_TRIMMED(std::optional<QString>, SMNoption, {}); // trimmed; none when closed without a choice
        MB_FIELD_TRIMMED(std::optional<QString>, addtospree, {}); // "Y" with "SPREE"

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
