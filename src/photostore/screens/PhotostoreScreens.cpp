/*
 * Fills the screen registry with the photo screens, pairing each name with a factory that builds
 * the screen on demand. Shared services are handed to the factories here, so they must be set
 * before this runs.
 */
#include "photostore/screens/PhotostoreScreens.h"

#include "frame/screens/ProgramServices.h"
#include "photostore/screens/GardenPicturesScreen.h"
#include "photostore/screens/PeopleScreen.h"
#include "photostore/screens/PhotoFolderScreen.h"
#include "photostore/screens/PhotoRenameScreen.h"
#include "photostore/screens/ThumbFolderScreen.h"

namespace mb {

void registerPhotostoreScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(ThumbFolderScreen::kName, ThumbFolderScreen::factory(services.drives));
    registry.add(PhotoRenameScreen::kName,
                 PhotoRenameScreen::factory(services.drives, services.links, services.menu));
    registry.add(PhotoFolderScreen::kName, PhotoFolderScreen::factory());
    // Photographers and locations share one screen class, so each is registered under its own
    // contract's name and the kind given to the factory tells them apart.
    registry.add(QString::fromLatin1(PhotographerContract::name),
                 PeopleScreen::factory(photostore::PeopleKind::Photographer));
    registry.add(QString::fromLatin1(LocationContract::name),
                 PeopleScreen::factory(photostore::PeopleKind::Location));
    registry.add(GardenPicturesScreen::kName, GardenPicturesScreen::factory(services.drives, services.links));
}

} // namespace mb
