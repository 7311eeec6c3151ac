#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S35, opened modeless: a web search for a text in the embedded
// browser. Nothing is read back.
struct TextSearchContract {
    static constexpr const char* name = "ZK100S35";
    struct Args {
        MB_FIELD(QString, text, {});

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
