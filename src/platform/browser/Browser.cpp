/*
 * Decides which addresses a browser view may load and carries a load through. browse() turns text
 * into a QUrl, refuses what is not a web page and passes the rest to the view's load(). Views call
 * mayNavigate() before moving and finished() afterwards, which run the screen's hooks.
 * NullBrowserView follows the same path with lists in place of an engine.
 */
#include "platform/browser/Browser.h"

#include "platform/links/Links.h"

#include <QWidget>

namespace mb {

// load() is protected; this friend is how browse() reaches it after its address check.
struct BrowseAccess {
    static QString load(BrowserView& v, const QUrl& url) { return v.load(url); }
};

BrowserView::~BrowserView() = default;

bool BrowserView::mayNavigate(const QUrl& url) const
{
    if (!navigationAllowed(url))
        return false;
    // With no hook set, each address that passed the rule above may go on.
    return !navigating_ || navigating_(url);
}

void BrowserView::finished(const QUrl& url) const
{
    if (loaded_)
        loaded_(url);
}

QUrl browserUrl(const QString& address)
{
    return linkUrl(address);
}

QString browserRefusal(const QUrl& url)
{
    return webPageRefusal(url);
}

bool navigationAllowed(const QUrl& url)
{
    // The engine's own empty page is what clear() shows.
    if (url == QUrl(QStringLiteral("about:blank")))
        return true;
    return browserRefusal(url).isEmpty();
}

BrowseResult browse(BrowserView& view, const QUrl& url)
{
    BrowseResult r;
    r.url = url;
    r.error = browserRefusal(url);
    if (!r.error.isEmpty())
        return r;
    r.error = BrowseAccess::load(view, url);
    r.loaded = r.error.isEmpty();
    return r;
}

BrowseResult browse(BrowserView& view, const QString& address)
{
    const QUrl url = browserUrl(address);
    if (!url.isValid()) {
        BrowseResult r;
        r.error =
            address.trimmed().isEmpty()
                ? QStringLiteral("There is no internet address to show")
                : QStringLiteral("This is not a valid internet address: %1").arg(address.trimmed().left(200));
        return r;
    }
    return browse(view, url);
}

NullBrowserView::NullBrowserView(QWidget* parent) : widget_(new QWidget(parent)) {}

// A widget with a parent is left for that parent to delete, and the QPointer is null if that has
// already happened.
NullBrowserView::~NullBrowserView()
{
    if (widget_ && !widget_->parent())
        delete widget_.data();
}

bool NullBrowserView::go(const QUrl& url)
{
    if (!mayNavigate(url))
        return false;
    loaded << url;
    return true;
}

QString NullBrowserView::load(const QUrl& url)
{
    if (!go(url))
        return {};
    history_ << url;
    finished(url);
    return {};
}

void NullBrowserView::follow(const QUrl& url)
{
    load(url);
}

void NullBrowserView::back()
{
    if (history_.size() < 2)
        return;
    // With a, b, c in the history, Back goes to b and drops c. The entry goes only after the move
    // is allowed, so a refusal leaves the history unchanged.
    const QUrl earlier = history_.at(history_.size() - 2);
    if (!go(earlier))
        return;
    history_.removeLast();
    finished(earlier);
}

} // namespace mb
