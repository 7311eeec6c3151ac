#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S58: who grows and who sells the plant in hand. Nothing is read back.
struct GrowersContract {
    static constexpr const char* name = "ZK100S58";
    struct Args {
        QString page = {}; // "G" gardeners, "P" plant suppliers, "S" seed suppliers, "B" both kinds

        QVariantMap toMap() const { return {{QStringLiteral("page"), page}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("page")).toString()}; }
    };
    using Result = NoResult;
};

} // namespace mb
