/*
 * Carries a program from its command line to its exit code. runProgram reads the options, builds
 * the session and error handler, and calls buildWindow, which runs the program's own function;
 * that function can use startProgram to open the databases. The window is then shown and the event
 * loop runs. Much here depends on order: process-wide hooks point at local objects, so they are
 * set after those objects exist and cleared before they go.
 */
#include "common/Startup.h"

#include "common/DamageWatch.h"
#include "common/UpgradeProgress.h"
#include "frame/ErrorHandler.h"
#include "frame/Session.h"
#include "frame/VersionCheck.h"
#include "frame/screens/Application.h"
#include "plantdata/DemoDatabase.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "platform/clock/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaProgress.h"
#include "platform/links/Links.h"
#include "platform/memory/FreedMemory.h"
#include "platform/prompter/Prompter.h"
#include "platform/prompter/QtPrompter.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace mb {

namespace {

QString dataHome()
{
    // An empty MARROWBY_HOME counts as not set.
    const QString env = qEnvironmentVariable("MARROWBY_HOME");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/marrowby");
}

} // namespace

bool parseStartOptions(const QStringList& args, StartOptions& out, QString& error)
{
    // The defaults go in first, so an option on the command line overrides the environment. Here a
    // variable that is set but empty still counts as set.
    out.programFolder = qEnvironmentVariable("MARROWBY_PROGRAM", dataHome() + QStringLiteral("/program"));
    out.databaseFolder = qEnvironmentVariable("MARROWBY_DATABASE", dataHome() + QStringLiteral("/demo"));
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the next argument as the value and moves `i` past it. With "--database /a" at 1
        // and 2, `i` becomes 2 and the loop goes on at 3. The value is taken as it stands, even if
        // it starts with "--". `a` still refers to the option, so the message names that.
        auto value = [&](QString& into) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("The option %1 needs a value.").arg(a);
                return false;
            }
            into = args[++i];
            return true;
        };
        if (a == QLatin1String("--program-folder")) {
            if (!value(out.programFolder))
                return false;
        } else if (a == QLatin1String("--database")) {
            if (!value(out.databaseFolder))
                return false;
        } else if (a == QLatin1String("--make-demo")) {
            out.makeDemo = true;
        } else if (a == QLatin1String("--user")) {
            QString u;
            if (!value(u))
                return false;
            bool ok = false;
            out.user = u.toInt(&ok);
            // toInt gives 0 for text that is no number, and 0 and negative numbers are refused as
            // well.
            if (!ok || out.user <= 0) {
                error = QStringLiteral("The user number \"%1\" is not valid.").arg(u);
                return false;
            }
        } else {
            error = QStringLiteral("Unknown option %1. Options: --database FOLDER, --program-folder FOLDER, "
                                   "--make-demo, --user N.")
                        .arg(a);
            return false;
        }
    }
    // Made absolute here, so a later change of working directory cannot move the folders.
    out.programFolder = QDir(out.programFolder).absolutePath();
    out.databaseFolder = QDir(out.databaseFolder).absolutePath();
    return true;
}

bool startProgram(Session& s, Prompter& prompter, const StartOptions& o, const ProgramInfo& info,
                  StartResult& result)
{
    // Set before the databases are opened, so the user is already known when the preferences are
    // read.
    s.puUsercd = o.user;
    result.caption = info.caption;
    result.progname = info.program;
    try {
        const bool haveData =
            QFileInfo::exists(QDir(o.databaseFolder).filePath(QString::fromLatin1(kDataFileName)));
        // An existing database is never replaced: with one in the folder, the demo option has no
        // effect.
        if (o.makeDemo && !haveData) {
            QDir().mkpath(o.databaseFolder);
            QDir().mkpath(o.programFolder);
            plantdata::makeDemoDatabase(o.programFolder, o.databaseFolder);
        }
        plantdata::FolderOptions fo;
        fo.createProgramDatabase = true;
        // Needed again here because the folder above is made only along with the demo.
        QDir().mkpath(o.programFolder);
        plantdata::openDatabaseFolder(s, o.databaseFolder, o.programFolder, fo);
        s.progspath = o.programFolder;
        s.stpath = o.programFolder;
        loadUserPreferences(s);
        plantdata::loadSessionVariables(s);
        s.DEFDIR43 = o.programFolder; // the start folder holds the system tables
        // A format that does not fit brings a warning, not a refusal: the start goes on and the
        // tables are opened.
        if (info.versionCheck) {
            const VersionCheck vc =
                checkDataFormat(s.system(), info.program, info.caption, info.dataFormat, info.release);
            result.caption = vc.caption;
            result.progname = vc.progname;
            if (!vc.compatible)
                prompter.message(vc.warningText, vc.warningTitle, Icon::Question);
        }
        plantdata::Q6openfiles(s);
        plantdata::Q6FillPTHS(s);
        for (const Notice& n : s.notices)
            prompter.message(n.text, n.title, static_cast<Icon>(n.icon));
        // Cleared once shown, so the same notices are not told a second time.
        s.notices.clear();
        return true;
    } catch (const db::DbError& e) {
        // Only database errors end here. When called from the program's window function, any other
        // exception passes on to buildWindow, which gives it to the error handler.
        prompter.message(e.message(), QStringLiteral("Warning"), Icon::Exclamation);
        return false;
    }
}

