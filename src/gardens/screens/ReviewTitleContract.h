#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S38: adds a review title for the reviewer, or changes or deletes the
// title of row `recno` (deleting its reviews with it). Nothing is read back.
struct ReviewTitleContract {
    static constexpr const char* name = "ZK100S38";
    struct Args {
        bool adding = false;
        qint64 revuer = 0;
        QString revuerText = {}; // shown
        qint64 recno = 0;        // changing: the revucds row

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding},
                    {QStringLiteral("revuer"), revuer},
                    {QStringLiteral("revuerText"), revuerText},
                    {QStringLiteral("recno"), recno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding")).toBool(),
                    m.value(QStringLiteral("revuer")).toLongLong(),
                    m.value(QStringLiteral("revuerText")).toString(),
                    m.value(QStringLiteral("recno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
