#include "AllContracts.h"
#include "LauncherWindow.h"
#include "ZK604/ZK604Screens.h"
#include "ZK629/ZK629Screens.h"
#include "common/SharedScreens.h"
#include "common/Startup.h"
#include "frame/Session.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "mainwindow/MainWindowStart.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/DemoDatabase.h"
#include "plantdata/OpenDatabase.h"
#include "platform/browser/Browser.h"
#include "platform/db/Database.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"
#include "platform/volumes/DriveTable.h"
#include "support/screen/CutTexts.h"
#include "support/screen/ScreenHarness.h"
#include "support/screen/ScreenTest.h"
#include "support/screen/WindowFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace mb;
using namespace mb::test;

namespace {

// Screens that fail to open and close cleanly while their subsystem is still
// being built elsewhere: "program/screen" and why.
const QHash<QString, QString>& knownFailures()
{
    static const QHash<QString, QString> known{};
    return known;
}

// Screens that close by one button only, or keep a choice for their next
// opening in the settings table when they close.
struct Closing {
    QString button;        // the visible widget to click; empty: Escape, then close()
    QStringList remembers; // settingcd of the rows the screen keeps
};
const QHash<QString, Closing>& closings()
{
    static const QHash<QString, Closing> closing{
        {QStringLiteral("ZK100S30"), {QStringLiteral("Quit"), {}}},         // the set closes by Done alone
        {QStringLiteral("ZK100S78"), {QStringLiteral("Option3"), {}}},      // an option must be chosen
        {QStringLiteral("ZK604S26"), {QStringLiteral("cmdDone"), {}}},      // any other way out asks first
        {QStringLiteral("ZK100S48"), {{}, {QStringLiteral("ZK100S4801")}}}, // the gardener and area
        {QStringLiteral("ZK605S02"), {{}, {QStringLiteral("ZK630S0101")}}}, // the folder option
        {QStringLiteral("ZK604S16"), {{}, {QStringLiteral("ZK630S0101")}}}, // the folder option
        {QStringLiteral("ZK629S04"), {{}, {QStringLiteral("ZK630S0101")}}}, // the folder option
        {QStringLiteral("ZK100S89"), {{}, {QStringLiteral("ZK100S4801")}}}, // the gardener and area
        {QStringLiteral("ZK629S02"), {{}, {QStringLiteral("ZK629S0201")}}}, // the report's options
        {QStringLiteral("ZK629S01"), {{}, {QStringLiteral("ZK629S0101")}}}, // the specimens window's view
        // Esc is the garden photo browser's Web Options; it keeps its web project.
        {QStringLiteral("ZK605S01"), {QStringLiteral("cmdClose"), {QStringLiteral("ZK605S0102")}}},
    };
    return closing;
}

// The words of a button's caption that say it writes: on a read-only
// database each such button is pressed in turn, and each must refuse.
const QStringList& writingWords()
{
    static const QStringList words{
        QStringLiteral("save"),   QStringLiteral("add"),    QStringLiteral("delete"),
        QStringLiteral("remove"), QStringLiteral("change"), QStringLiteral("update"),
        QStringLiteral("apply"),  QStringLiteral("undo"),   QStringLiteral("rename"),
        QStringLiteral("copy"),   QStringLiteral("move"),   QStringLiteral("split"),
        QStringLiteral("insert"), QStringLiteral("new"),    QStringLiteral("recall"),
        QStringLiteral("pack"),   QStringLiteral("store"),  QStringLiteral("replace"),
        QStringLiteral("link"),   QStringLiteral("unlink"), QStringLiteral("merge"),
        QStringLiteral("record"), QStringLiteral("empty"),  QStringLiteral("write"),
    };
    return words;
}

bool writes(const QAbstractButton& b)
{
    const QStringList words = b.text()
                                  .remove(QLatin1Char('&'))
                                  .toLower()
                                  .split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
    for (const QString& w : words)
        if (writingWords().contains(w))
            return true;
    return false;
}

const QVector<HeldSubsystem>& heldBy(const std::string& program)
{
    return program == "ZK604"   ? zk604Subsystems()
           : program == "ZK605" ? sharedSubsystems()
                                : zk629Subsystems();
}

std::vector<std::string> registeredIn(const std::string& program)
{
    ScreenRegistry registry;
    registerHeld(registry, heldBy(program), ProgramServices{});
    std::vector<std::string> out;
    for (const QString& name : registry.names())
        out.push_back(name.toStdString());
    return out;
}

// "/" as drive C:, so stored folders of the demo are found.
volumes::DriveTable rootDrive()
{
    volumes::Volume root;
    root.mountPoint = QStringLiteral("/");
    root.serial = QStringLiteral("1234ABCD");
    return volumes::DriveTable({root});
}

// Every row of every table of the database, one digest a table (a settings
// row one of its own, so a failure names it): a screen that writes when
// merely opened and closed changes one.
QMap<QString, QByteArray> tableDigests(const db::Database& d, const QStringList& remembered)
{
    QMap<QString, QByteArray> out;
    const auto tables = d.rows(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    for (const QVariantList& t : tables) {
        const QString table = t.value(0).toString();
        QMap<QString, QCryptographicHash*> hashes;
        std::vector<std::unique_ptr<QCryptographicHash>> owned;
        auto hashOf = [&](const QString& key) {
            QCryptographicHash*& h = hashes[key];
            if (!h) {
                owned.push_back(std::make_unique<QCryptographicHash>(QCryptographicHash::Sha1));
                h = owned.back().get();
            }
            return h;
        };
        hashOf(table);
        db::Statement st = d.prepare(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        const int code = table == QLatin1String("settings") ? st.column(QStringLiteral("settingcd")) : -1;
        while (st.next()) {
            QCryptographicHash* hash = hashOf(table);
            if (code >= 0) {
                const QString setting = st.text(code).trimmed();
                if (remembered.contains(setting))
                    continue;
                hash = hashOf(table + QLatin1Char(' ') + setting);
            }
            for (int c = 0; c < st.columnCount(); ++c) {
                hash->addData(st.isNull(c) ? QByteArrayLiteral("N") : "V" + st.text(c).toUtf8());
                hash->addData(QByteArray(1, '\0'));
            }
            hash->addData(QByteArrayLiteral("\n"));
        }
        for (auto it = hashes.cbegin(); it != hashes.cend(); ++it)
            out.insert(it.key(), it.value()->result());
    }
    return out;
}

QStringList changedTables(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList out;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            out << it.key();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            out << it.key();
    return out;
}

QStringList visibleWindows()
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << QStringLiteral("%1 (%2)").arg(w->objectName(),
                                                 QString::fromLatin1(w->metaObject()->className()));
    return out;
}

// An exception that escapes an event handler reaches the application, which
// without a handler reports it as a critical message: the case collects them.
QStringList* escapedErrors = nullptr;
void collectCritical(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && escapedErrors)
        escapedErrors->append(text);
    fprintf(stderr, "%s\n", qPrintable(text));
}

// The demo's files, which each case copies.
struct Demo {
    QString systemFile;
    QString dataFile;
    QString masterFile;
};

// The demo as makeDemo lays it out in `folder`.
Demo demoIn(const QString& folder)
{
    const QDir in(folder);
    return {in.filePath(QStringLiteral("program/") + kSystemFileName),
            in.filePath(QStringLiteral("demo/") + kDataFileName),
            in.filePath(QStringLiteral("master/") + kDataFileName)};
}

// Makes the demo in `folder`, emptied first.
Demo makeDemo(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    static const volumes::DriveTable drives = rootDrive();
    plantdata::DemoOptions options;
    options.drives = &drives;
    const plantdata::DemoDatabases made =
        plantdata::makeDemoDatabase(QDir(folder).filePath(QStringLiteral("program")),
                                    QDir(folder).filePath(QStringLiteral("demo")), options);
    return {made.systemFile, made.dataFile,
            QDir(made.masterFolder).filePath(QString::fromLatin1(kDataFileName))};
}

bool made(const Demo& d)
{
    return QFileInfo::exists(d.systemFile) && QFileInfo::exists(d.dataFile) &&
           QFileInfo::exists(d.masterFile);
}

// Where the set-up case makes the demo for every case of one ctest run (each
// case is a process of its own); empty when the program runs by itself.
QString sharedFolder()
{
    return qEnvironmentVariable("MB_TEST_FIXTURE");
}

// The demo the cases copy: the one the set-up case made, else one made once
// in this process.
const Demo& demo()
{
    static std::unique_ptr<TempFolder> own;
    static const Demo d = [] {
        const QString shared = sharedFolder();
        if (!shared.isEmpty() && made(demoIn(shared)))
            return demoIn(shared);
        own = std::make_unique<TempFolder>();
        return makeDemo(own->path());
    }();
    return d;
}

// The set-up case of a ctest run; run by itself, it makes the demo as a case would.
TEST(SmokeDemo, IsMadeOnceForEveryCase)
{
    const QString shared = sharedFolder();
    const Demo d = shared.isEmpty() ? demo() : makeDemo(shared);
    EXPECT_TRUE(made(d));
    if (!shared.isEmpty()) {
        EXPECT_EQ(d.dataFile, demoIn(shared).dataFile);
    }
}

// The known misfits: screens that do not fit the display yet (on either
// display the sweep runs on), "program/screen" and what is wrong. The sweep
// fails for a screen with a fault that is not here, and for one here that
// has none any more: the list only shrinks as screens are mended, and is
// empty once every window fits.
const QHash<QString, QString>& knownMisfits()
{
    static const QHash<QString, QString> known{};
    return known;
}

// The list or table a user clicks first: the largest shown one with lines.
QAbstractItemView* fillingList(QWidget& window)
{
    QAbstractItemView* best = nullptr;
    for (QAbstractItemView* v : window.findChildren<QAbstractItemView*>()) {
        if (!v->isVisible() || !v->isEnabled() || v->window() != &window || !v->model() ||
            v->model()->rowCount(v->rootIndex()) == 0)
            continue;
        if (!best || v->width() * v->height() > best->width() * best->height())
            best = v;
    }
    return best;
}

// Clicks the line of `list` whose texts are longest (of its first thousand),
// in its first shown column; says which it clicked.
QString clickLongestLine(QAbstractItemView& list)
{
    const QAbstractItemModel* m = list.model();
    const QModelIndex root = list.rootIndex();
    int line = 0;
    qsizetype most = -1;
    const int lines = std::min(m->rowCount(root), 1000);
    for (int r = 0; r < lines; ++r) {
        qsizetype length = 0;
        for (int c = 0; c < m->columnCount(root); ++c)
            length += m->index(r, c, root).data().toString().size();
        if (length > most) {
            most = length;
            line = r;
        }
    }
    list.scrollTo(m->index(line, 0, root));
    for (int c = 0; c < m->columnCount(root); ++c) {
        const QRect at = list.visualRect(m->index(line, c, root));
        if (at.isEmpty() || !list.viewport()->rect().contains(at.center()))
            continue;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at.center());
        break;
    }
    return QStringLiteral("%1 line %2").arg(list.objectName()).arg(line + 1);
}

