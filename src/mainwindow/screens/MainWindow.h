#pragma once

#include "frame/Session.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/MainWindowStart.h"
#include "mainwindow/WindowState.h"
#include "mainwindow/screens/WindowHost.h"
#include "plantadd/screens/AddPlantContract.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QPushButton;
class QRect;
class QSpinBox;
class QTabWidget;

namespace mb {

class ScreenRegistry;

// The pages of the page frame; each is a QWidget in its own file and knows
// the window only as its WindowHost.
class PlantsPage;
class GardensPage;
class OptionsPage;
class SearchPage;
class FilterPage;

class PhotoPane;
class MainWindow;
class PlantDetails;

// What the command set (commands/screens) attaches to the window: the
// commands of the window's buttons and menus that it runs, and the timer
// codes of its toolbars.
class WindowCommandSet {
public:
    virtual ~WindowCommandSet() = default;
    // "muaddplant" (by the adding preference), "muaddplant 2" (by method 2
    // this once), "muduplicate", "mucopyplant", "muprint ZK100S18",
    // "muprint ZK100S41", "mubrother", "mudymo", "mutasksevents", "mugoogle",
    // "murhs", "muprintlabels", "muwhohas", "muwhosells", "mueditprofile
    // ZK100S36", "mueditprofile ZK100S40", "muspecimens 1" (5, 6: the
    // profile's page); true when it ran one.
    virtual bool command(const QString& command) = 0;
    // A code the window's timer fired with that the window itself does not know.
    virtual void timerCode(const QString& code) = 0;
};

// The program's services (the photo pane's embedded browser, "Web Page",
// the videos, the shortcut menu, the drives) and the window's own parts,
// where the commands attach.
struct MainWindowServices : ProgramServices {
    MainWindowServices() = default;
    explicit MainWindowServices(const ProgramServices& program) : ProgramServices(program) {}

    // Makes the Sprees page (the sixth tab) of the window; none: no Sprees tab.
    std::function<QWidget*(MainWindow& window, QWidget* parent)> spreesPage;
    // Runs once the window is built (the commands attach themselves here).
    std::function<void(MainWindow& window)> attach;
};

// What the specimen profile ZK100S23 leaves when it closes (wf100S23).
using Wf100S23 = SpecimenProfileContract::Result;
using mainwindow::Wf604;

// What a list click's showPlant did.
enum class PlantShown {
    Shown,   // the plant is in hand
    Missing, // not in plants: details cleared, no photo
    Stayed,  // the user chose to stay with the notes typed: the caller keeps its line
};

// ZK604S01 "Plants and Gardens": the main window of ZK604. It owns the page
// frame, the window's state (a mainwindow::WindowState the pages share), the
// photo pane and plant details beside the pages, and the window's own
// buttons; it is the pages' WindowHost.
class MainWindow : public Screen, public WindowHost {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(mainwindow::kZK604Name);
    static inline const QString kCaption = QString::fromLatin1(mainwindow::kZK604Caption);
    static constexpr int kDataFormat = mainwindow::kZK604DataFormat;
    static constexpr int kRelease = mainwindow::kZK604Release;

