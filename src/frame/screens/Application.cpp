/*
 * Carries exceptions thrown during event handling to the installed error handler, and supplies the
 * steps that handler can use to end the program. Without a handler the error is logged and the
 * event loop told to exit.
 */
#include "frame/screens/Application.h"

#include "frame/Session.h"
#include "frame/screens/ShutdownScreen.h"
#include "platform/links/Links.h"

#include <QtDebug>

namespace mb {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() = default;

void logErrorsAs(Session& session, const QString& progname)
{
    // The session takes the name even when no application or handler exists yet.
    session.progname = progname;
    if (Application* app = Application::instance())
        if (ErrorHandler* h = app->errorHandler())
            h->setProgram(progname);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        // Qt does not support exceptions passing through its event loop, so they are caught at
        // this point of delivery.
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
    // Nothing runs here; the steps are only packed up. `links` is captured as a bare pointer and
    // must outlive them.
    ErrorHandler::Shutdown s;
    s.closeScreens = [] { QApplication::closeAllWindows(); };
    s.showShutdownScreen = [links](const QString& mesage) {
        ShutdownScreen screen(mesage, links);
        screen.exec();
    };
    s.quit = [] { QCoreApplication::exit(1); };
    return s;
}

} // namespace mb
