// The page frame of the plant profile and its first four pages (culture
// grades, care, sources, specimens), with the header's garden places.

#include "profile/screens/PlantProfileScreen.h"

#include "culture/screens/CultureSetContract.h"
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "gardens/CatalogueItems.h"
#include "gardens/screens/CatalogueItemContract.h"
#include "notes/screens/NotesEditorContract.h"
#include "photolink/screens/PlantUsageContract.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"
#include "profile/Membership.h"
#include "profile/ProfileLists.h"
#include "profile/ProfileNotes.h"
#include "profile/screens/ProfileLists.h"
#include "specimens/screens/MovePlantContract.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace mb::profile {

namespace {

// Passed as the first argument of each openChild call below, so one change here reaches all the
// child screens.
const QString kXXXX = QStringLiteral("XXXX");

// With no plant loaded this gives a default-made ListPlant, so filllins and filltsks can run
// before there is a plant.
ListPlant listPlant(const std::optional<ProfilePlant>& p)
{
    if (!p)
        return {};
    return {p->plantno, p->number("genuscd"), p->number("speciescd"), p->number("divcd")};
}

// Qt gives -1 when no line is current; that becomes 0, so an untouched list acts as if its first
// line were chosen. Callers cap the result at size - 1, and must turn away an empty list first,
// since the cap would then be -1.
int row(const QListWidget* list)
{
    return std::max(0, list->currentRow());
}

} // namespace

// Page numbers count from 1 and stack positions from 0, so page 4 is the widget at index 3.
// Reordering the pages means changing both arrays here together with the page constants that
// showPage compares against.
QWidget* PlantProfileScreen::buildPages()
{
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PageFrame"));
    // Matched to the made array by position alone: entry 3, SpecimPage, names whatever
    // buildSpecimensPage returned.
    const struct {
        const char* name;
        const char* caption;
    } names[13] = {{"CultProps", "Cult/Properties"}, {"Tasks", "Plant Care"},
                   {"Sources", "Sources"},           {"SpecimPage", "Specimens"},
                   {"LabelPage", "Plant Label"},     {"ALLpage", "All Gen."},
                   {"GenusPage", "Genus"},           {"CultPage", "Cultiv."},
                   {"PropPage", "Propag."},          {"PestPage", "P&D"},
                   {"DivSpecPage", "Species"},       {"PlantPage", "Plant"},
                   {"REVUpage", "Reviews"}};
    // Braced initialisers run from left to right, so the pages are built in the order written. The
    // builders also set member pointers such as linsList_, which the fill methods use, so the
    // pages must be built before any list is filled.
    QWidget* made[13] = {
        buildCulturePage(),
        buildCarePage(),
        buildSourcesPage(),
        buildSpecimensPage(),
        buildLabelPage(),
        buildAllPage(),
        buildNotesPage(GenusNote::Genus, QStringLiteral("Genusrem"), QStringLiteral("EdGenusNote"),
                       QStringLiteral("Genus Data")),
        buildNotesPage(GenusNote::Cultivation, QStringLiteral("Culture"), QStringLiteral("EdCultNote"),
                       QStringLiteral("Cultivation Data for this Genus")),
        buildNotesPage(GenusNote::Propagation, QStringLiteral("PropoNotes"), QStringLiteral("EdPropNote"),
                       QStringLiteral("Propagation Data for this Genus")),
        buildNotesPage(GenusNote::Pests, QStringLiteral("PestDiseas"), QStringLiteral("EdPESTNote"),
                       QStringLiteral("Pests and Diseases data for this Genus")),
        buildSpeciesPage(),
        buildPlantPage(),
        buildReviewsPage()};
    for (int i = 0; i < 13; ++i) {
        made[i]->setObjectName(QLatin1String(names[i].name));
        made[i]->setProperty("caption", QLatin1String(names[i].caption));
        // Without this policy Qt does not send customContextMenuRequested, and the right-click
        // below would do nothing.
        made[i]->setContextMenuPolicy(Qt::CustomContextMenu);
        // A right-click on an empty part of a page starts the page's own action.
        connect(made[i], &QWidget::customContextMenuRequested, this, [this, i] { showPage(i + 1, true); });
        // The stack becomes the page's parent here, in place of the screen that was given when the
        // page was made.
        pages_->addWidget(made[i]);
    }
    return pages_;
}

