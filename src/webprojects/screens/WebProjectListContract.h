#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S73, the web projects: the photo screens open it to choose the
// project they place photos into; it adds and edits projects through the
// builder. "Select" hands the chosen project back; every other way out none.
struct WebProjectListContract {
    static constexpr const char* name = "ZK100S73";
    struct Args {
        QString callProgNm = {}; // the calling program, "ZK604" or "ZK605"

        QVariantMap toMap() const { return {{QStringLiteral("callProgNm"), callProgNm}}; }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("callProgNm")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 projno = 0; // the chosen project, 0 for none

        bool chosen() const { return projno != 0; }
        QVariantMap toMap() const { return {{QStringLiteral("projno"), projno}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.projno = raw.values.value(QStringLiteral("projno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
