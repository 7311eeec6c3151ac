#pragma once

#include "frame/Session.h"
#include "platform/clock/Clock.h"
#include "specimenwindow/EventCodes.h"
#include "specimenwindow/RememberedView.h"
#include "specimenwindow/SpecimenViews.h"
#include "specimenwindow/ViewReading.h"

#include <QObject>
#include <QVector>

#include <functional>
#include <memory>

namespace mb {
class Prompter;
}

// The specimens window without its widgets: the view on show with its lines,
// the gardener and area, the chosen line, the event-code list and its row,
// the kept plants and the options. Every change is a named operation; the
// window's parts follow it through its signals. A specimen view shows its
// first screen at once and reads the rest in idle moments on the clock.
namespace mb::specimenwindow {

class WindowState : public QObject {
    Q_OBJECT
public:
    WindowState(Session& s, Prompter& prompter, Clock& clock = systemClock(), QObject* parent = nullptr);
    ~WindowState() override;

    Session& session() const { return s_; }
    Prompter& prompter() const { return prompter_; }
    // The place, photo and plant in hand that the window shares with the
    // screens it opens: bound into the session (Session::flow()) while the
    // state lives, starting from what the session had in hand.
    FlowState& flow() { return flow_; }
    const FlowState& flow() const { return flow_; }

    // Has the database open the connections a large view is read on in
    // parts, while the window is still being built.
    void readAhead() const;
    // The start: the reserved codes, the event list and the start view, then
    // the remembered view. Gives whether a new settings record was made.
    bool start();
    // The close: saves the view when gardener and area are real rows.
    bool saveOnClose();

    View view() const { return view_; }
    const ViewOptions& options() const { return options_; }
    // The lines read so far (see reading()).
    const QVector<SpecimenLine>& lines() const { return lines_; }
    // Whether the view's later lines are still being read.
    bool reading() const { return reading_ != nullptr; }
    // Reads on until line `row` is there or the view ends; the whole view.
    void readTo(int row);
    void readWholeView();
    // The view's totals, known once its rows are all read.
    bool totalsKnown() const { return totalsKnown_; }
    int plantCount() const { return plantCount_; }
    double value() const { return value_; }
    // How much the first screen and each idle slice read (tests read in small parts).
    void setReadPace(const ReadPace& pace) { pace_ = pace; }
    // 0-based; -1 when no line is chosen.
    int chosenLine() const { return chosen_; }
    const SpecimenLine* chosen() const;
    qint64 keptPlant() const { return keepGplantno_; }
    bool starting() const { return doingInit_; }

    const QVector<EventCode>& eventCodes() const { return codes_; }
    int eventRow() const { return eventRow_; } // 0-based
    void setEventRow(int row);
    QString chosenCode() const;

    int gardenerRow() const { return s_.grindx; }
    int areaRow() const { return s_.areaindx; }
    qint64 grno() const;
    qint64 gnareacd() const;
    bool hasAreas() const;
    // The division heading of the chosen area ("" before the first).
    QString divisionHeading() const;
    // Plants placed by the chosen gardener (pltsInGard).
    qint64 plantsInGarden() const;
    // Live plants of the database (totPTScount).
    qint64 plantsInDatabase() const;

    // The pickers (rows from 1).
    void chooseGardener(int row);
    void chooseArea(int row);
    // The step buttons; each tells at the end of its list.
    void stepArea(int delta);
    void stepGardener(int delta);
    void goHoldingBed();
    // "<" and ">" through the genera, listed as plants.
    void stepGenus(int delta);

    // A pick of a search box's match (mode kSearchGenus and the others, the
    // record of the picked row): the plants of the genus or species, or the
    // one plant, in the genus plant view, line 1 clicked. False when the
    // record is gone.
    bool pickMatch(const QString& mode, qint64 recno);

    // A view button; refuses with its notice when it lacks a plant or area.
    bool showView(View v);
    // whichtoclick: the current view again.
    void rerun();

