#include "specimens/screens/SpecimenProfileScreen.h"

#include "events/screens/OriginsContract.h"
#include "events/screens/SpecimenEventsContract.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/TutorialContract.h"
#include "gardens/screens/AreaEditorContract.h"
#include "gardens/screens/GardensAreasContract.h"
#include "gardens/screens/ProfileEditorContract.h"
#include "photostore/PhotoFinder.h"
#include "plantdata/Months.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"
#include "specimens/Batches.h"
#include "specimens/Seasons.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/screens/AccessionStyleContract.h"
#include "specimens/screens/BatchSplitContract.h"
#include "specimens/screens/NewCultivarContract.h"
#include "specimens/screens/SpecimenSplitContract.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace mb::specimens {

namespace {

const QString kNoGardener = QStringLiteral("Who has this new specimen? Click the Get button.");
const QString kGardenerMissing = QStringLiteral("Who has this new plant? Click the Get button.");
const QString kDetailsMissing = QStringLiteral("Details Missing in File");
const QString kNotSaved = QStringLiteral("Changes have not been saved\n\nApply Changes and try again");

QLineEdit* box(QWidget* parent, const QString& name, bool readOnly = false)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(readOnly);
    if (readOnly)
        b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QSpinBox* count(QWidget* parent, const QString& name)
{
    auto* b = new QSpinBox(parent);
    b->setObjectName(name);
    b->setRange(0, 9999);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return b;
}

QDoubleSpinBox* amount(QWidget* parent, const QString& name)
{
    auto* b = new QDoubleSpinBox(parent);
    b->setObjectName(name);
    b->setRange(0, 999999.99);
    b->setDecimals(2);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return b;
}

QCheckBox* flagBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

// The up and down arrows of a season box, as one control.
QWidget* arrows(QWidget* parent, const QString& name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    for (const char* which : {"up", "down"}) {
        auto* b = new QToolButton(w);
        b->setObjectName(QString::fromLatin1(which));
        b->setArrowType(QLatin1String(which) == QLatin1String("up") ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        v->addWidget(b);
    }
    return w;
}

QToolButton* arrowButton(QWidget* arrowsControl, const char* which)
{
    return arrowsControl->findChild<QToolButton*>(QString::fromLatin1(which));
}

QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& tip, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setText(text);
    return b;
}

int rowOfKey(const PickList& list, const QVariant& key)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].key == key)
            return i + 1;
    return 0;
}

} // namespace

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
    connect(pageButtons_[1], &QPushButton::clicked, this, [this] {
        showPage(2);
        areaClicked(true);
    });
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
    auto* home = pushButton(this, QStringLiteral("cmdHome"), QStringLiteral("H"));
    wireHomeButton(home);
    auto* menu = pushButton(this, QStringLiteral("cmdMenu"), QStringLiteral("M"));
    wireQuitButton(menu);
    auto* tutorial = pushButton(this, QStringLiteral("TUT"), QStringLiteral("Tutorial"));
    tutorial->setVisible(session().tutison);
    connect(tutorial, &QPushButton::clicked, this, [this] { openPlain<TutorialContract>({formName()}); });
    QPushButton* help = pushButton(this, QStringLiteral("HELP23"), QStringLiteral("?"));
    help->setToolTip(QStringLiteral("Click and Drag for Help"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    close2_ = pushButton(this, QStringLiteral("cmdClose2"), QStringLiteral("Close"));
    wireCloseButton(close2_);
    auto* quits = new QHBoxLayout;
    for (QPushButton* b : {home, menu})
        quits->addWidget(b);
    frame->addLayout(quits);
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

SpecimenProfileScreen::~SpecimenProfileScreen()
{
    delete helpDrop_;
}

ScreenFactory SpecimenProfileScreen::factory(const ProgramServices& services)
{
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpecimenProfileScreen>(context, SpecimenProfileContract::Args::fromMap(args),
                                                       services, parent);
    };
}

QWidget* SpecimenProfileScreen::pageHeader(int page)
{
    QWidget* p = pages_->widget(page - 1);
    auto* w = new QWidget(p);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    QLineEdit* plant = box(w, QStringLiteral("hdrPlant"), true);
    QLineEdit* name = box(w, QStringLiteral("hdrName"), true);
    QLineEdit* ref = box(w, QStringLiteral("hdrGardref"), true);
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

// ---- building the pages

void SpecimenProfileScreen::buildDetails(QWidget* p)
{
    plantName_ = box(p, QStringLiteral("PlantName"), true);
    plantNum_ = box(p, QStringLiteral("cPlantNum"), true);
    modemsg_ = box(p, QStringLiteral("modemsg"), true);

    gardref_ = box(p, QStringLiteral("GARDREF"));
    gardref_->setMaxLength(kAccessionWidth);
    sugGardref_ = pushButton(p, QStringLiteral("SugGARDREF"), QStringLiteral("*"));
    sugGardref_->setToolTip(QStringLiteral("Auto refresh Accession No"));
    auto* getStyle = pushButton(p, QStringLiteral("cmdGetStyle"), QStringLiteral("Style Options"));
    getStyle->setToolTip(QStringLiteral("Choose a style for Accession Numbers"));
    lblAcqNo_ = label(p, QStringLiteral("lblAcqNo"), QStringLiteral("Acquisition No"));
    acqNo_ = box(p, QStringLiteral("AcqNo"));
    acqNo_->setValidator(new QIntValidator(0, 9999, acqNo_));
    lblSeqCd_ = label(p, QStringLiteral("lblSmnSeqCd"), QStringLiteral("Acqn.ID"));
    seqCd_ = box(p, QStringLiteral("smnSeqCd"));
    seqCd_->setMaxLength(1);
    lblSeqNo_ = label(p, QStringLiteral("lblSmnSeqNo"), QStringLiteral("Smn.No"));
    seqNo_ = box(p, QStringLiteral("smnSeqNo"));
    seqNo_->setValidator(new QIntValidator(0, 999, seqNo_));
    smnYear_ = box(p, QStringLiteral("smnYear"));
    smnYear_->hide();

    purchaseDT_ = box(p, QStringLiteral("purchaseDT"));
    auto* todayPuD = pushButton(p, QStringLiteral("cmdTodayPuD"), QStringLiteral("Today"));
    auto* clearPD = pushButton(p, QStringLiteral("cmdClearPD"), QStringLiteral("X"));
    plantedDT_ = box(p, QStringLiteral("PlantedDT"));
    auto* todayPltd = pushButton(p, QStringLiteral("cmdTodayPltd"), QStringLiteral("Today"));
    auto* clearPltd = pushButton(p, QStringLiteral("Command4"), QStringLiteral("X"));

    qty_ = count(p, QStringLiteral("smnsqty"));
    cost_ = amount(p, QStringLiteral("Cost"));
    costQty_ = count(p, QStringLiteral("CostQTY"));
    sellPrice_ = amount(p, QStringLiteral("sellprice"));
    sellQty_ = count(p, QStringLiteral("SellQTY"));
    lblCostQty_ = label(p, QStringLiteral("lblcostqty"), QStringLiteral("per quantity of"));
    totCost_ = label(p, QStringLiteral("lbltotcost"), QStringLiteral("Total cost"));
    totSell_ = label(p, QStringLiteral("lblTotSell"), QStringLiteral("Total Sale Value"));
    orderCd_ = box(p, QStringLiteral("OrderCD"));
    orderCd_->setMaxLength(10);
    orderCd_->hide();

    param1_ = label(p, QStringLiteral("param1"), QStringLiteral("Who has it?"));
    param2_ = label(p, QStringLiteral("param2"), QStringLiteral("Where is it?"));
    grname_ = box(p, QStringLiteral("grname"), true);
    areaname_ = box(p, QStringLiteral("Areaname"), true);
    auto* getGr = pushButton(p, QStringLiteral("GETgr"), QStringLiteral("Get"));
    auto* clearGr = pushButton(p, QStringLiteral("Cleargr"), QStringLiteral("X"));
    suppName_ = box(p, QStringLiteral("SUPPname"), true);
    auto* getSo = pushButton(p, QStringLiteral("GETso"), QStringLiteral("Get"));
    auto* clearSo = pushButton(p, QStringLiteral("ClearSO"), QStringLiteral("X"));

    origsx_ = new QComboBox(p);
    origsx_->setObjectName(QStringLiteral("ORIGSx"));
    auto* addOrig = pushButton(p, QStringLiteral("cmdAddOrig"), QStringLiteral("New"));
    auto* editOrig = pushButton(p, QStringLiteral("cmdEditOrig"), QStringLiteral("Edit"));
    auto* helpMeths = pushButton(p, QStringLiteral("cmdHelpMeths"), QStringLiteral("Help"));
    lblSeedSown_ = label(p, QStringLiteral("lblSeedSown"), QStringLiteral("Qty Seed Sown"));
    seedsown_ = count(p, QStringLiteral("seedsown"));
    lblSeed_ = label(p, QStringLiteral("lblSeed"), QStringLiteral("seed"));
    lblStyle_ = label(p, QStringLiteral("lblStyle"), QStringLiteral("Bonsai Style"));
    stylsx_ = new QComboBox(p);
    stylsx_->setObjectName(QStringLiteral("STYLSx"));
    clearStyle_ = pushButton(p, QStringLiteral("clearBonStyl"), QStringLiteral("X"));
    height_ = box(p, QStringLiteral("smnHeight"));
    spread_ = box(p, QStringLiteral("smnspread"));
    name_ = box(p, QStringLiteral("specimende"));
    name_->setMaxLength(40);

    lblBatchRef_ = label(p, QStringLiteral("lblBatchRef"), QStringLiteral("Batch Reference"));
    batchRef_ = box(p, QStringLiteral("BatchRef"));
    batchRef_->setMaxLength(kBatchRefWidth);
    batchRef_->installEventFilter(this);
    batchnoMsg_ = box(p, QStringLiteral("BatchnoMsg"), true);
    sugBatchRef_ = pushButton(p, QStringLiteral("SugBatchRef"), QStringLiteral("Suggest"));
    lblBatchOptMsg_ = label(p, QStringLiteral("lblBatchOptMsg"), QStringLiteral("Optional:- Read HELP --->"));

    findGA_ = box(p, QStringLiteral("FindGA"));
    findGA_->setPlaceholderText(QStringLiteral("Find location"));
    findSO_ = box(p, QStringLiteral("FindSo"));
    findSO_->setPlaceholderText(QStringLiteral("Find source (supplier)"));
    for (QLineEdit* b : {findGA_, findSO_})
        b->installEventFilter(this);
    auto* useLastButton = pushButton(p, QStringLiteral("UseLast"), QStringLiteral("Use Last"));
    split_ = pushButton(p, QStringLiteral("SPLIT"), QStringLiteral("Split"));
    auto* newPlant = pushButton(p, QStringLiteral("cmdNewPlant"), QStringLiteral("Make a new Cultivar"));

    // Seasons and history.
    showFrom_ = box(p, QStringLiteral("showFrom"));
    QWidget* spinner1 = arrows(p, QStringLiteral("Spinner1"));
    auto* fixFrom = pictureButton(p, QStringLiteral("FixShowFrom"),
                                  QStringLiteral("Auto Fix First Show Season"), QStringLiteral("Fix"));
    showFromSH_ = box(p, QStringLiteral("showFromSH"), true);
    lblShowTo_ = label(p, QStringLiteral("lblShowTo"), QStringLiteral("Last season"));
    showTo_ = box(p, QStringLiteral("showTo"));
    spinner2_ = arrows(p, QStringLiteral("Spinner2"));
    fixShowTo_ = pictureButton(p, QStringLiteral("FixShowTo"), QStringLiteral("Auto Fix First Show Season"),
                               QStringLiteral("Fix"));
    showToSH_ = box(p, QStringLiteral("showToSH"), true);
    perished_ = flagBox(p, QStringLiteral("chkPerished"), QStringLiteral("Perished"));
    removed_ = flagBox(p, QStringLiteral("chkRemoved"), QStringLiteral("Removed"));
    lasts1year_ = flagBox(p, QStringLiteral("chkLasts1year"), QStringLiteral("Lasted one year"));
    didnotgerm_ = flagBox(p, QStringLiteral("didnotgerm"), QStringLiteral("Did not Germinate (Seed)"));
    transplanted_ = flagBox(p, QStringLiteral("chkTransPLTD"), QStringLiteral("Was Transplanted"));
    showMsg_ = label(p, QStringLiteral("showMsg"),
                     QStringLiteral("Enter the growing seasons that this specimen existed IN THIS LOCATION\n"
                                    "Seasons are inclusive"));
    showMsg_->hide();
    auto* lblPrev = label(p, QStringLiteral("lblPrevLocn"), QStringLiteral("In previous location"));
    auto* lblHFrom = label(p, QStringLiteral("lblHshowfrom"), QStringLiteral("First Season"));
    hShowFrom_ = box(p, QStringLiteral("Hshowfrom"));
    QWidget* hSpinner1 = arrows(p, QStringLiteral("HSpinner1"));
    hShowFromSH_ = box(p, QStringLiteral("HshowFromSH"), true);
    auto* lblHTo = label(p, QStringLiteral("lblHshowTO"), QStringLiteral("Last season"));
    hShowTo_ = box(p, QStringLiteral("HshowTO"));
    QWidget* hSpinner2 = arrows(p, QStringLiteral("HSpinner2"));
    hShowToSH_ = box(p, QStringLiteral("HshowtoSH"), true);
    auto* showHist = pushButton(p, QStringLiteral("cmdshowHist"), QStringLiteral("Show"));
    auto* delHist = pushButton(p, QStringLiteral("cmdDelHist"), QStringLiteral("Discard History"));
    history_ = {lblPrev, lblHFrom, hShowFrom_, hSpinner1, lblHTo, hShowTo_, hSpinner2, showHist, delHist};
    for (QLineEdit* b : {showFrom_, showTo_, hShowFrom_, hShowTo_}) {
        b->setValidator(new QIntValidator(0, 9999, b));
        b->setMaxLength(4);
    }
    for (QLineEdit* b :
         {showFrom_, showTo_, hShowFrom_, hShowTo_, showFromSH_, showToSH_, hShowFromSH_, hShowToSH_})
        b->installEventFilter(this);

    arx_ = new QListWidget(p);
    arx_->setObjectName(QStringLiteral("arx"));
    arx_->hide();
    arx_->installEventFilter(this);

    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(plantName_, r, 0, 1, 6);
    g->addWidget(plantNum_, r++, 6, 1, 2);
    g->addWidget(modemsg_, r++, 0, 1, 8);
    g->addWidget(new QLabel(QStringLiteral("Accession No"), p), r, 0);
    g->addWidget(gardref_, r, 1, 1, 2);
    g->addWidget(sugGardref_, r, 3);
    g->addWidget(getStyle, r, 4);
    g->addWidget(lblAcqNo_, r, 5);
    g->addWidget(acqNo_, r, 6);
    auto* seqs = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(lblSeqCd_), static_cast<QWidget*>(seqCd_),
                       static_cast<QWidget*>(lblSeqNo_), static_cast<QWidget*>(seqNo_)})
        seqs->addWidget(w);
    g->addLayout(seqs, r++, 7);
    g->addWidget(new QLabel(QStringLiteral("Specimen Name"), p), r, 0);
    g->addWidget(name_, r, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("(Optional)"), p), r, 4);
    g->addWidget(lblBatchRef_, r, 5);
    auto* batchRow = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(batchRef_), static_cast<QWidget*>(sugBatchRef_),
                       static_cast<QWidget*>(lblBatchOptMsg_), static_cast<QWidget*>(batchnoMsg_)})
        batchRow->addWidget(w);
    g->addLayout(batchRow, r++, 6, 1, 2);
    g->addWidget(param1_, r, 0);
    g->addWidget(grname_, r, 1, 1, 3);
    g->addWidget(getGr, r, 4);
    g->addWidget(clearGr, r, 5);
    g->addWidget(findGA_, r++, 6, 1, 2);
    g->addWidget(param2_, r, 0);
    g->addWidget(areaname_, r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Source"), p), r, 0);
    g->addWidget(suppName_, r, 1, 1, 3);
    g->addWidget(getSo, r, 4);
    g->addWidget(clearSo, r, 5);
    g->addWidget(findSO_, r++, 6, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Date obtained"), p), r, 0);
    g->addWidget(purchaseDT_, r, 1);
    g->addWidget(todayPuD, r, 2);
    g->addWidget(clearPD, r, 3);
    g->addWidget(new QLabel(QStringLiteral("Planted Date"), p), r, 4);
    g->addWidget(plantedDT_, r, 5);
    g->addWidget(todayPltd, r, 6);
    g->addWidget(clearPltd, r++, 7);
    g->addWidget(new QLabel(QStringLiteral("Specimens Quantity"), p), r, 0);
    g->addWidget(qty_, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Cost Price"), p), r, 2);
    g->addWidget(cost_, r, 3);
    g->addWidget(lblCostQty_, r, 4);
    g->addWidget(costQty_, r, 5);
    g->addWidget(totCost_, r++, 6, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Sell Price"), p), r, 2);
    g->addWidget(sellPrice_, r, 3);
    g->addWidget(new QLabel(QStringLiteral("per quantity of"), p), r, 4);
    g->addWidget(sellQty_, r, 5);
    g->addWidget(totSell_, r++, 6, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Origin"), p), r, 0);
    g->addWidget(origsx_, r, 1, 1, 2);
    g->addWidget(addOrig, r, 3);
    g->addWidget(editOrig, r, 4);
    g->addWidget(helpMeths, r, 5);
    auto* seed = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(lblSeedSown_), static_cast<QWidget*>(seedsown_),
                       static_cast<QWidget*>(lblSeed_)})
        seed->addWidget(w);
    g->addLayout(seed, r++, 6, 1, 2);
    g->addWidget(lblStyle_, r, 0);
    g->addWidget(stylsx_, r, 1, 1, 2);
    g->addWidget(clearStyle_, r, 3);
    g->addWidget(new QLabel(QStringLiteral("Specimen Height "), p), r, 4);
    g->addWidget(height_, r, 5);
    g->addWidget(new QLabel(QStringLiteral("Specimen Spread"), p), r, 6);
    g->addWidget(spread_, r++, 7);
    g->addWidget(label(p, QStringLiteral("Label4"), QStringLiteral("In this location")), r++, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("First Season"), p), r, 0);
    g->addWidget(showFrom_, r, 1);
    g->addWidget(spinner1, r, 2);
    g->addWidget(fixFrom, r, 3);
    g->addWidget(showFromSH_, r, 4);
    g->addWidget(perished_, r, 5);
    g->addWidget(removed_, r, 6);
    g->addWidget(lasts1year_, r++, 7);
    g->addWidget(lblShowTo_, r, 0);
    g->addWidget(showTo_, r, 1);
    g->addWidget(spinner2_, r, 2);
    g->addWidget(fixShowTo_, r, 3);
    g->addWidget(showToSH_, r, 4);
    g->addWidget(didnotgerm_, r, 5);
    g->addWidget(transplanted_, r++, 6);
    g->addWidget(lblPrev, r++, 0, 1, 2);
    g->addWidget(lblHFrom, r, 0);
    g->addWidget(hShowFrom_, r, 1);
    g->addWidget(hSpinner1, r, 2);
    g->addWidget(hShowFromSH_, r, 3);
    g->addWidget(lblHTo, r, 4);
    g->addWidget(hShowTo_, r, 5);
    g->addWidget(hSpinner2, r, 6);
    g->addWidget(hShowToSH_, r++, 7);
    g->addWidget(showHist, r, 0);
    g->addWidget(delHist, r, 1);
    g->addWidget(showMsg_, r++, 2, 1, 6);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {useLastButton, split_, newPlant})
        commands->addWidget(b);
    commands->addStretch(1);
    g->addLayout(commands, r++, 0, 1, 8);
    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addStretch(1);

    // Accession number.
    connect(gardref_, &QLineEdit::textEdited, this, &SpecimenProfileScreen::accessionTyped);
    connect(sugGardref_, &QPushButton::clicked, this, [this] {
        if (style_.accstyleno == 3)
            freeStyleSuggestion();
        else
            getgardref(false);
        signalChange();
    });
    connect(getStyle, &QPushButton::clicked, this, &SpecimenProfileScreen::styleOptions);
    for (QLineEdit* b : {acqNo_, seqCd_, seqNo_}) {
        connect(b, &QLineEdit::textEdited, this, [this] {
            typed_ = true;
            signalChange();
        });
        connect(b, &QLineEdit::editingFinished, this, [this] {
            if (!std::exchange(typed_, false))
                return;
            getgardref(false);
        });
    }
    // Dates.
    connect(purchaseDT_, &QLineEdit::textEdited, this, [this] {
        typed_ = true;
        signalChange();
    });
    connect(purchaseDT_, &QLineEdit::editingFinished, this, [this] {
        if (std::exchange(typed_, false))
            purchaseLeft();
    });
    connect(todayPuD, &QPushButton::clicked, this, [this] {
        purchaseDT_->setText(session().today.toString(session().datefmt));
        signalChange();
        purchaseLeft();
    });
    connect(clearPD, &QPushButton::clicked, this, [this] {
        purchaseDT_->clear();
        signalChange();
    });
    connect(plantedDT_, &QLineEdit::textEdited, this, &SpecimenProfileScreen::signalChange);
    connect(plantedDT_, &QLineEdit::editingFinished, this, &SpecimenProfileScreen::plantedLeft);
    connect(todayPltd, &QPushButton::clicked, this, [this] {
        plantedDT_->setText(session().today.toString(session().datefmt));
        signalChange();
        plantedLeft();
    });
    connect(clearPltd, &QPushButton::clicked, this, [this] {
        plantedDT_->clear();
        signalChange();
    });
    // Quantities and prices.
    for (QSpinBox* b : {qty_, costQty_, sellQty_, seedsown_})
        connect(b, &QSpinBox::valueChanged, this, [this] {
            signalChange();
            calctotals();
        });
    for (QDoubleSpinBox* b : {cost_, sellPrice_})
        connect(b, &QDoubleSpinBox::valueChanged, this, [this] {
            signalChange();
            calctotals();
        });
    for (QLineEdit* b : {height_, spread_, name_, orderCd_})
        connect(b, &QLineEdit::textEdited, this, &SpecimenProfileScreen::signalChange);
    // Location and source.
    connect(getGr, &QPushButton::clicked, this, [this] {
        showPage(2);
        areaClicked(true);
    });
    connect(clearGr, &QPushButton::clicked, this, [this] {
        newGrno_ = 0;
        newArea_ = 0;
        grname_->clear();
        areaname_->clear();
        signalChange();
    });
    connect(getSo, &QPushButton::clicked, this, [this] { showPage(4); });
    connect(clearSo, &QPushButton::clicked, this, [this] {
        suppliercd_ = 0;
        suppName_->clear();
        signalChange();
    });
    // Origin and style.
    connect(origsx_, &QComboBox::activated, this, [this] {
        originChosen();
        signalChange();
    });
    connect(addOrig, &QPushButton::clicked, this, [this] { editOrigin(true); });
    connect(editOrig, &QPushButton::clicked, this, [this] { editOrigin(false); });
    connect(helpMeths, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK604S0201")}); });
    connect(stylsx_, &QComboBox::activated, this, &SpecimenProfileScreen::signalChange);
    connect(clearStyle_, &QPushButton::clicked, this, [this] {
        stylsx_->setCurrentIndex(-1);
        signalChange();
    });
    // Batch reference.
    connect(batchRef_, &QLineEdit::textEdited, this, &SpecimenProfileScreen::signalChange);
    connect(sugBatchRef_, &QPushButton::clicked, this, [this] {
        if (const auto ref =
                suggestBatchRef(session().data(), plantno_, session().today, batchRef_->text())) {
            batchRef_->setText(*ref);
            signalChange();
        }
    });
    // Finders and commands.
    connect(findGA_, &QLineEdit::textEdited, this, [this](const QString& text) {
        findRows_ = findLocation(session().data(), text, newGrno_);
        QStringList texts;
        QVector<qint64> keys;
        for (const FindRow& f : findRows_) {
            texts << f.text;
            keys << f.recno;
        }
        showPopup(findGA_, PopupUse::FindGA, texts, keys);
    });
    connect(findSO_, &QLineEdit::textEdited, this, [this](const QString& text) {
        findRows_ = findSource(session().data(), text);
        QStringList texts;
        QVector<qint64> keys;
        for (const FindRow& f : findRows_) {
            texts << f.text;
            keys << f.recno;
        }
        showPopup(findSO_, PopupUse::FindSO, texts, keys);
    });
    connect(arx_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { popupPicked(arx_->row(item)); });
    connect(useLastButton, &QPushButton::clicked, this, &SpecimenProfileScreen::useLast);
    connect(split_, &QPushButton::clicked, this, &SpecimenProfileScreen::split);
    connect(newPlant, &QPushButton::clicked, this, &SpecimenProfileScreen::newCultivar);

    // Seasons.
    connect(showFrom_, &QLineEdit::textChanged, this, &SpecimenProfileScreen::firstSeasonChanged);
    connect(showTo_, &QLineEdit::textChanged, this, [this] {
        if (session().hemisphere != QLatin1String("N"))
            showToSH_->setText(nextYearText(season(showTo_)));
        signalChange();
    });
    connect(hShowFrom_, &QLineEdit::textChanged, this, [this] {
        hShowFromSH_->setText(nextYearText(season(hShowFrom_)));
        signalChange();
    });
    connect(hShowTo_, &QLineEdit::textChanged, this, [this] {
        hShowToSH_->setText(nextYearText(season(hShowTo_)));
        signalChange();
    });
    const struct {
        QWidget* arrows;
        QLineEdit* box;
        bool first;
    } spinners[] = {{spinner1, showFrom_, true},
                    {spinner2_, showTo_, false},
                    {hSpinner1, hShowFrom_, true},
                    {hSpinner2, hShowTo_, false}};
    for (const auto& sp : spinners) {
        QLineEdit* b = sp.box;
        const bool first = sp.first;
        connect(arrowButton(sp.arrows, "up"), &QToolButton::clicked, this,
                [=, this] { seasonArrow(b, 1, first); });
        connect(arrowButton(sp.arrows, "down"), &QToolButton::clicked, this,
                [=, this] { seasonArrow(b, -1, first); });
    }
    connect(fixFrom, &QToolButton::clicked, this, [this] {
        const QDate planted = QDate::fromString(plantedDT_->text().trimmed(), session().datefmt);
        const QDate obtained = QDate::fromString(purchaseDT_->text().trimmed(), session().datefmt);
        const QDate d = planted.isValid() ? planted : obtained;
        // Without either date the season stays as it is.
        if (d.isValid())
            setSeason(showFrom_, plantdata::seasonOfDate(session(), d));
    });
    connect(fixShowTo_, &QToolButton::clicked, this, [this] { setSeason(showTo_, season(showFrom_)); });
    for (QCheckBox* b : {perished_, removed_, lasts1year_, didnotgerm_, transplanted_})
        connect(b, &QCheckBox::clicked, this, [this, b] { flagClicked(b); });
    connect(delHist, &QPushButton::clicked, this, &SpecimenProfileScreen::discardHistory);
}

void SpecimenProfileScreen::buildLocation(QWidget* p)
{
    grxx_ = new QListWidget(p);
    grxx_->setObjectName(QStringLiteral("Grxx"));
    areaxx_ = new QListWidget(p);
    areaxx_->setObjectName(QStringLiteral("areaxx"));
    areadets_ = new QTextBrowser(p);
    areadets_->setObjectName(QStringLiteral("areadets"));
    areadets_->setOpenLinks(false);
    auto* apply = pushButton(p, QStringLiteral("applyGR"), QStringLiteral("Select"));
    auto* editGardens = pushButton(p, QStringLiteral("wwGardener"), QStringLiteral("Edit"));
    auto* editArea = pushButton(p, QStringLiteral("EditArea"), QStringLiteral("Edit"));
    auto* back = pushButton(p, QStringLiteral("cmdBack"), QStringLiteral("Back"));
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(2), 0, 0, 1, 2);
    g->addWidget(label(p, QStringLiteral("param1"), session().param1()), 1, 0);
    g->addWidget(label(p, QStringLiteral("param2"), session().param2()), 1, 1);
    g->addWidget(grxx_, 2, 0);
    g->addWidget(areaxx_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Notes about Selected Area"), p), 3, 0, 1, 2);
    g->addWidget(areadets_, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {apply, editGardens, editArea, back})
        buttons->addWidget(b);
    g->addLayout(buttons, 5, 0, 1, 2);
    connect(grxx_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        gardenerChosen(grxx_->row(item) + 1, true);
        areaClicked(true);
    });
    connect(areaxx_, &QListWidget::itemClicked, this, [this] { areaClicked(true); });
    connect(apply, &QPushButton::clicked, this, &SpecimenProfileScreen::applyLocation);
    connect(editGardens, &QPushButton::clicked, this, &SpecimenProfileScreen::editGardens);
    connect(editArea, &QPushButton::clicked, this, &SpecimenProfileScreen::editArea);
    connect(back, &QPushButton::clicked, this, [this] { showPage(1); });
}

