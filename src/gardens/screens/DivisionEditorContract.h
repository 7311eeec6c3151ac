#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"
#include "gardens/screens/AreaEditorContract.h"

namespace mb {

// ZK100S13: adds a division heading at the line areaindx selects in the
// caller's `area`, or changes or deletes one. The result's areadesc is the
// heading (its dashed form after an Add or a Change).
struct DivisionEditorContract {
    static constexpr const char* name = "ZK100S13";
    struct Args {
        bool adding = false;
        int grRow = 0;       // the gardener's row of the session's gr
        qint64 gnareacd = 0; // changing: the heading

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding},
                    {QStringLiteral("grRow"), grRow},
                    {QStringLiteral("gnareacd"), gnareacd}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding")).toBool(), m.value(QStringLiteral("grRow")).toInt(),
                    m.value(QStringLiteral("gnareacd")).toLongLong()};
        }
    };
    using Result = AreaEditorContract::Result; // areadesc
};

} // namespace mb
