/*
 * Drives the web-project builder through its steps and checks its messages, its controls and what
 * it leaves in the web tables. The tests open the builder through run, queue the expected prompts
 * ahead of the click that raises them, and close the screen inside the act. Between them they
 * cover the prefix and title, the composer's arguments, the date option, the folder choice, a full
 * generation, opening the site in a browser, the developer grids and the help pane. Results that
 * must be stored are read by SQL after the builder has closed.
 */
#include "WebScreenFixture.h"

#include "frame/HelpTexts.h"
#include "platform/report/PdfReader.h"
#include "webprojects/WebHeader.h"
#include "webprojects/screens/PageComposerContract.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTableWidget>

using namespace mb;
using namespace mb::test;

namespace {

const QString kGate = "Web Site Prefix changes have not been saved";

// Writes a plain green picture and creates its folder first, since QImage::save does not make
// missing folders.
void writeJpeg(const QString& file, int w, int h)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(file, "JPG", 90);
}

} // namespace

TEST_F(WebScreenTest, StepOneMakesTheProjectFromACleanedPrefix)
{
    run<BuilderContract>({0}, [this](Screen& s) {
        EXPECT_TRUE(find<QLabel>(s, "lblToBegin")->isVisible());
        EXPECT_FALSE(find(s, "cmdGetFolder")->isVisible());
        EXPECT_TRUE(find<QCheckBox>(s, "chkShowDates")->isChecked());
        // The gate of every step while the prefix is pending.
        for (const char* step : {"cmdWebPages", "cmdGlobalLinks", "cmdWebsiteLink", "cmdGoAfterLink",
                                 "cmdView", "cmdGenerate"}) {
            // The expectation comes before the click, which raises the message before it returns;
            // six steps give six messages.
            prompter.expectMessage(kGate);
            click(&s, step);
        }
        prompter.expectMessage("Web Page Prefix (Step 1) has not been saved");
        click(&s, "cmdSaveTitle");
        prompter.expectMessage("Step 1 is incomplete");
        click(&s, "cmdGetFolder");

        // Removing the dots leaves nothing of this prefix, so the first message is followed by the
        // refusal of a blank one and no project row is written.
        typeText(&s, "websitecd", "...");
        prompter.expectMessage("Dot(s) in Web Page Prefix have been removed");
        prompter.expectMessage("Web Page Prefix cannot be blank");
        click(&s, "cmdSavePrefix");
        EXPECT_EQ(get("SELECT count(*) FROM wpheds").toInt(), 0);

        find<QLineEdit>(s, "websitecd")->clear();
        // The space becomes an underscore and the dot goes: my roses.2024, my_roses.2024,
        // my_roses2024.
        typeText(&s, "websitecd", "my roses.2024");
        prompter.expectMessage("Space(s) in Web Page Prefix have been replaced with Underscores");
        prompter.expectMessage("Dot(s) in Web Page Prefix have been removed (Not permitted)");
        click(&s, "cmdSavePrefix");
        EXPECT_EQ(find<QLineEdit>(s, "websitecd")->text(), "my_roses2024");
        EXPECT_FALSE(find(s, "cmdSavePrefix")->isVisible());
        EXPECT_FALSE(find(s, "lblToBegin")->isVisible());
        // The proposed folder is the documents folder on E:, then VQ_webProjects, then the cleaned
        // prefix.
        EXPECT_EQ(find<QPlainTextEdit>(s, "projFolder")->toPlainText(),
                  "e:\\anne\\Documents\\VQ_webProjects\\my_roses2024\\");

        // The title, then Global Links only tells.
        typeText(&s, "ProjTitle", "Our roses");
        click(&s, "cmdSaveTitle");
        prompter.expectMessage("This feature coming in an update soon");
        click(&s, "cmdGlobalLinks");
        click(&s, "cmdClose");
    });
    // The first project made here gets number 2, not 1, and carries the title typed above.
    EXPECT_EQ(get("SELECT projno || '|' || websitecd || '|' || projtitle FROM wpheds").toString(),
              "2|my_roses2024|Our roses");
    EXPECT_EQ(get("SELECT pagetitle FROM wpagdets WHERE projno = 2").toString(), "Edit me...");
    // The folder row holds the letter, the serial and the path up to VQ_webProjects. The prefix is
    // not part of it and is appended when the full folder is shown.
    EXPECT_EQ(get("SELECT drvletter || vserialno || nodrvpath FROM wpfoldrs WHERE projno = 2").toString(),
              "EE0E0E0E0\\anne\\Documents\\VQ_webProjects\\");
    // A prefix that cannot name a folder is refused.
    run<BuilderContract>({2}, [this](Screen& s) {
        find<QLineEdit>(s, "websitecd")->clear();
        typeText(&s, "websitecd", "a/b");
        prompter.expectMessage("cannot hold any of these");
        click(&s, "cmdSavePrefix");
        // The refused prefix is still in the box and so still pending, which makes Close ask. Yes
        // leaves without saving, and the old prefix survives.
        prompter.answer(Answer::Yes, "Changes have not been saved");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT websitecd FROM wpheds").toString(), "my_roses2024");
}

// Step 3 opens the composer on the project and on the gardener and area the
// builder was given (the garden photo browser's), none when it was given none,
// and on the plant its finders start on (the plant photos' plant).
TEST_F(WebScreenTest, TheComposerStepOpensOnTheProjectAndTheGardenGiven)
{
    const qint64 projno = webprojects::createProject(db(), "Roses", std::nullopt).projno;
    QVector<QVariantMap> composed;
    opener.standIn("ZK642S03", [&composed](const QVariantMap& args, Screen&) {
        composed << args;
        return ChildResult{};
    });
    const struct Case {
        qint64 grno, gnareacd, finderPlantno;
    } cases[] = {{20, 4, 0}, {0, 0, 0}, {0, 0, 12}};
    for (const Case& c : cases) {
        run<BuilderContract>({projno, c.grno, c.gnareacd, c.finderPlantno}, [this](Screen& s) {
            click(&s, "cmdWebPages");
            click(&s, "cmdClose");
        });
        // takeLast needs a vector that is not empty, so a step that opened nothing must stop the
        // test here.
        ASSERT_FALSE(composed.isEmpty());
        const PageComposerContract::Args a = PageComposerContract::Args::fromMap(composed.takeLast());
        EXPECT_EQ(a.projno, projno);
        EXPECT_EQ(a.grno, c.grno);
        EXPECT_EQ(a.gnareacd, c.gnareacd);
        EXPECT_EQ(a.finderPlantno, c.finderPlantno);
    }
}

TEST_F(WebScreenTest, ANewProjectReopensWithTheDateOptionItShowed)
{
    // Ticked for a new project; the project made keeps what was shown, so
    // every later opening shows the same until a run stores its own choice.
    const struct {
        const char* prefix;
        bool untick;
    } cases[] = {{"roses", false}, {"lilies", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        run<BuilderContract>({0}, [&](Screen& s) {
            EXPECT_TRUE(find<QCheckBox>(s, "chkShowDates")->isChecked());
            // The box starts ticked, so one click unticks it before the project exists; the prefix
            // is saved afterwards and the choice goes with it.
            if (c.untick)
                click(&s, "chkShowDates");
            typeText(&s, "websitecd", c.prefix);
            click(&s, "cmdSavePrefix");
            click(&s, "cmdClose");
        });
        // Looked up by prefix because the second round finds two projects in the table.
        const qint64 projno =
            get("SELECT projno FROM wpheds WHERE websitecd = ?", {QString::fromLatin1(c.prefix)})
                .toLongLong();
        // The second opening shows that opening and closing the builder does not change the stored
        // option.
        for (int opening = 0; opening < 2; ++opening)
            run<BuilderContract>({projno}, [&](Screen& s) {
                EXPECT_EQ(find<QCheckBox>(s, "chkShowDates")->isChecked(), !c.untick) << opening;
                click(&s, "cmdClose");
            });
    }
}

TEST_F(WebScreenTest, CloseAsksOnlyWhileThePrefixIsPending)
{
    // A new project never saved: Close asks although nothing was typed; No keeps the screen.
    run<BuilderContract>({0}, [this](Screen& s) {
        prompter.answer(Answer::No, "Changes have not been saved");
        click(&s, "cmdClose");
        EXPECT_TRUE(s.isVisible());
        // A right-click asks too; No stops the chain again.
        prompter.answer(Answer::No, "Changes have not been saved");
        click(&s, "cmdClose", Qt::RightButton);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.quitting(), QuitChain::none);
        prompter.answer(Answer::Yes, "Changes have not been saved");
        click(&s, "cmdClose");
    });
    // Leaving with Yes writes nothing: no project header, and no folder row beyond number 1.
    EXPECT_EQ(get("SELECT count(*) FROM wpheds").toInt(), 0);
    EXPECT_EQ(get("SELECT count(*) FROM wpfoldrs WHERE projno > 1").toInt(), 0);

    // The wheel over Close: the question, then back to the main window.
    const auto r = run<BuilderContract>({0}, [this](Screen& s) {
        prompter.answer(Answer::No, "Changes have not been saved");
        wheelOver(find(s, "cmdClose"));
    });
    EXPECT_TRUE(r.quitting);
}

TEST_F(WebScreenTest, FoldersGenerateViewAndVisit)
{
    const qint64 projno = webprojects::createProject(db(), "Roses", std::nullopt).projno;
    // Three things have to agree for the photo to appear: the file on disk, the picheads row that
    // names it in folder 1, and the wpdets row that places it on page 1.
    writeJpeg(disk + "/Photos/albertine.jpg", 400, 300);
    db().insert(
        "picheads",
        {{"picno", 11}, {"picpathcd", 1}, {"picfname", "albertine"}, {"picftype", "jpg"}, {"oleflag", "L"}});
    db().insert("wpdets", {{"projno", projno}, {"wspageno", 1}, {"seq", 1}, {"wspicno", 11}});
    QDir().mkpath(disk + "/Sites");
    f.s.hollisfernguy = true; // the run's site pages are then shown in the developer's grid
    run<BuilderContract>({projno}, [&](Screen& s) {
        // The project's folder row was made empty (no default row could be read): invalid.
        EXPECT_TRUE(find(s, "cmdRecommended")->isVisible());
        prompter.expectMessage("Web Folder is Invalid");
        click(&s, "cmdGenerate");
        prompter.expectMessage("The required folder does not (yet) exist:\n\nGenerate your web pages");
        click(&s, "cmdView");

        // Another folder: the picker starts at home, a file is refused and Generate stays off.
        prompter.answerFolder(disk + "/Sites/nothing-here", "Select a Folder for your Web Project");
        prompter.expectMessage("MUST be a folder, not a file.");
        click(&s, "cmdGetFolder");
        EXPECT_FALSE(find(s, "cmdGenerate")->isEnabled());
        prompter.answerFolder(std::nullopt);
        click(&s, "cmdGetFolder");
        EXPECT_EQ(find<QLabel>(s, "lblStatus")->text(), "");
        prompter.answerFolder(disk + "/Sites");
        // The folder picked is the parent: the builder adds the prefix, so Sites becomes
        // E:\Sites\Roses\. The Roses folder does not exist yet, hence the creation message at
        // Generate.
        click(&s, "cmdGetFolder");
        EXPECT_EQ(find<QPlainTextEdit>(s, "projFolder")->toPlainText(), "E:\\Sites\\Roses\\");
        EXPECT_EQ(find<QLabel>(s, "lblStatus")->text(), "OK to generate");
        EXPECT_TRUE(find(s, "cmdGenerate")->isEnabled());

        prompter.expectMessage("A NEW folder of this name will now be created");
        prompter.expectNotice("Web pages have been generated");
        click(&s, "cmdGenerate");
        auto* builder = static_cast<BuilderScreen*>(&s);
        // The click starts a run that goes on in the event loop, so the test has to keep
        // processing events. generator() becomes null when the run is over, and the files are
        // checked after that.
        EXPECT_TRUE(spinUntil([builder] { return builder->generator() == nullptr; }));
        EXPECT_TRUE(QFileInfo::exists(disk + "/Sites/Roses/index.html"));
        // Registered ahead of the click because the grid is modal: the click does not return until
        // the dialog has closed.
        whenModal([](QWidget* d) {
            auto* grid = d->findChild<QTableWidget*>("grid");
            ASSERT_TRUE(grid);
            ASSERT_EQ(grid->rowCount(), 1) << "one site page";
            QStringList row;
            // Column 2 is left out of the joined row because it holds longer markup, which is
            // checked by content below.
            for (int c : {0, 1, 3, 4, 5})
                row << grid->item(0, c)->text();
            EXPECT_EQ(row.join(' '), "1 1 1 index.html index.html");
            EXPECT_TRUE(grid->item(0, 2)->text().contains("index.html")) << "the thumbnail grid";
            d->close();
        });
        click(&s, "cmdBrowImagTabl");

        // View opens the local file through the launcher, Go To Website the public address through
        // the link opener, so the two recorders end with one call apiece.
        click(&s, "cmdView");
        ASSERT_EQ(launcher.calls.size(), 1);
        EXPECT_TRUE(launcher.calls[0].arguments.join(' ').endsWith("/Sites/Roses/index.html"));
        click(&s, "cmdGoToWebsite");
        ASSERT_EQ(links.opened.size(), 1);
        EXPECT_EQ(links.opened[0].toString(), "https://www.marrowby.org/webprojects/Roses/index.html");

        // The recommended folder: VQ_webProjects in the user's documents folder.
        click(&s, "cmdRecommended");
        EXPECT_EQ(find<QPlainTextEdit>(s, "projFolder")->toPlainText(),
                  "e:\\anne\\Documents\\VQ_webProjects\\Roses\\");
        EXPECT_FALSE(find(s, "cmdRecommended")->isVisible());
        click(&s, "cmdClose");
    });
    EXPECT_EQ(get("SELECT showdates FROM wpheds").toInt(), 0);
}

// With no desktop browser, View and Go To Website say so with the address to
// open, whether the desktop's opener cannot be started or ends finding no
// browser; both go through that opener.
TEST_F(WebScreenTest, WithoutADesktopBrowserViewAndGoToWebsiteGiveTheAddress)
{
    const qint64 projno = webprojects::createProject(db(), "Roses", std::nullopt).projno;
    photostore::recordFolderRow(db(), projno, {"E", "E0E0E0E0", "\\Sites\\", {}, {}});
    const QString index = f.tmp.write("diskE/Sites/Roses/index.html", "<HTML></HTML>");
    DesktopLinkOpener desktop(&launcher, &prompter);
    // Registers the builder again with an opener that passes links on to the recording launcher,
    // so both buttons end in launcher.calls.
    opener.runReal(BuilderScreen::kName, BuilderScreen::factory({drives, &desktop, &launcher}));
    const QString page = QUrl::fromLocalFile(index).toString();
    const QString site = "https://www.marrowby.org/webprojects/Roses/index.html";
    // View hands over the local path but the message gives its file URL; for the website both are
    // the same address. Of the three outcomes, a failed start and an end code of 3 bring the
    // message, and an end code of 0 brings none.
    const struct {
        const char* button;
        QString handed; // the opener's one argument
        QString address;
        bool starts;
        int ends;
    } cases[] = {
        {"cmdView", index, page, false, 0},      {"cmdView", index, page, true, 3},
        {"cmdView", index, page, true, 0},       {"cmdGoToWebsite", site, site, false, 0},
        {"cmdGoToWebsite", site, site, true, 3}, {"cmdGoToWebsite", site, site, true, 0},
    };
    run<BuilderContract>({projno}, [&](Screen& s) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.button) +
                         (c.starts ? " ends " + std::to_string(c.ends) : " no opener"));
            launcher.calls.clear();
            launcher.result = c.starts;
            const QString told = noBrowserText(c.address);
            if (!c.starts)
                prompter.expectMessage(told);
            click(&s, c.button);
            ASSERT_EQ(launcher.calls.size(), 1);
            EXPECT_EQ(launcher.calls[0].program, "xdg-open");
            EXPECT_EQ(launcher.calls[0].arguments, QStringList{c.handed});
            if (c.starts) {
                // Messages shown earlier are cleared, so that the comparison below sees just what
                // the end of the opener brought.
                prompter.clearShown();
                if (c.ends != 0)
                    prompter.expectMessage(told);
                launcher.end(c.ends);
                EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Message),
                          c.ends != 0 ? QStringList{told} : QStringList{});
            }
        }
        click(&s, "cmdClose");
    });
}