void SpecimenProfileScreen::buildNotes(QWidget* p)
{
    remarks_ = new MemoText(p);
    remarks_->setObjectName(QStringLiteral("remarks"));
    if (services_.links)
        remarks_->setLinkOpener(*services_.links);
    auto* v = new QVBoxLayout(p);
    v->addWidget(pageHeader(3));
    v->addWidget(new QLabel(QStringLiteral("Notes about this Specimen"), p));
    v->addWidget(remarks_, 1);
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this] {
        if (remarks_->hasFocus())
            signalChange();
    });
}

void SpecimenProfileScreen::buildSupplier(QWidget* p)
{
    srcsx_ = new QListWidget(p);
    srcsx_->setObjectName(QStringLiteral("srcsx"));
    suppProfile_ = new QTextBrowser(p);
    suppProfile_->setObjectName(QStringLiteral("suppProfile"));
    suppProfile_->setOpenLinks(false);
    lblProfileTitle_ = label(p, QStringLiteral("lblProfileTitle"), QStringLiteral("Profile Title"));
    auto* apply = pushButton(p, QStringLiteral("applySO"), QStringLiteral("Select"));
    filterAll_ = pushButton(p, QStringLiteral("cmdALL"), QStringLiteral("ALL"));
    filterGardeners_ = pushButton(p, QStringLiteral("cmdGardeners"), QStringLiteral("Gardeners"));
    filterSuppliers_ = pushButton(p, QStringLiteral("cmdSuppliers"), QStringLiteral("Suppliers"));
    addGardener_ = pushButton(p, QStringLiteral("wwGardener"), QStringLiteral("Add a Gardener"));
    addSupplier_ = pushButton(p, QStringLiteral("wwSupplier"), QStringLiteral("Add a Supplier"));
    auto* editProfile = pushButton(p, QStringLiteral("EditGR"), QStringLiteral("Edit"));
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(4), 0, 0, 1, 2);
    g->addWidget(srcsx_, 1, 0, 2, 1);
    g->addWidget(lblProfileTitle_, 1, 1);
    g->addWidget(suppProfile_, 2, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {apply, filterAll_, filterGardeners_, filterSuppliers_, addGardener_, addSupplier_, editProfile})
        buttons->addWidget(b);
    g->addLayout(buttons, 3, 0, 1, 2);
    connect(srcsx_, &QListWidget::itemClicked, this, [this] { sourceClicked(true); });
    connect(apply, &QPushButton::clicked, this, &SpecimenProfileScreen::applySource);
    connect(filterAll_, &QPushButton::clicked, this, [this] {
        fillsrcs(QLatin1Char('A'));
        addGardener_->setEnabled(true);
        addSupplier_->setEnabled(true);
    });
    connect(filterGardeners_, &QPushButton::clicked, this, [this] {
        fillsrcs(QLatin1Char('G'));
        addGardener_->setEnabled(true);
        addSupplier_->setEnabled(false);
    });
    connect(filterSuppliers_, &QPushButton::clicked, this, [this] {
        fillsrcs(QLatin1Char('P'));
        addGardener_->setEnabled(false);
        addSupplier_->setEnabled(true);
    });
    connect(addGardener_, &QPushButton::clicked, this, [this] { addProfile(QStringLiteral("G")); });
    connect(addSupplier_, &QPushButton::clicked, this, [this] { addProfile(QStringLiteral("P")); });
    connect(editProfile, &QPushButton::clicked, this, &SpecimenProfileScreen::editProfile);
}

