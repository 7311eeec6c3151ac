#include "platform/links/Links.h"

#include <gtest/gtest.h>

using mb::openLink;
using mb::RecordingLinkOpener;

TEST(Links, OpensOnlyWebAndMailAddresses)
{
    struct Case {
        const char* address;
        const char* opened; // what reaches the desktop; empty when refused
    };
    const Case cases[] = {
        {"https://www.rhs.org.uk/plants", "https://www.rhs.org.uk/plants"},
        {"HTTP://Example.org/Path", "http://example.org/Path"},
        {"www.example.org/ferns", "http://www.example.org/ferns"},
        {"  example.org:8080/x  ", "http://example.org:8080/x"},
        {"mailto:grower@example.org", "mailto:grower@example.org"},
        {"file:///etc/passwd", ""},
        {"FILE:///home/user/.ssh/id_rsa", ""},
        {"javascript:alert(1)", ""},
        {"JavaScript:alert(document.cookie)", ""},
        {"data:text/html,<script>alert(1)</script>", ""},
        {"ftp://example.org/file", ""},
        {"smb://server/share", ""},
        {"C:\\Photos\\rose.jpg", ""},
        {"mailto:", ""},
        {"http://", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        RecordingLinkOpener desktop;
        const mb::LinkResult r = openLink(desktop, QString::fromUtf8(c.address));
        if (*c.opened) {
            EXPECT_TRUE(r.opened) << r.error.toStdString();
            EXPECT_TRUE(r.error.isEmpty());
            ASSERT_EQ(desktop.opened.size(), 1);
            EXPECT_EQ(desktop.opened[0].toString(), QString::fromUtf8(c.opened));
        } else {
            EXPECT_FALSE(r.opened);
            EXPECT_FALSE(r.error.isEmpty()) << "a refusal says why";
            EXPECT_TRUE(desktop.opened.isEmpty());
        }
    }
}

TEST(Links, RefusalNamesWhatCanBeOpenedAndTheLink)
{
    RecordingLinkOpener desktop;
    const mb::LinkResult r = openLink(desktop, QStringLiteral("file:///etc/passwd"));
    EXPECT_TRUE(r.error.contains("http")) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains("mailto"));
    EXPECT_TRUE(r.error.contains("/etc/passwd"));
}

TEST(Links, DesktopThatCannotOpenIsReported)
{
    RecordingLinkOpener desktop;
    desktop.result = false;
    const mb::LinkResult r = openLink(desktop, QStringLiteral("https://example.org"));
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(r.error.contains("could not be opened"));
}
