#pragma once

#include "containerphotos/PhotoLinks.h"

#include <QString>
#include <QVector>

namespace mb {
class Session;
}

// The photo list of the container photo browser: one line per live link of
// the chosen container, item or fill (or of every listed container), in
// container, item, fill and photo order, with the thumbnail each line stands
// for. A link whose photo row has gone is left out and counted.
namespace mb::containerphotos {

struct ListedPhoto {
    QString text;
    QString fname; // picfname trimmed
    qint64 seq = 0;
    qint64 picno = 0;
    QString kind; // oleflag
    FillKey fill; // the link's own fill
    qint64 linkRecno = 0;
    qint64 headRecno = 0;
    bool mainpic = false;
    bool stored = false; // the picture is kept in the photo row
    QString thumb;       // the thumbnail file, or the shipped tile of a video or internet photo
};

struct Listing {
    QVector<ListedPhoto> photos;
    int missing = 0; // links whose photo row was not found
};

// `scope` a container (item and fill 0), item (fill 0) or fill; a container
// code 0 lists the links of `containers`, in that order. `thumbFolder` ends
// with a slash, or is empty when there is none.
Listing listPhotos(const Session& s, const FillKey& scope, const QVector<qint64>& containers,
                   const QString& thumbFolder);

// "(DiskGC)" for a disk photo with a rectangle marked on it, "(DiskG )"
// without, "(Video )", "(Web   )", "(blank )".
QString kindLabel(const QString& oleflag, bool marked);

// The line of one link: "C#7 I#2 Fill#1 (DiskG ) 01/05/2024 Title NAME... 000012".
struct LineParts {
    FillKey fill;
    QString label;
    QDate picdate;
    QString title;
    QString fname;
    qint64 picno = 0;
};
QString lineText(const LineParts& parts, const QString& dateFormat);

// A date in the format, or its blank form ("  /  /    ") when there is none.
QString shownDate(const QDate& date, const QString& dateFormat);

// The warning after a rebuild that left links out.
QString missingText(int count);

} // namespace mb::containerphotos
