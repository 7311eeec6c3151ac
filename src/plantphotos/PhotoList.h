#pragma once

#include <QString>
#include <QVector>

namespace mb::db {
class Database;
}

// The photo list of the plant photo manager: one line per live link of the
// plant (or of one of its specimens) with its shown text, and the thumbnail
// rows in the same seq order.
namespace mb::plantphotos {

inline constexpr int kLabelWidth = 6;

struct PhotoLine {
    QString text;
    QString fname; // picfname trimmed, in capitals
    qint64 seq = 0;
    qint64 picno = 0;
    QString kind; // oleflag; empty when the photo row is missing
    qint64 linkRecno = 0;
    qint64 headRecno = 0; // 0 when the photo row is missing
    qint64 specimenNo = 0;
};

struct ThumbRow {
    QString picture; // the file or shipped picture that stands for the photo
    qint64 seq = 0;
    qint64 picno = 0;
    qint64 storedRecno = 0;    // the picheads row whose stored picture is drawn, 0 none
    bool madeOnDemand = false; // a disk photo whose thumbnail file is missing
};

struct PhotoList {
    QVector<PhotoLine> lines; // empty: the single no-photo line
    QVector<ThumbRow> thumbs;
    QString noPhotoText;
    int noOfPics() const { return int(lines.size()); }
};

struct Filter {
    qint64 specimenNo = 0; // 0: the whole plant
    QString accession = {};
};

inline const QString kVideoTile = QStringLiteral("PlayVideo-TN.gif");
inline const QString kInternetTile = QStringLiteral("InternetPhoto-TN.gif");
inline const QString kOtherTile = QStringLiteral("webphoto.jpg");

// The eight-character kind tag of a line.
QString kindTag(const QString& kind, bool hasRow, bool inGardenArea, bool markedInArea);

struct LineParts {
    qint64 seq = 0;
    QString tag;
    bool mainpic = false;
    QString title;
    bool hasLabelField = false;
    bool labelpic = false;
    QString photoset; // as stored; empty when the photo is in no set
};
QString lineText(const LineParts& parts);

// Builds the lists from the tables. `thumbFolder` ends with a slash (empty
// when there is none); `storedPictures` says whether picheads keeps them.
PhotoList buildPhotoList(const db::Database& db, qint64 plantno, const Filter& filter,
                         const QString& thumbFolder, bool storedPictures);

} // namespace mb::plantphotos
