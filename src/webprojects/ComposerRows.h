#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// What the page composer and the text composer read of the library before
// they open a child on a placed photo: whether its rows are still there, and
// the few fields they show or hand on. Each is one statement with bound keys.
namespace mb::webprojects {

// Whether a live row has these keys.
bool livePhoto(const db::Database& db, qint64 picno);       // picheads
bool livePhotoRecord(const db::Database& db, qint64 recno); // picheads by record number
bool livePlant(const db::Database& db, qint64 plantno);
bool liveGardener(const db::Database& db, qint64 grno);
bool liveArea(const db::Database& db, qint64 grno, qint64 gnareacd);
bool livePlantLink(const db::Database& db, qint64 plantno, qint64 picno); // plantpic

// The photo's first live row (by record number); nothing when it has none.
struct PhotoHead {
    qint64 picpathcd = 0;
    QDate picdate;
    QString photodesc;
    QString oleflag;
};
std::optional<PhotoHead> photoHead(const db::Database& db, qint64 picno);

// A photo folder's first live row; nothing when it has none.
struct FolderRow {
    qint64 recno = 0;
    QString picpath;
    qint64 pathcd = 0;
};
std::optional<FolderRow> folderRow(const db::Database& db, qint64 pathcd);

// Whether the specimen's first live row has a garden reference (blanks aside).
bool hasGardenRef(const db::Database& db, qint64 plantno, qint64 specimenno);

// The live page rows for the developer's grid: recno, projno, wspageno,
// pageseq, pagetitle, by record number.
QVector<QVariantList> pageRows(const db::Database& db);

} // namespace mb::webprojects
