#include "taxonomy/screens/TaxonomyScreens.h"

#include "frame/screens/ScreenOpener.h"
#include "taxonomy/screens/GenusDivisions.h"

namespace mb {

QVector<std::pair<QString, ScreenFactory>> taxonomy::screens()
{
    return {
        {taxonomy::GenusDivisions::kName, taxonomy::GenusDivisions::factory()},
    };
}

void registerTaxonomyScreens(ScreenRegistry& registry, const ProgramServices&)
{
    for (const auto& [name, factory] : taxonomy::screens())
        registry.add(name, factory);
}

} // namespace mb
