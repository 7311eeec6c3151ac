/*
 * Follows a stored link from its text to the desktop's opener and back to the user as an error or
 * a later message. The first tests use an opener that merely records, so they see exactly which
 * URL is handed on, or that none is. The later ones use the desktop opener, first with a recording
 * launcher whose program is ended by hand, then with a real script found through PATH. A failure
 * to start comes back in the result, whereas a failure after the start can only reach the user
 * through the prompter.
 */
#include "platform/links/Links.h"

#include "platform/launch/Launcher.h"
#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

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
        // An empty expected string starts with its terminating zero, which marks the row as a
        // refusal.
        if (*c.opened) {
            EXPECT_TRUE(r.opened) << r.error.toStdString();
            EXPECT_TRUE(r.error.isEmpty());
            // Asserted rather than expected, because the next line indexes the list.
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
    // Keys are compared decoded and without regard to case: %61 is "a", so "%61ttachment" is
    // dropped as "attachment", while "CC" is kept as written. An extra "to" goes as well. When no
    // key is left the question mark goes too. Values must stay encoded: "a%26b%3Dc" decoded would
    // be "a&b=c" and read as a second key.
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
        // Compared fully encoded, since the default text form decodes some escapes and could hide
        // a change in them.
        EXPECT_EQ(desktop.opened[0].toString(QUrl::FullyEncoded), QString::fromUtf8(c.handedOn));
        EXPECT_EQ(r.url, desktop.opened[0]);
    }
    // Web addresses keep their queries whole.
    const QUrl web(QStringLiteral("https://example.org/find?attach=1&q=rose"));
    // The same "attach" key that a mail address loses is kept here, because the filter applies to
    // the mailto scheme alone.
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
    const struct {
        const char* address;
        const char* error;
    } cases[] = {
        {"https://example.org",
         "No web browser could be started. Open this address yourself:\nhttps://example.org"},
        {"www.example.org/ferns",
         "No web browser could be started. Open this address yourself:\nhttp://www.example.org/ferns"},
        {"mailto:grower@example.org", "The link could not be opened: mailto:grower@example.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        RecordingLinkOpener desktop;
        desktop.result = false;
        const mb::LinkResult r = openLink(desktop, QString::fromLatin1(c.address));
        EXPECT_FALSE(r.opened);
        // The opener was asked once even though it failed; this sets a failed start apart from a
        // refusal, where it is not asked at all.
        EXPECT_EQ(desktop.opened.size(), 1);
        EXPECT_EQ(r.error, QString::fromLatin1(c.error));
    }
}

// A web page goes to the desktop's opener as its one argument. An opener
// that cannot be started is reported at once; one that ends telling it found
// no browser, or could not run it, later, each with the address to open.
TEST(Links, TheDesktopsOpenerThatFindsNoBrowserIsToldWithTheAddress)
{
    // The escaped space and the ampersand must reach the program unchanged as one argument, while
    // the message is built from the URL's display form.
    const QString address = "https://example.org/ferns?a=1&b=x%20y";
    const QString told = mb::noBrowserText(QUrl(address).toDisplayString());
    // Statuses 3 and 4 bring a message and 1 does not, so a nonzero end alone is not enough. The
    // first row never starts: its error is in the result, and the end sent afterwards must not
    // tell the user a second time.
    const struct {
        const char* what;
        bool starts;
        int ends; // the opener's exit status
        bool toldLater;
    } cases[] = {
        {"no opener", false, 0, false},
        {"a browser shows it", true, 0, false},
        {"no browser found", true, 3, true},
        {"the browser found failed", true, 4, true},
        {"the opener was misused", true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mb::RecordingLauncher launcher;
        launcher.result = c.starts;
        mb::ScriptedPrompter prompter;
        mb::DesktopLinkOpener desktop(&launcher, &prompter);
        const mb::LinkResult r = openLink(desktop, address);
        EXPECT_EQ(r.opened, c.starts);
        EXPECT_EQ(r.error, c.starts ? QString() : told);
        ASSERT_EQ(launcher.calls.size(), 1);
        EXPECT_EQ(launcher.calls[0].program, "xdg-open");
        EXPECT_EQ(launcher.calls[0].arguments, QStringList{address});
        EXPECT_TRUE(prompter.shown().isEmpty()) << "nothing is said while the opener runs";
        if (c.toldLater)
            prompter.expectMessage(told);
        // The message is expected before this call because ending the program is what triggers it;
        // for the quiet rows nothing is scripted and nothing may be shown.
        launcher.end(c.ends);
        EXPECT_EQ(prompter.shown().size(), c.toldLater ? 1 : 0);
        if (c.toldLater) {
            EXPECT_EQ(prompter.shown()[0].text, told);
        }
    }
}

// Through the real opener's place on the PATH: missing, or a script that
// ends as the desktop's opener does when no browser is installed.
TEST(Links, WithoutABrowserOnTheMachineTheUserIsToldTheAddress)
{
    static int argc = 1;
    static char name[] = "test_links";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    const QString address = "https://example.org/ferns";
    const QString told = mb::noBrowserText(address);
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray path = qgetenv("PATH");
    // The whole search path becomes one empty folder, so an opener installed on the machine cannot
    // be found. The change holds for the whole process, which is why the old value is kept for
    // restoring.
    qputenv("PATH", QFile::encodeName(bin.path()));
    {
        mb::ScriptedPrompter prompter;
        // With no launcher given, a real program is looked up and started.
        mb::DesktopLinkOpener desktop(nullptr, &prompter);
        const mb::LinkResult r = openLink(desktop, address);
        EXPECT_FALSE(r.opened) << "no opener on the PATH";
        EXPECT_EQ(r.error, told);
    }
    QFile script(bin.filePath("xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Exit status 3 is the one that brings the message in the table above. The script names its
    // shell by full path and uses shell built-ins, so it runs although PATH holds nothing else.
    script.write("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
    // Closed before the start: this writes out the buffered text, and Linux refuses to run a file
    // that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    mb::ScriptedPrompter prompter;
    prompter.expectMessage(told);
    mb::DesktopLinkOpener desktop(nullptr, &prompter);
    const mb::LinkResult r = openLink(desktop, address);
    // The start has done its lookup by now, so the old path can come back before the script ends.
    qputenv("PATH", path);
    EXPECT_TRUE(r.opened) << r.error.toStdString();
    QEventLoop loop;
    QTimer poll;
    // The prompter is polled, and the poll runs inside the same loop that delivers the script's
    // end.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!prompter.shown().isEmpty())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a stop-gap, not a timing
    loop.exec();
    // Also catches the time limit, which leaves the list empty and the index below out of range.
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].text, told);
}
