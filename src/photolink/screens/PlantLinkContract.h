#pragma once

#include "frame/screens/ScreenContract.h"
#include "photolink/screens/PhotoFileHandOver.h"

namespace mb {

// ZK630S03 "Linking a Photo to a Plant": links the handed-over photo file to
// plant `plantno` or another chosen there. The gardener and area of the
// arguments are not used. The caller looks the file up; the result is the
// plant it took up last (chosen, or searched for on the web), linked or not.
struct PlantLinkContract {
    static constexpr const char* name = "ZK630S03";
    using Args = PhotoLinkArgs;
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, plantno, 0); // 0 none: the plant it was opened on stayed

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
