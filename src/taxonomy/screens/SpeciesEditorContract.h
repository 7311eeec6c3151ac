#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S06, adding a species to the genus handed over, or changing or
// deleting the species handed over. Nothing is read back: the picker fills
// its list again.
struct SpeciesEditorContract {
    static constexpr const char* name = "ZK100S06";
    struct Args {
        MB_FIELD(bool, addingsp, false);
        MB_FIELD(qint64, genuscd, 0);
        MB_FIELD(QString, genus, {});
        MB_FIELD(qint64, speciescd, 0); // the species changed or deleted
        MB_FIELD(QString, species, {});
        // the plant whose sizes a new species starts with; 0 the program's current plant
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
