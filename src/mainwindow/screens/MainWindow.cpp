/*
 * Builds the main window and runs it: the pages in tabs, the photo and details panes beside them,
 * and a box of command buttons below. A click on a list line passes through beginLineClick() to
 * showPlant(), which puts one plant in hand for both panes; pages and commands share that choice
 * through the window state and the session. Printing, copying and similar commands are offered to
 * runCommand() first and open a screen here when it does not take them. One timer serves both the
 * slide show and the delayed toolbar codes. Closing settles the notes first and then runs
 * saveOnClose() once.
 */
#include "mainwindow/screens/MainWindow.h"

#include "commands/screens/ExcludedSpecimensContract.h"
#include "commands/screens/TargetDatabaseContract.h"
#include "events/screens/EventsReportContract.h"
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/Tutorial.h"
#include "frame/VersionCheck.h"
#include "frame/screens/Application.h"
#include "frame/screens/Balloon.h"
#include "frame/screens/Controls.h"
#include "frame/screens/MemoEditorContract.h"
#include "frame/screens/ScreenFit.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ShortcutMenu.h"
#include "frame/screens/SurfboardContract.h"
#include "frame/screens/TutorialContract.h"
#include "frame/screens/UserGuideOptionsContract.h"
#include "gardens/screens/PlaceInGardenContract.h"
#include "labels/screens/BrotherLabelContract.h"
#include "labels/screens/DymoLabelContract.h"
#include "labels/screens/SendPlantContract.h"
#include "mainwindow/ExcludedSpecimens.h"
#include "mainwindow/Outfile.h"
#include "mainwindow/ScreenState.h"
#include "mainwindow/SearchWithin.h"
#include "mainwindow/screens/FilterPage.h"
#include "mainwindow/screens/GardensPage.h"
#include "mainwindow/screens/MatchList.h"
#include "mainwindow/screens/OptionsPage.h"
#include "mainwindow/screens/PhotoPane.h"
#include "mainwindow/screens/PlantDetails.h"
#include "mainwindow/screens/PlantsPage.h"
#include "mainwindow/screens/SearchPage.h"
#include "notes/screens/KnowledgeReportContract.h"
#include "plantadd/screens/AddPlantContract.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/Masters.h"
#include "plantdata/Media.h"
#include "plantdata/PickLists.h"
#include "platform/browser/Browser.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "profile/screens/OneLineEditContract.h"
#include "profile/screens/ProfilePrintContract.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace mb {

namespace {

// Right clicks of the window's buttons, as a signal of their own.
class RightClicks : public QObject {
public:
    RightClicks(QObject* parent, std::function<void(QObject*)> act) : QObject(parent), act_(std::move(act)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Acts on the release of the right button and swallows it; every other event, the press
        // included, goes on to the button. The watched object is handed on, so one filter can
        // serve several buttons.
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            act_(watched);
            return true;
        }
        return false;
    }

private:
    std::function<void(QObject*)> act_;
};

} // namespace

MainWindow::MainWindow(ScreenContext& context, MainWindowServices services, QWidget* parent)
    : Screen(context, kName, parent), services_(std::move(services))
{
    setMainWindow(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    Session& s = session();
    // The name switches the Options page may change, put back at close; the
    // state's preferences (getPREFS) change them.
    oShowDIV_ = s.ShowDIV;
    oShowAGM_ = s.ShowAGM;
    oShowPBR_ = s.ShowPBR;
    oShowSYMBOL_ = s.ShowSYMBOL;
    otradebit1_ = s.tradebit1;
    otradebit2_ = s.tradebit2;
    state_ = std::make_unique<mainwindow::WindowState>(s);

    // One timer has two uses: while slideshow_ is set it steps the plants, otherwise it delivers
    // the code left in timercode_. Whichever starts it last decides when it fires.
    timer_ = context.clock.timer(guarded([this] { timerFired(); }));
    counting_ = context.clock.timer(guarded([this] {
        // The round of events that painted runs the timers due in it too:
        // the counts take a round of their own, after the gardener's input.
        if (!std::exchange(countsRoundPassed_, true))
            counting_->start(0);
        else
            countLongTables();
    }));

    // The order matters: initialise() works on pages and buttons that build() makes, and attach is
    // handed a window whose widgets exist but whose saved garden has not been restored yet.
    build();
    if (services_.attach)
        services_.attach(*this);
    initialise();
}

MainWindow::~MainWindow() = default;

ScreenFactory MainWindow::factory(MainWindowServices services)
{
    // The services are captured by value, so the caller's struct need not outlive the factory, and
    // each window made gets its own copy.
    return
        [services](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
            return std::make_unique<MainWindow>(context, services, parent);
        };
}

void MainWindow::registerIn(ScreenRegistry& registry, MainWindowServices services)
{
    registry.add(kName, factory(std::move(services)));
}

ShortcutMenu& MainWindow::shortMenu()
{
    // A menu handed in with the services wins. Otherwise a popup is made at the first request and
    // kept, so later calls give the same object.
    if (services_.menu)
        return *services_.menu;
    if (!popupMenu_)
        popupMenu_ = std::make_unique<PopupShortcutMenu>(this);
    return *popupMenu_;
}

// ------------------------------------------------------------------ layout

void MainWindow::build()
{
    pf_ = new QTabWidget(this);
    pf_->setObjectName(QStringLiteral("PF"));
    pf_->setStyleSheet(
        QStringLiteral("QTabBar::tab { font-size: 10pt; } QTabBar::tab:selected { font-weight: bold; }"));

    photoPane_ = new PhotoPane(*this, this);
    photoPane_->setObjectName(QStringLiteral("photoPane"));
    details_ = new PlantDetails(*this, this);
    details_->setObjectName(QStringLiteral("plantDetails"));
    // A web photo takes the size line's room.
    connect(photoPane_, &PhotoPane::sizeLineWanted, details_, &PlantDetails::setSizeVisible);

    plantsPage_ = new PlantsPage(*this, pf_);
    gardensPage_ = new GardensPage(*this, pf_);
    optionsPage_ = new OptionsPage(*this, pf_);
    searchPage_ = new SearchPage(*this, pf_);
    filterPage_ = new FilterPage(*this, pf_);
    // The order of this table gives each tab its index, and onTabClicked(), activePage() and
    // showPage() take that index for a Page value. A page moved or added here has to keep in step
    // with the Page enum. The Sprees tab comes last because it may be absent without shifting the
    // others.
    const struct {
        QWidget* page;
        const char* name;
        const char* caption;
    } pages[] = {{plantsPage_, "PgP", "Plants"},
                 {gardensPage_, "PgG", "Gardens"},
                 {optionsPage_, "PgO", "Options"},
                 {searchPage_, "PgS", "Search"},
                 {filterPage_, "PgF", "Filter"}};
    for (const auto& p : pages) {
        p.page->setObjectName(QString::fromLatin1(p.name));
        pf_->addTab(p.page, QString::fromLatin1(p.caption));
    }
    if (services_.spreesPage) {
        spreesPage_ = services_.spreesPage(*this, pf_);
        spreesPage_->setObjectName(QStringLiteral("PGSpre"));
        pf_->addTab(spreesPage_, QStringLiteral("Sprees"));
    }
    // Qt raises tabBarClicked before the page changes, so onTabClicked() can still compare the old
    // tab with the new one. A page changed from code raises currentChanged alone, which just
    // recolours the tabs and reads no list.
    connect(pf_, &QTabWidget::tabBarClicked, this, guarded([this](int index) { onTabClicked(index); }));
    connect(pf_, &QTabWidget::currentChanged, this, [this](int) { setcolors(); });

    auto* left = new QVBoxLayout;
    left->addWidget(plantsPage_->letterIndex());
    left->addWidget(pf_, 1);
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("windowButtons"));
    left->addWidget(buttons);

    auto* right = new QVBoxLayout;
    right->addWidget(photoPane_, 3);
    right->addWidget(details_, 2);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 3);
    top->addLayout(right, 2);

    buildButtons();
    resize(1100, 720);
}

