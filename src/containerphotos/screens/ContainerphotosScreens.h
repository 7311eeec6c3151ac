#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The container photo screens of ZK629: the browser ZK629S03.
void registerContainerphotosScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
