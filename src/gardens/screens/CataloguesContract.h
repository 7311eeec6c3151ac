#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S20, the suppliers' catalogues and buy lists (wfZK100S20).
struct CataloguesContract {
    static constexpr const char* name = "ZK604S20";
    struct Args {
        qint64 gnareacd = 0; // above 0: the supplier whose buy-list area of gardener 3 has this code

        QVariantMap toMap() const { return {{QStringLiteral("gnareacd"), gnareacd}}; }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("gnareacd")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 suppno = 0; // the buy-list area (of gardener 3) of the supplier chosen last; 0 none

        QVariantMap toMap() const { return {{QStringLiteral("suppno"), suppno}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.suppno = raw.values.value(QStringLiteral("suppno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
