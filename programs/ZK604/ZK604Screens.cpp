#include "ZK604/ZK604Screens.h"

#include "commands/screens/CommandsScreens.h"
#include "common/SharedScreens.h"
#include "mainwindow/screens/MainWindowScreens.h"

namespace mb {

const QVector<HeldSubsystem>& zk604Subsystems()
{
    static const QVector<HeldSubsystem> held = [] {
        QVector<HeldSubsystem> h = sharedSubsystems();
        h.append({"mainwindow", &registerMainWindowScreens});
        h.append({"commands", &registerCommandsScreens}); // after mainwindow: attaches to ZK604S01
        return h;
    }();
    return held;
}

} // namespace mb
