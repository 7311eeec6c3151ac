#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// Finding and adding plants: the plant finder, adding a plant and adding a
// plant by its common name.
void registerPlantaddScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
