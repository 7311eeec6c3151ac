#pragma once

#include "frame/Session.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

namespace mb::photostore {
class PhotoFinder;
}

// The garden photo browser's photo list: the photos linked to one garden
// area, to the areas under one division heading, or to every area of a
// garden, with a separator before each area's photos in the last two, each
// line as the list shows it and the picture its thumbnail shows.
namespace mb::gardenphotos {

enum class AreasMode { OneArea, OneDivision, AllGarden };

struct AreaRef {
    QString name;
    qint64 gnareacd = 0;
    bool operator==(const AreaRef&) const = default;
};

struct AreaChoice {
    AreasMode mode = AreasMode::OneArea;
    QVector<AreaRef> areas;
};

// The areas of `area` (a gardener's area list as plantdata's gardenerAreas
// gives it, rows from 1) to list: every area that is not a division heading
// when `all`; the areas below a chosen heading down to the next; else the
// chosen area. None when the row is out of the list or only headings qualify.
AreaChoice areasToCover(const Session& s, const PickList& area, int areaRow, bool all);

// Whether row n (from 1) of `area` is a division heading.
bool isHeading(const PickList& area, int row);

inline const QString kSeparatorPicture = QStringLiteral("GardenSeparator.gif");
inline const QString kSeparatorLarge = QStringLiteral("GardenSeparator-L.gif");
inline const QString kVideoTile = QStringLiteral("PlayVideo-TN.gif");
inline const QString kInternetTile = QStringLiteral("InternetPhoto-TN.gif");
inline const QString kOtherTile = QStringLiteral("webphoto.jpg");

struct AreaPhotoRow {
    enum class Kind { Placeholder, Separator, Photo };
    Kind kind = Kind::Placeholder;
    QString text;         // the list line, the area's name, or "None"
    QString fname;        // picfname trimmed
    qint64 seq = 0;       // the link's place in its area
    qint64 picno = 0;     //
    QString oleflag;      // the photo's kind; "GardenSeparator" on a separator
    qint64 picpathcd = 0; // the photo's folder code and file type
    QString ftype;
    QString picture; // the thumbnail's file or shipped picture
    qint64 linkRecno = 0;
    qint64 headRecno = 0;
    qint64 gnareacd = 0;       // the area of the link
    bool stored = false;       // the picture is kept in the photo's row
    bool madeOnDemand = false; // a disk photo whose thumbnail file is missing
    bool isPhoto() const { return kind == Kind::Photo; }
};

struct DateRange {
    QDate from, to; // both null: every photo
    bool active() const { return from.isValid() && to.isValid(); }
};

struct AreaPhotoList {
    QVector<AreaPhotoRow> rows; // empty: the list shows its placeholder
    int missing = 0;            // links whose photo row is gone
    int noOfPics() const { return int(rows.size()); }
    // The row as the list holds it: the placeholder stands for an empty list.
    AreaPhotoRow at(int row) const;
};

// The eight-character kind tag.
QString kindTag(const QString& oleflag, bool marked);

struct LineParts {
    qint64 seq = 0;
    QString tag;
    QDate date;
    QString datefmt;
    QString title;
    QString fname;
    qint64 picno = 0;
    QString photoset;
};
// The width a file name takes in the list line (the field itself is wide
// enough for a web address).
inline constexpr int kFileNameWidth = 100;

// The list line: seq in three (*** from 1000), tag, date, the title at its
// stored width, the file name at kFileNameWidth (a longer address whole),
// photo number in six, photo set.
QString lineText(const LineParts& parts);

// Reads the links of `grno` in the chosen areas, in the areas' order and
// each area's seq order, under the date range; `thumbFolder` (ending with a
// slash) holds the thumbnails. No photo file is looked for: the pool finds
// the files of the page it makes thumbnails for.
AreaPhotoList buildAreaPhotoList(const Session& s, qint64 grno, const AreaChoice& areas,
                                 const DateRange& range, const QString& thumbFolder);

// The folder the row's file is in now, as stored ("D:\Photos\Garden 2019\");
// empty when it is not found or the row is no photo on disk.
QString foundFolder(const photostore::PhotoFinder& finder, const AreaPhotoRow& row);

// The one statement the list reads (the links of a gardener in the areas of
// a JSON list of codes, with their photos), for a bare read beside it.
QString areaPhotoSelect(bool storedPictures);

// The line of one row again from its photo row (after its details changed).
QString rowText(const Session& s, const AreaPhotoRow& row);

// "Errors found" with the count of links without a photo.
QString missingPhotosText(int missing);

} // namespace mb::gardenphotos
