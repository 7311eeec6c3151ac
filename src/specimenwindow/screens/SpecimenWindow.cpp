/*
 * Runs the main window of the program: it keeps one WindowState, builds the pickers, list, count
 * boxes and side groups around it, and repaints them from the state's signals. A click on a line
 * goes to the state first; the state answers with signals, and the slots here read the new lines,
 * totals, view or chosen row back from it. The parts call back through the host methods, for
 * instance to open a profile or to choose a gardener again. The state must exist before the
 * widgets are built, and the widgets before its signals are connected and it is started. Closing
 * saves once, in done().
 */
#include "specimenwindow/screens/SpecimenWindow.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/Tutorial.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScrollColumn.h"
#include "frame/screens/ShortcutMenu.h"
#include "plantdata/PickLists.h"
#include "plantdata/Settings.h"
#include "plantdata/screens/MatchList.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "specimens/screens/SpecimenProfileContract.h"
#include "specimenwindow/LineTips.h"
#include "specimenwindow/ListForContainers.h"
#include "specimenwindow/screens/GardenPickers.h"
#include "specimenwindow/screens/QuickEvent.h"
#include "specimenwindow/screens/SearchBoxes.h"
#include "specimenwindow/screens/SpecimenCommands.h"
#include "specimenwindow/screens/SpecimenFoot.h"
#include "specimenwindow/screens/SpecimenPhoto.h"
#include "specimenwindow/screens/ViewChoice.h"
#include "specimenwindow/screens/WindowButtons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <utility>

