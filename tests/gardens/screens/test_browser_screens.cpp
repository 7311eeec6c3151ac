/*
 * Drives the photo, supplier, plant finder, document and text search screens and checks which
 * addresses they load or hand to the desktop. Most tests write their engine rows or session values
 * first, open a screen by name, and act on it inside a callback that ends by closing it. Pages
 * normally land in a recording browser view, which `loaded` reads. With `asRoot` set before the
 * screen is made, they go through the link opener that `desktop` points to instead, and `view` is
 * not updated. The document and text screens are modeless, so the tests run the event loop by hand
 * after opening and closing them.
 */
#include "GardensScreenFixture.h"
#include "frame/Surfboard.h"
#include "gardens/screens/TextSearchContract.h"
#include "support/screen/OpenByName.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace mb::test {
namespace {

// Acer palmatum 'Red Dragon' (100), the plant the photo search and the
// plant finders are given.
struct BrowserScreens : GardensScreenTest {
    // The engine table is emptied so that a test sees only the engines it adds itself.
    BrowserScreens()
    {
        plant(100, "Acer", "palmatum", "Red Dragon");
        session.system().exec("DELETE FROM sebits");
    }
    // `first` is the part of the address before the search text, and `main` marks the default
    // engine.
    void engine(const QString& name, const QString& first, bool main) const
    {
        session.system().insert("sebits", {{"serchengin", name}, {"sebit1", first}, {"main", main}});
    }
    // Addresses come back fully encoded, so a space shows as %20. `view` belongs to the browser
    // made last, so call this only while that screen is open.
    QStringList loaded() const
    {
        QStringList out;
        for (const QUrl& u : view->loaded)
            out << u.toString(QUrl::FullyEncoded);
        return out;
    }
};

// Follows one choice from a mere look to the stored default, reading the table both before and
// after Set.
TEST_F(BrowserScreens, ThePhotoSearchOpensOnTheDefaultEngineAndSetMakesTheChoiceLast)
{
    // B is added first and is the default, so neither the order of the rows nor the place in the
    // list can explain why it is chosen.
    engine("B engine", "https://b.example/?q=", true);
    engine("A engine", "https://a.example/?q=", false);
    open("ZK100S33", {{"mode", "MY"}, {"plantno", 100}}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(),
                  "ZK100S33 - Searching the Internet for photos of Acer palmatum 'Red Dragon'");
        auto* engines = widget<QComboBox>(&s, "googx");
        // The list is in name order, not in the order the rows were added.
        EXPECT_EQ(texts(engines), (QStringList{"A engine", "B engine"}));
        EXPECT_EQ(engines->currentText(), "B engine");
        EXPECT_EQ(loaded(), QStringList{"https://b.example/?q=Acer%20palmatum%20'Red%20Dragon'"});
        EXPECT_EQ(widget<QLabel>(&s, "lblStatmsg")->text(), "Completed");
        // The address box shows the readable form of the address, with spaces where the loaded one
        // has %20.
        EXPECT_EQ(widget<QLineEdit>(&s, "statmsg")->text(),
                  "https://b.example/?q=Acer palmatum 'Red Dragon'");
        // Row 0 is A engine. Choosing it searches at once, with no further click.
        choose(engines, 0);
        EXPECT_EQ(loaded().last(), "https://a.example/?q=Acer%20palmatum%20'Red%20Dragon'");
        click(&s, "startagain");
        // The three loads are B on opening, A on the choice and A again on starting over.
        EXPECT_EQ(loaded().size(), 3);
        EXPECT_EQ(session.system().scalar("SELECT serchengin FROM sebits WHERE main <> 0").toString(),
                  "B engine")
            << "a choice is no default until Set";
        click(&s, "cmdSetGoogle");
        click(&s, "BAKbutton");
        // The last two loads were both A's, so one step back still stands on A's address. The
        // plain toString() decodes %20 to a space, unlike `loaded`.
        EXPECT_EQ(view->url().toString(), "https://a.example/?q=Acer palmatum 'Red Dragon'");
        click(&s, "cmdClose");
    });
    // group_concat joins the names of all rows with the flag, so "A engine" alone also shows that
    // B has lost it.
    EXPECT_EQ(
        session.system().scalar("SELECT group_concat(serchengin) FROM sebits WHERE main <> 0").toString(),
        "A engine");
}

