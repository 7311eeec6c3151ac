#include "specimenwindow/screens/SpecimenwindowScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "specimenwindow/screens/SpecimenWindow.h"

namespace mb {

void registerSpecimenwindowScreens(ScreenRegistry& registry, const ProgramServices&)
{
    registry.add(specimenwindow::SpecimenWindow::kName, specimenwindow::SpecimenWindow::factory());
}

} // namespace mb
