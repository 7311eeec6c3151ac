#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S89, a new cultivar raised from a specimen: a new plant that the
// specimen becomes the first specimen of.
struct NewCultivarContract {
    static constexpr const char* name = "ZK100S89";
    struct Args {
        qint64 plantRecno = 0;
        qint64 specimenRecno = 0;
        qint64 grno = 0; // the specimen's stored place
        qint64 gnareacd = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("plantRecno"), plantRecno},
                    {QStringLiteral("specimenRecno"), specimenRecno},
                    {QStringLiteral("grno"), grno},
                    {QStringLiteral("gnareacd"), gnareacd}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantRecno")).toLongLong(),
                    m.value(QStringLiteral("specimenRecno")).toLongLong(),
                    m.value(QStringLiteral("grno")).toLongLong(),
                    m.value(QStringLiteral("gnareacd")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