TEST_F(WebScreenTest, TheDevelopersGridsEditTheWebTablesAndTheWorkLists)
{
    const qint64 projno = webprojects::createProject(db(), "Roses", std::nullopt).projno;
    // The picture row carries four bytes in strpic, whose length shows at the end of the test that
    // the grid left them alone.
    db().insert(
        "picheads",
        {{"picno", 11}, {"picfname", "albertine"}, {"picftype", "jpg"}, {"strpic", QByteArray("JFIF")}});
    db().insert("picdets", {{"picno", 11}, {"plantno", 5}});
    db().insert("wpdets", {{"projno", projno}, {"wspageno", 1}, {"seq", 1}, {"wspicno", 11}});
    run<BuilderContract>({projno}, [](Screen& s) {
        EXPECT_FALSE(find(s, "developerGrids")->isVisible()) << "developer mode only";
        click(&s, "cmdClose");
    });

    // Set before the builder opens again; the opening above, without it, hides the grids.
    f.s.hollisfernguy = true;
    const auto grid = [](QWidget* d) { return d->findChild<QTableWidget*>("grid"); };
    // Finds a column by its heading, so the edits do not depend on the column order; -1 when there
    // is none.
    const auto columnOf = [](QTableWidget* g, const QString& name) {
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->horizontalHeaderItem(c)->text() == name)
                return c;
        return -1;
    };
    const int folderRows = get("SELECT count(*) FROM wpfoldrs WHERE deleted = 0").toInt();
    run<BuilderContract>({projno}, [&](Screen& s) {
        const struct {
            const char* button;
            const char* title;
            const char* columns; // the first three
            int rows;
        } cases[] = {
            {"cmdBrowWPfoldrs", "WPfoldrs", "recno projno drvletter", folderRows},
            {"cmdBrowWORKfoldrs", "WORKfoldrs", "drvletter vserialno nodrvpath", 1},
            {"cmdBrowWPdets", "WPdets", "recno projno wspageno", 1},
            {"cmdBrowWPheds", "WPheds", "recno projno websitecd", 1},
            {"cmdBrowWPAGdets", "WPAGdets", "recno projno wspageno", 1},
            {"cmdBrowWPicheds", "WPicheds", "recno picno picpathcd", 1},
            {"cmdBrowPicDETS", "PicDETS", "recno picno plantno", 1},
            {"cmdBrowImagTabl", "wfImagTabl", "PageSeq PageNum TnHTML", 0}, // nothing generated yet
        };
        for (const auto& c : cases) {
            whenModal([&](QWidget* d) {
                EXPECT_EQ(d->windowTitle(), c.title);
                QTableWidget* g = grid(d);
                ASSERT_TRUE(g);
                QStringList heads;
                for (int i = 0; i < 3; ++i)
                    heads << g->horizontalHeaderItem(i)->text();
                EXPECT_EQ(heads.join(' '), c.columns) << c.button;
                EXPECT_EQ(g->rowCount(), c.rows) << c.button;
                d->close();
            });
            click(&s, c.button);
        }

        // A text is stored; a number, a date and the record number keep their cells.
        whenModal([&](QWidget* d) {
            QTableWidget* g = grid(d);
            g->item(0, columnOf(g, "projtitle"))->setText("Old roses");
            // setText runs the check on the spot, so the message has to be expected first. A
            // refused value is put back: projno shows its old number again.
            prompter.expectMessage("\"many\" is not a number for wpheds.projno");
            g->item(0, columnOf(g, "projno"))->setText("many");
            EXPECT_EQ(g->item(0, columnOf(g, "projno"))->text(), QString::number(projno));
            g->item(0, 0)->setText("99");
            EXPECT_NE(g->item(0, 0)->text(), "99");
            prompter.expectMessage("\"maybe\" is not true or false for wpheds.showdates");
            g->item(0, columnOf(g, "showdates"))->setText("maybe");
            g->item(0, columnOf(g, "showdates"))->setText("T");
            d->close();
        });
        click(&s, "cmdBrowWPheds");
        // A picture is only named; a date must be one.
        whenModal([&](QWidget* d) {
            QTableWidget* g = grid(d);
            const int picture = columnOf(g, "strpic");
            EXPECT_EQ(g->item(0, picture)->text(), "Gen");
            // Clearing the cell has no effect: it shows Gen again and the picture bytes stay in
            // the row.
            g->item(0, picture)->setText("");
            EXPECT_EQ(g->item(0, picture)->text(), "Gen");
            prompter.expectMessage("\"31/02/2024\" is not a date");
            // 31 February exists in no year and is refused; 29 February 2024 is a leap day and is
            // stored as 2024-02-29.
            g->item(0, columnOf(g, "picdate"))->setText("31/02/2024");
            g->item(0, columnOf(g, "picdate"))->setText("2024-02-29");
            d->close();
        });
        click(&s, "cmdBrowWPicheds");
        // The work copy of the default folder row: what is typed stays in it.
        whenModal([&](QWidget* d) {
            // The grid opened a second time below must still show F, so the copy outlives the
            // dialog while the builder stays open.
            grid(d)->item(0, 0)->setText("F");
            d->close();
        });
        click(&s, "cmdBrowWORKfoldrs");
        whenModal([&](QWidget* d) {
            EXPECT_EQ(grid(d)->item(0, 0)->text(), "F");
            d->close();
        });
        click(&s, "cmdBrowWORKfoldrs");
        click(&s, "cmdClose");
    });
    // Read after closing: the new title was stored, projno kept its number, and showdates is 1
    // because T was taken as true after maybe had been refused.
    EXPECT_EQ(get("SELECT projtitle FROM wpheds").toString(), "Old roses");
    EXPECT_EQ(get("SELECT projno || ' ' || showdates FROM wpheds").toString(),
              QString::number(projno) + " 1");
    EXPECT_EQ(get("SELECT length(strpic) || ' ' || picdate FROM picheads").toString(), "4 2024-02-29");
}

