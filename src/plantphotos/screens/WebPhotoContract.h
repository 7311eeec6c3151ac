#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S31, an internet photo of a plant (the session's picno, plantno and
// genus). Nothing is read back.
struct WebPhotoContract {
    static constexpr const char* name = "ZK100S31";
    struct Args {
        bool showAll = false; // false: the one photo record in hand, to show or edit

        QVariantMap toMap() const { return {{QStringLiteral("showAll"), showAll}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("showAll")).toBool()}; }
    };
    using Result = NoResult;
};

} // namespace mb
