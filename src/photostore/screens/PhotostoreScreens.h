#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The photo-storage screens: the thumbnail folder, renaming a photo file,
// photo folders, photographers and locations, pictures for a garden area.
void registerPhotostoreScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
