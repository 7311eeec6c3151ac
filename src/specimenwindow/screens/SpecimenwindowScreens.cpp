/*
 * Registers the window's factory under its kName, "ZK629S01", so that screen can be created by
 * name.
 */
#include "specimenwindow/screens/SpecimenwindowScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "specimenwindow/screens/SpecimenWindow.h"

namespace mb {

void registerSpecimenwindowScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(specimenwindow::SpecimenWindow::kName, specimenwindow::SpecimenWindow::factory(services));
}

} // namespace mb
