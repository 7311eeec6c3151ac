/*
 * Drives the Sprees page: a year narrows the list of sprees, a spree decides which purchased
 * plants are shown, and the buttons and finders add to or change them. Control runs down a chain,
 * fillspreyers, yearChosen, fillspredets, chooseSpree, fillspre, where the later steps read what
 * the earlier ones left in years_, dets_ and the window's shared state. That state holds the venue
 * filter (0 for no venue), the chosen spree number and the list lines. Rows of the two pick boxes
 * are indexes into years_ and dets_, so a box and its list are refilled together.
 */
#include "commands/screens/SpreesPage.h"

#include "commands/SpreeRecords.h"
#include "commands/screens/SpreeSpecimensContract.h"
#include "commands/screens/SpreesContract.h"
#include "commands/screens/VenuesContract.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ShortcutMenu.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/screens/MainWindow.h"
#include "mainwindow/screens/MatchList.h"
#include "mainwindow/screens/PageControls.h"
#include "mainwindow/screens/PlantLinesView.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/Masters.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringBuilder>
#include <QVBoxLayout>

namespace mb {

using commands::SpreeRow;
using mainwindow::ListLine;

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kInformation = QStringLiteral("Information");
const QString kNotPermitted = QStringLiteral("Not permitted. This database is read only");
const QString kAddSpree = QStringLiteral("Add or Select a Spree and try again");
const QString kAddVenue = QStringLiteral("Add or Select a Venue and try again");

// A specimen bought on the spree: added to `plantno`, in no garden yet, its
// details preset from the last specimen added.
SpecimenProfileContract::Args boughtSpecimen(qint64 plantno)
{
    SpecimenProfileContract::Args a;
    a.adding = true;
    a.page = 99;
    a.plantno = plantno;
    return a;
}

} // namespace

// The order matters: build makes the widgets that wire connects, and both come before the lists
// are filled. While starting_ is true, fillspre shows the plants but neither takes the focus nor
// clicks a line.
SpreesPage::SpreesPage(MainWindow& window, QWidget* parent)
    : QWidget(parent), PlantLinesPage(window, mainwindow::ListKind::Sprees), window_(window)
{
    setObjectName(QStringLiteral("PGSpre"));
    build();
    wire();

    Session& s = session();
    // The master choice is offered when the session has the master open and it is attached to the
    // data. hasData is tested before data() is used.
    const bool master = s.puMasterOpen && s.hasData() && plantdata::masterAttached(s.data());
    finder_.og2.group->setEnabled(master);
    finder_.og2.myData->setChecked(true);
    pending_->hide();
    state().showSprees({commands::noneLine(s.initno)});
    // The start lists every venue's sprees under "One Venue", then shows
    // "ALL sprees" without listing again.
    oneVenue_->setChecked(true);
    if (s.hasData())
        fillspreyers();
    setYearRow(0);
    setOption(2);
    // From here on, filling the list also clicks its first line.
    starting_ = false;
}

SpreesPage::~SpreesPage() = default;

const mainwindow::ListLines& SpreesPage::lines() const
{
    return state().spreeLines();
}

bool SpreesPage::readOnly() const
{
    return !writable(session());
}

