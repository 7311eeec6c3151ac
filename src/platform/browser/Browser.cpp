#include "platform/browser/Browser.h"

#include <QRegularExpression>
#include <QWidget>

namespace mb {

struct BrowseAccess {
    static void load(BrowserView& v, const QUrl& url) { v.load(url); }
};

BrowserView::~BrowserView() = default;

QUrl browserUrl(const QString& address)
{
    const QString s = address.trimmed();
    if (s.isEmpty())
        return {};
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    static const QRegularExpression hostPort(QStringLiteral("^[A-Za-z0-9.-]+\\.[A-Za-z]{2,}:\\d+(/|$)"));
    if (scheme.match(s).hasMatch() && !hostPort.match(s).hasMatch())
        return QUrl(s, QUrl::TolerantMode);
    return QUrl(QStringLiteral("http://") + s, QUrl::TolerantMode);
}

QString browserRefusal(const QUrl& url)
{
    if (!url.isValid())
        return QStringLiteral("This is not a valid internet address");
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QStringLiteral(
                   "Only web pages (http, https) can be shown here.\nThis address was not opened: %1")
            .arg(url.toDisplayString().left(200));
    if (url.host().isEmpty())
        return QStringLiteral("This internet address has no web site in it");
    return {};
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
    BrowseAccess::load(view, url);
    r.loaded = true;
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

NullBrowserView::~NullBrowserView()
{
    if (widget_ && !widget_->parent())
        delete widget_.data();
}

void NullBrowserView::load(const QUrl& url)
{
    url_ = url;
    loaded << url;
}

} // namespace mb
