#include "specimenwindow/screens/SpecimenWindow.h"

#include "containers/GardenerSite.h"
#include "events/screens/SpecimenEventsContract.h"
#include "frame/Session.h"
#include "frame/Tutorial.h"
#include "frame/screens/Application.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardens/Placements.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/PickLists.h"
#include "plantdata/Settings.h"
#include "plantdata/screens/MatchList.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "specimens/screens/SpecimenProfileContract.h"
#include "specimenwindow/LineTips.h"
#include "specimenwindow/ListForContainers.h"
#include "specimenwindow/QuickEvents.h"
#include "specimenwindow/screens/SearchBoxes.h"
#include "specimenwindow/screens/SpecimenCommands.h"
#include "specimenwindow/screens/SpecimenFoot.h"
#include "specimenwindow/screens/SpecimenPhoto.h"
#include "specimenwindow/screens/WindowButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::specimenwindow {

namespace {

QLineEdit* numberBox(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMaximumWidth(90);
    return e;
}

} // namespace

QString SpecimenWindow::fullCaption()
{
    return kCaption + QStringLiteral("   Prog.Version:-  ") + QString::number(kRelease);
}

QString SpecimenWindow::progname()
{
    return QStringLiteral("ZK629/") + QString::number(kRelease);
}

SpecimenWindow::SpecimenWindow(ScreenContext& context, const ProgramServices& services, QWidget* parent)
    : Screen(context, kName, parent), services_(services)
{
    setMainWindow(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setWindowTitle(fullCaption());
    Session& s = session();
    s.getoutprog = false;
    s.goscreen1 = false;
    s.progname = progname();
    state_ = std::make_unique<WindowState>(s, prompter());
    build();
    connect(state_.get(), &WindowState::linesChanged, this, [this] { showLines(); });
    connect(state_.get(), &WindowState::chosenLineChanged, this, [this](int row) { showChosen(row); });
    connect(state_.get(), &WindowState::viewChanged, this, [this] { setcolors(); });
    connect(state_.get(), &WindowState::gardenChanged, this, [this] { refillPickers(); });
    connect(state_.get(), &WindowState::plantClicked, this, [this](qint64 plantno) {
        list_->setToolTip(sizesTip(session(), plantno));
        photo_->showPlant(plantno);
    });
    connect(state_.get(), &WindowState::eventRowChanged, this, [this](int row) {
        const QSignalBlocker block(events_);
        events_->setCurrentIndex(row);
    });
    state_->start();
    {
        const QSignalBlocker block(events_);
        events_->clear();
        for (const EventCode& c : state_->eventCodes())
            events_->addItem(c.done);
        events_->setCurrentIndex(state_->eventRow());
    }
    {
        const QSignalBlocker a(thisYear_), b(common_);
        thisYear_->setChecked(state_->options().thisYear);
        common_->setChecked(state_->options().common);
        if (QAbstractButton* m = showMode_->button(int(state_->options().mode))) {
            const QSignalBlocker c(showMode_);
            m->setChecked(true);
        }
    }
    refillPickers();
    showLines();
    setcolors();
    if (s.tutison) {
        tutorial::prime(s);
        prompter().message(QStringLiteral("A Tutorial has been primed\n\nIn the NEXT screen to appear, Click "
                                          "on the Tutorial Icon to begin"),
                           QStringLiteral("Reminder,,,"), Icon::Question);
    }
    finishInit();
}

SpecimenWindow::~SpecimenWindow() = default;

ScreenFactory SpecimenWindow::factory(const ProgramServices& services)
{
    return
        [services](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
            return std::make_unique<SpecimenWindow>(context, services, parent);
        };
}

void SpecimenWindow::build()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(buildPickers(), 0, 0, 1, 2);
    search_ = new SearchBoxes(*this, this);
    grid->addWidget(search_, 2, 0, 1, 2);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Pltsindx"));
    list_->setUniformItemSizes(true);
    QFont mono = list_->font();
    mono.setFamily(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    list_->setFont(mono);
    list_->setMinimumSize(760, 420);
    connect(list_, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem* item) {
                state_->clickLine(list_->row(item));
                if (shiftClick_)
                    commands_->addToGardenArea();
            }));
    connect(list_, &QListWidget::itemDoubleClicked, this,
            guarded([this](QListWidgetItem* item) { openProfile(list_->row(item)); }));
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    grid->addWidget(list_, 1, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(buildViews());
    side->addWidget(buildFilters());
    side->addWidget(buildEvents());
    side->addWidget(buildCounts());
    commands_ = new SpecimenCommands(*this, this);
    side->addWidget(commands_);
    side->addStretch();
    photo_ = new SpecimenPhoto(*this, this);
    print_ = photo_->printButton();
    side->addWidget(photo_);
    auto* foot = new QHBoxLayout;
    foot->addWidget(new SpecimenFoot(*this, this), 1);
    auto* close = windowButton(this, "cmdClose", QStringLiteral("Close"));
    wireCloseButton(close);
    foot->addWidget(close);
    side->addLayout(foot);
    grid->addLayout(side, 1, 1);
}

