#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK642S06, tagging the photos of one photo folder to the project's pages:
// opened on the project and the folder (its paths row, text and code); it
// tells whether photos were placed and whether pages were added.
struct FolderTagContract {
    static constexpr const char* name = "ZK642S06";
    struct Args {
        qint64 projno = 0;
        qint64 paRecnum = 0;
        QString picpath = {};
        qint64 pathcd = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("projno"), projno},
                    {QStringLiteral("paRecnum"), paRecnum},
                    {QStringLiteral("picpath"), picpath},
                    {QStringLiteral("pathcd"), pathcd}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("projno")).toLongLong(),
                    m.value(QStringLiteral("paRecnum")).toLongLong(),
                    m.value(QStringLiteral("picpath")).toString(),
                    m.value(QStringLiteral("pathcd")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        bool picsadded = false;
        bool pageadded = false;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("picsadded"), picsadded}, {QStringLiteral("pageadded"), pageadded}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.picsadded = raw.values.value(QStringLiteral("picsadded")).toBool();
            r.pageadded = raw.values.value(QStringLiteral("pageadded")).toBool();
            return r;
        }
    };
};

} // namespace mb
