#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S03, adding a plant known only by its common name, which the caller
// hands over. The screen blanks the current plant variables but the common
// name; after an add they hold the new plant, which comes back in the result.
struct CommonNamePlantContract {
    static constexpr const char* name = "ZK100S03";
    struct Args {
        QString comname = {};

        QVariantMap toMap() const { return {{QStringLiteral("comname"), comname}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("comname")).toString()}; }
    };
    struct Result : ScreenOutcome {
        bool pubvar1 = false; // true once the plant was added
        qint64 plantno = 0;   // the plant added; 0 none

        QVariantMap toMap() const
        {
            return {{QStringLiteral("pubvar1"), pubvar1}, {QStringLiteral("plantno"), plantno}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.pubvar1 = raw.values.value(QStringLiteral("pubvar1")).toBool();
            r.plantno = r.pubvar1 ? raw.values.value(QStringLiteral("plantno")).toLongLong() : 0;
            return r;
        }
    };
};

} // namespace mb
