#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S90, working with containers: filling a free container item from the
// container list (adding), or changing the filling named. The gardener and
// area rows are those the caller shows. Nothing is handed back: the tables
// are the result.
struct ContainerScreenContract {
    static constexpr const char* name = "ZK100S90";
    static constexpr const char* program = "ZK629";
    struct Args {
        bool adding = true;
        int grindx = 0;
        int areaindx = 0;
        qint64 potcd = 0; // editing: the filling
        qint64 potno = 0;
        qint64 fillno = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding},     {QStringLiteral("grindx"), grindx},
                    {QStringLiteral("areaindx"), areaindx}, {QStringLiteral("potcd"), potcd},
                    {QStringLiteral("potno"), potno},       {QStringLiteral("fillno"), fillno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding"), true).toBool(),
                    m.value(QStringLiteral("grindx")).toInt(),
                    m.value(QStringLiteral("areaindx")).toInt(),
                    m.value(QStringLiteral("potcd")).toLongLong(),
                    m.value(QStringLiteral("potno")).toLongLong(),
                    m.value(QStringLiteral("fillno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
