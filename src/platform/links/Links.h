#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

class QObject;

namespace mb {

class Launcher;
class Prompter;

// What hands an address to the desktop; tests put a recorder in its place.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const QUrl& url) = 0;
};

// The desktop's browser or mail program. A web page goes to the desktop's
// opener (xdg-open) as its one argument; when that opener ends telling it
// found no program for the page, the user hears of it through `prompter`,
// later, with the address to open by hand.
class DesktopLinkOpener : public LinkOpener {
public:
    // Without a launcher the opener is started as a process of its own.
    explicit DesktopLinkOpener(Launcher* launcher = nullptr, Prompter* prompter = nullptr);
    ~DesktopLinkOpener() override;
    DesktopLinkOpener(const DesktopLinkOpener&) = delete;
    DesktopLinkOpener& operator=(const DesktopLinkOpener&) = delete;
    bool open(const QUrl& url) override;
    void setPrompter(Prompter* prompter) { prompter_ = prompter; }

private:
    std::unique_ptr<Launcher> own_;
    Launcher* launcher_;
    Prompter* prompter_;
    std::unique_ptr<QObject> receiver_; // a late answer for an opener gone is dropped
};

// What the user is told when no browser could be started for an address.
QString noBrowserText(const QString& address);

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
