/*
 * Fills a registry with name and factory pairs, so that the events screens can be created by
 * contract name. One function adds the common set, and the other calls it and adds one more
 * screen.
 */
#include "events/screens/EventsScreens.h"

#include "events/screens/EventsReportScreen.h"
#include "events/screens/HistoryScreens.h"
#include "events/screens/OriginScreens.h"
#include "events/screens/PotUsageScreen.h"
#include "events/screens/SpecimenEventsScreen.h"
#include "frame/screens/ScreenOpener.h"

namespace mb {

void registerEventsScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    // Only this factory and the next one are handed the program services; the others take
    // everything from the context and the arguments.
    registry.add(events::SpecimenEventsScreen::kName, events::SpecimenEventsScreen::factory(services));
    registry.add(events::PotUsageScreen::kName, events::PotUsageScreen::factory(services));
    registry.add(events::ContainerUsageScreen::kName, events::ContainerUsageScreen::factory());
    registry.add(events::PotHistoryScreen::kName, events::PotHistoryScreen::factory());
    registry.add(events::OriginScreen::kName, events::OriginScreen::factory());
    registry.add(events::OriginUsageScreen::kName, events::OriginUsageScreen::factory());
}

void registerEventsScreensWithReport(ScreenRegistry& registry, const ProgramServices& services)
{
    registerEventsScreens(registry, services);
    registry.add(events::EventsReportScreen::kName, events::EventsReportScreen::factory());
}

} // namespace mb
