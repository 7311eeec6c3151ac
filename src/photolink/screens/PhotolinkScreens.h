#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The screens of linking photos that have landed.
void registerPhotolinkScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
