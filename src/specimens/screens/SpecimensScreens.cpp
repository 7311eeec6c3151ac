/*
 * Ties the name of each specimen screen to the factory that builds it, so that screens can be
 * opened by name through the registry.
 */
#include "specimens/screens/SpecimensScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "specimens/screens/AccessionStyleScreen.h"
#include "specimens/screens/BatchSplitScreen.h"
#include "specimens/screens/NewCultivarScreen.h"
#include "specimens/screens/PlantMoveScreen.h"
#include "specimens/screens/SpecimenProfileScreen.h"
#include "specimens/screens/SpecimenSplitScreen.h"

namespace mb {

void registerSpecimensScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    // Only the profile's factory needs the program services; the others are made without
    // arguments. Each name is the screen's own kName, which for the split screen comes from its
    // contract, so opener and registry use one string.
    registry.add(specimens::SpecimenProfileScreen::kName,
                 specimens::SpecimenProfileScreen::factory(services));
    registry.add(specimens::AccessionStyleScreen::kName, specimens::AccessionStyleScreen::factory());
    registry.add(specimens::SpecimenSplitScreen::kName, specimens::SpecimenSplitScreen::factory());
    registry.add(specimens::BatchSplitScreen::kName, specimens::BatchSplitScreen::factory());
    registry.add(specimens::NewCultivarScreen::kName, specimens::NewCultivarScreen::factory());
    registry.add(specimens::PlantMoveScreen::kName, specimens::PlantMoveScreen::factory());
}

} // namespace mb
