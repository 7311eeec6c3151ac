#include "common/Startup.h"
#include "frame/ErrorHandler.h"
#include "frame/Session.h"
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
#include "plantdata/Masters.h"
#include "platform/browser/Browser.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "platform/prompter/QtPrompter.h"

int main(int argc, char** argv)
{
    // The embedded browser shares its drawing contexts with the window.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    mb::Application app(argc, argv);
    mb::Application::setApplicationName(QStringLiteral("ZK604"));
    mb::QtPrompter prompter;
    mb::StartOptions options;
    QString error;
    if (!mb::parseStartOptions(mb::Application::arguments(), options, error)) {
        prompter.warn(error);
        return 2;
    }
    mb::Session session;
    mb::ErrorHandler handler(session, prompter, QStringLiteral("ZK604"));
    mb::DesktopLinkOpener links;
    handler.setShutdown(
        mb::Application::shutdownSteps([&links](const QUrl& url) { mb::openLink(links, url); }));
    app.setErrorHandler(&handler);

    mb::ZK604Start start;
    start.programFolder = options.programFolder;
    start.databaseFolder = options.databaseFolder;
    start.makeDemo = options.makeDemo;
    start.user = options.user;
    const mb::ZK604Opened opened = mb::openZK604(session, prompter, start);
    if (!opened.ok)
        return 1;
    handler.setProgram(opened.progname);

    mb::ProcessLauncher launcher;
    mb::PopupShortcutMenu menu;
    mb::MainWindowServices services;
    services.links = &links;
    services.launcher = &launcher;
    services.browser = [](QWidget* parent) { return mb::makeWebEngineView(parent); };
    services.drives = opened.drives;
    services.menu = &menu;

    // The screens of later subsystems are not registered: the registry tells
    // the user they are not available yet.
    mb::ScreenRegistry registry;
    registry.add(mb::MemoEditor::kName, mb::MemoEditor::factory());
    registry.add(mb::SurfboardScreen::kName, mb::SurfboardScreen::factory());
    registry.add(mb::UserGuideOptions::kName, mb::UserGuideOptions::factory());
    registry.add(mb::TutorialScreen::kName, mb::TutorialScreen::factory());
    registry.add(mb::HelpScreen::kName, mb::HelpScreen::factory());
    mb::MainWindow::registerIn(registry, services);

    mb::ScreenContext context{session, prompter, registry};
    std::unique_ptr<mb::Screen> window = registry.create(mb::MainWindow::kName, context);
    QObject::connect(window.get(), &QDialog::finished, &app, [] { mb::Application::quit(); });
    window->show();
    const int rc = mb::Application::exec();
    window.reset();
    session.closeDatabases();
    return rc;
}
