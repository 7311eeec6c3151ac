#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK000S01, the help screen: the help text of `callcode`.
struct HelpContract {
    static constexpr const char* name = "ZK000S01";
    struct Args {
        QString callcode = {}; // the text's code (a screen name and two digits)
        QString uglink = {};   // the product's web address; empty: the session's on-line guide

        QVariantMap toMap() const
        {
            QVariantMap m;
            if (!callcode.isEmpty())
                m.insert(QStringLiteral("callcode"), callcode);
            if (!uglink.isEmpty())
                m.insert(QStringLiteral("uglink"), uglink);
            return m;
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("callcode")).toString(),
                    m.value(QStringLiteral("uglink")).toString()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