// The object names given here are the keys by which wire attaches the button handlers, so a name
// changed here has to change there too.
void SpreesPage::build()
{
    list_ = new PlantLinesView(state(), mainwindow::ListKind::Sprees, QStringLiteral("SPREx"), this);
    // A fixed-pitch font keeps the characters of the lines in columns. The TypeWriter hint asks
    // for another such font where "Monospace" is not installed.
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    list_->setFont(fixed);

    yearsx_ = pickBox(this, QStringLiteral("SPREYERSx"), 6);
    yearsx_->setMaxVisibleItems(25);
    detsx_ = pickBox(this, QStringLiteral("SPREDETSx"), 30);
    detsx_->setMaxVisibleItems(25);

    auto* og = new QGroupBox(this);
    og->setObjectName(QStringLiteral("OGSpreOpts"));
    oneVenue_ = new QRadioButton(QStringLiteral("One Venue"), og);
    oneVenue_->setObjectName(QStringLiteral("Option1"));
    allSprees_ = new QRadioButton(QStringLiteral("ALL sprees"), og);
    allSprees_->setObjectName(QStringLiteral("Option2"));
    auto* ogLayout = new QHBoxLayout(og);
    ogLayout->setContentsMargins(4, 0, 4, 0);
    ogLayout->addWidget(oneVenue_);
    ogLayout->addWidget(allSprees_);

    venue_ = readOnlyBox(this, QStringLiteral("venue"));
    totalspent_ = entryBox(this, QStringLiteral("totalspent"));
    bindToField(totalspent_, QStringLiteral("sprees"), QStringLiteral("totalspent"));
    totalspent_->setMaximumWidth(100);
    calctotal_ = readOnlyBox(this, QStringLiteral("calctotal"));
    itemcount_ = readOnlyBox(this, QStringLiteral("itemcount"));
    itemcount_->setMaximumWidth(60);
    pltsinSpree_ = readOnlyBox(this, QStringLiteral("pltsinSPREE"));
    pltsinSpree_->setFocusPolicy(Qt::NoFocus);
    pltsinSpree_->setMaximumWidth(60);

    lokup_ = entryBox(this, QStringLiteral("LokupTxt"));
    finder_ = makePlantFinderBoxes(this);

    pending_ = new QPlainTextEdit(this);
    pending_->setObjectName(QStringLiteral("SpreAddMsg"));
    pending_->setReadOnly(true);

    auto* grid = new QGridLayout;
    // r moves on with the last item of a grid row, so a label and its boxes share one row: the
    // year is row 0, the sprees row 1, the venue row 2. The totals take row 3 and span both
    // columns.
    int r = 0;
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(yearsx_);
    yearRow->addWidget(
        pushButton(this, "GoNewerYear", QStringLiteral("\u25B2"), QStringLiteral("A later year")));
    yearRow->addWidget(
        pushButton(this, "GoOlderYear", QStringLiteral("\u25BC"), QStringLiteral("An earlier year")));
    yearRow->addWidget(og);
    yearRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Spree Year"), this), r, 0);
    grid->addLayout(yearRow, r++, 1);

    auto* spreeRow = new QHBoxLayout;
    spreeRow->addWidget(pushButton(this, "PrevSpre", QStringLiteral("<"), QStringLiteral("A newer spree")));
    spreeRow->addWidget(detsx_, 1);
    spreeRow->addWidget(pushButton(this, "NextSpre", QStringLiteral(">"), QStringLiteral("An older spree")));
    spreeRow->addWidget(
        pushButton(this, "cmdNewSpree", QStringLiteral("+"), QStringLiteral("Add a new spree")));
    spreeRow->addWidget(pushButton(this, "cmdEditSpree", QStringLiteral("..."),
                                   QStringLiteral("Edit this spree name and date")));
    grid->addWidget(new QLabel(QStringLiteral("Sprees"), this), r, 0);
    grid->addLayout(spreeRow, r++, 1);

    auto* venueRow = new QHBoxLayout;
    venueRow->addWidget(venue_, 1);
    venueRow->addWidget(
        pushButton(this, "cmdNewVenue", QStringLiteral("+"), QStringLiteral("Add a new venue")));
    venueRow->addWidget(pushButton(this, "cmdEditVenue", QStringLiteral("..."),
                                   QStringLiteral("Edit  or Delete this venue")));
    venueRow->addWidget(pushButton(this, "Command2", QStringLiteral("i")));
    grid->addWidget(new QLabel(QStringLiteral("Venue"), this), r, 0);
    grid->addLayout(venueRow, r++, 1);

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Actual Spend"), this));
    totals->addWidget(totalspent_);
    totals->addWidget(calctotal_, 1);
    totals->addWidget(new QLabel(QStringLiteral("Items"), this));
    totals->addWidget(itemcount_);
    totals->addWidget(new QLabel(QStringLiteral("This Spree"), this));
    totals->addWidget(pltsinSpree_);
    grid->addLayout(totals, r++, 0, 1, 2);

    auto* finders = new QHBoxLayout;
    finders->addWidget(new QLabel(QStringLiteral("Spree Venue Finder "), this));
    finders->addWidget(lokup_);
    finders->addWidget(finder_.og2.group);
    finders->addWidget(new QLabel(QStringLiteral("Species"), this));
    finders->addWidget(finder_.species);
    finders->addWidget(new QLabel(QStringLiteral("Cultivar"), this));
    finders->addWidget(finder_.cultivar);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        pushButton(this, "cmdGetaPlant", QStringLiteral("Add a new item"),
                   QStringLiteral("Use this button if plant DOES NOT exist in your database")));
    buttons->addWidget(pushButton(this, "cmdFindExist", QStringLiteral("Find an Existing item"),
                                  QStringLiteral("Use this button if plant exists in your database")));
    buttons->addStretch(1);
    buttons->addWidget(pushButton(this, "cmdSpreRemove", QStringLiteral("Remove")));
    buttons->addWidget(pushButton(this, "cmdPrint", QStringLiteral("Print this list")));

    auto* listArea = new QHBoxLayout;
    // With the pending box showing, the width is shared 3 to 2. While the box is hidden the list
    // gets all of it.
    listArea->addWidget(list_, 3);
    listArea->addWidget(pending_, 2);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addWidget(new QLabel(QStringLiteral("Plants Purchased"), this));
    page->addLayout(listArea, 1);
    page->addWidget(
        new QLabel(QStringLiteral("Type in these boxes to find a plant to add to this spree"), this));
    page->addLayout(finders);
    page->addLayout(buttons);
}

void SpreesPage::wire()
{
    auto on = [this](const char* name, auto fn) { onClick(this, QString::fromLatin1(name), this, fn); };
    on("GoNewerYear", [this] { stepYear(false); });
    on("GoOlderYear", [this] { stepYear(true); });
    on("PrevSpre", [this] { stepSpree(false); });
    on("NextSpre", [this] { stepSpree(true); });
    on("cmdNewVenue", [this] { newVenue(); });
    on("cmdEditVenue", [this] { editVenue(); });
    on("cmdNewSpree", [this] { newSpree(); });
    on("cmdEditSpree", [this] { editSpree(); });
    on("Command2", [this] { help(); });
    on("cmdSpreRemove", [this] { removeSpecimen(); });
    on("cmdPrint", [this] { printMenu(); });
    on("cmdGetaPlant", [this] { getAPlant(false); });
    on("cmdFindExist", [this] { getAPlant(true); });

    // The signals connected from here to the total box (activated, clicked, textEdited) come from
    // the user's actions and not from setCurrentIndex, setChecked or setText. The page can
    // therefore refill its own boxes without running these handlers again.
    connect(yearsx_, &QComboBox::activated, this, guarded([this](int) { yearChosen(); }));
    connect(detsx_, &QComboBox::activated, this, guarded([this](int row) { chooseSpree(row); }));
    connect(oneVenue_, &QRadioButton::clicked, this, guarded([this](bool) { optionChanged(); }));
    connect(allSprees_, &QRadioButton::clicked, this, guarded([this](bool) { optionChanged(); }));
    connect(list_, &QAbstractItemView::clicked, this, guarded([this](const QModelIndex&) { clickLine(); }));
    connect(totalspent_, &QLineEdit::textEdited, this, guarded([this](const QString&) { totalTyped(); }));

    connect(lokup_, &QLineEdit::textEdited, this, guarded([this](const QString&) { findVenue(); }));
    connect(finder_.species, &QLineEdit::textEdited, this,
            guarded([this](const QString&) { findPlant(true); }));
    connect(finder_.cultivar, &QLineEdit::textEdited, this,
            guarded([this](const QString&) { findPlant(false); }));
    // The match list belongs to the window. Its signal carries the mode its rows were set for, and
    // pickMatch ignores modes that are not this page's.
    connect(&window_.matchList(), &MatchList::picked, this,
            guarded([this](const QString& mode, int row) { pickMatch(mode, row); }));
    for (QLineEdit* b : {lokup_, finder_.species, finder_.cultivar})
        b->installEventFilter(this);
    // Mouse events of a scrolling text box arrive at its viewport, so a filter on the box itself
    // would not see the clicks.
    pending_->viewport()->installEventFilter(this);
}