TEST_F(BrowserScreens, WithoutTheEngineTableTheFixedQueryIsUsed)
{
    session.system().exec("DROP TABLE sebits");
    open("ZK100S33", {{"mode", "MY"}, {"plantno", 100}}, [&](Screen& s) {
        // With no table to choose from, the screen has neither the list nor the Set button, so
        // findChild has to return null here.
        EXPECT_FALSE(s.findChild<QComboBox*>("googx"));
        EXPECT_FALSE(s.findChild<QPushButton*>("cmdSetGoogle"));
        EXPECT_EQ(loaded(),
                  QStringList{"http://www.google.com/search?q=Acer%20palmatum%20'Red%20Dragon'&ie=UTF-8&oe="
                              "UTF-8&hl=en&meta="});
        click(&s, "cmdClose");
    });
}

TEST_F(BrowserScreens, PlusPutsTheAddressOnTopOfTheSurfboard)
{
    // No engine is marked as the default here, and the screen must open all the same.
    engine("A engine", "https://a.example/?q=", false);
    SurfboardText board{0, "older"};
    saveSurfboard(session.system(), board);
    open("ZK100S33", {{"mode", "MY"}, {"plantno", 100}}, [&](Screen& s) {
        setText(widget<QLineEdit>(&s, "statmsg"), "https://typed.example/");
        // The notice has to be announced before the click that shows it.
        prompter.expectNotice("URL has been added to top of SURFBORD");
        click(&s, "AddURLtoSB");
        EXPECT_EQ(prompter.last()->ms, 750);
        opener.standIn("SURFBORD", ChildResult{});
        click(&s, "cmdSurfBord");
        EXPECT_FALSE(s.shadeUp());
        click(&s, "cmdClose");
    });
    // The new address goes in front of the old text with a carriage return between them, and
    // "older" is kept.
    EXPECT_EQ(openSurfboard(session.system()).text, "https://typed.example/\rolder");
}

TEST_F(BrowserScreens, TheSocietysSearchOpensOnTheWholeNameAndGNarrowsIt)
{
    open("ZK100S61", {{"plantno", 100}}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(),
                  "ZK100S61 - Searching the RHS website for suppliers of Acer palmatum 'Red Dragon'");
        EXPECT_TRUE(s.windowState() & Qt::WindowMaximized);
        auto* term = widget<QLineEdit>(&s, "searchterm");
        // The search term drops the quotes round the cultivar, which the window title keeps.
        EXPECT_EQ(term->text(), "Acer palmatum Red Dragon");
        // The words are joined with "and": four words give three of them, each with encoded
        // spaces.
        EXPECT_EQ(
            loaded(),
            QStringList{
                "https://www.rhs.org.uk/Search?query=Acer%20and%20palmatum%20and%20Red%20and%20Dragon"});
        EXPECT_EQ(widget<QLabel>(&s, "lblStatmsg")->text(), "URL of this web page");
        click(&s, "cmdGetGenue");
        EXPECT_EQ(term->text(), "Acer");
        // The double space must not produce an empty word: the address below holds "Acer and
        // palmatum", and its Genus part takes the first word alone.
        setText(term, "Acer  palmatum");
        click(&s, "cmdNewSearch");
        EXPECT_EQ(
            loaded().last(),
            "http://www.rhs.org.uk/rhsplantfinder/plantfinder2.asp?crit=Acer%20and%20palmatum&Genus=Acer");
        click(&s, "cmdRHShome");
        EXPECT_EQ(loaded().last(), "http://www.rhs.org.uk/rhsplantfinder/plantfinder.asp");
        click(&s, "cmdClose");
    });
}

