#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The container screens of ZK629: emptying a filling ZK629S06 and chosen pots
// of a placing ZK629S07.
void registerContainersScreens(ScreenRegistry& registry, const ProgramServices& services);
// ZK629S07 alone, without its user-guide link, for ZK604's events screen.
void registerEmptyPotsScreen(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
