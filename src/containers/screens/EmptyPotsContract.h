#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK629S07, emptying chosen pots of one multiple-pot placing: the placing's
// specimen, its placing number and the container filling it stands in.
// Nothing is handed back: the caller reads the placing's event again
// (potsused).
struct EmptyPotsContract {
    static constexpr const char* name = "ZK629S07";
    struct Args {
        qint64 plantno = 0;
        qint64 specimenno = 0;
        qint64 multino = 0; // the placing
        qint64 potcd = 0;   // container
        qint64 potno = 0;   // item
        qint64 fillno = 0;  // fill

        QVariantMap toMap() const
        {
            return {{QStringLiteral("plantno"), plantno}, {QStringLiteral("specimenno"), specimenno},
                    {QStringLiteral("multino"), multino}, {QStringLiteral("potcd"), potcd},
                    {QStringLiteral("potno"), potno},     {QStringLiteral("fillno"), fillno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantno")).toLongLong(),
                    m.value(QStringLiteral("specimenno")).toLongLong(),
                    m.value(QStringLiteral("multino")).toLongLong(),
                    m.value(QStringLiteral("potcd")).toLongLong(),
                    m.value(QStringLiteral("potno")).toLongLong(),
                    m.value(QStringLiteral("fillno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