QWidget* PlantProfileScreen::buildCulturePage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    linsList_ = namedList(page, QStringLiteral("LINSindx"));
    linsList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(linsList_, &QListWidget::itemClicked, this, [this] { lineClicked(false); });
    connect(linsList_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The point is in viewport coordinates, which is what itemAt expects. A right-click below
        // the last line finds no item and leaves the current line as it is, so the notes of that
        // line are edited.
        if (QListWidgetItem* item = linsList_->itemAt(at))
            linsList_->setCurrentItem(item);
        editTopicNotes(false);
    });
    linsMode_ = tickBox(page, QStringLiteral("chkLINSmode"), QStringLiteral("Grouped"));
    linsMode_->setToolTip(QStringLiteral("Switch between showing properties grouped or ungrouped"));
    // Ticked before the toggled handler is connected; the other way round, building the page would
    // already call filllins.
    linsMode_->setChecked(true);
    connect(linsMode_, &QCheckBox::toggled, this, [this] {
        filllins();
        // Grouped and ungrouped lists need not have the same rows, so the old position means
        // nothing after a refill. The first line is taken and its notes shown, which keeps the
        // notes box in step with the list.
        linsList_->setCurrentRow(0);
        lineClicked(false);
    });
    linsNotes_ = textBox(page, QStringLiteral("Cultnotes"), true);
    // Events of the notes box pass through this screen's eventFilter before the box sees them.
    linsNotes_->installEventFilter(this);
    auto* define = pushButton(page, QStringLiteral("cmdDefCG"), QStringLiteral("Define Cult/Props"));
    connect(define, &QPushButton::clicked, this, [this] { defineCulture(false); });
    v->addWidget(linsMode_);
    v->addWidget(linsList_);
    v->addWidget(new QLabel(QStringLiteral("Click on a line to display support notes"), page));
    v->addWidget(new QLabel(QStringLiteral("Right Click on a line to Add, Edit or Delete Notes"), page));
    v->addWidget(linsNotes_);
    v->addWidget(define);
    return page;
}

// Built like the culture page but without the grouping box. The handlers are shared, and the true
// passed to lineClicked, editTopicNotes and defineCulture makes them work on the care lines.
QWidget* PlantProfileScreen::buildCarePage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    tsksList_ = namedList(page, QStringLiteral("TSKSindx"));
    tsksList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tsksList_, &QListWidget::itemClicked, this, [this] { lineClicked(true); });
    connect(tsksList_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QListWidgetItem* item = tsksList_->itemAt(at))
            tsksList_->setCurrentItem(item);
        editTopicNotes(true);
    });
    tsksNotes_ = textBox(page, QStringLiteral("Tasknotes"), true);
    tsksNotes_->installEventFilter(this);
    auto* define = pushButton(page, QStringLiteral("cmdDefPC"), QStringLiteral("Define Plant Care"));
    connect(define, &QPushButton::clicked, this, [this] { defineCulture(true); });
    v->addWidget(tsksList_);
    v->addWidget(new QLabel(QStringLiteral("Click on a line to display support notes"), page));
    v->addWidget(new QLabel(QStringLiteral("Right Click on a line to Add, Edit or Delete Notes"), page));
    v->addWidget(tsksNotes_);
    v->addWidget(define);
    return page;
}