class ProgramScreens : public ScreenTest, public ::testing::WithParamInterface<std::string> {
protected:
    ProgramScreens()
    {
        // Every question and dialog is answered as a cancel: the case records
        // them instead of failing on them.
        prompter.setFailureHandler([this](const QString& what) { unscripted << what; });
        menu.setFailureHandler([](const QString&) {});
    }

    void TearDown() override
    {
        if (!unscripted.isEmpty())
            std::cout << "answered as a cancel: " << unscripted.join(QStringLiteral("; ")).toStdString()
                      << "\n";
        if (!childrenClosed.isEmpty())
            std::cout << "children closed by the case: "
                      << childrenClosed.join(QStringLiteral(", ")).toStdString() << "\n";
        ScreenTest::TearDown();
    }

    // The program's own start on a copy of the demo, the demo's first
    // specimen's plant in hand.
    void start(const std::string& program, bool readOnly = false)
    {
        const QString programFolder = tmp.mkdir(QStringLiteral("program"));
        const QString dataFolder = tmp.mkdir(QStringLiteral("demo"));
        const QString masterFolder = tmp.mkdir(QStringLiteral("master"));
        ASSERT_TRUE(QFile::copy(demo().systemFile,
                                QDir(programFolder).filePath(QString::fromLatin1(kSystemFileName))));
        ASSERT_TRUE(
            QFile::copy(demo().dataFile, QDir(dataFolder).filePath(QString::fromLatin1(kDataFileName))));
        ASSERT_TRUE(
            QFile::copy(demo().masterFile, QDir(masterFolder).filePath(QString::fromLatin1(kDataFileName))));
        if (program == "ZK604") {
            ZK604Start st;
            st.programFolder = programFolder;
            st.databaseFolder = dataFolder;
            st.drives = drives;
            const ZK604Opened opened = openZK604(session, prompter, st);
            ASSERT_TRUE(opened.ok);
            services.links = &links;
            services.launcher = &launcher;
            services.browser = [](QWidget* parent) { return std::make_unique<NullBrowserView>(parent); };
            services.drives = opened.drives;
            services.menu = &menu;
        } else {
            StartOptions o;
            o.programFolder = programFolder;
            o.databaseFolder = dataFolder;
            const ProgramInfo info{QString::fromStdString(program), QStringLiteral("Working with Specimens"),
                                   6, 34, false};
            StartResult started;
            ASSERT_TRUE(startProgram(session, prompter, o, info, started));
            services.links = &links;
            if (program == "ZK605") {
                services.menu = &menu;
                services.drives = drives;
            }
        }
        if (readOnly) {
            // The same folders opened as a database that cannot be written opens.
            plantdata::FolderOptions fo;
            fo.readOnly = true;
            plantdata::openDatabaseFolder(session, dataFolder, programFolder, fo);
            plantdata::Q6openfiles(session);
            ASSERT_TRUE(session.data().isReadOnly());
            ASSERT_TRUE(session.VQreadonly);
        }
        registerHeld(registry, heldBy(program), services);

        const auto first = session.data().rows(
            QStringLiteral("SELECT recno, plantno FROM specimen WHERE deleted = 0 ORDER BY recno LIMIT 1"));
        ASSERT_EQ(first.size(), 1) << "the demo has no specimen";
        firstSpecimen = first[0].value(0).toLongLong();
        firstPlant = first[0].value(1).toLongLong();
        ASSERT_NE(plantdata::makePlantCurrent(session, firstPlant), 0);
    }