void MainWindow::buildButtons()
{
    // The box is found by the object name build() gave it, so build() has to make and name it
    // before calling here.
    auto* box = findChild<QWidget*>(QStringLiteral("windowButtons"), Qt::FindDirectChildrenOnly);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    rows->addLayout(row1);
    rows->addLayout(row2);

    auto* lblPlants = new QLabel(QStringLiteral("Plants"), box);
    lblPlants->setObjectName(QStringLiteral("lblPlants"));
    QPushButton* prev =
        pushButton(box, QStringLiteral("PrevPlant"), QStringLiteral("-"), QStringLiteral("Previous plant"));
    QPushButton* next =
        pushButton(box, QStringLiteral("NextPlant"), QStringLiteral("+"), QStringLiteral("Next plant"));
    goAuto_ = pushButton(box, QStringLiteral("cmdGOauto"), QStringLiteral("GO"),
                         QStringLiteral("Click to start slideshow, click again to stop"));
    // One-sign buttons need not take the style's minimum button width.
    for (QPushButton* b : {prev, next, goAuto_})
        b->setFixedWidth(36);
    slideSecs_ = new QSpinBox(box);
    slideSecs_->setObjectName(QStringLiteral("SlideSecs"));
    // 0 is a valid choice: toggleSlideShow() then steps one plant and leaves the timer stopped
    // instead of starting it with no delay.
    slideSecs_->setRange(0, 9);
    slideSecs_->setValue(showsecs_);
    slideSecs_->setToolTip(QStringLiteral("Slide Show Delay in Seconds"));
    auto* lblAuto = new QLabel(QStringLiteral("<--AUTO->"), box);
    lblAuto->setObjectName(QStringLiteral("lblAuto"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblPlants, prev, next, goAuto_, slideSecs_, lblAuto})
        row1->addWidget(w);
    row1->addStretch(1);
    QPushButton* addPlant = pushButton(box, QStringLiteral("ADDaPlant"), QStringLiteral("Add a plant"),
                                       QStringLiteral("Add a new plant to this database"));
    addPlant_ = addPlant;
    QPushButton* print = pushButton(box, QStringLiteral("cmdPRINT"), QStringLiteral("Print"));
    QPushButton* print1 = pushButton(box, QStringLiteral("Command1"), QStringLiteral("Print"));
    QPushButton* send = pushButton(box, QStringLiteral("cmdSEND"), QStringLiteral("SEND by E-mail"));
    QPushButton* plusWeb = pushButton(box, QStringLiteral("plusWebAddr"), QStringLiteral("+"),
                                      QStringLiteral("Add and Edit Web Address for this plant"));
    QPushButton* plusWebG = pushButton(box, QStringLiteral("Command9"), QStringLiteral("+"),
                                       QStringLiteral("Add or edit Web address for this plant"));
    for (QPushButton* b : {plusWeb, plusWebG})
        b->setFixedWidth(36);
    for (QWidget* w : std::initializer_list<QWidget*>{addPlant, print, print1, send, plusWeb, plusWebG})
        row1->addWidget(w);

    QPushButton* surf = pushButton(box, QStringLiteral("cmdSurfBord"), QStringLiteral("Surfboard"),
                                   QStringLiteral("Surf Board"));
    QPushButton* dbf = pushButton(box, QStringLiteral("MakeWeb"), QStringLiteral("dbf"));
    QPushButton* dup = pushButton(box, QStringLiteral("cmdDuplicate"), QStringLiteral("Duplicate"));
    QPushButton* copy = pushButton(box, QStringLiteral("COPYaPlant"), QStringLiteral("Copy THIS plant"),
                                   QStringLiteral("Copy this plant to another database"));
    QPushButton* tut = pushButton(box, QStringLiteral("TUT"), QStringLiteral("Tutorial"));
    balloons_ = new QCheckBox(QStringLiteral("Show Help Balloons"), box);
    balloons_->setObjectName(QStringLiteral("chkBalloons"));
    QPushButton* ug =
        pushButton(box, QStringLiteral("UGlink"), QStringLiteral("User Guide (for this screen)"));
    QPushButton* offd = pushButton(box, QStringLiteral("cmdoffdoing"), QStringLiteral("<"));
    offd->setFixedWidth(36);
    auto* ofdoing = new QLineEdit(box);
    ofdoing->setObjectName(QStringLiteral("ofdoing"));
    ofdoing->setReadOnly(true);
    ofdoing->setMaximumWidth(70);
    QPushButton* close = pushButton(box, QStringLiteral("cmdClose"), QStringLiteral("Close"),
                                    QStringLiteral("Close this program"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{surf, dbf, dup, copy, tut, balloons_, ug, offd, ofdoing})
        row2->addWidget(w);
    row2->addStretch(1);
    row2->addWidget(close);
    wireCloseButton(close);
    // Comes after all the buttons are made, since it looks them up by name.
    wireButtons(box);
}

void MainWindow::wireButtons(QWidget* box)
{
    // Only under the buttons box: the pages have buttons of the same names
    // (the Gardens page's Refresh is a Command1 too).
    auto on = [this, box](const char* name, auto fn) {
        auto* b = box->findChild<QPushButton*>(QString::fromLatin1(name));
        // A name that matches no button stops here in a debug build, so a button renamed in
        // buildButtons() has to be renamed below as well.
        Q_ASSERT(b);
        connect(b, &QPushButton::clicked, this, guarded([fn] { fn(); }));
    };
    on("NextPlant", [this] { nextPlant(true); });
    on("PrevPlant", [this] { nextPlant(false); });
    on("cmdGOauto", [this] { toggleSlideShow(); });
    on("MakeWeb", [this] { mkfggadbf(); });
    on("plusWebAddr", [this] { editWebAddress(false); });
    on("Command9", [this] { editWebAddress(true); });
    on("cmdPRINT", [this] { printMenu(); });
    on("cmdSurfBord", [this] { openChild<SurfboardContract>(QStringLiteral("XXXX")); });
    on("TUT", [this] { openPlain<TutorialContract>({kName}); });
    auto* ofdoing = box->findChild<QLineEdit*>(QStringLiteral("ofdoing"));
    on("cmdoffdoing", [this, ofdoing] { ofdoing->setText(state_->nowshowing()); });
    on("ADDaPlant", [this] { addPlant(session().puAddPref); });
    on("COPYaPlant", [this] { copyPlant(); });
    on("cmdDuplicate", [this] { duplicatePlant(); });
    on("Command1", [this] { printProfile(); });
    on("cmdSEND", [this] { sendPlant(); });
    on("UGlink", [this] {
        burstBalloon(*this);
        // Stands in when the services brought no link opener; it lives just for this click.
        DesktopLinkOpener desktop;
        LinkOpener& links = services_.links ? *services_.links : static_cast<LinkOpener&>(desktop);
        plantdata::showUGpage(session(), prompter(), links, QStringLiteral("UG604S0101"),
                              session().puUserGuid, services_.drives.get());
    });
    connect(slideSecs_, &QSpinBox::valueChanged, this, [this](int v) { showsecs_ = v; });
    connect(balloons_, &QCheckBox::toggled, this, [this](bool on) { session().pShowBalloons = on; });

    // One handler serves three controls and tells them apart by object name, so those names are
    // part of the logic and not just labels for looking widgets up.
    auto* rc = new RightClicks(this, [this](QObject* o) {
        const QString name = o->objectName();
        try {
            if (name == QLatin1String("ADDaPlant"))
                addPlantMenu();
            else if (name == QLatin1String("UGlink") || name == QLatin1String("chkBalloons")) {
                burstBalloon(*this);
                const bool balloons = name == QLatin1String("chkBalloons");
                QStringList prompts{QStringLiteral("\\<User Guide-Online")};
                if (!balloons)
                    prompts << kMenuSeparator;
                prompts << QStringLiteral("\\<User Guide-Local");
                if (!balloons)
                    prompts << kMenuSeparator << QStringLiteral("\\<User Guide Options");
                // The answers below count separators as lines. For the button the prompts are
                // Online 1, separator 2, Local 3, separator 4, Options 5; the check box has no
                // separators and no options, so there Local is 2. A prompt added to the list
                // shifts the numbers tested below.
                const int line = shortMenu().showMenu(prompts);
                const QString code = balloons ? QStringLiteral("chkBALLOON") : QStringLiteral("UG604S0101");
                DesktopLinkOpener desktop;
                LinkOpener& links = services_.links ? *services_.links : static_cast<LinkOpener&>(desktop);
                if (line == 1)
                    plantdata::showUGpage(session(), prompter(), links, code, QStringLiteral("R"),
                                          services_.drives.get());
                else if (line == (balloons ? 2 : 3))
                    plantdata::showUGpage(session(), prompter(), links, code, QStringLiteral("L"),
                                          services_.drives.get());
                else if (!balloons && line == 5)
                    openChild<UserGuideOptionsContract>(QStringLiteral("UGOPTS"));
            }
        } catch (...) {
            // This runs inside an event filter and not through guarded(), and an exception must
            // not travel through Qt's event loop. It goes to the application's handler, and is
            // thrown on just when there is no application object.
            if (Application* app = Application::instance())
                app->handleError(std::current_exception());
            else
                throw;
        }
    });
    // Looked up as plain widgets because chkBalloons is a check box and not a push button.
    for (const char* name : {"ADDaPlant", "UGlink", "chkBalloons"})
        box->findChild<QWidget*>(QString::fromLatin1(name))->installEventFilter(rc);
    watchBalloon(*this, balloons_, QStringLiteral("BLBALLOONS"), QStringLiteral("BL"));
    watchBalloon(*this, box->findChild<QPushButton*>(QStringLiteral("UGlink")), QStringLiteral("BLOPTIONS"),
                 QStringLiteral("BL"));
}

// ---------------------------------------------------------- initialisation

void MainWindow::initialise()
{
    Session& s = session();
    // The result is needed at the end, where its caption becomes the window title.
    const VersionCheck vc =
        checkDataFormat(s.system(), QStringLiteral("ZK604"), kCaption, kDataFormat, kRelease);

    state_->setNowshowing(QString::fromLatin1(mainwindow::kShowGarden));
    restsettings();
    state_->setPFactivepage(QStringLiteral("GARDENS"));
    // Set directly and not through showPage(), which would run onTabClicked() and so read the
    // area's list a second time right after restsettings() filled it.
    pf_->setCurrentIndex(PgG);
    lastTab_ = PgG;
    s.lins = {PickRow{QString(), s.initchar, {}}};

    photoPane_->setShowImages(true);
    findChild<QPushButton*>(QStringLiteral("TUT"))->setVisible(s.tutison);
    if (s.tutison) {
        details_->setNotesWidth(353);
        tutorial::prime(s);
        prompter().message(
            QStringLiteral("A Tutorial has been primed\n\nIn the NEXT screen to appear, Click on the "
                           "Tutorial Icon to begin"),
            QStringLiteral("Reminder,,,"), Icon::Question);
    }

    finishInit();
    // The window's own screen is preferred and the primary one is the fallback; with neither, the
    // size set in build() stays.
    if (QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen())
        fitToScreen(scr->availableGeometry());
    setupBalloonSwitch(*this, balloons_);
    setWindowTitle(vc.caption);
    s.objThisform = this;

    setcolors();
    // Until this point event() ignores activation, so the pickers are not read again while the
    // window is still being set up.
    doingInit_ = false;
}

void MainWindow::fitToScreen(const QRect& available)
{
    fitOnScreen(*this, available);
}

void MainWindow::restsettings()
{
    Session& s = session();
    // Keeps the session's row inside the list: row 7 with 3 gardeners becomes 3, and row 0 becomes
    // 1. The inner max holds the upper bound at 1 for an empty list, since std::clamp needs bounds
    // in order.
    const int grRowMain = std::clamp(s.grindx, 1, int(std::max<qsizetype>(1, s.gr.size())));
    // Nothing on a read-only database: the saved view is neither used nor kept.
    const std::optional<mainwindow::GardenView> view = mainwindow::readLastGardenView(s);
    // The view is kept by key and not by row, because rows move when gardeners are added or
    // removed. A result of 0 means no saved view or a gardener no longer listed, and the session's
    // own row is used.
    const int savedRow = view ? rowOf(s.gr, view->grno) : 0;
    s.grindx = savedRow > 0 ? savedRow : grRowMain;
    // Has to come before gardenerChanged(), which reads the gardener from the row chosen in the
    // picker.
    gardensPage_->requery();
    // The saved area's list only: the gardener's first area is not read on
    // the way. "This Garden" of a gardener chosen waits for the window to
    // answer (countLongTables); without one it stays blank.
    const bool areas = gardensPage_->gardenerChanged(false, false);
    countGarden_ = areas;
    // An area row counts within the chosen gardener's areas, so it is looked up after
    // gardenerChanged(). When the saved gardener was not found, the saved area is not tried
    // either, as it would belong to someone else.
    const int areaRow = savedRow > 0 ? rowOf(s.area, view->gnareacd) : 0;
    // Three outcomes: the saved area is chosen and its list filled, the area gardenerChanged()
    // chose is listed, or the gardener has no areas and nothing is read.
    if (areaRow > 0) {
        s.areaindx = areaRow;
        gardensPage_->requery();
        gardensPage_->areaChanged();
    } else if (areas) {
        gardensPage_->listArea();
    }
}

void MainWindow::countLongTables()
{
    plantsPage_->countLivePlants();
    // Taking the flag down while reading it makes the garden count run once for each time
    // restsettings() asked for it; the plants are counted on every call.
    if (std::exchange(countGarden_, false))
        gardensPage_->totgardplts();
}

bool MainWindow::event(QEvent* e)
{
    // The event's type is noted first and acted on after the base class has handled it, so the
    // painting is done by the time the counting is set off.
    const bool activated = e->type() == QEvent::WindowActivate;
    const bool painted = e->type() == QEvent::Paint;
    const bool handled = Screen::event(e);
    // The gardener sees the window and can use it before the long tables are counted.
    if (painted && countsWait_) {
        // The first paint alone starts the counting; later paints find the flag down.
        countsWait_ = false;
        counting_->start(0);
    }
    // Activate: the focus step, then the pickers read their lists again (a
    // screen opened from here may have changed gardeners or areas).
    if (activated && !doingInit_ && isVisible())
        refreshLists();
    return handled;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e)
{
    // The base class gets the click first and its answer is what is returned, whether or not the
    // title changes here.
    const bool flagClick = watched == flag() && e->type() == QEvent::MouseButtonRelease;
    const bool handled = Screen::eventFilter(watched, e);
    if (flagClick && altlang())
        setWindowTitle(windowTitle() + QLatin1Char(' ') + session().puVersText.trimmed() + QLatin1Char(' ') +
                       QString::number(kRelease));
    return handled;
}

// ------------------------------------------------------------ page frame

PlantListPage* MainWindow::listPage(Page page)
{
    switch (page) {
    case PgP:
        return plantsPage_;
    case PgG:
        return gardensPage_;
    case PGSpre:
        // The Sprees page comes from the services as a plain widget, so the cast finds out whether
        // it is a plant list. A missing page gives null as well, and callers have to check for it.
        return dynamic_cast<PlantListPage*>(spreesPage_);
    default:
        return nullptr;
    }
}

ListPick MainWindow::selectedLine(Page page)
{
    PlantListPage* list = listPage(page);
    // A page without a list and a list without a chosen line both give an empty pick, which
    // callers recognise by a plantno of 0.
    return (list ? list->selectedLine() : std::nullopt).value_or(ListPick{});
}

MainWindow::Page MainWindow::activePage() const
{
    // Holds the index within the Page values that have a tab, so the cast is valid: Qt's -1 for no
    // tab becomes the first page, and without a Sprees page the Filter page is the upper end.
    return static_cast<Page>(std::clamp(pf_->currentIndex(), 0, spreesPage_ ? int(PGSpre) : int(PgF)));
}

void MainWindow::showPage(Page page)
{
    // Works as if the user had clicked the tab, lists and state included. The handler must run
    // before the index is set, since it compares the two to see whether the page changes.
    if (pf_->currentIndex() != page)
        onTabClicked(page);
    pf_->setCurrentIndex(page);
    setcolors();
}

void MainWindow::bringForward(Page page)
{
    // Unlike showPage(), this brings the tab up without reading its list or changing nowshowing or
    // the active page in the state, for callers that have filled the page themselves or will.
    pf_->setCurrentIndex(page);
    setcolors();
}

void MainWindow::onTabClicked(int index)
{
    // Qt reports -1 for a click on the tab bar beside the tabs.
    if (index < 0)
        return;
    mainwindow::WindowState& st = *state_;
    // A click on the tab already open must not read its list again, so the costly work below
    // depends on this.
    const bool other = pf_->currentIndex() != index;
    switch (index) {
    case PgP:
        if (other) {
            // The Gardens tab has put its own value in nowshowing, so the Plants page's last
            // choice is put back before its list is run again.
            st.setNowshowing(st.LASTshowing());
            plantsPage_->clickLastShowing();
        }
        st.setPFactivepage(QStringLiteral("PLANTS"));
        break;
    case PgG:
        if (other) {
            gardensPage_->areaChanged();
            st.setNowshowing(QString::fromLatin1(mainwindow::kShowGarden));
        }
        st.setPFactivepage(QStringLiteral("GARDENS"));
        break;
    case PgO:
        st.setPFactivepage(QStringLiteral("OPTIONS"));
        break;
    case PgS:
        st.setPFactivepage(QStringLiteral("SEARCH"));
        break;
    case PgF:
        st.setPFactivepage(QStringLiteral("FILTER"));
        break;
    case PGSpre:
        st.setPFactivepage(QStringLiteral("SPREES"));
        // Runs on every click, also when the tab is already open, unlike the list work of the
        // Plants and Gardens pages.
        if (PlantListPage* sprees = listPage(PGSpre))
            sprees->activated();
        break;
    }
    setcolors();
}

void MainWindow::setcolors()
{
    QTabBar* bar = pf_->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        bar->setTabTextColor(i, i == pf_->currentIndex() ? QColor(0, 0, 255) : QColor(0, 0, 0));
}

// ------------------------------------------------------------ the plant

bool MainWindow::settleNotes()
{
    return details_->settle();
}

// The shared first half of a click on a line of any list. It gives the line back only when its
// plant is now shown, so the calling page carries on with its own part, such as a toolbar, only
// then; in every other case the click is finished here.
std::optional<mainwindow::ListLine> MainWindow::beginLineClick(mainwindow::ListKind kind, int row)
{
    Session& s = session();
    mainwindow::WindowState& st = *state_;
    const mainwindow::LinesView lines = st.lines(kind);
    // Row -1, which selectedListRow() gives for no selection, ends here as well and leaves no
    // plant in hand.
    if (row < 0 || row >= lines.size()) {
        showNoPlant();
        return std::nullopt;
    }
    const mainwindow::ListLine line = lines.at(row);
    // A plantno of initno marks a line that stands for no plant of its own. Notes that will not
    // settle stop the click before the left-out specimens are opened.
    if (line.plantno == s.initno) {
        if (!showNoPlant())
            return std::nullopt;
        // A line counting left-out specimens, or the current place of a historic
        // one; the Sprees list's lines have no such lines to show.
        if (line.ref != 0 && line.ref != s.initno && kind != mainwindow::ListKind::Sprees)
            showExcluded(line.ref);
        return std::nullopt;
    }
    // Only a line that refers to a real specimen passes its number on to the photos; 0 asks for
    // the plant without a particular specimen.
    const bool specimenLine = line.ref > 0 && line.ref != s.initno;
    // Read before showPlant() changes it, to tell a new plant from a repeated click. With record
    // 12 in hand, a click that brings record 15 is a first click; clicking the same line again
    // finds 15 before and after, so it is not. armPlantToolbar() relies on this.
    const qint64 before = st.editrecno();
    const PlantShown shown = showPlant(line.plantno, specimenLine ? line.specimenno : 0);
    // The notes could not be settled, so the earlier plant stays in hand and on show.
    if (shown == PlantShown::Stayed)
        return std::nullopt;
    // showPlant() has already blanked both panes, but leaves dropping the plant in hand to this
    // caller.
    if (shown == PlantShown::Missing) {
        st.setPlantInHand(0);
        return std::nullopt;
    }
    st.setFirstclick(st.editrecno() != before);
    st.rememberPlant(line.plantno);
    return line;
}

void MainWindow::showExcluded(qint64 plantno)
{
    Session& s = session();
    const mainwindow::GardenChoice choice = mainwindow::chosenGarden(s, s.grindx, s.areaindx);
    const QVector<mainwindow::ExclusionRow> rows =
        mainwindow::describeExcludedSpecimens(s, plantno, state_->smns().lines, choice);
    // One flag for each row, in the order of the rows.
    QStringList flags;
    for (const mainwindow::ExclusionRow& r : rows)
        flags << QString(r.flag);
    openChild<ExcludedSpecimensContract>(QStringLiteral("XXXX"),
                                         {plantno, mainwindow::excludedScreenLines(rows), flags});
}

void MainWindow::addSpecimen()
{
    Session& s = session();
    // Notes the garden before the screen opens, so that freshenAfter() can come back to it.
    freshenBefore();
    SpecimenProfileContract::Args args;
    args.adding = true;
    args.grno = chosenGardener(s);
    args.gnareacd = chosenArea(s);
    args.plantno = s.plant(QStringLiteral("plantno")).toLongLong();
    // The code ADDSPEC returns in onChildClosed(), which arms BACKS23SMN. The result is kept here
    // because that code runs later from the timer, when this call is long over.
    wf100S23_ = openChild<SpecimenProfileContract>(QStringLiteral("ADDSPEC"), args);
}

Wf100S23 MainWindow::takeLastSpecimenProfile()
{
    // Handing the result out empties the store, so a second call gets a blank one and cannot act
    // twice on the same specimen.
    return std::exchange(wf100S23_, Wf100S23{});
}

PlantShown MainWindow::showPlant(qint64 plantno, qint64 specimenno)
{
    // Comes first because the notes still on screen belong to the plant shown before; making
    // another plant current earlier would leave them without their own record.
    if (!details_->settle())
        return PlantShown::Stayed;
    Session& s = session();
    // 0 means the plant's record could not be found. Both panes are then emptied so that nothing
    // of the earlier plant stays beside the new line.
    const qint64 recno = plantdata::makePlantCurrent(s, plantno);
    if (recno == 0) {
        details_->clearfields();
        photoPane_->shownophoto();
        return PlantShown::Missing;
    }
    state_->setPlantInHand(recno);
    details_->showsizes();
    details_->showPlant();
    photoPane_->showPlantPhotos(specimenno);
    return PlantShown::Shown;
}

bool MainWindow::showNoPlant()
{
    // False means the notes hold the window on the present plant; nothing has changed and the
    // caller has to stop.
    if (!details_->settle())
        return false;
    state_->setPlantInHand(0);
    photoPane_->shownophoto();
    return true;
}

// ------------------------------------------------- refresh after a screen

void MainWindow::freshenBefore()
{
    state_->freshenBefore();
}

void MainWindow::freshenAfter(qint64 grno, qint64 gnareacd)
{
    gardensPage_->freshenAfter(grno, gnareacd);
}

void MainWindow::freshenAfter()
{
    // Goes back to the gardener and area noted by the last freshenBefore(), so that one has to be
    // called before the screen that may change them.
    freshenAfter(state_->beforeGrno(), state_->beforeArea());
}

void MainWindow::restoreGarden()
{
    // The season years depend on the gardener, so they are read for the noted one before its
    // garden is listed again.
    state_->getYERS(state_->beforeGrno());
    freshenAfter();
}

void MainWindow::refreshLists()
{
    // Reads the row sources again without running a change handler, so coming back to the window
    // does not fill the plant list anew or move the chosen line.
    gardensPage_->requery();
}

void MainWindow::doptscount()
{
    plantsPage_->doptscount();
}

void MainWindow::totgardplts()
{
    gardensPage_->totgardplts();
}

void MainWindow::countLivePlants()
{
    plantsPage_->countLivePlants();
}

void MainWindow::plantsAdded()
{
    countLivePlants();
}

// -------------------------------------------------------------- commands

bool MainWindow::runCommand(const QString& command)
{
    // False means either that no command handler is attached or that it did not take the command.
    // Callers then open the screen themselves, so the window works without a handler too.
    return commands_ && commands_->command(command);
}

AddPlantContract::Result MainWindow::openAdding(AddPlantContract::Args args)
{
    Session& s = session();
    // A species added on the way takes the sizes of the plant in hand as it
    // was before adding began.
    if (args.sizesPlantno == 0)
        args.sizesPlantno = s.plant(QStringLiteral("plantno")).toLongLong();
    // Overwrites the plant held in the session, which is why the plant for the sizes has to be
    // read above.
    s.setPlant(QStringLiteral("genus"), args.genus);
    s.setPlant(QStringLiteral("plantno"), args.plantno);
    const AddPlantContract::Result r = openChild<AddPlantContract>(QStringLiteral("XXXX"), args);
    // Nothing saved leaves the plantno passed in args as the session's plant.
    if (r.saved > 0)
        s.setPlant(QStringLiteral("plantno"), r.saved);
    return r;
}

void MainWindow::addPlant(int pref)
{
    // The method goes with this one add; the user's preference stays as set.
    if (runCommand(QStringLiteral("muaddplant ") + QString::number(pref)))
        return;
    // A preference outside the three methods still gives one: 0 becomes 1 and 7 becomes 3. The
    // command above gets the number as it came.
    switch (std::clamp(pref, 1, 3)) {
    case 1: {
        // The plant added or picked there becomes the window's plant.
        const AddPlantContract::Result r = openAdding({});
        if (r.added > 0)
            session().setPlant(QStringLiteral("plantno"), r.added);
        break;
    }
    case 2:
        openChild<PlantFinderContract>(QStringLiteral("XXXX"),
                                       PlantFinderContract::Args::onCurrentGenus(session(), {}));
        break;
    default:
        openChild<OneLineEditContract>(
            QStringLiteral("XXXX"),
            OneLineEditContract::Args::onPlaceInHand(
                session(), {.plantno = session().plant(QStringLiteral("plantno")).toLongLong()}));
        break;
    }
}

void MainWindow::copyPlant()
{
    if (!runCommand(QStringLiteral("mucopyplant")))
        openChild<TargetDatabaseContract>(QStringLiteral("XXXX"));
}

void MainWindow::duplicatePlant()
{
    // Refused before the command is offered, so an attached handler never sees a duplicate request
    // on a read-only database.
    if (session().VQreadonly) {
        prompter().notice(QStringLiteral("Not permitted. This database is read only"),
                          QStringLiteral("Information"), Icon::Question, 1000);
        return;
    }
    if (!runCommand(QStringLiteral("muduplicate")))
        openChild<OneLineEditContract>(
            QStringLiteral("XXXX"),
            OneLineEditContract::Args::onPlaceInHand(
                session(), {.plantno = session().plant(QStringLiteral("plantno")).toLongLong()}));
}

void MainWindow::printProfile()
{
    // Reads the Gardens page whichever tab is open, just as sendPlant() reads the Plants page.
    const ListPick line = selectedLine(PgG);
    if (line.plantno == 0) {
        prompter().message(QStringLiteral("Select a plant"), QStringLiteral("Hint"), Icon::Exclamation);
        return;
    }
    // A line without a record is passed over silently; the messages are for no line at all and for
    // a record that cannot be found.
    if (session().isNoRecord(line.plantno))
        return;
    if (plantdata::makePlantCurrent(session(), line.plantno) == 0) {
        prompter().message(QStringLiteral("Invalid Plant Record"), QStringLiteral("Warning"),
                           Icon::Exclamation);
        return;
    }
    openModeless<ProfilePrintContract>(QStringLiteral("XXXX"), {line.plantno});
}

void MainWindow::sendPlant()
{
    const ListPick line = selectedLine(PgP);
    if (line.plantno == 0 || session().isNoRecord(line.plantno)) {
        // The button sends the Plants list's plant from every page: a plant
        // chosen on the Gardens page is not it.
        prompter().message(QStringLiteral("Select a plant in the Plants list\n\n\"SEND by E-mail\" sends "
                                          "the plant chosen on the Plants page"),
                           QStringLiteral("Hint"), Icon::Exclamation);
        return;
    }
    if (plantdata::makePlantCurrent(session(), line.plantno) == 0) {
        prompter().notice(QStringLiteral("ERROR:- Original record not found"), QStringLiteral("Warning"),
                          Icon::Information, 1000);
        return;
    }
    openChild<SendPlantContract>(QStringLiteral("XXXX"));
}

void MainWindow::showMainPhoto()
{
    photoPane_->showMainPhoto();
}

void MainWindow::openPlantPhotos()
{
    photoPane_->openPlantPhotos();
}

MatchList& MainWindow::matchList()
{
    return MatchList::of(this);
}

void MainWindow::mkfggadbf()
{
    Session& s = session();
    // The user chooses where the file goes: the program's own working folder
    // is no place for the user's files (and may not be writable). The dialog
    // starts in a folder that is there: a new home has no Documents folder.
    const QString start = mainwindow::outfileStartFolder();
    const std::optional<QString> folder = prompter().chooseFolder(
        QStringLiteral("Folder for %1").arg(QString::fromLatin1(mainwindow::kOutfileName)), start);
    // No value means the dialog was cancelled; an empty path is treated alike, and nothing is
    // written or reported.
    if (!folder || folder->isEmpty())
        return;
    // The lines come from the garden list, whichever page is open, and the present display
    // switches go with them.
    const mainwindow::OutfileResult r = mainwindow::writeOutfile(
        s, state_->gPLTS().lines, mainwindow::listSwitches(s, state_->listOptions().prefs), *folder);
    if (!r.written) {
        prompter().message(QStringLiteral("%1 could not be written\n\n%2")
                               .arg(QString::fromLatin1(mainwindow::kOutfileName), r.error),
                           QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    prompter().message(QStringLiteral("dfb file has been created\n\nThe file name is OUTFILE.DBF\n\n"
                                      "You can use this to import into EXCEL or merge into WORD"),
                       QStringLiteral("Information"), Icon::Question);
}

void MainWindow::findWithin(const QString& text, bool genusOnly)
{
    Session& s = session();
    mainwindow::WithinQuery q;
    q.text = text;
    q.genusOnly = genusOnly;
    q.genuscd = state_->lstgenuscd();
    q.photoInfo = state_->listOptions().prefs.showPicInfo;
    q.switches = mainwindow::listSwitches(s, state_->listOptions().prefs);
    // The result goes into the state first, since showing it on the Plants page takes no lines as
    // arguments. The page is told neither to click a line nor to unmark.
    state_->showFound(mainwindow::findWithin(s, q));
    showFoundPlants(false, false);
}

void MainWindow::listPlants(const QString& nowshowing)
{
    plantsPage_->listPlants(nowshowing);
}

void MainWindow::showFoundPlants(bool click, bool unmark)
{
    plantsPage_->showFound(click, unmark);
}

void MainWindow::relistPlants()
{
    plantsPage_->clickLastShowing();
}

void MainWindow::relistGardens(bool click)
{
    gardensPage_->areaChanged(click);
}

bool MainWindow::stepYear(bool newer)
{
    return gardensPage_->stepYear(newer);
}

void MainWindow::clearFilters()
{
    filterPage_->clearAllFilters();
    filterPage_->refresh();
}

void MainWindow::refreshFilter()
{
    filterPage_->refresh();
}

void MainWindow::muaddtogarden()
{
    Session& s = session();
    // The window's gardener and area; none chosen starts the screen from its own record.
    const qint64 grno = s.grindx > 0 ? keyAt(s.gr, s.grindx).value_or(0) : 0;
    // keyAt() gives no value when no row is chosen, and 0 then tells the screen there is no area.
    const qint64 gnareacd = keyAt(s.area, s.areaindx).value_or(0);
    // Leaving the screen by quitting skips the refresh below, so lists, counts and the timer stay
    // as they were.
    if (openChild<PlaceInGardenContract>(QStringLiteral("XXXX"),
                                         {grno, gnareacd, s.plant(QStringLiteral("plantno")).toLongLong()})
            .quitting)
        return;
    // Refreshed without a line click, so the garden's first plant does not replace the plant in
    // hand; the click on the Plants list further down then shows that page's plant again.
    gardensPage_->areaChanged(false);
    totgardplts();
    plantsPage_->clickLine();
    // Armed last because there is one timer and one code: anything the click above armed is
    // replaced by this.
    armTimer(QStringLiteral("DoZK100S70"), 150);
}

void MainWindow::toggleSlideShow()
{
    if (!slideshow_) {
        // Set before the first step, so that holdToolbars() already leaves the timer alone while
        // that step runs.
        slideshow_ = true;
        goAuto_->setText(QStringLiteral("X"));
        nextPlant(true);
        showsecs_ = slideSecs_->value();
        // The step can have armed a toolbar through armTimer(). Its code is dropped here and the
        // timer started afresh or stopped, so the show has the timer to itself: 4 seconds give
        // 4000 ms.
        timercode_.clear();
        if (showsecs_ > 0)
            timer_->start(showsecs_ * 1000);
        else
            timer_->stop();
    } else {
        slideshow_ = false;
        goAuto_->setText(QStringLiteral("GO"));
        timer_->stop();
    }
}

void MainWindow::nextPlant(bool forward)
{
    switch (activePage()) {
    case PgP:
        plantsPage_->stepPlant(forward);
        break;
    case PgG:
        gardensPage_->stepPlant(forward);
        break;
    default:
        if (!forward)
            gardensPage_->stepPlant(false);
        break;
    }
}

void MainWindow::editWebAddress(bool gardens)
{
    Session& s = session();
    const ListPick line = selectedLine(gardens ? PgG : PgP);
    // The two buttons share this method but not their manners: the Gardens one does nothing
    // without a usable plant, while the Plants one says what to do.
    if (line.plantno == 0) {
        if (!gardens)
            prompter().message(QStringLiteral("Click to select a Plant from the list"),
                               QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    if (s.isNoRecord(line.plantno) || line.plantno < 0) {
        if (!gardens)
            prompter().message(QStringLiteral("Select a Plant"), QStringLiteral("Warning"),
                               Icon::Exclamation);
        return;
    }
    // Asked after the choice of plant, so a missing choice is reported before the read-only
    // database is.
    if (refuseReadOnly(s, prompter()))
        return;
    const qint64 recno = plantdata::makePlantCurrent(s, line.plantno);
    if (recno == 0)
        return;
    details_->editWebAddress(recno);
}

void MainWindow::addPlantMenu()
{
    const int line = shortMenu().showMenu({QStringLiteral("Method 1 - Key every data field"), kMenuSeparator,
                                           QStringLiteral("Method 2 - Search & Add from Master Database"),
                                           kMenuSeparator, QStringLiteral("Method 3 - One Line data entry")});
    // Separators count as lines, so the three methods answer 1, 3 and 5; any other answer leaves
    // the preference untouched.
    if (line != 1 && line != 3 && line != 5)
        return;
    // Turns the menu line into the method: 1 gives 1, 3 gives 2 and 5 gives 3. It is stored, so
    // the next plain click on the button uses the same method.
    session().puAddPref = (line + 1) / 2;
    addPlant(session().puAddPref);
}

void MainWindow::printMenu()
{
    const int line = shortMenu().showMenu({QStringLiteral("Print (ZK100S18)"), kMenuSeparator,
                                           QStringLiteral("Print (ZK100S41)"), kMenuSeparator,
                                           QStringLiteral("Print Label (Brother Printer)"), kMenuSeparator,
                                           QStringLiteral("Print Label (Dymo Printer)"), kMenuSeparator,
                                           QStringLiteral("Tasks and Events report")});
    // The separators take the even numbers, so the five prompts answer 1, 3, 5, 7 and 9. Each is
    // offered to runCommand() and opens its own screen only when that gives false.
    switch (line) {
    case 1:
        if (!runCommand(QStringLiteral("muprint ZK100S18")))
            openModeless<KnowledgeReportContract>(
                QStringLiteral("XXXX"), {kName, session().plant(QStringLiteral("plantno")).toLongLong()});
        break;
    case 3:
        if (!runCommand(QStringLiteral("muprint ZK100S41")))
            openModeless<ProfilePrintContract>(QStringLiteral("XXXX"),
                                               {session().plant(QStringLiteral("plantno")).toLongLong()});
        break;
    case 5:
        if (!runCommand(QStringLiteral("mubrother")))
            openChild<BrotherLabelContract>(QStringLiteral("XXXX"),
                                            {session().plant(QStringLiteral("plantno")).toLongLong()});
        break;
    case 7:
        if (!runCommand(QStringLiteral("mudymo")))
            openChild<DymoLabelContract>(QStringLiteral("XXXX"),
                                         {session().plant(QStringLiteral("plantno")).toLongLong()});
        break;
    case 9:
        if (!runCommand(QStringLiteral("mutasksevents")))
            openChild<EventsReportContract>(QStringLiteral("XXXX"),
                                            {{}, session().flow().grno, session().flow().gnareacd});
        break;
    default:
        break;
    }
}

// ----------------------------------------------------------------- timer

void MainWindow::armTimer(const QString& code, int ms)
{
    // Arming replaces a code still waiting and starts its delay anew; codes are not queued. A
    // negative delay counts as 0.
    timercode_ = code;
    timer_->start(std::max(0, ms));
}

void MainWindow::holdToolbars()
{
    // During a slide show the timer belongs to the show, and stopping it here would end the
    // stepping while the button still showed the show as running.
    if (slideshow_)
        return;
    timercode_.clear();
    timer_->stop();
}

void MainWindow::armPlantToolbar()
{
    const Session& s = session();
    state_->nameForToolbar(state_->editrecno());
    // With the toolbar switched off nothing is armed. Otherwise every click arms it, unless
    // puClickTwice is set: then the click that brings a new plant does not, and a further click on
    // the same plant does. The plant is named for the toolbar in either case.
    if (s.puShowS6970 && (!s.puClickTwice || !state_->firstclick()))
        armTimer(QStringLiteral("DoZK100S70"), 150);
}

void MainWindow::armSpecimenToolbar(qint64 specimenRecno, qint64 plantRecno)
{
    // Unlike armPlantToolbar(), this leaves before naming anything, so with toolbars off the
    // earlier names stay in the state.
    if (!session().puShowS6970)
        return;
    state_->nameForToolbar(plantRecno, specimenRecno);
    armTimer(QStringLiteral("DoZK100S69"), 50);
}

void MainWindow::doagain(const QString& code)
{
    setOffdoing(QString());
    // The toolbars may have been switched off since the code was last run, so a code still waiting
    // is dropped as well instead of firing later.
    if (!session().puShowS6970) {
        timercode_.clear();
        timer_->stop();
        return;
    }
    armTimer(code, 150);
}

void MainWindow::timerFired()
{
    if (slideshow_) {
        // While the show runs the timer steps the plants and nothing else.
        nextPlant(true);
        // Read from the box at every step, so a delay changed during the show holds from the next
        // step on.
        showsecs_ = slideSecs_->value();
        // The flag is tested again because it can be cleared while the step runs; the timer must
        // not be restarted for a show that has ended.
        if (showsecs_ > 0 && slideshow_)
            timer_->start(showsecs_ * 1000);
        return;
    }
    // The code is cleared before it is run, so the command may arm a new one, for example through
    // doagain(), without having it wiped afterwards.
    const QString code = std::exchange(timercode_, QString());
    if (!code.isEmpty() && commands_)
        commands_->timerCode(code);
}

// ------------------------------------------------------ focus and close

void MainWindow::onChildClosed(const QString& code)
{
    if (code == QLatin1String("wf604SMN") || code == QLatin1String("wf604PLT")) {
        const Wf604& channel = state_->wf604();
        // The toolbar screens leave the chosen option in the shared channel, and blanks count as
        // no choice. Should both options be set, the plant's code is assigned last and wins; with
        // neither, nothing is armed.
        const bool specimen = !channel.SMNoption.trimmed().isEmpty();
        const bool plant = !channel.PLToption.trimmed().isEmpty();
        if (specimen)
            timercode_ = QStringLiteral("BACKS69SMN");
        if (plant)
            timercode_ = QStringLiteral("BACKS70PLT");
        // Delayed so that the chosen action runs from the timer, after the toolbar has finished
        // closing.
        if (specimen || plant)
            timer_->start(150);
    } else if (code == QLatin1String("ADDSPEC")) {
        armTimer(QStringLiteral("BACKS23SMN"), 150);
    }
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // Notes that cannot be settled keep the window open. Once saveOnClose() has run they are not
    // asked again, so a late close cannot be held up.
    if (!saved_ && !details_->settle()) {
        e->ignore();
        return;
    }
    Screen::closeEvent(e);
}

void MainWindow::done(int result)
{
    // The window can end here without a close event, so the notes are settled on this way too. The
    // flag makes the saving happen once, however often this is called.
    if (!saved_) {
        if (!details_->settle())
            return;
        saveOnClose();
    }
    Screen::done(result);
}

void MainWindow::saveOnClose()
{
    // Set before anything else, so that a second done() reached while closing skips the saving.
    saved_ = true;
    slideshow_ = false;
    // Stopped before the data is closed, so that no step or toolbar code fires on a closed
    // database.
    timer_->stop();
    Session& s = session();
    s.pShowBalloons = balloons_->isChecked();
    if (s.hasData() && !s.VQreadonly) {
        // Kept by key, as restsettings() looks the rows up again at the next start; 0 stands for
        // no gardener or area. It is written before closeMaster(), while the data is still open,
        // and not at all on a read-only database.
        const mainwindow::GardenView view{keyAt(s.gr, s.grindx).value_or(0),
                                          keyAt(s.area, s.areaindx).value_or(0)};
        mainwindow::saveLastGardenView(s, view);
    }
    if (s.hasData())
        plantdata::closeMaster(s);
    s.tutison = false;
    endProgramChain();
    // Puts back the values copied in the constructor before the window state could change them, so
    // the choices made on the Options page end with this window.
    s.ShowDIV = oShowDIV_;
    s.ShowAGM = oShowAGM_;
    s.ShowPBR = oShowPBR_;
    s.ShowSYMBOL = oShowSYMBOL_;
    s.tradebit1 = otradebit1_;
    s.tradebit2 = otradebit2_;
    s.puMasterOpen = false;
}

} // namespace mb
