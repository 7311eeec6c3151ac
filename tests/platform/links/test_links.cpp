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

TEST(Links, MailAddressesKeepOnlyTheirMessageKeys)
{
    struct Case {
        const char* stored;
        const char* handedOn;
    };
    const Case cases[] = {
        {"mailto:grower@example.org?subject=Roses&body=Hello%20there",
         "mailto:grower@example.org?subject=Roses&body=Hello%20there"},
        {"mailto:grower@example.org?attach=/home/user/.ssh/id_rsa&subject=Hi",
         "mailto:grower@example.org?subject=Hi"},
        {"mailto:grower@example.org?ATTACH=%2Fetc%2Fpasswd", "mailto:grower@example.org"},
        {"mailto:grower@example.org?%61ttachment=x&CC=a@example.org&bcc=b@example.org",
         "mailto:grower@example.org?CC=a@example.org&bcc=b@example.org"},
        {"mailto:grower@example.org?to=other@example.org&in-reply-to=x&subject=a%26b%3Dc",
         "mailto:grower@example.org?subject=a%26b%3Dc"},
        {"mailto:grower@example.org", "mailto:grower@example.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RecordingLinkOpener desktop;
        const mb::LinkResult r = openLink(desktop, QString::fromUtf8(c.stored));
        ASSERT_TRUE(r.opened) << r.error.toStdString();
        ASSERT_EQ(desktop.opened.size(), 1);
        EXPECT_EQ(desktop.opened[0].toString(QUrl::FullyEncoded), QString::fromUtf8(c.handedOn));
        EXPECT_EQ(r.url, desktop.opened[0]);
    }
    // Web addresses keep their queries whole.
    const QUrl web(QStringLiteral("https://example.org/find?attach=1&q=rose"));
    EXPECT_EQ(mb::safeMailto(web), web);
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