void SpecimenProfileScreen::buildBatch(QWidget* p)
{
    members_list_ = new QListWidget(p);
    members_list_->setObjectName(QStringLiteral("BaSMNSx"));
    members_list_->addItem(QStringLiteral("None"));
    pageBatchRef_ = box(p, QStringLiteral("BatchRef"));
    pageBatchRef_->setMaxLength(kBatchRefWidth);
    batchQty_ = count(p, QStringLiteral("BatchQty"));
    batchNotes_ = new QPlainTextEdit(p);
    batchNotes_->setObjectName(QStringLiteral("batchnotes"));
    smnsTot_ = box(p, QStringLiteral("smnsTot"), true);
    batchChange_ = pushButton(p, QStringLiteral("BATCHCHANGE"), QStringLiteral("Apply Changes"));
    batchChange_->hide();
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(5), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Double click on a Specimen Profile to Edit "), p), 1, 0, 1, 4);
    g->addWidget(label(p, QStringLiteral("lblColHeader"), batchColumnTitles()), 2, 0, 1, 4);
    g->addWidget(members_list_, 3, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Batch Reference"), p), 4, 0);
    g->addWidget(pageBatchRef_, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Batch Quantity"), p), 4, 2);
    g->addWidget(batchQty_, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("Total Specimens"), p), 5, 2);
    g->addWidget(smnsTot_, 5, 3);
    g->addWidget(new QLabel(QStringLiteral("Notes about this BATCH"), p), 6, 0, 1, 4);
    g->addWidget(batchNotes_, 7, 0, 1, 4);
    g->addWidget(batchChange_, 8, 3);
    connect(pageBatchRef_, &QLineEdit::textEdited, batchChange_, &QWidget::show);
    connect(batchQty_, &QSpinBox::valueChanged, this, [this] {
        if (!loading_)
            batchChange_->show();
    });
    connect(batchNotes_, &QPlainTextEdit::textChanged, this, [this] {
        if (batchNotes_->hasFocus())
            batchChange_->show();
    });
    connect(members_list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { memberClicked(members_list_->row(item), false); });
    connect(members_list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { memberClicked(members_list_->row(item), true); });
    connect(batchChange_, &QPushButton::clicked, this, &SpecimenProfileScreen::applyBatchPage);
}

void SpecimenProfileScreen::buildEvents(QWidget* p)
{
    auto* og6 = new QGroupBox(p);
    og6->setObjectName(QStringLiteral("OG6"));
    showTasks_ = new QRadioButton(QStringLiteral("Show Tasks"), og6);
    showTasks_->setObjectName(QStringLiteral("OG6Show"));
    hideTasks_ = new QRadioButton(QStringLiteral("Hide Tasks"), og6);
    hideTasks_->setObjectName(QStringLiteral("OG6Hide"));
    auto* og6Row = new QHBoxLayout(og6);
    og6Row->addWidget(showTasks_);
    og6Row->addWidget(hideTasks_);
    evcds_ = new QComboBox(p);
    evcds_->setObjectName(QStringLiteral("EVCDSx"));
    evcds_->setMaxVisibleItems(20);
    nextCult_ = pushButton(p, QStringLiteral("cmdNextCult"), QStringLiteral("+"));
    prevCult_ = pushButton(p, QStringLiteral("cmdPrevCult"), QStringLiteral("-"));
    evdts_ = new QComboBox(p);
    evdts_->setObjectName(QStringLiteral("EVDTSx"));
    evdts_->setMaxVisibleItems(25);
    nextDate_ = pushButton(p, QStringLiteral("NextDate"), QStringLiteral("^"));
    prevDate_ = pushButton(p, QStringLiteral("PrevDate"), QStringLiteral("v"));
    evs_ = new QListWidget(p);
    evs_->setObjectName(QStringLiteral("EVSx"));
    evs_->addItem(QStringLiteral("None"));
    eventNotes_ = new MemoText(p);
    eventNotes_->setObjectName(QStringLiteral("EVENTnotes"));
    if (services_.links)
        static_cast<MemoText*>(eventNotes_)->setLinkOpener(*services_.links);
    auto* addEvent = pushButton(p, QStringLiteral("addNewEV"), QStringLiteral("Add an Event"));
    auto* edit = pushButton(p, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    auto* del = pushButton(p, QStringLiteral("cmdDelete"), QStringLiteral("Delete Event"));
    auto* addTask = pushButton(p, QStringLiteral("cmdAddTask"), QStringLiteral("Add a Task"));
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(6), 0, 0, 1, 4);
    g->addWidget(og6, 1, 0);
    auto* filters = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(evcds_), static_cast<QWidget*>(nextCult_), static_cast<QWidget*>(prevCult_),
          static_cast<QWidget*>(evdts_), static_cast<QWidget*>(nextDate_), static_cast<QWidget*>(prevDate_)})
        filters->addWidget(w);
    g->addLayout(filters, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Events for this specimen"), p), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Summary of Events for this Specimen"), p), 2, 2);
    g->addWidget(evs_, 3, 0, 1, 2);
    g->addWidget(eventNotes_, 3, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Double click on an Event to Edit "), p), 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {addEvent, edit, del, addTask})
        buttons->addWidget(b);
    g->addLayout(buttons, 5, 0, 1, 4);
    connect(showTasks_, &QRadioButton::clicked, this, &SpecimenProfileScreen::fillEvents);
    connect(hideTasks_, &QRadioButton::clicked, this, &SpecimenProfileScreen::fillEvents);
    connect(evcds_, &QComboBox::activated, this, [this] {
        fillEventDates();
        fillEvents();
        stepCode(0);
    });
    connect(evdts_, &QComboBox::activated, this, [this] {
        fillEvents();
        stepDate(0);
    });
    connect(nextCult_, &QPushButton::clicked, this, [this] { stepCode(1); });
    connect(prevCult_, &QPushButton::clicked, this, [this] { stepCode(-1); });
    connect(nextDate_, &QPushButton::clicked, this, [this] { stepDate(-1); });
    connect(prevDate_, &QPushButton::clicked, this, [this] { stepDate(1); });
    connect(evs_, &QListWidget::itemDoubleClicked, this, [this] { openEventLine(false); });
    connect(edit, &QPushButton::clicked, this, [this] { openEventLine(true); });
    connect(del, &QPushButton::clicked, this, [this] { openEventLine(true); });
    connect(addTask, &QPushButton::clicked, this, [this] {
        prompter().message(QStringLiteral("Use the Tasks Program ZK647 to work with Tasks"),
                           QStringLiteral("Information"), Icon::Question);
    });
    connect(addEvent, &QPushButton::clicked, this, &SpecimenProfileScreen::addEvent);
}

