#include "gardenphotos/screens/GardenphotosScreens.h"

#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenOpener.h"
#include "gardenphotos/screens/GardenPhotoEditorScreen.h"

namespace mb {

void registerGardenphotosScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(GardenPhotoEditorScreen::kName,
                 GardenPhotoEditorScreen::factory(services.drives, services.menu));
}

} // namespace mb