ProgramWindow buildWindow(ProgramParts& parts, ErrorHandler& handler, const MakeWindow& makeWindow)
{
    ProgramWindow started;
    try {
        // The database is opened inside this call too, so failures there are handled like those of
        // the window.
        started = makeWindow(parts);
    } catch (...) {
        handler.handle(std::current_exception());
        return {};
    }
    if (!started.window)
        return {};
    // Errors up to this point are logged under the name the handler was made with, later ones
    // under this one.
    if (!started.progname.isEmpty())
        handler.setProgram(started.progname);
    // What the window reads as it is shown fails inside an event: the
    // application hands that to the handler, which may have shut down.
    started.window->show();
    // Returning an empty result also destroys the window just shown, as `started` owns it.
    if (handler.shuttingDown())
        return {};
    return started;
}

std::function<bool(const db::Database&)> busyPrompt(Prompter& prompter)
{
    // Holds the prompter by reference, so the prompt must be taken back before the prompter goes;
    // runProgram does this through ForgetPrompt.
    return [&prompter](const db::Database& db) {
        const QString text =
            QStringLiteral("%1:\n%2\n\nRetry when the other program has finished, or Cancel to leave "
                           "everything as it was.")
                .arg(db::kBusyMessage, QDir::toNativeSeparators(db.file()));
        return prompter.ask(text, QStringLiteral("Warning"), Icon::Exclamation, Buttons::RetryCancel,
                            Answer::Retry) == Answer::Retry;
    };
}

// The locals are declared in order of dependence and destroyed in reverse, so the session outlives
// the handler, and the prompter outlives both.
int runProgram(int argc, char** argv, const ProgramInfo& info, const MakeWindow& makeWindow)
{
    memory::keepFreedMemory();
    // The embedded browser shares its drawing contexts with the window.
    if (info.embedsBrowser)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    Application::setApplicationName(info.program);
    QtPrompter prompter;
    StartOptions options;
    QString error;
    if (!parseStartOptions(Application::arguments(), options, error)) {
        prompter.warn(error);
        return 2;
    }
    Session session;
    ErrorHandler handler(session, prompter, info.program);
    prompter.setLockReport(
        [&handler](const QString& file, const QString& prompt) { handler.logPromptUnderLock(file, prompt); });
    DesktopLinkOpener links(nullptr, &prompter); // tells when no browser takes a page
    handler.setShutdown(Application::shutdownSteps(&links));
    app.setErrorHandler(&handler);
    db::Database::setDefaultBusyPrompt(busyPrompt(prompter));
    // A database of an older layout shows its progress while it is brought up to date.
    UpgradeProgress upgrade(systemClock());
    db::setSchemaProgress(&upgrade);
    // A destructor, so the hooks are cleared on the early return as well as at the normal end.
    // Declared after the handler and the upgrade progress, it runs before either is destroyed.
    struct ForgetPrompt {
        QtPrompter& prompter;
        ~ForgetPrompt()
        {
            db::setSchemaProgress(nullptr);
            db::Database::setDefaultBusyPrompt({});
            prompter.setLockReport({}); // the handler it logs through goes first
        }
    } forget{prompter};

    ProgramParts parts{session, prompter, links, options};
    ProgramWindow started = buildWindow(parts, handler, makeWindow);
    if (!started.window)
        return 1;
    DamageWatch damage(session, prompter);
    // A zero timer fires only once the event loop runs, so the check does not delay the first
    // showing of the window. With `damage` as context, the call is dropped if that object is gone.
    QTimer::singleShot(0, &damage, [&damage] { damage.start(); });
    const int rc = Application::exec();
    // The window goes first, while the databases its screens may use are still open.
    started.window.reset();
    session.closeDatabases();
    // The application was made before the handler and outlives it, so it must let go of the
    // pointer here.
    app.setErrorHandler(nullptr);
    return rc;
}

} // namespace mb
