#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK000S03, the warning screen: the warning text of `callcode` with Yes and
// No; the answer comes back in goon, and the close box hands back the goon
// the opener gave.
struct WarningContract {
    static constexpr const char* name = "ZK000S03";
    struct Args {
        QString callcode = {}; // the text's code
        bool goon = false;     // the answer when the screen is closed without one

        QVariantMap toMap() const
        {
            return {{QStringLiteral("callcode"), callcode}, {QStringLiteral("goon"), goon}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("callcode")).toString(), m.value(QStringLiteral("goon")).toBool()};
        }
    };
    struct Result : ScreenOutcome {
        bool goon = false; // Yes

        QVariantMap toMap() const { return {{QStringLiteral("goon"), goon}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.goon = raw.values.value(QStringLiteral("goon")).toBool();
            return r;
        }
    };
};

} // namespace mb
