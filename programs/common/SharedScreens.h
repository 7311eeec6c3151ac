#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The subsystems both programs hold (1, 2 and 5 to 18), in registration
// order. A subsystem's entry stays null until its first screen lands; its
// developer then puts the screens library's function here.
const QVector<HeldSubsystem>& sharedSubsystems();

} // namespace mb
