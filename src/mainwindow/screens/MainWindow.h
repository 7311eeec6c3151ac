#pragma once

#include "frame/Session.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "mainwindow/GardensList.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/PlantsList.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QSpinBox;
class QTabWidget;

namespace mb {

namespace volumes {
class DriveTable;
}

class LinkOpener;
class Launcher;
class ShortcutMenu;
class BrowserView;
class ScreenRegistry;

// The pages of the page frame; each is a QWidget in its own file and gets the
// window in its constructor: Page(MainWindow& window, QWidget* parent).
class PlantsPage;
class GardensPage;
class OptionsPage;
class SearchPage;
class FilterPage;

class PhotoPane;
class MainWindow;
class PlantDetails;

// The program's services (the photo pane's embedded browser, "Web Page",
// the videos, the shortcut menu, the drives) and the window's own hooks,
// where the commands attach.
struct MainWindowServices : ProgramServices {
    MainWindowServices() = default;
    explicit MainWindowServices(const ProgramServices& program) : ProgramServices(program) {}

    // Makes the Sprees page (the sixth tab) of the window; none: no Sprees tab.
    std::function<QWidget*(MainWindow& window, QWidget* parent)> spreesPage;
    // Runs once the window is built (the commands attach themselves here).
    std::function<void(MainWindow& window)> attach;
};

// The one-row channel to the pop-up toolbars (wf604).
struct Wf604 {
    qint64 wfPLTrecno = 0; // plants record of the plant line clicked
    qint64 wfSMNrecno = 0; // specimen record of the specimen line clicked
    QString PLToption;     // the plant toolbar's choice; empty = none
    QString SMNoption;     // the specimen toolbar's choice
    QString addtospree;    // "Y": add the specimen to a spree
};

// What the specimen profile ZK100S23 leaves when it closes (wf100S23).
using Wf100S23 = SpecimenProfileContract::Result;

// What a list click's showPlant did.
enum class PlantShown {
    Shown,   // the plant is in hand
    Missing, // not in plants: details cleared, no photo
    Stayed,  // the user chose to stay with the notes typed: the caller keeps its line
};

// The line of a page's list that a command works on (column 2 and 3 of the
// list): a plant line has specimen 0; heading and message lines have plantno
// initno.
struct ListPick {
    qint64 plantno = 0;
    qint64 specimen = 0; // column 3: 0 plant line, a specimen record number, initno the add line
};

// Line `row` (0-based) of a list as a pick; nothing when the row is outside it.
std::optional<ListPick> pickAt(const mainwindow::ListLines& lines, int row);

// What the pages give the window: the handlers of their own controls that
// the window's shared pieces run. A page sets the ones it owns in its
// constructor; an unset hook does nothing.
struct MainWindowHooks {
    // Gardens page.
    std::function<void()> gardenerChanged; // the Grindx change handler
    std::function<void()> areaChanged;     // the Areaindx change handler (reads doGPLTSclickcode)
    // Re-read the Grindx, Areaindx and YERSx row sources from the session and
    // select rows grindx and areaindx, without running the change handlers.
    std::function<void()> requeryGardenLists;
    std::function<void()> clickGardensLine;               // the GPLTSx click of the selected line
    std::function<std::optional<ListPick>()> gardensLine; // selected GPLTSx line; nothing when none
    std::function<void(bool forward)> stepGardens;        // NextPlant / PrevPlant on the Gardens list
    // Plants page.
    std::function<void()> clickPlantsLine;               // the myPLTSx click of the selected line
    std::function<std::optional<ListPick>()> plantsLine; // selected myPLTSx line; nothing when none
    std::function<void()> clickLastShowing;              // make the last Plants listing again
    std::function<void(bool forward)> stepPlants;        // NextPlant / PrevPlant on the Plants list
    // myPLTS was filled by the window (Search Within): show it, select line 1
    // (and run its click when `click`), recount with doptscount.
    std::function<void(bool click)> plantsFilled;
    // Sprees page.
    std::function<void()> clickSpreesLine;               // the SPREx click of the selected line
    std::function<std::optional<ListPick>()> spreesLine; // selected SPREx line; nothing when none
    std::function<void()> spreesActivated;               // the page was chosen (tab or showPage)
};

// ZK604S01 "Plants and Gardens": the main window of ZK604. It owns the page
// frame, the window's state, the photo pane and plant details beside the
// pages, and the window's own buttons; the pages fill it.
class MainWindow : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ZK604S01");
    static inline const QString kCaption = QStringLiteral("ZK604S01 - Plants and Gardens");
    static constexpr int kDataFormat = 6;
    static constexpr int kRelease = 34;

