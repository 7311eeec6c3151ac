#pragma once

#include "photostore/GardenPictures.h"

#include <QVector>

namespace mb {
class Session;
}

// What a photo picked in the photo adder is already linked to: its
// container fills (kind 'C'), plants, garden areas and web pages, and which
// of those lines Edit opens. The session's initno marks a line that opens
// nothing.
namespace mb::containerphotos {

// The list while no known photo is shown: an empty line and "   No Links to this photo".
QVector<photostore::LinkLine> restingLinkLines(const Session& s);

struct AdderLinks {
    QVector<photostore::LinkLine> lines; // empty: the resting lines stand
    bool edit = false;                   // a line with its container, plant or garden area found
};
AdderLinks adderLinkLines(const Session& s, qint64 picno);

// What Edit opens for the selected line (-1: the first; past the end:
// nothing). Container links have no editor of their own, so they open
// nothing, as do web and error lines.
struct LinkEdit {
    int line = -1;
    photostore::LinkOpening opening;
};
LinkEdit linkEdit(const Session& s, qint64 picno, const QVector<photostore::LinkLine>& lines, int selected);

} // namespace mb::containerphotos
