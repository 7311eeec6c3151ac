/*
 * Builds ZK629's list of subsystems once, on the first call, by putting three of its own behind
 * the shared ones.
 */
#include "ZK629/ZK629Screens.h"

#include "common/SharedScreens.h"
#include "containerphotos/screens/ContainerphotosScreens.h"
#include "containers/screens/ContainersScreens.h"
#include "specimenwindow/screens/SpecimenwindowScreens.h"

namespace mb {

const QVector<HeldSubsystem>& zk629Subsystems()
{
    static const QVector<HeldSubsystem> held = [] {
        // A copy, so the entries appended here do not reach the shared list.
        QVector<HeldSubsystem> h = sharedSubsystems();
        h.append({"specimenwindow", &registerSpecimenwindowScreens});
        h.append({"containers", &registerContainersScreens});
        h.append({"containerphotos", &registerContainerphotosScreens});
        return h;
    }();
    return held;
}

} // namespace mb
