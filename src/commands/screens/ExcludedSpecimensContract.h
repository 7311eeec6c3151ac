#pragma once

#include "frame/screens/ScreenContract.h"

#include <QStringList>
#include <QVariantList>

namespace mb {

// ZK100S86: the specimens of a plant that its specimen lines leave out,
// grouped by where they are (wfexclusions). Hands nothing back.
struct ExcludedSpecimensContract {
    static constexpr const char* name = "ZK100S86";
    struct Args {
        qint64 plantno = 0;
        QStringList lines = {}; // group headings and one text per specimen (mainwindow::excludedScreenLines)
        QStringList flags = {}; // each row's group ("A", "B", "C", "Z"; "1" skipped)

        QVariantMap toMap() const
        {
            QVariantList f;
            for (const QString& flag : flags)
                f << flag;
            return {{QStringLiteral("plantno"), plantno},
                    {QStringLiteral("lines"), lines},
                    {QStringLiteral("flags"), f}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plantno")).toLongLong(),
                    m.value(QStringLiteral("lines")).toStringList(),
                    m.value(QStringLiteral("flags")).toStringList()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
