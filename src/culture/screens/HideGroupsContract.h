#pragma once

#include "frame/screens/ScreenContract.h"

#include <optional>

namespace mb {

// ZK100S29, hiding groups of culture requirements. "Use Hide" and "Use ALL"
// leave the groups to offer in the session's gcnds and hand the choice back;
// closing it otherwise leaves gcnds as it was and hands nothing back. The
// marks it sets are stored at once.
struct HideGroupsContract {
    static constexpr const char* name = "ZK100S29";
    using Args = NoArgs;
    struct Result : ScreenOutcome {
        // usehide: true after "Use Hide", false after "Use ALL"; none when closed otherwise.
        std::optional<bool> usehide = {};

        QVariantMap toMap() const
        {
            if (!usehide)
                return {};
            return {{QStringLiteral("usehide"), *usehide}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            const QVariant v = raw.values.value(QStringLiteral("usehide"));
            if (v.isValid())
                r.usehide = v.toBool();
            return r;
        }
    };
};

} // namespace mb
