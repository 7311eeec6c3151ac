#include "common/SharedScreens.h"
#include "common/Startup.h"
#include "frame/screens/Application.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/screens/GardenPhotoBrowserScreen.h"
#include "photostore/DriveList.h"
#include "platform/launch/Launcher.h"

// ZK605: the garden photo browser on its own, opening the database itself.
int main(int argc, char** argv)
{
    using mb::GardenPhotoBrowserScreen;
    // The browser makes its own data-format check as it opens.
    const mb::ProgramInfo info{QStringLiteral("ZK605"), GardenPhotoBrowserScreen::kTitle, 6, 18, false};
    // Live as long as the window: the screens' services point at them.
    mb::ProcessLauncher launcher;
    mb::PopupShortcutMenu menu;
    mb::ScreenRegistry registry;
    std::unique_ptr<mb::ScreenContext> context;
    return mb::runProgram(argc, argv, info, [&](mb::ProgramParts& p) {
        mb::StartResult started;
        if (!mb::startProgram(p.session, p.prompter, p.options, info, started))
            return mb::ProgramWindow{};
        mb::ProgramServices services;
        services.links = &p.links;
        services.launcher = &launcher;
        services.menu = &menu;
        services.drives = mb::photostore::fillDRVS(p.session);
        mb::registerHeld(registry, mb::sharedSubsystems(), services);
        context = std::make_unique<mb::ScreenContext>(mb::ScreenContext{p.session, p.prompter, registry});
        // No caller: the browser is the program's first and last window.
        std::unique_ptr<mb::Screen> window = registry.create(GardenPhotoBrowserScreen::kName, *context);
        QObject::connect(window.get(), &QDialog::finished, window.get(), [] { mb::Application::quit(); });
        return mb::ProgramWindow{std::move(window), p.session.progname};
    });
}
