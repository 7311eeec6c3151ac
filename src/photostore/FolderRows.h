#pragma once

#include "frame/Session.h"
#include "platform/volumes/DriveTable.h"

#include <QString>

#include <optional>

namespace mb::db {
class Database;
}

// Rows of wpfoldrs, one folder per number: 0 the thumbnail folder, 1 the
// default parent of web projects, n the parent of web project n. A lettered
// folder keeps its drive's volume serial and its path below the letter; a
// network folder keeps the share root that answered and its full path.
namespace mb::photostore {

struct FolderRow {
    QString drvletter;  // the letter, or "\" for a network folder
    QString serial;     // the drive's or share's volume serial
    QString noDrvPath;  // lettered: the path below the letter, "\" at both ends
    QString trypath;    // network: the share root
    QString folderPath; // network: the full path, closing backslash

    bool isNetwork() const { return drvletter == QLatin1String("\\"); }
};

// The first live row of the number; nothing when there is none.
std::optional<FolderRow> readFolderRow(const db::Database& db, qint64 projno);

enum class NewRowFolderPath {
    Written, // a new row takes folderPath as given
    Empty,   // a new row leaves folderPath empty (an update still writes it)
};

// Writes the row of the number in one transaction: the first live row is
// changed, else a deleted one is recalled and changed, else a row is added.
// `webdir` is never written.
void recordFolderRow(const db::Database& db, qint64 projno, const FolderRow& row,
                     NewRowFolderPath newPath = NewRowFolderPath::Written);

// The share root of a network path: the leading parts that end at its third,
// fourth, ... backslash are asked in turn, and the first whose volume serial
// answers is the root. Nothing when the path is not a network path or no part answers.
struct ShareRootFound {
    QString root;
    QString serial;
};
std::optional<ShareRootFound> findShareRoot(const volumes::DriveTable& drives, const QString& path);

// The drive list's serial of a letter (case aside); nothing when the list lacks the letter.
std::optional<QString> serialOfLetter(const PickList& drvs, QChar letter);
// The drive list's letter (lower case) of the first drive with the serial; empty when none.
QString letterOfSerial(const PickList& drvs, const QString& serial);

} // namespace mb::photostore
