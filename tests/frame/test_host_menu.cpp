/*
 * Checks how node rows become a host menu and how a chosen line becomes a started program. Rows in
 * seq order turn into pads and numbered lines, choice() maps a popup and position back to an
 * action, and doProgramfromMenu() checks the name, looks for the file and calls the launcher. The
 * popup and position written back to nodefile must agree with the built menu, because a choice is
 * found by them. Starting is tested with a recording launcher and prompter, so each outcome can be
 * told by what was launched and what was shown.
 */
#include "frame/HostMenu.h"

#include "platform/db/Database.h"
#include "platform/launch/Launcher.h"
#include "support/TempFolder.h"

#include "support/TestPrompter.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace mb;
using mb::db::Database;
using mb::test::TempFolder;

namespace {

// A row with a padname opens a new pad; the rows after it, which have none, become its lines until
// the next pad row.
NodeRow pad(int seq, const QString& name)
{
    NodeRow r;
    r.seq = seq;
    r.padname = name;
    r.otext = name;
    return r;
}

// sep asks for a separator after this line, not before it.
NodeRow line(int seq, const QString& text, const QString& prog, bool sep = false)
{
    NodeRow r;
    r.seq = seq;
    r.otext = text;
    r.progname = prog;
    r.mulinenext = sep;
    return r;
}

// Separators appear as "-", so one list comparison checks order, texts and separator places
// together.
QStringList prompts(const MenuPad& p)
{
    QStringList out;
    for (const auto& l : p.lines)
        out << (l.separator ? QStringLiteral("-") : l.prompt);
    return out;
}

} // namespace

TEST(HostMenu, EditPadFollowsTheFirstPadAndHelpEndsWithTheVersion)
{
    const auto menu = buildHostMenu(
        {pad(1, "File"), line(2, "Garden photos", "ZK605"), line(3, "Quit", "exit"), pad(4, "Tools"),
         line(5, "Plants", "ZK604", true), line(6, "Specimens", "ZK629"), pad(7, "Help")});
    // This must stop the test on failure, since the menu is dereferenced below.
    ASSERT_TRUE(menu);
    QStringList pads;
    for (const auto& p : menu->pads)
        pads << p.prompt;
    EXPECT_EQ(pads, (QStringList{"File", "Edit", "Tools", "Help"}));
    EXPECT_EQ(menu->pads[0].popup, "POPFILE");
    EXPECT_EQ(menu->pads[0].name, "PADFile");
    // A program line shows its program name after the text, while an exit line shows the text
    // alone.
    EXPECT_EQ(prompts(menu->pads[0]), (QStringList{"Garden photos - ZK605", "Quit"}));
    EXPECT_EQ(prompts(menu->pads[1]),
              (QStringList{"Undo", "Cut", "-", "Copy", "Paste", "Select All", "-", "Find...", "Replace..."}));
    // A separator after a line takes a position of its own.
    EXPECT_EQ(prompts(menu->pads[2]), (QStringList{"Plants - ZK604", "-", "Specimens - ZK629"}));
    // lines is indexed from 0 and barno counts from 1. Plants is 1, its separator 2 and Specimens
    // 3, found at index 2.
    EXPECT_EQ(menu->pads[2].lines[2].barno, 3);
    // The Help pad had no lines of its own and still gets the separator first, which puts the
    // version line at position 2.
    EXPECT_EQ(prompts(menu->pads[3]), (QStringList{"-", "Menu Version"}));
    EXPECT_EQ(menu->pads[3].popup, "POPHELP");
}

TEST(HostMenu, HelpMustBeTheLastPadAndSpelledSo)
{
    // In the first case the last pad is spelled HELP, in the second the Help pad comes first.
    // Neither gets the version line, and each pad is searched so that it cannot turn up elsewhere.
    for (const QString& last : {QString("HELP"), QString("Tools")}) {
        const auto menu = buildHostMenu({pad(1, "Help"), line(2, "About", "ZK604"), pad(3, last)});
        ASSERT_TRUE(menu);
        for (const auto& p : menu->pads)
            EXPECT_FALSE(prompts(p).contains("Menu Version")) << last.toStdString();
    }
}

TEST(HostMenu, TreeLayoutBuildsNoMenu)
{
    // A row with key, parent and text but no padname belongs to the tree layout and gives no menu,
    // the same answer as an empty list.
    NodeRow tree;
    tree.key = "1_";
    tree.parent = "0_";
    tree.text = "Programs";
    EXPECT_FALSE(buildHostMenu({tree}).has_value());
    EXPECT_FALSE(buildHostMenu({}).has_value());
}

