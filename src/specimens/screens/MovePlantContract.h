#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S09 "Moving a Plant": moves a quantity of the plant in hand from one
// garden area to another area of any gardener, writing the gardens rows
// itself. Nothing is read back: the caller tests its membership again.
struct MovePlantContract {
    static constexpr const char* name = "ZK604S09";
    struct Args {
        QString plantName = {}; // the display name the caller shows
        int grindx = 0;         // the gardener row of gr the plant moves from
        int areaindx = 0;       // the area row of area
        qint64 qty = 0;         // the quantity shown there
        QString colour = {};    // the flower colour shown
        qint64 plantno = 0;     // the plant; the session's plantno too

        QVariantMap toMap() const
        {
            return {{QStringLiteral("plantName"), plantName}, {QStringLiteral("grindx"), grindx},
                    {QStringLiteral("areaindx"), areaindx},   {QStringLiteral("qty"), qty},
                    {QStringLiteral("colour"), colour},       {QStringLiteral("plantno"), plantno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantName")).toString(),
                    m.value(QStringLiteral("grindx")).toInt(),
                    m.value(QStringLiteral("areaindx")).toInt(),
                    m.value(QStringLiteral("qty")).toLongLong(),
                    m.value(QStringLiteral("colour")).toString(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