TEST_F(BrowserScreens, TheBbcSearchShowsWhichSearchIsOnScreen)
{
    // The base address comes from the session, so it is set before the screen opens. Both the
    // search and the home address below are built on it.
    session.bbcbase = "https://bbc.example";
    open("ZK100S64", {{"plantno", 100}}, [&](Screen& s) {
        auto* term = widget<QLineEdit>(&s, "serchTerm");
        // Of the cultivar 'Red Dragon' only the last word is searched for, in lower case.
        EXPECT_EQ(term->text(), "dragon");
        EXPECT_TRUE(widget<QLabel>(&s, "lblHiMyText")->isVisible());
        EXPECT_FALSE(widget<QLabel>(&s, "lblHiGenus")->isVisible());
        EXPECT_TRUE(loaded().last().contains("val_1_1=dragon+&submit=Search+Plant+finder"));
        EXPECT_TRUE(loaded().last().startsWith("https://bbc.example/apps/ifl/gardening/"));
        click(&s, "cmdGetGenus");
        // The genus search leaves the text box alone. The box still says "dragon" while "acer" is
        // searched for, so the two labels are what tells the user which search is on screen.
        EXPECT_EQ(term->text(), "dragon");
        EXPECT_TRUE(widget<QLabel>(&s, "lblHiGenus")->isVisible());
        EXPECT_TRUE(loaded().last().contains("val_1_1=acer+&"));
        // The outer spaces are trimmed and the capitals kept. The ampersand must become %26, or it
        // would end the value and start a new parameter; the plus after the text belongs to the
        // fixed part of the address.
        setText(term, "  Sango Kaku & more ");
        pressKey(&s, "serchTerm", Qt::Key_Return);
        EXPECT_EQ(term->text(), "Sango Kaku & more");
        EXPECT_TRUE(loaded().last().contains("val_1_1=Sango%20Kaku%20%26%20more+&submit"))
            << loaded().last().toStdString();
        // Text of spaces only counts as empty and brings a message.
        setText(term, "   ");
        prompter.expectMessage("Enter some text for your search and try again");
        click(&s, "cmdGoSearch");
        click(&s, "cmdRHShome");
        // The home page is no search, so both labels go out.
        EXPECT_FALSE(widget<QLabel>(&s, "lblHiMyText")->isVisible());
        EXPECT_FALSE(widget<QLabel>(&s, "lblHiGenus")->isVisible());
        EXPECT_EQ(loaded().last(), "https://bbc.example/gardening");
        click(&s, "cmdClose");
    });
}

TEST_F(BrowserScreens, ThePlantFinderCannotSearchForAPlantKnownByItsCommonNameOnly)
{
    // Genus, species and cultivar are all empty and only the common name is filled.
    plant(101, "", "", "", {{"comname", "Foxglove"}});
    // This message comes up while the screen opens, so it is expected before the call.
    prompter.expectMessage("Unable to search for this plant name");
    const ChildResult r = open("ZK100S64", {{"plantno", 101}}, [&](Screen& s) {
        // The screen stays open after the message, with no page loaded and no search term.
        EXPECT_TRUE(view->loaded.isEmpty());
        EXPECT_TRUE(widget<QLineEdit>(&s, "serchTerm")->text().isEmpty());
        prompter.expectMessage("Genus name is blank. Unable to search");
        click(&s, "cmdGetGenus");
        // A right click on Done quits the program's screens.
        QTest::mousePress(widget<QPushButton>(&s, "cmdClose"), Qt::RightButton);
    });
    // The result carries the wish to quit up to the caller, which a plain close would not.
    EXPECT_EQ(r.chain, QuitChain::program);
}

TEST_F(BrowserScreens, TheDocumentViewerShowsAWebPageAndHandsALocalFileToTheDesktop)
{
    Screen* shown =
        OpenByName::modeless(*host, "ZK100S34", "XXXX", {{"address", "https://docs.example/a b.html"}});
    ASSERT_TRUE(shown);
    processEvents();
    EXPECT_EQ(shown->windowTitle(), "https://docs.example/a b.html");
    EXPECT_EQ(loaded(), QStringList{"https://docs.example/a%20b.html"});
    shown->reject();
    processEvents();

    // The file has to exist, since a missing one takes the path tested last. Opening it for
    // writing creates it empty, and the temporary QFile closes it at once.
    const QString doc = tmp.file("notes.txt");
    QFile(doc).open(QIODevice::WriteOnly);
    ASSERT_TRUE(OpenByName::modeless(*host, "ZK100S34", "XXXX", {{"address", doc}}));
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_EQ(launcher.calls[0].program, "xdg-open");
    EXPECT_EQ(launcher.calls[0].arguments, QStringList{doc});
    // `view` is now the second screen's own browser; the first one had a page loaded.
    EXPECT_TRUE(view->loaded.isEmpty()) << "a local file never goes into the embedded browser";
    processEvents();
    processEvents();

    prompter.expectMessage("was not found");
    OpenByName::modeless(*host, "ZK100S34", "XXXX", {{"address", tmp.file("gone.pdf")}});
    processEvents();
    processEvents();
}