namespace mb::specimenwindow {

namespace {

// Makes one of the count boxes, empty at first and at most 90 pixels wide; `name` becomes a
// Latin-1 string, so it must stay plain ASCII or Latin-1.
QLineEdit* numberBox(QWidget* parent, const char* name)
{
    QLineEdit* e = shownBox(parent, QLatin1String(name), {});
    e->setMaximumWidth(90);
    return e;
}

} // namespace

// With kRelease at 35 this gives "ZK629S01 - Working with Specimens   Prog.Version:-  35".
QString SpecimenWindow::fullCaption()
{
    return kCaption + QStringLiteral("   Prog.Version:-  ") + QString::number(kRelease);
}

// With kRelease at 35 this gives "ZK629/35", so a logged error tells which release it came from.
QString SpecimenWindow::progname()
{
    return QStringLiteral("ZK629/") + QString::number(kRelease);
}

// The order here matters: state, widgets, connections, start, first display. The state's signals
// reach for widgets, and the parts ask the host for the state while they are being built, so
// neither build() nor start() can move up.
SpecimenWindow::SpecimenWindow(ScreenContext& context, const ProgramServices& services, QWidget* parent)
    : Screen(context, kName, parent), services_(services)
{
    setMainWindow(true);
    // Naming the hints one by one leaves out the maximize button; the window keeps its title,
    // system menu, minimize and close buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setWindowTitle(fullCaption());
    Session& s = session();
    // Set before the state reads anything, so that errors from those reads are already logged
    // under this program's name.
    logErrorsAs(s, progname());
    state_ = std::make_unique<WindowState>(s, prompter(), context.clock);
    state_->readAhead();
    // The garden count needs two firings. On the first, countRoundPassed_ is still false, so it is
    // set and the timer starts again with 0; on the second it is true and countGarden() runs.
    counting_ = context.clock.timer(guarded([this] {
        // The round of events that painted runs the timers due in it too.
        if (!std::exchange(countRoundPassed_, true))
            counting_->start(0);
        else
            countGarden();
    }));
    // From here on each widget pointer is set, which the slots connected below rely on: they use
    // list_, photo_ and the others without a null check.
    build();
    // The start's own steps are shown once it ends (the pickers, their count and the lines below).
    connect(state_.get(), &WindowState::linesChanged, this, [this] {
        if (!state_->starting())
            showLines();
    });
    connect(state_.get(), &WindowState::linesAdded, this, [this](int first) {
        if (!state_->starting())
            addLines(first);
    });
    connect(state_.get(), &WindowState::totalsChanged, this, [this] { showTotals(); });
    connect(state_.get(), &WindowState::chosenLineChanged, this, [this](int row) { showChosen(row); });
    connect(state_.get(), &WindowState::viewChanged, this, [this] { setcolors(); });
    // A new gardener can show or hide the value box in the same view (the buy-list holder's).
    connect(state_.get(), &WindowState::gardenChanged, this, [this] {
        if (state_->starting())
            return;
        refillPickers();
        setcolors();
    });
    // The tip holds the clicked plant's sizes and is set on the whole list, not on one line;
    // eventFilter() takes it off again when the pointer or the focus leaves.
    connect(state_.get(), &WindowState::plantClicked, this, [this](qint64 plantno) {
        list_->setToolTip(sizesTip(session(), plantno));
        photo_->showPlant(plantno);
    });
    // While start() runs, the slots for lines and garden changes return at once, so the calls
    // after it do that work a single time on the finished state.
    state_->start();
    event_->showCodes();
    views_->showOptions();
    refillPickers();
    showLines();
    setcolors();
    if (s.tutison) {
        tutorial::prime(s);
        prompter().message(QStringLiteral("A Tutorial has been primed\n\nIn the NEXT screen to appear, Click "
                                          "on the Tutorial Icon to begin"),
                           QStringLiteral("Reminder,,,"), Icon::Question);
    }
    // Comes last, once the state has started and the widgets show it.
    finishInit();
}

SpecimenWindow::~SpecimenWindow() = default;

// The services are captured by value, so the factory can be kept and called after the caller's own
// object is gone. The argument map is ignored: this window takes no opening arguments.
ScreenFactory SpecimenWindow::factory(const ProgramServices& services)
{
    return
        [services](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
            return std::make_unique<SpecimenWindow>(context, services, parent);
        };
}

// Lays out a grid of two columns: the pickers across the top, the list and the scrolling side
// column in the middle, the search boxes and the foot with Close at the bottom.
void SpecimenWindow::build()
{
    auto* grid = new QGridLayout(this);
    pickers_ = new GardenPickers(*this, this);
    grid->addWidget(pickers_, 0, 0, 1, 2);
    search_ = new SearchBoxes(*this, this);
    grid->addWidget(search_, 2, 0);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Pltsindx"));
    // Lets Qt measure one line and use its size for the others, which keeps a long list quick; it
    // holds only while the lines share one font and height.
    list_->setUniformItemSizes(true);
    QFont mono = list_->font();
    mono.setFamily(QStringLiteral("Monospace"));
    // The style hint makes Qt fall back to another typewriter face where no family is called
    // Monospace.
    mono.setStyleHint(QFont::TypeWriter);
    list_->setFont(mono);
    // Its lines scroll both ways: a laptop's display leaves room for the groups beside it.
    list_->setMinimumSize(480, 260);
    // clickLine() comes first, so the line is already the state's chosen one when a Shift click
    // goes on to add to the garden area. shiftClick_ was set by eventFilter() at the press, before
    // this signal.
    connect(list_, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem* item) {
                state_->clickLine(list_->row(item));
                if (shiftClick_)
                    commands_->addToGardenArea();
            }));
    connect(list_, &QListWidget::itemDoubleClicked, this,
            guarded([this](QListWidgetItem* item) { openProfileAt(list_->row(item)); }));
    // Both filters are needed: mouse presses and releases arrive at the viewport, focus changes at
    // the list itself.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    grid->addWidget(list_, 1, 0);
    // Beside the list the quick event over the views and, next to them, the
    // other groups, in a column that scrolls on a display too low for it;
    // Close stays below.
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("SideColumn"));
    auto* sideBox = new QVBoxLayout(side);
    sideBox->setContentsMargins(0, 0, 0, 0);
    event_ = new QuickEvent(*this, side);
    sideBox->addWidget(event_);
    auto* groups = new QHBoxLayout;
    auto* first = new QVBoxLayout;
    views_ = new ViewChoice(*this, side);
    first->addWidget(views_);
    first->addStretch();
    groups->addLayout(first);
    auto* second = new QVBoxLayout;
    second->addWidget(buildCounts(side));
    commands_ = new SpecimenCommands(*this, side);
    second->addWidget(commands_);
    second->addStretch();
    photo_ = new SpecimenPhoto(*this, side);
    // The button belongs to the photo part; the pointer is kept here because its visibility
    // follows the view.
    print_ = photo_->printButton();
    second->addWidget(photo_);
    groups->addLayout(second);
    sideBox->addLayout(groups);
    grid->addWidget(new ScrollColumn(side, this), 1, 1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(new SpecimenFoot(*this, this), 1);
    auto* close = windowButton(this, "cmdClose", QStringLiteral("Close"));
    wireCloseButton(close);
    foot->addWidget(close);
    grid->addLayout(foot, 2, 1);
}