QWidget* SpecimenWindow::buildPickers()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    Session& s = session();
    auto* p1 = new QLabel(s.param1().trimmed(), box);
    p1->setObjectName(QStringLiteral("param1"));
    gr_ = new QComboBox(box);
    gr_->setObjectName(QStringLiteral("Grindx"));
    gr_->setMaxVisibleItems(25);
    auto* p2 = new QLabel(s.param2().trimmed(), box);
    p2->setObjectName(QStringLiteral("param2"));
    area_ = new QComboBox(box);
    area_->setObjectName(QStringLiteral("Areaindx"));
    area_->setMaxVisibleItems(25);
    divider_ = new QLineEdit(box);
    divider_->setObjectName(QStringLiteral("selarname"));
    divider_->setReadOnly(true);
    gr_->installEventFilter(this);
    area_->installEventFilter(this);
    connect(gr_, &QComboBox::activated, this, guarded([this](int i) {
                if (!filling_)
                    state_->chooseGardener(i + 1);
            }));
    connect(area_, &QComboBox::activated, this, guarded([this](int i) {
                if (!filling_)
                    state_->chooseArea(i + 1);
            }));
    auto* prevGr = windowButton(box, "PrevGr", QStringLiteral("-"));
    auto* nextGr = windowButton(box, "NextGr", QStringLiteral("+"));
    auto* prevArea = windowButton(box, "PrevArea", QStringLiteral("-"));
    auto* nextArea = windowButton(box, "NextArea", QStringLiteral("+"));
    auto* hold = windowButton(box, "GoHOLD", QStringLiteral("Go to Holding Bed"));
    auto* prev = windowButton(box, "Prev", QStringLiteral("<"));
    auto* next = windowButton(box, "Next", QStringLiteral(">"));
    connect(prevGr, &QPushButton::clicked, this, guarded([this] { state_->stepGardener(-1); }));
    connect(nextGr, &QPushButton::clicked, this, guarded([this] { state_->stepGardener(1); }));
    connect(prevArea, &QPushButton::clicked, this, guarded([this] { state_->stepArea(-1); }));
    connect(nextArea, &QPushButton::clicked, this, guarded([this] { state_->stepArea(1); }));
    connect(hold, &QPushButton::clicked, this, guarded([this] { state_->goHoldingBed(); }));
    connect(prev, &QPushButton::clicked, this, guarded([this] { state_->stepGenus(-1); }));
    connect(next, &QPushButton::clicked, this, guarded([this] { state_->stepGenus(1); }));
    for (QWidget* w : std::initializer_list<QWidget*>{p1, prevGr, gr_, nextGr, p2, prevArea, area_, nextArea,
                                                      divider_, hold, prev, next})
        row->addWidget(w);
    return box;
}

QWidget* SpecimenWindow::buildViews()
{
    auto* box = new QGroupBox(QStringLiteral("Show"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Plants in this database and Garden"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Specimens in this Garden"), box), 0, 1);
    struct Def {
        View view;
        const char* name;
        const char* caption;
        int row, col;
    };
    const Def defs[] = {
        {View::PLxGe, "cmdGETplants", "This Genus", 1, 0},
        {View::PLxGA, "cmdRefresh", "This Garden Area", 2, 0},
        {View::SPxGe, "cmdSPxGenus", "This Genus", 1, 1},
        {View::SPxSp, "cmdSPxSp", "This Species", 2, 1},
        {View::SPxPl, "cmdSPxPl", "This Plant", 3, 1},
        {View::SPxGA, "cmdGetSpec", "This garden Area", 4, 1},
        {View::SPxGRDN, "cmdSPxGard", "This Garden", 5, 1},
    };
    for (const Def& d : defs) {
        QPushButton* b = windowButton(box, d.name, QString::fromLatin1(d.caption));
        const View v = d.view;
        connect(b, &QPushButton::clicked, this, guarded([this, v] { state_->showView(v); }));
        viewButtons_.insert(v, b);
        grid->addWidget(b, d.row, d.col);
    }
    return box;
}

