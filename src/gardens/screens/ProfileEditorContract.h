#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S11: adds, changes or deletes one profile (gardener, supplier or
// reviewer). After an add the result's newgr holds the new grno. Callers
// find their profile again by grno; one that has gone was deleted.
struct ProfileEditorContract {
    static constexpr const char* name = "ZK100S11";
    struct Args {
        MB_FIELD(bool, adding, false);
        MB_FIELD(QString, code, {}); // "G", "P", "S", "O"; a caller passing the row's own code may pass "B"
        MB_FIELD(qint64, grno, 0);   // changing: the profile

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, newgr, 0); // the profile added; 0 when none was

        MB_RESULT_FIELDS(Result);
        bool added(const Session& s) const { return newgr > 0 && !s.isNoRecord(newgr); }
    };
};

} // namespace mb
