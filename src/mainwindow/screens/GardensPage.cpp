/*
 * Shows the plants of one garden area and keeps the gardener, area and season-year pickers in step
 * with the session and the window state. A choice travels from a picker into the session's grindx
 * and areaindx, from there into a list fill held by the window state, and back to the screen
 * through showCounts. Session rows count from 1 with 0 for no choice, while the combo boxes count
 * from 0 with -1, so conversions by one run through the whole page. A gardener's areas must be
 * loaded before an area row is chosen, and makePlantCurrent must run before a screen that works on
 * the current plant.
 */
#include "mainwindow/screens/GardensPage.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/screens/GardenPhotoBrowserContract.h"
#include "gardens/screens/GardensAreasContract.h"
#include "mainwindow/AreaPlants.h"
#include "mainwindow/GardensList.h"
#include "mainwindow/PlantRecords.h"
#include "mainwindow/ScreenState.h"
#include "mainwindow/SpecimenLines.h"
#include "mainwindow/screens/ListModels.h"
#include "mainwindow/screens/PageControls.h"
#include "mainwindow/screens/PlantLinesView.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/Masters.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"
#include "profile/screens/PlantProfileContract.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringBuilder>
#include <QVBoxLayout>

#include <algorithm>

namespace mb {

using mainwindow::ListLine;
using mainwindow::ListLines;

namespace {

const QString kInformation = QStringLiteral("Information");
const QString kSelectArea = QStringLiteral("Select a Gardener and Garden Area");
const QString kCannotAdd = QStringLiteral("Cannot add. This database is read only");

// A drop-down list that re-reads its row source before it drops down, and
// tells of a right-click.
class PickCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Both hooks may stay empty: they are tested before each call, so a picker without a
    // right-click action simply swallows the click.
    std::function<void()> beforePopup;
    std::function<void()> rightClicked;

    // The hook runs before the base class opens the popup, so that the popup is laid out from the
    // rows just read.
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // Accepting the event and not calling the base class keeps the right-click from passing on
        // to the parent widget's own context menu.
        e->accept();
        if (rightClicked)
            rightClicked();
    }
};

// A picker over `model` that reads its rows again before it drops down,
// keeping its row while that row stands.
PickCombo* pickCombo(QWidget* parent, const QString& name, TextRowsModel* model)
{
    auto* combo = new PickCombo(parent);
    combo->setObjectName(name);
    sizeAsPickBox(*combo);
    combo->setModel(model);
    combo->setMaxVisibleItems(25);
    // The row is noted before the reload and put back by position, not by key. With index 6 chosen
    // and five rows left the box goes to -1, no choice; with seven rows left it stays at 6. The
    // page's handlers hang on activated, which setCurrentIndex does not emit, so opening the popup
    // refills no list.
    combo->beforePopup = [combo, model] {
        const int row = combo->currentIndex();
        model->reload();
        combo->setCurrentIndex(row < model->rowCount() ? row : -1);
    };
    return combo;
}

// Treats an empty list like one holding just the placeholder row, so that callers need a single
// test for "nothing to choose from".
bool onlyPlaceholder(const Session& s, const PickList& list)
{
    return list.isEmpty() || holdsOnlyPlaceholder(s, list);
}

// The line's text without its first word: the price a totals list shows in
// front of the name.
QString withoutPrice(const QString& text)
{
    // Trimming first keeps leading blanks from counting as the end of the price: "  12.50  Acer
    // palmatum" is cut at the blank after 12.50 and gives "Acer palmatum". A text of one word has
    // no blank after trimming and gives an empty string.
    const QString t = text.trimmed();
    const int blank = t.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : t.mid(blank + 1).trimmed();
}

