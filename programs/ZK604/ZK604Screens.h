#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The subsystems ZK604 holds, in registration order: the shared ones and
// its own window and commands (3, 4).
const QVector<HeldSubsystem>& zk604Subsystems();

} // namespace mb
