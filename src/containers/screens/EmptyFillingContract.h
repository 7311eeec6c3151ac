#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK629S06, taking every specimen out of one filling with one event. The
// gardener and area rows of the caller come along unused. Nothing is handed
// back: the caller closes once it has closed.
struct EmptyFillingContract {
    static constexpr const char* name = "ZK629S06";
    static constexpr const char* program = "ZK629";
    struct Args {
        int grindx = 0;
        int areaindx = 0;
        qint64 potcd = 0;
        qint64 potno = 0;
        qint64 fillno = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("grindx"), grindx},
                    {QStringLiteral("areaindx"), areaindx},
                    {QStringLiteral("potcd"), potcd},
                    {QStringLiteral("potno"), potno},
                    {QStringLiteral("fillno"), fillno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("grindx")).toInt(), m.value(QStringLiteral("areaindx")).toInt(),
                    m.value(QStringLiteral("potcd")).toLongLong(),
                    m.value(QStringLiteral("potno")).toLongLong(),
                    m.value(QStringLiteral("fillno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
