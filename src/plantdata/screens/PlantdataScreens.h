#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The master-database screens: the register of known databases and what a
// newly found folder becomes.
void registerPlantdataScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
