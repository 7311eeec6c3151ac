#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK642S07, a new empty page before or after the composer's current page:
// opened on the project, the page's position in display order (shown only)
// and its wsPageNo; it hands back the new page's wsPageNo when it made one.
struct PageInsertContract {
    static constexpr const char* name = "ZK642S07";
    struct Args {
        qint64 projno = 0;
        int position = 0;
        qint64 wsPageNo = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("projno"), projno},
                    {QStringLiteral("position"), position},
                    {QStringLiteral("wsPageNo"), wsPageNo}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("projno")).toLongLong(),
                    m.value(QStringLiteral("position")).toInt(),
                    m.value(QStringLiteral("wsPageNo")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        bool wasChanged = false;
        qint64 wsPageNo = 0; // the new page

        QVariantMap toMap() const
        {
            return {{QStringLiteral("wasChanged"), wasChanged}, {QStringLiteral("wsPageNo"), wsPageNo}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.wasChanged = raw.values.value(QStringLiteral("wasChanged")).toBool();
            r.wsPageNo = raw.values.value(QStringLiteral("wsPageNo")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
