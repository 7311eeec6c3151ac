#include "platform/browser/Browser.h"
#include "support/screen/ScreenTest.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

const struct Case {
    const char* address;
    bool loads;
    const char* url; // what loads
} kAddresses[] = {
    {"https://www.rhs.org.uk/plants/1234", true, "https://www.rhs.org.uk/plants/1234"},
    {"http://example.org/photo.jpg", true, "http://example.org/photo.jpg"},
    {"  www.example.org/a b  ", true, "http://www.example.org/a%20b"},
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
    EXPECT_EQ(view.loaded.size(), 1);
}
