#pragma once

#include "mainwindow/screens/MainWindow.h"

#include <QObject>
#include <QPoint>
#include <QString>

namespace mb {

class SpreesPage;
enum class Icon : int;

// The toolbar dispatcher of ZK604S01: the window's timer codes, the
// toolbar channel wf604 and the commands its buttons and menus run. It lives
// as a child of the window it serves.
class WindowCommands : public QObject, public WindowCommandSet {
    Q_OBJECT
public:
    explicit WindowCommands(MainWindow& window);

    MainWindow& window() const { return window_; }

    // A timer code of the window ("DoZK100S70", "BACKS70PLT", ...).
    void timerCode(const QString& code) override;
    // A command of the window's buttons and menus; true when it is one of ours.
    bool command(const QString& command) override;

    // Where the plant toolbar docks, on the screen: just below the garden-area
    // box (Gardens listing) or the letter index, 10 pixels inside the right
    // edge of the page frame.
    QPoint plantToolbarDock() const;

    // ---- Profiles of the selected line's plant or specimen.
    // A plant line in the full profile ("ZK100S36") or the one-line editor
    // (any other code); a specimen or adding line in the specimen profile.
    void mueditprofile(const QString& screen);
    // The selected specimen line's specimen profile on `page` (1 details,
    // 5 remarks, 6 events); afterwards only that plant's lines are rebuilt.
    void muspecimens(int page);
    // After a profile edit: fills the active list again, follows the plant
    // (to its new letter, or to a neighbour when it was deleted), clicks it
    // and re-arms the plant toolbar. Nothing on a read-only database.
    void getlastandclick();

private:
    // The timer jobs.
    void openSpecimenToolbar();
    void openPlantToolbar();
    void specimenDispatch();
    void plantDispatch();
    void specimenAdded();

    // Plant toolbar entries handled here.
    void photosOfSelection();
    void genusListing();
    void goWeb();
    void addWeb();

    SpreesPage* sprees() const;
    // The chosen gardener and area become the window's place in hand (grno, gnareacd).
    mainwindow::GardenChoice takeGarden();
    // Before a toolbar opens: offdoing cleared, the focus on the size box.
    void settleForToolbar();
    // The plant's lines under its line of the Plants list built again; the
    // plant line's row, -1 when the list has none.
    int rebuildPlantsBlock(qint64 plantno);
    // The Plants list's block of the plant in hand built again, the line of
    // `specimen` chosen and its toolbar re-armed.
    void reshowPlantsSpecimen(qint64 specimen);
    void message(const QString& text, Icon icon);

    MainWindow& window_;
};

namespace commands {

// Adds the commands' parts to the window's services: the Sprees page and the
// dispatcher, attached when the window is built.
void addTo(MainWindowServices& services);
// The dispatcher attached to `window`; null when the window has none.
WindowCommands* commandsOf(MainWindow& window);

} // namespace commands
} // namespace mb
