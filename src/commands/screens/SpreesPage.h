#pragma once

#include "commands/SpreesList.h"
#include "commands/screens/VenuesContract.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/screens/MatchList.h"
#include "mainwindow/screens/PlantLinesPage.h"
#include "platform/report/Report.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace mb {

class MainWindow;

// The Sprees page (PGSpre) of the main window: buying trips at venues and
// the specimens bought on them.
class SpreesPage : public QWidget, public PlantLinesPage {
    Q_OBJECT
public:
    SpreesPage(MainWindow& window, QWidget* parent = nullptr);
    ~SpreesPage() override;

    // Builds the plant list of the chosen spree with its costs, total and
    // item count; selects and clicks its first line.
    void fillspre();
    // Shows the page with the channel's specimen (wfSMNrecno) in the pending box.
    void muspreeadd();

    // SPRE, the plant list of the chosen spree.
    const mainwindow::ListLines& lines() const;

    // ---- The lists of the page.
    // fillspreyers: the years list, "ALL" chosen and the year choice run.
    void fillspreyers();
    // fillspredets: the spree list for oSpreeVno and the chosen year; no row chosen.
    void fillspredets();
    const QVector<commands::SpreeYear>& years() const { return years_; }
    const QVector<commands::SpreeRow>& sprees() const { return dets_; }
    // SPLorder of the list shown.
    const QVector<commands::SpreePlant>& plants() const { return plants_; }
    // The row chosen in SPREDETSx, -1 when none.
    int spreeRow() const;
    // Chooses spree row `row` and runs the spree choice.
    void chooseSpree(int row);
    // The page was made active: marks the tab, shows or hides the pending box.
    void activated() override;
    // A plant is being found to add an existing specimen of it (addExisting).
    bool addingExisting() const { return addExisting_; }

    // ---- Pending box and printing.
    // The specimen record waiting in the pending box; 0 when none.
    qint64 pendingSpecimen() const { return pendingSpecimen_; }
    // The printed list of the chosen spree (ZK604R06).
    Report printReport() const;
    // spreeprint: "PRINTER" or "PREVIEW".
    void spreeprint(const QString& where);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // A click of no line names no plant in hand; the "None" line does nothing.
    bool clickable(int row) override;
    // The spree's specimen lines show whatever the tick says, and the
    // channel names no plant after one.
    bool followsSpecimensTick() const override { return false; }
    void putSpecimensUnder(int row) override;
    qint64 specimensPlant() const override { return 0; }

private:
    void build();
    void wire();

    // Handlers of the controls.
    void yearChosen();
    void optionChanged();
    void stepSpree(bool older);
    void stepYear(bool older);
    void newVenue();
    void editVenue();
    void newSpree();
    void editSpree();
    void totalTyped();
    void afterVenueOrSpree(const QString& code, const RecordFormResult& result, int rowBefore);
    void allSpreesAgain();
    void removeSpecimen();
    void printMenu();
    void pendingMenu();
    void clearPending();
    void help();
    void getAPlant(bool existing);
    void addBought(qint64 plantno);

    // The finders and their picks.
    void findVenue();
    void findPlant(bool species);
    bool spreeChosenOrWarn();
    MatchSource source() const;
    void pickMatch(const QString& mode, int row);
    void pickVenue(qint64 recno);
    void pickPlant(bool species, qint64 recno);
    void linkNewSpecimen(qint64 specimenRecno, qint64 plantno);

    bool readOnly() const;
    void setOption(int option); // without the handler
    void setYearRow(int row);   // without the handler
    void showTotals(const commands::SpreePlants& p);

    MainWindow& window_;
    QVector<commands::SpreeYear> years_;
    QVector<commands::SpreeRow> dets_;
    QVector<commands::SpreePlant> plants_;
    qint64 pendingSpecimen_ = 0;
    qint64 pendingPlant_ = 0;
    bool starting_ = true;
    bool addExisting_ = false;

    QComboBox* yearsx_ = nullptr;
    QComboBox* detsx_ = nullptr;
    QRadioButton* oneVenue_ = nullptr;
    QRadioButton* allSprees_ = nullptr;
    QLineEdit* venue_ = nullptr;
    QLineEdit* totalspent_ = nullptr;
    QLineEdit* calctotal_ = nullptr;
    QLineEdit* itemcount_ = nullptr;
    QLineEdit* pltsinSpree_ = nullptr;
    QLineEdit* lokup_ = nullptr;
    PlantFinderBoxes finder_; // TS, TC, OG2
    QPlainTextEdit* pending_ = nullptr;
};

} // namespace mb
