#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S02, picking photo files of the photo folders and linking them to a
// garden area, opened by the garden photo browser's "Add a photo" menu. The
// gardener and area come and go in the session's grindx and areaindx; the
// result is wf605's wfPicno and wasChanged.
struct GardenPicturesContract {
    static constexpr const char* name = "ZK605S02";
    struct Args {
        QString option = {}; // FINDPHOTO, LASTFOLDER, GOTOFOLDER, NEWFOLDER; any other: page 2
        qint64 pathcd = 0;   // GOTOFOLDER's folder

        QVariantMap toMap() const
        {
            return {{QStringLiteral("option"), option}, {QStringLiteral("pathcd"), pathcd}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("option")).toString(),
                    m.value(QStringLiteral("pathcd")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 wfPicno = 0; // the last photo linked
        bool wasChanged = false;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("wfPicno"), wfPicno}, {QStringLiteral("wasChanged"), wasChanged}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.wfPicno = raw.values.value(QStringLiteral("wfPicno")).toLongLong();
            r.wasChanged = raw.values.value(QStringLiteral("wasChanged")).toBool();
            return r;
        }
    };
};

} // namespace mb
