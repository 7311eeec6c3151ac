#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S79: a label on a Dymo label printer for the plant in hand. Nothing is read back.
struct DymoLabelContract {
    static constexpr const char* name = "ZK100S79";
    static constexpr const char* program = "ZK604"; // the only program that carries it
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
