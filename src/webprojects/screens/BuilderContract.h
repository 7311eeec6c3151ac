#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK642S02, building one web project: its prefix, title, links, pages and
// folder, generating its site and viewing it. Opened on a project by its
// number, or on 0 for a new one, and on the gardener and area its page
// composer starts a photo's garden-area link on (0 0: the program's); it
// hands nothing back (callers read the tables again).
struct BuilderContract {
    static constexpr const char* name = "ZK642S02";
    struct Args {
        MB_FIELD(qint64, projno, 0);
        MB_FIELD(qint64, grno, 0);
        MB_FIELD(qint64, gnareacd, 0);

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
