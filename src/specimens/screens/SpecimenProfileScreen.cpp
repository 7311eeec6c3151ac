// The specimen profile's frame: its column of page buttons, the opening
// and loading of a specimen, the page switches and the saves. The pages are
// built in SpecimenDetailsPage, SpecimenSeasonRows, SpecimenPlacePages,
// SpecimenBatchPage and SpecimenEventsPages.

#include "specimens/screens/SpecimenProfileScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"
#include "specimens/Batches.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/screens/SpecimenProfileWidgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace mb::specimens {

// The order matters: the pages go into the stack first, since the builders' headers look them up,
// then the buttons are made, and start() fills the widgets once they all exist.
SpecimenProfileScreen::SpecimenProfileScreen(ScreenContext& context,
                                             const SpecimenProfileContract::Args& args,
                                             const ProgramServices& services, QWidget* parent)
    : Screen(context, kName, parent), services_(services),
      guide_([drives = services.drives] { return drives ? *drives : volumes::DriveTable(); }, services.links)
{
    setWindowFlags(kCloseBoxOnly);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    for (int i = 1; i <= 7; ++i) {
        auto* p = new QWidget(pages_);
        p->setObjectName(QStringLiteral("Page%1").arg(i));
        pages_->addWidget(p);
    }
    buildDetails(pages_->widget(0));
    buildLocation(pages_->widget(1));
    buildNotes(pages_->widget(2));
    buildSupplier(pages_->widget(3));
    buildBatch(pages_->widget(4));
    buildEvents(pages_->widget(5));
    buildPots(pages_->widget(6));

    // The order of names and captions must match the pages: button i opens page i + 1, setcolors
    // marks by the same index, and start() and startAdding() hide the last buttons by number.
    const char* names[] = {"cmdDETAILS", "cmdLOCATION", "cmdREMARKS", "cmdSUPPLIER",
                           "cmdBatch",   "cmdEVENTS",   "cmdPotHist"};
    const char* captions[] = {"Specimen Profile", "Location",   "Specimen Notes", "Supplier", "Batch",
                              "Specimen Events",  "Pot History"};
    auto* frame = new QVBoxLayout;
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = pushButton(this, QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]));
        pageButtons_.append(b);
        frame->addWidget(b);
    }
    connect(pageButtons_[0], &QPushButton::clicked, this, [this] { showPage(1); });
    // Location, Batch, Events and Pot History go through methods of their own instead of a plain
    // page switch; locationButton, for one, also checks the selection and shows the area's notes.
    connect(pageButtons_[1], &QPushButton::clicked, this, &SpecimenProfileScreen::locationButton);
    connect(pageButtons_[2], &QPushButton::clicked, this, [this] { showPage(3); });
    connect(pageButtons_[3], &QPushButton::clicked, this, [this] { showPage(4); });
    connect(pageButtons_[4], &QPushButton::clicked, this, &SpecimenProfileScreen::batchButton);
    connect(pageButtons_[5], &QPushButton::clicked, this, &SpecimenProfileScreen::eventsButton);
    connect(pageButtons_[6], &QPushButton::clicked, this, &SpecimenProfileScreen::potHistButton);
    frame->addSpacing(12);
    add_ = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    change_ = pushButton(this, QStringLiteral("SMCHANGE"), QStringLiteral("Apply Changes"));
    delete_ = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete Specimen"));
    connect(add_, &QPushButton::clicked, this, &SpecimenProfileScreen::add);
    connect(change_, &QPushButton::clicked, this, &SpecimenProfileScreen::applyChanges);
    connect(delete_, &QPushButton::clicked, this, &SpecimenProfileScreen::deleteSpecimen);
    for (QPushButton* b : {add_, change_, delete_})
        frame->addWidget(b);
    frame->addStretch(1);
    auto* home = homeButton(*this);
    auto* menu = menuButton(*this);
    auto* tutorial = tutorialButton(*this);
    QPushButton* help = helpButton(this, QStringLiteral("HELP23"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    // A second close button, which start() hides and applyChanges() shows once a change has been
    // saved.
    close2_ = pushButton(this, QStringLiteral("cmdClose2"), QStringLiteral("Close"));
    wireCloseButton(close2_);
    frame->addLayout(ui::row({home, menu}));
    for (QPushButton* b : {tutorial, help, close2_, closeButton})
        frame->addWidget(b);

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(flag());
    auto* right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(pages_, 1);
    help_ = wireScreenHelp(
        *this, kGuideCode, kGuideCode,
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);
    right->addLayout(screenHelpRow(help_, nullptr, nullptr));
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(frame);
    layout->addLayout(right, 1);

    start(args);
    resize(980, 700);
    finishInit();
    // The first text of each pair is the object name a control was given when it was built, such
    // as applyGR on the location page. Renaming a control there means changing it here too.
    helpDrop_ = new HelpDrop(*this, help,
                             {{QStringLiteral("DELETE"), QStringLiteral("ZK100S2322")},
                              {QStringLiteral("cmdDETAILS"), QStringLiteral("ZK100S2305")},
                              {QStringLiteral("cmdREMARKS"), QStringLiteral("ZK100S2304")},
                              {QStringLiteral("cmdEVENTS"), QStringLiteral("ZK100S2304")},
                              {QStringLiteral("cmdBatch"), QStringLiteral("ZK100S2303")},
                              {QStringLiteral("GARDREF"), QStringLiteral("ZK100S2321")},
                              {QStringLiteral("SugGARDREF"), QStringLiteral("ZK100S2302")},
                              {QStringLiteral("GETgr"), QStringLiteral("ZK100S2306")},
                              {QStringLiteral("GETso"), QStringLiteral("ZK100S2307")},
                              {QStringLiteral("SPLIT"), QStringLiteral("ZK100S2308")},
                              {QStringLiteral("cmdNewPlant"), QStringLiteral("ZK100S2308")},
                              {QStringLiteral("cmdDelHist"), QStringLiteral("ZK100S2322")},
                              {QStringLiteral("cmdshowHist"), QStringLiteral("ZK100S2322")},
                              {QStringLiteral("SugBatchRef"), QStringLiteral("ZK100S2301")},
                              {QStringLiteral("BaSMNSx"), QStringLiteral("ZK100S2314")},
                              {QStringLiteral("batchnotes"), QStringLiteral("ZK100S2315")},
                              {QStringLiteral("BATCHCHANGE"), QStringLiteral("ZK100S2316")},
                              {QStringLiteral("BatchQty"), QStringLiteral("ZK100S2317")},
                              {QStringLiteral("applyGR"), QStringLiteral("ZK100S2310")},
                              {QStringLiteral("cmdBack"), QStringLiteral("ZK100S2310")},
                              {QStringLiteral("remarks"), QStringLiteral("ZK100S2311")},
                              {QStringLiteral("applySO"), QStringLiteral("ZK100S2313")},
                              {QStringLiteral("EditArea"), QStringLiteral("ZK100S2309")},
                              {QStringLiteral("EditGR"), QStringLiteral("ZK100S2312")},
                              {QStringLiteral("EVSx"), QStringLiteral("ZK100S2314")},
                              {QStringLiteral("POTHx"), QStringLiteral("ZK100S2314")},
                              {QStringLiteral("EVENTnotes"), QStringLiteral("ZK100S2315")},
                              {QStringLiteral("addNewEV"), QStringLiteral("ZK100S2304")},
                              {QStringLiteral("cmdAddTask"), QStringLiteral("ZK100S2304")}});
}

// The helper was given a reference to this screen, so it is deleted here, while the screen's
// members and child widgets still exist.
SpecimenProfileScreen::~SpecimenProfileScreen()
{
    delete helpDrop_;
}

// The services are captured by value, so the factory may outlive the object it was given. The
// argument map is turned into typed arguments at each opening.
ScreenFactory SpecimenProfileScreen::factory(const ProgramServices& services)
{
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpecimenProfileScreen>(context, SpecimenProfileContract::Args::fromMap(args),
                                                       services, parent);
    };
}