QString amount(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

// build must run before wire, which connects the widgets that build makes. The closing requery
// puts the pickers on the session's rows but fills no plant list; that waits for a call such as
// areaChanged.
GardensPage::GardensPage(WindowHost& host, QWidget* parent)
    : QWidget(parent), PlantLinesPage(host, mainwindow::ListKind::Gardens), screen_(host.hostScreen())
{
    setObjectName(QStringLiteral("PgG"));
    build();
    wire();

    Session& s = session();
    mainwindow::WindowState& st = state();
    // The signal carries a flag for each of two lists; this page follows the second and ignores
    // the first.
    connect(&st, &mainwindow::WindowState::filteredChanged, this,
            [this](bool, bool gardens) { setFiltered(gardens); });
    connect(&st, &mainwindow::WindowState::yearsChanged, this, [this] { showYears(); });
    connect(&st, &mainwindow::WindowState::yearChosen, this, [this] {
        // YERS().chosen counts from 1 and the combo from 0, so chosen 3 shows index 2. Blocking
        // the combo's signals lets the picker follow the state without announcing a change of its
        // own.
        const QSignalBlocker quiet(yersx_);
        yersx_->setCurrentIndex(state().YERS().chosen - 1);
    });
    connect(&st, &mainwindow::WindowState::yearStepsChanged, this,
            [this](bool next, bool prev) { setYearButtons(next, prev); });

    // Searching the master needs one attached.
    const bool master = s.puMasterOpen && s.hasData() && plantdata::masterAttached(s.data());
    // One of the two buttons is ticked in either case. Without an attached master the group is
    // also disabled, which holds the search on the user's own data.
    finder_.og2.masterData->setChecked(master);
    finder_.og2.myData->setChecked(!master);
    finder_.og2.group->setEnabled(master);
    specimens_->setChecked(s.puShowSpmns);
    setFiltered(false);
    lbTotCost_->setVisible(false);
    totCost_->setVisible(false);
    lbTotSell_->setVisible(false);
    totSell_->setVisible(false);
    notshown_->setVisible(false);
    cmdNotShown_->setVisible(false);
    showParams();
    requery();
}

GardensPage::~GardensPage() = default;

QWidget* GardensPage::areaPicker() const
{
    return areaindx_;
}

// ------------------------------------------------------------------ layout

void GardensPage::build()
{
    Session& s = session();
    // The models hold no rows of their own but read the session's lists through these lambdas.
    // Model row 0 is list row 1, hence r + 1. After the session's lists change, the model must be
    // reloaded for the picker to take notice, and the session must outlive this page because it is
    // captured by reference.
    grModel_ = new TextRowsModel([&s] { return int(s.gr.size()); },
                                 [&s](int r) { return textAt(s.gr, r + 1); }, this);
    areaModel_ = new TextRowsModel([&s] { return int(s.area.size()); },
                                   [&s](int r) { return textAt(s.area, r + 1); }, this);
    // Unlike the session's pick lists, the season rows are indexed straight from 0, so no shift is
    // needed here.
    yearsModel_ = new TextRowsModel([this] { return int(state().YERS().rows.size()); },
                                    [this](int r) { return state().YERS().rows.at(r).label; }, this);

    param1_ = shownBox(this, QStringLiteral("Param1"), {});
    param1_->setMaximumWidth(120);
    param2_ = shownBox(this, QStringLiteral("Param2"), {});
    param2_->setMaximumWidth(120);
    grindx_ = pickCombo(this, QStringLiteral("Grindx"), grModel_);
    PickCombo* areaCombo = pickCombo(this, QStringLiteral("Areaindx"), areaModel_);
    areaCombo->rightClicked = guarded([this] { editAreaNotes(); });
    areaindx_ = areaCombo;
    selarname_ = shownBox(this, QStringLiteral("selarname"), {});

    list_ = new PlantLinesView(state(), mainwindow::ListKind::Gardens, QStringLiteral("GPLTSx"), this);
    // A long area's list shows its first screen and reads the rest while the window is idle.
    list_->readOrderWhenIdle(screen_.context().clock);
    // The lines are laid out with blanks, as the layouts print them.
    QFont mono = list_->font();
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFamily(QStringLiteral("monospace"));
    list_->setFont(mono);

    pltsinArea_ = shownBox(this, QStringLiteral("pltsinAREA"), {});
    pltsinArea_->setMaximumWidth(60);
    pltsInGard_ = shownBox(this, QStringLiteral("pltsInGard"), {});
    pltsInGard_->setMaximumWidth(60);
    pltsShowing_ = shownBox(this, QStringLiteral("PltsShowing"), {});
    pltsShowing_->setMaximumWidth(60);
    lbTotCost_ = namedLabel(this, "lbtotCost", QStringLiteral("Total Cost"));
    totCost_ = shownBox(this, QStringLiteral("totCost"), {});
    totCost_->setMaximumWidth(100);
    lbTotSell_ = namedLabel(this, "lbtotSell", QStringLiteral("Total Sell"));
    totSell_ = shownBox(this, QStringLiteral("totSell"), {});
    totSell_->setMaximumWidth(100);
    makeTicks(this);

    finder_ = makePlantFinderBoxes(this);

    yersx_ = pickBox(this, QStringLiteral("YERSx"), 6);
    yersx_->setModel(yearsModel_);
    yersx_->setMaxVisibleItems(25);
    nextYear_ = pushButton(this, "NextYear", QStringLiteral("\u25B2"), QStringLiteral("A later season"));
    prevYear_ = pushButton(this, "PrevYear", QStringLiteral("\u25BC"), QStringLiteral("An earlier season"));
    notshown_ = shownBox(this, QStringLiteral("notshown"), {});
    cmdNotShown_ = pushButton(this, "cmdNotShown", QStringLiteral("Show"));

    // Rows: gardener, area, list, counts, finder, years.
    auto* grid = new QGridLayout(this);
    // r is the next free grid row: the last item placed in a row moves it on. A new row can thus
    // be slipped in without renumbering those below it.
    int r = 0;
    grid->addWidget(param1_, r, 0);
    auto* grRow = new QHBoxLayout;
    grRow->addWidget(grindx_, 1);
    grRow->addWidget(pushButton(this, "PrevGr", QStringLiteral("-"), QStringLiteral("Previous gardener")));
    grRow->addWidget(pushButton(this, "NextGr", QStringLiteral("+"), QStringLiteral("Next gardener")));
    grRow->addWidget(pushButton(this, "cmdww", QStringLiteral("Add/Edit")));
    grid->addLayout(grRow, r++, 1);
    grid->addWidget(param2_, r, 0);
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(areaindx_, 1);
    areaRow->addWidget(
        pushButton(this, "PrevArea", QStringLiteral("-"), QStringLiteral("Previous garden area")));
    areaRow->addWidget(pushButton(this, "NextArea", QStringLiteral("+"), QStringLiteral("Next garden area")));
    areaRow->addWidget(selarname_, 1);
    grid->addLayout(areaRow, r++, 1);

    auto* header = new QHBoxLayout;
    header->addWidget(
        namedLabel(this, "lblPLTSHeader", QStringLiteral("List of Plants in this Garden Area")));
    header->addStretch(1);
    header->addWidget(specimens_);
    header->addWidget(filtered_);
    header->addWidget(pushButton(this, "Command1", QStringLiteral("\u21BB"),
                                 QStringLiteral("Refresh this list of plants")));
    grid->addLayout(header, r++, 0, 1, 2);
    grid->addWidget(list_, r++, 0, 1, 2);
    // r has already moved past the list, so r - 1 is the list's own row: it was placed in row 3
    // and r is now 4. The stretch gives the list the spare height when the window grows.
    grid->setRowStretch(r - 1, 1);

    auto* counts = new QHBoxLayout;
    counts->addWidget(namedLabel(this, "lblThisArea", QStringLiteral("This Area")));
    counts->addWidget(pltsinArea_);
    counts->addWidget(namedLabel(this, "lblThisGarden", QStringLiteral("This Garden")));
    counts->addWidget(pltsInGard_);
    counts->addWidget(namedLabel(this, "lblShowing", QStringLiteral("Showing")));
    counts->addWidget(pltsShowing_);
    counts->addWidget(lbTotCost_);
    counts->addWidget(totCost_);
    counts->addWidget(lbTotSell_);
    counts->addWidget(totSell_);
    counts->addStretch(1);
    counts->addWidget(pushButton(this, "GaRemove", QStringLiteral("Remove")));
    grid->addLayout(counts, r++, 0, 1, 2);

    auto* finder = new QHBoxLayout;
    finder->addWidget(namedLabel(this, "lbMsgFind",
                                 QStringLiteral("Type in these boxes to find a plant to add to this area")));
    finder->addStretch(1);
    finder->addWidget(finder_.og2.group);
    grid->addLayout(finder, r++, 0, 1, 2);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(namedLabel(this, "lbSpecies", QStringLiteral("Species")));
    boxes->addWidget(finder_.species, 1);
    boxes->addWidget(namedLabel(this, "lbCultivar", QStringLiteral("Cultivar")));
    boxes->addWidget(finder_.cultivar, 1);
    boxes->addWidget(pushButton(this, "cmdSelect", QStringLiteral("Find a plant"),
                                QStringLiteral("Select a plant to add to this garden area")));
    grid->addLayout(boxes, r++, 0, 1, 2);

    auto* years = new QHBoxLayout;
    years->addWidget(namedLabel(this, "lb_yers", QStringLiteral("This Garden in:")));
    years->addWidget(yersx_);
    years->addWidget(nextYear_);
    years->addWidget(prevYear_);
    years->addWidget(notshown_, 1);
    years->addWidget(cmdNotShown_);
    years->addWidget(pushButton(this, "cmdTrace", QStringLiteral("Trace"),
                                QStringLiteral("Use this button if plant exists in your database")));
    years->addWidget(pushButton(this, "GardenPhotos", QStringLiteral("Garden Photos")));
    years->addWidget(pushButton(this, "cmdPrint", QStringLiteral("Print")));
    grid->addLayout(years, r++, 0, 1, 2);
}

void GardensPage::wire()
{
    // Buttons are reached by their object names, not through members, so a name used here must
    // match the one given in build.
    auto on = [this](const char* name, auto fn) { onClick(this, QString::fromLatin1(name), this, fn); };
    on("PrevGr", [this] { stepGardener(false); });
    on("NextGr", [this] { stepGardener(true); });
    on("PrevArea", [this] { stepArea(false); });
    on("NextArea", [this] { stepArea(true); });
    on("cmdww", [this] { editGardens(); });
    // Refreshing is the same as choosing the shown area again: the rows are checked against the
    // lists, the plants are read anew and the first plant is clicked.
    on("Command1", [this] { areaChanged(); });
    on("NextYear", [this] { stepYear(true); });
    on("PrevYear", [this] { stepYear(false); });
    on("cmdTrace", [this] { trace(); });
    on("GardenPhotos", [this] { gardenPhotos(); });
    on("cmdPrint", [this] { printMenu(); });
    // "Find a plant" is the "Add a plant" button searching the master once.
    on("cmdSelect", [this] { host_.addPlant(2); });
    on("GaRemove", [this] {
        screen_.prompter().message(
            QStringLiteral(
                "Not done yet\n\na) If the plant has specimens\nRemove the specimens from this garden area\n"
                "When all specimens linked to this area are moved or deleted, they will not appear in this "
                "list\n\na) If the plant DOES NOT has specimens\nOn the Toolbar,click Edit (Profile) to get "
                "to screen ZK100S36\nIn screen ZK100S36, use the REMOVE FROM HERE button"),
            QStringLiteral("Info"), Icon::Information);
    });

    // activated fires on the user's own choice and not on setCurrentIndex. Code that moves a
    // picker must therefore call the matching handler itself, as stepGardener does with
    // chooseGardener followed by gardenerChanged.
    connect(grindx_, &QComboBox::activated, this, guarded([this](int) { gardenerChanged(); }));
    connect(areaindx_, &QComboBox::activated, this, guarded([this](int) { areaChanged(); }));
    connect(yersx_, &QComboBox::activated, this, guarded([this](int) { yearChanged(); }));
    connect(list_, &QAbstractItemView::clicked, this, guarded([this](const QModelIndex&) { clickLine(); }));
    // Part of a long list is read after the fill has returned, so the counts are put up again when
    // the view reports a recount, not just at the end of fillList.
    connect(list_, &PlantLinesView::recounted, this, [this] { showCounts(); });
    connect(list_, &QAbstractItemView::doubleClicked, this,
            guarded([this](const QModelIndex&) { doubleClickLine(); }));
    // The position is ignored: the handler works on the selected line.
    connect(list_, &QAbstractItemView::customContextMenuRequested, this,
            guarded([this](const QPoint&) { rightClickLine(); }));

    // Shown only while ticked: unticking clears the filters.
    connect(filtered_, &QCheckBox::clicked, this, guarded([this](bool) { host_.clearFilters(); }));

    // textEdited comes from typing and not from setText, so filling a box from code starts no
    // look-up.
    connect(finder_.species, &QLineEdit::textEdited, this,
            guarded([this](const QString&) { lookUp(QLatin1String(kMatchSpecies)); }));
    connect(finder_.cultivar, &QLineEdit::textEdited, this,
            guarded([this](const QString&) { lookUp(QLatin1String(kMatchCultivar)); }));
    // The match list belongs to the host and serves other pages too, so picks arrive here that
    // were not made for this page; pickMatch sorts them out by mode.
    connect(&host_.matchList(), &MatchList::picked, this,
            guarded([this](const QString& mode, int row) { pickMatch(mode, row); }));
    for (QLineEdit* box : {finder_.species, finder_.cultivar})
        box->installEventFilter(this);
}

void GardensPage::showParams()
{
    Session& s = session();
    // A gardener with key 3 gets fixed captions in place of the session's own. The key is read
    // through s.grindx, so that row must be set before this runs; with no such row s.initno is
    // used as the key.
    const bool suppliers = keyAt(s.gr, s.grindx).value_or(s.initno) == 3;
    param1_->setText(suppliers ? QStringLiteral("SPECIAL") : s.param1().trimmed());
    param2_->setText(suppliers ? QStringLiteral("Suppliers") : s.param2().trimmed());
}

void GardensPage::notice(const QString& text, const QString& title, int ms)
{
    screen_.prompter().notice(text, title, Icon::Question, ms);
}

// ------------------------------------------------------- gardener and area

bool GardensPage::hasAreas() const
{
    return !onlyPlaceholder(session(), session().area);
}

// The models are reloaded before the rows are chosen, because chooseGardener and chooseArea check
// a row against the model's count. Nothing here reads plants, so a caller that needs the list
// brought up to date follows with areaChanged, as freshenAfter does.
void GardensPage::requery()
{
    Session& s = session();
    grModel_->reload();
    areaModel_->reload();
    yearsModel_->reload();
    chooseGardener(s.grindx);
    chooseArea(s.areaindx);
    const QSignalBlocker quiet(yersx_);
    yersx_->setCurrentIndex(std::clamp(state().YERS().chosen, 1, int(state().YERS().rows.size())) - 1);
}

// Takes a row counted from 1; a row outside the list, such as 0 or 6 of 5, leaves the picker
// without a choice. Only the picker moves: s.grindx stays as it is and the caller has to keep the
// two in step.
void GardensPage::chooseGardener(int row)
{
    const QSignalBlocker quiet(grindx_);
    grindx_->setCurrentIndex(row >= 1 && row <= grModel_->rowCount() ? row - 1 : -1);
}

void GardensPage::chooseArea(int row)
{
    const QSignalBlocker quiet(areaindx_);
    areaindx_->setCurrentIndex(row >= 1 && row <= areaModel_->rowCount() ? row - 1 : -1);
}

bool GardensPage::chooseGardenerOf(qint64 grno)
{
    Session& s = session();
    const int row = rowOf(s.gr, grno);
    // A gardener who is not in the list leaves the session and the pickers untouched. On success
    // the pickers move, but neither the area rows nor the plant list is read again here.
    if (row <= 0)
        return false;
    s.grindx = row;
    requery();
    return true;
}

bool GardensPage::chooseAreaOf(qint64 gnareacd)
{
    Session& s = session();
    // The search covers the areas now loaded in the session. Area codes count within a gardener,
    // so the right gardener's areas must be loaded before this is called.
    const int row = rowOf(s.area, gnareacd);
    if (row <= 0)
        return false;
    s.areaindx = row;
    requery();
    return true;
}

void GardensPage::showYears()
{
    yearsModel_->reload();
    const QSignalBlocker quiet(yersx_);
    yersx_->setCurrentIndex(state().YERS().chosen - 1);
}

// Carries a new gardener through the page: session row, current gardener number, season years,
// areas, then the list and captions. The result is false when no real gardener is chosen. The two
// flags let a caller leave out the plant list and the count over the whole garden.
bool GardensPage::gardenerChanged(bool list, bool count)
{
    Session& s = session();
    const int row = grindx_->currentIndex() + 1;
    s.grindx = row;
    if (row < 1) {
        s.flow().grno = s.initno;
        state().getYERS(s.initno);
        return false;
    }
    // A list with just the placeholder has a row but no gardener behind it, so the plant list is
    // emptied as well and the years are asked for with the no-record number.
    if (onlyPlaceholder(s, s.gr)) {
        s.flow().grno = s.initno;
        initList();
        state().getYERS(s.initno);
        return false;
    }
    s.flow().grno = keyAt(s.gr, row).value_or(s.initno);
    state().getYERS(s.flow().grno);
    // fillarea puts this gardener's areas into the session and its result is taken as the row to
    // show; max turns 0 or less into row 1. The model is reloaded next, before chooseArea checks
    // the row against it.
    s.areaindx = std::max(1, plantdata::fillarea(s, row));
    areaModel_->reload();
    chooseArea(s.areaindx);
    if (list)
        listArea();
    showParams();
    setdivider();
    if (count)
        totgardplts();
    else
        pltsInGard_->clear(); // never another gardener's count
    return true;
}

void GardensPage::listArea()
{
    if (hasAreas())
        fillList();
    else
        initList();
}

void GardensPage::areaChanged(bool click)
{
    Session& s = session();
    int grRow = grindx_->currentIndex() + 1;
    int areaRow = areaindx_->currentIndex() + 1;
    // The pickers can still point past lists that have become shorter. With the gardener picker on
    // row 6 of a list now holding 4, row 4 is taken and the area starts again at 1, since the old
    // area row belonged to another gardener. If just the area row is too high, the last area is
    // taken; an empty area list gives row 0 and ends in initList below.
    if (grRow > s.gr.size()) {
        grRow = int(s.gr.size());
        areaRow = 1;
        chooseGardener(grRow);
        chooseArea(areaRow);
    } else if (areaRow > s.area.size()) {
        areaRow = int(s.area.size());
        chooseArea(areaRow);
    }
    s.grindx = grRow;
    s.areaindx = areaRow;
    if (grRow < 1 || areaRow < 1 || !hasAreas()) {
        initList();
        return;
    }
    fillList();
    setdivider();
    const mainwindow::PlantLines& lines = state().gPLTS().lines;
    // Lines that stand for no plant, such as placeholders, are passed over. If the first two lines
    // are of that kind and the third is a plant, row 2 is selected; a list without plants falls
    // back to row 0.
    int first = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (mainwindow::isPlantLine(lines.at(i), s.initno) && lines.at(i).plantno > 0) {
            first = i;
            break;
        }
    selectRow(first);
    // yearChanged and freshenAfter pass false because a particular plant may be clicked after the
    // refill; a click on the first plant would be wasted work and would change the current plant
    // in between.
    if (click)
        clickLine();
    areaindx_->setFocus();
}

// Goes back to a gardener and area by their keys, since rows may have shifted while another screen
// was open. The gardener's areas are loaded before the area is looked up, as the search runs over
// the session's area list. If the gardener is gone, the page falls back to the first gardener and
// the first area.
void GardensPage::freshenAfter(qint64 grno, qint64 gnareacd)
{
    Session& s = session();
    const int grRow = rowOf(s.gr, grno);
    s.grindx = grRow > 0 ? grRow : 1;
    if (!s.gr.isEmpty())
        plantdata::fillarea(s, s.grindx);
    s.areaindx = 1;
    // Area codes count within a gardener: another gardener's area of the
    // same number is not the one the user had.
    if (const int r = rowOf(s.area, gnareacd); r > 0 && grRow > 0)
        s.areaindx = r;
    requery();
    areaChanged(false);
}

// Gives the heading kept in the third extra column of the area's row. The result is empty when no
// row is chosen, when the row is the no-record one or has fewer than three extra columns, and when
// the heading equals s.initchar, the mark for an unset text. A row past the end is read as the
// last row.
QString GardensPage::dividerText(const Session& s)
{
    if (s.grindx < 1 || s.areaindx < 1 || s.area.isEmpty())
        return {};
    const int row = std::min(s.areaindx, int(s.area.size()));
    const PickRow* a = pickRowAt(s.area, row);
    if (!a || s.isNoRecord(a->key) || a->more.size() < 3)
        return {};
    const QString heading = a->more[2].toString();
    if (heading == s.initchar)
        return {};
    return heading.trimmed();
}

void GardensPage::setdivider()
{
    Session& s = session();
    // Writes the corrected row back to the session, unlike dividerText, which limits just its own
    // copy. An empty area list gives row 0, for which the heading is blank.
    if (s.areaindx > s.area.size())
        s.areaindx = int(s.area.size());
    selarname_->setText(dividerText(s));
}

// Counts over the gardener in s.grindx, not the one in the picker, so the session's row has to be
// set first.
void GardensPage::totgardplts()
{
    const Session& s = session();
    pltsInGard_->setText(
        QString::number(mainwindow::gardenPlantCount(s, keyAt(s.gr, s.grindx).value_or(s.initno))));
}

// Moves by one row without wrapping round. With 5 rows, forward from 3 calls go(4), while forward
// from 5 and back from 1 show a notice and move nothing. go has to set the picker and also run its
// handler.
void GardensPage::stepPicker(int row, int count, bool forward, const std::function<void(int)>& go,
                             const QString& firstText, const QString& lastText)
{
    if (row < 1) {
        // With nothing chosen either step starts at the first row (not the second).
        go(1);
        if (!forward)
            notice(firstText, kInformation, 500);
        return;
    }
    if (!forward && row == 1) {
        notice(firstText, kInformation, 500);
        return;
    }
    if (forward && row >= count) {
        notice(lastText, kInformation, 500);
        return;
    }
    go(forward ? row + 1 : row - 1);
}

void GardensPage::stepGardener(bool forward)
{
    const int count = grModel_->rowCount();
    if (count < 1)
        return;
    stepPicker(
        grindx_->currentIndex() + 1, count, forward,
        [this](int row) {
            chooseGardener(row);
            gardenerChanged();
        },
        QStringLiteral("First Gardener is displayed"), QStringLiteral("Last gardener is displayed"));
}

void GardensPage::stepArea(bool forward)
{
    // Areas belong to a gardener, so without one there is nothing to step through.
    if (grindx_->currentIndex() < 0)
        return;
    stepPicker(
        areaindx_->currentIndex() + 1, areaModel_->rowCount(), forward,
        [this](int row) {
            chooseArea(row);
            areaChanged();
        },
        QStringLiteral("First Area in Garden is displayed"),
        QStringLiteral("Last Area in Garden is displayed"));
}

// Goes on to the area after the shown one, which may belong to another gardener. In that case
// gardenerChanged runs first and loads that gardener's areas, because chooseArea can accept a row
// only from the areas then loaded.
void GardensPage::getnextga()
{
    Session& s = session();
    const int grRow = grindx_->currentIndex() + 1;
    const mainwindow::AreaStep step =
        mainwindow::nextArea(grRow, areaindx_->currentIndex() + 1, int(s.area.size()));
    if (step.grindx != grRow) {
        if (grModel_->rowCount() < 1)
            return;
        chooseGardener(step.grindx);
        gardenerChanged();
    }
    chooseArea(step.areaindx);
    areaChanged();
}

// The counterpart of getnextga for stepping backwards: it ends on the last line of the area
// before, so that going up through the plants continues from the bottom. A step with no gardener
// row means there is nothing earlier, and the page stays as it is.
void GardensPage::getprevga()
{
    Session& s = session();
    const mainwindow::AreaStep step = mainwindow::prevArea(
        grindx_->currentIndex() + 1, areaindx_->currentIndex() + 1, int(s.gr.size()), int(s.area.size()));
    if (step.grindx < 1)
        return;
    if (step.grindx != grindx_->currentIndex() + 1) {
        chooseGardener(step.grindx);
        s.grindx = step.grindx;
        s.flow().grno = keyAt(s.gr, step.grindx).value_or(s.initno);
        plantdata::fillarea(s, step.grindx);
        areaModel_->reload();
    }
    // The area row was worked out before the other gardener's areas were loaded, so it may lie
    // past their end: row 9 with 4 areas becomes row 4.
    chooseArea(step.grindx == grindx_->currentIndex() + 1 && step.areaindx > int(s.area.size())
                   ? int(s.area.size())
                   : step.areaindx);
    // The session's rows are read back from the pickers, so a row that a picker refused is stored
    // as 0 and not as the number asked for.
    s.grindx = grindx_->currentIndex() + 1;
    s.areaindx = areaindx_->currentIndex() + 1;
    if (!hasAreas()) {
        initList();
    } else {
        fillList();
        setdivider();
    }
    selectRow(int(state().gPLTS().lines.wholeSize()) - 1); // its last line: a long list read to its end
    clickLine();
}

// Works on the session's gardener and area, and does nothing if either is the no-record one. Write
// access is checked after the editor closes, so the notes of a read-only database can still be
// opened and read; just the saving is refused.
void GardensPage::editAreaNotes()
{
    Session& s = session();
    const qint64 grno = keyAt(s.gr, s.grindx).value_or(s.initno);
    const qint64 area = keyAt(s.area, s.areaindx).value_or(s.initno);
    if (s.isNoRecord(grno) || s.isNoRecord(area))
        return;
    const db::Database& db = s.data();
    const mainwindow::AreaNotes notes = mainwindow::readAreaNotes(db, grno, area);
    if (notes.found != mainwindow::AreaNotes::Found::Yes) {
        screen_.prompter().message(notes.found == mainwindow::AreaNotes::Found::NoGardener
                                       ? QStringLiteral("Record not found in GARDENER")
                                       : QStringLiteral("Record not found in GNAREAS"),
                                   QStringLiteral("WARNING"), Icon::Question);
        return;
    }
    const NotesEditorContract::Result r = screen_.openChild<NotesEditorContract>(
        QStringLiteral("XXXX"),
        {QStringLiteral("G_AREA_NOTES"), notes.grname, notes.areadesc, notes.areanotes});
    if (r.quitting || !r.acceptchg)
        return;
    if (!writable(s)) {
        screen_.prompter().message(
            QStringLiteral("This database is READ ONLY\n\nYou can copy plants from this database\n"
                           "You can NOT: Add, Change or Delete anything on this database"),
            QStringLiteral("Warning"), Icon::Question);
        return;
    }
    mainwindow::saveAreaNotes(db, notes.recno, r.info);
}

void GardensPage::editGardens()
{
    Session& s = session();
    // The choice is noted before the editor opens and looked up again after it closes, because
    // gardeners and areas may be added or deleted meanwhile and their rows then shift.
    state().freshenBefore();
    if (screen_.openChild<GardensAreasContract>(QStringLiteral("XXXX"), {keyAt(s.gr, s.grindx).value_or(0)})
            .quitting)
        return;
    freshenAfter(state().beforeGrno(), state().beforeArea());
}

// ----------------------------------------------------------------- the list

void GardensPage::fillList()
{
    state().fillGardensList();
    showCounts();
    state().markGardensFiltered(state().listOptions().gardensFilterOn());
}

void GardensPage::initList()
{
    state().emptyGardensList();
    showCounts();
}

void GardensPage::showList(mainwindow::GardensList list)
{
    state().showGardens(std::move(list));
    showCounts();
}

// Puts up what the window state holds and reads nothing from the database. Cost and sell totals
// are written even while their boxes are hidden; the list's own flags decide whether they show.
void GardensPage::showCounts()
{
    const mainwindow::GardensList& g = state().gPLTS();
    pltsinArea_->setText(QString::number(g.inArea));
    pltsShowing_->setText(QString::number(g.showing()));
    totCost_->setText(amount(g.totalCost()));
    totSell_->setText(amount(g.totalSell()));
    lbTotCost_->setVisible(g.showCost);
    totCost_->setVisible(g.showCost);
    lbTotSell_->setVisible(g.showSell);
    totSell_->setVisible(g.showSell);
    notshown_->setText(g.notShown());
    notshown_->setVisible(g.showNotShown());
    cmdNotShown_->setVisible(g.showNotShown());
}

void GardensPage::openSpecimen(qint64 recno)
{
    state().setSpecimenOption(QString());
    // The commands' specimen profile puts the plant's lines right afterwards.
    if (host_.runCommand(QStringLiteral("muspecimens 1")))
        return;
    // The plant number comes from the session's current plant, so makePlantCurrent must have run
    // for the specimen's plant, as doubleClickLine sees to.
    SpecimenProfileContract::Args args;
    args.specimen = recno;
    args.plantno = screen_.session().plant(QStringLiteral("plantno")).toLongLong();
    screen_.openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), args);
}