    void setShowMode(ShowMode m);
    void setThisYear(bool on);
    void setCommon(bool on);
    void setShowDeads(bool on);
    void setSell(bool sell); // builds the area's specimens, whatever was on show

    // The line click: the plant and specimen in hand, and the event code
    // reset to suit the specimen's next task.
    void clickLine(int row);
    // Chooses the line of a specimen record (after a child closed), without a click.
    void chooseSpecimen(qint64 recno);
    // Chooses a line without its click.
    void chooseLine(int row) { choose(row); }
    // The first line of a plant, or line 0 (with `orFirst`; else the choice stays).
    void choosePlant(qint64 plantno, bool orFirst = true);
    // Rebuilds the view and chooses the same line position again when the
    // list is still that long, without its click.
    void rerunKeepingLine();

    // The page the list's double-click opens in the specimen profile: 1 its
    // first page, 2 its events page.
    int vwmode() const { return vwmode_; }
    void setVwmode(int mode) { vwmode_ = mode; }
    // The genus listed or stepped to last (lstgenuscd), where the genus steps
    // go on from; 0 for none.
    qint64 lstgenuscd() const { return lstgenuscd_; }
    void setLstgenuscd(qint64 genuscd) { lstgenuscd_ = genuscd; }
    // The kept plant of the genus views and "Add a Specimen".
    void keepPlant(qint64 plantno) { keepGplantno_ = plantno; }
    // The plant whose line the next area plant or genus specimen view chooses.
    void holdPlant(qint64 plantno) { holdPlantno_ = plantno; }
    // The edited plant was deleted: the plants of its genus (by common name
    // when it had no genus name) stand in the list, the first of them current
    // and kept. False when none is left: the placeholder shows, nothing kept.
    bool plantGone(qint64 genuscd, const QString& genus);

signals:
    void linesChanged();
    // Lines read in an idle moment (or read on to), from line `first` on.
    void linesAdded(int first);
    void totalsChanged();
    void viewChanged(View v);
    void chosenLineChanged(int row);
    void eventRowChanged(int row);
    void gardenChanged();
    // A line click reached a plant that exists (the plant in hand now).
    void plantClicked(qint64 plantno);

private:
    // chooseGardener in two steps: the gardener and its areas, then the view rebuilt.
    void setGardener(int row);
    void afterGardener();
    void buildPlantLines(View v);
    void setLines(ViewLines v);
    void showLines(ViewLines v, bool totalsKnown);
    // A specimen view: its first screen, the rest read while idle.
    void startReading(View v, qint64 grno, qint64 gnareacd, qint64 plantno);
    void stopReading();
    void readMore();
    // Takes the lines and totals the reading has made since.
    void takeRead();
    // The first line that matches, reading on as needed; -1 when none.
    int findLine(const std::function<bool(const SpecimenLine&)>& match);
    void choose(int row);
    std::optional<qint64> plantOfChosen() const;
    void notice(const QString& text, const QString& title, int icon, int ms) const;

    Session& s_;
    FlowState flow_;
    FlowBinding bound_{s_, flow_};
    Prompter& prompter_;
    std::unique_ptr<ViewReading> reading_;
    std::unique_ptr<Timer> idle_;
    ReadPace pace_;
    bool totalsKnown_ = true;
    View view_ = View::SPxGA;
    ViewOptions options_;
    QVector<SpecimenLine> lines_;
    int plantCount_ = 0;
    double value_ = 0;
    int chosen_ = -1;
    bool pastEnd_ = false; // the line last chosen lay past the list's end
    QVector<EventCode> codes_;
    int eventRow_ = 0;
    qint64 keepGplantno_ = 0;
    qint64 lstgenuscd_ = 0;
    qint64 keepSplantno_ = 0;
    qint64 holdPlantno_ = 0;
    int vwmode_ = 1;
    bool doingInit_ = true;
};

} // namespace mb::specimenwindow
