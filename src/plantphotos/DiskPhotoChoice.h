#pragma once

#include <QString>
#include <QVector>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// Choosing one of a plant's disk photos for a caller, and renaming its
// file together with its photo record.
namespace mb::plantphotos {

inline constexpr int kFileNameWidth = 100;

struct DiskPhotoLine {
    QString text; // " ** " for the main photo, the file name and the title
    qint64 headRecno = 0;
    qint64 picno = 0;
    QString fname; // trimmed, as stored
};

// The plant's photos that are files (neither internet photos nor stored
// pictures), in character-code order of their file names.
QVector<DiskPhotoLine> diskPhotoLines(const db::Database& db, qint64 plantno);

// The first name "<base>-<n>" that no photo record bears, letter case aside;
// the base is shortened so that the name fits the file-name field.
QString suggestName(const db::Database& db, const QString& base);

struct RenameRequest {
    qint64 headRecno = 0;
    QString foundPath; // the file as found on this machine
    QString newName;   // as typed
    QString ftype;
    bool logChange = false;
};

// The checks from the typed name on, the question, the file renamed without
// replacing another and then the record, in that order. Gives the new path,
// empty when refused or not renamed (told through the prompter).
QString renameDiskPhoto(const Session& s, Prompter& prompter, const RenameRequest& request);

} // namespace mb::plantphotos