QWidget* SpecimenWindow::buildCounts(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    count_ = numberBox(box, "PTScount");
    value_ = numberBox(box, "PTSValue");
    inGarden_ = numberBox(box, "pltsInGard");
    total_ = numberBox(box, "totPTScount");
    total_->setToolTip(QStringLiteral("Total plants in this database"));
    valueLabel_ = new QLabel(QStringLiteral("Value showing"), box);
    valueLabel_->setObjectName(QStringLiteral("lblPTSValue"));
    keepRoomWhenHidden({value_, valueLabel_});
    grid->addWidget(new QLabel(QStringLiteral("Plants showing"), box), 0, 0);
    grid->addWidget(count_, 0, 1);
    grid->addWidget(valueLabel_, 1, 0);
    grid->addWidget(value_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Plants this Garden"), box), 2, 0);
    grid->addWidget(inGarden_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Plants in database"), box), 3, 0);
    grid->addWidget(total_, 3, 1);
    return box;
}

// Until the first count has run, the garden box is blanked instead of counted, so opening the
// window does not wait for it. Later calls count at once, since the chosen gardener may have
// changed.
void SpecimenWindow::refillPickers()
{
    pickers_->refill();
    if (countWaits_)
        inGarden_->clear();
    else
        countGarden();
}

void SpecimenWindow::countGarden()
{
    // Dropped before the count, so a paint that arrives afterwards does not start the timer again.
    countWaits_ = false;
    inGarden_->setText(QString::number(state_->plantsInGarden()));
}

// Rebuilds the whole list from the state. The chosen row is set last because clear() drops the
// current row and showChosen() accepts only rows already in the list.
void SpecimenWindow::showLines()
{
    list_->clear();
    addLines(0);
    showTotals();
    // Each build of a view, a re-run too, shows the value box by its rule.
    prtvisibles();
    showChosen(state_->chosenLine());
}

// Appends the state's lines the list does not have yet. Starting at the larger of `first` and the
// list's count prevents doubles: with 40 lines shown and `first` at 30, adding begins at 40.
void SpecimenWindow::addLines(int first)
{
    const QVector<SpecimenLine>& lines = state_->lines();
    for (int i = std::max(first, list_->count()); i < lines.size(); ++i)
        list_->addItem(lines[i].text);
}

// Unknown totals leave the boxes blank, not 0, so they can't be taken for an empty view. The value
// has two decimals: 12.5 shows as 12.50.
void SpecimenWindow::showTotals()
{
    // A view still being read shows its totals once it has them.
    const bool known = state_->totalsKnown();
    count_->setText(known ? QString::number(state_->plantCount()) : QString());
    value_->setText(known ? QString::number(state_->value(), 'f', 2) : QString());
}

// A row outside the list, such as -1 for no choice, clears the selection.
void SpecimenWindow::showChosen(int row)
{
    if (row >= 0 && row < list_->count())
        list_->setCurrentRow(row);
    else
        list_->setCurrentRow(-1);
}

// Brings the parts in line with the current view: the marked button, Print and the event group for
// specimen views only, and the place command for the genus, species and plant views.
void SpecimenWindow::setcolors()
{
    const View now = state_->view();
    views_->markView(now);
    const bool plants = isPlantView(now);
    print_->setVisible(!plants);
    commands_->setPlaceVisible(now == View::PLxGe || now == View::SPxGe || now == View::SPxSp ||
                               now == View::SPxPl);
    event_->setViewShown(!plants);
    prtvisibles();
}

// Shows or hides the value box with its label. Without a valid gardener row both stay as they
// were; rows count from 1, so 0 means none is chosen.
void SpecimenWindow::prtvisibles()
{
    const Session& s = session();
    if (s.grindx < 1 || s.grindx > s.gr.size())
        return;
    // Specimen views show the value for each gardener, plant views only for gardener number 3.
    const bool shown = state_->grno() == 3 || !isPlantView(state_->view());
    value_->setVisible(shown);
    valueLabel_->setVisible(shown);
}

// Lasts until prtvisibles() next runs, which happens on each full showing of the lines and on each
// setcolors().
void SpecimenWindow::hideValue()
{
    value_->hide();
    valueLabel_->hide();
}

// Opens the profile of the specimen on line `row`, then brings garden, lines and choice back to
// where they were. Plant views and lines that are not specimens get a short notice instead; a row
// with no plant, or a garden without areas, does nothing.
void SpecimenWindow::openProfileAt(int row)
{
    state_->clickLine(row);
    const SpecimenLine* l = state_->chosen();
    if (!l || l->plantno == kInitNo || !state_->hasAreas())
        return;
    if (isPlantView(state_->view())) {
        prompter().notice(QStringLiteral("Use the Edit Plant button"), QStringLiteral("Warning"),
                          Icon::Question, 1000);
        return;
    }
    if (l->kind != LineKind::Specimen) {
        prompter().notice(QStringLiteral("Select a Specimen"), QStringLiteral("Warning"), Icon::Question,
                          1000);
        return;
    }
    // These numbers are taken before the child opens, because the session's rows may be refilled
    // meanwhile and the re-run below builds the lines anew.
    const qint64 recno = l->specimenRecno;
    Session& s = session();
    const qint64 grno = state_->grno();
    const qint64 gnareacd = state_->gnareacd();
    SpecimenProfileContract::Args args;
    args.grno = chosenGardener(s);
    args.gnareacd = chosenArea(s);
    args.specimen = recno;
    args.plantno = l->plantno;
    // A vwmode of 2 opens the profile on page 6, any other on page 1.
    args.page = state_->vwmode() == 2 ? 6 : 1;
    // When the whole program is quitting, the state and the lists are left alone.
    if (openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), args).quitting)
        return;
    // The profile may change the gardeners and areas: ours are chosen again by number.
    chooseGardenAgain(grno, gnareacd);
    // Re-run only after the garden is chosen again, so the lines are read for the right gardener
    // and area; the specimen is then found by its record number, as its row may have moved.
    state_->rerun();
    state_->chooseSpecimen(recno);
}

