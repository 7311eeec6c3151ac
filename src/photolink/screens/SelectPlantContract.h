#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK630S04 "Select a Plant": the plants of one genus ("G") or of one genus
// and species (any other), one chosen. The result is the plant chosen,
// initno for the "None" row, 0 when none.
struct SelectPlantContract {
    static constexpr const char* name = "ZK630S04";
    struct Args {
        QString mode = QStringLiteral("S");
        qint64 genuscd = 0;
        qint64 speciescd = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("mode"), mode},
                    {QStringLiteral("genuscd"), genuscd},
                    {QStringLiteral("speciescd"), speciescd}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("mode"), QStringLiteral("S")).toString(),
                    m.value(QStringLiteral("genuscd")).toLongLong(),
                    m.value(QStringLiteral("speciescd")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 plantno = 0; // nPubVar1

        QVariantMap toMap() const { return {{QStringLiteral("plantno"), plantno}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.plantno = raw.values.value(QStringLiteral("plantno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
