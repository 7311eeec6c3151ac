#pragma once

#include "frame/ErrorHandler.h"

#include <QApplication>

#include <concepts>
#include <exception>
#include <utility>

namespace mb {

class LinkOpener;
class Session;

// The program's QApplication: every exception that escapes an event handler
// or a slot is caught here, once, and given to the error handler.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* instance() { return qobject_cast<Application*>(QCoreApplication::instance()); }

    void setErrorHandler(ErrorHandler* handler) { handler_ = handler; }
    ErrorHandler* errorHandler() const { return handler_; }

    bool notify(QObject* receiver, QEvent* event) override;

    // Gives an escaped exception to the handler; without one it is reported
    // and the program ends.
    void handleError(std::exception_ptr error);

    // The program's way of shutting down after an error: close every window,
    // show ZK000S00 until EXIT, then end every event loop with exit code 1.
    // Links on the screen go to `links` (which must outlive the program's
    // handler); without one they are not followed.
    static ErrorHandler::Shutdown shutdownSteps(LinkOpener* links = nullptr);

private:
    ErrorHandler* handler_ = nullptr;
};

// Errors are logged under `progname` from here on: the session's name and the
// running program's error handler's, so a screen that runs as a program of its
// own (and the caller it returns to) changes both at once.
void logErrorsAs(Session& session, const QString& progname);

// Wraps a slot so that an exception is handled before it reaches Qt's own
// code: connect(button, &QPushButton::clicked, guarded([this] { save(); })).
template <class F>
auto guarded(F f)
{
    // Constrained, so Qt can count the arguments the slot takes.
    return [f = std::move(f)](auto&&... args) requires std::invocable<const F&, decltype(args)...>
    {
        try {
            f(std::forward<decltype(args)>(args)...);
        } catch (...) {
            if (Application* app = Application::instance())
                app->handleError(std::current_exception());
            else
                throw;
        }
    };
}

} // namespace mb
