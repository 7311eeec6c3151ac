/*
 * Sets up ZK629 or ZK604 inside a test, with recorders and scripted answers in the place of
 * message boxes, links, launcher and browser. For ZK629 only the start is run, and its result is a
 * bool. For ZK604, StartedZK604 owns the session, the prompter and the error handler, and hands
 * buildWindow a ZK604Program whose call operator opens the databases and creates the main window.
 * The same session and prompter serve the start, the handler and the screens, so the window has to
 * go before the databases close.
 */
#pragma once

#include "faults/Faults.h"

#include "ZK604/ZK604Screens.h"
#include "common/Startup.h"
#include "frame/ErrorHandler.h"
#include "frame/Session.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "mainwindow/MainWindowStart.h"
#include "mainwindow/screens/MainWindow.h"
#include "platform/browser/Browser.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "support/ScriptedPrompter.h"
#include "support/screen/ScreenTest.h"

namespace mb::test {

inline const ProgramInfo kZK629{QStringLiteral("ZK629"), QStringLiteral("Working with Specimens"), 6, 34,
                                false};

// ZK629's start on the two folders, up to its window; false when it cannot go on.
inline bool startZK629(Session& s, Prompter& prompter, const QString& programFolder,
                       const QString& databaseFolder)
{
    // Options not set here keep their defaults; `started` is dropped, as callers look only at the
    // bool and at the session.
    StartOptions o;
    o.programFolder = programFolder;
    o.databaseFolder = databaseFolder;
    StartResult started;
    return startProgram(s, prompter, o, kZK629, started);
}

// ZK604 as its main() makes it: the start, then the window with its commands.
class ZK604Program {
public:
    ZK604Program(const QString& programFolder, const QString& databaseFolder)
    {
        options.programFolder = programFolder;
        options.databaseFolder = databaseFolder;
    }

    // Called through buildWindow. A start that fails returns an empty ProgramWindow before
    // anything is registered, so `registry` and `context` stay unfilled and the caller sees a null
    // window.
    ProgramWindow operator()(ProgramParts& p)
    {
        ZK604Start start;
        start.programFolder = p.options.programFolder;
        start.databaseFolder = p.options.databaseFolder;
        start.drives = drives;
        const ZK604Opened opened = openZK604(p.session, p.prompter, start);
        if (!opened.ok)
            return {};
        ProgramServices services;
        services.links = &p.links;
        services.launcher = &launcher;
        services.browser = [](QWidget* parent) { return std::make_unique<NullBrowserView>(parent); };
        services.drives = drives;
        services.menu = &menu;
        registerHeld(registry, zk604Subsystems(), services);
        // The registry is filled first, since create() looks the main window up in it by name. The
        // context is kept in a member and so lives on after this call returns.
        context = std::make_unique<ScreenContext>(ScreenContext{p.session, p.prompter, registry, clock});
        return {registry.create(MainWindow::kName, *context), opened.progname};
    }

    StartOptions options;
    std::shared_ptr<const volumes::DriveTable> drives = std::make_shared<volumes::DriveTable>(fixedDrives());
    RecordingLinkOpener links;
    RecordingLauncher launcher;
    ScriptedShortcutMenu menu;
    ScreenRegistry registry;
    ManualClock clock;
    std::unique_ptr<ScreenContext> context;
};

// One start of ZK604 on the demo folders under `root`, under the program's error
// handler, whose shutdown steps are recorded; every message is recorded.
class StartedZK604 {
public:
    // `script` answers the start's questions.
    explicit StartedZK604(const QString& root, const std::function<void(ScriptedPrompter&)>& script = {})
        : zk604(root + QStringLiteral("/program"), root + QStringLiteral("/demo")),
          handler(session, boxes, QStringLiteral("ZK604"))
    {
        // Set before the script and the start, so that a failure the prompter reports at the very
        // first question already fails the test.
        boxes.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        if (script)
            script(boxes);
        ErrorHandler::Shutdown steps;
        steps.closeScreens = [this] { shutdown << QStringLiteral("close"); };
        steps.showShutdownScreen = [this](const QString&) { shutdown << QStringLiteral("ZK000S00"); };
        steps.quit = [this] { shutdown << QStringLiteral("quit"); };
        // The steps must be in place before buildWindow, because a damaged database can bring on
        // the shutdown while the window is still being built.
        handler.setShutdown(steps);
        ProgramParts parts{session, boxes, zk604.links, zk604.options};
        // ZK604Program holds a unique_ptr and cannot be copied; by reference, the registry and
        // context it fills stay in this object's member.
        window = buildWindow(parts, handler, std::ref(zk604));
        processEvents();
    }
    ~StartedZK604() { close(); }
    // Drops the window before the databases its screens read from. A test may call this itself and
    // the destructor then calls it again, so both steps have to bear being repeated.
    void close()
    {
        window = {};
        session.closeDatabases();
    }

    // The order of the members matters: `handler` is built from `session` and `boxes`, and
    // destruction runs backwards, so `window` goes first and `zk604`, with the registry and
    // context behind the window, goes last.
    ZK604Program zk604;
    ScriptedPrompter boxes;
    Session session;
    ErrorHandler handler;
    QStringList shutdown;
    ProgramWindow window;
};

} // namespace mb::test
