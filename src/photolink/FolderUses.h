#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}
namespace mb::volumes {
class DriveTable;
}

// Every use of the photos that lie in one photo folder, for the list of
// ZK196S03: their garden-area and plant links, web-project placements and
// the older per-reviewer web-site photos, with whether each file is found.
namespace mb::photolink {

struct FolderUse {
    QString text;  // the file-found text, then the use
    QString found; // "File Exists: ", "NOT FOUND  : ", "Found on   : ", "X* "; empty on the placeholder
    qint64 plantno = 0;
    qint64 picno = 0;
    char kind = 'G'; // P a use tied to a plant, G any other; 0 the placeholder
};

struct FolderUses {
    bool gotpath = false;
    QString folder;           // the folder text, trimmed; empty when the code is unknown
    QVector<FolderUse> lines; // sorted by the use; the one line "None" when there is none
    int totpics = 0;          // photos linked to a garden area, a plant or a web page
    int totgapics = 0;
    int totPLpics = 0;
    int totPJpics = 0;
};

// Its statements: the folder's photos in file-name order (the folder code
// bound), then the uses of every kind (those photos' numbers bound as one list).
struct FolderUseStatements {
    QString gardens, plants, projects, siteGardens, sitePlants, photos;
    QStringList uses() const;
};
FolderUseStatements folderUseStatements();
// The names of the plants the uses name, one batch bound as a number list.
QString folderUseNamesStatement(const db::Database& db);

FolderUses folderUses(const Session& s, std::shared_ptr<const volumes::DriveTable> drives, qint64 pathcd);

// What a right-click on a plant's use shows, checked in this order.
enum class UseTarget {
    NoPlant, // "Record not found in PLANTS"
    NoLink,  // "Photo not found in PLANTPIC"
    NoPhoto, // "Record not found in PICHEADS"
    Stored,  // a picture kept in the row: no longer shown
    Internet,
    File,
};
UseTarget useTarget(const db::Database& db, qint64 plantno, qint64 picno);

} // namespace mb::photolink
