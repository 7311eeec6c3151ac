#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S59, one plant picked by typing the start of its genus, species or
// cultivar; its number comes back in nPubVar1 (0 for none).
struct PlantPickerContract {
    static constexpr const char* name = "ZK100S59";
    struct Args {
        QVariantMap toMap() const { return {}; }
        static Args fromMap(const QVariantMap&) { return {}; }
        void handOver(Session& s) const { s.nPubVar1 = 0; }
    };
    struct Result : ScreenOutcome {
        qint64 plantno = 0;

        static Result from(const ChildResult&, const Session& s)
        {
            Result r;
            r.plantno = qint64(s.nPubVar1);
            return r;
        }
    };
};

} // namespace mb
