/*
 * Fills a screen registry with the photo screens, giving each a kName as its key and a factory
 * that makes the screen. Each factory is handed just the services named on its line, so a screen
 * that comes to need another service has to receive it here first.
 */
#include "plantphotos/screens/PlantphotosScreens.h"

#include "frame/screens/ProgramServices.h"
#include "plantphotos/screens/ChoosePhotoScreen.h"
#include "plantphotos/screens/FolderGridScreen.h"
#include "plantphotos/screens/LargeViewerScreen.h"
#include "plantphotos/screens/ListThumbnailsScreen.h"
#include "plantphotos/screens/PhotoCreditsScreen.h"
#include "plantphotos/screens/PhotoDetailScreen.h"
#include "plantphotos/screens/PhotoSetScreen.h"
#include "plantphotos/screens/PhotoViewerScreen.h"
#include "plantphotos/screens/PlantPhotosScreen.h"
#include "plantphotos/screens/WebPhotoScreen.h"

namespace mb {

void registerPlantphotosScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(PhotoViewerScreen::kName, PhotoViewerScreen::factory(services.drives));
    registry.add(PhotoZoomScreen::kName, PhotoZoomScreen::factory());
    registry.add(LargeViewerScreen::kName, LargeViewerScreen::factory());
    registry.add(PhotoCreditsScreen::kName, PhotoCreditsScreen::factory());
    registry.add(ChoosePhotoScreen::kName, ChoosePhotoScreen::factory(services.drives));
    registry.add(FolderGridScreen::kName, FolderGridScreen::factory());
    registry.add(PhotoSetScreen::kName, PhotoSetScreen::factory());
    registry.add(PhotoDetailScreen::kName, PhotoDetailScreen::factory(services.drives));
    // The whole of services goes in, but the factory copies only services.browser into the
    // function it returns, so the web photo screen's entry does not depend on how long services
    // lives.
    registry.add(WebPhotoScreen::kName, WebPhotoScreen::factory(services));
    registry.add(ListThumbnailsScreen::kName, ListThumbnailsScreen::factory(services.drives));
    registry.add(PlantPhotosScreen::kName,
                 PlantPhotosScreen::factory(services.drives, services.menu, services.links, services.launcher,
                                            services.browser));
}

} // namespace mb
