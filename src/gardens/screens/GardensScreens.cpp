/*
 * Pairs the names of the gardens screens with the factories that build them and puts the pairs in
 * the registry. No screen is built here: a factory does that when it is called with a context,
 * arguments and a parent.
 */
#include "gardens/screens/GardensScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "gardens/screens/AreaEditor.h"
#include "gardens/screens/CatalogueItemScreen.h"
#include "gardens/screens/CataloguesScreen.h"
#include "gardens/screens/GardensAreas.h"
#include "gardens/screens/GrowersScreen.h"
#include "gardens/screens/PlaceInGarden.h"
#include "gardens/screens/ProfileEditor.h"
#include "gardens/screens/ReviewersScreen.h"
#include "gardens/screens/WebSearchScreens.h"

namespace mb {

QVector<std::pair<QString, ScreenFactory>> gardens::screens(const ProgramServices& services)
{
    // AreaEditor stands under two names, each with a factory of its own. Factories of screens that
    // use the program's services are given them here, so opening a screen later needs only its
    // arguments.
    return {
        {GardensAreas::kName, GardensAreas::factory()},
        {AreaEditor::kAreaName, AreaEditor::areaFactory()},
        {AreaEditor::kDivisionName, AreaEditor::divisionFactory()},
        {PlaceInGarden::kName, PlaceInGarden::factory()},
        {ProfileEditor::kName, ProfileEditor::factory()},
        {GrowersScreen::kName, GrowersScreen::factory(services)},
        {CataloguesScreen::kName, CataloguesScreen::factory(services)},
        {CatalogueItemScreen::kName, CatalogueItemScreen::factory(services)},
        {ReviewersScreen::kName, ReviewersScreen::factory()},
        {ReviewTitleScreen::kName, ReviewTitleScreen::factory()},
        {WebPhotoSearch::kName, WebPhotoSearch::factory(services)},
        {DocumentViewer::kName, DocumentViewer::factory(services)},
        {TextSearch::kName, TextSearch::factory(services)},
        {RhsFinder::kName, RhsFinder::factory(services)},
        {BbcFinder::kName, BbcFinder::factory(services)},
    };
}

void registerGardensScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    // Goes through the whole table, so a screen added there is registered without a change here.
    for (const auto& [name, factory] : gardens::screens(services))
        registry.add(name, factory);
}

} // namespace mb