QWidget* PlantProfileScreen::buildSourcesPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("Suppliers of this Plant"), page));
    auto* headings = new QHBoxLayout;
    for (const char* h : {"Supplier", "Cat. Ref", "Cost"})
        headings->addWidget(new QLabel(QLatin1String(h), page));
    v->addLayout(headings);
    othrList_ = namedList(page, QStringLiteral("OTHRindx"));
    connect(othrList_, &QListWidget::itemDoubleClicked, this, [this] { sourceDoubleClicked(); });
    v->addWidget(othrList_);
    v->addWidget(new QLabel(QStringLiteral("Double Click on a line to examine"), page));
    return page;
}

// The count label holds only its starting caption until fillsmns writes the real count.
QWidget* PlantProfileScreen::buildSpecimensPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    smnsList_ = namedList(page, QStringLiteral("SMNSindx"));
    connect(smnsList_, &QListWidget::itemDoubleClicked, this, [this] { specimenOpened(false); });
    smnsCount_ = namedLabel(page, QStringLiteral("lblSMNScount"), QStringLiteral("Specimen Count"));
    auto* add = pushButton(page, QStringLiteral("cmdAddSmn"), QStringLiteral("Add"));
    connect(add, &QPushButton::clicked, this, [this] { specimenOpened(true); });
    v->addWidget(smnsList_);
    v->addWidget(new QLabel(QStringLiteral("Double Click on a Specimen To Edit"), page));
    v->addWidget(smnsCount_);
    v->addWidget(add);
    return page;
}

QWidget* PlantProfileScreen::buildMembership()
{
    auto* box = new QWidget(this);
    auto* h = new QHBoxLayout(box);
    param1_ = shownBox(box, QStringLiteral("Param1"), {});
    gardeners_ = pickBox(box, QStringLiteral("Grindx"));
    param2_ = shownBox(box, QStringLiteral("Param2"), {});
    areas_ = pickBox(box, QStringLiteral("Areaindx"));
    // Combo indexes count from 0 and the rows in place_ from 1, so picking index 2 passes 3. The
    // activated signal comes from the user's choice only, so setting the index in code does not
    // come back here.
    connect(gardeners_, &QComboBox::activated, this, [this](int r) { gardenerChosen(r + 1); });
    connect(areas_, &QComboBox::activated, this, [this](int r) { areaChosen(r + 1); });
    qty_ = new QSpinBox(box);
    qty_->setObjectName(QStringLiteral("Qty"));
    qty_->setRange(0, 9999);
    qty_->installEventFilter(this);
    // Leaving the box applies a changed quantity; tabbing through places nothing.
    connect(qty_, &QSpinBox::editingFinished, this, [this] {
        // hqty_ is the quantity that membershipTest last put in the box. With 3 stored, leaving
        // the box at 3 does nothing, while leaving it at 5 calls applyHere.
        if (qty_->value() != hqty_)
            applyHere();
    });
    in1_ = shownBox(box, QStringLiteral("cIN1"), {});
    widenFor(*in1_, QStringLiteral("Yes"));
    apply_ = pushButton(box, QStringLiteral("addtogard"), QStringLiteral("Apply Here"));
    connect(apply_, &QPushButton::clicked, this, [this] { applyHere(); });
    auto* remove = pushButton(box, QStringLiteral("Remove"), QStringLiteral("Remove from here"));
    connect(remove, &QPushButton::clicked, this, [this] { removeHere(); });
    auto* move = pushButton(box, QStringLiteral("MOVEarea"), QStringLiteral("Move to another area"));
    connect(move, &QPushButton::clicked, this, [this] { moveArea(); });
    auto* who = pushButton(box, QStringLiteral("whohasit"), QStringLiteral("Who has this plant"));
    connect(who, &QPushButton::clicked, this, [this] { whoHasIt(); });
    h->addWidget(param1_);
    h->addWidget(gardeners_);
    h->addWidget(param2_);
    h->addWidget(areas_);
    h->addWidget(new QLabel(QStringLiteral("Quantity"), box));
    h->addWidget(qty_);
    h->addWidget(new QLabel(QStringLiteral("Plant Included"), box));
    h->addWidget(in1_);
    h->addWidget(apply_);
    h->addWidget(remove);
    h->addWidget(move);
    h->addWidget(who);
    return box;
}