    // The arguments of a caller that sets none; a specimen the screen works
    // on is the demo's first, and a plant it works on that specimen's (the
    // culture set's genus too).
    QVariantMap defaultArguments(const QString& name)
    {
        QVariantMap args;
        for (const ContractRow& c : allContracts())
            if (QString::fromLatin1(c.name) == name)
                args = c.defaults(session);
        // The specimen profile leaves its specimen out of the map when none is named.
        const bool takesSpecimen =
            args.contains(QStringLiteral("specimen")) || name == QLatin1String("ZK100S23");
        if (takesSpecimen && args.value(QStringLiteral("specimen")).toLongLong() == 0)
            args.insert(QStringLiteral("specimen"), firstSpecimen);
        // The one-line editor and the knowledge report leave their plant out of
        // the map when none is named.
        const bool takesPlant = args.contains(QStringLiteral("plantno")) ||
                                name == QLatin1String("ZK100S40") || name == QLatin1String("ZK100S18");
        if (takesPlant && args.value(QStringLiteral("plantno")).toLongLong() == 0)
            args.insert(QStringLiteral("plantno"), firstPlant);
        if (name == QLatin1String("ZK100S30") && args.value(QStringLiteral("genuscd")).toLongLong() == 0)
            args.insert(QStringLiteral("genuscd"), session.plant(QStringLiteral("genuscd")));
        return args;
    }

