/*
 * Fills a ScreenRegistry with pairs of screen name and factory. The frame's own screens are added
 * by name, while the subsystems a program holds are reached through the function pointers in its
 * list, so the frame needs no knowledge of their screens.
 */
#include "frame/screens/ScreenRegistration.h"

#include "frame/screens/HelpScreen.h"
#include "frame/screens/MemoEditor.h"
#include "frame/screens/PhotoDateScreen.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/SurfboardScreen.h"
#include "frame/screens/TutorialScreen.h"
#include "frame/screens/UserGuideOptions.h"
#include "frame/screens/WarningScreen.h"

namespace mb {

void registerHeld(ScreenRegistry& registry, const QVector<HeldSubsystem>& held,
                  const ProgramServices& services)
{
    // The null test lets a program hold a subsystem that has no screens yet; calling its null
    // pointer would crash.
    for (const HeldSubsystem& h : held)
        if (h.registerScreens)
            h.registerScreens(registry, services);
}

const QStringList& screensToCome()
{
    // By subsystem folder; the contracts are in each folder's screens/.
    static const QStringList names{
        // webprojects
        // containerphotos
    };
    // The list is static, so the reference stays valid after the return.
    return names;
}

void registerFrameScreens(ScreenRegistry& registry, const ProgramServices&)
{
    registry.add(MemoEditor::kName, MemoEditor::factory());
    registry.add(SurfboardScreen::kName, SurfboardScreen::factory());
    registry.add(UserGuideOptions::kName, UserGuideOptions::factory());
    registry.add(TutorialScreen::kName, TutorialScreen::factory());
    registry.add(HelpScreen::kName, HelpScreen::factory());
    registry.add(WarningScreen::kName, WarningScreen::factory());
    registry.add(PhotoDateScreen::kName, PhotoDateScreen::factory());
}

} // namespace mb