void GardensPage::doubleClickLine()
{
    Session& s = session();
    const int row = selectedRow();
    if (row < 0 || row >= state().gPLTS().lines.size())
        return;
    // A copy, not a reference: fillList replaces the lines further down, and the plant number is
    // needed after that.
    const ListLine line = state().gPLTS().lines.at(row);
    if (line.plantno == s.initno || line.plantno <= 0)
        return;
    const qint64 recno = plantdata::makePlantCurrent(s, line.plantno);
    if (recno == 0) {
        screen_.prompter().notice(QStringLiteral("ERROR:- Original record not found"),
                                  QStringLiteral("Warning"), Icon::Information, 1000);
        return;
    }
    // A line with a ref belongs to a specimen and opens that specimen. When the ref is s.initno it
    // is the add line, which has no record to open.
    if (line.ref > 0) {
        if (line.ref != s.initno)
            openSpecimen(line.ref);
        return;
    }
    state().rememberProfile(line.plantno, recno, state().remembered().hPLinit);
    if (screen_
            .openChild<PlantProfileContract>(
                QStringLiteral("XXXX"),
                PlantProfileContract::Args::onChosenPlace(s, {QStringLiteral("ZK037S01"), line.plantno}))
            .quitting)
        return;
    // The profile may have deleted the plant.
    const bool stands = mainwindow::plantStands(s.data(), recno);
    // The list is read again because the profile may have changed it. A plant that still stands is
    // looked up in its new place, or row 0 is taken if it is no longer listed. For a deleted plant
    // the old row is kept, where the next line has moved up: row 7 with 7 lines left becomes row
    // 6, the last.
    fillList();
    const mainwindow::PlantLines& lines = state().gPLTS().lines;
    int target = 0;
    if (stands) {
        target = std::max(0, mainwindow::rowOfPlant(lines, line.plantno, s.initno));
    } else if (row > 0) {
        target = row >= lines.size() ? int(lines.size()) - 1 : row;
    }
    selectRow(target);
    clickLine();
}

