#pragma once

#include "photostore/PhotoRectangles.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// The lists of the garden photo editor's first page, built from the tables:
// the garden areas the photo is linked to, the plants of an area or of the
// photo's rectangles, a plant's or a specimen's rectangles, and the
// specimens of a plant that stand in the photo's areas.
namespace mb::gardenphotos {

class EditorNames;

struct AreaLine {
    enum Kind : char { Gardener = 'G', Area = 'A', Closing = 'N' };
    QString text;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    Kind kind = Area;
};

inline const QString kClosingAreaLine = QStringLiteral("Click on this line to ADD/Remove an area");

// A heading per gardener, a line per linked area in gardener and area
// order, and the closing line that opens the area links.
QVector<AreaLine> photoAreaLines(const db::Database& db, qint64 picno);

// The first area line of this gardener and area, -1 when none.
int areaLineOf(const QVector<AreaLine>& lines, qint64 grno, qint64 gnareacd);
int firstAreaLine(const QVector<AreaLine>& lines);
int areaLineCount(const QVector<AreaLine>& lines);

enum class PlantsShown { InArea = 1, WithRectangles = 2 };

// One line of the plant list; `isPlant` false for "None", the blank line and
// the hint line.
struct PlantLine {
    QString text;
    qint64 plantno = 0;
    photostore::StoredRect first; // the plant's first rectangle here, 0s when none
    qint64 firstRecno = 0;
    bool hasSpecimens = false;
    bool isPlant = false;
};

inline const QString kPlantHint = QStringLiteral("** Right click on a plant to add a specimen **");

// The plants of one area (each with its first rectangle on the photo when
// that was marked in the same area) or of the photo's rectangles, sorted by
// name; "None" alone when there are none, else a blank and the hint line
// after them.
QVector<PlantLine> plantLines(const EditorNames& names, qint64 picno, PlantsShown shown, qint64 grno,
                              qint64 gnareacd);

// One line of the rectangle list; recno 0 for a line that stands for no rectangle.
struct RectLine {
    QString text;
    qint64 plantno = 0;
    photostore::StoredRect rect;
    qint64 recno = 0;
};

struct RectList {
    bool plantFound = false;
    QString name;                     // the plant's bare name
    QString heading;                  // the specimen's heading ("Specimen: ...") when one is chosen
    QVector<RectLine> lines;          // never empty once the plant is found
    int count = 0;                    // rectangles listed; 0 shows "Identified= None"
    int selected = 0;                 // from 0
    bool untiedWithSpecimens = false; // a rectangle tied to none while the plant has specimens

    QString identified() const
    {
        return count == 0 ? QStringLiteral("Identified= None") : QStringLiteral("Identified= %1").arg(count);
    }
};

// The plant's rectangles on the photo, numbered in name order; the row of
// `selectRecno` selected when listed.
RectList plantRectangles(const EditorNames& names, qint64 picno, qint64 plantno, bool hasSpecimens,
                         qint64 selectRecno);
// Only the rectangles tied to one specimen of the plant.
RectList specimenRectangles(const EditorNames& names, qint64 picno, qint64 plantno, qint64 specimenno,
                            qint64 selectRecno);

struct SpecimenLine {
    QString text;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    qint64 recno = 0;
};

// The plant's specimens that stand in one of the areas listed (dead ones
// too), by text.
QVector<SpecimenLine> photoSpecimens(const db::Database& db, qint64 plantno, const QVector<AreaLine>& areas);

// The specimens of the plant that stand in one garden area, for tying a
// rectangle to one: accession, description and, when bought, the date and
// the years owned; in accession order. `recno` is the specimen's record.
QVector<SpecimenLine> areaSpecimens(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd,
                                    const QDate& today, const QString& dateFormat);

// The notes of a specimen in the rectangle list and in the specimens list.
QString rectangleNote(const QDate& planted, const QDate& purchased, const QDate& died);
QString specimenListNote(const QString& supplier, const QDate& planted, const QDate& purchased,
                         const QDate& died);

// The rectangle whose record is `recno`, when live.
std::optional<photostore::StoredRect> storedRectangle(const db::Database& db, qint64 recno);

// The plant of a live specimen row (by record number); 0 when none.
qint64 specimenPlant(const db::Database& db, qint64 specimenRecno);
// Whether a live photo set or talk set row has this number.
bool photoSetLive(const db::Database& db, qint64 photosetno);

} // namespace mb::gardenphotos
