#include "platform/browser/Browser.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

namespace mb {

namespace {

// A page that shows no script dialogs and follows only web addresses.
class QuietPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        return navigationAllowed(url);
    }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override
    {
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; } // no pop-ups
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
        url_ = QUrl();
        if (view_)
            view_->setUrl(QUrl(QStringLiteral("about:blank")));
    }

protected:
    void load(const QUrl& url) override
    {
        url_ = url;
        ensureView();
        view_->setUrl(url);
    }

private:
    void ensureView()
    {
        if (view_)
            return;
        view_ = new QWebEngineView(box_);
        auto* page = new QuietPage(view_);
        QWebEngineSettings* s = page->settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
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

} // namespace mb