// A mouse release on the pending box opens its menu whichever button was used, and returning true
// keeps the release from the text box. The finder case lets the event carry on to its usual
// handling.
bool SpreesPage::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == pending_->viewport() && e->type() == QEvent::MouseButtonRelease) {
        guarded([this] { pendingMenu(); })();
        return true;
    }
    // Leaving a finder with its matches showing hands them the keyboard.
    if ((watched == lokup_ || watched == finder_.species || watched == finder_.cultivar) &&
        e->type() == QEvent::Leave) {
        MatchList& arx = window_.matchList();
        if (arx.isVisible())
            arx.setFocus(Qt::MouseFocusReason);
    }
    return QWidget::eventFilter(watched, e);
}

// Option 2 is "ALL sprees"; another value means "One Venue". Both buttons are blocked because
// checking one unchecks the other, and both would report it. Nothing is listed here: the caller
// refills when it needs to.
void SpreesPage::setOption(int option)
{
    const QSignalBlocker a(oneVenue_);
    const QSignalBlocker b(allSprees_);
    (option == 2 ? allSprees_ : oneVenue_)->setChecked(true);
}

// Moves the year box silently. The caller must follow with yearChosen, optionChanged or
// fillspredets, or the sprees shown still belong to the old year.
void SpreesPage::setYearRow(int row)
{
    const QSignalBlocker quiet(yearsx_);
    yearsx_->setCurrentIndex(row);
}

// ------------------------------------------------------------ the lists

void SpreesPage::fillspreyers()
{
    // years_ is replaced together with the box, so that row n of the box is years_ at n. With no
    // years the box has no current row, and fillspredets then asks for year 0.
    years_ = commands::spreeYears(session().data());
    {
        const QSignalBlocker quiet(yearsx_);
        yearsx_->clear();
        for (const commands::SpreeYear& y : years_)
            yearsx_->addItem(y.text);
        yearsx_->setCurrentIndex(0);
    }
    yearChosen();
}

// Rebuilds dets_ and its box from the venue filter, the year row and the option. It ends with no
// row selected, and the spree number in the shared state is still the earlier one, so callers go
// on to choose a row.
void SpreesPage::fillspredets()
{
    Session& s = session();
    commands::SpreeListRequest r;
    r.venue = state().oSpreeVno();
    const int yearRow = yearsx_->currentIndex();
    // A row outside years_ gives year 0. With three years, rows 0 to 2 give their own year and -1
    // gives 0.
    r.year = yearRow >= 0 && yearRow < years_.size() ? years_.at(yearRow).year : 0;
    r.option = allSprees_->isChecked() ? commands::SpreeOption::AllSprees : commands::SpreeOption::OneVenue;
    r.datefmt = s.datefmt;
    dets_ = commands::spreeList(s.data(), r);
    const QSignalBlocker quiet(detsx_);
    detsx_->clear();
    for (const SpreeRow& row : dets_)
        detsx_->addItem(row.text);
    detsx_->setCurrentIndex(-1);
}

// The chosen row, or -1 when nothing is selected or the row does not fit dets_. Callers can use a
// result of 0 or more as an index without a further check.
int SpreesPage::spreeRow() const
{
    const int row = detsx_->currentIndex();
    return row >= 0 && row < dets_.size() ? row : -1;
}

// Row 0 is the newest spree of the list, since stepSpree moves to older ones by adding 1.
void SpreesPage::yearChosen()
{
    fillspredets();
    chooseSpree(0);
    selectRow(0);
}

// Makes a row the chosen spree and shows its venue, recorded total and plants. A row outside
// dets_, such as -1 or row 0 of an empty list, changes nothing, so callers may pass the result of
// spreeRow unchecked.
void SpreesPage::chooseSpree(int row)
{
    if (row < 0 || row >= dets_.size())
        return;
    {
        const QSignalBlocker quiet(detsx_);
        detsx_->setCurrentIndex(row);
    }
    const SpreeRow& spree = dets_.at(row);
    const db::Database& db = session().data();
    // The number must be in the shared state before fillspre runs, because fillspre takes the
    // spree from there and not from the box.
    state().setSpree(spree.spreeno);
    venue_->setText(commands::spreeVenueText(db, spree, state().oSpreeVno()));
    totalspent_->setText(commands::spreeTotalText(db, spree));
    fillspre();
}

// Without a spree, or with a spree that has no plants, the calculated total is blank and both
// counts read 0. Otherwise the two count boxes show the same number of items.
void SpreesPage::showTotals(const commands::SpreePlants& p)
{
    const bool none = state().spreeno() == 0 || p.empty();
    calctotal_->setText(none ? QString() : commands::calcTotalText(p.total));
    const QString items = QString::number(none ? 0 : p.items);
    itemcount_->setText(items);
    pltsinSpree_->setText(items);
}

