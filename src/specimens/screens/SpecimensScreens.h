#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The specimen profile ZK100S23 and the screens it opens: the accession
// style, both splits, the new cultivar; and the plant move ZK604S09.
void registerSpecimensScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
