#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S22, the accession-number style of the database: shows the one row of
// specstyl and writes it back on Apply.
struct AccessionStyleContract {
    static constexpr const char* name = "ZK100S22";
    using Args = NoArgs;
    struct Result : ScreenOutcome {
        bool stylechgd = false; // Apply was used

        QVariantMap toMap() const { return {{QStringLiteral("stylechgd"), stylechgd}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.stylechgd = raw.values.value(QStringLiteral("stylechgd")).toBool();
            return r;
        }
    };
};

} // namespace mb
