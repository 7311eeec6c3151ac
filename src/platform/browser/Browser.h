#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include <QWidget>

namespace mb {

// The embedded browser of the screens that show web pages in place (internet
// photos, plant web sites). Only web pages ever load in it: no local files,
// no scripts typed as addresses, no other programs' schemes.
class BrowserView {
public:
    virtual ~BrowserView();
    // The widget to put in a layout; owned by the view's parent.
    virtual QWidget* widget() = 0;
    // The address last loaded; empty when none.
    virtual QUrl url() const = 0;
    // Shows an empty page.
    virtual void clear() = 0;

protected:
    friend struct BrowseAccess;
    // Loads an address already allowed; callers go through browse().
    virtual void load(const QUrl& url) = 0;
};

// Makes a browser view under `parent`.
using BrowserFactory = std::function<std::unique_ptr<BrowserView>(QWidget* parent)>;

struct BrowseResult {
    bool loaded = false;
    QUrl url;      // the address as it was understood
    QString error; // for the user, when nothing was loaded
};

// "www.example.org" means http; an invalid QUrl when the text is no address.
QUrl browserUrl(const QString& address);
// Empty when the address may load (http or https with a host), else why not.
QString browserRefusal(const QUrl& url);

// Loads the address when it is allowed; otherwise loads nothing and says why.
BrowseResult browse(BrowserView& view, const QString& address);
BrowseResult browse(BrowserView& view, const QUrl& url);

// A browser for tests and for machines without a web engine: a plain widget
// that records what it was asked to load.
class NullBrowserView : public BrowserView {
public:
    explicit NullBrowserView(QWidget* parent = nullptr);
    ~NullBrowserView() override;
    QWidget* widget() override { return widget_; }
    QUrl url() const override { return url_; }
    void clear() override { url_ = QUrl(); }

    QList<QUrl> loaded;

protected:
    void load(const QUrl& url) override;

private:
    QPointer<QWidget> widget_;
    QUrl url_;
};

// The real browser over Qt WebEngine. The engine starts on the first load,
// so a window that shows no web page never pays for it. It is silent (no
// script dialogs, no error pages) and refuses to follow a link or redirect
// to anything but a web page.
std::unique_ptr<BrowserView> makeWebEngineView(QWidget* parent);

// The navigation rule of the real browser, for every request it gets.
bool navigationAllowed(const QUrl& url);

} // namespace mb
