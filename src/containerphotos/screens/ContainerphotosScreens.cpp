/*
 * Enters three screens in the registry, each under its class's kName with a factory made from the
 * program's services. The services are handed over here, so they must exist before this runs; a
 * further screen of the group needs its own add line.
 */
#include "containerphotos/screens/ContainerphotosScreens.h"

#include "containerphotos/screens/ContainerPhotoAdderScreen.h"
#include "containerphotos/screens/ContainerPhotoEditorScreen.h"
#include "containerphotos/screens/ContainerPhotosScreen.h"
#include "frame/screens/ScreenOpener.h"

namespace mb {

void registerContainerphotosScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(containerphotos::ContainerPhotosScreen::kName,
                 containerphotos::ContainerPhotosScreen::factory(services));
    registry.add(containerphotos::ContainerPhotoAdderScreen::kName,
                 containerphotos::ContainerPhotoAdderScreen::factory(services));
    registry.add(containerphotos::ContainerPhotoEditorScreen::kName,
                 containerphotos::ContainerPhotoEditorScreen::factory(services));
}

} // namespace mb
