#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace mb {

// What hands an address to the desktop; tests put a recorder in its place.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const QUrl& url) = 0;
};

// The desktop's browser or mail program.
class DesktopLinkOpener : public LinkOpener {
public:
    bool open(const QUrl& url) override;
};

// Records what would have been opened.
class RecordingLinkOpener : public LinkOpener {
public:
    bool open(const QUrl& url) override
    {
        opened << url;
        return result;
    }
    QList<QUrl> opened;
    bool result = true; // what the desktop answers
};

struct LinkResult {
    bool opened = false;
    QUrl url;      // the address as it was understood
    QString error; // for the user, when not opened
};

// An address as typed or stored: "www.example.org" means http. Gives an
// invalid QUrl when the text is no address at all.
QUrl linkUrl(const QString& address);

// Only web pages and mail addresses are ever opened: no files, no scripts,
// no other programs' schemes. Gives the refusal, empty when allowed.
QString linkRefusal(const QUrl& url);

// The rule for web pages, which the embedded browser keeps too: empty when
// the address is http or https with a web site in it, else why not.
QString webPageRefusal(const QUrl& url);

// A mail address as it may be handed to the mail program: of its query keys
// only subject, body, cc and bcc are kept (an "attach=" or a "to=" could send
// files or mail the user never asked for). Other addresses are given back as
// they are.
QUrl safeMailto(const QUrl& url);

// Opens the address when it is allowed; otherwise opens nothing and says why.
LinkResult openLink(LinkOpener& opener, const QString& address);
LinkResult openLink(LinkOpener& opener, const QUrl& url);

} // namespace mb