void SpecimenProfileScreen::buildPots(QWidget* p)
{
    poth_ = new QListWidget(p);
    poth_->setObjectName(QStringLiteral("POTHx"));
    potde_ = box(p, QStringLiteral("potde"), true);
    inDate_ = box(p, QStringLiteral("INdate"), true);
    outDate_ = box(p, QStringLiteral("OUTdate"), true);
    potPhoto_ = label(p, QStringLiteral("potPhoto"), {});
    potPhoto_->setFixedSize(240, 180);
    potPhoto_->setScaledContents(true);
    potPhotoName_ = box(p, QStringLiteral("potPhotoName"), true);
    auto* edit = pushButton(p, QStringLiteral("cmdEditPotrec"), QStringLiteral("Edit Event"));
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(7), 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Pot History for this specimen"), p), 1, 0);
    g->addWidget(poth_, 2, 0, 4, 1);
    g->addWidget(potde_, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("IN Date"), p), 3, 1);
    g->addWidget(inDate_, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("OUT Date"), p), 4, 1);
    g->addWidget(outDate_, 4, 2);
    g->addWidget(potPhoto_, 5, 1, 1, 2);
    g->addWidget(potPhotoName_, 6, 1, 1, 2);
    g->addWidget(edit, 6, 0);
    connect(poth_, &QListWidget::itemClicked, this, &SpecimenProfileScreen::potLineClicked);
    connect(edit, &QPushButton::clicked, this, &SpecimenProfileScreen::editPotEvent);
}

// ---- opening and loading

void SpecimenProfileScreen::start(const SpecimenProfileContract::Args& args)
{
    Session& s = session();
    const db::Database& db = s.data();
    loading_ = true;
    adding_ = args.adding;
    plantno_ = args.plantno != 0 ? args.plantno : s.plant(QStringLiteral("plantno")).toLongLong();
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

    const bool north = s.hemisphere == QLatin1String("N");
    for (QLineEdit* b : {showFromSH_, showToSH_, hShowFromSH_, hShowToSH_})
        b->setVisible(!north);
    setvizstyle();
    origs_ = originRows(db);
    fillorigs(-1);
    offerStyles_ = stylesOffered(s);
    styles_ = styleRows(db, offerStyles_);
    for (const StyleRow& r : styles_)
        stylsx_->addItem(r.text);
    stylsx_->setCurrentIndex(-1);
    for (QWidget* w : {static_cast<QWidget*>(lblStyle_), static_cast<QWidget*>(stylsx_),
                       static_cast<QWidget*>(clearStyle_)})
        w->setVisible(offerStyles_);
    plantNum_->setText(QStringLiteral("Plant No: %1").arg(plantno_));
    fillsrcs(QLatin1Char('A'));
    plantName_->setText(pna_);
    for (QLineEdit* b : headerPlant_)
        b->setText(pna_);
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
            for (QPushButton* b : {change_, delete_, split_})
                b->hide();
        }
    }
    loading_ = false;
    change_->hide();

    const int page = args.page;
    if (page == 5) {
        showPage(3);
    } else if (page == 6 && !adding_) {
        eventsButton();
    } else if (page == 99 && adding_) {
        purchaseDT_->setText(s.today.toString(s.datefmt));
        showPage(1);
        useLast();
    } else {
        showPage(page >= 1 && page <= 7 && !(adding_ && page >= 5) ? page : 1);
    }
}

