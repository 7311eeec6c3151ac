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

} // namespace mb::test