// Reloads the plants of the spree in the shared state. The methods here that link or unlink a
// specimen call it afterwards, so that lines, totals and plants_ match the data again.
void SpreesPage::fillspre()
{
    Session& s = session();
    const commands::SpreePlants p =
        commands::spreePlants(s, state().spreeno(), state().listOptions().prefs.showPicInfo);
    // One message for each missing plant: three missing plants give three messages before the list
    // appears.
    for (int i = 0; i < p.missingPlants; ++i)
        window_.prompter().message(QStringLiteral("ERROR: Not found in PLANTS"), kWarning, Icon::Question);
    state().showSprees(p.lines);
    // Kept for printReport, which builds its rows from the plants loaded here.
    plants_ = p.plants;
    showTotals(p);
    selectRow(0);
    // What is left in the list now is no plant line, so there is nothing to click.
    if (state().spreeno() == 0 || p.empty())
        return;
    // At the window's start the Gardens page holds the plant in hand.
    if (starting_)
        return;
    // The first line is treated as if the user had clicked it.
    list_->setFocus();
    clickLine();
}

// Rows run from the newest spree to the oldest, so an older spree is one row down. With four
// sprees, going older from row 3 meets 3 == 4 - 1 and shows the notice instead of moving.
void SpreesPage::stepSpree(bool older)
{
    const int row = spreeRow();
    if (row < 0)
        return;
    if (!older && row == 0) {
        window_.prompter().notice(QStringLiteral("First Spree in this Venue is displayed"), kInformation,
                                  Icon::Question, 500);
        return;
    }
    if (older && row == dets_.size() - 1) {
        window_.prompter().notice(QStringLiteral("Last Spree in this Venue is displayed"), kInformation,
                                  Icon::Question, 500);
        return;
    }
    chooseSpree(older ? row + 1 : row - 1);
}

// Going newer from the first row does nothing, while going older from the last one shows a notice.
// An empty box has row -1 and count 0, so -1 >= -1 takes the notice path too. setYearRow is
// silent, hence the call to yearChosen at the end.
void SpreesPage::stepYear(bool older)
{
    const int row = yearsx_->currentIndex();
    if (!older) {
        if (row <= 0)
            return;
        setYearRow(row - 1);
    } else {
        if (row >= yearsx_->count() - 1) {
            window_.prompter().notice(QStringLiteral("Beginning of Years that can be analysed"), kWarning,
                                      Icon::Question, 2000);
            return;
        }
        setYearRow(row + 1);
    }
    yearChosen();
}

// Turns the chosen option into the venue filter and lists the sprees again. "One Venue" takes the
// venue of the chosen spree; "ALL sprees" sets the filter to 0 and keeps the year.
void SpreesPage::optionChanged()
{
    if (oneVenue_->isChecked()) {
        setYearRow(0);
        // The venue has to be read before fillspredets replaces dets_. With no spree chosen the
        // first row stands in, and an empty list gives venue 0.
        const int row = spreeRow() >= 0 ? spreeRow() : 0;
        state().setSpreeVenue(row < dets_.size() ? dets_.at(row).spreeVno : 0);
    } else {
        state().setSpreeVenue(0);
    }
    fillspredets();
    chooseSpree(0);
    selectRow(0);
}

// ------------------------------------------------------------ the list

bool SpreesPage::clickable(int row)
{
    // A row outside the list also clears the plant in hand, so this test has a side effect. A line
    // whose plant number equals initno is the "none" line and cannot be clicked.
    if (row < 0 || row >= lines().size()) {
        state().setPlantInHand(0);
        return false;
    }
    return lines().at(row).plantno != session().initno;
}

void SpreesPage::putSpecimensUnder(int row)
{
    // Works on a copy of the line, which stays valid while putUnder adds lines to the list. The
    // lines added are the plant's specimens from the chosen spree.
    const ListLine plant = lines().at(row);
    list_->putUnder(row, commands::spreeSpecimenLines(session(), state().spreeno(), plant.plantno));
}

// ------------------------------------------------------ venues and sprees

void SpreesPage::newVenue()
{
    // The form works on the data itself and hands back a record number and a deleted flag. When it
    // reports quitting, the page is left as it is.
    const RecordFormResult r = window_.openChild<VenuesContract>(QStringLiteral("ADDAVENUE"), {true});
    if (!r.quitting)
        afterVenueOrSpree(QStringLiteral("ADDAVENUE"), r, spreeRow());
}

void SpreesPage::editVenue()
{
    const db::Database& db = session().data();
    auto live = [&db](qint64 vno) { return commands::venueStands(db, vno); };
    // The venue filter comes first. If it is 0 or its venue no longer stands, the venue of the
    // chosen spree is used, and that one must stand as well.
    qint64 vno = state().oSpreeVno();
    if (!live(vno)) {
        const int row = spreeRow();
        if (row < 0 || dets_.at(row).placeholder()) {
            window_.prompter().message(QStringLiteral("Select a Venue and try again"), kWarning,
                                       Icon::Question);
            return;
        }
        vno = dets_.at(row).spreeVno;
        if (!live(vno)) {
            window_.prompter().message(QStringLiteral("Not found in SPREVENS"), kWarning, Icon::Question);
            return;
        }
    }
    // The row is noted before the form opens, because refilling the sprees afterwards clears the
    // selection; afterVenueOrSpree uses it to go back to the same row.
    const int before = spreeRow();
    const RecordFormResult r = window_.openChild<VenuesContract>(QStringLiteral("EDITAVENUE"), {false, vno});
    if (!r.quitting)
        afterVenueOrSpree(QStringLiteral("EDITAVENUE"), r, before);
}

