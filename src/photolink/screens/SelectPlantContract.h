#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK630S04 "Select a Plant": the plants of one genus ("G") or of one genus
// and species (any other), one chosen. The result is nPubVar1: the plant
// chosen, initno for the "None" row, 0 (as set before the open) when none.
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
        void handOver(Session& s) const { s.nPubVar1 = 0; }
    };
    struct Result : ScreenOutcome {
        qint64 plantno = 0;
        static Result from(const ChildResult&, const Session& s)
        {
            Result r;
            r.plantno = qint64(s.nPubVar1);
            return r;
        }
    };
};

} // namespace mb
