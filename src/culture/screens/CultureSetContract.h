#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S30, the three screens of culture grades, care plan and dimensions
// for every plant of the session's genuscd, on the line of its plantno.
// Nothing is read back.
struct CultureSetContract {
    static constexpr const char* name = "ZK100S30";
    struct Args {
        QString screen = {}; // "CG" culture grades, "PC" care plan, "PD" dimensions
        QString caller = {}; // "ZK100S36": its Profile buttons close the set; any other opens a profile

        QVariantMap toMap() const
        {
            return {{QStringLiteral("screen"), screen}, {QStringLiteral("caller"), caller}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("screen")).toString(),
                    m.value(QStringLiteral("caller")).toString()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
