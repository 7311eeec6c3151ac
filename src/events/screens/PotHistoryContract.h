#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S44, the container stays of one specimen; read only, hands nothing back.
struct PotHistoryContract {
    static constexpr const char* name = "ZK100S44";
    struct Args {
        qint64 plantno = 0;
        qint64 specimenno = 0;
        QString plname = {}; // the plant's display name, every option off

        QVariantMap toMap() const
        {
            return {{QStringLiteral("plantno"), plantno},
                    {QStringLiteral("specimenno"), specimenno},
                    {QStringLiteral("plname"), plname}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantno")).toLongLong(),
                    m.value(QStringLiteral("specimenno")).toLongLong(),
                    m.value(QStringLiteral("plname")).toString()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
