#pragma once

#include "frame/Session.h"
#include "mainwindow/GardensList.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/SpecimenLines.h"

#include <QObject>
#include <QString>

// What the pages and the commands of the Plants and Gardens window share, held
// apart from their widgets: the lists with their orders, the listing shown,
// the plant and specimen in hand, the season years, the options and the
// channel to the pop-up toolbars. Every change goes through a named operation;
// the pages follow it through the signals.
namespace mb::mainwindow {

// The lists of the window's pages that hold plant lines.
enum class ListKind { Plants, Gardens, Sprees };

// The one-row channel to the pop-up toolbars (wf604).
struct Wf604 {
    qint64 wfPLTrecno = 0; // plants record of the plant line clicked
    qint64 wfSMNrecno = 0; // specimen record of the specimen line clicked
    QString PLToption;     // the plant toolbar's choice; empty = none
    QString SMNoption;     // the specimen toolbar's choice
    QString addtospree;    // "Y": add the specimen to a spree
};

// The plant a screen opened from the window comes back to.
struct RememberedPlant {
    qint64 hPlantno = 0; // its plant number
    qint64 hplrecno = 0; // its plants record
    QString hPLinit;     // its initial before a profile edit: a rename may move it to another letter
};

class WindowState : public QObject {
    Q_OBJECT
public:
    // The session must have the database open.
    explicit WindowState(Session& s, QObject* parent = nullptr);

    Session& session() const { return s_; }
    // The place, photo and plant in hand that the window shares with the
    // screens it opens: bound into the session (Session::flow()) while the
    // state lives, starting from what the session had in hand.
    FlowState& flow() { return flow_; }
    const FlowState& flow() const { return flow_; }

    // ---- The lists. myPLTS (Plants page) and gPLTS (Gardens page) each keep
    // their own plant order; SPRE is the Sprees page's list. A page shows the
    // lines as they stand and follows linesChanged.
    const PlantsList& myPLTS() const { return myPLTS_; }
    const GardensList& gPLTS() const { return gPLTS_; }
    LinesView lines(ListKind kind) const;
    const ListLines& spreeLines() const { return spre_; }

    // Fills the Plants list for the listing shown (fillmyplts; the Gardens
    // page's gardener and area rows feed its garden filter); LASTshowing
    // becomes nowshowing.
    void fillPlantsList();
    // A Plants list made elsewhere (the Search page's finds); nowshowing and
    // the list's showing code stay as they were.
    void showFound(PlantsList found);
    // Fills the Gardens list for the session's gardener and area rows
    // (fillgaplts), or empties it (initgaplts).
    void fillGardensList();
    void emptyGardensList();
    // A Gardens list kept from before (no refill).
    void showGardens(GardensList list);
    // The Sprees page's list.
    void showSprees(ListLines lines);

    // ---- The specimen lines of the plant clicked last (smns) and their counters.
    const SpecimenLines& smns() const { return smns_; }
    // PLTSinGA: the Gardens quantity of the plant whose specimens were listed last.
    double PLTSinGA() const { return PLTSinGA_; }
    // Puts the specimen lines (getsmns) of the plant line at `row` (0-based)
    // of the Plants or Gardens list under it, in place of the lines inserted
    // before (a historic Gardens line gets its two message lines); the row of
    // the plant line afterwards.
    int showSpecimens(ListKind kind, int row);
    // Specimen lines made elsewhere (the Sprees page's) become smns and go under `row`.
    int putUnder(ListKind kind, int row, const ListLines& specimenLines);

    // ---- The listing: nowshowing ("GARDEN", a letter, "*ALL", "*GEN", "*CULT",
    // "*COMM"), the last Plants listing (LASTshowing), the page in front
    // (PFactivepage) and the genus of the last genus listing (lstStarGenuscd).
    const QString& nowshowing() const { return nowshowing_; }
    const QString& LASTshowing() const { return LASTshowing_; }
    const QString& PFactivepage() const { return PFactivepage_; }
    qint64 lstStarGenuscd() const { return lstStarGenuscd_; }
    void setNowshowing(const QString& code) { nowshowing_ = code; }
    void setPFactivepage(const QString& page) { PFactivepage_ = page; }
    // A genus listing: lstgenuscd and lstStarGenuscd both name the genus.
    void listGenus(qint64 genuscd);
    // The genus listed, stepped to or found last (lstgenuscd): where the genus
    // steps go on from and what a search within the genus looks at; 0 none.
    qint64 lstgenuscd() const { return lstgenuscd_; }
    void setLstgenuscd(qint64 genuscd) { lstgenuscd_ = genuscd; }
    bool showingGarden() const { return nowshowing_ == QLatin1String(kShowGarden); }

    // ---- The plant in hand: editrecno, its plants record (0 none).
    qint64 editrecno() const { return editrecno_; }
    void setPlantInHand(qint64 recno);
    // firstclick: the last line click changed the plant in hand (click twice).
    bool firstclick() const { return firstclick_; }
    void setFirstclick(bool first) { firstclick_ = first; }
    const RememberedPlant& remembered() const { return remembered_; }
    void rememberPlant(qint64 plantno) { remembered_.hPlantno = plantno; }
    void rememberProfile(qint64 plantno, qint64 recno, const QString& initial);

    // ---- The gardener and area before another screen (freshenGxA "BEFORE").
    qint64 beforeGrno() const { return beforeGrno_; }
    qint64 beforeArea() const { return beforeArea_; }
    // The codes of the session's chosen gardener and area rows (initno for none).
    void freshenBefore();
    void rememberGarden(qint64 grno, qint64 gnareacd);

