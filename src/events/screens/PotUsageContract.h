#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S45, pot usage: every item of every container with what it holds
// now. A free item chosen comes back in nPubVar1 (container) and nPubVar2
// (item); closed any other way nPubVar1 stays 0.
struct PotUsageContract {
    static constexpr const char* name = "ZK100S45";
    struct Args {
        QString mode = QStringLiteral("FREE"); // "ALL", "FREE" or "INUSE"

        QVariantMap toMap() const { return {{QStringLiteral("mode"), mode}}; }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("mode"), QStringLiteral("FREE")).toString()};
        }
        void handOver(Session& s) const { s.nPubVar1 = 0; }
    };
    struct Result : ScreenOutcome {
        qint64 potcd = 0; // 0: nothing chosen
        qint64 potno = 0;
        static Result from(const ChildResult&, const Session& s)
        {
            Result r;
            r.potcd = qint64(s.nPubVar1);
            if (r.potcd != 0)
                r.potno = qint64(s.nPubVar2);
            return r;
        }
    };
};

} // namespace mb
