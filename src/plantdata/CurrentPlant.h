#pragma once

#include <QtGlobal>

namespace mb {
class Session;
}

namespace mb::plantdata {

// Loads every field of the live plant `plantno` into the session's current
// plant variables; false, changing nothing, when the plant is not there.
bool makePlantCurrent(Session& s, qint64 plantno);

} // namespace mb::plantdata