void GardensPage::rightClickLine()
{
    Session& s = session();
    const std::optional<ListPick> line = selectedLine();
    if (!line || line->plantno == s.initno || line->plantno <= 0)
        return;
    // showMainPhoto is given no plant, so the clicked one has to be made current first.
    if (plantdata::makePlantCurrent(s, line->plantno) == 0) {
        screen_.prompter().message(QStringLiteral("Record not found in PLANTS"), QStringLiteral("Warning"),
                                   Icon::Question);
        return;
    }
    host_.showMainPhoto();
}

// Steps to the next or previous plant and runs over into the neighbouring area when this one has
// no more. With no line selected either direction starts at the first line. A selected no-plant
// line, as in an area without plants, goes straight to the neighbouring area.
void GardensPage::stepPlant(bool forward)
{
    Session& s = session();
    const mainwindow::PlantLines& lines = state().gPLTS().lines;
    const int n = int(lines.size());
    const int row = selectedRow();
    if (n == 0)
        return;
    if (row < 0) {
        selectRow(0);
        clickLine();
        return;
    }
    if (lines.at(row).plantno == s.initno) {
        forward ? getnextga() : getprevga();
        return;
    }
    auto plantLine = [&](int i) {
        return mainwindow::isPlantLine(lines.at(i), s.initno) && lines.at(i).plantno > 0;
    };
    // The test lets clickNext pass over specimen and placeholder lines; false means it found no
    // further plant in that direction.
    if (!clickNext(row, forward, plantLine))
        forward ? getnextga() : getprevga();
}

