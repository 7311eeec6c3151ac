#pragma once

#include <QString>

#include <optional>

namespace mb::db {
class Database;
}

// What the plant photo manager shows of one photo beside its picture.
namespace mb::plantphotos {

struct ShownPhoto {
    qint64 recno = 0;
    qint64 picno = 0;
    qint64 picpathcd = 0;
    QString picfname; // as stored
    QString picftype;
    QString kind; // oleflag, in capitals
    QString photodesc;
    QString ownedBy; // "Copyright: " and the photographer, empty when none
};

std::optional<ShownPhoto> shownPhoto(const db::Database& db, qint64 picno);

// The three lines of the file box: name and type, the folder, the picno.
// `folder` is the photo folder's text, empty when it has none.
QString fileBoxText(const ShownPhoto& photo, const QString& folder);

} // namespace mb::plantphotos
