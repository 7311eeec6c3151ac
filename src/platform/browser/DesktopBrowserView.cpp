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

void DesktopBrowserView::load(const QUrl& url)
{
    if (!mayNavigate(url))
        return;
    if (!openLink(links_, url).opened)
        return;
    url_ = url;
    finished(url);
}

} // namespace mb