// ----------------------------------------------------------- season years

void GardensPage::yearChanged()
{
    // The year is set before areaChanged refills the list, so the fill works with the new season.
    // A traced plant is then clicked again, which lets the user follow one plant from year to
    // year; without a trace a line is selected but not clicked.
    state().chooseYear(yersx_->currentIndex() + 1);
    state().markGardensFiltered(state().listOptions().gardensFilterOn());
    areaChanged(false);
    if (tracePlantno_ != 0)
        clickPlant(tracePlantno_);
}

void GardensPage::setYearButtons(bool nextEnabled, bool prevEnabled)
{
    nextYear_->setEnabled(nextEnabled);
    prevYear_->setEnabled(prevEnabled);
}

// The rows run from the newest season down, so a newer year is a lower row. Stepping past the
// oldest year shows a notice, while stepping past the newest just returns false.
bool GardensPage::stepYear(bool newer)
{
    const int row = yersx_->currentIndex() + 1;
    const int last = int(state().YERS().rows.size());
    bool next = nextYear_->isEnabled();
    bool prev = prevYear_->isEnabled();
    if (newer) {
        if (row <= 1)
            return false;
        {
            const QSignalBlocker quiet(yersx_);
            // row counts from 1 and the combo from 0, so the row above is row - 2: from row 3
            // index 1 is set, which is row 2. A later season still exists then, as 2 is not 1;
            // from row 2 the step reaches row 1 and the button for later seasons goes off.
            yersx_->setCurrentIndex(row - 2);
        }
        yearChanged();
        prev = true;
        next = row - 1 != 1;
    } else {
        if (row >= last) {
            screen_.prompter().notice(QStringLiteral("Beginning of Years that can be analysed"),
                                      QStringLiteral("Warning"), Icon::Question, 2000);
            return false;
        }
        {
            const QSignalBlocker quiet(yersx_);
            // The same shift makes index row the row below: from row 4 of 5 index 4 is set, which
            // is row 5, the oldest, and the button for earlier seasons goes off.
            yersx_->setCurrentIndex(row);
        }
        yearChanged();
        next = true;
        prev = row + 1 != last;
    }
    // The buttons are not set here directly: the state passes the two flags back through
    // yearStepsChanged to setYearButtons.
    state().setYearSteps(next, prev);
    return true;
}

