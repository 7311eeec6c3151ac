/*
 * Drives the launcher window with simulated mouse clicks over menus built from rows of the
 * nodefile table. The fixture keeps a temporary folder with an empty file for each startable
 * program, and a recording launcher, so a click leaves a call to inspect instead of a running
 * program. A test fills the table or does without it, builds the menu, shows the window and may
 * then pick lines; the window has to be shown before it can be clicked.
 */
#include "LauncherWindow.h"

#include "platform/db/Database.h"
#include "platform/launch/Launcher.h"
#include "support/screen/ScreenTest.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace mb;
using namespace mb::test;

namespace {

struct LauncherTest : ScreenTest {
    TempFolder tmp;
    // Takes its path from tmp, so it has to stay declared after it: members are initialised in
    // order of declaration.
    std::unique_ptr<db::Database> system =
        db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true});
    RecordingLauncher launcher;
    StartSettings settings;

    LauncherTest()
    {
        // programsFolder is where the executables are looked for; programFolder, one letter
        // shorter, is handed to the started program as --program-folder.
        settings.programsFolder = tmp.mkdir("bin");
        settings.programFolder = tmp.path();
        settings.databaseFolder = tmp.mkdir("data");
        for (const char* p : {"ZK604", "ZK629", "ZK605"})
            tmp.write(QString("bin/") + p, "");
    }
    // A row with a padname opens a menu, and the line rows that follow it by seq belong to that
    // menu until the next pad.
    void pad(int seq, const QString& name)
    {
        system->insert("nodefile", {{"seq", seq}, {"padname", name}, {"otext", name}});
    }
    // The separator flag draws its line after this entry, not before it: it is set on seq 12, and
    // the "-" appears between that entry and Exit.
    void line(int seq, const QString& text, const QString& prog, bool separator = false)
    {
        system->insert("nodefile",
                       {{"seq", seq}, {"otext", text}, {"progname", prog}, {"mulinenext", separator}});
    }
    void menuOfThreePads()
    {
        pad(10, "File");
        line(11, "Plants and Gardens", "ZK604");
        line(12, "Working with Specimens", "ZK629", true);
        line(13, "Exit", "EXIT");
        pad(20, "Tools");
        line(21, "Garden photos", "ZK605");
        line(22, "Labels", "ZK641");
        pad(30, "Help");
    }

    static QStringList texts(const QList<QAction*>& actions)
    {
        QStringList out;
        for (QAction* a : actions)
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }

    // Opens a pad with a click on the menu bar and clicks the line at `bar`.
    static void pick(LauncherWindow& w, const QString& popup, int bar)
    {
        // bar counts from 1 and separators count too, so Exit in POPFILE is 4: two programs, the
        // separator, then Exit.
        QMenu* menu = w.popup(popup);
        QAction* action = w.line(popup, bar);
        ASSERT_TRUE(menu && action) << popup.toStdString() << " " << bar;
        QTest::mouseClick(w.menuBar(), Qt::LeftButton, {},
                          w.menuBar()->actionGeometry(menu->menuAction()).center());
        // The second click is aimed by the menu's own geometry, so the menu has to be on screen
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        processEvents();
    }
};

} // namespace

