#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK000S01, the help screen: the help text of the session's callcode.
struct HelpContract {
    static constexpr const char* name = "ZK000S01";
    struct Args {
        QString callcode = {}; // the text's code (a screen name and two digits); empty: callcode as it stands
        QString uglink = {};   // the product's web address; empty: the session's on-line guide

        QVariantMap toMap() const
        {
            QVariantMap m;
            if (!uglink.isEmpty())
                m.insert(QStringLiteral("uglink"), uglink);
            return m;
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {QString(), m.value(QStringLiteral("uglink")).toString()};
        }
        void handOver(Session& s) const
        {
            if (!callcode.isEmpty())
                s.callcode = callcode;
        }
    };
    using Result = NoResult;
};

} // namespace mb
