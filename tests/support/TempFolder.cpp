#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mb::test {

TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/marrowby-test-XXXXXX")) {}

QString TempFolder::mkdir(const QString& name) const
{
    QDir(dir_.path()).mkpath(name);
    return dir_.filePath(name);
}

QString TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString p = dir_.filePath(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

} // namespace mb::test
