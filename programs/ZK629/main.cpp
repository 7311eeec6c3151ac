#include "common/StartWindow.h"
#include "common/Startup.h"
#include "frame/ErrorHandler.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "platform/links/Links.h"
#include "platform/prompter/QtPrompter.h"

int main(int argc, char** argv)
{
    mb::Application app(argc, argv);
    mb::Application::setApplicationName(QStringLiteral("ZK629"));
    mb::QtPrompter prompter;
    mb::StartOptions options;
    QString error;
    if (!mb::parseStartOptions(mb::Application::arguments(), options, error)) {
        prompter.warn(error);
        return 2;
    }
    mb::Session session;
    mb::ErrorHandler handler(session, prompter, QStringLiteral("ZK629"));
    mb::DesktopLinkOpener links;
    handler.setShutdown(mb::Application::shutdownSteps([&links](const QUrl& url) { mb::openLink(links, url); }));
    app.setErrorHandler(&handler);

    const mb::ProgramInfo info{QStringLiteral("ZK629"), QStringLiteral("Working with Specimens"), 6, 34, false};
    mb::StartResult started;
    if (!mb::startProgram(session, prompter, options, info, started))
        return 1;
    handler.setProgram(started.progname);
    mb::StartWindow window(session, started.caption);
    window.show();
    return mb::Application::exec();
}
