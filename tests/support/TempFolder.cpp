/*
 * Gives tests a scratch folder under the system's temporary path and a redirected home. Writing a
 * file creates its missing parent folders first; the home swap saves two environment variables
 * when built and puts them back when destroyed.
 */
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

namespace {

void restore(const char* name, bool set, const QByteArray& value)
{
    // The flag tells a variable that was unset from one set to an empty value, as qgetenv gives an
    // empty array for both.
    if (set)
        qputenv(name, value);
    else
        qunsetenv(name);
}

} // namespace

// The old values are read in the initialiser list, before the body overwrites them.
HomeFolder::HomeFolder(const QString& home)
    : home_{"HOME", qEnvironmentVariableIsSet("HOME"), qgetenv("HOME")},
      config_{"XDG_CONFIG_HOME", qEnvironmentVariableIsSet("XDG_CONFIG_HOME"), qgetenv("XDG_CONFIG_HOME")}
{
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home).filePath(QStringLiteral(".config"))));
}

HomeFolder::~HomeFolder()
{
    restore(home_.name, home_.set, home_.value);
    restore(config_.name, config_.set, config_.value);
}

} // namespace mb::test