void SpecimenProfileScreen::startAdding(const SpecimenProfileContract::Args& args)
{
    Session& s = session();
    for (QWidget* w : {static_cast<QWidget*>(lblBatchRef_), static_cast<QWidget*>(batchRef_),
                       static_cast<QWidget*>(sugBatchRef_), static_cast<QWidget*>(lblBatchOptMsg_),
                       static_cast<QWidget*>(batchnoMsg_)})
        w->hide();
    countsmns();
    grname_->setText(kNoGardener);
    purchaseDT_->setText(s.today.toString(s.datefmt));
    qty_->setValue(1);
    costQty_->setValue(1);
    sellQty_->setValue(1);
    lasts1year_->setChecked(oLasts1Year_);
    setSeason(showFrom_, 0);
    setSeason(showTo_, 0);

    if (args.grindx > 0 && s.gr.size() > 0) {
        const int grRow = args.grindx > s.gr.size() ? 1 : args.grindx;
        gardenerChosen(grRow, false);
        const int areaRow = args.areaindx > s.area.size() || args.areaindx < 1 ? 1 : args.areaindx;
        areaxx_->setCurrentRow(areaRow - 1);
        applyLocation();
        if (newGrno_ == 7 || newGrno_ == 8) {
            if (const auto ref = suggestBatchRef(s.data(), plantno_, s.today, batchRef_->text()))
                batchRef_->setText(*ref);
            sugBatchRef_->hide();
            lblBatchOptMsg_->hide();
        }
    }
    if (!origs_.isEmpty()) {
        origsx_->setCurrentIndex(0);
        chooseOrigin(newGrno_ == 8 ? 1 : 4);
    }
    if (style_.accstyleno == 1 || style_.accstyleno == 2)
        getgardref(false);

    for (QWidget* w :
         {static_cast<QWidget*>(split_), static_cast<QWidget*>(change_), static_cast<QWidget*>(delete_),
          static_cast<QWidget*>(pageButtons_[5]), static_cast<QWidget*>(pageButtons_[6])})
        w->hide();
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

bool SpecimenProfileScreen::getprofile(qint64 recno)
{
    Session& s = session();
    const db::Database& db = s.data();
    const auto row = readSpecimen(db, recno);
    if (!row) {
        prompter().warn(QStringLiteral("This specimen is no longer in the database"));
        return false;
    }
    const bool wasLoading = std::exchange(loading_, true);
    specimenno_ = row->specimenno;
    oBatchrecno_ = 0;
    obatchno_ = row->batchno;
    if (row->batchno == 0) {
        batchRef_->clear();
        batchRef_->setEnabled(true);
        batchnoMsg_->clear();
        for (QWidget* w : {static_cast<QWidget*>(lblBatchRef_), static_cast<QWidget*>(batchRef_),
                           static_cast<QWidget*>(sugBatchRef_), static_cast<QWidget*>(lblBatchOptMsg_),
                           static_cast<QWidget*>(batchnoMsg_)})
            w->hide();
    } else if (const auto batch = batchByNumber(db, row->batchno)) {
        oBatchrecno_ = batch->recno;
        batchnoMsg_->setText(QStringLiteral("Batchno: %1").arg(batch->batchno));
        batchRef_->setText(batch->batchref);
        batchRef_->setEnabled(false);
        batchQty_->setValue(batch->batchqty);
        storedBatchQty_ = batch->batchqty;
        for (QWidget* w : {static_cast<QWidget*>(lblBatchRef_), static_cast<QWidget*>(batchRef_),
                           static_cast<QWidget*>(batchnoMsg_)})
            w->show();
    } else {
        prompter().message(QStringLiteral("Error: Batch Record not found in BATCHES"),
                           QStringLiteral("Warning"), Icon::Question);
        batchRef_->setText(QStringLiteral("ERROR"));
        batchRef_->setEnabled(true);
        batchnoMsg_->clear();
        lblBatchRef_->show();
        batchRef_->show();
    }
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
    purchaseDT_->setText(row->purchasedt.isValid() ? row->purchasedt.toString(s.datefmt) : QString());
    sellPrice_->setValue(row->sellprice);
    height_->setText(row->smnheight);
    spread_->setText(row->smnspread);
    plantedDT_->setText(row->planteddt.isValid() ? row->planteddt.toString(s.datefmt) : QString());
    perished_->setChecked(row->perished);
    removed_->setChecked(row->removed);
    didnotgerm_->setChecked(row->didnotgerm);
    lasts1year_->setChecked(row->lasts1year);
    smnYear_->setText(QString::number(row->smnyear));
    acqNo_->setText(QString::number(row->acqno));
    seqCd_->setText(row->smnseqcd);
    seqNo_->setText(QString::number(row->smnseqno));
    remarks_->setPlainText(row->remarks);
    perished_->setEnabled(true);
    removed_->setEnabled(true);
    lasts1year_->show();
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
    for (QLineEdit* b : headerName_)
        b->setText(row->specimende);
    for (QLineEdit* b : headerRef_)
        b->setText(row->gardref);

    suppliercd_ = row->suppliercd;
    if (row->suppliercd == 0)
        suppName_->clear();
    else if (!chooseSource(row->suppliercd))
        suppName_->setText(kDetailsMissing);

    newGrno_ = 0;
    newArea_ = 0;
    areaname_->clear();
    if (const int grRow = rowOfKey(s.gr, row->grno); row->grno != 0 && grRow > 0) {
        gardenerChosen(grRow, false);
        grname_->setText(s.gr[grRow - 1].text);
        // The stored pair stays whole: an area missing from the list keeps
        // its code, so a save never leaves the gardener without an area.
        newGrno_ = row->grno;
        newArea_ = row->gnareacd;
        if (const int areaRow = rowOfKey(s.area, row->gnareacd); areaRow > 0) {
            areaxx_->setCurrentRow(areaRow - 1);
            areaname_->setText(s.area[areaRow - 1].text);
            areaClicked(false);
        }
    } else {
        grxx_->setCurrentRow(-1);
        grname_->setText(kGardenerMissing);
    }
    chooseOrigin(row->origincd);
    if (origsx_->currentIndex() >= 0 && origs_[origsx_->currentIndex()].code != row->origincd)
        origsx_->setCurrentIndex(-1);
    originChosen();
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
    delete_->setVisible(page() == 1 || page() == 0);
    split_->show();
    calctotals();

    const auto hist = firstHistoryRow(db, plantno_, row->specimenno);
    oHistRecno_ = hist ? hist->recno : 0;
    transplanted_->show();
    transplanted_->setChecked(hist.has_value());
    setvizhist(hist.has_value());
    setSeason(hShowFrom_, hist ? hist->showfrom : 0);
    setSeason(hShowTo_, hist ? hist->showto : 0);
    eventsFilled_ = false;
    loading_ = wasLoading;
    change_->hide();
    return true;
}

void SpecimenProfileScreen::countsmns()
{
    const int n = countSpecimens(session().data(), plantno_);
    const QString text = QStringLiteral("This plant has %1 Specimen Profiles").arg(n);
    setWindowTitle(QStringLiteral("ZK100S23    ") + text);
    modemsg_->setText(
        (adding_ ? QStringLiteral("Adding a Specimen") : QStringLiteral("Changing a Specimen")) +
        QString(15, QLatin1Char(' ')) + text);
}

int SpecimenProfileScreen::page() const
{
    return pages_->currentIndex() + 1;
}

void SpecimenProfileScreen::showPage(int page)
{
    pages_->setCurrentIndex(page - 1);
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
    for (int i = 0; i < pageButtons_.size(); ++i) {
        QFont f = pageButtons_[i]->font();
        f.setBold(i == page - 1);
        pageButtons_[i]->setFont(f);
        pageButtons_[i]->setStyleSheet(i == page - 1 ? QStringLiteral("color: blue")
                                                     : QStringLiteral("color: black"));
    }
}

void SpecimenProfileScreen::signalChange()
{
    if (!adding_ && !loading_ && hrecno_ != 0)
        change_->show();
}

bool SpecimenProfileScreen::changesPending() const
{
    return !add_->isHidden() || !change_->isHidden() || !batchChange_->isHidden();
}

bool SpecimenProfileScreen::mayClose()
{
    Session& s = session();
    if (s.getoutprog || s.goscreen1 || !changesPending())
        return true;
    if (prompter().askYesNo(QStringLiteral("Discard changes?"), QStringLiteral("Warning")))
        return true;
    s.getoutprog = false;
    s.goscreen1 = false;
    return false;
}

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
        e->ignore();
        return;
    }
    setProperty("leaving", true);
    Screen::closeEvent(e);
}

