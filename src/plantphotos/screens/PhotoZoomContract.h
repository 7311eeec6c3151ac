#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S25, one photo file scaled to the whole window with its proportions
// kept; modeless (openModeless), without a title bar. Nothing is read back.
struct PhotoZoomContract {
    static constexpr const char* name = "ZK100S25";
    struct Args {
        QString file = {}; // the photo file on this machine

        QVariantMap toMap() const { return {{QStringLiteral("file"), file}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("file")).toString()}; }
    };
    using Result = NoResult;
};

} // namespace mb
