#pragma once

#include "frame/screens/ScreenContract.h"

#include <optional>

namespace mb {

// ZK100S70, the plant toolbar, over the plant of a clicked line. A click on
// an entry leaves its code (PLToption of wf604) and closes the toolbar;
// Close, or a click outside it, leaves none.
struct PlantToolbarContract {
    static constexpr const char* name = "ZK100S70";
    struct Args {
        qint64 recno = 0; // plants record
        int dockTop = 0;  // global point where a shrunk toolbar docks, its top right corner
        int dockLeft = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("recno"), recno},
                    {QStringLiteral("dockTop"), dockTop},
                    {QStringLiteral("dockLeft"), dockLeft}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("recno")).toLongLong(), m.value(QStringLiteral("dockTop")).toInt(),
                    m.value(QStringLiteral("dockLeft")).toInt()};
        }
    };
    struct Result : ScreenOutcome {
        std::optional<QString> PLToption = {}; // the entry's code, trimmed; none without a choice

        QVariantMap toMap() const
        {
            return PLToption ? QVariantMap{{QStringLiteral("PLToption"), *PLToption}} : QVariantMap{};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            if (raw.values.contains(QStringLiteral("PLToption")))
                r.PLToption = raw.values.value(QStringLiteral("PLToption")).toString().trimmed();
            return r;
        }
    };
};

} // namespace mb
