#include "taxonomy/screens/TaxonomyScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "taxonomy/screens/GenusDivisions.h"
#include "taxonomy/screens/SpeciesPicker.h"

namespace mb {

QVector<std::pair<QString, ScreenFactory>> taxonomy::screens()
{
    return {
        {taxonomy::GenusDivisions::kName, taxonomy::GenusDivisions::factory()},
        {taxonomy::SpeciesPicker::kName, taxonomy::SpeciesPicker::factory()},
        {taxonomy::SpeciesEditor::kName, taxonomy::SpeciesEditor::factory()},
    };
}

void registerTaxonomyScreens(ScreenRegistry& registry, const ProgramServices&)
{
    for (const auto& [name, factory] : taxonomy::screens())
        registry.add(name, factory);
}

} // namespace mb
