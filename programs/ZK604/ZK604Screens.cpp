#include "ZK604/ZK604Screens.h"

#include "commands/screens/CommandsScreens.h"
#include "common/SharedScreens.h"
#include "events/screens/EventsScreens.h"
#include "mainwindow/screens/MainWindowScreens.h"

namespace mb {

const QVector<HeldSubsystem>& zk604Subsystems()
{
    static const QVector<HeldSubsystem> held = [] {
        QVector<HeldSubsystem> h = sharedSubsystems();
        // The events report belongs to this program alone.
        for (HeldSubsystem& held : h)
            if (qstrcmp(held.folder, "events") == 0)
                held.registerScreens = &registerEventsScreensWithReport;
        h.append({"mainwindow", &registerMainWindowScreens});
        h.append({"commands", &registerCommandsScreens}); // after mainwindow: attaches to ZK604S01
        return h;
    }();
    return held;
}

} // namespace mb