    // ---- Season years (YERS) of the chosen gardener; the chosen year is the
    // lists' snapyear.
    const SeasonYears& YERS() const { return YERS_; }
    // Reads the season years of gardener `grno` again (getYERS), the chosen
    // year kept when it is still offered.
    void getYERS(qint64 grno);
    // The year of row `row` (from 1, clamped) chosen.
    void chooseYear(int row);
    // The label of the chosen year ("ALL" at first).
    QString chosenYearLabel() const;
    // NextYear and PrevYear, enabled alike on both pages.
    bool nextYearOn() const { return nextYearOn_; }
    bool prevYearOn() const { return prevYearOn_; }
    void setYearSteps(bool nextOn, bool prevOn);

    // ---- Options of the Options and Filter pages that the list fills read.
    const ListOptions& listOptions() const { return options_; }
    void setPrefs(const ListPreferences& prefs);
    void setFilters(const FilterFlags& filters);
    void setPhotoFilter(PhotoFilter filter);
    void setPlantType(const QString& code);
    void setColours(const QStringList& words);
    // Whole and letter lists read a part at a time (on) or built whole.
    void setStreamLists(bool on) { options_.streamLists = on; }
    // "Show specimens on click" (the session's puShowSpmns), one switch for the three boxes.
    void setShowSpecimens(bool on);
    // The "Filtered" marks of the Plants and Gardens pages (shown, ticked and enabled when on).
    bool plantsFiltered() const { return plantsFiltered_; }
    bool gardensFiltered() const { return gardensFiltered_; }
    void markPlantsFiltered(bool on);
    void markGardensFiltered(bool on);
    // Sets each "Filtered" mark as its list's filter stands (checkForFilter).
    void checkForFilter();
    // "Photos": the photo pane on or off.
    bool showImages() const { return showImages_; }
    void setShowImages(bool on) { showImages_ = on; }

    // ---- The channel to the toolbars (wf604).
    const Wf604& wf604() const { return wf604_; }
    // A line clicked: the channel names its plant (and specimen) and nothing else.
    void nameForToolbar(qint64 plantRecno, qint64 specimenRecno = 0);
    void setToolbarPlant(qint64 plantRecno) { wf604_.wfPLTrecno = plantRecno; }
    void setToolbarSpecimen(qint64 specimenRecno) { wf604_.wfSMNrecno = specimenRecno; }
    void setPlantOption(const QString& code) { wf604_.PLToption = code; }
    void setSpecimenOption(const QString& code) { wf604_.SMNoption = code; }
    void setAddToSpree(const QString& flag) { wf604_.addtospree = flag; }
    // The choices left by the toolbars: each is acted upon once, so taking clears it.
    QString takePlantOption();
    QString takeSpecimenOption();
    QString takeAddToSpree();
    void setToolbarChannel(const Wf604& channel) { wf604_ = channel; }

    // ---- The box the match list serves (ctrlInUse).
    const QString& ctrlInUse() const { return ctrlInUse_; }
    void setCtrlInUse(const QString& mode) { ctrlInUse_ = mode; }

    // ---- The spree in hand on the Sprees page and its venue.
    qint64 spreeno() const { return spreeno_; }
    qint64 oSpreeVno() const { return oSpreeVno_; }
    void setSpree(qint64 spreeno) { spreeno_ = spreeno; }
    void setSpreeVenue(qint64 vno) { oSpreeVno_ = vno; }

    // ---- The database a plant was last copied to (offered first next time).
    const QString& lastCopyDBname() const { return lastCopyDBname_; }
    void setLastCopyDBname(const QString& name) { lastCopyDBname_ = name; }

signals:
    // The lines of a list changed (filled, shown, specimen lines put under a plant).
    void linesChanged(mb::mainwindow::ListKind kind);
    // The plant in hand changed (editrecno; 0 none).
    void plantInHandChanged(qint64 editrecno);
    // The season-year list was made again (its chosen year with it).
    void yearsChanged();
    // Another year of the list was chosen.
    void yearChosen();
    void yearStepsChanged(bool nextOn, bool prevOn);
    void showSpecimensChanged(bool on);
    void filteredChanged(bool plants, bool gardens);

private:
    template <typename Fn>
    auto withLines(ListKind kind, Fn fn);

    Session& s_;
    FlowState flow_;
    FlowBinding bound_{s_, flow_};
    PlantsList myPLTS_;
    GardensList gPLTS_;
    ListLines spre_;
    SpecimenLines smns_;
    double PLTSinGA_ = 0;
    QString nowshowing_;
    QString LASTshowing_;
    QString PFactivepage_ = QStringLiteral("GARDENS");
    qint64 lstStarGenuscd_ = 0;
    qint64 lstgenuscd_ = 0;
    qint64 editrecno_ = 0;
    bool firstclick_ = true;
    RememberedPlant remembered_;
    qint64 beforeGrno_ = 0;
    qint64 beforeArea_ = 0;
    SeasonYears YERS_{{SeasonYear{QStringLiteral("ALL"), 0}}, 1, 0};
    bool nextYearOn_ = true;
    bool prevYearOn_ = true;
    ListOptions options_;
    bool plantsFiltered_ = false;
    bool gardensFiltered_ = false;
    bool showImages_ = true;
    Wf604 wf604_;
    QString ctrlInUse_;
    qint64 spreeno_ = 0;
    qint64 oSpreeVno_ = 0;
    QString lastCopyDBname_;
};

} // namespace mb::mainwindow

Q_DECLARE_METATYPE(mb::mainwindow::ListKind)
