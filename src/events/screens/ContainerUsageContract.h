#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S43, how one container has been used; read only, hands nothing back.
struct ContainerUsageContract {
    static constexpr const char* name = "ZK100S43";
    struct Args {
        qint64 potcd = 0;
        QString potde = {};

        QVariantMap toMap() const
        {
            return {{QStringLiteral("potcd"), potcd}, {QStringLiteral("potde"), potde}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("potcd")).toLongLong(),
                    m.value(QStringLiteral("potde")).toString()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
