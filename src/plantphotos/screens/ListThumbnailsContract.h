#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S22, thumbnails of the plants of the calling window's list. It moves
// the session's picno, so the caller keeps and restores its own.
struct ListThumbnailsContract {
    static constexpr const char* name = "ZK604S22";
    struct Args {
        QString list = {}; // "G" the Gardens list, "S" the Sprees list, "P" the Plants list

        QVariantMap toMap() const { return {{QStringLiteral("list"), list}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("list")).toString()}; }
    };
    using Result = NoResult;
};

} // namespace mb
