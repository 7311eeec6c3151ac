/*
 * Registers the four plant profile screens, each under its own kName with the factory that builds
 * it. All the factories are given the same drive source, obtained once from the program's
 * services, and the profile editor's factory also takes the links.
 */
#include "profile/screens/ProfileScreens.h"

#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenOpener.h"
#include "profile/screens/OneLineEntryScreen.h"
#include "profile/screens/PlantProfileScreen.h"
#include "profile/screens/ProfilePrintScreen.h"

namespace mb {

void registerProfileScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    const auto drives = plantdata::startDrives(services.drives);
    registry.add(profile::PlantProfileScreen::kName,
                 profile::PlantProfileScreen::factory(drives, services.links));
    registry.add(profile::OneLineEntryScreen::kName, profile::OneLineEntryScreen::factory(drives));
    registry.add(profile::ProfilePrintScreen::kName, profile::ProfilePrintScreen::factory(drives));
    registry.add(profile::PrintPhotoPickerScreen::kName, profile::PrintPhotoPickerScreen::factory(drives));
}

} // namespace mb
