#pragma once

namespace mb {

class ScreenRegistry;
struct ProgramServices;

// The screens of the specimens window: ZK629S01.
void registerSpecimenwindowScreens(ScreenRegistry& registry, const ProgramServices& services);

} // namespace mb
