#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// ZK604S01 with the program's services and no commands; the commands'
// registration, later in ZK604's list, attaches them to it.
void registerMainWindowScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
