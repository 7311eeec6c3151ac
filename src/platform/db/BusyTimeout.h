#pragma once

namespace mb::db {

// How long a statement of every database opened from then on waits for
// another program before it is busy (tests wait none).
void setDefaultBusyTimeout(int ms);

} // namespace mb::db