    // Pages of PF in the system's order; PGSpre is there when the services make it.
    enum Page { PgP = 0, PgG = 1, PgO = 2, PgS = 3, PgF = 4, PGSpre = 5 };

    // The session must have the database open (see openZK604 in MainWindowStart.h).
    MainWindow(ScreenContext& context, MainWindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    static ScreenFactory factory(MainWindowServices services = {});
    // Adds ZK604S01 to the program's registry.
    static void registerIn(ScreenRegistry& registry, MainWindowServices services = {});

    const MainWindowServices& services() const { return services_; }
    MainWindowHooks& hooks() { return hooks_; }

    // ---- Page frame `PF`.
    QTabWidget* pageFrame() const { return pf_; }
    PlantsPage* plantsPage() const { return plantsPage_; }
    GardensPage* gardensPage() const { return gardensPage_; }
    OptionsPage* optionsPage() const { return optionsPage_; }
    SearchPage* searchPage() const { return searchPage_; }
    FilterPage* filterPage() const { return filterPage_; }
    QWidget* spreesPage() const { return spreesPage_; }
    Page activePage() const;
    // Makes the page active; the tab handlers (nowshowing, PFactivepage,
    // setcolors) run as for a click on its tab.
    void showPage(Page page);
    // Tab captions: the active one blue and bold, the others black (10 pt).
    void setcolors();

    // The selected line of the Plants (PgP), Gardens or Sprees list; plantno 0
    // when no line is selected.
    ListPick selectedLine(Page page) const;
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
    // The steps a click on a Plants or Gardens line begins with: a header or
    // count line shows no plant (and a count line its left-out specimens), a
    // plant or specimen line makes its plant current. Gives the line when the
    // page goes on with its own steps.
    std::optional<mainwindow::ListLine> beginLineClick(const mainwindow::ListLines& lines, int row,
                                                       const std::function<void(qint64)>& showExcluded);
    // ZK100S86: the specimens of `plantno` that the specimen lines leave out.
    void showExcluded(qint64 plantno);
    // Opens the specimen profile ZK100S23 to add a specimen in the chosen
    // gardener and area; its result stays in wf100S23 for the step that shows
    // the new specimen once the focus is back.
    void addSpecimen();
    // A heading or message line: no plant in hand, empty photo pane (after
    // the same question about unsaved notes); false when the user stays.
    bool showNoPlant();
    // Reads the live plants row of `plantno` into the session's plant fields;
    // its record number, 0 when there is none (the fields stay as they were).
    static qint64 makePlantCurrent(Session& s, qint64 plantno);
    // Asks about notes typed and not saved (Yes saves, No drops, Cancel
    // stays); true when the caller may go on.
    bool settleNotes();

    // ---- Refresh after another screen.
    // freshenGxA "BEFORE": remembers the chosen gardener and area codes.
    void freshenBefore();
    // freshenGxA "AFTER": chooses gardener `grno` (row 1 when gone), fills its
    // areas, chooses area `gnareacd` (row 1 when gone), and runs the area
    // change with doGPLTSclickcode off (no line click).
    void freshenAfter(qint64 grno, qint64 gnareacd);
    void freshenAfter() { freshenAfter(beforeGrno, beforeArea); }
    // The window's Refresh: re-reads the gardener, area and year row sources.
    void refreshLists();
    // The division heading of the chosen area, into selarname.
    void setdivider();
    static QString dividerText(const Session& s);
    // "Plants listed" (PTScount) from myPLTS.
    void doptscount();
    static int countListedPlants(const mainwindow::ListLines& lines, qint64 initno);
    // "This Garden" (pltsInGard): gardens rows of the gardener of row grindx.
    void totgardplts();
    static int gardenPlantCount(const Session& s);

    // ---- Commands of the window.
    // The export of the Gardens list into OUTFILE.DBF in a folder the user chooses.
    void mkfggadbf();
    // Search Within of the Search page: fills the Plants list from WithinTxt
    // and OG2 of the Search page, or from the values given.
    void fillwithin();
    void fillwithin(const QString& text, bool genusOnly);
    // Places the current plant in a garden area through ZK100S48, then refreshes.
    void muaddtogarden();
    // Slide show (cmdGOauto).
    void toggleSlideShow();
    bool slideShowRunning() const { return slideshow; }

    // ---- Window properties (the state the pages share).
    // The lists of the Plants and Gardens pages (myPLTS.lines and gPLTS.lines
    // are the arrays, each with its own plant order) and the specimen lines
    // of the plant in hand; the pages show them and keep their selection.
    mainwindow::PlantsList myPLTS;
    mainwindow::GardensList gPLTS;
    mainwindow::ListLines smns;
    // Options and Filter pages: listing options, filter flags (prefs.filters),
    // season year, photo filter (picfilter), colours and plant type.
    mainwindow::ListOptions listOptions;
    int skippedcount = 0;
    int skippedcntP = 0;
    bool doingInit = true;
    QString nowshowing;
    QString LASTshowing;
    QString PFactivepage = QStringLiteral("GARDENS");
    qint64 lstStarGenuscd = 0;
    bool firstclick = true;
    qint64 editrecno = 0; // plants record of the plant in hand; 0 none
    qint64 hPlantno = 0;
    qint64 hplrecno = 0;
    qint64 gotPlantno = 0;
    qint64 gotSMNrecno = 0;
    qint64 serchrecno = 0;
    qint64 TracePlantno = 0;
    QString ctrlInUse;
    bool addExisting = false;
    bool Pointerset = false;
    QString lastCopyDBname;
    qint64 oGrno = 0;
    qint64 oGnareacd = 0;
    qint64 beforeGrno = 0;
    qint64 beforeArea = 0;
    bool doGPLTSclickcode = true;
    double PLTSinGA = 0;
    mainwindow::SeasonYears YERS{{mainwindow::SeasonYear{QStringLiteral("ALL"), 0}}, 1, 0};
    double smCostPrice = 0;
    double smSellPrice = 0;
    double smCount = 0;
    bool showpicinfo = false;
    bool showImages = true;
    bool slideshow = false;
    int showsecs = 3;
    QString timercode;
    qint64 spreeno = 0;
    qint64 oSpreeVno = 0;
    QString ProgVersion = QString::number(kRelease);
    // Name-display preferences of the session at start, put back at close.
    bool oShowDIV = true;
    bool oShowAGM = true;
    bool oShowPBR = true;
    bool oShowSYMBOL = true;
    QString otradebit1;
    QString otradebit2;

    // The window's timer `pictimer`: set the code, the interval, restart.
    void armTimer(const QString& code, int ms);
    // A plant line was clicked: the channel names the plant in hand and the
    // plant toolbar follows, unless toolbars are off or click-twice waits for
    // a second click on the same plant.
    void armPlantToolbar();
    // A specimen line was clicked: with toolbars on, the channel names the
    // specimen (and `plantRecno`) and the specimen toolbar follows.
    void armSpecimenToolbar(qint64 specimenRecno, qint64 plantRecno);
    // Re-arms a toolbar (doagain): offdoing cleared; with toolbars switched
    // off the timer stops, otherwise `code` runs 150 ms later.
    void doagain(const QString& code);
    Timer* pictimer() const { return timer_.get(); }
    // Runs when the timer fires with a code no shared piece knows (toolbar
    // codes and the like, of the commands that come later).
    std::function<void(const QString& code)> onTimerCode;
    // The commands of the window's buttons, menus and lists that belong to
    // the command set: "muaddplant", "muduplicate", "mucopyplant",
    // "muprint ZK100S18", "muprint ZK100S41", "mubrother", "mudymo",
    // "mutasksevents", "mugoogle", "murhs", "muprintlabels", "muwhohas",
    // "muwhosells", "mueditprofile ZK100S36", "mueditprofile ZK100S40" and
    // "muspecimens 1" (5, 6: the profile's page); true when it ran one.
    // Unset, or false: the screen the command opens is asked of the opener.
    std::function<bool(const QString& command)> onCommand;
    Wf604 wf604;
    // The last result of the specimen profile ZK100S23 (its adding line included).
    Wf100S23 wf100S23;
    // The plant's initial before a profile edit: a rename may move it to another letter.
    QString hPLinit;

    // The menu host's shortcut menu (services().menu, else a popup menu).
    ShortcutMenu& shortMenu();

signals:
    // The plant in hand changed (editrecno; 0 none).
    void currentPlantChanged(qint64 editrecno);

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
    void editWebAddress(bool gardens);
    void addPlantMenu();
    void printMenu();
    // The command set's own command, when it has it; otherwise the caller opens the command's screen itself.
    bool runCommand(const QString& command);
    void restsettings();

    MainWindowServices services_;
    MainWindowHooks hooks_;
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
    QPushButton* goAuto_ = nullptr;
    QSpinBox* slideSecs_ = nullptr;
    QCheckBox* balloons_ = nullptr;
    std::unique_ptr<ShortcutMenu> popupMenu_;
    int lastTab_ = -1;
    bool saved_ = false;
};

} // namespace mb