void SpreesPage::newSpree()
{
    const db::Database& db = session().data();
    // Unlike editVenue, this falls back to the chosen spree's venue just when the filter is 0. A
    // filter whose venue no longer stands ends in the message below.
    qint64 vno = state().oSpreeVno();
    if (vno == 0) {
        const int row = spreeRow();
        if (row < 0 || dets_.at(row).placeholder()) {
            window_.prompter().message(
                QStringLiteral("Add a venue, or select a spree with venue and try again"), kWarning,
                Icon::Question);
            return;
        }
        vno = dets_.at(row).spreeVno;
    }
    if (!commands::venueStands(db, vno)) {
        window_.prompter().message(QStringLiteral("Venue not found in SPREVENS"), kWarning, Icon::Question);
        return;
    }
    const RecordFormResult r = window_.openChild<SpreesContract>(QStringLiteral("ADDASPREE"), {true, vno, 0});
    if (!r.quitting)
        afterVenueOrSpree(QStringLiteral("ADDASPREE"), r, spreeRow());
}

void SpreesPage::editSpree()
{
    const int row = spreeRow();
    if (row < 0) {
        window_.prompter().message(QStringLiteral("Select a Spree and try again"), kWarning, Icon::Question);
        return;
    }
    const SpreeRow spree = dets_.at(row);
    // The placeholder row has no spree record that could be edited.
    if (spree.placeholder()) {
        window_.prompter().message(QStringLiteral("Select a Venue and try again"), kWarning, Icon::Question);
        return;
    }
    if (!commands::venueStands(session().data(), spree.spreeVno)) {
        window_.prompter().message(QStringLiteral("Select a Spree 1"), kWarning, Icon::Question);
        return;
    }
    const RecordFormResult r =
        window_.openChild<SpreesContract>(QStringLiteral("EDITASPREE"), {false, spree.spreeVno, spree.recno});
    if (r.quitting)
        return;
    afterVenueOrSpree(QStringLiteral("EDITASPREE"), r, row);
    // Nothing changed: the total box shows the spree's recorded total again.
    const int now = spreeRow();
    if (now >= 0)
        totalspent_->setText(commands::spreeTotalText(session().data(), dets_.at(now)));
}

// A total typed into the box is not saved from here. The first edit opens the spree form, and once
// that returns, editSpree puts the recorded total back over what was typed. On a read-only
// database the typing is refused and the recorded total, or a blank when no spree is chosen, is
// restored at once.
void SpreesPage::totalTyped()
{
    if (readOnly()) {
        tellReadOnly(window_.prompter());
        const int row = spreeRow();
        totalspent_->setText(row >= 0 ? commands::spreeTotalText(session().data(), dets_.at(row))
                                      : QString());
        return;
    }
    editSpree();
}

// Both setters are silent, so optionChanged is called directly. With "ALL sprees" checked it
// clears the venue filter and lists again.
void SpreesPage::allSpreesAgain()
{
    setYearRow(0);
    setOption(2);
    optionChanged();
}

// Brings the page up to date after a venue or spree form. The code tells which form it was:
// "ADDAVENUE" and "EDITAVENUE" end in VENUE, so newVRecno is a venue record there and a spree
// record otherwise.
void SpreesPage::afterVenueOrSpree(const QString& code, const RecordFormResult& result, int rowBefore)
{
    const db::Database& db = session().data();
    const qint64 recno = result.newVRecno;
    const bool deleted = result.wasDeleted;
    const bool venue = code.endsWith(QLatin1String("VENUE"));
    // Deletion is handled first, because the steps below look the record up. The page goes back to
    // all sprees, as the filter may name a venue that has gone.
    if (deleted && (code == QLatin1String("EDITAVENUE") || code == QLatin1String("EDITASPREE"))) {
        allSpreesAgain();
        return;
    }
    // No record number means that nothing was added or changed, so the selection stays.
    if (recno <= 0)
        return;
    if (venue) {
        const std::optional<commands::VenueRecord> v = commands::venueOfRecord(db, recno, false);
        if (!v)
            return;
        venue_->setText(v->venue);
        // The filter must be set before fillspredets, which reads it.
        state().setSpreeVenue(v->spreevno);
        // A new venue is shown on its own, from the first year row. After an edit the year and the
        // option stay as the user had them.
        if (code == QLatin1String("ADDAVENUE")) {
            setYearRow(0);
            setOption(1);
        }
        fillspredets();
        // A venue without sprees is listed as a single placeholder row. It is selected directly
        // with spree number 0, which empties the plant list and lets the next new spree go to this
        // venue.
        const bool onlyPlaceholder = dets_.size() == 1 && dets_.first().placeholder();
        if (onlyPlaceholder) {
            const QSignalBlocker quiet(detsx_);
            detsx_->setCurrentIndex(0);
            state().setSpree(0);
            fillspre();
            return;
        }
        // After an edit the old row is chosen again if it still exists. If row 4 was chosen and
        // three rows are left, 4 < 3 fails and nothing is selected.
        const int row = code == QLatin1String("ADDAVENUE") ? 0 : rowBefore;
        if (row >= 0 && row < dets_.size())
            chooseSpree(row);
        return;
    }
    const qint64 spreeno = commands::spreenoOfRecord(db, recno);
    setYearRow(0);
    setOption(1);
    fillspredets();
    // The spree is searched by its number, because its row in the new list is not known
    // beforehand. If it is not listed, no row is selected.
    for (int i = 0; i < dets_.size(); ++i)
        if (!dets_.at(i).placeholder() && dets_.at(i).spreeno == spreeno) {
            chooseSpree(i);
            return;
        }
}

void SpreesPage::help()
{
    window_.openChild<HelpContract>(QStringLiteral("XXXX"), {.callcode = QStringLiteral("ZK604S0105")});
}

