#pragma once

#include "frame/screens/ScreenContract.h"

#include <optional>

namespace mb {

// ZK100S29, hiding groups of culture requirements. "Use Hide" and "Use ALL"
// hand the choice back, and the caller offers its groups by it (useHide,
// useAll); closing it otherwise hands nothing back. The marks it sets are
// stored at once.
struct HideGroupsContract {
    static constexpr const char* name = "ZK100S29";
    using Args = NoArgs;
    struct Result : ScreenOutcome {
        // usehide: true after "Use Hide", false after "Use ALL"; none when closed otherwise.
        MB_FIELD(std::optional<bool>, usehide, {});

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
