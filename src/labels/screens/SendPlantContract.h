#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S46: sends the plant in hand with its photos by e-mail. Nothing is read back.
struct SendPlantContract {
    static constexpr const char* name = "ZK100S46";
    static constexpr const char* program = "ZK604"; // the only program that carries it
    using Args = NoArgs;
    using Result = NoResult;
};

} // namespace mb
