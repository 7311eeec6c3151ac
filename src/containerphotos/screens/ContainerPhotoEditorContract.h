#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK629S05, the editor of one container photo: its details and the fill's
// specimens marked on it. Opened on the photo and the fill it is listed
// through; it writes its tables itself and hands nothing back.
struct ContainerPhotoEditorContract {
    static constexpr const char* name = "ZK629S05";
    struct Args {
        qint64 picno = 0;
        int startpage = 1;   // 1 the photo with its rectangles, 2 its details
        int plantoption = 1; // taken and not used
        qint64 potcd = 0;
        qint64 potno = 0;
        qint64 fillno = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("picno"), picno},
                    {QStringLiteral("startpage"), startpage},
                    {QStringLiteral("plantoption"), plantoption},
                    {QStringLiteral("potcd"), potcd},
                    {QStringLiteral("potno"), potno},
                    {QStringLiteral("fillno"), fillno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("picno")).toLongLong(),
                    m.value(QStringLiteral("startpage"), 1).toInt(),
                    m.value(QStringLiteral("plantoption"), 1).toInt(),
                    m.value(QStringLiteral("potcd")).toLongLong(),
                    m.value(QStringLiteral("potno")).toLongLong(),
                    m.value(QStringLiteral("fillno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
