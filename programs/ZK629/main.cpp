#include "ZK629/ZK629Screens.h"
#include "common/Startup.h"
#include "frame/screens/Application.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "photostore/DriveList.h"
#include "specimenwindow/screens/SpecimenWindow.h"

int main(int argc, char** argv)
{
    using mb::specimenwindow::SpecimenWindow;
    // No data-format check: the window's caption always carries its release.
    const mb::ProgramInfo info{QStringLiteral("ZK629"), SpecimenWindow::kCaption, 6, SpecimenWindow::kRelease,
                               false};
    // Live as long as the window: the screens' services point at them.
    mb::PopupShortcutMenu menu;
    mb::ScreenRegistry registry;
    std::unique_ptr<mb::ScreenContext> context;
    return mb::runProgram(argc, argv, info, [&](mb::ProgramParts& p) {
        mb::StartResult started;
        if (!mb::startProgram(p.session, p.prompter, p.options, info, started))
            return mb::ProgramWindow{};
        mb::ProgramServices services;
        services.links = &p.links;
        services.drives = mb::photostore::fillDRVS(p.session);
        services.menu = &menu;
        // Screens still to come are not registered: the registry tells the
        // user they are not available yet.
        mb::registerHeld(registry, mb::zk629Subsystems(), services);
        context = std::make_unique<mb::ScreenContext>(mb::ScreenContext{p.session, p.prompter, registry});
        std::unique_ptr<mb::Screen> window = registry.create(SpecimenWindow::kName, *context);
        QObject::connect(window.get(), &QDialog::finished, window.get(), [] { mb::Application::quit(); });
        return mb::ProgramWindow{std::move(window), SpecimenWindow::progname()};
    });
}
