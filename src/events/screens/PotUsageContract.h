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
        MB_FIELD(QString, mode, QStringLiteral("FREE")); // "ALL", "FREE" or "INUSE"

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, potcd, 0); // nPubVar1; 0: nothing chosen
        MB_FIELD(qint64, potno, 0); // nPubVar2

        MB_FIELDS(Result);
        // An item without its container is no choice.
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r = fromMap(raw.values);
            if (r.potcd == 0)
                r.potno = 0;
            return r;
        }
    };
};

} // namespace mb
