#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S17, the reference sources to pick one from. A pick hands back its
// number; "Quit" and the close box pick nothing.
struct SourcePickerContract {
    static constexpr const char* name = "ZK100S17";
    using Args = NoArgs;
    struct Result : ScreenOutcome {
        bool picked = false; // accepted with a number; not in the map
        MB_FIELD(qint64, bookmagno, 0);

        MB_FIELDS(Result);
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r = fromMap(raw.values);
            r.picked = raw.code == 1 && raw.values.contains(QStringLiteral("bookmagno"));
            return r;
        }
    };
};

} // namespace mb
