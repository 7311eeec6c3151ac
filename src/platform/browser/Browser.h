#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace mb {

class LinkOpener;

// The embedded browser of the screens that show web pages in place (internet
// photos, plant web sites). Only web pages ever load in it: no local files,
// no scripts typed as addresses, no other programs' schemes. It is silent:
// no dialogs of its own, its errors ignored, certificate errors and downloads
// refused; a redraw of its screen never reloads the page.
class BrowserView {
public:
    // Before each navigation (a page, a frame, a link followed, a redirect,
    // Back) with the address about to be loaded; answering false stops it.
    // Asked only about addresses the browser itself allows.
    using NavigationHook = std::function<bool(const QUrl& url)>;
    // When a page has finished loading, with its address.
    using LoadedHook = std::function<void(const QUrl& url)>;

    virtual ~BrowserView();
    // The widget to put in a layout; owned by the view's parent.
    virtual QWidget* widget() = 0;
    // The address of the page shown; empty when none.
    virtual QUrl url() const = 0;
    // Shows an empty page.
    virtual void clear() = 0;
    // Goes back one page; with no earlier page the page stays as it is.
    virtual void back() = 0;

    void setNavigationHook(NavigationHook hook) { navigating_ = std::move(hook); }
    void setLoadedHook(LoadedHook hook) { loaded_ = std::move(hook); }

protected:
    friend struct BrowseAccess;
    // Loads an address already allowed; callers go through browse(). Gives
    // why nothing could show it, empty when it loads or was stopped.
    virtual QString load(const QUrl& url) = 0;

    // For the views: whether a navigation may go on (the browser's own rule,
    // then the screen's hook), and the report of a finished load.
    bool mayNavigate(const QUrl& url) const;
    void finished(const QUrl& url) const;

private:
    NavigationHook navigating_;
    LoadedHook loaded_;
};

// Makes a browser view under `parent`.
using BrowserFactory = std::function<std::unique_ptr<BrowserView>(QWidget* parent)>;

struct BrowseResult {
    bool loaded = false;
    QUrl url;      // the address as it was understood
    QString error; // for the user, when nothing was loaded
};

// An address as the links layer reads it: "www.example.org" means http; an
// invalid QUrl when the text is no address.
QUrl browserUrl(const QString& address);
// Empty when the address may load (http or https with a host), else why not.
QString browserRefusal(const QUrl& url);

// Loads the address when it is allowed; otherwise loads nothing and says why.
BrowseResult browse(BrowserView& view, const QString& address);
BrowseResult browse(BrowserView& view, const QUrl& url);

// A browser for tests and for machines without a web engine: a plain widget
// that records what it was asked to load and plays a browser's navigation:
// each load is announced, may be refused, is kept in the history and
// reported finished at once.
class NullBrowserView : public BrowserView {
public:
    explicit NullBrowserView(QWidget* parent = nullptr);
    ~NullBrowserView() override;
    QWidget* widget() override { return widget_; }
    QUrl url() const override { return history_.isEmpty() ? QUrl() : history_.last(); }
    void clear() override { history_.clear(); }
    void back() override;

    // The user follows a link on the page shown (or the page redirects).
    void follow(const QUrl& url);
    int historySize() const { return int(history_.size()); }

    // Every address that was loaded, in order, Back's included.
    QList<QUrl> loaded;

protected:
    QString load(const QUrl& url) override;

private:
    bool go(const QUrl& url);

    QPointer<QWidget> widget_;
    QList<QUrl> history_;
};

// The browser of a program that runs as root. The web engine does not start
// there without turning its sandbox off, which is never done: each page goes
// to the desktop's browser through the links layer instead, and the view is
// one line that says so.
class DesktopBrowserView : public BrowserView {
public:
    DesktopBrowserView(QWidget* parent, LinkOpener& links);
    ~DesktopBrowserView() override;
    QWidget* widget() override;
    QUrl url() const override { return url_; }
    void clear() override { url_ = QUrl(); }
    void back() override {}

    static const QString kNotice;

protected:
    QString load(const QUrl& url) override;

private:
    QPointer<QLabel> notice_;
    LinkOpener& links_;
    QUrl url_;
};

// The real browser over Qt WebEngine. The engine starts on the first load,
// so a window that shows no web page never pays for it.
std::unique_ptr<BrowserView> makeWebEngineView(QWidget* parent);
// The browser for a program run by `userId`: the embedded one, or for root
// (user id 0) the desktop's.
std::unique_ptr<BrowserView> makeBrowserView(QWidget* parent, LinkOpener& links, uint userId);

// The browser's own navigation rule, for every request it gets.
bool navigationAllowed(const QUrl& url);

} // namespace mb
