#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZKT01S01, the running tutorial's step for the calling screen; opened
// without shade or offdoing (openPlain).
struct TutorialContract {
    static constexpr const char* name = "ZKT01S01";
    struct Args {
        QString caller = {}; // the calling screen's name

        QVariantMap toMap() const { return {{QStringLiteral("caller"), caller}}; }
        static Args fromMap(const QVariantMap& m) { return {m.value(QStringLiteral("caller")).toString()}; }
    };
    using Result = NoResult;
};

} // namespace mb
