#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S57, one photo folder's files as pages of twenty thumbnails beside a
// large view, from which the chosen photo is linked to a garden area or a
// plant. The result: the photo shown when it closed (its row in the folder's
// list, from 1; 0 none) and whether a photo was linked while it was open.
struct FolderThumbsContract {
    static constexpr const char* name = "ZK100S57";
    struct Args {
        QString folder = {}; // the folder on this machine, ending with a separator
        qint64 picpathcd = 0;
        int goTo = 1;            // the row to show first; out of range shows the first
        bool makeThumbs = false; // every thumbnail of the folder made anew first

        QVariantMap toMap() const
        {
            return {{QStringLiteral("folder"), folder},
                    {QStringLiteral("picpathcd"), picpathcd},
                    {QStringLiteral("goTo"), goTo},
                    {QStringLiteral("makeThumbs"), makeThumbs}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("folder")).toString(),
                    m.value(QStringLiteral("picpathcd")).toLongLong(),
                    m.value(QStringLiteral("goTo"), 1).toInt(),
                    m.value(QStringLiteral("makeThumbs")).toBool()};
        }
    };
    struct Result : ScreenOutcome {
        int nowShowing = 0;  // nPubVar1
        bool linked = false; // nPubVar2

        QVariantMap toMap() const
        {
            return {{QStringLiteral("nowShowing"), nowShowing}, {QStringLiteral("linked"), linked}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.nowShowing = raw.values.value(QStringLiteral("nowShowing")).toInt();
            r.linked = raw.values.value(QStringLiteral("linked")).toBool();
            return r;
        }
    };
};

} // namespace mb
