#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// One photo row (picheads) as the photo procedures need it.
namespace mb::photostore {

enum class PhotoKind {
    Disk,     // "L": a photo file in a photo folder
    Video,    // "M": a video file, located like a photo
    Internet, // "W": picfname holds a web address
    Stored,   // "E": the picture is in the row (older databases)
    Other,
};

PhotoKind photoKind(const QString& oleflag);

struct PhotoRecord {
    qint64 recno = 0;
    qint64 picno = 0;
    qint64 picpathcd = 0;
    QString picfname;
    QString picftype;
    QString oleflag;
    QString vidpicname;
    QByteArray strpic; // read only when the session says the field exists

    PhotoKind kind() const { return photoKind(oleflag); }
    // The name on disk: the trimmed name, a full stop and the trimmed type.
    QString fileName() const;
};

// The live row of a photo number (the first by record number when, wrongly,
// there are several); nothing when the number has none.
std::optional<PhotoRecord> readPhoto(const Session& s, qint64 picno);
// The rows of many numbers in one query, in the order asked; numbers without
// a row are left out, a number asked twice comes once.
QVector<PhotoRecord> readPhotos(const Session& s, const QVector<qint64>& picnos);

// The recorded photo of a file in a folder (name and type case and outer
// blanks aside), and the folder of a photo of the same name and type
// elsewhere, when this folder has none.
struct FileRecord {
    qint64 recno = 0;
    qint64 picno = 0;
    QString title, description;
    QDate date;
    qint64 otherPathcd = 0;
};
FileRecord fileRecord(const db::Database& db, qint64 pathcd, const QString& fname, const QString& ftype);

// A new photo number: the highest of every row, deleted ones included, + 1,
// so a number and its thumbnail file are never handed out again.
qint64 newPicno(const db::Database& data);

// The numbers as a JSON array text for `json_each(?)`: one bound parameter for a list.
QString numberList(const QVector<qint64>& numbers);

} // namespace mb::photostore
