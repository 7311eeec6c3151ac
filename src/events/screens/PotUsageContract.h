#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S45, pot usage: every item of every container with what it holds
// now. A free item chosen comes back as its container and item; closed any
// other way the container is 0.
struct PotUsageContract {
    static constexpr const char* name = "ZK100S45";
    struct Args {
        QString mode = QStringLiteral("FREE"); // "ALL", "FREE" or "INUSE"

        QVariantMap toMap() const { return {{QStringLiteral("mode"), mode}}; }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("mode"), QStringLiteral("FREE")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 potcd = 0; // nPubVar1; 0: nothing chosen
        qint64 potno = 0; // nPubVar2

        QVariantMap toMap() const
        {
            return {{QStringLiteral("potcd"), potcd}, {QStringLiteral("potno"), potno}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.potcd = raw.values.value(QStringLiteral("potcd")).toLongLong();
            if (r.potcd != 0)
                r.potno = raw.values.value(QStringLiteral("potno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
