#pragma once

#include "gardenphotos/EditorLists.h"

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb

// Linking one garden photo to more garden areas and taking wrong links
// away (gardpics); a photo keeps at least one area. Each write refuses a
// read-only database first and tells the user why nothing was done.
namespace mb::gardenphotos {

// Appends the link after the area's highest live place; false when refused
// or the area is already linked.
bool addAreaLink(const Session& s, Prompter& prompter, qint64 picno, qint64 grno, qint64 gnareacd);

// Removes the link of `lines[row]` after the question; false when refused,
// not an area line, the photo's only area, or not confirmed.
bool removeAreaLink(const Session& s, Prompter& prompter, qint64 picno, const QVector<AreaLine>& lines,
                    int row);

// True when the area already holds the plant.
bool areaHasPlant(const db::Database& db, qint64 grno, qint64 gnareacd, qint64 plantno);
// Adds the plant to the area, one of it; false when refused.
bool addPlantToArea(const Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, qint64 plantno);

// What the notes editor is given for an area's notes; nothing (told) when
// the gardener or the area has gone.
struct AreaNotesText {
    QString grname;
    QString areadesc;
    QString notes;
};
std::optional<AreaNotesText> areaNotesText(const db::Database& db, Prompter& prompter, qint64 grno,
                                           qint64 gnareacd);

} // namespace mb::gardenphotos
