/*
 * Fills the registry with the garden photo screens, each under its kName beside a factory that
 * builds it when asked; the browser and the editor have shared services bound into their factories
 * here, while the other three factories are made with nothing.
 */
#include "gardenphotos/screens/GardenphotosScreens.h"

#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenOpener.h"
#include "gardenphotos/screens/FolderThumbsScreen.h"
#include "gardenphotos/screens/GardenPhotoBrowserScreen.h"
#include "gardenphotos/screens/GardenPhotoEditorScreen.h"
#include "gardenphotos/screens/PhotoAreasScreen.h"
#include "gardenphotos/screens/RectangleSpecimenScreen.h"

namespace mb {

void registerGardenphotosScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(
        GardenPhotoBrowserScreen::kName,
        GardenPhotoBrowserScreen::factory(services.drives, services.menu, services.launcher, services.links));
    // The same drives, menu and links go to the browser and the editor.
    registry.add(GardenPhotoEditorScreen::kName,
                 GardenPhotoEditorScreen::factory(services.drives, services.menu, services.links));
    registry.add(FolderThumbsScreen::kName, FolderThumbsScreen::factory());
    registry.add(PhotoAreasScreen::kName, PhotoAreasScreen::factory());
    registry.add(RectangleSpecimenScreen::kName, RectangleSpecimenScreen::factory());
}

} // namespace mb
