#pragma once

#include <QtGlobal>

namespace mb {
class Session;
}

namespace mb::plantdata {

// Loads every field of the live plant `plantno` (its first record) into the
// session's current plant variables and gives that record's number; 0,
// changing nothing, when the plant is not there.
qint64 makePlantCurrent(Session& s, qint64 plantno);

} // namespace mb::plantdata
