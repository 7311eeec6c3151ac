/*
 * Adds the culture set's window and the hide-groups screen to the registry, each under its own
 * name with the factory that makes it.
 */
#include "culture/screens/CultureScreens.h"

#include "culture/screens/CultureSetScreen.h"
#include "culture/screens/HideGroupsScreen.h"
#include "frame/screens/ScreenOpener.h"

namespace mb {

void registerCultureScreens(ScreenRegistry& registry, const ProgramServices&)
{
    registry.add(culture::CultureSetScreen::kName, culture::CultureSetScreen::factory());
    registry.add(culture::HideGroupsScreen::kName, culture::HideGroupsScreen::factory());
}

} // namespace mb
