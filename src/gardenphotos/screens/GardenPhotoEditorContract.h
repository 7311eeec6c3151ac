#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK605S04, the editor of one garden photo (the photo record in hand), in
// the session's grno and gnareacd. Nothing is read back.
struct GardenPhotoEditorContract {
    static constexpr const char* name = "ZK605S04";
    struct Args {
        int startpage = 1;
        int plantoption = 2; // 2: the plants with rectangles
        qint64 plantno = 0;  // the plant to select

        QVariantMap toMap() const
        {
            return {{QStringLiteral("startpage"), startpage},
                    {QStringLiteral("plantoption"), plantoption},
                    {QStringLiteral("plantno"), plantno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("startpage"), 1).toInt(),
                    m.value(QStringLiteral("plantoption"), 2).toInt(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