// ------------------------------------------------------------- removing

void SpreesPage::removeSpecimen()
{
    if (readOnly()) {
        window_.prompter().notice(kNotPermitted, kInformation, Icon::Question, 1000);
        return;
    }
    const std::optional<ListPick> line = selectedLine();
    // The "none" line carries initno as its plant number and counts as no selection.
    if (!line || line->plantno == session().initno) {
        window_.prompter().notice(QStringLiteral("Select a specimen and try again"), kInformation,
                                  Icon::Information, 1000);
        return;
    }
    // A plant's own line has specimen 0. Its specimens are on the lines that a click puts under
    // it, and one of those is needed here.
    if (line->specimen == 0) {
        window_.prompter().notice(QStringLiteral("Click on a specimen line and try again"), kInformation,
                                  Icon::Information, 1000);
        return;
    }
    const Answer a = window_.prompter().ask(
        QStringLiteral("Specimen will simply be removed from this spree\ni.e. Specimen RECORD will NOT be "
                       "deleted\n\nDo you wish to continue?"),
        QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo, Answer::No);
    if (a != Answer::Yes)
        return;
    // This undoes the link to the spree; the specimen's record stays, as the question promised.
    commands::removeFromSpree(session().data(), line->specimen);
    fillspre();
}

// ---------------------------------------------------------- pending box

void SpreesPage::activated()
{
    window_.setcolors();
    // The pending box depends on the shared flag: "Y" means that a specimen is waiting to be added
    // to a spree. Without it, coming to the page hides the box and forgets an earlier specimen.
    if (state().wf604().addtospree != QLatin1String("Y")) {
        clearPending();
        return;
    }
    // pendingMenu links the specimen kept here, so it has to be the one whose text the box shows.
    pendingSpecimen_ = state().wf604().wfSMNrecno;
    pendingPlant_ = state().wf604().wfPLTrecno;
    pending_->setPlainText(commands::pendingText(session(), pendingSpecimen_));
    pending_->show();
}

// The shared request, the two numbers and the box go together. If the request stayed, the next
// call of activated would show the box again.
void SpreesPage::clearPending()
{
    state().takeAddToSpree();
    pendingSpecimen_ = 0;
    pendingPlant_ = 0;
    pending_->hide();
}

void SpreesPage::muspreeadd()
{
    // If the page is already in front there is no page to change to, so activated is called
    // directly to pick up the waiting specimen.
    if (window_.activePage() == MainWindow::PGSpre)
        activated();
    else
        window_.showPage(MainWindow::PGSpre);
    // Shows the chosen spree again. With none chosen the row is -1, which chooseSpree ignores.
    chooseSpree(spreeRow());
    window_.prompter().message(
        QStringLiteral(
            "Specimen has been shown in the PENDING window in Sprees page\n\nRead the instructions in "
            "the PENDING WINDOW to add the specimen item to a spree"),
        kInformation, Icon::Information);
}

void SpreesPage::pendingMenu()
{
    const int choice =
        window_.shortMenu().showMenu({QStringLiteral("\\<Add this specimen to the selected spree"),
                                      kMenuSeparator, QStringLiteral("Cancel and Clear this window")});
    // Choices count from 1 and the separator takes a number too: adding is 1, the separator 2,
    // cancelling 3. Cancelling is handled before the read-only test, so the box can be cleared on
    // a read-only database as well.
    if (choice == 3) {
        clearPending();
        return;
    }
    if (choice != 1)
        return;
    if (readOnly()) {
        window_.prompter().notice(kNotPermitted, kInformation, Icon::Question, 1000);
        return;
    }
    // The specimen stays pending here, so the user can choose a spree and open the menu again.
    if (state().spreeno() == 0) {
        window_.prompter().message(QStringLiteral("Select a spree and try again"), kWarning, Icon::Question);
        return;
    }
    const commands::SpreeLink done =
        commands::linkToSpree(session().data(), pendingSpecimen_, state().spreeno());
    if (done == commands::SpreeLink::AlreadyThere) {
        clearPending();
        window_.prompter().message(
            QStringLiteral("No changes made\nThis specimen was already linked to this spree"), kInformation,
            Icon::Information);
        return;
    }
    // The list is reloaded just when a link was made. The box is then cleared for the remaining
    // outcomes too, so one request is tried once.
    if (done == commands::SpreeLink::Linked)
        fillspre();
    clearPending();
    if (done == commands::SpreeLink::Linked)
        window_.prompter().notice(QStringLiteral("This specimen has been added to this spree"), kInformation,
                                  Icon::Information, 2000);
}

// ------------------------------------------------------------- printing

Report SpreesPage::printReport() const
{
    const Session& s = session();
    // The title and the recorded total are read from the data by spree number, while the rows
    // start from plants_ as last loaded by fillspre.
    const commands::SpreeHeading h = commands::spreeHeading(s.data(), state().spreeno(), s.datefmt);
    Report rep;
    rep.layout = QStringLiteral("ZK604R06");
    rep.title = h.spreeName;
    rep.columns = {QStringLiteral("Plants Purchased"), QStringLiteral("Cost")};
    double total = 0;
    for (const commands::SpreePrintRow& r : commands::spreePrintRows(s, state().spreeno(), plants_)) {
        // Plant rows have specimen number 0 and carry the cost; specimen rows print a blank cost
        // and stay out of the sum. Plants at 12.50 and 7.25 give 19.75, however many specimen rows
        // stand under them.
        if (r.specimenno == 0) {
            rep.rows << QStringList{r.plname, QString::number(r.totcost, 'f', 2)};
            total += r.totcost;
        } else {
            rep.rows << QStringList{r.plname, QString()};
        }
    }
    rep.rows << QStringList{commands::calcTotalText(total), QString()};
    // The spend recorded for the spree is printed below the calculated total, so that the two can
    // be compared.
    rep.rows << QStringList{QStringLiteral("Actual Spend: ") + QString::number(h.totalspent, 'f', 2),
                            QString()};
    return rep;
}

