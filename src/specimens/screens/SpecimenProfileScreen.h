#pragma once

#include "frame/Session.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "plantdata/DrivesAndGuide.h"
#include "specimens/Accession.h"
#include "specimens/ProfileLists.h"
#include "specimens/SpecimenHistory.h"
#include "specimens/SpecimenSave.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTextBrowser;
class QToolButton;

namespace mb {
class MemoText;
}

namespace mb::specimens {

// ZK100S23, the specimen profile: one specimen of a plant added, shown,
// changed or deleted over seven pages switched by a column of buttons
// (Details, Location, Specimen Notes, Supplier, Batch, Specimen Events, Pot
// History). Nothing is written before Add, Apply Changes, Delete Specimen,
// the Batch page's Apply Changes or Discard History; each of them is one
// core call. The frame, loading and saves are in SpecimenProfileScreen.cpp,
// each page in its own source (SpecimenDetailsPage, SpecimenSeasonRows,
// SpecimenPlacePages, SpecimenBatchPage, SpecimenEventsPages).
class SpecimenProfileScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpecimenProfileContract::name);

    SpecimenProfileScreen(ScreenContext& context, const SpecimenProfileContract::Args& args,
                          const ProgramServices& services, QWidget* parent = nullptr);
    ~SpecimenProfileScreen() override;
    static ScreenFactory factory(const ProgramServices& services);
    static inline const QString kGuideCode = QStringLiteral("UG100S2301");

    // Page on show, 1 to 7.
    int page() const;
    qint64 specimenOnShow() const { return hrecno_; }
    // Something typed that Add or Apply Changes would save.
    bool changesPending() const;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class PopupUse { None, Accession, FindGA, FindSO };
    enum class Saved { Added, Edited, Deleted };

    void buildDetails(QWidget* page);
    // The seasons rows of the details page, from grid row `row`; gives the row after them.
    int buildSeasons(QWidget* page, QGridLayout* grid, int row);
    void buildLocation(QWidget* page);
    void buildNotes(QWidget* page);
    void buildSupplier(QWidget* page);
    void buildBatch(QWidget* page);
    void buildEvents(QWidget* page);
    void buildPots(QWidget* page);
    QWidget* pageHeader(int page);
    MemoText* memo(QWidget* parent, const QString& name);

    void start(const SpecimenProfileContract::Args& args);
    void startAdding(const SpecimenProfileContract::Args& args);
    bool getprofile(qint64 recno);
    void countsmns();
    void showPage(int page);
    void setcolors(int page);
    void signalChange();
    bool mayClose();
    QDate dateIn(const DateBox* box) const;
    void showDate(DateBox* box, const QDate& d) const;
    // The two dates whole or empty; otherwise the message, and false.
    bool datesChecked();
    bool southern() const; // the session's hemisphere, whose seasons span two years
    void warning(const QString& text);
    bool discardChanges();

    // Details page.
    void calctotals();
    void setvizstyle();
    void getgardref(bool forSplit);
    void suggestAccession(); // the style's own suggestion
    void accessionTyped(const QString& text);
    void freeStyleSuggestion();
    void numberTyped();
    void purchaseLeft();
    void plantedLeft();
    // Today and clear buttons of a date box; `left` runs as when the box is left.
    void wireDateButtons(DateBox* date, QPushButton* today, QPushButton* clear,
                         void (SpecimenProfileScreen::*left)());
    void originChosen();
    void fillorigs(int code);
    void chooseOrigin(int code);
    void useLast();
    void split();
    void newCultivar();
    void styleOptions();
    void showPopup(QLineEdit* under, PopupUse use, const QStringList& texts, const QVector<qint64>& keys);
    void showFinds(QLineEdit* under, PopupUse use, QVector<FindRow> rows);
    void popupPicked(int row);

    // Seasons and history.
    int season(QLineEdit* box) const;
    void setSeason(QLineEdit* box, int value);
    void firstSeasonChanged();
    // A first season still empty takes the season of a date typed.
    void firstSeasonFrom(const QDate& d);
    void seasonArrow(QLineEdit* box, int step, bool first);
    void setvizshowto(bool on);
    void setviz1year(bool on);
    void setvizhist(bool on);
    void flagClicked(QCheckBox* box);
    void discardHistory();

    // Location and supplier pages.
    void locationButton();
    // The area shown in the list and the details page; false when the
    // chosen gardener's list lacks it.
    bool showArea(qint64 gnareacd);
    void fillGardeners();
    void gardenerChosen(int row, bool focusAreas);
    void fillAreas();
    void areaClicked(bool tell);
    void applyLocation();
    void editGardens();
    void editArea();
    void addProfile(const QString& code);
    void editProfile();
    void fillsrcs(QChar filter);
    void sourceClicked(bool tell);
    void applySource();
    bool chooseSource(qint64 grno);

    // Batch page.
    void batchButton();
    void fillBatchPage();
    void memberClicked(int row, bool toDetails);
    void applyBatchPage();

    // Events and pot history pages.
    void eventsButton();
    void fillEventCodes(const QString& keep);
    void fillEventDates();
    void fillEvents();
    void stepCode(int step);
    void stepDate(int step);
    void openEventLine(bool viaButton);
    void addEvent();
    void refillEvents(qint64 choose);
    void editOrigin(bool adding);
    void potHistButton();
    void potLineClicked();
    void editPotEvent();

    // Saves.
    SpecimenForm form() const;
    SpecimenLoaded loaded() const;
    // What a save corrected shows on the page; false when it refused.
    bool showSaved(const SpecimenForm& f, const SaveOutcome& o);
    void tellCaller(qint64 recno, Saved what);
    void closeQuietly(); // no question about changes
    void add();
    void applyChanges();
    void deleteSpecimen();
    void focusControl(const QString& name);

    ProgramServices services_;
    SpecimenProfileContract::Result wf_;
    bool adding_ = false;
    bool loading_ = false;
    bool typed_ = false; // the obtained date or a number field was typed in
    qint64 plantno_ = 0;
    qint64 plantRecno_ = 0;
    QString pna_;
    qint64 hrecno_ = 0;
    qint64 specimenno_ = 0;
    qint64 newGrno_ = 0;
    qint64 newArea_ = 0;
    qint64 ogrno_ = 0;
    qint64 ognareacd_ = 0;
    int oqty_ = 0;
    qint64 suppliercd_ = 0;
    qint64 obatchno_ = 0;
    qint64 oBatchrecno_ = 0;
    qint64 oHistRecno_ = 0;
    QString storedName_;
    QDate storedPurchase_;
    bool oLasts1Year_ = false;
    bool offerStyles_ = false;
    AccessionStyle style_;
    QString newAccession_;
    PickList areas_;     // the areas of the gardener chosen here
    int areaGrRow_ = -1; // the row of gr areas_ was filled for
    QChar showflag_ = QLatin1Char('A');
    bool eventsFilled_ = false;
    int batchTotal_ = 0;

    QVector<OriginRow> origs_;
    QVector<StyleRow> styles_;
    QVector<SourceRow> srcs_;
    PopupUse ctrlInUse_ = PopupUse::None;
    QVector<qint64> popupKeys_;
    QVector<FindRow> findRows_;
    QVector<qint64> members_;
    QVector<ChainLink> chain_;
    QVector<CodeRow> codes_;
    QVector<DateRow> dates_;
    QVector<EventLine> events_;
    QVector<PotLine> pots_;

    QStackedWidget* pages_ = nullptr;
    QVector<QPushButton*> pageButtons_;
    QPushButton* add_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* close2_ = nullptr;
    QVector<QLineEdit*> headerPlant_;
    QVector<QLineEdit*> headerName_;
    QVector<QLineEdit*> headerRef_;

    // Details.
    QLineEdit* plantName_ = nullptr;
    QLineEdit* plantNum_ = nullptr;
    QLineEdit* modemsg_ = nullptr;
    QLineEdit* gardref_ = nullptr;
    QPushButton* sugGardref_ = nullptr;
    QLabel* lblAcqNo_ = nullptr;
    QLineEdit* acqNo_ = nullptr;
    QLabel* lblSeqCd_ = nullptr;
    QLineEdit* seqCd_ = nullptr;
    QLabel* lblSeqNo_ = nullptr;
    QLineEdit* seqNo_ = nullptr;
    QLineEdit* smnYear_ = nullptr;
    DateBox* purchaseDT_ = nullptr;
    DateBox* plantedDT_ = nullptr;
    QSpinBox* qty_ = nullptr;
    QDoubleSpinBox* cost_ = nullptr;
    QSpinBox* costQty_ = nullptr;
    QDoubleSpinBox* sellPrice_ = nullptr;
    QSpinBox* sellQty_ = nullptr;
    QLabel* lblCostQty_ = nullptr;
    QLabel* totCost_ = nullptr;
    QLabel* totSell_ = nullptr;
    QLineEdit* orderCd_ = nullptr;
    QLabel* param1_ = nullptr;
    QLabel* param2_ = nullptr;
    QLineEdit* grname_ = nullptr;
    QLineEdit* areaname_ = nullptr;
    QLineEdit* suppName_ = nullptr;
    QComboBox* origsx_ = nullptr;
    QLabel* lblSeedSown_ = nullptr;
    QSpinBox* seedsown_ = nullptr;
    QLabel* lblSeed_ = nullptr;
    QLabel* lblStyle_ = nullptr;
    QComboBox* stylsx_ = nullptr;
    QPushButton* clearStyle_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* spread_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* lblBatchRef_ = nullptr;
    QLineEdit* batchRef_ = nullptr;
    QLineEdit* batchnoMsg_ = nullptr;
    QPushButton* sugBatchRef_ = nullptr;
    QLabel* lblBatchOptMsg_ = nullptr;
    QLineEdit* findGA_ = nullptr;
    QLineEdit* findSO_ = nullptr;
    QPushButton* split_ = nullptr;
    QListWidget* arx_ = nullptr;

    // Seasons.
    QLineEdit* showFrom_ = nullptr;
    QLineEdit* showFromSH_ = nullptr;
    QLabel* lblShowTo_ = nullptr;
    QLineEdit* showTo_ = nullptr;
    QWidget* spinner2_ = nullptr;
    QToolButton* fixShowTo_ = nullptr;
    QLineEdit* showToSH_ = nullptr;
    QCheckBox* perished_ = nullptr;
    QCheckBox* removed_ = nullptr;
    QCheckBox* lasts1year_ = nullptr;
    QCheckBox* didnotgerm_ = nullptr;
    QCheckBox* transplanted_ = nullptr;
    QLabel* showMsg_ = nullptr;
    QVector<QWidget*> history_;
    QLineEdit* hShowFrom_ = nullptr;
    QLineEdit* hShowFromSH_ = nullptr;
    QLineEdit* hShowTo_ = nullptr;
    QLineEdit* hShowToSH_ = nullptr;

    // Location.
    QListWidget* grxx_ = nullptr;
    QListWidget* areaxx_ = nullptr;
    QTextBrowser* areadets_ = nullptr;

    // Notes.
    MemoText* remarks_ = nullptr;

    // Supplier.
    QListWidget* srcsx_ = nullptr;
    QTextBrowser* suppProfile_ = nullptr;
    QLabel* lblProfileTitle_ = nullptr;
    QPushButton* filterAll_ = nullptr;
    QPushButton* filterGardeners_ = nullptr;
    QPushButton* filterSuppliers_ = nullptr;
    QPushButton* addGardener_ = nullptr;
    QPushButton* addSupplier_ = nullptr;

    // Batch.
    QListWidget* members_list_ = nullptr;
    QLineEdit* pageBatchRef_ = nullptr;
    QSpinBox* batchQty_ = nullptr;
    QPlainTextEdit* batchNotes_ = nullptr;
    QLineEdit* smnsTot_ = nullptr;
    QPushButton* batchChange_ = nullptr;
    int storedBatchQty_ = 0;

    // Events.
    QRadioButton* showTasks_ = nullptr;
    QRadioButton* hideTasks_ = nullptr;
    QComboBox* evcds_ = nullptr;
    QPushButton* nextCult_ = nullptr;
    QPushButton* prevCult_ = nullptr;
    QComboBox* evdts_ = nullptr;
    QPushButton* nextDate_ = nullptr;
    QPushButton* prevDate_ = nullptr;
    QListWidget* evs_ = nullptr;
    QPlainTextEdit* eventNotes_ = nullptr;

    // Pot history.
    QListWidget* poth_ = nullptr;
    QLineEdit* potde_ = nullptr;
    QLineEdit* inDate_ = nullptr;
    QLineEdit* outDate_ = nullptr;
    QLabel* potPhoto_ = nullptr;
    QLineEdit* potPhotoName_ = nullptr;

    plantdata::DrivesAndGuide guide_;
    ScreenHelp help_;
    QObject* helpDrop_ = nullptr;
};

} // namespace mb::specimens
