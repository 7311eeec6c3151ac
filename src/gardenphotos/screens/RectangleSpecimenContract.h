#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S88, one rectangle marked on a photo tied to a specimen of its plant
// that stands in the garden area named; the caller reads the rectangle again.
struct RectangleSpecimenContract {
    static constexpr const char* name = "ZK100S88";
    struct Args {
        QString plantName = {}; // shown as given
        qint64 grno = 0;        // the area whose specimens are offered
        qint64 gnareacd = 0;
        qint64 picdetsRecno = 0; // the rectangle
        QString areaName = {};   // shown as given
        qint64 plantno = 0;      // the rectangle's plant

        QVariantMap toMap() const
        {
            return {{QStringLiteral("plantName"), plantName}, {QStringLiteral("grno"), grno},
                    {QStringLiteral("gnareacd"), gnareacd},   {QStringLiteral("picdetsRecno"), picdetsRecno},
                    {QStringLiteral("areaName"), areaName},   {QStringLiteral("plantno"), plantno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantName")).toString(),
                    m.value(QStringLiteral("grno")).toLongLong(),
                    m.value(QStringLiteral("gnareacd")).toLongLong(),
                    m.value(QStringLiteral("picdetsRecno")).toLongLong(),
                    m.value(QStringLiteral("areaName")).toString(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