QWidget* SpecimenWindow::buildFilters()
{
    auto* box = new QGroupBox(QStringLiteral("Events Filter"), this);
    auto* col = new QVBoxLayout(box);
    showMode_ = new QButtonGroup(box);
    const char* modes[] = {"Show Last Done", "Show Next Task To Do", "Show ONLY with Tasks To Do"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(modes[i]), box);
        r->setObjectName(QStringLiteral("OG2_%1").arg(i + 1));
        showMode_->addButton(r, i + 1);
        col->addWidget(r, 0, Qt::AlignLeft);
    }
    showMode_->button(1)->setChecked(true);
    connect(showMode_, &QButtonGroup::idClicked, this,
            guarded([this](int id) { state_->setShowMode(ShowMode(id)); }));
    thisYear_ = new QCheckBox(QStringLiteral("THIS year ONLY"), box);
    thisYear_->setObjectName(QStringLiteral("chkThisYear"));
    common_ = new QCheckBox(QStringLiteral("Include Common Names"), box);
    common_->setObjectName(QStringLiteral("chkCommon"));
    showDead_ = new QCheckBox(QStringLiteral("Show Dead Specimens"), box);
    showDead_->setObjectName(QStringLiteral("chkshowdead"));
    connect(thisYear_, &QCheckBox::toggled, this, guarded([this](bool on) { state_->setThisYear(on); }));
    connect(common_, &QCheckBox::toggled, this, guarded([this](bool on) { state_->setCommon(on); }));
    connect(showDead_, &QCheckBox::toggled, this, guarded([this](bool on) { state_->setShowDeads(on); }));
    col->addWidget(thisYear_, 0, Qt::AlignLeft);
    col->addWidget(common_, 0, Qt::AlignLeft);
    col->addWidget(showDead_, 0, Qt::AlignLeft);

    costOptions_ = new QWidget(box);
    costOptions_->setObjectName(QStringLiteral("costoptions"));
    auto* costRow = new QHBoxLayout(costOptions_);
    costRow->setContentsMargins(0, 0, 0, 0);
    cost_ = new QRadioButton(QStringLiteral("Cost"), costOptions_);
    cost_->setObjectName(QStringLiteral("optCost"));
    sell_ = new QRadioButton(QStringLiteral("Sell"), costOptions_);
    sell_->setObjectName(QStringLiteral("optSell"));
    cost_->setChecked(true);
    costRow->addWidget(cost_);
    costRow->addWidget(sell_);
    connect(cost_, &QRadioButton::clicked, this, guarded([this] { state_->setSell(false); }));
    connect(sell_, &QRadioButton::clicked, this, guarded([this] { state_->setSell(true); }));
    col->addWidget(costOptions_, 0, Qt::AlignLeft);

    auto* names = new QGroupBox(QStringLiteral("Plants with Trade Names"), box);
    names->setObjectName(QStringLiteral("FullorShort"));
    auto* nameRow = new QHBoxLayout(names);
    full_ = new QRadioButton(QStringLiteral("Full"), names);
    full_->setObjectName(QStringLiteral("optFull"));
    short_ = new QRadioButton(QStringLiteral("Short"), names);
    short_->setObjectName(QStringLiteral("optShort"));
    full_->setChecked(true);
    session().pufullname = true;
    nameRow->addWidget(full_);
    nameRow->addWidget(short_);
    const auto setFull = [this](bool on) {
        session().pufullname = on;
        const View v = state_->view();
        if (v == View::PLxGe || v == View::PLxGA || v == View::SPxGA) {
            const int row = state_->chosenLine();
            state_->rerun();
            state_->clickLine(row);
        }
    };
    connect(full_, &QRadioButton::clicked, this, guarded([setFull] { setFull(true); }));
    connect(short_, &QRadioButton::clicked, this, guarded([setFull] { setFull(false); }));
    col->addWidget(names, 0, Qt::AlignLeft);
    return box;
}

QWidget* SpecimenWindow::buildEvents()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    eventDate_ = new QDateEdit(session().today, box);
    eventDate_->setObjectName(QStringLiteral("EventDt"));
    eventDate_->setDisplayFormat(session().datefmt);
    eventDate_->setCalendarPopup(true);
    events_ = new QComboBox(box);
    events_->setObjectName(QStringLiteral("EVCDSx"));
    connect(events_, &QComboBox::activated, this, guarded([this](int i) { state_->setEventRow(i); }));
    apply_ = windowButton(box, "cmdAdd", QStringLiteral("Apply this event"));
    undo_ = windowButton(box, "cmdUndo", QStringLiteral("Undo last action"));
    undo_->hide();
    connect(apply_, &QPushButton::clicked, this, guarded([this] { applyEvent(); }));
    connect(undo_, &QPushButton::clicked, this, guarded([this] { undoEvent(); }));
    row->addWidget(eventDate_);
    row->addWidget(events_);
    row->addWidget(apply_);
    row->addWidget(undo_);
    return box;
}

