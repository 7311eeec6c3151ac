#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S01, the garden photo browser. The caller names itself ("ZK604",
// "ZK629") and its gardener and area; it has also handed them over through its
// settings record (ZK604S0102 or ZK629S0102, plantdata's
// handOverToPhotoBrowser), which the browser takes as it opens. The browser
// sets progname to its own while it runs. Nothing is read back.
struct GardenPhotoBrowserContract {
    static constexpr const char* name = "ZK605S01";
    struct Args {
        QString caller;
        qint64 grno = 0;
        qint64 gnareacd = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("caller"), caller},
                    {QStringLiteral("grno"), grno},
                    {QStringLiteral("gnareacd"), gnareacd}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("caller")).toString(),
                    m.value(QStringLiteral("grno")).toLongLong(),
                    m.value(QStringLiteral("gnareacd")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
