#include "photolink/screens/PhotolinkScreens.h"

#include "frame/screens/ProgramServices.h"
#include "photolink/screens/AreaPhotosScreen.h"
#include "photolink/screens/PlantUsageScreen.h"
#include "photolink/screens/SelectPlantScreen.h"

namespace mb {

void registerPhotolinkScreens(ScreenRegistry& registry, const ProgramServices&)
{
    registry.add(PlantUsageScreen::kName, PlantUsageScreen::factory());
    registry.add(AreaPhotosScreen::kName, AreaPhotosScreen::factory());
    registry.add(SelectPlantScreen::kName, SelectPlantScreen::factory());
}

} // namespace mb
