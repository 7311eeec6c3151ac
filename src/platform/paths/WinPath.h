#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// A folder or file as the stored data write it: "E:\Photos\2019\" or
// "\\server\share\Photos\". Forward slashes are read as backslashes and doubled
// separators as one; "." and ".." are refused, so a stored path can never climb
// out of its drive or share.
namespace mb::paths {

struct WinPath {
    enum class Kind { Invalid, Letter, Unc };
    Kind kind = Kind::Invalid;
    QChar letter;          // Letter: upper case
    QString server, share; // Unc; share is empty for "\\server\"
    QStringList segments;  // below the drive root, or below \\server\share
    bool folder = false;   // ends with a separator (a drive or share root always does)

    bool isValid() const { return kind != Kind::Invalid; }
    // "E:Photos" (relative to a drive's current folder) and relative paths are invalid.
    static WinPath parse(const QString& text);
    // Canonical text: upper-case letter, backslashes, the trailing one of a folder.
    QString text() const;
};

// The stored path with its drive letter replaced: "E:\Photos\" with 'f' gives
// "f:\Photos\"; unchanged when it has no letter (a share path).
QString withDriveLetter(const QString& stored, QChar letter);

} // namespace mb::paths
