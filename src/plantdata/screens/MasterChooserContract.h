#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S77, the register of known databases. "Use This" hands the chosen
// master back (wf000); closed without it, both texts stay empty and the
// caller opens the master it had before.
struct MasterChooserContract {
    static constexpr const char* name = "ZK100S77";
    using Args = NoArgs;
    struct Result : ScreenOutcome {
        MB_FIELD(QString, vsno, {});      // the master's volume serial, eight hex digits
        MB_FIELD(QString, shortname, {}); // its short name in the register

        bool chosen() const { return !vsno.trimmed().isEmpty() || !shortname.trimmed().isEmpty(); }
        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
