/*
 * Ties the name of each container screen to a factory in the registry. Both functions register the
 * pot-emptying screen under the same kName and differ in the guide flag, so the one a program
 * calls decides whether its user-guide link appears.
 */
#include "containers/screens/ContainersScreens.h"

#include "containers/screens/ContainerScreen.h"
#include "containers/screens/EmptyFillingScreen.h"
#include "containers/screens/EmptyPotsScreen.h"
#include "frame/screens/ScreenOpener.h"

namespace mb {

void registerContainersScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(containers::ContainerScreen::kName, containers::ContainerScreen::factory(services));
    registry.add(containers::EmptyFillingScreen::kName, containers::EmptyFillingScreen::factory());
    registry.add(containers::EmptyPotsScreen::kName, containers::EmptyPotsScreen::factory(services, true));
}

void registerEmptyPotsScreen(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(containers::EmptyPotsScreen::kName, containers::EmptyPotsScreen::factory(services, false));
}

} // namespace mb
