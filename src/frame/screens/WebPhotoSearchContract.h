#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S33, the web photo search in the embedded browser (its screen is in
// gardens/screens; the memo editor opens it too). Nothing is read
// back; its Close takes part in the quit chain like any screen's.
struct WebPhotoSearchContract {
    static constexpr const char* name = "ZK100S33";
    struct Args {
        QString mode = {};  // "MY": the plant in hand; "MASTER": the master plant in hand
        qint64 plantno = 0; // the plant, when the caller names it

        QVariantMap toMap() const
        {
            QVariantMap m{{QStringLiteral("mode"), mode}};
            if (plantno != 0)
                m.insert(QStringLiteral("plantno"), plantno);
            return m;
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("mode")).toString(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
