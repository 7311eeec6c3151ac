#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S10, splitting part of a batch specimen off into a new specimen of the
// batch with a split event and a place of its own. The caller has filled the
// session's `area` for the specimen's gardener.
struct BatchSplitContract {
    static constexpr const char* name = "ZK604S10";
    struct Args {
        int grRow = 0;   // the specimen's gardener in gr
        int areaRow = 0; // its area in area
        int qty = 0;     // the specimen's quantity as shown
        qint64 specimen = 0;
        QString plantName = {};
        QString batchref = {};
        int batchQty = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("grRow"), grRow},
                    {QStringLiteral("areaRow"), areaRow},
                    {QStringLiteral("qty"), qty},
                    {QStringLiteral("specimen"), specimen},
                    {QStringLiteral("plantName"), plantName},
                    {QStringLiteral("batchref"), batchref},
                    {QStringLiteral("batchQty"), batchQty}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("grRow")).toInt(),
                    m.value(QStringLiteral("areaRow")).toInt(),
                    m.value(QStringLiteral("qty")).toInt(),
                    m.value(QStringLiteral("specimen")).toLongLong(),
                    m.value(QStringLiteral("plantName")).toString(),
                    m.value(QStringLiteral("batchref")).toString(),
                    m.value(QStringLiteral("batchQty")).toInt()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
