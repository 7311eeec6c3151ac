#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The toolbars, the small dialogs and the venue, spree and target-database
// screens; and ZK604S01 again, now with its commands attached (the Sprees
// page and the dispatcher), so the commands come after mainwindow in ZK604's
// list.
void registerCommandsScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
