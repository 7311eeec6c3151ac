#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S85, splitting part of a specimen off into a copy of it under a new
// accession number.
struct SpecimenSplitContract {
    static constexpr const char* name = "ZK100S85";
    struct Args {
        QString plantName = {};
        QString gardref = {}; // the new accession number; may come empty (free style)
        qint64 specimen = 0;  // the record of the specimen split

        QVariantMap toMap() const
        {
            return {{QStringLiteral("plantName"), plantName},
                    {QStringLiteral("gardref"), gardref},
                    {QStringLiteral("specimen"), specimen}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantName")).toString(),
                    m.value(QStringLiteral("gardref")).toString(),
                    m.value(QStringLiteral("specimen")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 splitRecno = 0; // the new specimen, 0 when nothing was split

        QVariantMap toMap() const { return {{QStringLiteral("splitRecno"), splitRecno}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.splitRecno = raw.values.value(QStringLiteral("splitRecno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