// Builds the same three boxes for each page that asks and adds them to shared lists, so that
// loading a specimen can set the plant, name and accession texts on all of those pages in one
// call. The page number counts from 1.
QWidget* SpecimenProfileScreen::pageHeader(int page)
{
    QWidget* p = pages_->widget(page - 1);
    auto* w = new QWidget(p);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    QLineEdit* plant = shownBox(w, QStringLiteral("hdrPlant"), {});
    QLineEdit* name = shownBox(w, QStringLiteral("hdrName"), {});
    QLineEdit* ref = shownBox(w, QStringLiteral("hdrGardref"), {});
    g->addWidget(plant, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Specimen Name"), w), 1, 0);
    g->addWidget(name, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Accession No"), w), 1, 2);
    g->addWidget(ref, 1, 3);
    headerPlant_.append(plant);
    headerName_.append(name);
    headerRef_.append(ref);
    return w;
}

// ---- opening and loading

void SpecimenProfileScreen::start(const SpecimenProfileContract::Args& args)
{
    Session& s = session();
    const db::Database& db = s.data();
    // Filling the fields fires their change signals. While this flag is set signalChange ignores
    // them, so merely opening a specimen does not offer Apply Changes.
    loading_ = true;
    adding_ = args.adding;
    plantno_ = args.plantno;
    // When changing, the plant comes from the specimen's own record; if that cannot be read, the
    // number passed in stands. This has to be settled before the name, type and count look-ups
    // below, which all use plantno_.
    if (!adding_)
        if (const auto row = readSpecimen(db, args.specimen))
            plantno_ = row->plantno;
    plantRecno_ = plantRecord(db, plantno_);
    plantdata::NameSwitches names;
    names.full = names.division = names.pbr = names.awards = names.symbols = true;
    pna_ = plantdata::getPlname(db, plantno_, names, plantdata::NamePreferences::from(s),
                                plantdata::SubspeciesTypes::load(db))
               .trimmed();
    oLasts1Year_ = plantTypeLastsOneYear(db, plantno_);
    setWindowTitle(QStringLiteral("ZK100S23"));

    ui::setShown({showFromSH_, showToSH_, hShowFromSH_, hShowToSH_}, southern());
    setvizstyle();
    origs_ = originRows(db);
    fillorigs(-1);
    offerStyles_ = stylesOffered(s);
    styles_ = styleRows(db, offerStyles_);
    for (const StyleRow& r : styles_)
        stylsx_->addItem(r.text);
    // A combo box makes the first item added to it current, so the choice is cleared again here.
    stylsx_->setCurrentIndex(-1);
    ui::setShown({lblStyle_, stylsx_, clearStyle_}, offerStyles_);
    plantNum_->setText(QStringLiteral("Plant No: %1").arg(plantno_));
    // The sources and, further down, the gardeners must be listed before getprofile or startAdding
    // runs, because those select rows in the lists and do not fill them.
    fillsrcs(QLatin1Char('A'));
    plantName_->setText(pna_);
    ui::setTexts(headerPlant_, pna_);
    // Without styles the pot history page is out of reach: its button is hidden and the page
    // itself disabled.
    if (!offerStyles_) {
        pageButtons_[6]->hide();
        pages_->widget(6)->setEnabled(false);
    }
    close2_->hide();
    fillGardeners();
    if (adding_) {
        startAdding(args);
    } else {
        param1_->setText(s.param1());
        param2_->setText(s.param2());
        if (!getprofile(args.specimen)) {
            // The specimen has gone: nothing to show or change.
            ui::setShown({change_, delete_, split_}, false);
        }
    }
    // Loading ends only after both branches have filled the form; hiding the button then gives the
    // screen a start with nothing pending.
    loading_ = false;
    change_->hide();

    // The page argument is not a plain page number: 5 opens page 3 and 6 goes through
    // eventsButton. Whatever does not fit falls back to page 1, such as 6 while adding or 99 while
    // changing. A 4 opens page 4 as it is.
    const int page = args.page;
    if (page == 5) {
        showPage(3);
    } else if (page == 6 && !adding_) {
        eventsButton();
    } else if (page == 99 && adding_) {
        purchaseDT_->setDate(s.today);
        showPage(1);
        useLast();
    } else {
        showPage(page >= 1 && page <= 7 && !(adding_ && page >= 5) ? page : 1);
    }
}

// Presets a new specimen. It runs while loading_ is set and after the gardeners have been listed.
void SpecimenProfileScreen::startAdding(const SpecimenProfileContract::Args& args)
{
    Session& s = session();
    ui::setShown({lblBatchRef_, batchRef_, sugBatchRef_, lblBatchOptMsg_, batchnoMsg_}, false);
    countsmns();
    grname_->setText(ui::kNoGardener);
    purchaseDT_->setDate(s.today);
    qty_->setValue(1);
    costQty_->setValue(1);
    sellQty_->setValue(1);
    lasts1year_->setChecked(oLasts1Year_);
    setSeason(showFrom_, 0);
    setSeason(showTo_, 0);

    // With no gardener passed, or none on file, no place is preset and the no-gardener text set
    // above stays.
    if (args.grno != 0 && s.gr.size() > 0) {
        // rowOf gives 0 for a number that is not listed, and max turns that into 1, the first row.
        // The area is found the same way, but only after gardenerChosen has listed this gardener's
        // areas.
        gardenerChosen(std::max(1, rowOf(s.gr, args.grno)), false);
        const int areaRow = std::max(1, rowOf(areas_, args.gnareacd));
        areaxx_->setCurrentRow(areaRow - 1);
        // Takes the selected rows as if Select had been clicked. That is what sets newGrno_, so
        // the tests on gardener 7 and 8 must come after it.
        applyLocation();
        if (newGrno_ == 7 || newGrno_ == 8) {
            if (const auto ref = suggestBatchRef(s.data(), plantno_, s.today, batchRef_->text()))
                batchRef_->setText(*ref);
            sugBatchRef_->hide();
            lblBatchOptMsg_->hide();
        }
    }
    // The preset origin depends on the gardener just applied: chooseOrigin gets 1 for gardener 8
    // and 4 otherwise. With no origins listed nothing is chosen.
    if (!origs_.isEmpty()) {
        origsx_->setCurrentIndex(0);
        chooseOrigin(newGrno_ == 8 ? 1 : 4);
    }
    if (style_.accstyleno == 1 || style_.accstyleno == 2)
        getgardref(false);

    // A specimen not yet saved has no record to split, change or delete, and its events and pot
    // history cannot be opened.
    ui::setShown({split_, change_, delete_, pageButtons_[5], pageButtons_[6]}, false);
    add_->show();
    param1_->setText(QStringLiteral("Who has it?"));
    param2_->setText(QStringLiteral("Where is it?"));
    if (oLasts1Year_)
        setviz1year(true);
    else
        setvizshowto(false);
    transplanted_->hide();
    setvizhist(false);
}

// Loads one record into all pages and keeps its stored values for the later save. The record is
// read before any field is touched, so when it has gone the form stays as it was and the caller
// gets false.
bool SpecimenProfileScreen::getprofile(qint64 recno)
{
    Session& s = session();
    const db::Database& db = s.data();
    const auto row = readSpecimen(db, recno);
    if (!row) {
        prompter().warn(QStringLiteral("This specimen is no longer in the database"));
        return false;
    }
    // The old flag is put back at the end instead of being cleared. Called from start() it must
    // stay true, as loading goes on there; called from applyChanges() it returns to false.
    const bool wasLoading = std::exchange(loading_, true);
    specimenno_ = row->specimenno;
    // Three cases follow: no batch, where the batch fields are emptied and hidden; a batch on
    // file, whose reference is shown but locked; and a number without a record, where oBatchrecno_
    // stays 0 and the reference reads ERROR.
    oBatchrecno_ = 0;
    obatchno_ = row->batchno;
    if (row->batchno == 0) {
        batchRef_->clear();
        batchRef_->setEnabled(true);
        batchnoMsg_->clear();
        ui::setShown({lblBatchRef_, batchRef_, sugBatchRef_, lblBatchOptMsg_, batchnoMsg_}, false);
    } else if (const auto batch = batchByNumber(db, row->batchno)) {
        oBatchrecno_ = batch->recno;
        batchnoMsg_->setText(QStringLiteral("Batchno: %1").arg(batch->batchno));
        batchRef_->setText(batch->batchref);
        batchRef_->setEnabled(false);
        batchQty_->setValue(batch->batchqty);
        storedBatchQty_ = batch->batchqty;
        ui::setShown({lblBatchRef_, batchRef_, batchnoMsg_}, true);
    } else {
        warning(QStringLiteral("Error: Batch Record not found in BATCHES"));
        batchRef_->setText(QStringLiteral("ERROR"));
        batchRef_->setEnabled(true);
        batchnoMsg_->clear();
        lblBatchRef_->show();
        batchRef_->show();
    }
    // The values as stored, kept apart from the editable fields. loaded() hands most of them to
    // the save, so that it can tell what the record held before the user's changes.
    hrecno_ = row->recno;
    ogrno_ = row->grno;
    ognareacd_ = row->gnareacd;
    oqty_ = row->smnsqty;
    storedName_ = row->specimende;
    storedPurchase_ = row->purchasedt;
    countsmns();
    plantNum_->setText(QStringLiteral("Plant No: %1/%2").arg(plantno_).arg(row->specimenno));

    name_->setText(row->specimende);
    gardref_->setText(row->gardref);
    cost_->setValue(row->cost);
    orderCd_->setText(row->ordercd);
    seedsown_->setValue(row->seedsown);
    qty_->setValue(row->smnsqty);
    costQty_->setValue(row->costqty);
    sellQty_->setValue(row->sellqty);
    showDate(purchaseDT_, row->purchasedt);
    sellPrice_->setValue(row->sellprice);
    height_->setText(row->smnheight);
    spread_->setText(row->smnspread);
    showDate(plantedDT_, row->planteddt);
    perished_->setChecked(row->perished);
    removed_->setChecked(row->removed);
    didnotgerm_->setChecked(row->didnotgerm);
    lasts1year_->setChecked(row->lasts1year);
    smnYear_->setText(QString::number(row->smnyear));
    acqNo_->setText(QString::number(row->acqno));
    seqCd_->setText(row->smnseqcd);
    seqNo_->setText(QString::number(row->smnseqno));
    remarks_->setPlainText(row->remarks);
    // The boxes are enabled and shown again first, because an earlier load of this form may have
    // locked them for a specimen that did not germinate.
    perished_->setEnabled(true);
    removed_->setEnabled(true);
    lasts1year_->show();
    // A specimen marked removed, perished or not germinated is tested for first, so one that also
    // lasts one year is laid out as ended. If it did not germinate, the perished and removed boxes
    // are locked as well.
    if (row->removed || row->perished || row->didnotgerm) {
        perished_->show();
        removed_->show();
        setvizshowto(true);
        if (row->didnotgerm) {
            perished_->setEnabled(false);
            removed_->setEnabled(false);
            lasts1year_->hide();
        }
    } else if (row->lasts1year) {
        setviz1year(true);
    } else {
        perished_->show();
        removed_->show();
        setvizshowto(false);
    }
    setSeason(showFrom_, row->showfrom);
    setSeason(showTo_, row->showto);
    ui::setTexts(headerName_, row->specimende);
    ui::setTexts(headerRef_, row->gardref);

    // The stored supplier number is kept even when the source is not listed. Only the name then
    // shows that the details are missing, and a save passes on the same number.
    suppliercd_ = row->suppliercd;
    if (row->suppliercd == 0)
        suppName_->clear();
    else if (!chooseSource(row->suppliercd))
        suppName_->setText(ui::kDetailsMissing);

    newGrno_ = 0;
    newArea_ = 0;
    areaname_->clear();
    // A stored gardener of 0, or one no longer listed, leaves newGrno_ and newArea_ at 0 and no
    // gardener row current.
    if (const int grRow = rowOf(s.gr, QVariant(row->grno)); row->grno != 0 && grRow > 0) {
        gardenerChosen(grRow, false);
        grname_->setText(textAt(s.gr, grRow));
        // The stored pair stays whole: an area missing from the list keeps
        // its code, so a save never leaves the gardener without an area.
        newGrno_ = row->grno;
        newArea_ = row->gnareacd;
        // The notes are shown only when the area was found; silently, since the user has clicked
        // nothing.
        if (showArea(row->gnareacd))
            areaClicked(false);
    } else {
        grxx_->setCurrentRow(-1);
        grname_->setText(ui::kGardenerMissing);
    }
    chooseOrigin(row->origincd);
    // chooseOrigin may end on a row with another code. Clearing the choice then keeps form() from
    // passing on an origin the record never had. originChosen runs after this, so it sees the
    // final choice.
    if (origsx_->currentIndex() >= 0 && origs_[origsx_->currentIndex()].code != row->origincd)
        origsx_->setCurrentIndex(-1);
    originChosen();
    // Starts from no choice, so a style code that is not in the list shows as blank instead of as
    // some other style.
    stylsx_->setCurrentIndex(-1);
    if (offerStyles_) {
        for (int i = 0; i < styles_.size(); ++i)
            if (styles_[i].code == row->stylecd)
                stylsx_->setCurrentIndex(i);
    } else {
        stylsx_->setCurrentIndex(0);
    }
    add_->hide();
    lblBatchOptMsg_->hide();
    sugBatchRef_->hide();
    // Delete belongs to the details page. Page 0 means that the stack has no current page.
    delete_->setVisible(page() == 1 || page() == 0);
    split_->show();
    calctotals();

    // Having a first history row ticks the transplanted box and shows the history seasons. Without
    // one the record number and both seasons are 0.
    const auto hist = firstHistoryRow(db, plantno_, row->specimenno);
    oHistRecno_ = hist ? hist->recno : 0;
    transplanted_->show();
    transplanted_->setChecked(hist.has_value());
    setvizhist(hist.has_value());
    setSeason(hShowFrom_, hist ? hist->showfrom : 0);
    setSeason(hShowTo_, hist ? hist->showto : 0);
    // Events listed for an earlier load no longer count as filled for this one.
    eventsFilled_ = false;
    loading_ = wasLoading;
    change_->hide();
    return true;
}

// Writes the count to the window title and the mode line. The count is read from the database, so
// a specimen still being added is not in it. adding_ and plantno_ must be set beforehand.
void SpecimenProfileScreen::countsmns()
{
    const int n = countSpecimens(session().data(), plantno_);
    const QString text = QStringLiteral("This plant has %1 Specimen Profiles").arg(n);
    setWindowTitle(QStringLiteral("ZK100S23    ") + text);
    modemsg_->setText(
        (adding_ ? QStringLiteral("Adding a Specimen") : QStringLiteral("Changing a Specimen")) +
        QString(15, QLatin1Char(' ')) + text);
}

// Turns the stack's index, counted from 0, into a page number counted from 1; with no current
// page, -1 becomes 0.
int SpecimenProfileScreen::page() const
{
    return pages_->currentIndex() + 1;
}

void SpecimenProfileScreen::showPage(int page)
{
    pages_->setCurrentIndex(page - 1);
    // While adding, Delete stays hidden as startAdding left it. Page 7 leaves the button as it
    // was: coming from page 1 it stays shown, coming from page 3 it stays hidden.
    if (!adding_) {
        if (page == 1)
            delete_->show();
        else if (page != 7)
            delete_->hide();
    }
    setcolors(page);
}

void SpecimenProfileScreen::setcolors(int page)
{
    for (int i = 0; i < pageButtons_.size(); ++i)
        ui::markChosen(pageButtons_[i], i == page - 1);
}

// Any setting other than N counts as southern, an empty one included.
bool SpecimenProfileScreen::southern() const
{
    return session().hemisphere != QLatin1String("N");
}

QDate SpecimenProfileScreen::dateIn(const DateBox* box) const
{
    return box->date();
}

void SpecimenProfileScreen::showDate(DateBox* box, const QDate& d) const
{
    box->setDate(d);
}

// The planting date is checked only once the purchase date has passed, so one bad date is dealt
// with at a time. On failure page 1 is brought up, since the save may have been asked for from
// another page.
bool SpecimenProfileScreen::datesChecked()
{
    if (purchaseDT_->check(prompter()) && plantedDT_->check(prompter()))
        return true;
    showPage(1);
    return false;
}

void SpecimenProfileScreen::warning(const QString& text)
{
    prompter().message(text, QStringLiteral("Warning"), Icon::Question);
}

bool SpecimenProfileScreen::discardChanges()
{
    return prompter().askYesNo(QStringLiteral("Discard changes?"), QStringLiteral("Warning"));
}

// Offers Apply Changes only for a loaded record: not while adding, not while fields are being
// filled, and not when hrecno_ is 0. This lets shared code such as applyLocation call it in every
// mode.
void SpecimenProfileScreen::signalChange()
{
    if (!adding_ && !loading_ && hrecno_ != 0)
        change_->show();
}

// The buttons themselves hold the state: one not hidden means unsaved work. isHidden is used
// because isVisible is also false for a button whose page is not on top. While adding, Add is
// shown throughout, so closing asks even if nothing was typed.
bool SpecimenProfileScreen::changesPending() const
{
    return !add_->isHidden() || !change_->isHidden() || !batchChange_->isHidden();
}

bool SpecimenProfileScreen::mayClose()
{
    if (inQuitChain() || !changesPending())
        return true;
    if (discardChanges())
        return true;
    cancelQuitChain();
    return false;
}

// Once the user has agreed, the leaving property is set before the base class runs, so a close
// event that follows does not ask a second time. closeEvent does the same for the other way out.
void SpecimenProfileScreen::reject()
{
    if (!property("leaving").toBool() && !mayClose())
        return;
    setProperty("leaving", true);
    Screen::reject();
}

void SpecimenProfileScreen::closeEvent(QCloseEvent* e)
{
    if (!property("leaving").toBool() && !mayClose()) {
        // Ignoring the event is what keeps the window open when the user chooses not to discard.
        e->ignore();
        return;
    }
    setProperty("leaving", true);
    Screen::closeEvent(e);
}

// Only shows, hides or moves focus; it swallows nothing itself, and each event goes on to the base
// class.
bool SpecimenProfileScreen::eventFilter(QObject* watched, QEvent* e)
{
    // arx_ goes away when it loses the focus. That is why the next branch gives it the focus as
    // the mouse leaves the find control: without it there would be no focus to lose, and the list
    // would stay open.
    if (watched == arx_ && e->type() == QEvent::FocusOut) {
        arx_->hide();
    } else if ((watched == findGA_ || watched == findSO_) && e->type() == QEvent::Leave &&
               arx_->isVisible()) {
        // The batch suggestion is offered on entering the field only when changing a specimen that
        // has no batch record.
        arx_->setFocus();
    } else if (watched == batchRef_ && e->type() == QEvent::FocusIn && oBatchrecno_ == 0 &&
               adding_ == false) {
        sugBatchRef_->show();
        lblBatchOptMsg_->show();
    } else if (qobject_cast<QLineEdit*>(watched) &&
               (watched == showFrom_ || watched == showTo_ || watched == hShowFrom_ || watched == hShowTo_ ||
                watched == showFromSH_ || watched == showToSH_ || watched == hShowFromSH_ ||
                watched == hShowToSH_)) {
        if (e->type() == QEvent::Enter)
            showMsg_->show();
        else if (e->type() == QEvent::Leave || e->type() == QEvent::MouseButtonPress)
            showMsg_->hide();
    }
    return Screen::eventFilter(watched, e);
}

// ---- saves

SpecimenForm SpecimenProfileScreen::form() const
{
    // Collects the screen's state into one value for the save. Fields with no valid choice, such
    // as an origin at index -1, are not assigned and keep the form's own default.
    SpecimenForm f;
    f.plantno = plantno_;
    f.gardref = gardref_->text();
    f.specimende = name_->text();
    f.purchasedt = dateIn(purchaseDT_);
    f.planteddt = dateIn(plantedDT_);
    f.smnsqty = qty_->value();
    f.cost = cost_->value();
    f.costqty = costQty_->value();
    f.sellprice = sellPrice_->value();
    f.sellqty = sellQty_->value();
    f.seedsown = seedsown_->value();
    f.ordercd = orderCd_->text();
    f.smnheight = height_->text();
    f.smnspread = spread_->text();
    f.remarks = remarks_->toPlainText();
    if (const int i = origsx_->currentIndex(); i >= 0 && i < origs_.size())
        f.origincd = origs_[i].code;
    f.stylesOffered = offerStyles_;
    if (const int i = stylsx_->currentIndex(); offerStyles_ && i >= 0 && i < styles_.size())
        f.stylecd = styles_[i].code;
    // Place and supplier come from what Select last applied or the record held, not from the rows
    // now current on their pages.
    f.grno = newGrno_;
    f.gnareacd = newArea_;
    f.suppliercd = suppliercd_;
    // Empty or non-numeric text turns into 0 for the year and the two numbers.
    f.accession = {gardref_->text(), smnYear_->text().toInt(), acqNo_->text().toInt(), seqCd_->text(),
                   seqNo_->text().toInt()};
    f.showfrom = season(showFrom_);
    f.showto = season(showTo_);
    f.perished = perished_->isChecked();
    f.removed = removed_->isChecked();
    f.didnotgerm = didnotgerm_->isChecked();
    f.lasts1year = lasts1year_->isChecked();
    f.batchref = batchRef_->text();
    f.batchQty = batchQty_->value();
    f.histFrom = season(hShowFrom_);
    f.histTo = season(hShowTo_);
    return f;
}

// Hands over what getprofile stored, so it is only as fresh as the last load. A batch number whose
// record was not found goes out with batchRecno 0.
SpecimenLoaded SpecimenProfileScreen::loaded() const
{
    SpecimenLoaded l;
    l.recno = hrecno_;
    l.ogrno = ogrno_;
    l.ognareacd = ognareacd_;
    l.oqty = oqty_;
    l.name = storedName_;
    l.batchno = obatchno_;
    l.batchRecno = oBatchrecno_;
    l.histRecno = oHistRecno_;
    return l;
}

// Looks on the details page only. A name not found there, or an empty one, leaves both page and
// focus alone.
void SpecimenProfileScreen::focusControl(const QString& name)
{
    if (name.isEmpty())
        return;
    if (auto* w = pages_->widget(0)->findChild<QWidget*>(name)) {
        showPage(1);
        w->setFocus();
    }
}

// Puts showto and the quantity from the form that went through the save back on screen, even when
// the save failed. Loading is set meanwhile so that this does not count as an edit. After a
// failure the focus goes to the control named in the outcome.
bool SpecimenProfileScreen::showSaved(const SpecimenForm& f, const SaveOutcome& o)
{
    const bool wasLoading = std::exchange(loading_, true);
    setSeason(showTo_, f.showto);
    qty_->setValue(f.smnsqty);
    loading_ = wasLoading;
    if (!o.saved)
        focusControl(o.focus);
    return o.saved;
}

// Sets one of the three flags and clears the others, so the last action is the one reported: a
// change followed by a delete tells the caller only of the delete. The remaining result fields
// keep their values.
void SpecimenProfileScreen::tellCaller(qint64 recno, Saved what)
{
    wf_.smnRecno = recno;
    wf_.wasadded = what == Saved::Added;
    wf_.wasEdited = what == Saved::Edited;
    wf_.wasdeleted = what == Saved::Deleted;
    setResults(wf_);
}

// After an add the Add button is still shown and would count as unsaved work, so leaving is marked
// first to keep the discard question away.
void SpecimenProfileScreen::closeQuietly()
{
    setProperty("leaving", true);
    accept();
}

// A bad date or a refused save returns before the caller is told anything, and the screen stays
// open with the entries in place.
void SpecimenProfileScreen::add()
{
    if (!datesChecked())
        return;
    SpecimenForm f = form();
    const SaveOutcome o = addSpecimen(session(), prompter(), f);
    if (!showSaved(f, o))
        return;
    tellCaller(o.recno, Saved::Added);
    closeQuietly();
}

void SpecimenProfileScreen::applyChanges()
{
    if (!datesChecked())
        return;
    SpecimenForm f = form();
    // The save gets both the form as edited and the values as loaded, so it can compare the two.
    const SaveOutcome o = changeSpecimen(session(), prompter(), f, loaded());
    if (!showSaved(f, o))
        return;
    tellCaller(o.recno, Saved::Edited);
    // The screen stays open, so the record is read again to renew the stored values; a second
    // Apply Changes would otherwise compare against the state before the first. The messages come
    // after the reload, when the form already shows what was saved.
    getprofile(hrecno_);
    change_->hide();
    changedMessages(prompter(), o, f.showfrom);
    close2_->show();
}

void SpecimenProfileScreen::deleteSpecimen()
{
    // The namespace is needed because the method's own name hides the free function. If nothing
    // was deleted the screen stays open and the caller is told nothing.
    if (!specimens::deleteSpecimen(session(), prompter(), loaded()).saved)
        return;
    tellCaller(hrecno_, Saved::Deleted);
    closeQuietly();
}

} // namespace mb::specimens
