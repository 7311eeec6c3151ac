#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S10, the gardens and areas of one gardener. It hands nothing back:
// the caller reads its pickers again and finds its gardener and area by code.
struct GardensAreasContract {
    static constexpr const char* name = "ZK100S10";
    struct Args {
        int grindx = 0; // the gardener's row in the session's gr

        QVariantMap toMap() const { return {{QStringLiteral("grindx"), grindx}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("grindx")).toInt()}; }
    };
    using Result = NoResult;
};

} // namespace mb
