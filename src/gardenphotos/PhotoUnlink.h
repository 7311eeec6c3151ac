#pragma once

#include "gardenphotos/EditorLists.h"

namespace mb {
class Prompter;
}

// Taking a garden photo out of the garden: its area links and plant links
// (with the plants' rectangles), one confirmed link at a time, and its photo
// row once nothing uses the photo. Every question is asked first; the
// confirmed removals are then written in one transaction, so a failure
// leaves the photo as it was. Files, plants and areas are never touched.
namespace mb::gardenphotos {

class EditorNames;

enum class UnlinkEnd {
    Cancelled, // nothing asked for was changed
    Close,     // the editor closes
    Refresh,   // an area link stays and one went: the area list is rebuilt
    StayOpen,  // an area link stays and none went
};

UnlinkEnd unlinkGardenPhoto(const db::Database& db, Prompter& prompter, const EditorNames& names,
                            qint64 picno, const QVector<AreaLine>& areas);

} // namespace mb::gardenphotos