    // Makes the screen as the program would, lets it show and closes it.
    void showAndClose(const QString& name, const Closing& closing, QPointer<QWidget>& opened)
    {
        ScreenContext context{session, prompter, registry, clock};
        std::unique_ptr<Screen> screen = registry.create(name, context, defaultArguments(name));
        ASSERT_TRUE(screen) << "no screen made";
        opened = screen.get();
        screen->show();
        processEvents();
        clock.advance(1000);
        processEvents();
        // On a read-only database a screen that only writes may refuse as it opens.
        if (!pressWriting) {
            EXPECT_TRUE(screen->isVisible()) << "closed itself as it opened";
        } else if (!screen->isVisible()) {
            pressed << QStringLiteral("(refused as it opened)");
        } else {
            pressWritingButtons(*screen);
        }
        if (screen->isVisible() && !closing.button.isEmpty()) {
            QWidget* button = nullptr;
            for (QWidget* w : screen->findChildren<QWidget*>(closing.button))
                if (w->isVisible())
                    button = w;
            ASSERT_TRUE(button) << "no visible " << closing.button.toStdString();
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            processEvents();
        }
        if (screen->isVisible()) {
            QTest::keyClick(screen.get(), Qt::Key_Escape);
            processEvents();
        }
        if (screen->isVisible()) {
            screen->close();
            processEvents();
        }
        EXPECT_FALSE(screen->isVisible()) << "would not close";
        screen.reset();
        processEvents();
    }