// ------------------------------------------------ tracing, photos, printing

void GardensPage::trace()
{
    Session& s = session();
    Prompter& p = screen_.prompter();
    // The button works as a switch: with a trace running it ends the trace, whatever line is
    // selected. 0 stands for no trace, and a plant number is stored only after its name has been
    // read, so yearChanged does not follow a plant missing from the database.
    if (tracePlantno_ != 0) {
        tracePlantno_ = 0;
        p.message(QStringLiteral("Trace has been removed"), kInformation, Icon::Information);
        return;
    }
    const std::optional<ListPick> line = selectedLine();
    if (!line) {
        p.message(QStringLiteral("To Trace plant history:-\n\nClick on a plant and try again"),
                  QStringLiteral("Help"), Icon::Information);
        return;
    }
    if (line->plantno == s.initno) {
        p.message(QStringLiteral("To trace plant history:-\n\nClick on a plant and try again"),
                  QStringLiteral("Info"), Icon::Information);
        return;
    }
    const db::Database& db = s.data();
    if (!plantdata::readPlantNameParts(db, line->plantno)) {
        p.message(QStringLiteral("Not found in PLANTS"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    tracePlantno_ = line->plantno;
    const QString name =
        plantdata::getPlname(db, line->plantno, plantdata::NameSwitches{},
                             plantdata::NamePreferences::from(s), plantdata::SubspeciesTypes::load(db));
    p.notice(QStringLiteral("Tracing ") + name, QStringLiteral("Info"), Icon::Information, 2000);
}

void GardensPage::gardenPhotos()
{
    Session& s = session();
    if (!writable(s)) {
        screen_.prompter().message(QStringLiteral("Not allowed when using a Read Only database on CD or DVD"),
                                   QStringLiteral("Warning"), Icon::Question);
        return;
    }
    const mainwindow::GardenView view{keyAt(s.gr, s.grindx).value_or(s.initno),
                                      keyAt(s.area, s.areaindx).value_or(s.initno)};
    // The garden is handed over by its keys and not by picker rows, which need not be the same
    // once the browser has closed.
    s.flow().grno = view.grno;
    s.flow().gnareacd = view.gnareacd;
    state().rememberGarden(view.grno, view.gnareacd);
    plantdata::handOverToPhotoBrowser(s, QLatin1String(mainwindow::kPhotoBrowserHandOverKey), view);
    // The selected plant is noted before the browser opens, since the refill afterwards replaces
    // the lines and the selection; 0 means that no line was selected.
    const std::optional<ListPick> line = selectedLine();
    state().rememberPlant(line ? line->plantno : 0);
    const QString progname = s.progname;
    if (screen_
            .openChild<GardenPhotoBrowserContract>(QStringLiteral("XXXX"),
                                                   {QStringLiteral("ZK604"), view.grno, view.gnareacd})
            .quitting)
        return;
    // The browser reports errors under its own name while it runs.
    logErrorsAs(s, progname);
    // The codes only: the browser cleared its "called" flag and must find it clear.
    plantdata::writeSetting(
        s.data(), QLatin1String(mainwindow::kPhotoBrowserHandOverKey),
        {{QStringLiteral("settingn1"), view.grno}, {QStringLiteral("settingn2"), view.gnareacd}}, false);
    // The list has to be filled again before the remembered plant can be found and clicked in it.
    freshenAfter(state().beforeGrno(), state().beforeArea());
    clickPlant(state().remembered().hPlantno);
}

Report GardensPage::printReport(bool withSpecimens)
{
    Session& s = session();
    const mainwindow::ListPreferences& prefs = state().listOptions().prefs;
    const bool totals = prefs.totalCost || prefs.totalSell;
    Report rep;
    // The cost layout wins when both totals are switched on; the sell layout is used for sell
    // alone, and the plain one for neither. Either total brings all four columns, so the rows
    // below must be built to match.
    rep.layout = prefs.totalCost
                     ? QStringLiteral("ZK604R09")
                     : (prefs.totalSell ? QStringLiteral("ZK604R08") : QStringLiteral("ZK604R10"));
    const QString grname = textAt(s.gr, s.grindx).trimmed();
    rep.title = grname + QStringLiteral(" - ") + textAt(s.area, s.areaindx).trimmed();
    rep.columns = totals ? QStringList{QStringLiteral("Plant"), QStringLiteral("Cost"),
                                       QStringLiteral("Sell"), QStringLiteral("Specimens")}
                         : QStringList{QStringLiteral("Plant")};
    const mainwindow::GardensList& g = state().gPLTS();
    const QVector<plantdata::PlantOrderRow>& order = g.plorder().rows(); // the whole list read first
    const mainwindow::GardenChoice choice = mainwindow::chosenGarden(s, s.grindx, s.areaindx);
    for (const ListLine& line : g.lines) {
        // Specimen lines open in the list on screen are passed over here; where specimens are
        // wanted, they are built afresh for each plant below. Printing thus does not depend on
        // which plant was clicked last.
        if (line.ref != 0 || line.plantno == s.initno || line.plantno <= 0)
            continue;
        QStringList row;
        if (totals) {
            const plantdata::PlantOrderRow* o =
                line.orderRow >= 1 && line.orderRow <= order.size() ? &order.at(line.orderRow - 1) : nullptr;
            // The line's text starts with a price in a totals list; it is taken off because cost
            // and sell have columns of their own.
            row << withoutPrice(line.text) << amount(o ? o->calcedcost : 0) << amount(o ? o->calcedsell : 0)
                << QString::number(o ? o->calcedsmns : 0);
        } else {
            row << line.text;
        }
        rep.rows << row;
        if (!withSpecimens)
            continue;
        mainwindow::SpecimenLinesRequest req;
        req.plantno = line.plantno;
        req.page = mainwindow::Page::Gardens;
        req.choice = choice;
        req.qtyInArea = line.qty;
        for (const ListLine& sp : mainwindow::buildSpecimenLines(s, state().listOptions(), req).lines) {
            if (sp.ref == s.initno)
                continue; // the add line
            QStringList srow{QStringLiteral("    ") + sp.text};
            // Three blank cells fill the Cost, Sell and Specimens columns, so that a specimen row
            // is as wide as the four-column heading.
            if (totals)
                srow << QString() << QString() << QString();
            rep.rows << srow;
        }
    }
    return rep;
}

void GardensPage::printMenu()
{
    Session& s = session();
    if (!mainwindow::chosenGarden(s, s.grindx, s.areaindx).chosen()) {
        screen_.prompter().notice(kSelectArea, kInformation, Icon::Information, 1000);
        return;
    }
    const int line = host_.shortMenu().showMenu({QStringLiteral("Print Preview(include specimens)"),
                                                 QStringLiteral("Print (include specimens)"), kMenuSeparator,
                                                 QStringLiteral("Print Preview(exclude specimens)"),
                                                 QStringLiteral("Print (exclude specimens)")});
    if (line != 1 && line != 2 && line != 4 && line != 5)
        return;
    const Report rep = printReport(line <= 2);
    if (line == 1 || line == 4) {
        preview(rep, &screen_);
        return;
    }
    QPrinter printer;
    // Nothing is printed unless a printer was chosen; the report is built beforehand because its
    // title is passed to the dialog.
    if (screen_.prompter().choosePrinter(printer, rep.title))
        print(rep, printer);
}

// ------------------------------------------------------ typed look-ups

MatchList& GardensPage::matchList() const
{
    return host_.matchList();
}

MatchSource GardensPage::source() const
{
    return finder_.source(session());
}

bool GardensPage::eventFilter(QObject* watched, QEvent* e)
{
    // Leaving a box with its matches showing hands them the keyboard.
    if ((watched == finder_.species || watched == finder_.cultivar) && e->type() == QEvent::Leave) {
        MatchList& arx = matchList();
        if (arx.isVisible())
            arx.setFocus(Qt::MouseFocusReason);
    }
    // The event is passed on in every case, so the box still handles its own mouse leave.
    return QWidget::eventFilter(watched, e);
}

// Runs on each edit of a finder box. An area must be chosen first, since a picked match is added
// to it at once. The mode is passed along with the matches and comes back in pickMatch, where it
// tells which box was typed in.
void GardensPage::lookUp(const QString& mode)
{
    Session& s = session();
    const mainwindow::GardenChoice choice = mainwindow::chosenGarden(s, s.grindx, s.areaindx);
    if (!choice.chosen()) {
        screen_.prompter().notice(kSelectArea, kInformation, Icon::Information, 1000);
        return;
    }
    state().setCtrlInUse(mode);
    MatchList& arx = matchList();
    QLineEdit* box = mode == QLatin1String(kMatchSpecies) ? finder_.species : finder_.cultivar;
    const QString text = box->text();
    if (box == finder_.species && arx.isVisible()) {
        // A blank typed after the letters picks the first match.
        int lead = 0;
        while (lead < text.size() && text.at(lead) == QLatin1Char(' '))
            ++lead;
        // Leading blanks are left out of the count, so typing blanks first picks nothing. For "
        // ros " with the cursor at 5, lead is 1, at is 4 and the character looked at is the blank
        // at index 4, so the first match is picked. Requiring at >= 1 keeps the index inside the
        // typed text.
        const int at = box->cursorPosition() - lead;
        if (at >= 1 && text.at(lead + at - 1) == QLatin1Char(' ')) {
            arx.pick(0);
            return;
        }
    }
    finder_.showMatches(arx, mode, box, s);
}

void GardensPage::pickMatch(const QString& mode, int row)
{
    const bool cultivar = mode == QLatin1String(kMatchCultivar);
    if (!cultivar && mode != QLatin1String(kMatchSpecies))
        return; // another page's box filled the list
    Session& s = session();
    MatchList& arx = matchList();
    // The row is checked against the list as it stands now, since the signal brings just a number.
    if (row < 0 || row >= arx.rows().size())
        return;
    // Write access is checked before the match is turned into a plant, so a read-only database is
    // refused before that work starts.
    if (!writable(s)) {
        notice(kCannotAdd, kInformation, 1000);
        return;
    }
    // Taken as a copy, so that it stays valid if the shared match list is filled again during the
    // calls below.
    const MatchRow picked = arx.rows().at(row);
    const MatchSource src = source();
    const std::optional<qint64> plantno =
        cultivar ? userPlantOfMatch(host_, picked.recno, src)
                 : plantOfSpeciesMatch(host_, picked.recno, src, QStringLiteral("GARDEN"));
    if (!plantno)
        return;
    // The match list closes only after a successful add. If the plant was already in the area, the
    // list stays open for another pick.
    if (addToArea(*plantno)) {
        host_.setcolors();
        arx.hide();
    }
}

// Adds the plant to the chosen area and shows it there. The result tells whether a plant was
// added: false means that no area is chosen or that the plant was already in it, and the list is
// left alone in both cases.
bool GardensPage::addToArea(qint64 plantno)
{
    Session& s = session();
    const mainwindow::GardenChoice choice = mainwindow::chosenGarden(s, s.grindx, s.areaindx);
    if (!choice.chosen()) {
        screen_.prompter().notice(kSelectArea, kInformation, Icon::Information, 1000);
        return false;
    }
    if (mainwindow::addPlantToArea(s, choice.grno, choice.gnareacd, plantno) ==
        mainwindow::AreaAdd::AlreadyThere) {
        screen_.prompter().notice(QLatin1String(mainwindow::kAlreadyInArea), kInformation, Icon::Information,
                                  2000);
        return false;
    }
    fillList();
    totgardplts();
    // The new plant may be missing from the refilled list, for example when a filter leaves it
    // out. The selection is then cleared so that no other plant seems to be the added one, and the
    // result is still true.
    if (!clickPlant(plantno))
        selectRow(-1);
    screen_.prompter().notice(QLatin1String(mainwindow::kAddedToArea), kInformation, Icon::Information, 1000);
    return true;
}

} // namespace mb
