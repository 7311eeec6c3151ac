#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S15, the photo manager of the plant in hand. Nothing is read back;
// the caller clicks its list line again.
struct PlantPhotosContract {
    static constexpr const char* name = "ZK604S15";
    struct Args {
        qint64 specimenno = 0; // the photos of one specimen; 0 the whole plant
        qint64 plantno = 0;    // the plant; 0 the plant in hand

        QVariantMap toMap() const
        {
            return {{QStringLiteral("specimenno"), specimenno}, {QStringLiteral("plantno"), plantno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("specimenno")).toLongLong(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
