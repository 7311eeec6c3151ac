#pragma once

#include "frame/screens/ScreenContract.h"
#include "photolink/screens/PhotoFileHandOver.h"

namespace mb {

// ZK630S03 "Linking a Photo to a Plant": links the handed-over photo file to
// plant `plantno` or another chosen there. The gardener and area of the
// arguments are not used. Nothing is read back: the caller looks the file up.
struct PlantLinkContract {
    static constexpr const char* name = "ZK630S03";
    using Args = PhotoLinkArgs;
    using Result = NoResult;
};

} // namespace mb
