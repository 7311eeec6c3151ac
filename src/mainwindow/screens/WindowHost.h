#pragma once

#include "mainwindow/ListLines.h"
#include "mainwindow/WindowState.h"

#include <QString>

#include <optional>

namespace mb {

class MatchList;
class Screen;
class ShortcutMenu;
struct ProgramServices;

using mainwindow::ListPick;

// A page whose list holds plant lines (Plants, Gardens, Sprees): its
// selection and the click of its selected line.
class PlantListPage {
public:
    virtual ~PlantListPage() = default;
    virtual int selectedRow() const = 0; // 0-based; -1 none
    virtual void selectRow(int row) = 0; // -1 clears the choice; nothing is clicked
    virtual std::optional<ListPick> selectedLine() const = 0;
    // The click of the selected line, as the user's click runs it.
    virtual void clickLine() = 0;
    // The page was made active (its tab clicked, or showPage).
    virtual void activated() {}
};

// What a page of the Plants and Gardens window asks of the window as a whole.
// The pages know each other only through it: a page never reads another
// page's fields or widgets. The window (ZK604S01) implements it; what the
// pages share lives in state().
class WindowHost {
public:
    // Pages of the page frame PF in the system's order; PGSpre is there when
    // the window's services make it.
    enum Page { PgP = 0, PgG = 1, PgO = 2, PgS = 3, PgF = 4, PGSpre = 5 };

    virtual ~WindowHost() = default;

    // ---- What every page reaches through the window.
    // The window as a screen: session, prompter, the children it opens.
    virtual Screen& hostScreen() = 0;
    virtual mainwindow::WindowState& state() = 0;
    virtual const ProgramServices& programServices() const = 0;
    // The menu host's shortcut menu.
    virtual ShortcutMenu& shortMenu() = 0;
    // The window's one type-ahead list.
    virtual MatchList& matchList() = 0;

    // ---- The page frame.
    virtual Page activePage() const = 0;
    // Makes the page active as a click on its tab does (nowshowing, PFactivepage, colours).
    virtual void showPage(Page page) = 0;
    // Puts the page in front without its tab's handlers, and marks the tabs.
    virtual void bringForward(Page page) = 0;
    // Tab captions: the active one blue and bold, the others black.
    virtual void setcolors() = 0;
    // The Plants, Gardens or Sprees page; null for another page or a Sprees page not made.
    virtual PlantListPage* listPage(Page page) = 0;

    // ---- The plant in hand.
    // The steps a click on a list line begins with (see MainWindow::beginLineClick).
    virtual std::optional<mainwindow::ListLine> beginLineClick(mainwindow::ListKind kind, int row) = 0;
    // The specimen profile opened to add a specimen in the chosen gardener and area.
    virtual void addSpecimen() = 0;
    // The toolbar channel names the plant (or specimen) clicked and its toolbar follows.
    virtual void armPlantToolbar() = 0;
    virtual void armSpecimenToolbar(qint64 specimenRecno, qint64 plantRecno) = 0;

    // ---- The window's buttons and commands that a page's menu or button runs.
    // A command of the command set ("mueditprofile ZK100S36", ...); false when
    // the window has no command set that runs it.
    virtual bool runCommand(const QString& command) = 0;
    // "Add a plant" by method `pref` (1 to 3, as puAddPref) this one time; the
    // user's preference is left as it is.
    virtual void addPlant(int pref) = 0;
    virtual void duplicatePlant() = 0;
    // "Copy THIS plant": the plant in hand to another database.
    virtual void copyPlant() = 0;
    // The favourite web address of the selected Plants line (or Gardens line).
    virtual void editWebAddress(bool gardens) = 0;
    virtual void sendPlant() = 0;
    // The current plant placed in a garden area.
    virtual void muaddtogarden() = 0;
    // The photo pane's "Show MAIN" and "Plant Photos".
    virtual void showMainPhoto() = 0;
    virtual void openPlantPhotos() = 0;

    // ---- What one page asks of another.
    // The Gardens page's season-year step (NextYear: newer); false when there was none.
    virtual bool stepYear(bool newer) = 0;
    // The last Plants listing made again (clickLastShowing).
    virtual void relistPlants() = 0;
    // The chosen area's list filled again; with `click` its first plant line is clicked.
    virtual void relistGardens(bool click) = 0;
    // The Plants page lists `nowshowing` (a letter, "*ALL", "*GEN") and marks
    // its letter button; first line chosen, nothing clicked.
    virtual void listPlants(const QString& nowshowing) = 0;
    // The Plants list the Search page put in the state is shown: line 1
    // chosen (and clicked with `click`), "Plants listed" counted; with
    // `unmark` no letter button stays marked.
    virtual void showFoundPlants(bool click, bool unmark) = 0;
    // Search Within of the Plants list.
    virtual void findWithin(const QString& text, bool genusOnly) = 0;
    // The Filter page: every filter cleared, then its Refresh; or the Refresh alone.
    virtual void clearFilters() = 0;
    virtual void refreshFilter() = 0;
    // A plant came into the database (copied from the master): "Total Plants" again.
    virtual void plantsAdded() = 0;
};

} // namespace mb
