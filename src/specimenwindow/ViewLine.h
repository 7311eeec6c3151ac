#pragma once

#include "frame/Session.h"
#include "specimenwindow/RememberedView.h"

#include <QString>

// A line of the specimen views and the pieces its text is made of: what the
// whole views, their reading in parts and the specimen facts all share, so
// that each of them includes it and none includes another for it.
namespace mb::specimenwindow {

// What a line stands for. Lines carry their kind, so no marker number is
// read as a record.
enum class LineKind { Placeholder, Plant, Specimen, ContainerHeading, AreaHeading };

// The container a specimen stands in: its last open filling in date order.
struct PotPlace {
    qint64 potsrecno = 0; // the pots row; 0 = in no container
    qint64 potcd = 0;
    qint64 potno = 0;
    qint64 fillno = 0;
    qint64 multino = 0;
    qint64 potsused = 0;
    qint64 qtyperpot = 0;
    qint64 potEvRecno = 0; // the spevents row of the open filling
    QString potde;
};

struct SpecimenLine {
    QString text;
    LineKind kind = LineKind::Placeholder;
    qint64 plantno = kInitNo; // kInitNo: the line carries no plant
    qint64 specimenRecno = 0; // the specimen row, on specimen lines only
    qint64 specimenno = 0;
    QString sortKey;
    QString plname;  // the plant's display name
    qint64 grno = 0; // the specimen's (or, on a plant line, the listed) area
    qint64 gnareacd = 0;
    PotPlace pot; // on plant and specimen lines of a container
};

// What the builders read of the window: the event display option, the two
// check boxes, the dead filter and the price basis.
struct ViewOptions {
    ShowMode mode = ShowMode::LastDone;
    bool thisYear = false;
    bool common = false;
    bool showDeads = false;
    bool sell = false; // costorsell "S"
};

// The line "None" that stands alone when a view finds nothing.
SpecimenLine placeholder();

// One specimen's worth: price times quantity over the price's quantity,
// rounded to cents; 0 when that quantity is 0.
double specimenValue(double price, qint64 qty, qint64 priceQty);

// "Qty:" n "x", padded to 9 and never cut.
QString quantityText(qint64 qty);

} // namespace mb::specimenwindow
