#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenRegistration.h"

#include <QString>
#include <QVector>

#include <utility>

namespace mb {

// The screens of plant names and taxonomy: renaming and deleting a plant,
// species, divisions, synonyms and the type-ahead picker.
void registerTaxonomyScreens(ScreenRegistry& registry, const ProgramServices& services);

namespace taxonomy {
// The same screens by name, for a test's opener.
QVector<std::pair<QString, ScreenFactory>> screens(const ProgramServices& services = {});
} // namespace taxonomy

} // namespace mb