// Edit and Menu Version have no row in the table; the window adds them itself, Edit behind File
// and Menu Version after a separator in Help, although the Help pad has no lines.
TEST_F(LauncherTest, MenuComesFromTheNodefileRows)
{
    menuOfThreePads();
    LauncherWindow w(prompter, launcher, settings);
    ASSERT_TRUE(w.buildMenu(system.get()));
    w.show();
    EXPECT_EQ(texts(w.menuBar()->actions()), (QStringList{"File", "Edit", "Tools", "Help"}));
    EXPECT_EQ(texts(w.popup("POPFILE")->actions()),
              (QStringList{"Plants and Gardens - ZK604", "Working with Specimens - ZK629", "-", "Exit"}));
    EXPECT_EQ(texts(w.popup("POPHELP")->actions()), (QStringList{"-", "Menu Version"}));
    EXPECT_EQ(w.popup("popedit")->actions().size(), 9);
    EXPECT_EQ(w.line("popedit", 1)->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(w.line("popedit", 1)->statusTip(), "Undoes the last command or action");
    EXPECT_EQ(w.line("POPFILE", 4)->text(), "Exit");
}

TEST_F(LauncherTest, ALineStartsOurProgramBesideTheLauncherWithTheFolders)
{
    menuOfThreePads();
    LauncherWindow w(prompter, launcher, settings);
    w.buildMenu(system.get());
    w.show();
    pick(w, "POPFILE", 2);
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_EQ(launcher.calls[0].program, tmp.file("bin/ZK629"));
    EXPECT_EQ(launcher.calls[0].arguments, (QStringList{"--program-folder", settings.programFolder,
                                                        "--database", settings.databaseFolder}));
    pick(w, "POPTOOLS", 1);
    ASSERT_EQ(launcher.calls.size(), 2);
    EXPECT_EQ(launcher.calls[1].program, tmp.file("bin/ZK605"));
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
    // Starting a program leaves the menu window open for the next pick, unlike Exit.
    EXPECT_TRUE(w.isVisible());
}

TEST_F(LauncherTest, AForeignProgramIsRefusedAndNothingStarts)
{
    menuOfThreePads();
    LauncherWindow w(prompter, launcher, settings);
    w.buildMenu(system.get());
    w.show();
    // Scripted before the click, because the message comes up while pick is still running.
    prompter.expectMessage("Program ZK641 is not part of Marrowby");
    pick(w, "POPTOOLS", 2);
    EXPECT_TRUE(launcher.calls.isEmpty());
}

TEST_F(LauncherTest, HelpShowsTheMenuVersionAndExitCloses)
{
    menuOfThreePads();
    LauncherWindow w(prompter, launcher, settings);
    w.buildMenu(system.get());
    w.show();
    prompter.expectMessage("Menu version installed=");
    pick(w, "POPHELP", 2);
    ASSERT_TRUE(prompter.last());
    EXPECT_EQ(prompter.last()->title, "Marrowby Pro 6 Menu Version");
    EXPECT_TRUE(w.isVisible());
    pick(w, "POPFILE", 4);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(launcher.calls.isEmpty());
}

// Rows with key, parent and text but no padname yield no menu: buildMenu returns false, the bar
// stays empty and a label tells the user why.
TEST_F(LauncherTest, ATreeLayoutTableGivesNoMenu)
{
    system->insert("nodefile", {{"key", "1_"}, {"parent", "0_"}, {"text", "Programs"}});
    system->insert("nodefile", {{"key", "3_"}, {"parent", "1_"}, {"text", "Import"}, {"progname", "XJ421"}});
    LauncherWindow w(prompter, launcher, settings);
    EXPECT_FALSE(w.buildMenu(system.get()));
    w.show();
    EXPECT_TRUE(w.menuBar()->actions().isEmpty());
    EXPECT_EQ(widget<QLabel>(&w, "lblMenuState")->text(), "The menu table nodefile holds no menu.");
}

TEST_F(LauncherTest, WithoutAProgramFolderTheMenuOfOurProgramsIsShown)
{
    LauncherWindow w(prompter, launcher, settings);
    // With no database to read, a built-in menu takes over that lists the programs under File; a
    // pick still resolves the program name against programsFolder.
    ASSERT_TRUE(w.buildMenu(nullptr));
    w.show();
    EXPECT_EQ(texts(w.popup("POPFILE")->actions()),
              (QStringList{"Plants and Gardens - ZK604", "Working with Specimens - ZK629",
                           "Garden photos - ZK605", "-", "Exit"}));
    pick(w, "POPFILE", 1);
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_EQ(launcher.calls[0].program, tmp.file("bin/ZK604"));
}
