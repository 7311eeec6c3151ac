#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S30: picks the database that is to receive a copy of a plant
// (wf604s30). Closed without a choice: both paths empty.
struct TargetDatabaseContract {
    static constexpr const char* name = "ZK604S30";
    using Args = NoArgs;
    struct Result : ScreenOutcome {
        QString copypath = {};  // the folder as the screen showed it, trimmed
        QString localpath = {}; // the same folder here

        QVariantMap toMap() const
        {
            return {{QStringLiteral("copypath"), copypath}, {QStringLiteral("localpath"), localpath}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.copypath = raw.values.value(QStringLiteral("copypath")).toString().trimmed();
            r.localpath = raw.values.value(QStringLiteral("localpath")).toString();
            return r;
        }
    };
};

} // namespace mb
