#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S62, repairing, deleting or merging one photo folder (a paths row).
// The answer (wfZK100S62's actioncode): blank nothing changed, "C" the path
// was saved, "D" the folder was deleted or merged.
struct PhotoFolderContract {
    static constexpr const char* name = "ZK100S62";
    struct Args {
        qint64 pathcd = 0;

        QVariantMap toMap() const { return {{QStringLiteral("pathcd"), pathcd}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("pathcd")).toLongLong()}; }
    };
    struct Result : ScreenOutcome {
        QString actioncode = QStringLiteral(" ");

        QVariantMap toMap() const { return {{QStringLiteral("actioncode"), actioncode}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.actioncode = raw.values.value(QStringLiteral("actioncode"), QStringLiteral(" ")).toString();
            return r;
        }
    };
};

} // namespace mb