    // Every visible, enabled button whose caption says it writes, pressed in
    // turn while the screen stays open.
    void pressWritingButtons(Screen& screen)
    {
        QStringList seen;
        for (;;) {
            QAbstractButton* next = nullptr;
            for (QAbstractButton* b : screen.findChildren<QAbstractButton*>()) {
                const QString key = b->objectName() + QLatin1Char('|') + b->text();
                if (b->isVisible() && b->isEnabled() && writes(*b) && !seen.contains(key)) {
                    next = b;
                    seen << key;
                    break;
                }
            }
            if (!next || !screen.isVisible())
                break;
            pressed << next->objectName();
            QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(6, next->height() / 2));
            processEvents();
        }
    }

    // A child the screen opens as it starts is closed as the user would,
    // while the timer lives.
    std::unique_ptr<QTimer> closeChildrenBesides(const QPointer<QWidget>& opened)
    {
        auto closer = std::make_unique<QTimer>();
        closer->setInterval(0);
        QObject::connect(closer.get(), &QTimer::timeout, [this, &opened] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == opened.data())
                return;
            childrenClosed << modal->objectName();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        closer->start();
        return closer;
    }

    void openAndClose(const std::string& program, bool readOnly = false)
    {
        const QString name = QString::fromStdString(GetParam());
        const QString known =
            knownFailures().value(QString::fromStdString(program) + QLatin1Char('/') + name);
        if (!known.isEmpty())
            GTEST_SKIP() << known.toStdString();
        start(program, readOnly);
        if (HasFatalFailure())
            return;
        pressWriting = readOnly;
        const qint64 logged =
            session.system().scalar(QStringLiteral("SELECT count(*) FROM errfile")).toLongLong();

        const Closing closing = closings().value(name);
        const QMap<QString, QByteArray> before = tableDigests(session.data(), closing.remembers);
        QStringList errors;
        escapedErrors = &errors;
        const QtMessageHandler previous = qInstallMessageHandler(collectCritical);

        QPointer<QWidget> opened;
        std::unique_ptr<QTimer> closer = closeChildrenBesides(opened);

        try {
            showAndClose(name, closing, opened);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "exception";
        }
        closer.reset();
        qInstallMessageHandler(previous);
        escapedErrors = nullptr;

        EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral("\n")).toStdString();
        EXPECT_TRUE(visibleWindows().isEmpty()) << "left open: " << visibleWindows().join(", ").toStdString();
        EXPECT_EQ(session.data().transactionDepth(), 0);
        EXPECT_NE(sqlite3_get_autocommit(session.data().handle()), 0) << "a transaction was left open";
        const QStringList changed = changedTables(before, tableDigests(session.data(), closing.remembers));
        EXPECT_TRUE(changed.isEmpty())
            << "written by opening and closing: " << changed.join(", ").toStdString();
        EXPECT_EQ(session.system().scalar(QStringLiteral("SELECT count(*) FROM errfile")).toLongLong(),
                  logged)
            << "an error was logged";
        if (readOnly)
            std::cout << "pressed on a read-only database: " << pressed.join(", ").toStdString() << "\n";
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    }

    // Lets a shown window settle: its timers run and what they start ends.
    void settle()
    {
        processEvents();
        clock.advance(1000);
        processEvents();
    }

    // The window as it opens and after a click on its longest line: every
    // fault windowFaults finds, and a window that widened for what it shows.
    // `key` ("program/screen") is looked up in knownMisfits().
    void expectFits(QWidget& window, const QString& key)
    {
        QStringList faults;
        if (!window.isVisible()) {
            std::cout << "closed itself as it opened: nothing to check\n";
            return;
        }
        const QRect display = window.screen()->availableGeometry();
        for (const QString& f : windowFaults(window, display))
            faults << QStringLiteral("as it opens: ") + f;
        if (QAbstractItemView* list = fillingList(window)) {
            const int width = window.width();
            const QString clicked = clickLongestLine(*list);
            std::cout << "clicked " << clicked.toStdString() << "\n";
            settle();
            if (window.isVisible()) {
                for (const QString& f : windowFaults(window, display))
                    faults << QStringLiteral("after a click on %1: %2").arg(clicked, f);
                if (window.width() > width)
                    faults << QStringLiteral("a click on %1 widened the window from %2 to %3")
                                  .arg(clicked)
                                  .arg(width)
                                  .arg(window.width());
            }
        }
        const QString known = knownMisfits().value(key);
        if (known.isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_FALSE(faults.isEmpty()) << key.toStdString() << " fits now: take it off knownMisfits()";
            std::cout << "known misfit (" << known.toStdString() << "):\n"
                      << faults.join(QLatin1Char('\n')).toStdString() << "\n";
        }
    }

    void fitsTheDisplay(const std::string& program)
    {
        const QString name = QString::fromStdString(GetParam());
        start(program);
        if (HasFatalFailure())
            return;
        ScreenContext context{session, prompter, registry, clock};
        QPointer<QWidget> opened;
        const std::unique_ptr<QTimer> closer = closeChildrenBesides(opened);
        std::unique_ptr<Screen> screen = registry.create(name, context, defaultArguments(name));
        ASSERT_TRUE(screen) << "no screen made";
        opened = screen.get();
        screen->show();
        settle();
        expectFits(*screen, QString::fromStdString(program) + QLatin1Char('/') + name);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        screen.reset();
        processEvents();
    }

    TempFolder tmp;
    Session session;
    std::shared_ptr<const volumes::DriveTable> drives = std::make_shared<volumes::DriveTable>(rootDrive());
    RecordingLinkOpener links;
    RecordingLauncher launcher;
    ScriptedShortcutMenu menu;
    ProgramServices services;
    ScreenRegistry registry;
    qint64 firstSpecimen = 0;
    qint64 firstPlant = 0;
    QStringList unscripted;
    QStringList childrenClosed;
    bool pressWriting = false;
    QStringList pressed;
};

