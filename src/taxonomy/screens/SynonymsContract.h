#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S25, the synonyms or the accepted name of the plant in hand. Every
// change is written as it is made; OK sets goon, Close clears it. The caller
// reads the plant again.
struct SynonymsContract {
    static constexpr const char* name = "ZK604S25";
    struct Args {
        qint64 plantno = 0; // 0: the session's current plant

        QVariantMap toMap() const { return {{QStringLiteral("plantno"), plantno}}; }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        bool goon = false;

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
