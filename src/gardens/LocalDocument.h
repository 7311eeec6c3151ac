#pragma once

#include <QString>

#include <functional>

class QObject;

namespace mb {
class Launcher;
}
namespace mb::volumes {
class DriveTable;
}

// The document viewer's local files: the embedded browser shows web pages
// only, so a local document opens in the desktop's own viewer, and only a
// regular file that is not a program and is a document or a picture.
namespace mb::gardens {

// Whether the address names a local file rather than a web page: a path
// (absolute, a drive letter, a share) or a file: address.
bool isLocalAddress(const QString& address);

// The local path of such an address: a file: address as its path, a stored
// Windows-style path through the drive table (when given), others as they are.
QString localPathOf(const QString& address, const volumes::DriveTable* drives);

struct DocumentOpened {
    bool opened = false;
    QString error;         // for the user, when not opened
    bool noViewer = false; // the file was fine, the desktop's opener could not be started
};

// Hands an existing regular file that is not a program, of a document or
// picture type (pdf, txt, html, office documents, images; a link's target
// too), to the desktop's viewer, with the absolute path as the one argument.
// With `noProgram`, the opener is watched, and `noProgram` is called on the
// thread of `receiver` (unless it has gone) when it ends telling it found no
// program for the file.
DocumentOpened openLocalDocument(Launcher& launcher, const QString& path, QObject* receiver = nullptr,
                                 std::function<void()> noProgram = {});

} // namespace mb::gardens
