#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK629S03, the container photo browser, on one filling (all 0: none
// chosen). Opened modeless; nothing is handed back.
struct ContainerPhotosContract {
    static constexpr const char* name = "ZK629S03";
    static constexpr const char* program = "ZK629";
    struct Args {
        qint64 potcd = 0;
        qint64 potno = 0;
        qint64 fillno = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("potcd"), potcd},
                    {QStringLiteral("potno"), potno},
                    {QStringLiteral("fillno"), fillno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("potcd")).toLongLong(),
                    m.value(QStringLiteral("potno")).toLongLong(),
                    m.value(QStringLiteral("fillno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
