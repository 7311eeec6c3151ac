/*
 * Shows web pages inside a window with Qt WebEngine. WebEngineBrowser owns an empty box from the
 * start and puts the engine's view in it on the first load. Navigation requests reach QuietPage,
 * which asks mayNavigate() through the function it was given, so the address rule and the screen's
 * hook also cover links followed within a page. loadFinished then updates url_ and calls the
 * screen's loaded hook.
 */
#include "platform/browser/Browser.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

#include <functional>

namespace mb {

namespace {

// A page that shows no script dialogs, follows only the addresses its
// browser allows, refuses bad certificates and never downloads.
class QuietPage : public QWebEnginePage {
public:
    QuietPage(QObject* parent, std::function<bool(const QUrl&)> allowed)
        : QWebEnginePage(parent), allowed_(std::move(allowed))
    {
        // Not asked: a page whose certificate does not hold is not shown.
        connect(this, &QWebEnginePage::certificateError, this,
                [](QWebEngineCertificateError error) { error.rejectCertificate(); });
        // Downloads are announced by the profile, not the page. This page uses the default
        // profile, so the handler cancels downloads from any page sharing it.
        connect(profile(), &QWebEngineProfile::downloadRequested, this,
                [](QWebEngineDownloadRequest* download) { download->cancel(); });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return allowed_(url); }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override
    {
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; } // no pop-ups

private:
    std::function<bool(const QUrl&)> allowed_;
};

class WebEngineBrowser : public BrowserView {
public:
    explicit WebEngineBrowser(QWidget* parent) : box_(new QWidget(parent))
    {
        auto* l = new QVBoxLayout(box_);
        l->setContentsMargins(0, 0, 0, 0);
    }
    ~WebEngineBrowser() override
    {
        if (box_ && !box_->parent())
            delete box_.data();
    }
    QWidget* widget() override { return box_; }
    QUrl url() const override { return url_; }
    void clear() override
    {
        // Emptied here because the finished load of about:blank is ignored below and would not do
        // it.
        url_ = QUrl();
        if (view_)
            view_->setUrl(QUrl(QStringLiteral("about:blank")));
    }
    void back() override
    {
        // Errors of the way back are ignored, as every error of the browser is.
        if (view_ && view_->history()->canGoBack())
            view_->back();
    }

protected:
    QString load(const QUrl& url) override
    {
        ensureView();
        // Set at once, so url() answers while the page is still loading. After a redirect,
        // loadFinished replaces it with the address reached.
        url_ = url;
        // The page is loaded once, here: painting the view never loads it again.
        view_->setUrl(url);
        return {};
    }

private:
    // Creates the view once; later calls find it and return. The page is a child of the view and
    // is deleted with it.
    void ensureView()
    {
        if (view_)
            return;
        view_ = new QWebEngineView(box_);
        auto* page = new QuietPage(view_, [this](const QUrl& url) { return mayNavigate(url); });
        QWebEngineSettings* s = page->settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        // The success flag is ignored, so a load that failed is reported as finished too.
        QObject::connect(page, &QWebEnginePage::loadFinished, box_, [this, page](bool) {
            if (page->url() == QUrl(QStringLiteral("about:blank")))
                return;
            url_ = page->url();
            finished(url_);
        });
        // The page is attached last, with its settings and signal already in place before load()
        // gives it an address.
        view_->setPage(page);
        box_->layout()->addWidget(view_);
    }

    QPointer<QWidget> box_;
    QPointer<QWebEngineView> view_;
    QUrl url_;
};

} // namespace

std::unique_ptr<BrowserView> makeWebEngineView(QWidget* parent)
{
    return std::make_unique<WebEngineBrowser>(parent);
}

std::unique_ptr<BrowserView> makeBrowserView(QWidget* parent, LinkOpener& links, uint userId)
{
    if (userId == 0)
        return std::make_unique<DesktopBrowserView>(parent, links);
    return makeWebEngineView(parent);
}

} // namespace mb
