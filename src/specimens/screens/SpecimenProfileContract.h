#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S23, the specimen profile: adds a specimen to a plant or shows and
// changes one. It lists the areas of the gardener chosen on it for itself.
struct SpecimenProfileContract {
    static constexpr const char* name = "ZK100S23";
    struct Args {
        MB_FIELD(bool, adding, false);
        // adding: the gardener (grno) and area (gnareacd) to place the new
        // specimen in, 0 none; a number not listed stands for the first row.
        // Ignored when changing.
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);
        // 1 details, 5 remarks, 6 events; 99 with adding: details preset as "Use Last"
        MB_FIELD(int, page, 1);
        // changing: the specimen's record (the row specimen stands on)
        MB_FIELD_WHEN_SET(qint64, specimen, 0);
        // the plant added to; changing: the specimen's own plant wins
        MB_FIELD_WHEN_SET(qint64, plantno, 0);

        MB_FIELDS(Args);
    };
    // wf100S23, created empty when the profile opens and filled by the save
    // that happens; closed without saving, nothing is done.
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, smnRecno, 0); // the specimen worked on (after an add: the new record)
        MB_FIELD(bool, wasEdited, false);
        MB_FIELD(bool, wasadded, false);
        MB_FIELD(bool, wasdeleted, false);
        MB_FIELD(bool, stylechgd, false);
        MB_FIELD(qint64, splitRecno, 0); // 0 unless a batch was split

        bool changedNothing() const { return !wasEdited && !wasadded && !wasdeleted && splitRecno == 0; }
        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
