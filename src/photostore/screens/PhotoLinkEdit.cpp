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
    LinkEdit out;
    Session& s = host.session();
    if (row < 0 || row >= shown.links.size() || !photostore::opensLink(s, shown.links[row]))
        return out;
    Prompter& p = host.prompter();
    const QString info = QStringLiteral("Information");
    const photostore::LinkLine link = shown.links[row];
    s.flow().picno = shown.picno;
    ScreenOutcome outcome;
    const photostore::LinkOpening opening = photostore::linkOpening(s, shown.picno, link);
    if (opening.kind == photostore::LinkOpening::GardenArea) {
        const photostore::GardenLink g = opening.garden;
        // Put back whatever way the edit ends, gardener or area missing included.
        struct KeepArea {
            Session& s;
            bool on;
            qint64 grno, gnareacd;
            ~KeepArea()
            {
                if (on) {
                    s.flow().grno = grno;
                    s.flow().gnareacd = gnareacd;
                }
            }
        } keep{s, options.keepSessionArea, s.flow().grno, s.flow().gnareacd};
        s.flow().grno = g.grno;
        s.flow().gnareacd = g.gnareacd;
        s.flow().picno = g.picno;
        const int grRow = rowOf(s.gr, g.grno) - 1;
        if (grRow < 0) {
            p.notice(QStringLiteral("ERROR: Not found in Gardener array"), info, Icon::Question, 3000);
            return out;
        }
        s.grindx = grRow + 1;
        plantdata::fillarea(s, s.grindx);
        const int areaRow = rowOf(s.area, g.gnareacd) - 1;
        if (areaRow < 0) {
            p.notice(QStringLiteral("ERROR: Not found in GardenArea array"), info, Icon::Question, 3000);
            return out;
        }
        s.areaindx = areaRow + 1;
        if (options.gardenNotice)
            p.notice(QStringLiteral("Editing an existing link"), info, Icon::Question, 250);
        outcome = host.openChild<GardenPhotoEditorContract>(QStringLiteral("XXXX"), {1, 2, 0});
        out.opened = true;
    } else if (opening.kind == photostore::LinkOpening::GonePlant) {
        out.brokenPlantLink = link.recno;
    } else if (opening.kind == photostore::LinkOpening::Plant) {
        p.notice(QStringLiteral("Editing an existing link"), info, Icon::Question, 250);
        if (opening.marked)
            outcome =
                host.openChild<GardenPhotoEditorContract>(QStringLiteral("XXXX"), {1, 2, opening.plantno});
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