MatchList& SpecimenWindow::matchList()
{
    return MatchList::of(this);
}

// A menu supplied by the services wins. Otherwise one popup menu is made at the first call and
// kept by the window, so the reference stays good for later calls.
ShortcutMenu& SpecimenWindow::shortMenu()
{
    if (services_.menu)
        return *services_.menu;
    if (!popupMenu_)
        popupMenu_ = std::make_unique<PopupShortcutMenu>(this);
    return *popupMenu_;
}

// Same rule as the shortcut menu: the supplied opener, or a desktop one made on first use and
// kept.
LinkOpener& SpecimenWindow::links()
{
    if (services_.links)
        return *services_.links;
    if (!desktopLinks_)
        desktopLinks_ = std::make_unique<DesktopLinkOpener>();
    return *desktopLinks_;
}

// Turns numbers back into 1-based rows. A gardener no longer found leaves the session's choice
// untouched; an area no longer found leaves the area row as fillarea() left it.
void SpecimenWindow::chooseGardenAgain(qint64 grno, qint64 gnareacd)
{
    Session& s = session();
    if (const int grRow = rowOf(s.gr, grno); grRow > 0) {
        s.grindx = grRow;
        // The area list must be filled for this gardener before the area's number is looked up in
        // it.
        plantdata::fillarea(s, grRow);
        if (const int areaRow = rowOf(s.area, gnareacd); areaRow > 0)
            s.areaindx = areaRow;
    }
    refillPickers();
}

void SpecimenWindow::focusList()
{
    list_->setFocus();
}

void SpecimenWindow::focusPicker(bool gardener)
{
    pickers_->focusPicker(gardener);
}

void SpecimenWindow::openChosenSpecimen()
{
    openProfileAt(state_->chosenLine());
}

void SpecimenWindow::focusSearch()
{
    search_->genusBox()->setFocus();
}

// print_ is still null while the pickers, the search boxes and the other earlier parts are built,
// so a call from one of them then does nothing.
void SpecimenWindow::setPrintVisible(bool shown)
{
    if (print_)
        print_->setVisible(shown);
}

// total_ gets its number only here, so after plants are added or removed the old figure stands
// until a part asks again.
void SpecimenWindow::countAllPlants()
{
    total_->setText(QString::number(state_->plantsInDatabase()));
}

// The paint is handled first and the count only scheduled after it. Further paints while the timer
// is active don't restart it, and once countWaits_ is false none does.
bool SpecimenWindow::event(QEvent* e)
{
    const bool painted = e->type() == QEvent::Paint;
    const bool handled = Screen::event(e);
    // The gardener sees the window and can use it before the long table is counted.
    if (painted && countWaits_ && !counting_->isActive())
        counting_->start(0);
    return handled;
}

// Notes Shift at each press for the click that follows, turns a right-button release into showing
// the main photo, and clears the plant's tip when the list loses pointer or focus.
bool SpecimenWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list_->viewport() && e->type() == QEvent::MouseButtonPress)
        shiftClick_ = static_cast<QMouseEvent*>(e)->modifiers() & Qt::ShiftModifier;
    if (watched == list_->viewport() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        guarded([this] { photo_->showMainPhoto(); })();
        // Consumes the release, so the list does not handle it as well.
        return true;
    }
    if (watched == list_ && (e->type() == QEvent::Leave || e->type() == QEvent::FocusOut))
        list_->setToolTip(QString());
    return Screen::eventFilter(watched, e);
}

// May be called more than once; saved_ lets only the first call save.
void SpecimenWindow::done(int result)
{
    if (!saved_)
        saveOnClose();
    Screen::done(result);
}

void SpecimenWindow::saveOnClose()
{
    // Set before the work starts, so a second done() during the save does not save again.
    saved_ = true;
    state_->saveOnClose();
    cleanContainerList(session());
    Session& s = session();
    s.tutison = false;
    endProgramChain();
}

} // namespace mb::specimenwindow
