#pragma once

namespace mb {

class ScreenRegistry;
struct ProgramServices;

// The web-project screens, for both programs.
void registerWebprojectsScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
