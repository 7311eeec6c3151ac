#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenRegistration.h"

#include <QString>
#include <QVector>

#include <utility>

namespace mb {

// The screens of gardens, people, suppliers and web searches.
void registerGardensScreens(ScreenRegistry& registry, const ProgramServices& services);

namespace gardens {
// The same screens by name, for a test's opener.
QVector<std::pair<QString, ScreenFactory>> screens(const ProgramServices& services);
} // namespace gardens

} // namespace mb