class ZK604Screens : public ProgramScreens {};
class ZK629Screens : public ProgramScreens {};
// ZK605 opens the garden photo browser alone, started as that program starts.
class ZK605Screens : public ProgramScreens {};

TEST_P(ZK604Screens, OpenAndCloseWithoutWriting)
{
    openAndClose("ZK604");
}

TEST_P(ZK629Screens, OpenAndCloseWithoutWriting)
{
    openAndClose("ZK629");
}

// On a read-only database every writing button refuses: nothing written,
// no error logged, none escaping.
TEST_P(ZK604Screens, RefuseEveryWriteOnAReadOnlyDatabase)
{
    openAndClose("ZK604", true);
}

TEST_P(ZK629Screens, RefuseEveryWriteOnAReadOnlyDatabase)
{
    openAndClose("ZK629", true);
}

TEST_P(ZK605Screens, OpenAndCloseWithoutWriting)
{
    openAndClose("ZK605");
}

TEST_P(ZK605Screens, RefuseEveryWriteOnAReadOnlyDatabase)
{
    openAndClose("ZK605", true);
}

// ------------------------------------------------------ texts shown whole

// A screen as its program opens it on a laptop's display, filled by a user's
// clicks and keys with the demo's values, where a caption, a count or a
// pop-up line was seen cut.
struct TextCase {
    std::string program;
    QString screen;
    std::function<void(Screen&)> fill; // none: as it opens
    QStringList wholeBoxes;            // boxes of a caption or a count, shown whole
    QString list;                      // a pop-up list whose lines show whole
    QVariantMap args = {};             // over the screen's defaults, as its caller hands them
};

