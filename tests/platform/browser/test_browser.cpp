/*
 * Checks which addresses a browser view may load and what its screen hears of it. Text goes
 * through browse, which reads it as an address, refuses what is not a web page and otherwise hands
 * it to the view; the view then asks the navigation hook, loads, and reports to the loaded hook.
 * NullBrowserView records its loads in a list, so their order and count can be compared. The last
 * test uses the view made for root, which passes pages to the link opener under the same two
 * hooks.
 */
#include "platform/browser/Browser.h"
#include "platform/links/Links.h"
#include "support/screen/ScreenTest.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace mb;

using BrowserScreen = test::ScreenTest;

namespace {

// The expected url is compared in its fully encoded form, so a%20b must come back with its escape,
// and a missing scheme shows up as http. Scheme and host come back in lower case. For a refused
// address the url is left empty and not looked at.
const struct Case {
    const char* address;
    bool loads;
    const char* url; // what loads
} kAddresses[] = {
    {"https://www.rhs.org.uk/plants/1234", true, "https://www.rhs.org.uk/plants/1234"},
    {"http://example.org/photo.jpg", true, "http://example.org/photo.jpg"},
    {"  www.example.org/a%20b  ", true, "http://www.example.org/a%20b"},
    {"www.example.org/a b", false, ""}, // as strict as the links layer: a blank is no part of an address
    {"www.example.org:8080/x", true, "http://www.example.org:8080/x"},
    {"HTTPS://EXAMPLE.ORG", true, "https://example.org"},
    {"file:///etc/passwd", false, ""},
    {"javascript:alert(1)", false, ""},
    {"JavaScript:alert(document.cookie)", false, ""},
    {"data:text/html,<script>alert(1)</script>", false, ""},
    {"mailto:gardener@example.org", false, ""},
    {"ftp://example.org/file", false, ""},
    {"http://", false, ""},
    {"", false, ""},
    {"   ", false, ""},
    {"C:\\Photos\\rose.jpg", false, ""},
};

} // namespace

TEST(Browser, OnlyWebPagesLoad)
{
    for (const Case& c : kAddresses) {
        SCOPED_TRACE(c.address);
        // A new view for each address, so the list of loads holds one entry at most and a refused
        // address can be told by an empty list.
        NullBrowserView view;
        const BrowseResult r = browse(view, QString::fromUtf8(c.address));
        EXPECT_EQ(r.loaded, c.loads);
        if (c.loads) {
            EXPECT_TRUE(r.error.isEmpty());
            ASSERT_EQ(view.loaded.size(), 1);
            EXPECT_EQ(view.loaded.first().toString(QUrl::FullyEncoded).toStdString(), c.url);
            EXPECT_EQ(view.url(), view.loaded.first());
        } else {
            EXPECT_FALSE(r.error.isEmpty()) << "a refusal says why";
            EXPECT_TRUE(view.loaded.isEmpty());
            EXPECT_TRUE(view.url().isEmpty());
        }
    }
}

TEST(Browser, FollowedLinksAndRedirectsStayOnTheWeb)
{
    EXPECT_TRUE(navigationAllowed(QUrl("https://example.org/next")));
    EXPECT_TRUE(navigationAllowed(QUrl("about:blank")));
    // The about scheme as a whole is not let through: the blank page passes above and the
    // configuration page is refused here.
    for (const char* bad : {"file:///home/user/.ssh/id_rsa", "javascript:void(0)", "about:config", "qrc:/x",
                            "chrome://settings", "view-source:http://example.org"})
        EXPECT_FALSE(navigationAllowed(QUrl(QString::fromLatin1(bad)))) << bad;
}

TEST(Browser, ClearForgetsThePage)
{
    NullBrowserView view;
    ASSERT_TRUE(browse(view, QStringLiteral("https://example.org")).loaded);
    view.clear();
    EXPECT_TRUE(view.url().isEmpty());
    // clear drops the current page; the record of loads stays, so this count shows that nothing
    // was loaded in clearing.
    EXPECT_EQ(view.loaded.size(), 1);
}

TEST(Browser, AddressesAreReadAsTheLinksLayerReadsThem)
{
    for (const char* address :
         {"www.example.org/ferns", "HTTPS://Example.org/a?q=1", "example.org:8080/x", "file:///etc/passwd",
          "javascript:alert(1)", "www.example.org/a b", "http://", "mailto:grower@example.org", ""}) {
        SCOPED_TRACE(address);
        const QString text = QString::fromUtf8(address);
        EXPECT_EQ(browserUrl(text), linkUrl(text));
        const QUrl url = linkUrl(text);
        // The browser takes the web pages of the links layer, and nothing else.
        const bool web = url.scheme() == "http" || url.scheme() == "https";
        // The browser's answer is tied to both conditions: a web scheme is not enough when
        // linkRefusal objects, and linkRefusal's consent is not enough without a web scheme.
        EXPECT_EQ(browserRefusal(url).isEmpty(), web && linkRefusal(url).isEmpty());
    }
}

