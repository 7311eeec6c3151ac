#pragma once

#include "frame/screens/ScreenContract.h"

#include <QList>
#include <QVariantList>

namespace mb {

// ZK629S02, the specimen events report with tasks to do, over the plants the
// caller's list holds (plorder). Opened without shade or offdoing
// (openPlain); nothing is read back.
struct EventsReportContract {
    static constexpr const char* name = "ZK629S02";
    static constexpr const char* program = "ZK604"; // the only program that carries it
    struct Args {
        QList<qint64> plants = {}; // plant numbers, in the list's order

        QVariantMap toMap() const
        {
            QVariantList list;
            for (qint64 p : plants)
                list << p;
            return {{QStringLiteral("plants"), list}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            Args a;
            for (const QVariant& v : m.value(QStringLiteral("plants")).toList())
                a.plants << v.toLongLong();
            return a;
        }
    };
    using Result = NoResult;
};

} // namespace mb
