#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S82 (photographers) and ZK100S84 (photo-shoot locations): add one
// row, or change or delete the row of `recno`. Both answer in wf100S82.
struct PeopleArgs {
    MB_FIELD(bool, adding, true);
    MB_FIELD(qint64, recno, 0); // the row to change, when not adding

    MB_FIELDS(PeopleArgs);
};

struct PeopleResult : ScreenOutcome {
    MB_FIELD(qint64, photGrecno, 0); // the row added, changed or deleted
    MB_FIELD(bool, wasEdited, false);
    MB_FIELD(bool, wasadded, false);
    MB_FIELD(bool, wasdeleted, false);

    MB_RESULT_FIELDS(PeopleResult);
};

struct PhotographerContract {
    static constexpr const char* name = "ZK100S82";
    using Args = PeopleArgs;
    using Result = PeopleResult;
};

struct LocationContract {
    static constexpr const char* name = "ZK100S84";
    using Args = PeopleArgs;
    using Result = PeopleResult;
};

} // namespace mb
