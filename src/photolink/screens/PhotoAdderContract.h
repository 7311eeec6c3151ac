#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S16 "Adding Photos for Plants": walks the photo folders file by file
// and links chosen files to the plant in hand and, optionally, one of its
// specimens. The result is the photo linked last (puNewRecno, 0 none); the
// session's pths is rebuilt and its plantno is the screen's plant.
struct PhotoAdderContract {
    static constexpr const char* name = "ZK604S16";
    struct Args {
        QString goOption = {}; // FINDPHOTO, LASTFOLDER, GOTOFOLDER, NEWFOLDER; any other: the folders page
        qint64 parmPathCd = 0; // LASTFOLDER's and GOTOFOLDER's folder
        qint64 paSmnRecno = 0; // record number of a specimen of the plant to choose, 0 none

        QVariantMap toMap() const
        {
            return {{QStringLiteral("goOption"), goOption},
                    {QStringLiteral("parmPathCd"), parmPathCd},
                    {QStringLiteral("paSmnRecno"), paSmnRecno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("goOption")).toString(),
                    m.value(QStringLiteral("parmPathCd")).toLongLong(),
                    m.value(QStringLiteral("paSmnRecno")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 puNewRecno = 0; // picno of the photo added last

        QVariantMap toMap() const { return {{QStringLiteral("puNewRecno"), puNewRecno}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.puNewRecno = raw.values.value(QStringLiteral("puNewRecno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
