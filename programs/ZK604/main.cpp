#include "common/StartWindow.h"
#include "common/Startup.h"
#include "frame/Session.h"
#include "platform/prompter/QtPrompter.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZK604"));
    mb::QtPrompter prompter;
    mb::StartOptions options;
    QString error;
    if (!mb::parseStartOptions(QApplication::arguments(), options, error)) {
        prompter.warn(error);
        return 2;
    }
    mb::Session session;
    mb::ProgramInfo info{QStringLiteral("ZK604"), QStringLiteral("Plants and Gardens"), 6, 34, true};
    QString caption;
    if (!mb::startProgram(session, prompter, options, info, caption))
        return 1;
    mb::StartWindow window(session, caption);
    window.show();
    return QApplication::exec();
}
