#pragma once

#include "containers/ContainerList.h"
#include "containers/Emptying.h"
#include "containers/FillingContents.h"
#include "containers/screens/ContainerScreenContract.h"
#include "events/PotUsage.h"
#include "events/screens/ContainerPhoto.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/DrivesAndGuide.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb {
class DateBox;
}

namespace mb::containers {

// ZK100S90 "Working with Containers": a free container item filled from the
// container list (add mode), or a filling changed (edit mode). Composing
// changes only the container list; Add and Save Changes write the rest, each
// in one transaction, and close the screen. The frame and lists are in this
// file's .cpp, composing and the commands in ContainerCommands.cpp.
class ContainerScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ContainerScreenContract::name);

    ContainerScreen(ScreenContext& context, std::shared_ptr<const photostore::PhotoFinder> finder,
                    const ContainerScreenContract::Args& args,
                    std::shared_ptr<const volumes::DriveTable> drives = {}, LinkOpener* links = nullptr,
                    QWidget* parent = nullptr);
    static ScreenFactory factory(const ProgramServices& services);

    const Filling& filling() const { return filling_; }

protected:
    void done(int result) override;

private:
    enum class Composing { Rest, FromList, FromFilling };

    void build();
    void startUp();
    void fillWaiting(bool starting = false);
    void fillContents();
    void clear();
    void chooseGardener(int row);
    void choosePot(bool fromTick = false);
    void multipleChanged(bool fromChoice = false);
    void perPotChanged();
    void refreshAvailable();
    int chosenWaiting() const;
    int chosenContent() const; // index into rows_, -1 none

    // ContainerCommands.cpp
    struct Picked {
        QString batchref;
        QString gardref;
        QString specimende;
    };
    // Shows the composing controls with `mover` and finds the plant and the
    // specimen; nothing, with the error in its box, when either is missing.
    std::optional<Picked> beginComposing(QPushButton* mover, qint64 plantno, qint64 specimenno);
    void offerQuantity();
    void startFromList();
    void moveIn();
    void startFromFilling();
    void moveOut();
    void removeWaiting();
    void add();
    void saveChanges();
    bool composingRefused();
    void findEmpty();
    void showContents();
    void emptyFilling();
    void emptyPots(int row);
    void profileOf(qint64 specimenRecno, qint64 plantno, bool shade);
    void editGardenerSite();
    // ContainerTables.cpp: the plain table windows.
    void showContlist();
    void showFilling();
    void showFreePots();

    ContainerScreenContract::Args args_;
    bool adding_ = true;
    bool refused_ = false;
    Filling filling_;
    QVector<events::ContainerChoice> pots_;
    QVector<WaitingLine> waiting_;
    QVector<ContentRow> rows_;
    QVector<ContentLine> lines_;
    QVector<EventChoice> inEvents_;
    QVector<EventChoice> outEvents_;
    events::EmptyItems freePots_;
    Composing composing_ = Composing::Rest;
    qint64 recInEdit_ = 0; // a contlist record, or a row of rows_
    int smnsCount_ = 0;
    int allQty_ = 0;
    qint64 oSMNrecno_ = 0;
    int oSMNSqty_ = 0;
    bool multiFit_ = true; // "Use Multiple pots" may still show
    bool choosing_ = false;
    qint64 multino_ = 0;
    events::ContainerPhoto photo_;
    plantdata::DrivesAndGuide guide_;

    // The areas of the gardener chosen in grindx_, the rows areaindx_ shows;
    // the screen's own, so the session's area list stays the caller's.
    PickList areas_;

    QComboBox* grindx_ = nullptr;
    QComboBox* areaindx_ = nullptr;
    QLineEdit* param1_ = nullptr;
    QLineEdit* param2_ = nullptr;
    QListWidget* smns_ = nullptr;
    QListWidget* potlist_ = nullptr;
    QLabel* potListMsg_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* addThis_ = nullptr;
    QPushButton* addCont_ = nullptr;
    QLineEdit* plname_ = nullptr;
    QLineEdit* gardref_ = nullptr;
    QLabel* lblQty_ = nullptr;
    QLineEdit* qty_ = nullptr;
    QPushButton* all_ = nullptr;
    QLineEdit* smnsmsg_ = nullptr;
    QLabel* lbOut_ = nullptr;
    QComboBox* outList_ = nullptr;
    QLabel* lbIn_ = nullptr;
    QComboBox* inList_ = nullptr;
    QLabel* lblDate_ = nullptr;
    DateBox* date_ = nullptr;
    QLabel* lblDate2_ = nullptr;
    DateBox* date2_ = nullptr;
    QLabel* lblPots_ = nullptr;
    QComboBox* potsx_ = nullptr;
    QLineEdit* potno_ = nullptr;
    QLineEdit* fillno_ = nullptr;
    QLineEdit* fillde_ = nullptr;
    QPushButton* showPH_ = nullptr;
    QPushButton* free_ = nullptr;
    QCheckBox* multi_ = nullptr;
    QWidget* multiPart_ = nullptr;
    QLineEdit* perPot_ = nullptr;
    QLineEdit* emptyPots_ = nullptr;
    QLineEdit* potsUsed_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* empty_ = nullptr;
    QPushButton* emptyMulti_ = nullptr;
    QPushButton* photos_ = nullptr;
    QLabel* plantno_ = nullptr;
    QLabel* specimenno_ = nullptr;
    QLabel* specname_ = nullptr;
};

} // namespace mb::containers