// ------------------------------------------------------------------- pages

void PlantProfileScreen::showPage(int page, bool rightClick)
{
    // Set before setpgcolors, which reads it to pick the button to colour.
    pageshowing_ = page;
    pages_->setCurrentIndex(page - 1);
    setpgcolors();
    // These three lists are read the first time their page is shown; the filled flags then spare a
    // new read at each later visit. Code that makes a list stale has to call its fill method or
    // clear its flag.
    if (page == CultProps && !filledlins_)
        filllins();
    else if (page == Tasks && !filledtsks_)
        filltsks();
    else if (page == Sources && !filledothr_)
        fillothr();
    if (page == PlantPage)
        pknowledg_->setFocus();
    // A plain page change ends here. A right-click goes on to the page's own action, which
    // therefore starts with the page already in view.
    if (!rightClick)
        return;
    // Pages without a case, such as Sources and Specimens, are only shown on a right-click.
    switch (page) {
    case CultProps:
        defineCulture(false);
        break;
    case Tasks:
        defineCulture(true);
        break;
    case GenusPage:
        editGenusNote(GenusNote::Genus);
        break;
    case CultPage:
        editGenusNote(GenusNote::Cultivation);
        break;
    case PropPage:
        editGenusNote(GenusNote::Propagation);
        break;
    case PestPage:
        editGenusNote(GenusNote::Pests);
        break;
    case DivSpecPage:
        // isHidden tells whether the box itself was hidden, whatever the state of its parents;
        // isVisible would also be false while the screen around it is not shown.
        editSpeciesNotes(!edDivNotes_->isHidden());
        break;
    case PlantPage:
        editPlantNotes();
        break;
    default:
        break;
    }
}

void PlantProfileScreen::setpgcolors()
{
    // Button i stands for page i + 1, so the buttons must be kept in the order of the pages.
    for (int i = 0; i < pageButtons_.size(); ++i)
        pageButtons_[i]->setStyleSheet(i + 1 == pageshowing_ ? QStringLiteral("color: rgb(0,0,255)")
                                                             : QStringLiteral("color: black"));
}

// lins_ and linsList_ are filled together because a row number in the widget is used as an index
// into lins_. Changing one without the other would show or store notes under the wrong line.
void PlantProfileScreen::filllins()
{
    lins_ = cultureLines(session(), listPlant(plant_), linsMode_->isChecked());
    ui::fillList(linsList_, lins_);
    filledlins_ = true;
}

void PlantProfileScreen::filltsks()
{
    tsks_ = careLines(session(), listPlant(plant_));
    ui::fillList(tsksList_, tsks_);
    filledtsks_ = true;
}

// Needs only the plant number, not the loaded plant_ record, unlike the culture and care lists.
void PlantProfileScreen::fillothr()
{
    othr_ = sourceLines(session(), oplantno_);
    ui::fillList(othrList_, othr_);
    filledothr_ = true;
}

// Has no filled flag: each call reads the specimens again, and takes both the lines and the count
// text from the same read so that they agree.
void PlantProfileScreen::fillsmns()
{
    const SpecimenLines lines = specimenLines(session(), oplantno_);
    smns_ = lines.lines;
    ui::fillList(smnsList_, smns_);
    smnsCount_->setText(lines.countText());
}

// Shows the stored notes of the current line, chosen by the plant's genus, so plants of one genus
// share them. Without lines or a loaded plant the box keeps its text.
void PlantProfileScreen::lineClicked(bool care)
{
    const PickList& lines = care ? tsks_ : lins_;
    QListWidget* list = care ? tsksList_ : linsList_;
    QPlainTextEdit* box = care ? tsksNotes_ : linsNotes_;
    if (lines.isEmpty() || !plant_)
        return;
    // A row past the end falls back to the last line: with 5 lines, row 7 becomes 4. The size is
    // cast because std::min needs both arguments to be of one type.
    const PickRow& line = lines.at(std::min(row(list), int(lines.size()) - 1));
    box->setPlainText(shownText(
        topicNotesText(session(), care ? plantdata::GenusTopic::Care : plantdata::GenusTopic::Requirement,
                       plant_->number("genuscd"), line)));
}

