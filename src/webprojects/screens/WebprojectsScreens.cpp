/*
 * Enters the factories of the web-project screens into the registry under the screens' names,
 * handing each factory the program services it takes. Screens are not built here; a factory makes
 * one when it is called with a context and arguments.
 */
#include "webprojects/screens/WebprojectsScreens.h"

#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenRegistration.h"
#include "webprojects/screens/BuilderScreen.h"
#include "webprojects/screens/ComposeTextScreen.h"
#include "webprojects/screens/FolderTagScreen.h"
#include "webprojects/screens/LinkChoiceScreen.h"
#include "webprojects/screens/PageComposerScreen.h"
#include "webprojects/screens/PageInsertScreen.h"
#include "webprojects/screens/PhotoPlaceScreen.h"
#include "webprojects/screens/ProjectLinkScreen.h"
#include "webprojects/screens/WebProjectListScreen.h"

namespace mb {

// A screen whose name is not entered here has no factory from this function, so a new web-project
// screen needs its own add.
void registerWebprojectsScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    registry.add(WebProjectListScreen::kName,
                 WebProjectListScreen::factory(services.drives, services.launcher));
    registry.add(BuilderScreen::kName,
                 BuilderScreen::factory({services.drives, services.links, services.launcher}));
    // ProjectLinkScreen serves two names, so it is entered twice, under the names in its contracts
    // and with the ProjectLink value that tells them apart. The name and the value must belong
    // together, since the screen picks its wording and fields by the value.
    registry.add(QString::fromLatin1(MainSiteLinkContract::name),
                 ProjectLinkScreen::factory(webprojects::ProjectLink::MainSite, services.links));
    registry.add(PageComposerScreen::kName, PageComposerScreen::factory({services.drives, services.menu,
                                                                         services.launcher, services.links}));
    registry.add(PageInsertScreen::kName, PageInsertScreen::factory());
    registry.add(FolderTagScreen::kName, FolderTagScreen::factory(services.drives, services.links));
    registry.add(LinkChoiceScreen::kName, LinkChoiceScreen::factory());
    // ComposeTextScreen is shared in the same way, with Kind choosing between plant and area.
    registry.add(QString::fromLatin1(PlantTextContract::name),
                 ComposeTextScreen::factory(ComposeTextScreen::Kind::Plant, services.links));
    registry.add(QString::fromLatin1(AreaTextContract::name),
                 ComposeTextScreen::factory(ComposeTextScreen::Kind::Area, services.links));
    registry.add(PhotoPlaceScreen::kName, PhotoPlaceScreen::factory(services.drives));
    registry.add(QString::fromLatin1(GoAfterLinkContract::name),
                 ProjectLinkScreen::factory(webprojects::ProjectLink::GoAfter, services.links));
}

} // namespace mb
