#pragma once

#include "frame/screens/ScreenContract.h"

#include <QStringList>

namespace mb {

// ZK100S56, one folder's photo files as pages of twenty thumbnails, one of
// them chosen. The result is the chosen file's row in the caller's list
// (from 1), 0 when the screen closed without a choice.
struct FolderGridContract {
    static constexpr const char* name = "ZK100S56";
    struct Args {
        QString folder = {};    // ending with a separator
        QStringList files = {}; // names with their extensions, in the caller's order

        QVariantMap toMap() const
        {
            return {{QStringLiteral("folder"), folder}, {QStringLiteral("files"), files}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("folder")).toString(),
                    m.value(QStringLiteral("files")).toStringList()};
        }
    };
    struct Result : ScreenOutcome {
        int row = 0;

        QVariantMap toMap() const { return {{QStringLiteral("row"), row}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.row = raw.values.value(QStringLiteral("row")).toInt();
            return r;
        }
    };
};

} // namespace mb
