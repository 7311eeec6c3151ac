#pragma once

#include "frame/screens/ProgramServices.h"

#include <QStringList>
#include <QVector>

namespace mb {

class ScreenRegistry;

// Each subsystem's screens library exports one of these: it adds every
// screen of the subsystem to the program's registry.
using RegisterScreens = void (*)(ScreenRegistry& registry, const ProgramServices& services);

// A subsystem a program holds: its folder under src/ and its registration,
// null while the subsystem has no screens yet.
struct HeldSubsystem {
    const char* folder;
    RegisterScreens registerScreens;
};

// Registers the screens of every subsystem in `held`, in order (a later one
// may attach itself to a screen an earlier one registered).
void registerHeld(ScreenRegistry& registry, const QVector<HeldSubsystem>& held,
                  const ProgramServices& services);

// The screens whose contracts stand while the screens themselves are still
// to come: opening one tells the user it is not available yet. A screen
// leaves this list when its subsystem registers it.
const QStringList& screensToCome();

// The frame's screens: memo editor, surfboard, user-guide options, tutorial,
// help, warning and the photo-date text.
void registerFrameScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