bool SpecimenProfileScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == arx_ && e->type() == QEvent::FocusOut) {
        arx_->hide();
    } else if ((watched == findGA_ || watched == findSO_) && e->type() == QEvent::Leave &&
               arx_->isVisible()) {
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

// ---- details page

void SpecimenProfileScreen::calctotals()
{
    if (loading_ && adding_)
        return;
    const auto cost = lineValue(qty_->value(), cost_->value(), costQty_->value());
    totCost_->setVisible(cost.has_value());
    if (cost)
        totCost_->setText(
            totalLine(QStringLiteral("Total Cost= "), qty_->value(), cost_->value(), costQty_->value()));
    const auto sell = lineValue(qty_->value(), sellPrice_->value(), sellQty_->value());
    totSell_->setVisible(sell.has_value());
    if (sell)
        totSell_->setText(totalLine(QStringLiteral("Total Sell Price= "), qty_->value(), sellPrice_->value(),
                                    sellQty_->value()));
}

void SpecimenProfileScreen::setvizstyle()
{
    style_ = readAccessionStyle(session().data());
    const bool two = style_.accstyleno == 2;
    for (QWidget* w : {static_cast<QWidget*>(lblAcqNo_), static_cast<QWidget*>(acqNo_)})
        w->setVisible(two);
    for (QWidget* w : {static_cast<QWidget*>(lblSeqCd_), static_cast<QWidget*>(seqCd_)})
        w->setVisible(two && style_.alphasmncd);
    for (QWidget* w : {static_cast<QWidget*>(lblSeqNo_), static_cast<QWidget*>(seqNo_)})
        w->setVisible(two && !style_.alphasmncd);
}

void SpecimenProfileScreen::getgardref(bool forSplit)
{
    Session& s = session();
    const bool changing = !adding_ && !forSplit;
    const QString before = gardref_->text();
    if (changing)
        signalChange();
    const QDate obtained = QDate::fromString(purchaseDT_->text().trimmed(), s.datefmt);
    if (!obtained.isValid()) {
        prompter().message(QStringLiteral("Enter Obtained Date to begin"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    const int year = obtained.year();
    smnYear_->setText(QString::number(year));
    const AccessionStyle st = readAccessionStyle(s.data());
    if (st.accstyleno == 1) {
        int seq = 0;
        const QString n = suggestYearPlant(s.data(), year, plantno_, &seq);
        if (forSplit) {
            newAccession_ = n;
        } else {
            gardref_->setText(n);
            seqNo_->setText(QString::number(seq));
        }
    } else if (st.accstyleno == 2) {
        AccessionFields f{gardref_->text(), year, acqNo_->text().toInt(), seqCd_->text(),
                          seqNo_->text().toInt()};
        suggestYearAcquisition(s.data(), st, year, f);
        if (forSplit) {
            newAccession_ = f.gardref;
        } else {
            gardref_->setText(f.gardref);
            acqNo_->setText(QString::number(f.acqno));
            if (st.alphasmncd)
                seqCd_->setText(f.smnseqcd);
        }
    }
    if (changing && gardref_->text() != before)
        prompter().message(QStringLiteral("Accession No. has been automatically changed"),
                           QStringLiteral("Warning"), Icon::Question);
}

void SpecimenProfileScreen::freeStyleSuggestion()
{
    if (const auto n = suggestFreeStyle(session().data(), plantno_, newGrno_, newArea_)) {
        gardref_->setText(*n);
        accessionTyped(*n);
    }
}

void SpecimenProfileScreen::accessionTyped(const QString& text)
{
    signalChange();
    const AccessionMatches m = accessionMatches(session().data(), text);
    QStringList texts;
    QVector<qint64> keys;
    for (const AccessionMatch& r : m.rows) {
        texts << r.gardref;
        keys << r.recno;
    }
    setProperty("numberMode", m.numberMode);
    showPopup(gardref_, PopupUse::Accession, texts, keys);
}

void SpecimenProfileScreen::showPopup(QLineEdit* under, PopupUse use, const QStringList& texts,
                                      const QVector<qint64>& keys)
{
    if (texts.isEmpty()) {
        arx_->hide();
        return;
    }
    ctrlInUse_ = use;
    popupKeys_ = keys;
    arx_->clear();
    arx_->addItems(texts);
    const QPoint at = under->mapTo(pages_->widget(0), QPoint(0, under->height()));
    arx_->setGeometry(at.x(), at.y(), qMax(under->width(), 260), 160);
    arx_->raise();
    arx_->show();
}

void SpecimenProfileScreen::popupPicked(int row)
{
    if (row < 0 || row >= popupKeys_.size())
        return;
    const PopupUse use = ctrlInUse_;
    const QString picked = arx_->item(row)->text();
    arx_->hide();
    Session& s = session();
    if (use == PopupUse::Accession) {
        if (const auto next =
                nextAfterPick(s.data(), picked, property("numberMode").toBool(), s.today.year()))
            gardref_->setText(*next);
    } else if (use == PopupUse::FindGA) {
        if (row >= findRows_.size() || findRows_[row].recno == 0)
            return;
        const FindRow f = findRows_[row];
        const int grRow = rowOfKey(s.gr, f.grno);
        if (grRow == 0)
            return;
        gardenerChosen(grRow, false);
        const int areaRow = rowOfKey(s.area, f.gnareacd);
        // The two codes change together: an area that is not found leaves
        // the place as it was.
        if (areaRow == 0)
            return;
        newGrno_ = f.grno;
        newArea_ = f.gnareacd;
        grname_->setText(s.gr[grRow - 1].text);
        areaxx_->setCurrentRow(areaRow - 1);
        areaClicked(false);
        areaname_->setText(s.area[areaRow - 1].text);
    } else if (use == PopupUse::FindSO) {
        if (row >= findRows_.size() || findRows_[row].recno == 0)
            return;
        if (chooseSource(findRows_[row].grno)) {
            suppliercd_ = findRows_[row].grno;
        } else {
            prompter().message(QStringLiteral("ERROR: cannot set to this selection"),
                               QStringLiteral("Warning"), Icon::Question);
            return;
        }
    }
    signalChange();
}

void SpecimenProfileScreen::purchaseLeft()
{
    Session& s = session();
    const QDate d = QDate::fromString(purchaseDT_->text().trimmed(), s.datefmt);
    if (d.isValid() && season(showFrom_) == 0)
        setSeason(showFrom_, plantdata::seasonOfDate(s, d));
    if (style_.accstyleno != 1 && style_.accstyleno != 2)
        return;
    if (adding_) {
        getgardref(false);
        return;
    }
    const int storedYear = storedPurchase_.isValid() ? storedPurchase_.year() : 0;
    const int newYear = d.isValid() ? d.year() : 0;
    if (newYear != storedYear &&
        prompter().askYesNo(
            QStringLiteral("Accession Year has changed\n\nDo you wish to make a corrective change "
                           "to Accession Number?"),
            QStringLiteral("Confirmation required")))
        getgardref(false);
}

void SpecimenProfileScreen::plantedLeft()
{
    const QDate d = QDate::fromString(plantedDT_->text().trimmed(), session().datefmt);
    if (d.isValid() && season(showFrom_) == 0)
        setSeason(showFrom_, plantdata::seasonOfDate(session(), d));
}

void SpecimenProfileScreen::fillorigs(int code)
{
    origsx_->clear();
    for (const OriginRow& r : origs_)
        origsx_->addItem(r.text);
    origsx_->setCurrentIndex(-1);
    if (code >= 0)
        chooseOrigin(code);
}

void SpecimenProfileScreen::chooseOrigin(int code)
{
    for (int i = 0; i < origs_.size(); ++i)
        if (origs_[i].code == code) {
            origsx_->setCurrentIndex(i);
            break;
        }
    originChosen();
}

void SpecimenProfileScreen::originChosen()
{
    const int i = origsx_->currentIndex();
    const bool seed = i >= 0 && i < origs_.size() && origs_[i].seeditem;
    for (QWidget* w : {static_cast<QWidget*>(lblSeedSown_), static_cast<QWidget*>(seedsown_),
                       static_cast<QWidget*>(lblSeed_)})
        w->setVisible(seed);
    lblCostQty_->setText(seed ? QStringLiteral("per packet of") : QStringLiteral("per quantity of"));
}

void SpecimenProfileScreen::useLast()
{
    Session& s = session();
    const db::Database& db = s.data();
    const auto last = lastAddedSpecimen(db);
    if (!last)
        return;
    const auto row = readSpecimen(db, *last);
    if (!row)
        return;
    const bool wasLoading = std::exchange(loading_, true);
    if (gardref_->text().trimmed().isEmpty()) {
        gardref_->setText(row->gardref);
        for (QLineEdit* b : headerRef_)
            b->setText(row->gardref);
    }
    if (cost_->value() == 0) {
        cost_->setValue(row->cost);
        costQty_->setValue(row->costqty);
    }
    if (sellPrice_->value() == 0) {
        sellPrice_->setValue(row->sellprice);
        sellQty_->setValue(row->sellqty);
    }
    if (plantedDT_->text().trimmed().isEmpty() && row->planteddt.isValid())
        plantedDT_->setText(row->planteddt.toString(s.datefmt));
    orderCd_->setText(row->ordercd);
    qty_->setValue(row->smnsqty);
    purchaseDT_->setText(row->purchasedt.isValid() ? row->purchasedt.toString(s.datefmt) : QString());
    if (row->suppliercd != 0) {
        if (chooseSource(row->suppliercd))
            suppliercd_ = row->suppliercd;
        else
            suppName_->setText(kDetailsMissing);
    }
    // The place as a pair: both codes or neither.
    grxx_->setCurrentRow(-1);
    grname_->clear();
    areaname_->clear();
    newGrno_ = 0;
    newArea_ = 0;
    if (const int grRow = rowOfKey(s.gr, row->grno); row->grno != 0 && grRow > 0) {
        gardenerChosen(grRow, false);
        areaxx_->setCurrentRow(-1);
        if (const int areaRow = rowOfKey(s.area, row->gnareacd); areaRow > 0) {
            grname_->setText(s.gr[grRow - 1].text);
            areaxx_->setCurrentRow(areaRow - 1);
            areaname_->setText(s.area[areaRow - 1].text);
            newGrno_ = row->grno;
            newArea_ = row->gnareacd;
        }
    }
    loading_ = wasLoading;
    origsx_->setCurrentIndex(-1);
    chooseOrigin(row->origincd);
    if (origsx_->currentIndex() >= 0)
        signalChange();
    calctotals();
}

void SpecimenProfileScreen::split()
{
    Session& s = session();
    if (changesPending()) {
        prompter().message(kNotSaved, QStringLiteral("Operation cancelled"), Icon::Question);
        return;
    }
    if (qty_->value() <= 1) {
        prompter().message(QStringLiteral("Specimen Quantity must be more than 1 for a Split"),
                           QStringLiteral("Tip"), Icon::Question);
        return;
    }
    if (newGrno_ == 0 || newArea_ == 0) {
        prompter().message(QStringLiteral("A Gardener and Garden Area are required before doing a Split"),
                           QStringLiteral("Tip"), Icon::Question);
        return;
    }
    const int grRow = rowOfKey(s.gr, ogrno_);
    if (grRow == 0) {
        prompter().message(QStringLiteral("ERROR: Gardener Record not found"), QStringLiteral("Tip"),
                           Icon::Question);
        return;
    }
    gardenerChosen(grRow, false);
    const int areaRow = rowOfKey(s.area, ognareacd_);
    if (areaRow == 0) {
        prompter().message(QStringLiteral("ERROR: Garden Area Record not found"), QStringLiteral("Tip"),
                           Icon::Question);
        return;
    }
    getgardref(true);
    const QString batchref = batchRef_->text().trimmed();
    if (batchref.isEmpty() || oBatchrecno_ == 0) {
        const auto r =
            openChild<SpecimenSplitContract>(QStringLiteral("XXXX"), {pna_, newAccession_, hrecno_});
        if (r.quitting)
            return;
        if (r.splitRecno > 0) {
            wf_.splitRecno = r.splitRecno;
            setResults(wf_);
            setProperty("leaving", true);
            accept();
            return;
        }
    } else {
        const auto r = openChild<BatchSplitContract>(
            QStringLiteral("XXXX"),
            {grRow, areaRow, qty_->value(), hrecno_, pna_, batchRef_->text(), batchQty_->value()});
        if (r.quitting)
            return;
    }
    if (getprofile(hrecno_) && oBatchrecno_ != 0)
        batchButton();
}

void SpecimenProfileScreen::newCultivar()
{
    if (adding_ || changesPending()) {
        prompter().message(kNotSaved, QStringLiteral("Operation cancelled"), Icon::Question);
        return;
    }
    const auto r =
        openChild<NewCultivarContract>(QStringLiteral("XXXX"), {plantRecno_, hrecno_, ogrno_, ognareacd_});
    if (r.quitting)
        return;
    setProperty("leaving", true);
    accept();
}

void SpecimenProfileScreen::styleOptions()
{
    wf_.stylechgd = false;
    const auto r = openChild<AccessionStyleContract>(QStringLiteral("XXXX"));
    if (r.quitting)
        return;
    setvizstyle();
    if (!r.stylechgd)
        return;
    wf_.stylechgd = true;
    setResults(wf_);
    if (adding_) {
        if (style_.accstyleno == 3)
            freeStyleSuggestion();
        else
            getgardref(false);
        return;
    }
    if (style_.accstyleno == 3) {
        prompter().message(QStringLiteral("You have gone FreeStyle"), QStringLiteral("Information"),
                           Icon::Information);
        return;
    }
    if (prompter().askYesNo(
            QStringLiteral("Allow program to derive a new Accession Number for this specimen?"),
            QStringLiteral("Confirmation required"))) {
        getgardref(false);
        signalChange();
    }
}

// ---- seasons and history

int SpecimenProfileScreen::season(QLineEdit* b) const
{
    return b->text().trimmed().toInt();
}

void SpecimenProfileScreen::setSeason(QLineEdit* b, int value)
{
    const QString text = QString::number(value);
    if (b->text() == text)
        Q_EMIT b->textChanged(text); // the change handling runs on every set
    else
        b->setText(text);
}

void SpecimenProfileScreen::firstSeasonChanged()
{
    const int first = season(showFrom_);
    if (session().hemisphere != QLatin1String("N"))
        showFromSH_->setText(nextYearText(first));
    if (lasts1year_->isChecked() && first > 0) {
        setvizshowto(true);
        setSeason(showTo_, first);
    }
    signalChange();
}

void SpecimenProfileScreen::seasonArrow(QLineEdit* b, int step, bool first)
{
    Session& s = session();
    int v = season(b);
    if (v == 0) {
        if (first) {
            const QDate planted = QDate::fromString(plantedDT_->text().trimmed(), s.datefmt);
            v = planted.isValid() ? planted.year() : 0;
        } else {
            v = s.today.year();
        }
    } else {
        v = qBound(0, v + step, 9999);
    }
    setSeason(b, v);
}

void SpecimenProfileScreen::setvizshowto(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(lblShowTo_), static_cast<QWidget*>(showTo_), spinner2_,
                       static_cast<QWidget*>(fixShowTo_)})
        w->setVisible(on);
    showToSH_->setVisible(on && session().hemisphere != QLatin1String("N"));
}

void SpecimenProfileScreen::setviz1year(bool on)
{
    perished_->setVisible(!on);
    removed_->setVisible(!on);
    if (on) {
        perished_->setChecked(false);
        removed_->setChecked(false);
    }
    setvizshowto(on);
}

void SpecimenProfileScreen::setvizhist(bool on)
{
    for (QWidget* w : history_)
        w->setVisible(on);
    const bool south = session().hemisphere != QLatin1String("N");
    hShowFromSH_->setVisible(on && south);
    hShowToSH_->setVisible(on && south);
}

void SpecimenProfileScreen::flagClicked(QCheckBox* b)
{
    signalChange();
    const bool on = b->isChecked();
    if (b == perished_) {
        if (on)
            removed_->setChecked(false);
        setvizshowto(on);
        lasts1year_->show();
    } else if (b == removed_) {
        if (on) {
            perished_->setChecked(false);
            didnotgerm_->setChecked(false);
        }
        setvizshowto(on);
    } else if (b == lasts1year_) {
        setviz1year(on);
        setSeason(showTo_, season(showFrom_));
    } else if (b == didnotgerm_) {
        if (on) {
            perished_->setChecked(true);
            perished_->setEnabled(false);
            lasts1year_->setChecked(false);
            lasts1year_->hide();
            removed_->setChecked(false);
            removed_->setEnabled(false);
            setvizshowto(true);
        } else {
            if (!perished_->isChecked())
                setvizshowto(false);
            perished_->setEnabled(true);
            removed_->setEnabled(true);
            lasts1year_->show();
        }
    } else if (b == transplanted_) {
        if (on)
            perished_->setChecked(false);
        setvizhist(on);
    }
}

void SpecimenProfileScreen::discardHistory()
{
    if (oHistRecno_ == 0)
        return;
    if (!writable(session())) {
        prompter().message(readOnlyText(), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    if (!prompter().askYesNo(QStringLiteral("Do you wish to delete this History record?"),
                             QStringLiteral("Confirmation required")))
        return;
    // The reload below puts the stored values back: unsaved edits are asked about first.
    if (!change_->isHidden() &&
        !prompter().askYesNo(QStringLiteral("Discard changes?"), QStringLiteral("Warning")))
        return;
    discardHistoryRow(session(), oHistRecno_);
    getprofile(hrecno_);
}

// ---- location and supplier pages

void SpecimenProfileScreen::fillGardeners()
{
    grxx_->clear();
    for (const PickRow& r : session().gr)
        grxx_->addItem(r.text);
}

void SpecimenProfileScreen::gardenerChosen(int row, bool focusAreas)
{
    Session& s = session();
    if (row < 1 || row > s.gr.size())
        return;
    grxx_->setCurrentRow(row - 1);
    if (areaGrRow_ != row || s.area.isEmpty()) {
        plantdata::fillarea(s, row);
        areaGrRow_ = row;
    }
    fillAreas();
    areaxx_->setCurrentRow(0);
    if (focusAreas)
        areaxx_->setFocus();
}

void SpecimenProfileScreen::fillAreas()
{
    areaxx_->clear();
    for (const PickRow& r : session().area)
        areaxx_->addItem(r.text);
}

void SpecimenProfileScreen::areaClicked(bool tell)
{
    Session& s = session();
    const int grRow = grxx_->currentRow() + 1;
    const int areaRow = areaxx_->currentRow() + 1;
    auto warn = [&](const QString& text) {
        if (tell)
            prompter().message(text, QStringLiteral("Warning"), Icon::Question);
    };
    if (grRow < 1) {
        warn(QStringLiteral("Select a Gardener"));
        grxx_->setFocus();
        return;
    }
    if (areaRow < 1 || areaRow > s.area.size()) {
        warn(QStringLiteral("Invalid selection"));
        return;
    }
    if (s.isNoRecord(s.gr[grRow - 1].key)) {
        warn(QStringLiteral("Invalid Gardener selection"));
        grxx_->setFocus();
        return;
    }
    if (s.isNoRecord(s.area[areaRow - 1].key)) {
        warn(QStringLiteral("Invalid selection"));
        return;
    }
    if (const auto text =
            areaDetails(s.data(), s.gr[grRow - 1].key.toLongLong(), s.area[areaRow - 1].key.toLongLong()))
        areadets_->setPlainText(*text);
}

void SpecimenProfileScreen::applyLocation()
{
    Session& s = session();
    const int grRow = grxx_->currentRow() + 1;
    // The area list follows the gardener shown, so a pair is always one gardener's.
    if (grRow >= 1 && areaGrRow_ != grRow) {
        const int keep = areaxx_->currentRow();
        gardenerChosen(grRow, false);
        areaxx_->setCurrentRow(keep);
    }
    const int areaRow = areaxx_->currentRow() + 1;
    const auto invalid = [this] {
        prompter().message(QStringLiteral("Invalid selection"), QStringLiteral("Warning"), Icon::Question);
    };
    if (grRow < 1 || areaRow < 1 || areaRow > s.area.size() || s.isNoRecord(s.gr[grRow - 1].key) ||
        s.isNoRecord(s.area[areaRow - 1].key)) {
        invalid();
        return;
    }
    const PickRow& area = s.area[areaRow - 1];
    if (area.more.size() > 1 && area.more[1].toBool()) {
        prompter().message(
            QStringLiteral("Invalid selection\nYou have selected a Garden Divider\n\nYou must select "
                           "a Garden AREA"),
            QStringLiteral("Warning"), Icon::Question);
        return;
    }
    newGrno_ = s.gr[grRow - 1].key.toLongLong();
    newArea_ = area.key.toLongLong();
    grname_->setText(s.gr[grRow - 1].text);
    areaname_->setText(area.text);
    showPage(1);
    signalChange();
}

void SpecimenProfileScreen::editGardens()
{
    Session& s = session();
    const int keepArea = areaxx_->currentRow();
    const int grRow = grxx_->currentRow() + 1;
    const qint64 grno = grRow >= 1 && grRow <= s.gr.size() ? s.gr[grRow - 1].key.toLongLong() : 0;
    const auto r = openChild<GardensAreasContract>(QStringLiteral("XXXX"), {grRow >= 1 ? grRow : 1});
    if (r.quitting)
        return;
    plantdata::fillgr(s);
    fillGardeners();
    int row = rowOfKey(s.gr, grno);
    if (row == 0)
        row = 1;
    areaGrRow_ = -1;
    gardenerChosen(row, true);
    areaxx_->setCurrentRow(qMin(keepArea, areaxx_->count() - 1));
}

void SpecimenProfileScreen::editArea()
{
    Session& s = session();
    const int grRow = grxx_->currentRow() + 1;
    if (grRow < 1 || grRow > s.gr.size() || s.isNoRecord(s.gr[grRow - 1].key)) {
        prompter().message(QStringLiteral("Invalid selection"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    const int areaRow = areaxx_->currentRow() + 1;
    if (areaRow < 1 || areaRow > s.area.size() || s.isNoRecord(s.area[areaRow - 1].key))
        return;
    const qint64 grno = s.gr[grRow - 1].key.toLongLong();
    const qint64 code = s.area[areaRow - 1].key.toLongLong();
    if (!profileText(s.data(), grno)) {
        prompter().message(QStringLiteral("ERROR: Not found in GARDENER"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (!areaDetails(s.data(), grno, code)) {
        prompter().message(QStringLiteral("Profile not found in GNAREAS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    const auto r = openChild<AreaEditorContract>(QStringLiteral("XXXX"), {false, grno, code});
    if (r.quitting)
        return;
    areaGrRow_ = -1;
    gardenerChosen(grRow, false);
    areaxx_->setCurrentRow(qMin(areaRow - 1, areaxx_->count() - 1));
    areaClicked(false);
}

void SpecimenProfileScreen::addProfile(const QString& code)
{
    const int row = srcsx_->currentRow();
    const qint64 keep =
        row >= 0 && row < srcs_.size() ? srcs_[row].grno : (srcs_.isEmpty() ? 0 : srcs_[0].grno);
    const auto r = openChild<ProfileEditorContract>(QStringLiteral("XXXX"), {true, code, 0});
    if (r.quitting)
        return;
    fillsrcs(showflag_);
    int again = 0;
    for (int i = 0; i < srcs_.size(); ++i)
        if (srcs_[i].grno == keep)
            again = i;
    srcsx_->setCurrentRow(srcs_.isEmpty() ? -1 : again);
}

void SpecimenProfileScreen::editProfile()
{
    Session& s = session();
    const int row = srcsx_->currentRow();
    if (row < 0 || row >= srcs_.size() || s.isNoRecord(srcs_[row].grno)) {
        prompter().message(QStringLiteral("Invalid Selection"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    if (!profileText(s.data(), srcs_[row].grno)) {
        prompter().message(QStringLiteral("Profile not found in GARDENER"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    const auto r = openChild<ProfileEditorContract>(QStringLiteral("XXXX"),
                                                    {false, srcs_[row].profilecd, srcs_[row].grno});
    if (r.quitting)
        return;
    fillsrcs(showflag_);
    if (!srcs_.isEmpty()) {
        srcsx_->setCurrentRow(qMin(row, int(srcs_.size()) - 1));
        sourceClicked(false);
    }
}

void SpecimenProfileScreen::fillsrcs(QChar filter)
{
    showflag_ = filter;
    for (auto [b, f] :
         {std::pair{filterAll_, QLatin1Char('A')}, std::pair{filterGardeners_, QLatin1Char('G')},
          std::pair{filterSuppliers_, QLatin1Char('P')}}) {
        QFont font = b->font();
        font.setBold(f == filter);
        b->setFont(font);
        b->setStyleSheet(f == filter ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
    }
    srcs_ = sourceRows(session(), filter);
    srcsx_->clear();
    for (const SourceRow& r : srcs_)
        srcsx_->addItem(r.text);
}

bool SpecimenProfileScreen::chooseSource(qint64 grno)
{
    for (int i = 0; i < srcs_.size(); ++i)
        if (srcs_[i].grno == grno && !session().isNoRecord(srcs_[i].grno)) {
            srcsx_->setCurrentRow(i);
            sourceClicked(false);
            suppName_->setText(srcs_[i].text);
            return true;
        }
    return false;
}

void SpecimenProfileScreen::sourceClicked(bool tell)
{
    const int row = srcsx_->currentRow();
    auto warn = [&](const QString& text) {
        if (tell)
            prompter().message(text, QStringLiteral("Warning"), Icon::Question);
    };
    if (row < 0) {
        warn(QStringLiteral("Invalid selection"));
        return;
    }
    if (row >= srcs_.size()) {
        warn(QStringLiteral("Make a selection"));
        return;
    }
    if (session().isNoRecord(srcs_[row].grno)) {
        warn(QStringLiteral("Invalid selection"));
        return;
    }
    const auto text = profileText(session().data(), srcs_[row].grno);
    if (!text) {
        warn(QStringLiteral("Profile not found in GARDENER"));
        return;
    }
    suppProfile_->setPlainText(*text);
    lblProfileTitle_->setText(isGardenerProfile(session().data(), srcs_[row].grno)
                                  ? QStringLiteral("Profile for selected GARDENER")
                                  : QStringLiteral("Profile for selected SUPPLIER"));
}

void SpecimenProfileScreen::applySource()
{
    const int row = srcsx_->currentRow();
    if (row < 0 || session().isNoRecord(row < srcs_.size() ? QVariant(srcs_[row].grno) : QVariant())) {
        prompter().message(QStringLiteral("Invalid selection"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    if (row >= srcs_.size()) {
        prompter().message(QStringLiteral("Make a selection"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    suppliercd_ = srcs_[row].grno;
    suppName_->setText(srcs_[row].text);
    showPage(1);
    signalChange();
}

// ---- batch page

void SpecimenProfileScreen::batchButton()
{
    if (oBatchrecno_ == 0) {
        for (QWidget* w : {static_cast<QWidget*>(lblBatchRef_), static_cast<QWidget*>(batchRef_),
                           static_cast<QWidget*>(sugBatchRef_), static_cast<QWidget*>(lblBatchOptMsg_)})
            w->show();
        const QString text = QStringLiteral("Batch Record does not exist yet. You may create one now.\n\nTo "
                                            "create a batch, Enter a Batch Reference "
                                            "and Apply the Changes.\n\nNOTE:- The Batch Qty will default to "
                                            "the number of specimens\nThe number of "
                                            "specimens in a Batch should always be more than one.\n\nFor "
                                            "more information about batches use HELP "
                                            "on this screen");
        showPage(1);
        if (adding_)
            batchRef_->setFocus();
        prompter().message(text, QStringLiteral("Information"), Icon::Exclamation);
        if (!adding_) {
            batchRef_->setFocus();
            signalChange();
        }
        return;
    }
    fillBatchPage();
}

void SpecimenProfileScreen::fillBatchPage()
{
    Session& s = session();
    const auto batch = batchByNumber(s.data(), obatchno_);
    const bool wasLoading = std::exchange(loading_, true);
    if (batch) {
        pageBatchRef_->setText(batch->batchref);
        batchQty_->setValue(batch->batchqty);
        storedBatchQty_ = batch->batchqty;
        batchNotes_->setPlainText(batch->batchnotes);
    }
    const BatchMembers m = batchMembers(s.data(), obatchno_, s.datefmt);
    members_list_->clear();
    members_.clear();
    for (const BatchMember& b : m.rows) {
        members_list_->addItem(b.line);
        members_.append(b.recno);
    }
    if (m.rows.isEmpty()) {
        members_list_->addItem(QStringLiteral("None"));
        members_.append(0);
    }
    batchTotal_ = m.total;
    smnsTot_->setText(QString::number(m.total));
    loading_ = wasLoading;
    batchChange_->hide();
    showPage(5);
}

void SpecimenProfileScreen::memberClicked(int row, bool toDetails)
{
    if (row < 0 || row >= members_.size() || members_[row] == 0)
        return;
    // Loading another member replaces what is typed: asked first.
    if ((!change_->isHidden() || !batchChange_->isHidden()) &&
        !prompter().askYesNo(QStringLiteral("Discard changes?"), QStringLiteral("Warning")))
        return;
    batchChange_->hide();
    if (!getprofile(members_[row]))
        return;
    batchQty_->setValue(storedBatchQty_);
    if (toDetails)
        showPage(1);
}

void SpecimenProfileScreen::applyBatchPage()
{
    Session& s = session();
    if (!writable(s)) {
        prompter().message(readOnlyText(), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    const BatchRefusal r =
        applyBatch(s, oBatchrecno_, pageBatchRef_->text(), batchQty_->value(), batchNotes_->toPlainText());
    if (r != BatchRefusal::None) {
        prompter().warn(batchRefusalText(r));
        if (r == BatchRefusal::ZeroQty || r == BatchRefusal::BelowMembers) {
            const bool wasLoading = std::exchange(loading_, true);
            batchQty_->setValue(storedBatchQty_);
            loading_ = wasLoading;
            batchQty_->setFocus();
        } else {
            pageBatchRef_->setFocus();
        }
        return;
    }
    storedBatchQty_ = batchQty_->value();
    batchRef_->setText(pageBatchRef_->text());
    batchChange_->hide();
}

// ---- events and pot history

void SpecimenProfileScreen::eventsButton()
{
    if (!eventsFilled_) {
        showTasks_->setChecked(true);
        chain_ = specimenChain(session().data(), plantno_, specimenno_, session().today);
        fillEventCodes({});
        fillEventDates();
        fillEvents();
        stepCode(0);
        eventsFilled_ = true;
    }
    showPage(6);
}

void SpecimenProfileScreen::fillEventCodes(const QString& keep)
{
    codes_ = eventCodes(session().data(), plantno_, specimenno_);
    evcds_->clear();
    int chosen = 0;
    for (int i = 0; i < codes_.size(); ++i) {
        evcds_->addItem(codes_[i].text);
        if (!keep.isEmpty() && codes_[i].code == keep)
            chosen = i;
    }
    evcds_->setCurrentIndex(chosen);
}

void SpecimenProfileScreen::fillEventDates()
{
    const int i = evcds_->currentIndex();
    const QString code = i >= 0 && i < codes_.size() ? codes_[i].code : QString();
    dates_ = eventDates(session().data(), plantno_, chain_, code, session().datefmt);
    evdts_->clear();
    for (const DateRow& d : dates_)
        evdts_->addItem(d.text);
    evdts_->setCurrentIndex(0);
    nextDate_->setEnabled(true);
    prevDate_->setEnabled(true);
}

void SpecimenProfileScreen::fillEvents()
{
    const int ci = evcds_->currentIndex();
    const int di = evdts_->currentIndex();
    const QString code = ci >= 0 && ci < codes_.size() ? codes_[ci].code : QString();
    const QDate date = di >= 0 && di < dates_.size() ? dates_[di].date : QDate();
    const EventsView v = eventLines(session().data(), plantno_, chain_, code, date, showTasks_->isChecked(),
                                    session().datefmt);
    events_ = v.lines;
    evs_->clear();
    for (const EventLine& l : events_)
        evs_->addItem(l.text);
    eventNotes_->setPlainText(v.summary);
    evs_->setCurrentRow(evs_->count() - 1);
}

void SpecimenProfileScreen::stepCode(int step)
{
    const int n = evcds_->count();
    int i = evcds_->currentIndex() + step;
    if (step != 0 && (i < 0 || i >= n)) {
        (step > 0 ? nextCult_ : prevCult_)->setEnabled(false);
        (step > 0 ? prevCult_ : nextCult_)->setEnabled(true);
        return;
    }
    if (step != 0) {
        evcds_->setCurrentIndex(i);
        fillEventDates();
        fillEvents();
    }
    i = evcds_->currentIndex();
    prevCult_->setEnabled(i > 0);
    nextCult_->setEnabled(i < n - 1);
}

void SpecimenProfileScreen::stepDate(int step)
{
    const int n = evdts_->count();
    const int i = evdts_->currentIndex() + step;
    if (step == 0)
        return;
    if (i < 0 || i >= n) {
        (step < 0 ? nextDate_ : prevDate_)->setEnabled(false);
        (step < 0 ? prevDate_ : nextDate_)->setEnabled(true);
        return;
    }
    evdts_->setCurrentIndex(i);
    fillEvents();
    (step < 0 ? nextDate_ : prevDate_)->setEnabled(step < 0 ? i > 0 : i < n - 1);
    (step < 0 ? prevDate_ : nextDate_)->setEnabled(true);
}

void SpecimenProfileScreen::openEventLine(bool viaButton)
{
    const int row = evs_->currentRow();
    if (viaButton && (row < 0 || row >= events_.size())) {
        prompter().message(QStringLiteral("Select an event and try again"), QStringLiteral("Help"),
                           Icon::Information);
        return;
    }
    if (row < 0 || row >= events_.size())
        return;
    const EventLine& l = events_[row];
    if (l.type == EventLine::Task && l.recno != 0)
        return;
    if (l.type != EventLine::Event) {
        prompter().message(QStringLiteral("Not an Event line. Try again"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (l.specimenno != specimenno_) {
        prompter().message(
            QStringLiteral("This event occured prior to creation of this Specimen\n\nTo edit this "
                           "Event:\n1. Identify the Parent to this Specimen (see left pane)\n2. View "
                           "the Events for the Parent\n3. Edit the Event"),
            QStringLiteral("Information"), Icon::Question);
        return;
    }
    const qint64 event = l.recno;
    const auto r = openChild<SpecimenEventsContract>(QStringLiteral("XXXX"), {false, hrecno_, event});
    if (r.quitting)
        return;
    refillEvents(event);
}

void SpecimenProfileScreen::addEvent()
{
    const auto r = openChild<SpecimenEventsContract>(QStringLiteral("XXXX"), {true, hrecno_, 0});
    if (r.quitting)
        return;
    refillEvents(r.eventRecno);
}

void SpecimenProfileScreen::refillEvents(qint64 choose)
{
    const int ci = evcds_->currentIndex();
    const QString keep = ci >= 0 && ci < codes_.size() ? codes_[ci].code : QString();
    fillEventCodes(keep);
    fillEventDates();
    fillEvents();
    stepCode(0);
    for (int i = 0; i < events_.size(); ++i)
        if (choose != 0 && events_[i].type == EventLine::Event && events_[i].recno == choose)
            evs_->setCurrentRow(i);
}

void SpecimenProfileScreen::editOrigin(bool adding)
{
    Session& s = session();
    int code = 0;
    if (!adding) {
        const int i = origsx_->currentIndex();
        if (i < 0 || i >= origs_.size()) {
            prompter().message(QStringLiteral("Select an Origin for editing and try again"),
                               QStringLiteral("Warning"), Icon::Question);
            return;
        }
        code = origs_[i].code;
        if (code == 0) {
            prompter().message(QStringLiteral("Cannot edit"), QStringLiteral("Warning"), Icon::Question);
            return;
        }
        bool known = false;
        for (const OriginRow& r : originRows(s.data()))
            known = known || r.code == code;
        if (!known) {
            prompter().message(QStringLiteral("Cannot edit. Not found in ORIGINS"), QStringLiteral("Warning"),
                               Icon::Question);
            return;
        }
    }
    // A return to the main window from the origins screen is not taken here:
    // the profile stays open; a quit closes it.
    setShade(true);
    setOffdoing(QStringLiteral("XXXX"));
    const auto r = openPlain<OriginsContract>({adding, code});
    setShade(false);
    setOffdoing({});
    if (s.getoutprog) {
        setProperty("leaving", true);
        close();
        return;
    }
    s.goscreen1 = false;
    origs_ = originRows(s.data());
    switch (r.optPicked) {
    case OriginsContract::Result::Added:
        for (const OriginRow& o : origs_)
            if (o.code == r.newOrigcd) {
                fillorigs(r.newOrigcd);
                signalChange();
            }
        break;
    case OriginsContract::Result::Changed:
        fillorigs(code);
        if (origsx_->currentIndex() >= 0)
            signalChange();
        break;
    case OriginsContract::Result::Deleted:
        fillorigs(-1);
        originChosen();
        break;
    default:
        break;
    }
}

void SpecimenProfileScreen::potHistButton()
{
    pots_ = potHistory(session().data(), plantno_, specimenno_, session().datefmt);
    poth_->clear();
    for (const PotLine& l : pots_)
        poth_->addItem(l.text);
    poth_->setCurrentRow(poth_->count() - 1);
    potLineClicked();
    pages_->setCurrentIndex(6);
    setcolors(7);
}

void SpecimenProfileScreen::potLineClicked()
{
    Session& s = session();
    potPhoto_->clear();
    potPhotoName_->clear();
    potde_->clear();
    inDate_->clear();
    outDate_->clear();
    const int row = poth_->currentRow();
    if (row < 0 || row >= pots_.size() || pots_[row].recno == 0)
        return;
    const auto stay = potStay(s.data(), pots_[row].recno);
    if (!stay)
        return;
    inDate_->setText(stay->in.isValid() ? stay->in.toString(s.datefmt) : QString());
    outDate_->setText(stay->out.isValid() ? stay->out.toString(s.datefmt) : QString());
    if (!stay->potFound) {
        prompter().message(QStringLiteral("ERROR: Not found in POTS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    potde_->setText(stay->potde);
    // Without the drives found at start only the photo's own folder is tried.
    const auto finder = photostore::PhotoFinder::fromSession(
        s, services_.drives ? services_.drives : std::make_shared<const volumes::DriveTable>());
    const photostore::PhotoFile file = finder->find(stay->picpathcd, stay->picfname, stay->picftype);
    QPixmap picture;
    if (file.found())
        picture.load(file.local);
    if (!picture.isNull()) {
        potPhoto_->setPixmap(picture);
        potPhotoName_->setText(stay->picfname.trimmed() + QLatin1Char('.') + stay->picftype.trimmed());
    } else {
        potPhotoName_->setText(QStringLiteral("Photo Not found"));
    }
}

void SpecimenProfileScreen::editPotEvent()
{
    const int row = poth_->currentRow();
    if (row < 0 || row >= pots_.size() || pots_[row].recno == 0) {
        prompter().message(QStringLiteral("Invalid selection. Try again"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    const qint64 event = pots_[row].recno;
    const auto r = openChild<SpecimenEventsContract>(QStringLiteral("XXXX"), {false, hrecno_, event});
    if (r.quitting)
        return;
    potHistButton();
    for (int i = 0; i < pots_.size(); ++i)
        if (pots_[i].recno == event) {
            poth_->setCurrentRow(i);
            potLineClicked();
        }
}

// ---- saves

SpecimenForm SpecimenProfileScreen::form() const
{
    const Session& s = session();
    SpecimenForm f;
    f.plantno = plantno_;
    f.gardref = gardref_->text();
    f.specimende = name_->text();
    f.purchasedt = QDate::fromString(purchaseDT_->text().trimmed(), s.datefmt);
    f.planteddt = QDate::fromString(plantedDT_->text().trimmed(), s.datefmt);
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
    f.grno = newGrno_;
    f.gnareacd = newArea_;
    f.suppliercd = suppliercd_;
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

void SpecimenProfileScreen::focusControl(const QString& name)
{
    if (name.isEmpty())
        return;
    if (auto* w = pages_->widget(0)->findChild<QWidget*>(name)) {
        showPage(1);
        w->setFocus();
    }
}

void SpecimenProfileScreen::add()
{
    SpecimenForm f = form();
    const SaveOutcome o = addSpecimen(session(), prompter(), f);
    // What the save corrected shows on the page.
    const bool wasLoading = std::exchange(loading_, true);
    setSeason(showTo_, f.showto);
    qty_->setValue(f.smnsqty);
    loading_ = wasLoading;
    if (!o.saved) {
        focusControl(o.focus);
        return;
    }
    wf_.smnRecno = o.recno;
    wf_.wasadded = true;
    wf_.wasEdited = wf_.wasdeleted = false;
    setResults(wf_);
    setProperty("leaving", true);
    accept();
}

void SpecimenProfileScreen::applyChanges()
{
    SpecimenForm f = form();
    const SaveOutcome o = changeSpecimen(session(), prompter(), f, loaded());
    const bool wasLoading = std::exchange(loading_, true);
    setSeason(showTo_, f.showto);
    qty_->setValue(f.smnsqty);
    loading_ = wasLoading;
    if (!o.saved) {
        focusControl(o.focus);
        return;
    }
    wf_.smnRecno = o.recno;
    wf_.wasEdited = true;
    wf_.wasadded = wf_.wasdeleted = false;
    setResults(wf_);
    getprofile(hrecno_);
    change_->hide();
    changedMessages(prompter(), o, f.showfrom);
    close2_->show();
}

void SpecimenProfileScreen::deleteSpecimen()
{
    const SaveOutcome o = specimens::deleteSpecimen(session(), prompter(), loaded());
    if (!o.saved)
        return;
    wf_.smnRecno = hrecno_;
    wf_.wasdeleted = true;
    wf_.wasadded = wf_.wasEdited = false;
    setResults(wf_);
    setProperty("leaving", true);
    accept();
}

} // namespace mb::specimens
