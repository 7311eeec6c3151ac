#pragma once

#include "mainwindow/GardensList.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/screens/MatchList.h"
#include "mainwindow/screens/PlantLinesPage.h"
#include "platform/report/Report.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb {

class Screen;
class Session;
class TextRowsModel;

// The Gardens page (PgG): a gardener and one of the gardener's garden areas,
// the plants placed in it (gPLTS) with the specimens of the clicked plant
// under it, the season years the garden can be viewed in, and adding a plant
// to the area by typing the beginning of its species or cultivar name.
class GardensPage : public QWidget, public PlantLinesPage {
    Q_OBJECT
public:
    GardensPage(WindowHost& host, QWidget* parent = nullptr);
    ~GardensPage() override;

    // ---- Gardener and area (Grindx, Areaindx).
    // The change handlers of the two pickers; they read the rows chosen in
    // them. The area's list is filled and, with `click`, its first plant line clicked.
    // Without `list` the gardener's area is chosen but its list left to the
    // caller (listArea, or another area's areaChanged), so it is read once;
    // without `count` "This Garden" is left blank for the caller to count.
    // Gives whether there is an area list to fill.
    bool gardenerChanged(bool list = true, bool count = true);
    void areaChanged(bool click = true);
    // Fills the chosen area's list, or the empty one when the gardener has no areas.
    void listArea();
    // freshenGxA "AFTER": chooses gardener `grno` (row 1 when gone), fills its
    // areas, chooses area `gnareacd` (row 1 when gone), and runs the area
    // change without a line click.
    void freshenAfter(qint64 grno, qint64 gnareacd);
    // Shows the division heading of the chosen area in selarname (setdivider).
    void setdivider();
    static QString dividerText(const Session& s);
    // Counts the chosen gardener's placements into "This Garden" (totgardplts, pltsInGard).
    void totgardplts();
    // The area picker (the plant toolbar docks below it).
    QWidget* areaPicker() const;
    // Re-reads the row sources of Grindx, Areaindx and YERSx from the session
    // and chooses rows grindx, areaindx and the chosen year, running nothing.
    void requery();
    // Chooses a gardener or area row (from 1; 0 none) without running its handler.
    void chooseGardener(int row);
    void chooseArea(int row);
    // Chooses gardener `grno` (or area `gnareacd` of the gardener's areas
    // listed) and re-reads the pickers (requery), running no handler; false,
    // choosing nothing, when no row holds it.
    bool chooseGardenerOf(qint64 grno);
    bool chooseAreaOf(qint64 gnareacd);
    // PrevGr / NextGr and PrevArea / NextArea.
    void stepGardener(bool forward);
    void stepArea(bool forward);
    // The next or previous area of the same gardener, wrapping round, when
    // the plant steps run past the end of the list (getnextga, getprevga).
    void getnextga();
    void getprevga();
    // Right-click of Areaindx: the area's notes in the notes editor.
    void editAreaNotes();
    // cmdww "Add/Edit": the gardens and areas screen.
    void editGardens();

    // ---- The list (GPLTSx over gPLTS).
    // Fills the area's list (fillgaplts) or empties it (initgaplts), with its
    // counts and totals.
    void fillList();
    void initList();
    // Shows `list` as it is (no refill), e.g. the lines kept before another screen.
    void showList(mainwindow::GardensList list);
    void doubleClickLine();
    void rightClickLine();
    // NextPlant / PrevPlant while this page is active.
    void stepPlant(bool forward);

    // ---- Season years (YERSx over the state's YERS).
    void yearChanged();
    // NextYear (towards newer years) and PrevYear; the Plants page's buttons
    // run the same and enable and disable both pages' buttons alike. False
    // when there was no year to step to.
    bool stepYear(bool newer);
    void setYearButtons(bool nextEnabled, bool prevEnabled);

    // ---- Tracing, garden photos, printing.
    void trace();
    void gardenPhotos();
    void printMenu();
    // The area's list as the print layouts get it (wfPrintSell).
    Report printReport(bool withSpecimens);

    // ---- Typed look-ups and adding (TS, TC, OG2).
    MatchList& matchList() const;
    MatchSource source() const;
    // A keystroke that changed TS ("J") or TC ("H").
    void lookUp(const QString& mode);
    // The pick of a row of the match list in mode "H" or "J".
    void pickMatch(const QString& mode, int row);
    // Adds the plant to the chosen area, or says it is there already; the new
    // line is chosen and clicked. False when nothing was added.
    bool addToArea(qint64 plantno);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void wire();
    void showCounts();
    void showParams();
    void showYears();
    bool hasAreas() const;
    void openSpecimen(qint64 recno);
    void notice(const QString& text, const QString& title, int ms);
    // One step of a gardener or area picker from `row` (1-based, 0 none) among
    // `count` rows: nothing chosen starts at the first, the ends say so.
    void stepPicker(int row, int count, bool forward, const std::function<void(int)>& go,
                    const QString& firstText, const QString& lastText);

    Screen& screen_;
    // The plant traced through the season years (TracePlantno); 0 none.
    qint64 tracePlantno_ = 0;
    TextRowsModel* grModel_ = nullptr;
    TextRowsModel* areaModel_ = nullptr;
    TextRowsModel* yearsModel_ = nullptr;

    QLineEdit* param1_ = nullptr;
    QLineEdit* param2_ = nullptr;
    QComboBox* grindx_ = nullptr;
    QComboBox* areaindx_ = nullptr;
    QLineEdit* selarname_ = nullptr;
    QLineEdit* pltsinArea_ = nullptr;
    QLineEdit* pltsInGard_ = nullptr;
    QLineEdit* pltsShowing_ = nullptr;
    QLabel* lbTotCost_ = nullptr;
    QLineEdit* totCost_ = nullptr;
    QLabel* lbTotSell_ = nullptr;
    QLineEdit* totSell_ = nullptr;
    PlantFinderBoxes finder_; // TS, TC, OG2
    QComboBox* yersx_ = nullptr;
    QPushButton* nextYear_ = nullptr;
    QPushButton* prevYear_ = nullptr;
    QLineEdit* notshown_ = nullptr;
    QPushButton* cmdNotShown_ = nullptr;
};

} // namespace mb
