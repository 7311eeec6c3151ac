/*
 * The constructor takes write access to the folder away and notes whether that worked, and the
 * destructor gives it back only then, with the same effective user id check picking the same means
 * both times.
 */
#include "support/LockedFolder.h"

#include <QProcess>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace mb::test {

namespace {

bool modesApply()
{
    return geteuid() != 0;
}

} // namespace

LockedFolder::LockedFolder(const QString& folder) : folder_(folder)
{
    if (modesApply())
        locked_ = chmod(folder.toUtf8().constData(), 0555) == 0;
    else
        locked_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
}

LockedFolder::~LockedFolder()
{
    if (!locked_)
        return;
    // The folder ends with mode 0755, whatever mode it had before.
    if (modesApply())
        chmod(folder_.toUtf8().constData(), 0755);
    else
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder_});
}

} // namespace mb::test