    // The session must have the database open (see openZK604 in MainWindowStart.h).
    MainWindow(ScreenContext& context, MainWindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    static ScreenFactory factory(MainWindowServices services = {});
    // Adds ZK604S01 to the program's registry.
    static void registerIn(ScreenRegistry& registry, MainWindowServices services = {});

    const MainWindowServices& services() const { return services_; }
    mainwindow::WindowState& state() override { return *state_; }
    const mainwindow::WindowState& state() const { return *state_; }
    // The command set attached to the window; none: the window opens the
    // screens of its commands itself.
    void setCommandSet(WindowCommandSet* commands) { commands_ = commands; }

    // ---- Page frame `PF`.
    QTabWidget* pageFrame() const { return pf_; }
    PlantsPage* plantsPage() const { return plantsPage_; }
    GardensPage* gardensPage() const { return gardensPage_; }
    OptionsPage* optionsPage() const { return optionsPage_; }
    SearchPage* searchPage() const { return searchPage_; }
    FilterPage* filterPage() const { return filterPage_; }
    QWidget* spreesPage() const { return spreesPage_; }
    Page activePage() const override;
    void showPage(Page page) override;
    void bringForward(Page page) override;
    void setcolors() override;
    PlantListPage* listPage(Page page) override;

    // The selected line of the Plants (PgP), Gardens or Sprees list; plantno 0
    // when no line is selected.
    ListPick selectedLine(Page page);
    // The pages whose lists hold plant lines: Plants, Gardens and Sprees.
    static bool listsPlantLines(Page page) { return page == PgP || page == PgG || page == PGSpre; }

    // Shrinks the window to `available` (a screen's available geometry) and
    // moves it inside when it sticks out; run at start.
    void fitToScreen(const QRect& available);

    // ---- Shared pieces beside the pages.
    PhotoPane& photoPane() const { return *photoPane_; }
    PlantDetails& plantDetails() const { return *details_; }

    // A list line was clicked: makes the plant current (session plant fields,
    // editrecno), shows its size line, notes, Web Page button and photos (of
    // one specimen when `specimenno`, the specimen's number, is above 0).
    // Before moving on, notes typed and not saved are saved or dropped as the
    // user answers.
    PlantShown showPlant(qint64 plantno, qint64 specimenno = 0);
    // The steps a click on a list line begins with: a header or count line
    // shows no plant (and a Plants or Gardens count line its left-out
    // specimens), a plant or specimen line makes its plant current. Gives the
    // line when the page goes on with its own steps.
    std::optional<mainwindow::ListLine> beginLineClick(mainwindow::ListKind kind, int row) override;
    // ZK100S86: the specimens of `plantno` that the specimen lines leave out.
    void showExcluded(qint64 plantno);
    // Opens the specimen profile ZK100S23 to add a specimen in the chosen
    // gardener and area; its result stays for the step that shows the new
    // specimen once the focus is back.
    void addSpecimen() override;
    // A heading or message line: no plant in hand, empty photo pane (after
    // the same question about unsaved notes); false when the user stays.
    bool showNoPlant();
    // Asks about notes typed and not saved (Yes saves, No drops, Cancel
    // stays); true when the caller may go on.
    bool settleNotes();
    // The last result of the specimen profile ZK100S23 (wf100S23, its adding line included).
    const Wf100S23& lastSpecimenProfile() const { return wf100S23_; }
    void setLastSpecimenProfile(const Wf100S23& result) { wf100S23_ = result; }
    // Taken once: afterwards nothing was added.
    Wf100S23 takeLastSpecimenProfile();

    // ---- Refresh after another screen.
    // freshenGxA "BEFORE": remembers the chosen gardener and area codes.
    void freshenBefore();
    // freshenGxA "AFTER": chooses gardener `grno` (row 1 when gone), fills its
    // areas, chooses area `gnareacd` (row 1 when gone), and runs the area
    // change without a line click.
    void freshenAfter(qint64 grno, qint64 gnareacd);
    void freshenAfter();
    // getYERS for the gardener remembered before a screen, then freshenGxA "AFTER".
    void restoreGarden();
    // The window's Refresh: re-reads the gardener, area and year row sources.
    void refreshLists();
    // Counts "Plants listed" (doptscount), "This Garden" (totgardplts) and
    // "Total Plants" (calctotplts) again.
    void doptscount();
    void totgardplts();
    void countLivePlants();

    // ---- Commands of the window.
    // Opens the adding screen ZK100S01 on `args`. The window's plant in hand
    // follows the add: it holds the genus and plant number the screen opens
    // on (so a cancelled add leaves no plant number in hand), then the plant
    // the screen saved last.
    AddPlantContract::Result openAdding(AddPlantContract::Args args);
    // Exports the Gardens list into OUTFILE.DBF in a folder the user chooses (mkfggadbf).
    void mkfggadbf();
    // Search Within: fills the Plants list with the plants whose names hold `text`.
    void findWithin(const QString& text, bool genusOnly) override;
    // Places the current plant in a garden area through ZK100S48, then refreshes.
    void muaddtogarden() override;
    // Slide show (cmdGOauto).
    void toggleSlideShow();
    bool slideShowRunning() const { return slideshow_; }

    // ---- WindowHost: what the pages ask of the window.
    Screen& hostScreen() override { return *this; }
    const ProgramServices& programServices() const override { return services_; }
    ShortcutMenu& shortMenu() override;
    MatchList& matchList() override;
    bool runCommand(const QString& command) override;
    void addPlant(int pref) override;
    void duplicatePlant() override;
    void copyPlant() override;
    void editWebAddress(bool gardens) override;
    void sendPlant() override;
    void showMainPhoto() override;
    void openPlantPhotos() override;
    bool stepYear(bool newer) override;
    void relistPlants() override;
    void relistGardens(bool click) override;
    void listPlants(const QString& nowshowing) override;
    void showFoundPlants(bool click, bool unmark) override;
    void clearFilters() override;
    void refreshFilter() override;
    void plantsAdded() override;

    // ---- The window's timer `pictimer` and the toolbars.
    // The code the timer fires with next (timercode); empty: none.
    const QString& timercode() const { return timercode_; }
    // Sets the code, the interval, restarts.
    void armTimer(const QString& code, int ms);
    // No code waits and the timer stops (a toolbar armed before a command's
    // screen opens must not open over it); the slide show keeps its timer.
    void holdToolbars();
    // A plant line was clicked: the channel names the plant in hand and the
    // plant toolbar follows, unless toolbars are off or click-twice waits for
    // a second click on the same plant.
    void armPlantToolbar() override;
    // A specimen line was clicked: with toolbars on, the channel names the
    // specimen (and `plantRecno`) and the specimen toolbar follows.
    void armSpecimenToolbar(qint64 specimenRecno, qint64 plantRecno) override;
    // Opens a toolbar again soon (doagain): offdoing cleared; with toolbars switched
    // off the timer stops, otherwise `code` runs 150 ms later.
    void doagain(const QString& code);
    Timer* pictimer() const { return timer_.get(); }

protected:
    void onChildClosed(const QString& code) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void build();
    void buildButtons();
    void initialise();
    void wireButtons(QWidget* box);
    void onTabClicked(int index);
    void timerFired();
    void saveOnClose();
    void nextPlant(bool forward);
    void addPlantMenu();
    void printMenu();
    void restsettings();
    void printProfile();
    // "Total Plants" and "This Garden", counted at start once the window has
    // painted, in a later round of events than the paint's.
    void countLongTables();

    MainWindowServices services_;
    std::unique_ptr<mainwindow::WindowState> state_;
    WindowCommandSet* commands_ = nullptr;
    QTabWidget* pf_ = nullptr;
    PlantsPage* plantsPage_ = nullptr;
    GardensPage* gardensPage_ = nullptr;
    OptionsPage* optionsPage_ = nullptr;
    SearchPage* searchPage_ = nullptr;
    FilterPage* filterPage_ = nullptr;
    QWidget* spreesPage_ = nullptr;
    PhotoPane* photoPane_ = nullptr;
    PlantDetails* details_ = nullptr;
    std::unique_ptr<Timer> timer_;
    std::unique_ptr<Timer> counting_; // the start's counts of long tables
    bool countsWait_ = true;          // until the window's first paint
    bool countsRoundPassed_ = false;  // the paint's own round of events
    bool countGarden_ = false;        // "This Garden" waits with them
    QString timercode_;
    QPushButton* addPlant_ = nullptr;
    QPushButton* goAuto_ = nullptr;
    QSpinBox* slideSecs_ = nullptr;
    QCheckBox* balloons_ = nullptr;
    std::unique_ptr<ShortcutMenu> popupMenu_;
    Wf100S23 wf100S23_;
    int lastTab_ = -1;
    bool saved_ = false;
    bool doingInit_ = true;
    bool slideshow_ = false;
    int showsecs_ = 3;
    // Name-display preferences of the session at start, put back at close.
    bool oShowDIV_ = true;
    bool oShowAGM_ = true;
    bool oShowPBR_ = true;
    bool oShowSYMBOL_ = true;
    QString otradebit1_;
    QString otradebit2_;
};

} // namespace mb
