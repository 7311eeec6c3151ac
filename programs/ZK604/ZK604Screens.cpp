#include "ZK604/ZK604Screens.h"

#include "commands/screens/CommandsScreens.h"
#include "common/SharedScreens.h"
#include "containers/screens/ContainersScreens.h"
#include "events/screens/EventsScreens.h"
#include "mainwindow/screens/MainWindowScreens.h"

namespace mb {

namespace {

// The events screens with the events report, which this program alone
// carries, and the emptying of multiple pots its events screen opens.
void registerZK604EventsScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registerEventsScreensWithReport(registry, services);
    registerEmptyPotsScreen(registry, services);
}

} // namespace

const QVector<HeldSubsystem>& zk604Subsystems()
{
    static const QVector<HeldSubsystem> held = [] {
        QVector<HeldSubsystem> h = sharedSubsystems();
        for (HeldSubsystem& held : h)
            if (qstrcmp(held.folder, "events") == 0)
                held.registerScreens = &registerZK604EventsScreens;
        h.append({"mainwindow", &registerMainWindowScreens});
        h.append({"commands", &registerCommandsScreens}); // after mainwindow: attaches to ZK604S01
        return h;
    }();
    return held;
}

} // namespace mb