QWidget* SpecimenWindow::buildCounts()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    count_ = numberBox(box, "PTScount");
    value_ = numberBox(box, "PTSValue");
    inGarden_ = numberBox(box, "pltsInGard");
    total_ = numberBox(box, "totPTScount");
    total_->setToolTip(QStringLiteral("Total plants in this database"));
    valueLabel_ = new QLabel(QStringLiteral("Value showing"), box);
    valueLabel_->setObjectName(QStringLiteral("lblPTSValue"));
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

void SpecimenWindow::refillPickers()
{
    const Session& s = session();
    filling_ = true;
    {
        const QSignalBlocker a(gr_), b(area_);
        gr_->clear();
        for (const PickRow& r : s.gr)
            gr_->addItem(r.text);
        gr_->setCurrentIndex(s.grindx - 1);
        area_->clear();
        for (const PickRow& r : s.area)
            area_->addItem(r.text);
        area_->setCurrentIndex(s.areaindx - 1);
    }
    filling_ = false;
    divider_->setText(state_->divisionHeading());
    inGarden_->setText(QString::number(state_->plantsInGarden()));
}

void SpecimenWindow::showLines()
{
    list_->clear();
    for (const SpecimenLine& l : state_->lines())
        list_->addItem(l.text);
    count_->setText(QString::number(state_->plantCount()));
    value_->setText(QString::number(state_->value(), 'f', 2));
    showChosen(state_->chosenLine());
}

void SpecimenWindow::showChosen(int row)
{
    if (row >= 0 && row < list_->count())
        list_->setCurrentRow(row);
    else
        list_->setCurrentRow(-1);
}

void SpecimenWindow::setcolors()
{
    const View now = state_->view();
    for (auto it = viewButtons_.cbegin(); it != viewButtons_.cend(); ++it) {
        QFont f = it.value()->font();
        f.setBold(it.key() == now);
        it.value()->setFont(f);
        it.value()->setStyleSheet(it.key() == now ? QStringLiteral("color: rgb(0, 0, 255);") : QString());
    }
    const bool plants = isPlantView(now);
    print_->setVisible(!plants);
    commands_->setPlaceVisible(now == View::PLxGe || now == View::SPxGe || now == View::SPxSp ||
                               now == View::SPxPl);
    eventDate_->setVisible(!plants);
    events_->setVisible(!plants);
    apply_->setVisible(!plants);
    undo_->setVisible(!plants && lastEventRecno_ != 0);
    costOptions_->setVisible(!plants);
    prtvisibles();
}

void SpecimenWindow::prtvisibles()
{
    const Session& s = session();
    if (s.grindx < 1 || s.grindx > s.gr.size())
        return;
    const bool shown = state_->grno() == 3 || !isPlantView(state_->view());
    value_->setVisible(shown);
    valueLabel_->setVisible(shown);
}

void SpecimenWindow::openProfile(int row)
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
    const qint64 recno = l->specimenRecno;
    Session& s = session();
    const qint64 grno = state_->grno();
    const qint64 gnareacd = state_->gnareacd();
    SpecimenProfileContract::Args args;
    args.grindx = s.grindx;
    args.areaindx = s.areaindx;
    args.specimen = recno;
    args.plantno = l->plantno;
    args.page = state_->vwmode() == 2 ? 6 : 1;
    if (openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), args).quitting)
        return;
    // The profile may refill the areas for its own gardener: ours are chosen again by number.
    chooseGardenAgain(grno, gnareacd);
    state_->rerun();
    state_->chooseSpecimen(recno);
}

void SpecimenWindow::applyEvent()
{
    const SpecimenLine* l = state_->chosen();
    if (!l)
        return;
    ApplyRequest r;
    r.line = *l;
    r.code = state_->chosenCode();
    r.date = eventDate_->date();
    r.grno = state_->grno();
    r.gnareacd = state_->gnareacd();
    const int position = state_->chosenLine();
    const qint64 recno = l->specimenRecno;
    const qint64 plantno = l->plantno;
    lastEventRecno_ = 0;
    undo_->hide();
    const Applied a = specimenwindow::applyEvent(session(), prompter(), r);
    if (a.handOver) {
        const auto result = openChild<SpecimenEventsContract>(QStringLiteral("XXXX"),
                                                              SpecimenEventsContract::Args{true, recno, 0});
        // An event the screen did not take must not wait for the next one.
        clearPendingEvent(session());
        if (result.quitting)
            return;
    } else if (a.eventRecno == 0) {
        return;
    } else {
        lastEventRecno_ = a.eventRecno;
    }
    if (a.plantedOut) {
        SpecimenProfileContract::Args args;
        args.specimen = recno;
        args.plantno = plantno;
        openPlain<SpecimenProfileContract>(args);
        openProfile(position);
    }
    state_->rerun();
    if (position < state_->lines().size())
        state_->chooseLine(position);
    setcolors();
}

