#include "commands/screens/WindowCommands.h"
#include "common/Startup.h"
#include "frame/screens/Application.h"
#include "frame/screens/HelpScreen.h"
#include "frame/screens/MemoEditor.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/SurfboardScreen.h"
#include "frame/screens/TutorialScreen.h"
#include "frame/screens/UserGuideOptions.h"
#include "mainwindow/screens/MainWindow.h"
#include "mainwindow/screens/MainWindowStart.h"
#include "mainwindow/screens/ShortcutMenu.h"
#include "platform/browser/Browser.h"
#include "platform/launch/Launcher.h"

int main(int argc, char** argv)
{
    mb::ProgramInfo info{QStringLiteral("ZK604"), mb::MainWindow::kCaption, mb::MainWindow::kDataFormat,
                         mb::MainWindow::kRelease};
    info.embedsBrowser = true;
    // Live as long as the window: the window's services point at them.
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

        mb::MainWindowServices services;
        services.links = &p.links;
        services.launcher = &launcher;
        services.browser = [](QWidget* parent) { return mb::makeWebEngineView(parent); };
        services.drives = opened.drives;
        services.menu = &menu;

        // The screens of later subsystems are not registered: the registry
        // tells the user they are not available yet.
        registry.add(mb::MemoEditor::kName, mb::MemoEditor::factory());
        registry.add(mb::SurfboardScreen::kName, mb::SurfboardScreen::factory());
        registry.add(mb::UserGuideOptions::kName, mb::UserGuideOptions::factory());
        registry.add(mb::TutorialScreen::kName, mb::TutorialScreen::factory());
        registry.add(mb::HelpScreen::kName, mb::HelpScreen::factory());
        mb::commands::registerZK604(registry, services);

        context = std::make_unique<mb::ScreenContext>(mb::ScreenContext{p.session, p.prompter, registry});
        std::unique_ptr<mb::Screen> window = registry.create(mb::MainWindow::kName, *context);
        QObject::connect(window.get(), &QDialog::finished, window.get(), [] { mb::Application::quit(); });
        return mb::ProgramWindow{std::move(window), opened.progname};
    });
}