// Runs in three steps: beginTopicNotes prepares the heading, text and code for the current line,
// the notes editor changes the text, and storeTopicNotes writes it back under the same code. The
// list is then refilled and the line found again.
void PlantProfileScreen::editTopicNotes(bool care)
{
    const PickList& lines = care ? tsks_ : lins_;
    if (lines.isEmpty() || !plant_)
        return;
    const plantdata::GenusTopic topic =
        care ? plantdata::GenusTopic::Care : plantdata::GenusTopic::Requirement;
    const qint64 genuscd = plant_->number("genuscd");
    const auto edit =
        beginTopicNotes(session(), prompter(), topic, genuscd,
                        lines.at(std::min(row(care ? tsksList_ : linsList_), int(lines.size()) - 1)));
    // No edit was begun, so there is nothing to open and the list stays untouched.
    if (!edit)
        return;
    const NotesEditorContract::Result r = openChild<NotesEditorContract>(
        kXXXX, notesEditorArgs({QStringLiteral("Genus"), {}, edit->heading, edit->notes}));
    // Comes before the quitting test, so accepted notes are stored even when the user is leaving
    // the program from the editor.
    if (r.acceptchg)
        storeTopicNotes(session(), topic, genuscd, edit->code, r.info);
    if (r.quitting)
        return;
    // The refill replaces the rows, so from here on the line is known only by edit->code, which
    // was kept apart from the list.
    care ? filltsks() : filllins();
    const PickList& again = care ? tsks_ : lins_;
    QListWidget* list = care ? tsksList_ : linsList_;
    // Looks for the code rather than the old row number, as the line may have moved. If the code
    // is no longer listed, lineClicked shows whichever row is current, or the first if none is.
    for (int i = 0; i < again.size(); ++i)
        if (again.at(i).key.toString() == edit->code) {
            list->setCurrentRow(i);
            break;
        }
    lineClicked(care);
}

// Asks about unsaved changes first, then checks that the plant is still in the table, and only
// then leaves for the culture set. Refusing the question stops everything with the screen
// unchanged.
void PlantProfileScreen::defineCulture(bool care)
{
    if (!mayDropChanges(QStringLiteral("Confirmation required")))
        return;
    if (!plantStands(session().data(), oplantno_)) {
        prompter().message(QStringLiteral("ERROR:-PLANTS record not found"), QStringLiteral("Warning"),
                           Icon::Exclamation);
        return;
    }
    // For this caller the screen closes itself and opens no child.
    if (calledby_ == QLatin1String("ZK100S30")) {
        release();
        close();
        return;
    }
    if (openChild<CultureSetContract>(kXXXX, {care ? QStringLiteral("PC") : QStringLiteral("CG"), kName,
                                              plant_->number("genuscd"), oplantno_})
            .quitting)
        return;
    bakfromglobal();
}

// The line's key is the supplier number, while its extra values hold the supplier's name at 0 and
// the catalogue record number at 1.
void PlantProfileScreen::sourceDoubleClicked()
{
    if (othr_.isEmpty())
        return;
    const PickRow& line = othr_.at(std::min(row(othrList_), int(othr_.size()) - 1));
    // An empty result may be shown as a no-record line, which has no supplier to open.
    if (session().isNoRecord(line.key))
        return;
    if (!mayDropChanges(QStringLiteral("Confirmation required")))
        return;
    const qint64 item = line.more.value(1).toLongLong();
    // The list may be older than the table, so the record is looked up again before its screen is
    // opened.
    if (!gardens::readCatalogueItem(session().data(), item)) {
        prompter().notice(QStringLiteral("Record not found in CATALOGS"), QStringLiteral("Warning"),
                          Icon::Information, 1000);
        return;
    }
    if (openChild<CatalogueItemContract>(kXXXX, {.suppname = line.more.value(0).toString(),
                                                 .suppno = line.key.toLongLong(),
                                                 .plantno = oplantno_,
                                                 .recno = item})
            .quitting)
        return;
    // The item may have been changed in the child screen, so the list is read again, whatever its
    // filled flag says.
    fillothr();
}

