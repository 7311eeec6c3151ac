#pragma once

#include "frame/screens/MonthPair.h"
#include "frame/screens/Screen.h"
#include "plantdata/DrivesAndGuide.h"
#include "plantdata/PlantNames.h"
#include "profile/NameParser.h"
#include "profile/OneLineEntry.h"
#include "profile/SizeBlock.h"
#include "profile/screens/OneLineEditContract.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace mb::photostore {
class PhotoFinder;
}

namespace mb::profile {

class SizeBlockWidget;

// ZK100S40, the one-line plant screen: in add mode a whole name typed on one
// line is split as it is typed into its parts on the "Botanical Structure"
// page and ADD writes the plant; the screen then edits that plant, as it
// does a plant opened for editing: its photos, common name, colour, type,
// flags, months, sizes and notes, written by Save Changes.
class OneLineEntryScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(OneLineEditContract::name);
    using DriveSource = plantdata::DrivesAndGuide::DriveSource;

    OneLineEntryScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives = {},
                       QWidget* parent = nullptr);
    ~OneLineEntryScreen() override;
    static ScreenFactory factory(DriveSource drives = {});

    bool adding() const { return adding_; }
    qint64 plantRecord() const { return oplRecno_; }
    const NameParts& parts() const { return parts_; }
    bool hasUnsavedChanges() const;
    // The photo shown (from 1) and the photos listed.
    int photoShown() const { return photos_.current; }
    int photoCount() const { return int(photos_.picnos.size()); }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    QWidget* buildNamePage();
    QWidget* buildPhotoPage();

    void startAdd();
    void startEdit();
    void setModeVisibility(bool editing);
    void markChanged();

    // The name page.
    void lineEdited();
    void showParts();
    void compose();
    void suggest(Split::Typing typing);
    void showSuggestion();
    void autofill();
    void genusEdited();
    void lowerNameEdited(QLineEdit* box, QString NameParts::*part);
    void cultivarEdited();
    void cultivarLeft();
    void genusLeft();
    void hybridTicked(QCheckBox* box);
    void kindPicked(int row);
    QString sspcodeOf(int row) const;

    // Buttons.
    void add();
    bool save();
    void editName();
    void print();
    void editColour();
    bool mayDropChanges(const QString& question);
    void doneAsked(int how); // 0 close, 1 the program, 2 back home
    void closeOnQuit();

    // Photos.
    void showPhoto();
    void stepPhoto(int to);
    void fullScreenPhoto();
    photostore::PhotoFinder& finder();

    DriveSource drives_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    plantdata::SubspeciesTypes types_;
    SizeBlock sizes_;
    bool adding_ = false;
    bool loading_ = false;
    bool released_ = false;
    qint64 oplRecno_ = 0;
    qint64 plantno_ = 0;
    qint64 grno_ = 0; // the caller's place for Plant Photos, 0 none
    qint64 gnareacd_ = 0;
    qint64 sdatarec_ = 0;
    DiskPhotos photos_;
    NameParts parts_;
    int keying_ = 1; // 1 the line, 2 genus, 3 species, 4 subspecies
    bool chgs_ = false;
    bool useauto_ = false;
    Split::Typing suggested_ = Split::Typing::None;
    std::optional<Suggestion> suggestion_;

    QLineEdit* opmode_ = nullptr;
    QLineEdit* line_ = nullptr;
    QLineEdit* autotext1_ = nullptr;
    QLineEdit* autotext2_ = nullptr;
    QLineEdit* comname_ = nullptr;
    QLineEdit* colour_ = nullptr;
    QComboBox* grps_ = nullptr;
    QLabel* grpsLabel_ = nullptr;
    QPlainTextEdit* pknowledg_ = nullptr;
    QPlainTextEdit* spknowledg_ = nullptr;
    QLabel* spLabel_ = nullptr;
    QCheckBox* dwarf_ = nullptr;
    QCheckBox* cutflower_ = nullptr;
    QCheckBox* fragrant_ = nullptr;
    QComboBox* fmth_ = nullptr;
    QComboBox* tmth_ = nullptr;
    std::unique_ptr<MonthPair> flowering_;
    QWidget* months_ = nullptr;
    QTabWidget* pf_ = nullptr;
    SizeBlockWidget* sizeBlock_ = nullptr;

    QLineEdit* genus_ = nullptr;
    QLineEdit* species_ = nullptr;
    QLineEdit* subspecies_ = nullptr;
    QLineEdit* cultivar_ = nullptr;
    QComboBox* sspx_ = nullptr;
    QCheckBox* hybridGx_ = nullptr;
    QCheckBox* hybridGP_ = nullptr;
    QCheckBox* hybridSP_ = nullptr;
    QLineEdit* markG_ = nullptr;
    QLineEdit* markSP_ = nullptr;

    QLabel* image_ = nullptr;
    QLabel* picid_ = nullptr;
    QWidget* photoNav_ = nullptr;

    QPushButton* addButton_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* google_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace mb::profile
