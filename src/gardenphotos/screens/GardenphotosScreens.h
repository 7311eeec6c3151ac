#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The screens of garden photos that have landed.
void registerGardenphotosScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
