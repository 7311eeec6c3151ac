#pragma once

#include "photostore/PhotoRectangles.h"

#include <QString>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// The writes of the rectangles marked on a garden photo (picdets), with the
// plant's link to the photo that a rectangle makes sure of and a last
// rectangle's removal may take away. Each refuses a read-only database
// first, asks its questions before anything is written and writes in one
// transaction.
namespace mb::gardenphotos {

class EditorNames;

struct RectangleAdd {
    qint64 picno = 0;
    qint64 plantno = 0;
    qint64 specimenno = 0; // 0: the plant only
    qint64 grno = 0;       // the area chosen when it was marked
    qint64 gnareacd = 0;
    photostore::StoredRect rect;
};

// Stores the rectangle and links the plant to the photo when it is not
// (its next place, main when it is the plant's first), or ties an untied
// link to the specimen. The new record, 0 when refused or nothing drawn.
qint64 addRectangle(const Session& s, Prompter& prompter, const RectangleAdd& add);

// New corners for a stored rectangle; false when refused or nothing drawn.
bool changeRectangle(const Session& s, Prompter& prompter, qint64 recno, const photostore::StoredRect& rect);

struct RectangleDelete {
    bool deleted = false;
    bool unlinked = false;
};

// Asks, then deletes the rectangle. When it was the last of the list shown
// (`lastOfList`) and the plant is linked to the photo, asks whether to
// unlink the plant: a Yes takes the link and every other rectangle of the
// plant on this photo with it, the main mark handed on.
RectangleDelete deleteRectangle(const Session& s, Prompter& prompter, const EditorNames& names, qint64 recno,
                                bool lastOfList);

// The plant marked under a stored point of the photo, through the two edge
// indexes; nothing when no rectangle holds it.
std::optional<qint64> plantUnder(const db::Database& db, qint64 picno, QPoint stored);
// The photo's tip for a click there.
QString plantTip(const EditorNames& names, qint64 picno, QPoint stored);

// Ties a rectangle to the specimen of record `specimenRecno` (its plant's
// specimen number); false when refused or either row is gone.
bool tieRectangle(const Session& s, Prompter& prompter, qint64 rectRecno, qint64 specimenRecno);

} // namespace mb::gardenphotos
