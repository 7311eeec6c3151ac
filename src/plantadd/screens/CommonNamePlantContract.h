#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S03, adding a plant known only by its common name, which the caller
// hands over in the current plant's `comname`. After an add pubvar1 is true
// and the current plant variables hold the new plant (its number in
// `plantno`); nPubVar1 is left as it was.
struct CommonNamePlantContract {
    static constexpr const char* name = "ZK100S03";
    struct Args {
        QString comname = {};

        QVariantMap toMap() const { return {}; }
        static Args fromMap(const QVariantMap&) { return {}; }
        void handOver(Session& s) const
        {
            s.setPlant(QStringLiteral("comname"), comname);
            s.pubvar1 = false;
        }
    };
    struct Result : ScreenOutcome {
        bool pubvar1 = false;
        qint64 plantno = 0; // the plant added; 0 none

        static Result from(const ChildResult&, const Session& s)
        {
            Result r;
            r.pubvar1 = s.pubvar1;
            r.plantno = s.pubvar1 ? s.plant(QStringLiteral("plantno")).toLongLong() : 0;
            return r;
        }
    };
};

} // namespace mb
