#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The culture set ZK100S30 (its three screens inside) and ZK100S29.
void registerCultureScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
