#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The events screen ZK100S26, the container and pot histories ZK100S43,
// ZK100S44 and ZK100S45, and the origins screens ZK641S02 and ZK641S03.
void registerEventsScreens(ScreenRegistry& registry, const ProgramServices& services);
// The same with the events report ZK629S02, which only ZK604 carries.
void registerEventsScreensWithReport(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
