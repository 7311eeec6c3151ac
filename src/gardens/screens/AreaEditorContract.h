#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S12: adds a garden area at the line areaindx selects in the caller's
// `area` (the gardener's list), or changes or deletes one. The result's
// areadesc is the name last typed; the caller fills its lists again.
struct AreaEditorContract {
    static constexpr const char* name = "ZK100S12";
    struct Args {
        bool adding = false;
        qint64 grno = 0;     // the gardener
        qint64 gnareacd = 0; // changing: the area

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding},
                    {QStringLiteral("grno"), grno},
                    {QStringLiteral("gnareacd"), gnareacd}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding")).toBool(), m.value(QStringLiteral("grno")).toLongLong(),
                    m.value(QStringLiteral("gnareacd")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        QString areadesc = {}; // the name last typed; a heading's dashed form once made

        QVariantMap toMap() const { return {{QStringLiteral("areadesc"), areadesc}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.areadesc = raw.values.value(QStringLiteral("areadesc")).toString();
            return r;
        }
    };
};

} // namespace mb
