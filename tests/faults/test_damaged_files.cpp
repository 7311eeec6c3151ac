#include "faults/Faults.h"

#include "ZK604/ZK604Screens.h"
#include "common/Startup.h"
#include "frame/ErrorHandler.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "mainwindow/MainWindowStart.h"
#include "mainwindow/screens/MainWindow.h"
#include "platform/browser/Browser.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "support/screen/ScreenTest.h"

#include <QRandomGenerator>

#include <sqlite3.h>

namespace mb::test {
namespace {

// ZK604 as its main() makes it: the start, then the window with its commands.
class ZK604Program {
public:
    ZK604Program(const QString& programFolder, const QString& databaseFolder)
    {
        options.programFolder = programFolder;
        options.databaseFolder = databaseFolder;
    }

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

using Damage = std::function<void(const QString& file)>;

void overwrite(const QString& file, qint64 at, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(at);
    f.write(bytes);
}

// Every page of one table or index b-tree, as SQLite's own page list tells.
Damage pagesOf(const char* object)
{
    return [object](const QString& file) {
        sqlite3* h = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, object, -1, SQLITE_STATIC);
        const qint64 root = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
        sqlite3_finalize(st);
        sqlite3_close(h);
        ASSERT_GT(root, 0) << object;
        const int page = 4096;
        overwrite(file, (root - 1) * page, QByteArray(page, '\x5a'));
    };
}

} // namespace

class DamagedFiles : public ScreenTest {};

TEST_F(DamagedFiles, EachGivesAMessageNamingTheFileAndIsLeftAsItWas)
{
    const struct {
        const char* what;
        Damage damage;
    } cases[] = {
        {"truncated", [](const QString& f) { QFile::resize(f, QFileInfo(f).size() / 2); }},
        {"truncated to its header", [](const QString& f) { QFile::resize(f, 100); }},
        {"bad pages: plants", pagesOf("plants")},
        {"bad pages: the plant names", pagesOf("plants_genuslist")},
        {"bad pages: gardens", pagesOf("gardens")},
        {"bad pages: gardeners", pagesOf("gardener")},
        {"bad pages: specimens", pagesOf("specimen")},
        {"bad pages: every seventh",
         [](const QString& f) {
             for (qint64 at = 4096; at < QFileInfo(f).size(); at += 7 * 4096)
                 overwrite(f, at, QByteArray(4096, '\x5a'));
         }},
        {"bad pages: the layout", [](const QString& f) { overwrite(f, 100, QByteArray(3996, '\x5a')); }},
        {"random bytes",
         [](const QString& f) {
             QByteArray junk(int(QFileInfo(f).size()), '\0');
             QRandomGenerator rng(22);
             for (char& c : junk)
                 c = char(rng.bounded(256));
             overwrite(f, 0, junk);
         }},
        {"foreign",
         [](const QString& f) {
             QFile::remove(f);
             sqlite3* h = nullptr;
             sqlite3_open(f.toUtf8().constData(), &h);
             sqlite3_exec(h, "CREATE TABLE plants(name); INSERT INTO plants VALUES ('a');", nullptr, nullptr,
                          nullptr);
             sqlite3_close(h);
         }},
        {"empty", [](const QString& f) { QFile::resize(f, 0); }},
        {"a text file",
         [](const QString& f) {
             QFile::remove(f);
             QFile t(f);
             ASSERT_TRUE(t.open(QIODevice::WriteOnly));
             t.write("genus,species\nAcer,palmatum\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        Demo::made().copyTo(tmp.path());
        ZK604Program zk604(tmp.file("program"), tmp.file("demo"));
        const QString file = tmp.file("demo/marrowby.sqlite");
        c.damage(file);
        const QByteArray before = fileBytes(file);

        ScriptedPrompter boxes;
        boxes.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        Session session;
        ErrorHandler handler(session, boxes, QStringLiteral("ZK604"));
        QStringList shutdown;
        ErrorHandler::Shutdown steps;
        steps.closeScreens = [&] { shutdown << "close"; };
        steps.showShutdownScreen = [&](const QString&) { shutdown << "ZK000S00"; };
        steps.quit = [&] { shutdown << "quit"; };
        handler.setShutdown(steps);
        ProgramParts parts{session, boxes, zk604.links, zk604.options};

        ProgramWindow w = buildWindow(parts, handler, std::ref(zk604));
        processEvents();
        EXPECT_FALSE(w.window) << "no window on a damaged database";
        ASSERT_EQ(boxes.messageTexts().size(), 1) << boxes.messageTexts().join(" | ").toStdString();
        const QString text = boxes.messageTexts()[0];
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file))) << text.toStdString();
        EXPECT_TRUE(text.contains("damaged") || text.contains("not a Marrowby database"))
            << text.toStdString();
        if (text.contains("damaged")) {
            EXPECT_TRUE(text.contains("PRAGMA integrity_check")) << text.toStdString();
        }
        // Found while the window was built: logged, and the usual shutdown.
        if (!shutdown.isEmpty()) {
            EXPECT_EQ(shutdown, (QStringList{"close", "ZK000S00", "quit"}));
            ASSERT_TRUE(session.hasSystem());
            EXPECT_EQ(session.system().scalar("SELECT count(*) FROM errfile WHERE errnum = 15").toInt(), 1);
        }
        w = {};
        session.closeDatabases();
        EXPECT_EQ(fileBytes(file), before) << "the damaged file was written";
    }
}

} // namespace mb::test
