// The menu host of Marrowby: shows the menu of the program folder's nodefile
// and starts ZK604, ZK629 and ZK605 from the folder this program lives in.
#include "LauncherWindow.h"

#include "common/Startup.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/QtPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowby"));
    mb::QtPrompter prompter;

    mb::StartOptions options;
    QString error;
    if (!mb::parseStartOptions(QApplication::arguments(), options, error)) {
        prompter.warn(error);
        return 2;
    }

    mb::StartSettings settings;
    settings.programsFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    settings.programFolder = options.programFolder;
    settings.databaseFolder = options.databaseFolder;

    // Without a program folder yet (before the first start of a program) the
    // menu of our programs is shown; the programs make the folder.
    std::unique_ptr<mb::db::Database> system;
    const QString systemFile = QDir(options.programFolder).filePath(QString::fromLatin1(mb::kSystemFileName));
    if (QFileInfo::exists(systemFile)) {
        try {
            system = mb::db::Database::open(systemFile, mb::db::Location::Program, {});
        } catch (const mb::db::DbError& e) {
            prompter.warn(e.message());
        }
    }

    mb::ProcessLauncher launcher;
    mb::LauncherWindow window(prompter, launcher, settings);
    window.buildMenu(system.get());
    window.show();
    return QApplication::exec();
}