void SpreesPage::spreeprint(const QString& where)
{
    const Report rep = printReport();
    // Another value than "PREVIEW" goes to the printer.
    if (where == QLatin1String("PREVIEW")) {
        preview(rep, &window_);
        return;
    }
    // A QPrinter made without arguments stands for the system's default printer.
    QPrinter printer;
    if (!print(rep, printer))
        window_.prompter().warn(QStringLiteral("The printer is not ready."));
}

// Shows the warning itself, so callers just return on false. No chosen row asks for a spree; a
// placeholder row means that the venue has no spree to work on and gives the other message.
bool SpreesPage::spreeChosenOrWarn()
{
    const int row = spreeRow();
    if (row < 0) {
        window_.prompter().message(kAddSpree, kWarning, Icon::Question);
        return false;
    }
    if (dets_.at(row).placeholder()) {
        window_.prompter().message(kAddVenue, kWarning, Icon::Question);
        return false;
    }
    return true;
}

void SpreesPage::printMenu()
{
    if (!spreeChosenOrWarn())
        return;
    const int choice = window_.shortMenu().showMenu(
        {QStringLiteral("To Printer"), kMenuSeparator, QStringLiteral("Print Preview")});
    // The separator is number 2, which makes the preview number 3. Leaving the menu without a
    // choice does nothing.
    if (choice == 1)
        spreeprint(QStringLiteral("PRINTER"));
    else if (choice == 3)
        spreeprint(QStringLiteral("PREVIEW"));
}

// ------------------------------------------------------ adding bought items

void SpreesPage::getAPlant(bool existing)
{
    Session& s = session();
    // "Find an Existing item" checks the spree before the database.
    if (existing && !spreeChosenOrWarn())
        return;
    if (readOnly()) {
        window_.prompter().notice(kNotPermitted, kInformation, Icon::Question, 1000);
        return;
    }
    if (!spreeChosenOrWarn())
        return;
    addExisting_ = existing;
    // Clears addExisting_ on each way out of the method, including the early returns and an
    // exception.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{addExisting_};

    const PlantFinderContract::Result found = window_.openChild<PlantFinderContract>(
        QStringLiteral("GETAPLANT"),
        PlantFinderContract::Args::onCurrentGenus(window_.session(), QStringLiteral("S")));
    if (found.quitting)
        return;
    const qint64 plantno = found.newplantno;
    // The test for 0 comes first, so makePlantCurrent is not called without a plant. Its own 0
    // means that the plant could not be made current.
    if (plantno == 0 || plantdata::makePlantCurrent(s, plantno) == 0)
        return;
    if (addExisting_) {
        plantdata::NameSwitches names;
        names.colour = state().listOptions().prefs.allowColor;
        names.group = state().listOptions().prefs.allowPltyp;
        const QString plname =
            plantdata::getPlname(s.data(), plantno, names, plantdata::NamePreferences::from(s),
                                 plantdata::SubspeciesTypes::load(s.data()));
        const SpreeSpecimensContract::Result pick = window_.openChild<SpreeSpecimensContract>(
            QStringLiteral("FINDSPEC"), {plantno, plname, state().flow().grno});
        // Cancelling must stop here: the cancelled result also has smnRecno 0, which would
        // otherwise lead on to adding a new specimen.
        if (pick.quitting || pick.cancelled)
            return;
        const qint64 smn = pick.smnRecno;
        if (smn > 0) {
            // A specimen is linked here just when it has no spree yet. With spree 7 chosen, a
            // specimen on 7 gives the first message, one on 3 the second, and one with 0 is
            // linked. The comparison with the chosen spree comes first, because 7 is also above 0.
            const qint64 now = commands::spreeOf(s.data(), smn);
            if (now == state().spreeno()) {
                window_.prompter().message(
                    QStringLiteral("No changes made\nThis specimen is already linked to this spree"),
                    kInformation, Icon::Information);
                return;
            }
            if (now > 0) {
                window_.prompter().message(
                    QStringLiteral("No changes made\nThis specimen is linked to ANOTHER spree"), kInformation,
                    Icon::Information);
                return;
            }
            if (now == 0) {
                commands::linkToSpree(s.data(), smn, state().spreeno());
                fillspre();
            }
            // A picked specimen ends here whatever came of it. Record 0, the answer "add a new
            // one", passes this block and reaches addBought.
            return;
        }
    }
    addBought(plantno);
}

// The specimen profile adds a bought specimen of the plant in hand; it is
// linked to the chosen spree.
void SpreesPage::addBought(qint64 plantno)
{
    Session& s = session();
    window_.freshenBefore();
    const Wf100S23 r =
        window_.openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), boughtSpecimen(plantno));
    if (r.quitting)
        return;
    window_.setLastSpecimenProfile(r);
    window_.restoreGarden();
    // The link needs a specimen that was really added and a database that can be written to. The
    // reload follows the link, so the new item appears in the list.
    if (r.wasadded && r.smnRecno > 0 && !readOnly()) {
        commands::linkToSpree(s.data(), r.smnRecno, state().spreeno());
        fillspre();
    }
}

// ------------------------------------------------------------- finders

MatchSource SpreesPage::source() const
{
    return finder_.source(session());
}

