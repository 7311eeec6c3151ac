#pragma once

#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"

#include <QString>
#include <QVector>

#include <utility>

namespace mb {

class ScreenRegistry;

namespace notes {
// Every screen of the notes subsystem with its factory (tests run them real).
QVector<std::pair<QString, ScreenFactory>> screens(const ProgramServices& services);
} // namespace notes

// The notes editor, its source picker, the knowledge notes and their read-all
// view, the knowledge-notes report and the genus-notes merge.
void registerNotesScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