void hover(QWidget* w)
{
    QEnterEvent e(QPointF(2, 2), w->mapTo(w->window(), QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &e);
}

const std::map<std::string, TextCase>& textCases()
{
    static const std::map<std::string, TextCase> cases{
        // Two letters typed in a name box of a window narrowed as far as it
        // goes drop the box's list of names.
        {"SynonymSpeciesPopup",
         {"ZK604",
          QStringLiteral("ZK604S26"),
          [](Screen& s) {
              s.resize(s.minimumSizeHint());
              processEvents();
              QTest::keyClicks(widget(&s, QStringLiteral("Species")), QStringLiteral("pa"));
          },
          {},
          QStringLiteral("arx")}},
        // Editing a filling of the demo's first container, one of its
        // specimens chosen to take out.
        {"ContainerAvailable",
         {"ZK629",
          QStringLiteral("ZK100S90"),
          [](Screen& s) {
              auto* contents = widget<QListWidget>(&s, QStringLiteral("potlistx"));
              for (int row = 0; row < contents->count(); ++row)
                  if (contents->item(row)->text().contains(QLatin1String("SM:"))) {
                      clickRow(contents, row);
                      break;
                  }
              click(&s, "cmdRemove");
          },
          {"smnsmsg"},
          {},
          {{"adding", false}, {"potcd", 1}, {"potno", 1}, {"fillno", 1}}}},
        {"ProfileMembership", {"ZK604", QStringLiteral("ZK100S36"), {}, {"Param1", "Param2", "cIN1"}, {}}},
        // The demo's first plant with a photo: its position shows whole.
        {"PhotoManagerCounts", {"ZK604", QStringLiteral("ZK604S15"), {}, {"PICID"}, {}, {{"plantno", 2}}}},
        {"WebProjectPrefixAndTitle", {"ZK604", QStringLiteral("ZK642S02"), {}, {}, {}}},
        {"GardenPhotoEditorBalloon",
         {"ZK605",
          QStringLiteral("ZK605S04"),
          [](Screen& s) {
              if (auto* on = s.findChild<QAbstractButton*>(QStringLiteral("chkBalloons"));
                  on && !on->isChecked())
                  on->click();
              hover(widget(&s, QStringLiteral("plxyindx")));
          },
          {},
          {}}},
    };
    return cases;
}

class TextsShownWhole : public ProgramScreens {};

TEST_P(TextsShownWhole, OnALaptopDisplay)
{
    const TextCase& c = textCases().at(GetParam());
    const QRect laptop = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(laptop.size(), QSize(1366, 768)) << "the display this program makes";
    start(c.program);
    if (HasFatalFailure())
        return;
    ScreenContext context{session, prompter, registry, clock};
    QPointer<QWidget> opened;
    const std::unique_ptr<QTimer> closer = closeChildrenBesides(opened);
    QVariantMap args = defaultArguments(c.screen);
    args.insert(c.args);
    std::unique_ptr<Screen> screen = registry.create(c.screen, context, args);
    ASSERT_TRUE(screen);
    opened = screen.get();
    screen->show();
    processEvents();
    clock.advance(1000);
    processEvents();
    if (c.fill) {
        c.fill(*screen);
        processEvents();
    }
    for (const QString& box : c.wholeBoxes) {
        QLineEdit* b = widget<QLineEdit>(screen.get(), box);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isVisible()) << box.toStdString();
        EXPECT_FALSE(b->text().isEmpty()) << box.toStdString() << " shows nothing";
    }
    EXPECT_TRUE(screen->isVisible()) << "closed itself as it opened";
    const QStringList cut = cutTexts(*screen, c.wholeBoxes);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    if (!c.list.isEmpty()) {
        auto* list = widget<QListWidget>(screen.get(), c.list);
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->isVisible()) << "the pop-up did not open";
        const QStringList lines = cutLines(*list);
        EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    screen.reset();
    processEvents();
}

