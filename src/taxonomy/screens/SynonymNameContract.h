#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S26, a synonym of a plant that is only a name: "Use this name" writes
// the link and hands back that one was made.
struct SynonymNameContract {
    static constexpr const char* name = "ZK604S26";
    struct Args {
        qint64 plantno = 0; // the accepted plant

        QVariantMap toMap() const { return {{QStringLiteral("plantno"), plantno}}; }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        bool added = false; // the tempPlants row of the old hand-over

        QVariantMap toMap() const { return {{QStringLiteral("added"), added}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.added = raw.values.value(QStringLiteral("added")).toBool();
            return r;
        }
    };
};

} // namespace mb
