/*
 * Holds the one list of subsystems that the programs build on, pairing each folder name with the
 * function that registers its screens. ZK605 registers it as it is, while ZK604 and ZK629 copy it
 * and append their own.
 */
#include "common/SharedScreens.h"

#include "culture/screens/CultureScreens.h"
#include "events/screens/EventsScreens.h"
#include "gardenphotos/screens/GardenphotosScreens.h"
#include "gardens/screens/GardensScreens.h"
#include "labels/screens/LabelsScreens.h"
#include "notes/screens/NotesScreens.h"
#include "photolink/screens/PhotolinkScreens.h"
#include "photostore/screens/PhotostoreScreens.h"
#include "plantadd/screens/PlantaddScreens.h"
#include "plantdata/screens/PlantdataScreens.h"
#include "plantphotos/screens/PlantphotosScreens.h"
#include "profile/screens/ProfileScreens.h"
#include "specimens/screens/SpecimensScreens.h"
#include "taxonomy/screens/TaxonomyScreens.h"
#include "webprojects/screens/WebprojectsScreens.h"

namespace mb {

// The list is built on the first call and shared by reference from then on, so a program that
// needs changes works on a copy. The folder names are more than labels: ZK604 looks for "events"
// to swap in its own registration, and if that string changed here, its loop would match nothing
// and leave the plain events screens in place.
const QVector<HeldSubsystem>& sharedSubsystems()
{
    // One subsystem a line, so each can be added or changed on its own.
    // clang-format off
    static const QVector<HeldSubsystem> held{
        {"frame", &registerFrameScreens},
        {"plantdata", &registerPlantdataScreens},
        {"plantadd", &registerPlantaddScreens},
        {"profile", &registerProfileScreens},
        {"taxonomy", &registerTaxonomyScreens},
        {"culture", &registerCultureScreens},
        {"notes", &registerNotesScreens},
        {"gardens", &registerGardensScreens},
        {"specimens", &registerSpecimensScreens},
        {"events", &registerEventsScreens},
        {"photostore", &registerPhotostoreScreens},
        {"plantphotos", &registerPlantphotosScreens},
        {"photolink", &registerPhotolinkScreens},
        {"gardenphotos", &registerGardenphotosScreens},
        {"labels", &registerLabelsScreens},
        {"webprojects", &registerWebprojectsScreens},
    };
    // clang-format on
    return held;
}

} // namespace mb
