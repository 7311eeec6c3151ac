#include "specimens/screens/SpecimensScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "specimens/screens/SpecimenProfileScreen.h"

namespace mb {

void registerSpecimensScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(specimens::SpecimenProfileScreen::kName,
                 specimens::SpecimenProfileScreen::factory(services));
}

} // namespace mb