TEST(HostMenu, ChoiceFindsTheLineByPopupAndPosition)
{
    const auto menu = buildHostMenu(
        {pad(1, "File"), line(2, "Plants", "ZK604", true), line(3, "Quit", "Exit"), pad(4, "Help")});
    ASSERT_TRUE(menu);
    // In POPFILE, Plants is 1, its separator 2 and Quit 3. Position 2 is therefore a real line
    // that does nothing, and 9 lies past the end; both give Nothing. The program name Exit is
    // taken as quitting in any of the spellings used here, exit, Exit and EXIT.
    const struct {
        const char* popup;
        int bar;
        const char* prompt;
        MenuChoice::Kind kind;
        const char* program;
    } cases[] = {
        {"POPFILE", 1, "Plants - ZK604", MenuChoice::Kind::Start, "ZK604"},
        {"POPFILE", 2, "", MenuChoice::Kind::Nothing, ""},
        {"POPFILE", 3, "Quit", MenuChoice::Kind::Quit, ""},
        {"POPFILE", 9, "Nothing here", MenuChoice::Kind::Nothing, ""},
        {"POPHELP", 2, "Menu Version", MenuChoice::Kind::ShowVersion, ""},
    };
    for (const auto& c : cases) {
        const MenuChoice got = choice(*menu, c.popup, c.bar, c.prompt, "I");
        EXPECT_EQ(got.kind, c.kind) << c.popup << " " << c.bar;
        EXPECT_EQ(got.program, c.program);
    }
    // The title follows the edition code, while the version text follows the program named in the
    // last argument. Without that argument the text is the same as for ZK604.
    EXPECT_EQ(choice(*menu, "POPHELP", 2, "Menu Version", "B").title, "Tolquin Pro Menu Version");
    EXPECT_EQ(choice(*menu, "POPHELP", 2, "Menu Version", "I").title, "Marrowby Pro 6 Menu Version");
    // Each program carries its own copy of the menu's procedures.
    EXPECT_EQ(choice(*menu, "POPHELP", 2, "Menu Version", "I").text,
              "Menu version installed= 6.18.2024-04-02");
    EXPECT_EQ(choice(*menu, "POPHELP", 2, "Menu Version", "I", "ZK629").text,
              "Menu version installed= 6.18.2024-11-23");
    // The program name is matched without regard to case.
    EXPECT_EQ(menuVersionText("zk604"), "Menu version installed= 6.18.2024-04-02");
}

TEST(HostMenu, BuildingWritesEachLinesPopupAndPositionBack)
{
    TempFolder tmp;
    auto db = Database::open(tmp.file("system.sqlite"), mb::db::Location::Program, {.create = true});
    // The rows are inserted out of order, so the result shows that seq decides the order and not
    // the insertion. The stale popname must be overwritten.
    db->insert("nodefile", {{"seq", 2}, {"otext", "Specimens"}, {"progname", "ZK629"}, {"popname", "stale"}});
    db->insert("nodefile", {{"seq", 1}, {"padname", "Programs"}, {"otext", "Programs"}});
    db->insert("nodefile", {{"seq", 3}, {"otext", "Plants"}, {"progname", "ZK604"}, {"mulinenext", true}});
    db->insert("nodefile", {{"seq", 4}, {"otext", "Quit"}, {"progname", "EXIT"}});

    const auto menu = DoOtherMenu(*db);
    ASSERT_TRUE(menu);
    EXPECT_EQ(prompts(menu->pads[0]), (QStringList{"Specimens - ZK629", "Plants - ZK604", "-", "Quit"}));
    // Lines are picked by their blank padname, which leaves out the pad row with seq 1. Quit is
    // stored as 4 because the separator after Plants took 3; without counting it, a later choice
    // would hit the wrong line.
    const auto rows =
        db->rows("SELECT progname, popname, barno FROM nodefile WHERE padname = '' ORDER BY seq");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QVariantList{"ZK629", "POPPROGRAMS", 1}));
    EXPECT_EQ(rows[1], (QVariantList{"ZK604", "POPPROGRAMS", 2}));
    EXPECT_EQ(rows[2], (QVariantList{"EXIT", "POPPROGRAMS", 4}));
}

TEST(HostMenu, EmptyTableGetsTheMenuOfOurPrograms)
{
    TempFolder tmp;
    auto db = Database::open(tmp.file("system.sqlite"), mb::db::Location::Program, {.create = true});
    // The first call works on an empty table and returns true; the second finds the table already
    // filled and returns false.
    EXPECT_TRUE(openNodefile(*db));
    EXPECT_FALSE(openNodefile(*db));
    const auto menu = DoOtherMenu(*db);
    ASSERT_TRUE(menu);
    QStringList programs;
    // Lines without a program, such as those of the Edit pad and the separators, are skipped.
    for (const auto& p : menu->pads)
        for (const auto& l : p.lines)
            if (!l.progname.isEmpty())
                programs << l.progname;
    EXPECT_EQ(programs, (QStringList{"ZK604", "ZK629", "ZK605", "EXIT"}));
}