namespace {

// What a screen hears from its browser, and the addresses it refuses.
struct Listener {
    QStringList heard;
    QStringList refused;
    void attach(BrowserView& view)
    {
        // The hooks keep a pointer to this object, so it must stay in place while the view can
        // still navigate. The announcement is noted before the refusal is decided, which is why a
        // refused page still shows as loading. Refusals match the whole address text, final slash
        // included.
        view.setNavigationHook([this](const QUrl& url) {
            heard << QStringLiteral("loading ") + url.toString();
            return !refused.contains(url.toString());
        });
        view.setLoadedHook([this](const QUrl& url) { heard << QStringLiteral("loaded ") + url.toString(); });
    }
};

} // namespace

TEST(Browser, EachNavigationIsAnnouncedCanBeRefusedAndIsReportedLoaded)
{
    NullBrowserView view;
    Listener screen;
    screen.attach(view);
    screen.refused << "https://ads.example.org/";
    ASSERT_TRUE(browse(view, QStringLiteral("https://example.org/roses")).loaded);
    view.follow(QUrl("https://example.org/roses/peace"));
    view.follow(QUrl("https://ads.example.org/"));  // the screen refuses it
    view.follow(QUrl("file:///home/user/.bashrc")); // the browser refuses it before asking
    // The refused ads page leaves a loading entry without a loaded one, while the file address
    // leaves no entry at all. Neither enters the history, which holds the two pages that loaded.
    EXPECT_EQ(screen.heard,
              (QStringList{"loading https://example.org/roses", "loaded https://example.org/roses",
                           "loading https://example.org/roses/peace",
                           "loaded https://example.org/roses/peace", "loading https://ads.example.org/"}));
    EXPECT_EQ(view.url(), QUrl("https://example.org/roses/peace"));
    EXPECT_EQ(view.historySize(), 2);
}

TEST(Browser, BackGoesToTheEarlierPageAndStaysPutAtTheFirst)
{
    NullBrowserView view;
    Listener screen;
    screen.attach(view);
    view.back();
    EXPECT_TRUE(view.url().isEmpty()) << "no page, nothing to go back to";
    ASSERT_TRUE(browse(view, QStringLiteral("https://example.org/a")).loaded);
    view.follow(QUrl("https://example.org/b"));
    screen.heard.clear();
    view.back();
    EXPECT_EQ(view.url(), QUrl("https://example.org/a"));
    EXPECT_EQ(screen.heard, (QStringList{"loading https://example.org/a", "loaded https://example.org/a"}));
    view.back();
    EXPECT_EQ(view.url(), QUrl("https://example.org/a")) << "the first page stays";
    // Three loads: a, b, and a again on the first step back. The second step back adds none.
    EXPECT_EQ(view.loaded.size(), 3);

    // A screen that refuses the way back keeps its page.
    view.follow(QUrl("https://example.org/c"));
    screen.refused << "https://example.org/a";
    view.back();
    EXPECT_EQ(view.url(), QUrl("https://example.org/c"));
}

TEST_F(BrowserScreen, ARedrawNeverReloadsThePage)
{
    QWidget screen;
    NullBrowserView view(&screen);
    screen.resize(400, 300);
    screen.show();
    ASSERT_TRUE(browse(view, QStringLiteral("https://example.org")).loaded);
    view.widget()->repaint();
    screen.resize(640, 480);
    screen.hide();
    screen.show();
    screen.repaint();
    // Repaints and resizes may still wait in the event queue; they are delivered here so that a
    // reload they caused would be counted.
    test::processEvents();
    EXPECT_EQ(view.loaded.size(), 1);
}

TEST(Browser, AsRootPagesOpenInTheDesktopsBrowserAndTheEngineIsNeverMade)
{
    RecordingLinkOpener links;
    QWidget window;
    // The last argument is the user number: 0 stands for root and 1000 below for an ordinary user,
    // so both kinds of view can be made whoever runs the test.
    const std::unique_ptr<BrowserView> view = makeBrowserView(&window, links, 0);
    auto* notice = qobject_cast<QLabel*>(view->widget());
    ASSERT_TRUE(notice) << "as root the view is the one-line notice";
    EXPECT_EQ(notice->text(), DesktopBrowserView::kNotice);
    QList<QUrl> finished;
    view->setLoadedHook([&](const QUrl& url) { finished << url; });
    bool refuse = false;
    view->setNavigationHook([&](const QUrl&) { return !refuse; });

    EXPECT_TRUE(browse(*view, "www.rhs.org.uk/plants").loaded);
    const QList<QUrl> page{QUrl("http://www.rhs.org.uk/plants")};
    EXPECT_EQ(links.opened, page);
    EXPECT_EQ(finished, page);
    EXPECT_EQ(view->url(), page.first());
    // The browser's rules and the screen's refusal hold as they do in the embedded view.
    EXPECT_FALSE(browse(*view, "file:///etc/passwd").loaded);
    refuse = true;
    browse(*view, "https://example.org/");
    EXPECT_EQ(links.opened, page);
    // The class is compared by its name, so the test needs no header of the web engine.
    for (QWidget* w : window.findChildren<QWidget*>())
        EXPECT_STRNE(w->metaObject()->className(), "QWebEngineView");

    // Anyone else gets the embedded browser, which starts only on its first page.
    const std::unique_ptr<BrowserView> embedded = makeBrowserView(&window, links, 1000);
    EXPECT_FALSE(qobject_cast<QLabel*>(embedded->widget()));
}
