#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "plantadd/AddPlant.h"
#include "plantadd/screens/AddPlantContract.h"
#include "plantdata/DrivesAndGuide.h"
#include "plantdata/Masters.h"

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

// ZK100S01, adding a plant: its genus (new or known) with the hybrid marks,
// species, subspecies, cultivar, common name, colour, family and type, with
// predictive lists from the user's database or the master, the sizes the
// plant inherits, the genus' plants to copy values from, and the gardener
// whose Holding Bed receives it. Add saves it (AddPlantSave.h); the plant
// added last, or picked from the list, comes back in the result.
class AddPlantScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(AddPlantContract::name);
    static inline const QString kGuideCode = QStringLiteral("UG100S0101");
    using DriveSource = plantdata::DrivesAndGuide::DriveSource;

    AddPlantScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives = {},
                   LinkOpener* links = nullptr, QWidget* parent = nullptr);
    ~AddPlantScreen() override;
    static ScreenFactory factory(DriveSource drives = {}, LinkOpener* links = nullptr);

    const AddPlantDraft& draft() const { return d_; }
    int addedCount() const { return addedcnt_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void open(const QVariantMap& args);
    void showDraft();
    void collect();
    void sethybridg();
    void sethybridsp();
    void setcolors();

    void genusTyped();
    void speciesTyped();
    void cultivarTyped();
    void predictive(PredictiveBox box, QLineEdit* from);
    void pickPredictive(int row);
    void left(QLineEdit* box);

    void getSpecies();
    void listRightClicked();
    void listDoubleClicked();
    void masterChoice();
    void masterPicked(int row);
    void setmaster();
    void holdChanged();
    void add();
    void handBack(qint64 plantno, bool added);

    QString source() const; // the schema of the predictive lists

    plantdata::DrivesAndGuide guide_;
    plantdata::MasterInUse master_;
    AddPlantDraft d_;
    qint64 sizesPlantno_ = 0; // whose sizes a species added here takes; 0 the plant in hand's
    int addedcnt_ = 0;
    AddedPlantResult handed_; // what the screen hands back so far
    bool changed_ = false;    // the box in hand was changed since it was entered (chgs)
    PredictiveBox ctrlInUse_ = PredictiveBox::Genus;
    QLineEdit* predictiveBox_ = nullptr;
    QLineEdit* lastEdited_ = nullptr; // typed in and not yet left
    QVector<PredictiveLine> ar_;

    QLineEdit* opmode_ = nullptr;
    QLineEdit* genus_ = nullptr;
    QLabel* newGenus_ = nullptr;
    QCheckBox* hybridGx_ = nullptr;
    QCheckBox* hybridGP_ = nullptr;
    QLineEdit* cHybridG_ = nullptr;
    QLineEdit* species_ = nullptr;
    QLabel* newSpecies_ = nullptr;
    QPushButton* selSpec_ = nullptr;
    QCheckBox* hybridSP_ = nullptr;
    QLineEdit* cHybridSP_ = nullptr;
    QLineEdit* subspecies_ = nullptr;
    QComboBox* sspx_ = nullptr;
    QLineEdit* cultivar_ = nullptr;
    QCheckBox* culProper_ = nullptr;
    QCheckBox* comProper_ = nullptr;
    QCheckBox* colProper_ = nullptr;
    QLineEdit* comname_ = nullptr;
    QLineEdit* colour_ = nullptr;
    QLineEdit* family_ = nullptr;
    QComboBox* grps_ = nullptr;
    QLineEdit* collector_ = nullptr;
    QCheckBox* dwarf_ = nullptr;
    QCheckBox* fragrant_ = nullptr;
    QCheckBox* cutflower_ = nullptr;
    QCheckBox* agm_ = nullptr;
    QLineEdit* heights_ = nullptr;
    QLineEdit* spread_ = nullptr;
    QLineEdit* flowersize_ = nullptr;
    QLineEdit* heading_ = nullptr;
    QListWidget* plants_ = nullptr; // pltsindx
    QPushButton* showList_ = nullptr;
    QPushButton* hideList_ = nullptr;
    QListWidget* arx_ = nullptr;
    QGroupBox* ogmaster_ = nullptr;
    QRadioButton* sourceMy_ = nullptr;
    QRadioButton* sourceMaster_ = nullptr;
    QComboBox* masters_ = nullptr; // MDBSx
    QLabel* mastersLabel_ = nullptr;
    QRadioButton* holdYes_ = nullptr;
    QRadioButton* holdNo_ = nullptr;
    QComboBox* gardeners_ = nullptr; // Grindx
    QLineEdit* holdBed_ = nullptr;
    QCheckBox* addSpecimen_ = nullptr;
    QCheckBox* repeatAdd_ = nullptr;
    QLabel* addCount_ = nullptr;
    ScreenHelp help_;
};

} // namespace mb::plantadd
