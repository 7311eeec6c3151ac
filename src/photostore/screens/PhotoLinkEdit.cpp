/*
 * Turns one row of a shown photo's links into at most one child screen and reports the result to
 * the host. The row is checked first, linkOpening() then says what the link leads to, and each
 * kind has its own branch below. A garden link must also pass two list lookups before its editor
 * opens. The outcome of the child screen is only read for whether the program is quitting.
 */
#include "photostore/screens/PhotoLinkEdit.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Screen.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "plantdata/PickLists.h"
#include "plantphotos/screens/PhotoDetailContract.h"
#include "platform/prompter/Prompter.h"

namespace mb {

LinkEdit editPhotoLink(Screen& host, const photostore::ShownPhoto& shown, int row,
                       const LinkEditOptions& options)
{
    // Starts with stopped set, so every early return below reports "stopped" without touching the
    // result.
    LinkEdit out;
    const Session& s = host.session();
    if (row < 0 || row >= shown.links.size() || !photostore::opensLink(s, shown.links[row]))
        return out;
    Prompter& p = host.prompter();
    const QString info = QStringLiteral("Information");
    const photostore::LinkLine link = shown.links[row];
    ScreenOutcome outcome;
    const photostore::LinkOpening opening = photostore::linkOpening(s, shown.picno, link);
    if (opening.kind == photostore::LinkOpening::GardenArea) {
        const photostore::GardenLink g = opening.garden;
        // Row 0 is refused just like a missing gardener: the lookup has to give row 1 or later.
        // The area lookup below follows the same rule.
        if (rowOf(options.gardeners ? *options.gardeners : s.gr, g.grno) < 1) {
            p.notice(QStringLiteral("ERROR: Not found in Gardener array"), info, Icon::Question, 3000);
            return out;
        }
        if (rowOf(plantdata::gardenerAreas(s, g.grno, QStringLiteral("None")), g.gnareacd) < 1) {
            p.notice(QStringLiteral("ERROR: Not found in GardenArea array"), info, Icon::Question, 3000);
            return out;
        }
        if (options.gardenNotice)
            p.notice(QStringLiteral("Editing an existing link"), info, Icon::Question, 250);
        outcome = host.openChild<GardenPhotoEditorContract>(
            QStringLiteral("XXXX"), {g.picno, g.grno, g.gnareacd, 1, 2, 0, options.finderPlantno});
        out.opened = true;
    } else if (opening.kind == photostore::LinkOpening::GonePlant) {
        // No screen and no notice here: the host gets the link's record number, with stopped false
        // and opened false, and decides what to do about it.
        out.brokenPlantLink = link.recno;
    } else if (opening.kind == photostore::LinkOpening::Plant) {
        p.notice(QStringLiteral("Editing an existing link"), info, Icon::Question, 250);
        if (opening.marked)
            outcome = host.openChild<GardenPhotoEditorContract>(
                QStringLiteral("XXXX"),
                {shown.picno, options.grno, options.gnareacd, 1, 2, opening.plantno, options.finderPlantno});
        else
            outcome =
                host.openChild<PhotoDetailContract>(QStringLiteral("XXXX"), {shown.picno, opening.plantno});
        out.opened = true;
    }
    out.stopped = false;
    out.quitting = outcome.quitting;
    return out;
}

} // namespace mb
