/*
 * Registers the two screens under their names; the chooser's factory also receives the drive
 * source and link opener taken from the program's services, while the option screen needs neither.
 */
#include "plantdata/screens/PlantdataScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "plantdata/screens/MasterChooser.h"
#include "plantdata/screens/MasterOption.h"

namespace mb {

void registerPlantdataScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(plantdata::MasterChooser::kName,
                 plantdata::MasterChooser::factory(plantdata::startDrives(services.drives), services.links));
    registry.add(plantdata::MasterOption::kName, plantdata::MasterOption::factory());
}

} // namespace mb
