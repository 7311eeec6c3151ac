#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S05, the species of a genus to pick from, add to, change or delete.
// The caller hands over the genus and its own species; a choice hands back
// the species chosen; Close hands back the species the caller had (its
// present name; code 1 and a blank name when it has gone).
struct SpeciesPickerContract {
    static constexpr const char* name = "ZK100S05";
    struct Args {
        MB_FIELD(qint64, genuscd, 0);
        MB_FIELD(QString, genus, {});
        MB_FIELD(qint64, speciescd, 0);
        MB_FIELD(QString, species, {});
        // the plant whose sizes a species added here starts with; 0 the program's current plant
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, speciescd, 0);
        MB_FIELD(QString, species, {});                    // 30 blanks for the blank species
        MB_FIELD_KEYED(QString, hybridSP, "hybridsp", {}); // hybridsp

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
