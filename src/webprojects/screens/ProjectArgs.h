#pragma once

#include "frame/screens/FieldMaps.h"

namespace mb {

// The arguments of the screens that work on one web project: its number.
struct ProjectArgs {
    MB_FIELD(qint64, projno, 0);

    MB_FIELDS(ProjectArgs);
};

} // namespace mb
