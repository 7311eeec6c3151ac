/*
 * Tests the forms that keep a project's two links, one to the main site and one to the page that
 * follows, and the refusals of the builder and the forms on a read-only database. Both forms write
 * to the same wpheds row, each to its own address and text, and must leave the other pair alone.
 * The first test is one sequence: every run in it starts from what the earlier ones stored.
 */
#include "WebScreenFixture.h"

#include "webprojects/WebHeader.h"

#include <QLabel>

using namespace mb;
using namespace mb::test;

namespace {

// Joins the columns as main address, main text, after address, after text. In SQL a NULL in such a
// chain makes the whole value NULL, so the "|||" expected for an untouched project also shows that
// the columns hold empty text.
QString storedLinks(const db::Database& db)
{
    return db
        .scalar("SELECT websiteurl || '|' || websitetxt || '|' || gobackurl || '|' || gobacktxt FROM wpheds")
        .toString();
}

} // namespace

TEST_F(WebScreenTest, ALinkIsBothHalvesOrNeither)
{
    const qint64 projno = webprojects::createProject(db(), "Roses", std::nullopt).projno;
    run<MainSiteLinkContract>({projno}, [this](Screen& s) {
        EXPECT_FALSE(find(s, "cmdGoToPage")->isVisible()); // nothing stored yet
        EXPECT_FALSE(find(s, "cmdSaveHelp")->isVisible());
        EXPECT_TRUE(find(s, "cmdHome")->isVisible());
        find<QPlainTextEdit>(s, "txtURL")->setPlainText("  www.mygarden.example ");
        prompter.expectMessage("a) Enter LINK TEXT details to go with the WEB ADDRESS");
        click(&s, "cmdSave");
        // After a refusal the focus goes to the box that is still empty: the text here, the
        // address in the other form.
        EXPECT_EQ(s.focusWidget(), find(s, "txtLinkText"));
        typeText(&s, "txtLinkText", "   Visit us  ");
        // Return strips the leading blanks only: "   Visit us  " becomes "Visit us  ". The
        // trailing ones go when the link is saved, as the stored value shows.
        pressKey(&s, "txtLinkText", Qt::Key_Return);
        EXPECT_EQ(find<QLineEdit>(s, "txtLinkText")->text(), "Visit us  ");
        click(&s, "cmdSave");
    });
    EXPECT_EQ(storedLinks(db()), "www.mygarden.example|Visit us||");

    run<GoAfterLinkContract>({projno}, [this](Screen& s) {
        EXPECT_EQ(s.findChild<QWidget*>("cmdHome"), nullptr);
        EXPECT_EQ(find<QLabel>(s, "lblHeading")->text(),
                  "2. The page to go to AFTER your site has been viewed");
        typeText(&s, "txtLinkText", "Back");
        prompter.expectMessage("a) Enter WEB ADDRESS details to go with the Link Text");
        click(&s, "cmdSave");
        EXPECT_EQ(s.focusWidget(), find(s, "txtURL"));
        find<QPlainTextEdit>(s, "txtURL")->setPlainText("javascript:alert(1)");
        click(&s, "cmdSave");
    });
    // Any text is stored as typed; the pages decide what becomes a link.
    EXPECT_EQ(storedLinks(db()), "www.mygarden.example|Visit us|javascript:alert(1)|Back");

    // Go to Web Page opens the address stored at opening through the links layer, and only a web one.
    run<MainSiteLinkContract>({projno}, [this](Screen& s) {
        click(&s, "cmdGoToPage");
        ASSERT_EQ(links.opened.size(), 1);
        // The table holds the address without a scheme; http is put in front when it is opened.
        EXPECT_EQ(links.opened[0].toString(), "http://www.mygarden.example");
        // Emptying both boxes removes the link.
        find<QPlainTextEdit>(s, "txtURL")->setPlainText("   ");
        find<QLineEdit>(s, "txtLinkText")->setText("");
        click(&s, "cmdSave");
    });
    EXPECT_EQ(storedLinks(db()), "||javascript:alert(1)|Back");
    run<GoAfterLinkContract>({projno}, [this](Screen& s) {
        prompter.expectMessage();
        click(&s, "cmdGoToPage");
        click(&s, "cmdClose");
    });
    // The count is still 1, from the main site's address: the stored javascript text brought up a
    // message and was not opened.
    EXPECT_EQ(links.opened.size(), 1);

    // "H" closes without saving, and the builder's caller goes back to the main window.
    const auto r = run<MainSiteLinkContract>({projno}, [](Screen& s) {
        typeText(&s, "txtLinkText", "unsaved");
        click(&s, "cmdHome");
    });
    EXPECT_TRUE(r.quitting);
    EXPECT_EQ(storedLinks(db()), "||javascript:alert(1)|Back");
}

TEST_F(WebScreenTest, TheBuildersStepsOpenTheLinksAndTheReadOnlyDatabaseRefusesEverySave)
{
    const qint64 projno = webprojects::createProject(db(), "Roses", std::nullopt).projno;
    // The script for the link form is registered first, because the form opens and closes inside
    // the builder's cmdGoAfterLink click.
    when("ZK642S05", [this](Screen& link) {
        EXPECT_EQ(find<QLineEdit>(link, "modeLine")->text(),
                  "Composing:- The site to link back to when visitors have seen your webpages");
        // Set while the form is already open, so the refusal meets the save itself. The flag stays
        // on for the builder's title and folder steps.
        f.s.VQreadonly = true;
        typeText(&link, "txtLinkText", "Back");
        find<QPlainTextEdit>(link, "txtURL")->setPlainText("https://after.example");
        prompter.expectMessage("This database is READ ONLY");
        click(&link, "cmdSave");
        click(&link, "cmdClose");
    });
    run<BuilderContract>({projno}, [this](Screen& s) {
        click(&s, "cmdGoAfterLink");
        prompter.expectMessage("This database is READ ONLY");
        typeText(&s, "ProjTitle", "x");
        click(&s, "cmdSaveTitle");
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdGetFolder");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(storedLinks(db()), "|||");
}

TEST_F(WebScreenTest, SaveHelpIsForDevelopersAndRefusedOnAReadOnlyProgramFolder)
{
    const qint64 projno = webprojects::createProject(db(), "Roses", std::nullopt).projno;
    f.s.hollisfernguy = true;
    // Reopens just the program's own database as read-only. VQreadonly is not set here, so the
    // refusal of cmdSaveHelp comes from this database and not from the projects' one.
    f.s.setSystem(db::Database::open(f.s.system().file(), db::Location::Program, {.readOnly = true}));
    run<GoAfterLinkContract>({projno}, [this](Screen& s) {
        EXPECT_TRUE(find(s, "cmdSaveHelp")->isVisible());
        // The help box follows the pointer, and sending the event directly stands for moving the
        // mouse onto the field.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(find(s, "txtLinkText"), &enter);
        EXPECT_TRUE(find<QPlainTextEdit>(s, "HelpText")->toPlainText().startsWith("The link text"));
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "cmdSaveHelp");
        click(&s, "cmdClose");
    });
}
