#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The screens of a plant's photos that have landed.
void registerPlantphotosScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
