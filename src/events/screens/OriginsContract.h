#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK641S02, adding, changing or deleting one specimen origin. Its result is
// the row wf100S23a: what was done and, after an add, the new code.
struct OriginsContract {
    static constexpr const char* name = "ZK641S02";
    struct Args {
        bool adding = true;
        int origincd = 0; // changing: the origin (OriginCdE)

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding}, {QStringLiteral("origincd"), origincd}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding"), true).toBool(),
                    m.value(QStringLiteral("origincd")).toInt()};
        }
    };
    struct Result : ScreenOutcome {
        enum Picked { Nothing = 0, Added = 1, Changed = 2, Deleted = 3 };
        int optPicked = Nothing;
        int newOrigcd = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("optPicked"), optPicked}, {QStringLiteral("newOrigcd"), newOrigcd}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.optPicked = raw.values.value(QStringLiteral("optPicked")).toInt();
            r.newOrigcd = raw.values.value(QStringLiteral("newOrigcd")).toInt();
            return r;
        }
    };
};

// ZK641S03, the specimens that use one origin; read only.
struct OriginUsageContract {
    static constexpr const char* name = "ZK641S03";
    struct Args {
        int origincd = 0;

        QVariantMap toMap() const { return {{QStringLiteral("origincd"), origincd}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("origincd")).toInt()}; }
    };
    using Result = NoResult;
};

} // namespace mb
