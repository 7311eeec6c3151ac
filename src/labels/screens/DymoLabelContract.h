#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S79: a label on a Dymo label printer for plant `plantno`. Nothing is read back.
struct DymoLabelContract {
    static constexpr const char* name = "ZK100S79";
    static constexpr const char* program = "ZK604"; // the only program that carries it
    struct Args {
        MB_FIELD(qint64, plantno, 0); // the plant the label is for

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