void SpreesPage::findVenue()
{
    state().setCtrlInUse(QString::fromLatin1(kMatchVenue));
    MatchList& arx = window_.matchList();
    const QString key = matchKey(lokup_->text());
    // With too few letters the matches are hidden, so rows of an earlier search cannot be picked.
    if (key.size() < kMatchMinLength) {
        arx.hide();
        return;
    }
    // The rows are stored with their mode, which comes back through pickMatch and sends the pick
    // to pickVenue. An empty result does not open the list.
    arx.setRows(state().ctrlInUse(), lookupVenues(session().data(), key));
    if (!arx.rows().isEmpty())
        arx.showAt(lokup_, false, 150, 170);
}

void SpreesPage::findPlant(bool species)
{
    // A picked plant is linked to the chosen spree at the end, so a spree is asked for before the
    // search starts.
    if (!spreeChosenOrWarn())
        return;
    Session& s = session();
    const QString mode = QString::fromLatin1(species ? kMatchSpreeSpecies : kMatchSpreeCultivar);
    state().setCtrlInUse(mode);
    MatchList& arx = window_.matchList();
    QLineEdit* b = species ? finder_.species : finder_.cultivar;
    const QString text = b->text();
    if (species && arx.isVisible()) {
        // A blank typed after the letters picks the first match.
        const int at = b->cursorPosition();
        // With "ros " and the cursor at 4, the character at 3 is a blank and the first match is
        // picked. The test at >= 1 keeps the index from becoming -1. In the cultivar box a blank
        // is ordinary text.
        if (at >= 1 && text.at(at - 1) == QLatin1Char(' ')) {
            arx.pick(0);
            return;
        }
    }
    finder_.showMatches(arx, mode, b, s, CultivarForm::Sprees);
}

void SpreesPage::pickMatch(const QString& mode, int row)
{
    MatchList& arx = window_.matchList();
    if (row < 0 || row >= arx.rows().size())
        return;
    // The record number is copied out first, as the steps that follow may hide or refill the match
    // list.
    const qint64 recno = arx.rows().at(row).recno;
    if (mode == QLatin1String(kMatchVenue))
        pickVenue(recno);
    else if (mode == QLatin1String(kMatchSpreeSpecies))
        pickPlant(true, recno);
    else if (mode == QLatin1String(kMatchSpreeCultivar))
        pickPlant(false, recno);
}

void SpreesPage::pickVenue(qint64 recno)
{
    const std::optional<commands::VenueRecord> v = commands::venueOfRecord(session().data(), recno, true);
    if (!v)
        return;
    // Set before the refill, so that fillspredets lists this venue's sprees.
    state().setSpreeVenue(v->spreevno);
    venue_->setText(v->venue);
    setYearRow(0);
    setOption(1);
    fillspredets();
    if (dets_.first().placeholder()) {
        {
            const QSignalBlocker quiet(detsx_);
            detsx_->setCurrentIndex(0);
        }
        // Spree number 0 makes fillspre show an empty list. fillspre does not touch the recorded
        // total, which is why that box is cleared separately; chooseSpree sets it in the other
        // branch.
        state().setSpree(0);
        fillspre();
        totalspent_->clear();
    } else {
        chooseSpree(0);
    }
    // Clearing by code does not raise textEdited, so findVenue is not run again.
    lokup_->clear();
    window_.setcolors();
    window_.matchList().hide();
}

// Adds a new specimen of the picked plant and links it to the chosen spree. The steps depend on
// each other: find the plant, make it current, let the profile form add the specimen, then link
// it. A failure or a quit on the way returns before a link is made.
void SpreesPage::pickPlant(bool species, qint64 recno)
{
    if (readOnly()) {
        window_.prompter().notice(QStringLiteral("Cannot add. This database is read only"), kInformation,
                                  Icon::Question, 1000);
        return;
    }
    const MatchSource src = source();
    // A species match is resolved by plantOfSpeciesMatch and a cultivar match by userPlantOfMatch.
    // Without a plant number there is nothing to add to.
    const std::optional<qint64> plantno =
        species ? plantOfSpeciesMatch(window_, recno, src, QStringLiteral("SPREE"))
                : userPlantOfMatch(window_, recno, src);
    if (!plantno)
        return;
    Session& s = session();
    const qint64 plantRecno = plantdata::makePlantCurrent(s, *plantno);
    if (plantRecno == 0)
        return;
    // Two different numbers are in use: the plant in hand is kept by its record number, the
    // remembered plant by its plant number.
    state().setPlantInHand(plantRecno);
    state().rememberPlant(*plantno);
    window_.freshenBefore();
    const Wf100S23 r =
        window_.openChild<SpecimenProfileContract>(QStringLiteral("xxxxx"), boughtSpecimen(*plantno));
    if (r.quitting)
        return;
    window_.setLastSpecimenProfile(r);
    const qint64 added = r.smnRecno;
    // No record number means that no specimen was added, so nothing is linked.
    if (added == 0)
        return;
    window_.restoreGarden();
    linkNewSpecimen(added, *plantno);
}

// Links the specimen, then goes to its line. The link has to come before fillspre, or the reloaded
// list would lack the specimen, and clickPlant has to come before the search, because specimen
// lines appear under a plant that was clicked.
void SpreesPage::linkNewSpecimen(qint64 specimenRecno, qint64 plantno)
{
    Session& s = session();
    commands::linkToSpree(s.data(), specimenRecno, state().spreeno());
    fillspre();
    if (!clickPlant(plantno))
        return;
    // The search starts at the plant's own line, as its specimens stand below it: for a plant on
    // row 5 they begin at row 6. A selected row of -1 is raised to 0. The loop ends at the first
    // hit, since clicking may change the lines.
    for (int i = std::max(0, selectedRow()); i < lines().size(); ++i)
        if (lines().at(i).ref == specimenRecno) {
            selectRow(i);
            clickLine();
            return;
        }
}

} // namespace mb
