#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S77, the register of known databases. "Use This" hands the chosen
// master back (wf000); closed without it, both texts stay empty and the
// caller opens the master it had before.
struct MasterChooserContract {
    static constexpr const char* name = "ZK100S77";
    using Args = NoArgs;
    struct Result : ScreenOutcome {
        QString vsno = {};      // the master's volume serial, eight hex digits
        QString shortname = {}; // its short name in the register

        bool chosen() const { return !vsno.trimmed().isEmpty() || !shortname.trimmed().isEmpty(); }
        QVariantMap toMap() const
        {
            return {{QStringLiteral("vsno"), vsno}, {QStringLiteral("shortname"), shortname}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.vsno = raw.values.value(QStringLiteral("vsno")).toString();
            r.shortname = raw.values.value(QStringLiteral("shortname")).toString();
            return r;
        }
    };
};

} // namespace mb
