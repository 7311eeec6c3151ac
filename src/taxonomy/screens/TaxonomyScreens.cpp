#include "taxonomy/screens/TaxonomyScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "taxonomy/screens/GenusDivisions.h"
#include "taxonomy/screens/PlantRename.h"
#include "taxonomy/screens/SpeciesMergeScreen.h"
#include "taxonomy/screens/SpeciesPicker.h"

namespace mb {

QVector<std::pair<QString, ScreenFactory>> taxonomy::screens()
{
    return {
        {taxonomy::PlantRename::kName, taxonomy::PlantRename::factory()},
        {taxonomy::GenusDivisions::kName, taxonomy::GenusDivisions::factory()},
        {taxonomy::SpeciesPicker::kName, taxonomy::SpeciesPicker::factory()},
        {taxonomy::SpeciesEditor::kName, taxonomy::SpeciesEditor::factory()},
        {taxonomy::SpeciesMergeScreen::kName, taxonomy::SpeciesMergeScreen::factory()},
    };
}

void registerTaxonomyScreens(ScreenRegistry& registry, const ProgramServices&)
{
    for (const auto& [name, factory] : taxonomy::screens())
        registry.add(name, factory);
}

} // namespace mb
