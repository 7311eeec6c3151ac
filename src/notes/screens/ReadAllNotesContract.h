#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S24, everything written about a plant and its genus in one read-only
// text; nothing is read back.
struct ReadAllNotesContract {
    static constexpr const char* name = "ZK604S24";
    struct Args {
        QString plname = {};   // the name line it shows
        QString artnotes = {}; // the text

        QVariantMap toMap() const
        {
            return {{QStringLiteral("plname"), plname}, {QStringLiteral("artnotes"), artnotes}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("plname")).toString(),
                    m.value(QStringLiteral("artnotes")).toString()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
