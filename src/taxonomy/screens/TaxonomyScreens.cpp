/*
 * Pairs each taxonomy screen's name with the factory that builds it and puts the pairs into the
 * registry. registerTaxonomyScreens takes its list from taxonomy::screens, so a screen added there
 * reaches both the program's registry and a test's opener.
 */
#include "taxonomy/screens/TaxonomyScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "taxonomy/screens/GenusDivisions.h"
#include "taxonomy/screens/PlantPicker.h"
#include "taxonomy/screens/PlantRename.h"
#include "taxonomy/screens/SpeciesMergeScreen.h"
#include "taxonomy/screens/SpeciesPicker.h"
#include "taxonomy/screens/SynonymScreens.h"

namespace mb {

QVector<std::pair<QString, ScreenFactory>> taxonomy::screens(const ProgramServices& services)
{
    // Only SynonymsScreen and SpeciesMergeScreen are given anything from services; with the
    // default argument they get the members of an empty ProgramServices.
    return {
        {taxonomy::PlantRename::kName, taxonomy::PlantRename::factory()},
        {taxonomy::GenusDivisions::kName, taxonomy::GenusDivisions::factory()},
        {taxonomy::PlantPicker::kName, taxonomy::PlantPicker::factory()},
        {taxonomy::SynonymsScreen::kName, taxonomy::SynonymsScreen::factory(services.menu, services.links)},
        {taxonomy::SynonymNameScreen::kName, taxonomy::SynonymNameScreen::factory()},
        {taxonomy::SpeciesPicker::kName, taxonomy::SpeciesPicker::factory()},
        {taxonomy::SpeciesEditor::kName, taxonomy::SpeciesEditor::factory()},
        {taxonomy::SpeciesMergeScreen::kName, taxonomy::SpeciesMergeScreen::factory(services.links)},
    };
}

void registerTaxonomyScreens(ScreenRegistry& registry, const ProgramServices& services)
{
    for (const auto& [name, factory] : taxonomy::screens(services))
        registry.add(name, factory);
}

} // namespace mb
