#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The plant profile: the profile editor, the one-line plant screen, the
// printed profile and its photo picker.
void registerProfileScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
