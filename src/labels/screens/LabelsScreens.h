#pragma once

#include "frame/screens/ScreenRegistration.h"

namespace mb {

// The label pickers, the tape and small label screens, the label sheets and
// the sending of a plant by e-mail.
void registerLabelsScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
