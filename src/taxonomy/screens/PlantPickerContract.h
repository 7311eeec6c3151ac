#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S59, one plant picked by typing the start of its genus, species or
// cultivar; its number comes back (0 for none).
struct PlantPickerContract {
    static constexpr const char* name = "ZK100S59";
    struct Args {
        QVariantMap toMap() const { return {}; }
        static Args fromMap(const QVariantMap&) { return {}; }
    };
    struct Result : ScreenOutcome {
        qint64 plantno = 0; // nPubVar1

        QVariantMap toMap() const { return {{QStringLiteral("plantno"), plantno}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.plantno = raw.values.value(QStringLiteral("plantno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
