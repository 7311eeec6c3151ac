#include "frame/screens/Application.h"

#include "frame/screens/ShutdownScreen.h"
#include "platform/links/Links.h"

#include <QtDebug>

#include <memory>

namespace mb {

namespace {

// Hands each address that openLink allows to a function of the caller.
class FunctionLinkOpener : public LinkOpener {
public:
    explicit FunctionLinkOpener(std::function<void(const QUrl&)> f) : f_(std::move(f)) {}
    bool open(const QUrl& url) override
    {
        f_(url);
        return true;
    }

private:
    std::function<void(const QUrl&)> f_;
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleError(std::current_exception());
        return true; // dealt with: the handler has told the user
    }
}

void Application::handleError(std::exception_ptr error)
{
    if (handler_) {
        handler_->handle(error);
        return;
    }
    const ErrorInfo info = describe(error);
    qCritical().noquote() << "error" << info.code << info.message << "in" << info.procedure
                          << "with no error handler installed";
    QCoreApplication::exit(1);
}

ErrorHandler::Shutdown Application::shutdownSteps(LinkOpener* links)
{
    ErrorHandler::Shutdown s;
    s.closeScreens = [] { QApplication::closeAllWindows(); };
    s.showShutdownScreen = [links](const QString& mesage) {
        ShutdownScreen screen(mesage, links);
        screen.exec();
    };
    s.quit = [] { QCoreApplication::exit(1); };
    return s;
}

ErrorHandler::Shutdown Application::shutdownSteps(std::function<void(const QUrl&)> follow)
{
    if (!follow)
        return shutdownSteps(static_cast<LinkOpener*>(nullptr));
    auto opener = std::make_shared<FunctionLinkOpener>(std::move(follow));
    ErrorHandler::Shutdown s = shutdownSteps(opener.get());
    // The steps keep the opener alive as long as they are kept.
    s.showShutdownScreen = [opener, show = std::move(s.showShutdownScreen)](const QString& mesage) {
        show(mesage);
    };
    return s;
}

} // namespace mb