// One method serves both the Add button and the double-click. Adding skips the choice of a line
// and passes specimen number 0; editing needs a real line and refuses the no-record one.
void PlantProfileScreen::specimenOpened(bool adding)
{
    Session& s = session();
    qint64 specimen = 0;
    if (!adding) {
        const PickRow* line =
            smns_.isEmpty() ? nullptr : &smns_.at(std::min(row(smnsList_), int(smns_.size()) - 1));
        if (!line || s.isNoRecord(line->key)) {
            prompter().message(QStringLiteral("Invalid selection"), QStringLiteral("Warning"),
                               Icon::Question);
            return;
        }
        // The number is copied out here because fillsmns later replaces smns_, and line would then
        // point at a row that is gone.
        specimen = line->key.toLongLong();
    }
    if (!mayDropChanges(QStringLiteral("Confirmation required")))
        return;
    if (!plantStands(s.data(), oplantno_)) {
        prompter().message(QStringLiteral("Not found in PLANTS"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    SpecimenProfileContract::Args args;
    args.adding = adding;
    // The place chosen in the header goes along as keys, not rows. A row that is not in its list
    // gives 0.
    args.grno = keyAt(s.gr, place_.grRow).value_or(0);
    args.gnareacd = keyAt(place_.areas, place_.areaRow).value_or(0);
    args.page = 1;
    args.specimen = specimen;
    args.plantno = oplantno_;
    if (openChild<SpecimenProfileContract>(kXXXX, args).quitting)
        return;
    bakfrom23();
    fillsmns();
    // Brings the edited specimen back as the current line, wherever it now stands. After adding,
    // the number is still 0, so no line is looked for.
    for (int i = 0; i < smns_.size(); ++i)
        if (!adding && smns_.at(i).key.toLongLong() == specimen)
            smnsList_->setCurrentRow(i);
}

void PlantProfileScreen::bakfrom23()
{
    // The specimen profile may have added areas: the gardener's are read again.
    if (place_.grRow > 0 && place_.grRow <= session().gr.size())
        listAreas(place_.grRow);
    // Keeps the area row inside the newly read list: row 4 of 3 areas becomes 3, and with no areas
    // it becomes 0, which fillMembershipLists shows as no choice.
    place_.areaRow = std::min(place_.areaRow, int(place_.areas.size()));
    fillMembershipLists();
    membershipTest();
}

// -------------------------------------------------------------- membership

void PlantProfileScreen::startPlace(qint64 grno, qint64 gnareacd)
{
    // None is a list's no-record row, where it has one.
    const qint64 none = session().initno;
    place_.grRow = rowOf(session().gr, grno != 0 ? grno : none);
    listAreas(place_.grRow);
    place_.areaRow = rowOf(place_.areas, gnareacd != 0 ? gnareacd : none);
}

// Replaces place_.areas with the areas of the gardener at grRow and returns the row to start on, 1
// unless gardenerAreas sets another. It leaves place_.areaRow alone, so each caller must set or
// check that row itself.
int PlantProfileScreen::listAreas(int grRow)
{
    int first = 1;
    place_.areas = plantdata::gardenerAreas(session(), keyAt(session().gr, grRow).value_or(0),
                                            QStringLiteral("None"), &first);
    return first;
}

// Copies place_ to the two boxes, never the other way. Rows lose one on the way, so row 1 selects
// index 0 and row 0 selects -1, an empty box.
void PlantProfileScreen::fillMembershipLists()
{
    ui::fillCombo(gardeners_, session().gr);
    ui::fillCombo(areas_, place_.areas);
    const QSignalBlocker a(gardeners_);
    const QSignalBlocker b(areas_);
    gardeners_->setCurrentIndex(place_.grRow - 1);
    areas_->setCurrentIndex(place_.areaRow - 1);
}

void PlantProfileScreen::gardenerChosen(int r)
{
    place_.grRow = r;
    // An area row belongs to one gardener's list, so the old one is dropped for the starting row
    // of the new list.
    place_.areaRow = listAreas(r);
    fillMembershipLists();
    membershipTest();
}

void PlantProfileScreen::areaChosen(int r)
{
    place_.grRow = gardeners_->currentIndex() + 1;
    place_.areaRow = r;
    membershipTest();
}

// Brings the header in line with the stored membership of the current place. inArea_ is kept for
// moveArea, and hqty_ for the test that decides whether a changed quantity is applied. Call it
// after any change to place_ or to the membership.
void PlantProfileScreen::membershipTest()
{
    const Membership m = membershipOf(session(), place_, oplantno_);
    inArea_ = m.in;
    in1_->setText(m.in ? QStringLiteral("Yes") : QStringLiteral("No"));
    hqty_ = m.qty;
    // Filling the box from stored data is not an edit by the user, so its signals are held back
    // until the method ends.
    const QSignalBlocker quiet(qty_);
    qty_->setValue(int(m.qty));
}

void PlantProfileScreen::applyHere()
{
    // The profile:: prefix is needed: this method has the same name and would otherwise hide the
    // free function.
    const MembershipOutcome out = profile::applyHere(session(), prompter(), place_, oplantno_, qty_->value());
    // The outcome names the widget to go to by its object name, so the names given in the
    // builders, such as Qty, must match the ones the membership functions return.
    if (!out.focus.isEmpty())
        if (QWidget* w = findChild<QWidget*>(out.focus))
            w->setFocus();
    // Runs whatever the outcome, so after a refusal the box shows the stored quantity again and
    // not the one typed.
    membershipTest();
}

void PlantProfileScreen::removeHere()
{
    const MembershipOutcome out = profile::removeHere(session(), prompter(), place_, oplantno_);
    // Specimens stand in the way of the removal, so the user is taken to their list. This path
    // skips membershipTest, and the last known quantity is put back by hand.
    if (out.stop == MembershipStop::HasSpecimens) {
        showPage(SpecimPage);
        smnsList_->setFocus();
        const QSignalBlocker quiet(qty_);
        qty_->setValue(int(hqty_));
        return;
    }
    if (!out.focus.isEmpty())
        if (QWidget* w = findChild<QWidget*>(out.focus))
            w->setFocus();
    membershipTest();
}

void PlantProfileScreen::moveArea()
{
    Session& s = session();
    // Only checks whether a move may start; the move itself is left to the child screen opened
    // below. inArea_ comes from the last membershipTest, so it must be current for this place.
    const MembershipOutcome out = checkMove(s, prompter(), place_, oplantno_, inArea_);
    if (out.stop == MembershipStop::HasSpecimens) {
        showPage(SpecimPage);
        smnsList_->setFocus();
        return;
    }
    if (!out.ok()) {
        if (QWidget* w = findChild<QWidget*>(out.focus))
            w->setFocus();
        return;
    }
    // The quantity handed over is the one now in the box, which can differ from the stored hqty_.
    if (openChild<MovePlantContract>(kXXXX,
                                     {plname_->text(), keyAt(s.gr, place_.grRow).value_or(0),
                                      keyAt(place_.areas, place_.areaRow).value_or(0), qint64(qty_->value()),
                                      colour_->text(), oplantno_, grps_->currentText()})
            .quitting)
        return;
    // The plant may have left this area, so the Yes or No and the quantity are read again.
    membershipTest();
}

void PlantProfileScreen::whoHasIt()
{
    // The result is not looked at, and nothing on this screen is read again afterwards.
    openChild<PlantUsageContract>(kXXXX, {oplantno_});
}

} // namespace mb::profile