void SpecimenWindow::undoEvent()
{
    const int position = state_->chosenLine();
    if (!specimenwindow::undoEvent(session(), prompter(), lastEventRecno_))
        return;
    state_->rerun();
    if (position < state_->lines().size())
        state_->chooseLine(position);
    lastEventRecno_ = 0;
}

MatchList& SpecimenWindow::matchList()
{
    return MatchList::of(this);
}

ShortcutMenu& SpecimenWindow::shortMenu()
{
    if (services_.menu)
        return *services_.menu;
    if (!popupMenu_)
        popupMenu_ = std::make_unique<PopupShortcutMenu>(this);
    return *popupMenu_;
}

LinkOpener& SpecimenWindow::links()
{
    if (services_.links)
        return *services_.links;
    if (!desktopLinks_)
        desktopLinks_ = std::make_unique<DesktopLinkOpener>();
    return *desktopLinks_;
}

void SpecimenWindow::editNotes(bool gardener)
{
    Session& s = session();
    if (gardener) {
        const qint64 grno = state_->grno();
        if (grno == 0)
            return;
        const std::optional<containers::GardenerSite> g = containers::readGardenerSite(s.data(), grno);
        if (!g) {
            prompter().message(QStringLiteral("Record not found in GARDENER"), QStringLiteral("WARNING"),
                               Icon::Question);
            return;
        }
        const NotesEditorContract::Result r =
            openPlain<NotesEditorContract>({QStringLiteral("G_AREA_NOTES"), g->name, g->heading, g->website});
        if (r.acceptchg && plantdata::writableData(s))
            containers::saveGardenerSite(s, g->recno, r.info);
        return;
    }
    const std::optional<gardens::AreaNotes> notes =
        gardens::areaNotesOf(s, prompter(), s.gr, s.grindx, s.area, s.areaindx);
    if (!notes)
        return;
    const NotesEditorContract::Result r = openPlain<NotesEditorContract>(
        {QStringLiteral("G_AREA_NOTES"), notes->grname, notes->datamode, notes->info});
    if (r.acceptchg && plantdata::writableData(s))
        gardens::saveAreaNotes(s, prompter(), notes->grno, notes->gnareacd, r.info);
}

void SpecimenWindow::chooseGardenAgain(qint64 grno, qint64 gnareacd)
{
    Session& s = session();
    if (const int grRow = plantdata::rowOfKey(s.gr, grno); grRow > 0) {
        s.grindx = grRow;
        plantdata::fillarea(s, grRow);
        if (const int areaRow = plantdata::rowOfKey(s.area, gnareacd); areaRow > 0)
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
    (gardener ? gr_ : area_)->setFocus();
}

void SpecimenWindow::openChosenSpecimen()
{
    openProfile(state_->chosenLine());
}

void SpecimenWindow::focusSearch()
{
    search_->genusBox()->setFocus();
}

void SpecimenWindow::setPrintVisible(bool shown)
{
    if (print_)
        print_->setVisible(shown);
}

void SpecimenWindow::countAllPlants()
{
    total_->setText(QString::number(state_->plantsInDatabase()));
}

bool SpecimenWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list_->viewport() && e->type() == QEvent::MouseButtonPress)
        shiftClick_ = static_cast<QMouseEvent*>(e)->modifiers() & Qt::ShiftModifier;
    if (watched == list_->viewport() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        guarded([this] { photo_->showMainPhoto(); })();
        return true;
    }
    if (watched == list_ && (e->type() == QEvent::Leave || e->type() == QEvent::FocusOut))
        list_->setToolTip(QString());
    if ((watched == gr_ || watched == area_) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        const bool gardener = watched == gr_;
        guarded([this, gardener] { editNotes(gardener); })();
        return true;
    }
    return Screen::eventFilter(watched, e);
}

void SpecimenWindow::done(int result)
{
    if (!saved_)
        saveOnClose();
    Screen::done(result);
}

void SpecimenWindow::saveOnClose()
{
    saved_ = true;
    state_->saveOnClose();
    cleanContainerList(session());
    Session& s = session();
    s.tutison = false;
    s.getoutprog = false;
}

} // namespace mb::specimenwindow
