#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S87, a new name on disk for one photo file of a photo folder, its
// extension kept. It writes no table: the caller corrects the photo record
// and its file list from the result (wf100S87).
struct PhotoRenameContract {
    static constexpr const char* name = "ZK100S87";
    struct Args {
        QString folder = {};   // the stored folder text; a closing backslash is added when missing
        QString fileName = {}; // with its extension
        qint64 picno = 0;      // the file's photo, 0 when it is none

        QVariantMap toMap() const
        {
            return {{QStringLiteral("folder"), folder},
                    {QStringLiteral("fileName"), fileName},
                    {QStringLiteral("picno"), picno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("folder")).toString(),
                    m.value(QStringLiteral("fileName")).toString(),
                    m.value(QStringLiteral("picno")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        bool wasChanged = false;
        QString newStem = {}; // the new name part, trimmed

        QVariantMap toMap() const
        {
            return {{QStringLiteral("wasChanged"), wasChanged}, {QStringLiteral("newStem"), newStem}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.wasChanged = raw.values.value(QStringLiteral("wasChanged")).toBool();
            r.newStem = raw.values.value(QStringLiteral("newStem")).toString();
            return r;
        }
    };
};

} // namespace mb
