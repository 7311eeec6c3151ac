/*
 * Ties the name of each photo linking screen to the factory that makes it.
 */
#include "photolink/screens/PhotolinkScreens.h"

#include "frame/screens/ProgramServices.h"
#include "photolink/screens/AreaLinkScreen.h"
#include "photolink/screens/AreaPhotosScreen.h"
#include "photolink/screens/FolderUsesScreen.h"
#include "photolink/screens/PhotoAdderScreen.h"
#include "photolink/screens/PhotoPanelScreen.h"
#include "photolink/screens/PlantLinkScreen.h"
#include "photolink/screens/PlantUsageScreen.h"
#include "photolink/screens/SelectPlantScreen.h"

namespace mb {

void registerPhotolinkScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(PlantUsageScreen::kName, PlantUsageScreen::factory());
    registry.add(AreaPhotosScreen::kName, AreaPhotosScreen::factory());
    registry.add(SelectPlantScreen::kName, SelectPlantScreen::factory());
    // The factories from here on also take the program's drive table. PhotoPanelScreen and
    // PlantLinkScreen hold it by shared pointer, and their constructors put a default table in
    // place of a null one, so a null services.drives still lets those two open.
    registry.add(FolderUsesScreen::kName, FolderUsesScreen::factory(services.drives));
    registry.add(PhotoPanelScreen::kName, PhotoPanelScreen::factory(services.drives));
    registry.add(AreaLinkScreen::kName, AreaLinkScreen::factory(services.drives));
    registry.add(PlantLinkScreen::kName, PlantLinkScreen::factory(services.drives));
    registry.add(PhotoAdderScreen::kName, PhotoAdderScreen::factory(services.drives));
}

} // namespace mb
