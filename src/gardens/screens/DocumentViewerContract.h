#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S34, opened modeless: one web address in the embedded browser, or a
// local document in the desktop's own viewer. Nothing is read back.
struct DocumentViewerContract {
    static constexpr const char* name = "ZK100S34";
    struct Args {
        QString address = {}; // a web address or the full path of a local file

        QVariantMap toMap() const { return {{QStringLiteral("address"), address}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("address")).toString()}; }
    };
    using Result = NoResult;
};

} // namespace mb
