#pragma once

#include "gardenphotos/EditorLists.h"
#include "photostore/PhotoUsage.h"

namespace mb {
class Prompter;
class Session;
} // namespace mb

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

// The first question of an unlink, from the photo's uses.
QString unlinkQuestion(const photostore::PhotoUsage& uses);

// The plant step, shared with the container photo editor: a question per
// live plant link of the photo (by plant) whose plant is still there, and
// what the answers leave to do.
struct PlantUnlinks {
    QVector<qint64> links;  // the plantpic rows to remove
    QVector<qint64> plants; // their plants, whose rectangles on the photo go with them
    bool kept = false;      // a plant asked about keeps its link
};
PlantUnlinks askPlantUnlinks(const EditorNames& names, Prompter& prompter, qint64 picno);
// Removes the confirmed links with every rectangle of their plants on the
// photo, inside the caller's transaction; the photo row stays.
void removePlantLinks(const Session& s, Prompter& prompter, qint64 picno, const PlantUnlinks& unlinks);

UnlinkEnd unlinkGardenPhoto(const Session& s, Prompter& prompter, const EditorNames& names, qint64 picno,
                            const QVector<AreaLine>& areas);

} // namespace mb::gardenphotos
