#pragma once

#include "frame/screens/ScreenContract.h"
#include "photolink/screens/PhotoFileHandOver.h"

namespace mb {

// ZK630S02 "Linking a Garden Area Photo": links the handed-over photo file
// to one garden area, starting on the gardener and area of the arguments (a
// gardener not listed: the main gardener; an area it has not: its first
// row). The plant of the arguments is not used. The result is wf630S02, the
// gardener and area linked ((0, 0) when nothing was).
struct AreaLinkContract {
    static constexpr const char* name = "ZK630S02";
    using Args = PhotoLinkArgs;
    struct Result : ScreenOutcome {
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);
        bool linked() const { return grno != 0 || gnareacd != 0; }

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
