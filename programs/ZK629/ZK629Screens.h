#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The subsystems ZK629 holds, in registration order: the shared ones and
// its own window, containers and container photos (19 to 21), null until
// their first screens land.
const QVector<HeldSubsystem>& zk629Subsystems();

} // namespace mb
