#pragma once

#include "gardenphotos/EditorLists.h"

namespace mb {
class Prompter;
}

// Linking one garden photo to more garden areas and taking wrong links
// away (gardpics); a photo keeps at least one area. Each write refuses a
// read-only database first and tells the user why nothing was done.
namespace mb::gardenphotos {

// Appends the link after the area's highest live place; false when refused
// or the area is already linked.
bool addAreaLink(const db::Database& db, Prompter& prompter, qint64 picno, qint64 grno, qint64 gnareacd);

// Removes the link of `lines[row]` after the question; false when refused,
// not an area line, the photo's only area, or not confirmed.
bool removeAreaLink(const db::Database& db, Prompter& prompter, qint64 picno, const QVector<AreaLine>& lines,
                    int row);

} // namespace mb::gardenphotos
