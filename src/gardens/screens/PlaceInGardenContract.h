#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S48: places the plant in a garden area (gardens rows added, changed
// or deleted). On closing it sets the session's grindx and areaindx back to
// the rows it was given; nothing else is read back.
struct PlaceInGardenContract {
    static constexpr const char* name = "ZK100S48";
    struct Args {
        int grindx = 0;     // the caller's gardener row; 0: the screen starts from its settings record
        int areaindx = 0;   // the caller's area row
        qint64 plantno = 0; // the plant (the session's plantno)

        QVariantMap toMap() const
        {
            return {{QStringLiteral("grindx"), grindx},
                    {QStringLiteral("areaindx"), areaindx},
                    {QStringLiteral("plantno"), plantno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("grindx")).toInt(), m.value(QStringLiteral("areaindx")).toInt(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
