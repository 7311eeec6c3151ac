/*
 * Hands pages to the desktop's browser through openLink() and shows a fixed notice in the window.
 * url_ changes and finished() runs only after the link opened; a refused navigation changes
 * nothing, and a failed opening returns its error to browse().
 */
#include "platform/browser/Browser.h"
#include "platform/links/Links.h"

#include <QLabel>

namespace mb {

const QString DesktopBrowserView::kNotice =
    QStringLiteral("Web pages open in your desktop's browser while Marrowby runs as root");

DesktopBrowserView::DesktopBrowserView(QWidget* parent, LinkOpener& links)
    : notice_(new QLabel(kNotice, parent)), links_(links)
{
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setWordWrap(true);
}

DesktopBrowserView::~DesktopBrowserView()
{
    if (notice_ && !notice_->parent())
        delete notice_.data();
}

QWidget* DesktopBrowserView::widget()
{
    return notice_;
}

QString DesktopBrowserView::load(const QUrl& url)
{
    if (!mayNavigate(url))
        return {};
    const LinkResult r = openLink(links_, url);
    if (!r.opened)
        return r.error;
    url_ = url;
    finished(url);
    return {};
}

} // namespace mb
