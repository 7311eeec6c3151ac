#pragma once

#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "specimenwindow/SpecimenWindowState.h"
#include "specimenwindow/screens/SpecimenWindowHost.h"

#include <QHash>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mb {
class MatchList;
}

namespace mb::specimenwindow {

class SearchBoxes;
class SpecimenPhoto;
class SpecimenCommands;

// ZK629S01, "Working with Specimens": the main window of ZK629. The lists
// and rules live in the state; the window shows them and passes on the
// user's clicks.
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
    void openChosenSpecimen() override;
    void focusSearch() override;
    void setPrintVisible(bool shown) override;
    void countAllPlants() override;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    QWidget* buildPickers();
    QWidget* buildViews();
    QWidget* buildFilters();
    QWidget* buildEvents();
    QWidget* buildCounts();
    void applyEvent();
    void undoEvent();
    void showLines();
    void showChosen(int row);
    void setcolors();
    void prtvisibles();
    void openProfile(int row);
    void saveOnClose();

    void editNotes(bool gardener);

    ProgramServices services_;
    std::unique_ptr<ShortcutMenu> popupMenu_;
    std::unique_ptr<LinkOpener> desktopLinks_;
    std::unique_ptr<WindowState> state_;
    SpecimenPhoto* photo_ = nullptr;
    SearchBoxes* search_ = nullptr;
    SpecimenCommands* commands_ = nullptr;
    QPushButton* print_ = nullptr;
    bool saved_ = false;
    bool shiftClick_ = false; // the list's last press held Shift
    bool filling_ = false;    // the pickers are refilled: their signals are not the user's
    QComboBox* gr_ = nullptr;
    QComboBox* area_ = nullptr;
    QLineEdit* divider_ = nullptr;
    QListWidget* list_ = nullptr;
    QHash<View, QPushButton*> viewButtons_;
    QButtonGroup* showMode_ = nullptr;
    QCheckBox* thisYear_ = nullptr;
    QCheckBox* common_ = nullptr;
    QCheckBox* showDead_ = nullptr;
    QWidget* costOptions_ = nullptr;
    QRadioButton* cost_ = nullptr;
    QRadioButton* sell_ = nullptr;
    QRadioButton* full_ = nullptr;
    QRadioButton* short_ = nullptr;
    QComboBox* events_ = nullptr;
    QDateEdit* eventDate_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* undo_ = nullptr;
    qint64 lastEventRecno_ = 0; // the row the last Apply added; 0: nothing to undo
    QLineEdit* count_ = nullptr;
    QLineEdit* value_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    QLineEdit* inGarden_ = nullptr;
    QLineEdit* total_ = nullptr;
};

} // namespace mb::specimenwindow
