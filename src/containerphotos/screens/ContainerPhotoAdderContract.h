#pragma once

#include "frame/screens/ScreenContract.h"
#include "photolink/screens/PhotoAdderContract.h"

namespace mb {

// ZK629S04 "Adding Photos for Containers": walks the photo folders file by
// file and links chosen files to one container fill (all 0: the user picks
// one on the screen). The result is the photo linked last (puNewRecno, 0 none).
struct ContainerPhotoAdderContract {
    static constexpr const char* name = "ZK629S04";
    struct Args {
        QString goOption = {}; // FINDPHOTO, LASTFOLDER, GOTOFOLDER or NEWFOLDER
        qint64 parmPathCd = 0; // LASTFOLDER's and GOTOFOLDER's folder
        qint64 potcd = 0;
        qint64 potno = 0;
        qint64 fillno = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("goOption"), goOption},
                    {QStringLiteral("parmPathCd"), parmPathCd},
                    {QStringLiteral("potcd"), potcd},
                    {QStringLiteral("potno"), potno},
                    {QStringLiteral("fillno"), fillno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("goOption")).toString(),
                    m.value(QStringLiteral("parmPathCd")).toLongLong(),
                    m.value(QStringLiteral("potcd")).toLongLong(),
                    m.value(QStringLiteral("potno")).toLongLong(),
                    m.value(QStringLiteral("fillno")).toLongLong()};
        }
    };
    using Result = PhotoAdderContract::Result; // puNewRecno: the picno linked last
};

} // namespace mb
