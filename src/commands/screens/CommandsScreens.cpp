/*
 * Puts the toolbars, dialogs and main window into the screen registry, pairing each screen's name
 * with a factory that can build it. Some factories are also given services to hand on, such as the
 * links or the drives.
 */
#include "commands/screens/CommandsScreens.h"

#include "commands/screens/ExcludedSpecimensScreen.h"
#include "commands/screens/PlantToolbar.h"
#include "commands/screens/SpeciesPlants.h"
#include "commands/screens/SpecimenToolbar.h"
#include "commands/screens/SpreeSpecimens.h"
#include "commands/screens/SpreesScreen.h"
#include "commands/screens/TargetDatabase.h"
#include "commands/screens/VenuesScreen.h"
#include "commands/screens/WindowCommands.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/DrivesAndGuide.h"

namespace mb {

void registerCommandsScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(PlantToolbar::kName, PlantToolbar::factory());
    registry.add(SpecimenToolbar::kName, SpecimenToolbar::factory(services.links));
    registry.add(commands::SpeciesPlants::kName, commands::SpeciesPlants::factory());
    registry.add(commands::ExcludedSpecimensScreen::kName, commands::ExcludedSpecimensScreen::factory());
    registry.add(commands::SpreeSpecimens::kName, commands::SpreeSpecimens::factory());
    registry.add(commands::VenuesScreen::kName, commands::VenuesScreen::factory());
    registry.add(commands::SpreesScreen::kName, commands::SpreesScreen::factory());
    // startDrives runs here, during registration, and its result goes into the factory; it does
    // not wait for the screen to open.
    registry.add(commands::TargetDatabase::kName,
                 commands::TargetDatabase::factory(plantdata::startDrives(services.drives), services.links));
    // The commands go into this local object before it is moved into registerIn; after the move,
    // nothing added to it would reach the window.
    MainWindowServices window(services);
    commands::addTo(window);
    MainWindow::registerIn(registry, std::move(window));
}

} // namespace mb
