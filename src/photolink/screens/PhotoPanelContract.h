#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S71 "Photo Details": the details of one photo record, its title and
// notes edited there; opened modeless (openModeless). Fix may repair the
// photo's folder: wasDeleted when the number of photo folders changed,
// wasChanged when a folder's text did (the session's pths is then new).
struct PhotoPanelContract {
    static constexpr const char* name = "ZK100S71";
    struct Args {
        qint64 picRecno = 0;   // the photo's picheads record
        QString paPaxFna = {}; // the file's full path as the caller found it; no folder part when not found

        QVariantMap toMap() const
        {
            return {{QStringLiteral("picRecno"), picRecno}, {QStringLiteral("paPaxFna"), paPaxFna}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("picRecno")).toLongLong(),
                    m.value(QStringLiteral("paPaxFna")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        bool wasDeleted = false;
        bool wasChanged = false;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("wasDeleted"), wasDeleted}, {QStringLiteral("wasChanged"), wasChanged}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.wasDeleted = raw.values.value(QStringLiteral("wasDeleted")).toBool();
            r.wasChanged = raw.values.value(QStringLiteral("wasChanged")).toBool();
            return r;
        }
    };
};

} // namespace mb
