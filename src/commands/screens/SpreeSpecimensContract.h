#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S27: the existing specimens of one plant, to link one to the spree
// chosen on the Sprees page or to go on and add a new one (wf604S27).
struct SpreeSpecimensContract {
    static constexpr const char* name = "ZK604S27";
    struct Args {
        qint64 plantno = 0;  // whose live specimens are listed
        QString plname = {}; // its display name, shown read-only

        QVariantMap toMap() const
        {
            return {{QStringLiteral("plantno"), plantno}, {QStringLiteral("plname"), plname}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantno")).toLongLong(),
                    m.value(QStringLiteral("plname")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 smnRecno = 0; // the chosen specimen; 0 = add a new one
        bool cancelled = false;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("smnRecno"), smnRecno}, {QStringLiteral("cancelled"), cancelled}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.smnRecno = raw.values.value(QStringLiteral("smnRecno")).toLongLong();
            r.cancelled = raw.values.value(QStringLiteral("cancelled")).toBool();
            return r;
        }
    };
};

} // namespace mb
