#pragma once

#include "photostore/GardenPictures.h"

namespace mb {
class Screen;

// What opening the screen of one link of a shown photo came to.
struct LinkEdit {
    bool opened = false;        // a screen opened (and closed)
    bool quitting = false;      // it ended the program or went home
    bool stopped = true;        // nothing to do, or a gardener or area not in the lists
    qint64 brokenPlantLink = 0; // a plant link whose plant has gone
};

// What the hosts differ in.
struct LinkEditOptions {
    bool gardenNotice = true; // "Editing an existing link" before a garden link's editor too
    // The gardeners the host lists, which a garden link's gardener must be
    // among; none: the session's gr.
    const PickList* gardeners = nullptr;
    // The plant whose genus the garden photo editor's finder starts on; 0
    // the plant in hand's.
    qint64 finderPlantno = 0;
    // The host's gardener and area, where the garden photo editor of a plant
    // the photo marks opens (when the photo is linked there).
    qint64 grno = 0, gnareacd = 0;
};

// Opens the screen of the link on `row` of the shown photo's links: a garden
// link in the garden-photo editor on the link's gardener and area; a plant
// link in the editor (on the host's gardener and area) when the photo marks
// the plant, else in the photo details. Nothing is left in the session.
LinkEdit editPhotoLink(Screen& host, const photostore::ShownPhoto& shown, int row,
                       const LinkEditOptions& options = {});

} // namespace mb