// Gives each test a programs folder that holds ZK604 alone, plus folders for the program and the
// database. Tests change settings or the launcher's result to reach the other outcomes.
struct Starting : ::testing::Test {
    TempFolder tmp;
    RecordingLauncher launcher;
    test::TestPrompter prompter;
    StartSettings settings;
    void SetUp() override
    {
        settings.programsFolder = tmp.mkdir("bin");
        tmp.write("bin/ZK604", "#!/bin/sh\n");
        // The file must be executable to pass for a program. Its content does not matter, as the
        // recording launcher stands in for a real start.
        QFile::setPermissions(tmp.file("bin/ZK604"), QFile::ReadOwner | QFile::ExeOwner);
        settings.programFolder = tmp.mkdir("prog");
        settings.databaseFolder = tmp.mkdir("data");
    }
};

TEST_F(Starting, OurProgramStartsFromTheProgramsFolderWithTheFolders)
{
    // Blanks around the name and its case do not matter: " zk604 " starts bin/ZK604.
    EXPECT_EQ(doProgramfromMenu(" zk604 ", settings, launcher, prompter), StartOutcome::Started);
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_EQ(launcher.calls[0].program, tmp.file("bin/ZK604"));
    EXPECT_EQ(launcher.calls[0].arguments, (QStringList{"--program-folder", settings.programFolder,
                                                        "--database", settings.databaseFolder}));
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(Starting, AnythingElseIsRefusedAndNothingStarts)
{
    // A file named sh now exists in the programs folder, so its refusal comes from the name and
    // not from a missing file. ZK641 is refused too, although it is shaped like a known program
    // name.
    tmp.write("bin/sh", "");
    for (const QString& name : {QString("ZK641"), QString("sh"), QString("../ZK604"), QString("/bin/sh"),
                                QString("ZK604; rm -rf ~"), QString("")}) {
        // Clearing the prompter on each pass lets the count below mean one message for this name.
        prompter.reset();
        EXPECT_EQ(doProgramfromMenu(name, settings, launcher, prompter), StartOutcome::Refused)
            << name.toStdString();
        ASSERT_EQ(prompter.messageTexts().size(), 1);
        EXPECT_TRUE(prompter.messageTexts()[0].contains("is not part of Marrowby"));
    }
    EXPECT_TRUE(launcher.calls.isEmpty());
}

TEST_F(Starting, MissingProgramFileIsToldWithTheEditionsText)
{
    settings.vendrelcode = "B";
    // ZK629 is a known program but SetUp writes no file for it, so the outcome is NotFound and not
    // Refused. The launcher is not called in either case.
    EXPECT_EQ(doProgramfromMenu("ZK629", settings, launcher, prompter), StartOutcome::NotFound);
    EXPECT_TRUE(launcher.calls.isEmpty());
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_TRUE(prompter.messageTexts()[0].startsWith(
        "Program ZK629 not found\n\nClick on Tolquin on the Web button"));

    // A relative folder is not looked up below the temporary folder, where ZK604 does exist.
    settings.programsFolder = "bin";
    EXPECT_EQ(doProgramfromMenu("ZK604", settings, launcher, prompter), StartOutcome::NotFound);
    EXPECT_TRUE(launcher.calls.isEmpty());
}

TEST_F(Starting, ProgramThatCannotStartIsTold)
{
    // The report line names the maker's address unless the settings name another.
    EXPECT_TRUE(startFailedText(13, StartSettings{}.supportAddress)
                    .contains("error number to " + QString::fromLatin1(kSupportWebAddress) + "\n"));

    // The launcher now reports a failure with code 13. With both folders empty, their options are
    // left out altogether instead of being passed with empty values.
    launcher.result = false;
    settings.programFolder.clear();
    settings.databaseFolder.clear();
    settings.supportAddress = "support@example.org";
    launcher.failureCode = 13;
    EXPECT_EQ(doProgramfromMenu("ZK604", settings, launcher, prompter), StartOutcome::Failed);
    // One recorded call shows that Failed comes after an attempt to start, while Refused and
    // NotFound come before it.
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_TRUE(launcher.calls[0].arguments.isEmpty());
    EXPECT_EQ(
        prompter.messageTexts(),
        QStringList{"Unexpected Error. Cannot resolve in the ZKPROCS Error Catcher\n\nPlease report problem "
                    "and following error number to support@example.org\nError No: 13"});
}

TEST(HostMenu, NotFoundTextOfAnUnknownEditionAsksForAReport)
{
    // An edition outside the known codes gets the general error text with the given address and
    // the fixed number 1, as no launcher was involved.
    const QString t = programNotFoundText("ZK604", "X", "support@example.org");
    EXPECT_TRUE(
        t.startsWith("Unexpected Error. Cannot resolve in ZKPROCS Error Catcher for this VendrelCode"));
    EXPECT_TRUE(t.contains("support@example.org"));
    EXPECT_TRUE(t.endsWith("Error No: 1"));
    // The button text for P says Marrowby, not Marrowby Pro.
    EXPECT_TRUE(programNotFoundText("ZK604", "P", {}).contains("Click on Marrowby on the Web button"));
}