TEST_F(WebScreenTest, TheHelpPaneFollowsTheMouseAndSavesItsText)
{
    const qint64 projno = webprojects::createProject(db(), "Roses", std::nullopt).projno;
    run<BuilderContract>({projno}, [&](Screen& s) {
        auto* pane = find<QPlainTextEdit>(s, "HelpText");
        // The Enter event is sent to the button directly, so no real pointer is needed to make the
        // pane show that button's text.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(find(s, "cmdGenerate"), &enter);
        EXPECT_TRUE(pane->toPlainText().startsWith("Step 7. Generate your web pages"));
        pane->setPlainText("My own words");
        prompter.expectNotice("Help text has been saved");
        click(&s, "cmdSaveHelp");
        EXPECT_FALSE(find(s, "cmdSaveHelp")->isVisible());
        // Print goes through the report layer to the printer chosen.
        const QString pdf = f.tmp.path() + "/help.pdf";
        // The print dialog is answered with a PDF file as its target, so the printed text can be
        // read back.
        prompter.answerPrint(true, pdf);
        click(&s, "cmdPrint");
        PdfReader read(pdf);
        ASSERT_TRUE(read.ok());
        EXPECT_TRUE(read.text(0).contains("Help Content for Web Page Generation Feature"));
        EXPECT_TRUE(read.text(0).contains("My own words"));
        click(&s, "cmdMenu");
    });
    // The words were saved into the message that belongs to cmdGenerate, the button the mouse was
    // last over.
    EXPECT_EQ(help::findMessage(f.s.system(), "ZK642S0206")->mesage, "My own words");
    // Menu closes the builder and carries the quit request on to the screen that opened it.
    EXPECT_EQ(caller.quitting(), QuitChain::program);
}
