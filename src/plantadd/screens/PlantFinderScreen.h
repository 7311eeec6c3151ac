#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "plantadd/PlantFinder.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/DrivesAndGuide.h"
#include "plantdata/Masters.h"

#include <QList>
#include <QVector>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mb {
class LinkOpener;
}

namespace mb::plantadd {

// ZK100S00, the plant finder: a genus of the user's database ("MY") and of
// the open master side by side, each plant marked by whether the other
// database has it; the user picks one (Select), copies one across (Add from
// Master, Add to Master), duplicates one or adds a new plant through ZK100S01.
// Every plant handed back is a row of tempPlants.
class PlantFinderScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PlantFinderContract::name);
    static inline const QString kGuideCode = QStringLiteral("UG100S0001");
    using DriveSource = plantdata::DrivesAndGuide::DriveSource;

    PlantFinderScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives = {},
                      LinkOpener* links = nullptr, QWidget* parent = nullptr);
    ~PlantFinderScreen() override;
    static ScreenFactory factory(DriveSource drives = {}, LinkOpener* links = nullptr);

    const QList<qint64>& tempPlants() const { return tempPlants_; }
    bool lookingInMaster() const { return doMA_; }
    const QString& hybridMark() const { return hybridG_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    enum class ListState { Placeholder, Message, Listing };

    void build();
    void open();
    void remakeFinder();

    // The plant list and what hangs on it.
    void initplts();
    void showMsgInPLTS();
    void showListing(QVector<FinderLine> lines);
    void setviz(bool shown);
    void showHeaderText();
    void rowClicked();
    bool haveLine() const;
    const FinderLine* currentLine() const;

    // Look-in and the genus.
    LookIn lookIn() const;
    void setLookIn(LookIn in, bool runChange);
    void lookinChanged();
    void setLookups(bool newMaster);
    void setFound(LookIn in, bool found);
    qint64& genusCodeOf(LookIn in);
    qint64 chosenGenus() const;

    // Typing and the type-ahead lists.
    void genusTyped();
    void showGenusList();
    void chooseGenus(int row);
    void hybridBox(bool intergeneric, bool ticked);
    void matchTyped(QLineEdit* box, QChar which);
    void chooseMatch(int row);
    void moreCultivars();
    void hideLists();
    void placeMatchList(QLineEdit* box);

    // Commands.
    void within();
    void listAll();
    void clearGenus();
    void select();
    void duplicate();
    void addFromMaster(bool fromSelect);
    void addToMaster();
    void addNew();
    void google();
    void masterPicked(int row);
    void more();
    void openMasterWanted(const QString& serial, const QString& shortname, bool messages);
    void selectOpenMasterLine();
    void showAddMessage(bool shown);
    void handBack(qint64 plantno);

    plantdata::DrivesAndGuide guide_;
    plantdata::MasterInUse master_;
    std::unique_ptr<PlantFinder> finder_;
    QString mode_;            // "A" adding, "S" searching
    QString startGenus_;      // the genus the finder starts on
    qint64 sizesPlantno_ = 0; // whose sizes a species added on the way takes; 0 the plant in hand's
    QString hybridG_;         // the genus box's hybrid mark, for a new plant's genus
    bool doMA_ = false;
    qint64 myGenuscd_ = 0;
    qint64 maGenuscd_ = 0;
    bool vizTorF_ = false;
    QChar ctrlInUse_;
    QString searchText_;
    ListState listState_ = ListState::Placeholder;
    QVector<FinderLine> plts_;
    QVector<DetailLine> dets_;
    QVector<GenusLine> ar2_;
    QVector<MatchLine> ar_;
    QString matchTyped_;     // the text the list ar_ was read for
    bool morePages_ = false; // the cultivar list has more lines to read
    QList<qint64> tempPlants_;
    DisplayOrder order_ = DisplayOrder::PlantName;
    bool closing_ = false;

    QLineEdit* genus_ = nullptr; // Text1
    QListWidget* ar2x_ = nullptr;
    QCheckBox* hybridX_ = nullptr;
    QCheckBox* hybridP_ = nullptr;
    QLabel* foundMY_ = nullptr;
    QLabel* foundMA_ = nullptr;
    QLineEdit* species_ = nullptr;  // TS
    QLineEdit* cultivar_ = nullptr; // TC
    QListWidget* arx_ = nullptr;
    QLineEdit* within_ = nullptr; // txt
    QPushButton* withinButton_ = nullptr;
    QPushButton* listAll_ = nullptr;
    QGroupBox* lookin_ = nullptr;
    QRadioButton* lookinMY_ = nullptr;
    QRadioButton* lookinMaster_ = nullptr;
    QLabel* lookinLabel_ = nullptr;
    QLineEdit* count_ = nullptr;
    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr; // PLTSx
    QListWidget* details_ = nullptr;
    QGroupBox* orderBox_ = nullptr;
    QRadioButton* orderName_ = nullptr;
    QRadioButton* orderCultivar_ = nullptr;
    QLabel* orderLabel_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* duplicate_ = nullptr;
    QCheckBox* repeat_ = nullptr;
    QPushButton* google_ = nullptr;
    QPushButton* fromMaster_ = nullptr;
    QPushButton* toMaster_ = nullptr;
    QLabel* comparison_ = nullptr;
    QComboBox* masters_ = nullptr; // MDBSx
    QPushButton* addNew_ = nullptr;
    QLabel* addMessage_ = nullptr;
    ScreenHelp help_;
};

} // namespace mb::plantadd
