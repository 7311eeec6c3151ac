/*
 * Gives the registry a factory and a name for each of the three plant-adding screens.
 */
#include "plantadd/screens/PlantaddScreens.h"

#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenOpener.h"
#include "plantadd/screens/AddPlantScreen.h"
#include "plantadd/screens/CommonNamePlantScreen.h"
#include "plantadd/screens/PlantFinderScreen.h"

namespace mb {

void registerPlantaddScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    // Started once here, so the finder and the add-plant screen share one drive source; the
    // common-name screen needs neither drives nor links.
    const auto drives = plantdata::startDrives(services.drives);
    registry.add(plantadd::PlantFinderScreen::kName,
                 plantadd::PlantFinderScreen::factory(drives, services.links));
    registry.add(plantadd::AddPlantScreen::kName, plantadd::AddPlantScreen::factory(drives, services.links));
    registry.add(plantadd::CommonNamePlantScreen::kName, plantadd::CommonNamePlantScreen::factory());
}

} // namespace mb