TEST_F(BrowserScreens, AsRootEveryBrowserScreenOpensAndHandsItsPagesToTheDesktop)
{
    // The browser factory reads this flag when a screen is made, so it must be set before the
    // first opening.
    asRoot = true;
    engine("B engine", "https://b.example/?q=", true);
    // The screen as it stands, with the page it was opened on gone to the desktop.
    auto check = [&](Screen& s, bool addressBox) {
        // The browser's name now belongs to a label that holds the notice, so code that looks the
        // widget up by name still finds one.
        auto* notice = widget<QLabel>(&s, "oWebBrowser");
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->text(), DesktopBrowserView::kNotice);
        EXPECT_TRUE(s.findChild<QPushButton*>("BAKbutton"));
        if (addressBox) {
            EXPECT_FALSE(widget<QLineEdit>(&s, "statmsg")->text().isEmpty());
        }
        // A failed ASSERT leaves only this lambda, and the test goes on after the call.
        ASSERT_FALSE(links.opened.isEmpty());
        EXPECT_TRUE(links.opened.last().scheme().startsWith("http"));
        // Comparing class names needs no web engine header in the test.
        for (QWidget* w : s.findChildren<QWidget*>())
            EXPECT_STRNE(w->metaObject()->className(), "QWebEngineView");
    };
    for (const char* name : {"ZK100S33", "ZK100S61", "ZK100S64"}) {
        SCOPED_TRACE(name);
        // Cleared for each screen, or the check could pass on a page left by the one before.
        links.opened.clear();
        open(name, {{"mode", "MY"}, {"plantno", 100}}, [&](Screen& s) {
            check(s, true);
            click(&s, "cmdClose");
        });
    }
    links.opened.clear();
    Screen* page =
        OpenByName::modeless(*host, "ZK100S34", "XXXX", {{"address", "https://docs.example/a.html"}});
    ASSERT_TRUE(page);
    processEvents();
    // This screen and the text search are checked without the address box.
    check(*page, false);
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl("https://docs.example/a.html")});
    page->reject();
    processEvents();
    Screen* text = host->openModeless<TextSearchContract>("XXXX", {"pruning roses in spring"});
    ASSERT_TRUE(text);
    processEvents();
    check(*text, false);
    click(text, "cmdClose");
    processEvents();
}

// As root with no desktop browser, a web search says so with the address to
// open: the desktop's opener not started, or ending without a browser.
TEST_F(BrowserScreens, AsRootWithoutADesktopBrowserTheSearchGivesItsAddress)
{
    asRoot = true;
    // The messages are compared as a list afterwards instead of being announced one by one.
    prompter.setMessagesAllowed(true);
    // Hides the fixture's own `opener` for the rest of this test. The screens opened below hand
    // their pages to this one, so it must outlive them.
    DesktopLinkOpener opener(&launcher, &prompter);
    desktop = &opener;
    engine("B engine", "https://b.example/?q=", true);
    // `starts` says whether the launcher can start the program, and `ends` is the exit code it
    // then reports.
    const struct {
        bool starts;
        int ends;
    } cases[] = {{false, 0}, {true, 3}, {true, 4}, {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts ? "ends " + std::to_string(c.ends) : "no opener");
        launcher.calls.clear();
        // Set before the opening, because the page is handed over while the screen opens.
        launcher.result = c.starts;
        prompter.clearShown();
        open("ZK100S33", {{"mode", "MY"}, {"plantno", 100}}, [&](Screen& s) {
            ASSERT_EQ(launcher.calls.size(), 1);
            EXPECT_EQ(launcher.calls[0].program, "xdg-open");
            ASSERT_EQ(launcher.calls[0].arguments.size(), 1);
            const QUrl url(launcher.calls[0].arguments[0]);
            EXPECT_TRUE(url.toString().startsWith("https://b.example/?q=")) << url.toString().toStdString();
            // A program that never started cannot end, so the first case skips this.
            if (c.starts)
                launcher.end(c.ends);
            // The user is told when the start fails or the exit code is not zero: {false, 0},
            // {true, 3} and {true, 4} give one message with the address, {true, 0} gives none.
            const bool told = !c.starts || c.ends != 0;
            EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Message),
                      told ? QStringList{noBrowserText(url.toDisplayString())} : QStringList{});
            click(&s, "cmdClose");
        });
    }
}

// The text search loads the same fixed query as the photo search does without its engine table,
// with the spaces encoded.
TEST_F(BrowserScreens, TheTextSearchRunsTheFixedQueryForItsText)
{
    Screen* shown = host->openModeless<TextSearchContract>("XXXX", {"pruning roses in spring"});
    ASSERT_TRUE(shown);
    processEvents();
    EXPECT_EQ(shown->windowTitle(), "ZK100S35 - Searching the Internet for: pruning roses in spring");
    EXPECT_EQ(loaded(),
              QStringList{"http://www.google.com/search?q=pruning%20roses%20in%20spring&ie=UTF-8&oe=UTF-8&"
                          "hl=en&meta="});
    click(shown, "startagain");
    // Starting over loads the page a second time.
    EXPECT_EQ(loaded().size(), 2);
    click(shown, "cmdClose");
    processEvents();
}

} // namespace
} // namespace mb::test