std::vector<std::string> textCaseNames()
{
    std::vector<std::string> out;
    for (const auto& [name, c] : textCases())
        out.push_back(name);
    return out;
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

// ------------------------------------------------ windows that fit the display

// Every screen on the display this program makes (a laptop's), as it opens
// and after a click on its list's longest line: its frame and every control
// on the display, no text cut, and no widening for what the click showed.
TEST_P(ZK604Screens, FitTheDisplay)
{
    fitsTheDisplay("ZK604");
}

TEST_P(ZK629Screens, FitTheDisplay)
{
    fitsTheDisplay("ZK629");
}

TEST_P(ZK605Screens, FitTheDisplay)
{
    fitsTheDisplay("ZK605");
}

// The menu host over the demo's menu.
class LauncherScreens : public ProgramScreens {};

TEST_P(LauncherScreens, FitTheDisplay)
{
    start("ZK604");
    if (HasFatalFailure())
        return;
    StartSettings settings;
    settings.programsFolder = tmp.mkdir(QStringLiteral("bin"));
    settings.programFolder = tmp.path() + QStringLiteral("/program");
    settings.databaseFolder = tmp.path() + QStringLiteral("/demo");
    LauncherWindow window(prompter, launcher, settings);
    ASSERT_TRUE(window.buildMenu(&session.system()));
    window.show();
    settle();
    expectFits(window, QStringLiteral("launcher/") + QString::fromStdString(GetParam()));
    window.close();
    processEvents();
}

INSTANTIATE_TEST_SUITE_P(Registered, ZK604Screens, ::testing::ValuesIn(registeredIn("ZK604")), caseName);
INSTANTIATE_TEST_SUITE_P(Registered, ZK629Screens, ::testing::ValuesIn(registeredIn("ZK629")), caseName);
INSTANTIATE_TEST_SUITE_P(Program, ZK605Screens, ::testing::Values(std::string("ZK605S01")), caseName);
INSTANTIATE_TEST_SUITE_P(Menu, LauncherScreens, ::testing::Values(std::string("LauncherWindow")), caseName);
INSTANTIATE_TEST_SUITE_P(Seen, TextsShownWhole, ::testing::ValuesIn(textCaseNames()), caseName);

} // namespace

// Every case on a laptop's display, as a gardener would open the programs;
// built a second time, the windows-fit sweep on a display of twice the
// pixels at scale factor 2.
int main(int argc, char** argv)
{
#ifdef MB_DOUBLED_DISPLAY
    useFakeDisplay(QSize(2732, 1536), 2);
    GTEST_FLAG_SET(filter, "SmokeDemo.*:*.FitTheDisplay/*");
#else
    useFakeDisplay(QSize(1366, 768));
#endif
    return runScreenTests(argc, argv);
}
