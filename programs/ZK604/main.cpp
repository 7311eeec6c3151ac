/*
 * Sets up what the screens lean on, then hands runProgram a function that opens ZK604's database,
 * registers the screens and creates the main window. That function runs once the session, prompter
 * and link opener exist. An empty ProgramWindow from it ends the run with exit code 1; otherwise
 * the window is shown, and the event loop runs until the window is finished.
 */
#include "ZK604/ZK604Screens.h"
#include "common/Startup.h"
#include "frame/screens/Application.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "mainwindow/MainWindowStart.h"
#include "mainwindow/screens/MainWindow.h"
#include "platform/browser/Browser.h"
#include "platform/launch/Launcher.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    mb::ProgramInfo info{QStringLiteral("ZK604"), mb::MainWindow::kCaption, mb::MainWindow::kDataFormat,
                         mb::MainWindow::kRelease};
    info.embedsBrowser = true;
    // Live as long as the window: the screens' services point at them.
    mb::ProcessLauncher launcher;
    mb::PopupShortcutMenu menu;
    mb::ScreenRegistry registry;
    std::unique_ptr<mb::ScreenContext> context;

    return mb::runProgram(argc, argv, info, [&](mb::ProgramParts& p) {
        mb::ZK604Start start;
        start.programFolder = p.options.programFolder;
        start.databaseFolder = p.options.databaseFolder;
        start.makeDemo = p.options.makeDemo;
        start.user = p.options.user;
        const mb::ZK604Opened opened = mb::openZK604(p.session, p.prompter, start);
        if (!opened.ok)
            return mb::ProgramWindow{};

        mb::ProgramServices services;
        services.links = &p.links;
        services.launcher = &launcher;
        // Captures the opener's own address rather than `p`, so the stored function does not
        // depend on the parts struct. The user id is read at each call, not here.
        services.browser = [links = &p.links](QWidget* parent) {
            return mb::makeBrowserView(parent, *links, ::geteuid());
        };
        services.drives = opened.drives;
        services.menu = &menu;
        // Screens still to come are not registered: the registry tells the
        // user they are not available yet.
        mb::registerHeld(registry, mb::zk604Subsystems(), services);

        // Kept in main's variable because the window outlives this function, and with it anything
        // that still refers to the context.
        context = std::make_unique<mb::ScreenContext>(mb::ScreenContext{p.session, p.prompter, registry});
        std::unique_ptr<mb::Screen> window = registry.create(mb::MainWindow::kName, *context);
        QObject::connect(window.get(), &QDialog::finished, window.get(), [] { mb::Application::quit(); });
        return mb::ProgramWindow{std::move(window), opened.progname};
    });
}
