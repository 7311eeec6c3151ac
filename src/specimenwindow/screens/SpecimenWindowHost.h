#pragma once

#include "specimenwindow/SpecimenWindowState.h"

#include <memory>

namespace mb {
class LinkOpener;
class MatchList;
class Screen;
class ShortcutMenu;
} // namespace mb
namespace mb::volumes {
class DriveTable;
}

namespace mb::specimenwindow {

// What a part of the specimens window (the search boxes, the commands, the
// photo) asks of the window as a whole. The parts know each other only
// through it: a part never reads another part's widgets. The window
// (ZK629S01) implements it; what the parts share lives in state().
class SpecimenWindowHost {
public:
    virtual ~SpecimenWindowHost() = default;

    // The window as a screen: session, prompter, the children it opens.
    virtual Screen& hostScreen() = 0;
    virtual WindowState& state() = 0;
    // The window's one type-ahead list.
    virtual MatchList& matchList() = 0;
    // The program's services: the host's shortcut menu, the link opener and
    // the drives photos are looked for on (none: no drives).
    virtual ShortcutMenu& shortMenu() = 0;
    virtual LinkOpener& links() = 0;
    virtual std::shared_ptr<const volumes::DriveTable> drives() const = 0;

    // The gardener and area lists shown again from the session's rows.
    virtual void refillPickers() = 0;
    // After a child screen that may have refilled the area list for another
    // gardener: gardener and area chosen again by their numbers.
    virtual void chooseGardenAgain(qint64 grno, qint64 gnareacd) = 0;
    // The list box, the gardener (or area) list and the genus search box
    // take the keyboard.
    virtual void focusList() = 0;
    virtual void focusPicker(bool gardener) = 0;
    virtual void focusSearch() = 0;
    // The list's double-click on the chosen line: the specimen profile on the
    // page the state's vwmode names, or the line's own answer.
    virtual void openChosenSpecimen() = 0;
    // The same on line `row` (0-based), clicked first.
    virtual void openProfileAt(int row) = 0;
    // The Print button shown or hidden.
    virtual void setPrintVisible(bool shown) = 0;
    // The value box and its label hidden until the view is next built.
    virtual void hideValue() = 0;
    // The plants in the database counted again ("Plants in database").
    virtual void countAllPlants() = 0;
};

} // namespace mb::specimenwindow
