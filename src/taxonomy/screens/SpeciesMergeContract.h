#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S04, building the new species' notes from the old and the new ones
// when plant `plantno` is renamed out of its old place (genuscd, speciescd,
// genus) into another species. The screen writes
// nothing: "Accept/Save Changes and Continue" hands the notes back (goon) for
// the rename to write with the rest of its changes; "Abort all changes"
// leaves goon false.
struct SpeciesMergeContract {
    static constexpr const char* name = "ZK100S04";
    struct Args {
        MB_FIELD(qint64, ngenuscd, 0);
        MB_FIELD(qint64, nspeciescd, 0);
        MB_FIELD(QString, newName, {});    // the plant's new name as one text
        MB_FIELD(QString, newSpecies, {}); // the typed new species
        MB_FIELD(qint64, plantno, 0);      // the plant renamed
        MB_FIELD(qint64, genuscd, 0);      // and its old place
        MB_FIELD(qint64, speciescd, 0);
        MB_FIELD(QString, genus, {});

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, goon, false);  // the user accepted
        MB_FIELD(QString, notes, {}); // the new species' notes, when accepted

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
