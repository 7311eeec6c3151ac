#pragma once

#include <QString>
#include <QTemporaryDir>

namespace mb::test {

// A fresh folder per test, removed afterwards; never the user's home folder.
class TempFolder {
public:
    TempFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Makes a subfolder and gives its path.
    QString mkdir(const QString& name) const;
    // Writes a file with the given bytes and gives its path.
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

// The home folder (HOME, with its own XDG_CONFIG_HOME, so no user-dirs file
// of the machine names another documents folder) moved to `home` while it
// lives, as it was afterwards.
class HomeFolder {
public:
    explicit HomeFolder(const QString& home);
    ~HomeFolder();
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    struct Kept {
        const char* name;
        bool set;
        QByteArray value;
    };
    Kept home_, config_;
};

} // namespace mb::test
