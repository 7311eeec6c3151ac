#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK000S03, the warning screen: the warning text of `callcode` with Yes and
// No; the answer comes back in goon, and the close box leaves goon as the
// opener set it.
struct WarningContract {
    static constexpr const char* name = "ZK000S03";
    struct Args {
        QString callcode = {};
        bool goon = false; // the answer when the screen is closed without one

        QVariantMap toMap() const { return {}; }
        static Args fromMap(const QVariantMap&) { return {}; }
        void handOver(Session& s) const
        {
            s.callcode = callcode;
            s.goon = goon;
        }
    };
    struct Result : ScreenOutcome {
        bool goon = false; // Yes

        static Result from(const ChildResult&, const Session& s)
        {
            Result r;
            r.goon = s.goon;
            return r;
        }
    };
};

} // namespace mb
