#pragma once

#include "frame/screens/Screen.h"
#include "taxonomy/NameHelpers.h"
#include "taxonomy/RenamePlant.h"
#include "taxonomy/RenameSave.h"
#include "taxonomy/Usage.h"
#include "taxonomy/screens/PlantRenameContract.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb::taxonomy {

// ZK100S02: the plant's present name on the left, its new name on the right
// with help for typing it; Save Changes applies the new name, Delete deletes
// the plant, Close leaves without changes.
class PlantRename : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PlantRenameContract::name);

    PlantRename(ScreenContext& context, const PlantRenameContract::Args& args, QWidget* parent = nullptr);
    ~PlantRename() override;
    static ScreenFactory factory();

    // The destination codes the genus check and the species picker settled.
    qint64 ngenuscd() const { return ngenuscd_; }
    qint64 nspeciescd() const { return nspeciescd_; }
    const UsageFlags& usageFlags() const { return usage_->flags(); }
    const RenameTrace& trace() const { return trace_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Opening (PlantRename.cpp).
    void buildControls();
    void layOut();
    void wire();
    void showOldName();
    void showUsage(void (UsageList::*fill)(const UsagePlant&));

    // The name helpers of the boxes (PlantRenameEdit.cpp).
    void genusTyped(const QString& text);
    void familyTyped(const QString& text);
    void speciesTyped(const QString& text);
    void cultivarLeft();
    void collectorLeft();
    void flagLeft();
    void takeSuggestion();
    void runGenusCheck();
    void workWithSpecies();
    void complexNameToggled(bool on);
    void editColour();
    void hybridfields();
    void fillcodes();
    void composeName();
    NameParts newParts() const;
    void showCoauMeaning(const QString& flag);

    // Save and Delete (PlantRenameEdit.cpp).
    NewPlantName newName() const;
    void save();
    void remove();

    RenamePlant old_;
    bool found_ = false;
    qint64 ngenuscd_ = 0;
    qint64 nspeciescd_ = 0;
    QString hybridG_;
    QString hybridSP_;
    QString newnaonly_;
    enum class Serves { Nothing, Family, Genus } serves_ = Serves::Nothing;
    std::optional<GenusSuggestion> suggestion_;
    bool genusEdited_ = false;
    bool checkWaits_ = false; // the genus check waits for the suggestion box
    std::unique_ptr<UsageList> usage_;
    RenameTrace trace_;
    PlantTrace deleteTrace_{PlantTrace::Kind::Delete};

    // The present name.
    QLineEdit* oGenus_ = nullptr;
    QLineEdit* oSpecies_ = nullptr;
    QLineEdit* oSubspecies_ = nullptr;
    QLineEdit* oCultivar_ = nullptr;
    QLineEdit* oComname_ = nullptr;
    QLineEdit* oColour_ = nullptr;
    QLineEdit* oGroup_ = nullptr;
    QLineEdit* oFamily_ = nullptr;
    QLineEdit* oDivision_ = nullptr;
    QLineEdit* oHybridG_ = nullptr;
    QLineEdit* oHybridSP_ = nullptr;
    QLineEdit* oCollector_ = nullptr;

    // The new name.
    QLineEdit* family_ = nullptr;
    QLineEdit* genus_ = nullptr;
    QLineEdit* suggest_ = nullptr;
    QLabel* useLabel_ = nullptr;
    QLabel* familyLabel_ = nullptr;
    QPushButton* wwSpecies_ = nullptr;
    QLineEdit* species_ = nullptr;
    QCheckBox* hybridGx_ = nullptr;
    QCheckBox* hybridGP_ = nullptr;
    QCheckBox* hybridSPBox_ = nullptr;
    QLineEdit* markG_ = nullptr;
    QLineEdit* markSP_ = nullptr;
    QComboBox* ssp_ = nullptr;
    QLineEdit* subspecies_ = nullptr;
    QLineEdit* cultivar_ = nullptr;
    QCheckBox* proper_ = nullptr;
    QLineEdit* comname_ = nullptr;
    QLineEdit* colour_ = nullptr;
    QComboBox* groups_ = nullptr;
    QLineEdit* collector_ = nullptr;
    QLineEdit* coauflag_ = nullptr;
    QLabel* coauMeaning_ = nullptr;
    QFrame* coauFrame_ = nullptr;
    QCheckBox* oddName_ = nullptr;
    QLineEdit* fullName_ = nullptr;
    QLineEdit* shortName_ = nullptr;
    QLabel* shortLabel_ = nullptr;
    QListWidget* usageList_ = nullptr;
    QLineEdit* opmode_ = nullptr;
    QLineEdit* oname_ = nullptr;
    QLineEdit* changemsg_ = nullptr;
    QLineEdit* dev_[7] = {}; // ogenuscd, ongenuscd, oSpeciescd, onSpeciescd, oogc, oosc, noofplts
};

} // namespace mb::taxonomy
