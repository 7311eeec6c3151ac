#pragma once

#include "frame/screens/MonthPair.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/DrivesAndGuide.h"
#include "plantdata/PlantNames.h"
#include "profile/Membership.h"
#include "profile/ProfileLoad.h"
#include "profile/SizeBlock.h"
#include "profile/screens/PlantProfileContract.h"

#include <QVector>

#include <array>
#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace mb {
class LinkOpener;
}

namespace mb::profile {

class SizeBlockWidget;
enum class GenusNote;

// ZK100S36, the whole profile of one plant: the header (names, colours,
// type, flowering, sizes, attributes, synonyms, garden places) over thirteen
// pages reached by their buttons and the page arrows. Save Changes writes
// the header; places, notes and reviews are written as they are made. The
// visibility of Save Changes is the mark of unsaved changes.
class PlantProfileScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PlantProfileContract::name);
    using DriveSource = plantdata::DrivesAndGuide::DriveSource;

    // The thirteen pages, numbered as their buttons.
    enum Page {
        CultProps = 1,
        Tasks,
        Sources,
        SpecimPage,
        LabelPage,
        ALLpage,
        GenusPage,
        CultPage,
        PropPage,
        PestPage,
        DivSpecPage,
        PlantPage,
        REVUpage
    };

    PlantProfileScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives = {},
                       LinkOpener* links = nullptr, QWidget* parent = nullptr);
    ~PlantProfileScreen() override;
    static ScreenFactory factory(DriveSource drives = {}, LinkOpener* links = nullptr);

    qint64 plantOnShow() const { return oplantno_; }
    int pageShowing() const { return pageshowing_; }
    bool hasUnsavedChanges() const;

    // The page cycle of the arrows: 1-5, 13, 6-12 and round.
    static int nextPage(int page, bool forward);

    void done(int result) override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Set-up (the header here, the pages in their own files).
    void build();
    QWidget* buildHeader();
    QWidget* buildPages();
    QWidget* buildCulturePage();
    QWidget* buildCarePage();
    QWidget* buildSourcesPage();
    QWidget* buildSpecimensPage();
    QWidget* buildLabelPage();
    QWidget* buildNotesPage(GenusNote note, const QString& box, const QString& edit, const QString& heading);
    QWidget* buildAllPage();
    QWidget* buildSpeciesPage();
    QWidget* buildPlantPage();
    QWidget* buildReviewsPage();
    QWidget* buildMembership();

    // Loading (initforchg) and what hangs on it.
    void initforchg();
    void showHeader();
    void fillMembershipLists();
    void vizsynonyms(bool message);
    void bakfromglobal();
    void afterStep();

    // Unsaved changes.
    void markChanged();
    void setSaveShown(bool shown);
    // The question before a button drops the changes; false when the user keeps them.
    bool mayDropChanges(const QString& title);
    bool testmidchg();
    // The question before a print or label from unsaved changes.
    bool mayPrintUnsaved();

    // Buttons of the header.
    bool save();
    void step(bool next);
    void editName();
    void duplicate();
    void photos();
    void synonyms();
    void showMainPhoto();
    void globalEdit();
    void editColour(QLineEdit* box, const QString& caption);
    void printKnowledge();
    void google();
    void tapeLabel();
    void closeAsked(int how); // 0 close, 1 the program, 2 back home
    void release();

    // Pages.
    void showPage(int page, bool rightClick = false);
    void setpgcolors();
    void filllins();
    void filltsks();
    void fillothr();
    void fillsmns();
    void lineClicked(bool care);
    void editTopicNotes(bool care);
    void defineCulture(bool care);
    void sourceDoubleClicked();
    void specimenOpened(bool adding);
    void bakfrom23();

    // Membership.
    void startPlace(qint64 grno, qint64 gnareacd);
    // Lists the areas of the gardener in row `grRow` of gr; gives the first
    // that is no heading.
    int listAreas(int grRow);
    void gardenerChosen(int row);
    void areaChosen(int row);
    void membershipTest();
    void applyHere();
    void removeHere();
    void moveArea();
    void whoHasIt();

    // Notes and label.
    // `args` with the names of the plant on show and its genus mark; the
    // species mark only as `args` gives it (the Species notes).
    NotesEditorContract::Args notesEditorArgs(NotesEditorContract::Args args) const;
    void editGenusNote(GenusNote note);
    void editSpeciesNotes(bool division);
    void showSpeciesNotes(bool division);
    void setcolors();
    void editPlantNotes();
    void refreshLabel();
    void printLabels();

    // Reviews.
    void fillrevulist();
    void prepareReviews();
    void kindTicked(QChar kind);
    void fillrevuers(QChar kind);
    void reviewerChosen();
    void titleChosen();
    void reviewClicked();
    void setrevuviz(bool on);
    void newReview();
    void addReview();
    void abortAdd();
    void changeReview();
    void workWith(QChar kind);
    QChar tickedKind() const;

    plantdata::DrivesAndGuide guide_;
    plantdata::SubspeciesTypes types_;
    SizeBlock sizes_;
    std::optional<ProfilePlant> plant_;
    QString calledby_;
    qint64 oplantno_ = 0;
    Place place_; // the header's gardener and area, the screen's own
    int pageshowing_ = PlantPage;
    bool filledlins_ = false;
    bool filledtsks_ = false;
    bool filledothr_ = false;
    int dorsfocus_ = 1;
    qint64 hqty_ = 0;
    bool inArea_ = false; // the plant grows in the chosen area, as last tested
    bool oISaSYN_ = false;
    bool oHASaSYN_ = false;
    bool loading_ = false;
    bool asked_ = false; // a button has asked about the changes before closing
    bool released_ = false;
    PickList lins_;
    PickList tsks_;
    PickList othr_;
    PickList smns_;
    PickList revulist_;
    PickList revuers_;
    PickList revus_;
    QString oSorPflag_;

    // Header.
    QLineEdit* plantno_ = nullptr;
    QLineEdit* plname_ = nullptr;
    QLineEdit* comname_ = nullptr;
    QLineEdit* colour_ = nullptr;
    QLineEdit* leafColour_ = nullptr;
    QComboBox* grps_ = nullptr;
    QComboBox* fmth_ = nullptr;
    QComboBox* tmth_ = nullptr;
    std::unique_ptr<MonthPair> flowering_;
    QLineEdit* family_ = nullptr;
    QLabel* familyLabel_ = nullptr;
    QLineEdit* divdesc_ = nullptr;
    QLabel* divLabel_ = nullptr;
    QCheckBox* synonym_ = nullptr;
    QCheckBox* hasSyns_ = nullptr;
    std::array<QCheckBox*, 12> months_{};
    QCheckBox* fragrant_ = nullptr;
    QCheckBox* cutflower_ = nullptr;
    QCheckBox* dwarf_ = nullptr;
    QCheckBox* agm_ = nullptr;
    QCheckBox* pbr_ = nullptr;
    QCheckBox* male_ = nullptr;
    QCheckBox* female_ = nullptr;
    QCheckBox* doublefl_ = nullptr;
    QCheckBox* variegated_ = nullptr;
    QCheckBox* fruit_ = nullptr;
    QCheckBox* aas_ = nullptr;
    QCheckBox* aasGold_ = nullptr;
    SizeBlockWidget* sizeBlock_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* close_ = nullptr;

    // Membership.
    QComboBox* gardeners_ = nullptr;
    QComboBox* areas_ = nullptr;
    QLineEdit* param1_ = nullptr;
    QLineEdit* param2_ = nullptr;
    QSpinBox* qty_ = nullptr;
    QLineEdit* in1_ = nullptr;
    QPushButton* apply_ = nullptr;

    // Pages.
    QStackedWidget* pages_ = nullptr;
    QVector<QPushButton*> pageButtons_;
    QListWidget* linsList_ = nullptr;
    QCheckBox* linsMode_ = nullptr;
    QPlainTextEdit* linsNotes_ = nullptr;
    QListWidget* tsksList_ = nullptr;
    QPlainTextEdit* tsksNotes_ = nullptr;
    QListWidget* othrList_ = nullptr;
    QListWidget* smnsList_ = nullptr;
    QLabel* smnsCount_ = nullptr;
    QPlainTextEdit* labelData_ = nullptr;
    QCheckBox* labelPreview_ = nullptr;
    QCheckBox* labelPrinter_ = nullptr;
    QPlainTextEdit* allData_ = nullptr;
    std::array<QPlainTextEdit*, 4> genusNotes_{};
    QPlainTextEdit* divSpNotes_ = nullptr;
    QLabel* divSpLabel_ = nullptr;
    QPushButton* edDivNotes_ = nullptr;
    QPushButton* edSpecNote_ = nullptr;
    QPushButton* shSpecNote_ = nullptr;
    QPushButton* shDivNotes_ = nullptr;
    QPlainTextEdit* pknowledg_ = nullptr;

    // Reviews.
    QListWidget* revuList_ = nullptr;
    QPlainTextEdit* revuNotes_ = nullptr;
    QPushButton* newReview_ = nullptr;
    QPushButton* addReview_ = nullptr;
    QPushButton* abortAdd_ = nullptr;
    QPushButton* changeReview_ = nullptr;
    std::array<QCheckBox*, 3> kinds_{};
    std::array<QPushButton*, 3> workWith_{};
    QComboBox* reviewers_ = nullptr;
    QComboBox* titles_ = nullptr;
    QLabel* reviewerLabel_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QGroupBox* supplyFlag_ = nullptr;
    QRadioButton* plantSupplier_ = nullptr;
    QRadioButton* seedSupplier_ = nullptr;
    ScreenHelp help_;
};

} // namespace mb::profile
