#pragma once

#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "specimenwindow/SpecimenWindowState.h"
#include "specimenwindow/screens/SpecimenWindowHost.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb {
class MatchList;
}

namespace mb::specimenwindow {

class GardenPickers;
class QuickEvent;
class SearchBoxes;
class SpecimenCommands;
class SpecimenPhoto;
class ViewChoice;

// ZK629S01, "Working with Specimens": the main window of ZK629. The lists
// and rules live in the state; the window holds the list and the count boxes
// and puts its parts together, each of which reaches it through
// SpecimenWindowHost only.
class SpecimenWindow : public Screen, public SpecimenWindowHost {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ZK629S01");
    static inline const QString kCaption = QStringLiteral("ZK629S01 - Working with Specimens");
    static constexpr int kRelease = 35;
    // The caption with the release, and the name errors are logged under.
    static QString fullCaption();
    static QString progname();

    explicit SpecimenWindow(ScreenContext& context, const ProgramServices& services = {},
                            QWidget* parent = nullptr);
    ~SpecimenWindow() override;
    static ScreenFactory factory(const ProgramServices& services = {});

    // SpecimenWindowHost
    Screen& hostScreen() override { return *this; }
    WindowState& state() override { return *state_; }
    MatchList& matchList() override;
    ShortcutMenu& shortMenu() override;
    LinkOpener& links() override;
    std::shared_ptr<const volumes::DriveTable> drives() const override { return services_.drives; }
    void refillPickers() override;
    void chooseGardenAgain(qint64 grno, qint64 gnareacd) override;
    void focusList() override;
    void focusPicker(bool gardener) override;
    void focusSearch() override;
    void openChosenSpecimen() override;
    void openProfileAt(int row) override;
    void setPrintVisible(bool shown) override;
    void hideValue() override;
    void countAllPlants() override;

    void done(int result) override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    QWidget* buildCounts(QWidget* parent);
    void showLines();
    void addLines(int first);
    void showTotals();
    void showChosen(int row);
    void setcolors();
    void prtvisibles();
    void saveOnClose();
    void countGarden();

    ProgramServices services_;
    std::unique_ptr<ShortcutMenu> popupMenu_;
    std::unique_ptr<LinkOpener> desktopLinks_;
    std::unique_ptr<WindowState> state_;
    bool saved_ = false;
    bool shiftClick_ = false; // the list's last press held Shift
    // The gardener's placements, a long table's rows, are counted once the
    // window has painted, in a round of events of their own.
    std::unique_ptr<Timer> counting_;
    bool countWaits_ = true;
    bool countRoundPassed_ = false;
    GardenPickers* pickers_ = nullptr;
    SearchBoxes* search_ = nullptr;
    ViewChoice* views_ = nullptr;
    QuickEvent* event_ = nullptr;
    SpecimenCommands* commands_ = nullptr;
    SpecimenPhoto* photo_ = nullptr;
    QPushButton* print_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* count_ = nullptr;
    QLineEdit* value_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    QLineEdit* inGarden_ = nullptr;
    QLineEdit* total_ = nullptr;
};

} // namespace mb::specimenwindow
