/*
 * Builds and runs the garden photo browser window, from the widgets and their wiring to the choice
 * made at opening, the redraw after a resize and the tidying up at closing. The constructor lays
 * out the widgets first and then selects a garden and area, but no thumbnails are drawn until the
 * first resize of the page reaches eventFilter and leads to relayout. Pickers, photo list and
 * thumbnails share one-based row numbers, with 0 standing for no row, while the Qt widgets count
 * from zero. Work left over from other screens is armed under a text code and run later by a
 * timer. Closing stops the timers and hands the choice back to the session.
 */
#include "gardenphotos/screens/GardenPhotoBrowserScreen.h"

#include "frame/ErrorHandler.h"
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/VersionCheck.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/GardenPhotoBrowserLookups.h"
#include "gardenphotos/PhotoSeasonsDateScan.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "photostore/ThumbPages.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/ThumbFolderStart.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/clock/Clock.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb {

// The body works with drives_, not with the parameter, which may have been moved from. guide_ is
// built from drives_ too, so drives_ has to stay declared ahead of it in the class. A null table
// becomes an empty one, which lets start dereference drives_ without a test.
GardenPhotoBrowserScreen::GardenPhotoBrowserScreen(ScreenContext& context,
                                                   const GardenPhotoBrowserContract::Args& args,
                                                   std::shared_ptr<const volumes::DriveTable> drives,
                                                   ShortcutMenu* menu, Launcher* launcher, LinkOpener* links,
                                                   QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()),
      guide_(plantdata::startDrives(drives_), links), menu_(menu), launcher_(launcher)
{
    // menu_ is a plain pointer that either borrows the caller's menu or points into ownMenu_. A
    // borrowed menu is not deleted here and has to outlive the screen; launcher_ follows the same
    // rule.
    if (!menu_) {
        ownMenu_ = std::make_unique<PopupShortcutMenu>(this);
        menu_ = ownMenu_.get();
    }
    if (!launcher_) {
        ownLauncher_ = std::make_unique<ProcessLauncher>();
        launcher_ = ownLauncher_.get();
    }
    // The browser is the first screen of its chain: a child's "go back"
    // ends here, and only "quit" closes it.
    setMainWindow(true);
    // setWindowFlags replaces the whole set, so a title bar button not listed here, such as
    // minimise or maximise, is not asked for.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    pictimer_ = context.clock.timer([this] { runTimer(); });
    scanTimer_ = context.clock.timer([this] { scanStep(); });
    // build has to come before start, because start fills the pickers and gives the thumbnail pool
    // to page_, and these are null until build has made them.
    build();
    start(args);
    finishInit();
}

// Defaulted here and not in the header because the header only forward-declares classes held by
// unique_ptr, such as ThumbnailPool and PhotoDateScan. Their full types are needed to delete them.
GardenPhotoBrowserScreen::~GardenPhotoBrowserScreen() = default;

void GardenPhotoBrowserScreen::start(const GardenPhotoBrowserContract::Args& args)
{
    Session& s = session();
    // Who called comes from the caller, while settings can be written.
    entry_ = gardenphotos::enterBrowser(s, args.caller, args.grno, args.gnareacd);
    // Errors logged while the data format is being checked carry the bare program name; the
    // release is added once the check is over.
    logErrorsAs(s, QStringLiteral("ZK605"));
    QString title = kTitle;
    // Without a system database there is no check and the plain title stays. An incompatible
    // format brings a warning, after which the browser carries on opening.
    if (s.hasSystem()) {
        const VersionCheck check = checkDataFormat(s.system(), QStringLiteral("ZK605"), kTitle,
                                                   gardenphotos::kDataFormat, gardenphotos::kRelease);
        if (!check.compatible)
            prompter().message(check.warningText, check.warningTitle, Icon::Question);
        title = check.caption;
    }
    setWindowTitle(title);
    logErrorsAs(s, QStringLiteral("ZK605/%1").arg(gardenphotos::kRelease));

    finder_ = photostore::PhotoFinder::fromSession(s, drives_);
    // Before the window shows: the location screen when nothing is recorded,
    // a word while a server answers, a message when the folder is not ready.
    thumbFolder_ = photostore::startThumbFolder(*this, *drives_).folder;
    // With no thumbnail folder pool_ stays null and the page gets no pool, yet the garden and area
    // are still chosen below.
    if (!thumbFolder_.isEmpty()) {
        photostore::ThumbnailSetup setup;
        setup.folder = thumbFolder_;
        setup.finder = finder_;
        setup.types = photostore::ImageTypes::fromDatabase(s.data());
        pool_ = std::make_unique<photostore::ThumbnailPool>(setup);
        page_->setPool(pool_.get(), &s);
    }

    // The garden, area and project to start on; no grid is drawn until the
    // first layout.
    fillGardeners();
    // The session's main gardener row is the fallback. A garden named by the caller replaces it
    // only when rowOf finds it in the list; a result of 0 means not found.
    int row = s.maingrx;
    if (entry_.view.grno > 0)
        if (const int r = rowOf(gardeners_, entry_.view.grno))
            row = r;
    grindx_->setCurrentIndex(std::clamp(row, 1, int(gardeners_.size())) - 1);
    // Called directly, so the garden's areas are filled even if setting the index changed nothing.
    // It has to run before the caller's area is looked up in areas_.
    gardenerChanged(grindx_->currentIndex() + 1);
    // The caller's area is looked up only if the caller's garden is really the one selected.
    // Otherwise its key would be searched for among another garden's areas.
    if (entry_.view.grno > 0 && grnoAt(gardenerRow()) == entry_.view.grno)
        if (const int a = rowOf(areas_, entry_.view.gnareacd)) {
            areaindx_->setCurrentIndex(a - 1);
            areaChanged();
        }
    // Kept so that done can pass it to keepChoice along with the garden and area.
    oProjNo_ = gardenphotos::rememberedProject(s.data());
}

void GardenPhotoBrowserScreen::build()
{
    auto* box = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    auto* topBox = new QVBoxLayout(top);
    topBox->setContentsMargins(0, 0, 0, 0);
    buildSelection(top);
    buildSeasons(top);
    box->addWidget(top);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    picsindx_ = new QListWidget(this);
    picsindx_->setObjectName(QStringLiteral("PICSindx"));
    picsindx_->setFont(QFont(QStringLiteral("Monospace")));
    picsindx_->setFixedHeight(110);
    picsindx_->setMinimumWidth(300);
    connect(picsindx_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { listClick(picsindx_->row(item) + 1); });
    left->addWidget(picsindx_);
    page_ = new photostore::ThumbnailPage(photostore::ThumbClass::Thumbs05, *this, this);
    // Ignored keeps the page's own size hint out of the layout. The window decides how large the
    // page is, and the page size then decides how many thumbnails fit.
    page_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    page_->setMinimumSize(200, 120);
    // The filter is how resizes of the page reach relayout, including the one that draws the first
    // grid.
    page_->installEventFilter(this);
    connect(page_, &photostore::ThumbnailPage::blockNeeded, this, [this](int row) { showPage(row); });
    connect(page_, &photostore::ThumbnailPage::rightClicked, this, [this](int) { editPhoto(false); });
    left->addWidget(page_, 1);
    spaceMsg_ = new QLabel(QStringLiteral("Thumbnails of your photos will be shown in this space"), this);
    spaceMsg_->setObjectName(QStringLiteral("lblSpaceMsg"));
    spaceMsg_->setFrameShape(QFrame::Box);
    left->addWidget(spaceMsg_);
    auto* nav = new QHBoxLayout;
    struct Nav {
        const char* name;
        const char* caption;
        const char* tip;
        photostore::PageButton button;
    };
    const Nav navs[] = {{"FIRSTpic", "|<", "Go to first photo", photostore::PageButton::First},
                        {"PREVpic", "<<", "Previous 20 photos", photostore::PageButton::Prev},
                        {"NEXTpic", ">>", "Next 20 photos", photostore::PageButton::Next},
                        {"LASTpic", ">|", "Go to last photo", photostore::PageButton::Last}};
    photostore::ThumbnailPage::Buttons buttons;
    QVector<QPushButton*> pageButtons;
    for (const Nav& n : navs) {
        QPushButton* b = pushButton(this, QString::fromLatin1(n.name), QString::fromLatin1(n.caption),
                                    QString::fromLatin1(n.tip));
        // The button kind is captured by value, since navs is local to build and is gone by the
        // time anyone clicks.
        connect(b, &QPushButton::clicked, this, [this, which = n.button] { movePage(which); });
        pageButtons << b;
        navControls_ << b;
    }
    picid_ = shownBox(this, QStringLiteral("PICID"), {});
    widenFor(*picid_, photostore::widestPageText());
    picid_->setMinimumWidth(140);
    navControls_ << picid_;
    nav->addWidget(pageButtons[0]);
    nav->addWidget(pageButtons[1]);
    nav->addWidget(picid_);
    nav->addWidget(pageButtons[2]);
    nav->addWidget(pageButtons[3]);
    nav->addStretch();
    left->addLayout(nav);
    body->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    image1_ = new ViewerPicture(QStringLiteral("Image1"), this);
    image1_->setMinimumSize(240, 180);
    image1_->clicked = [this] { pictureClick(); };
    image1_->rightClicked = [this] { pictureMenu(); };
    right->addWidget(image1_, 1);
    auto* steps = new QHBoxLayout;
    QPushButton* prev =
        pushButton(this, QStringLiteral("cmdPrev"), QStringLiteral("<"), QStringLiteral("Previous"));
    QPushButton* next =
        pushButton(this, QStringLiteral("cmdNext"), QStringLiteral(">"), QStringLiteral("Next"));
    connect(prev, &QPushButton::clicked, this, [this] { page_->step(false); });
    connect(next, &QPushButton::clicked, this, [this] { page_->step(true); });
    QPushButton* maxi = pushButton(this, QStringLiteral("cmdMaximise"), QStringLiteral("[+]"),
                                   QStringLiteral("Maximise the image "));
    QPushButton* mini = pushButton(this, QStringLiteral("cmdMinimise"), QStringLiteral("[-]"),
                                   QStringLiteral("Minimise the image and show thumbnails"));
    // The screen starts with maximised_ false, so at first there is nothing to minimise.
    mini->setEnabled(false);
    connect(maxi, &QPushButton::clicked, this, [this] { setMaximised(true); });
    connect(mini, &QPushButton::clicked, this, [this] { setMaximised(false); });
    QPushButton* rotL =
        pushButton(this, QStringLiteral("cmdRotateL"), QStringLiteral("<-'"), QStringLiteral("Rotate left"));
    QPushButton* rotR =
        pushButton(this, QStringLiteral("cmdRotateR"), QStringLiteral("'->"), QStringLiteral("Rotate Right"));
    QPushButton* reset =
        pushButton(this, QStringLiteral("cmdReset"), QStringLiteral("R"), QStringLiteral("Undo rotation"));
    // Three quarter turns one way end where a single turn the other way does, so rotate left
    // passes 3 where rotate right passes 1.
    connect(rotL, &QPushButton::clicked, this, [this] { image1_->setQuarterTurns(3); });
    connect(rotR, &QPushButton::clicked, this, [this] { image1_->setQuarterTurns(1); });
    connect(reset, &QPushButton::clicked, this, [this] { image1_->setQuarterTurns(0); });
    for (QPushButton* b : {prev, next, maxi, mini, rotL, rotR, reset}) {
        steps->addWidget(b);
        navControls_ << b;
    }
    steps->addStretch();
    right->addLayout(steps);
    buttons.prev = prev;
    buttons.next = next;
    buttons.first = pageButtons[0];
    buttons.prevBlock = pageButtons[1];
    buttons.nextBlock = pageButtons[2];
    buttons.last = pageButtons[3];
    page_->setButtons(buttons);
    // Has to run before the loop below, which lays out whatever photoButtons_ holds at that
    // moment.
    buildActions(this);
    auto* actions = new QHBoxLayout;
    for (QWidget* w : std::as_const(photoButtons_))
        actions->addWidget(w);
    actions->addStretch();
    right->addLayout(actions);
    picowner_ = shownBox(this, QStringLiteral("picowner"), {});
    // Stays hidden until the pointer enters the details button; eventFilter fills and shows it.
    picowner_->hide();
    right->addWidget(picowner_);
    body->addLayout(right, 2);
    box->addLayout(body, 1);

    QPushButton* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"),
                                    QStringLiteral("Go back to select another folder"));
    connect(close, &QPushButton::clicked, this, [this] { closeButton(); });
    const ScreenHelp guide = wireScreenHelp(
        *this, QStringLiteral("UG605S0101"), QStringLiteral("UG605S0101"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);
    box->addLayout(screenHelpRow(guide, nullptr, close));
    // Hiding top also hides the selection and season widgets placed inside it, so they need no
    // entries of their own here.
    selectionControls_ << top << picsindx_ << page_;
    resize(900, 640);
}

// Fits the grid to the page's present size, then redraws the block that holds the current photo,
// so that a resize does not lose the user's place. The list itself is not read again.
void GardenPhotoBrowserScreen::relayout()
{
    Session& s = session();
    // Only the first layout starts at row 1; later ones keep nowShowing_. While initCycle_ is set,
    // eventFilter calls this even if the grid has not changed.
    if (initCycle_) {
        nowShowing_ = 1;
        initCycle_ = false;
    }
    grid_ = photostore::calcRowCol(page_->width(), page_->height());
    page_->setColumns(grid_.cols);
    page_->setBlockSize(grid_.perPage());
    // While the picture is maximised the new grid size is recorded, but no thumbnails are drawn.
    if (maximised_)
        return;
    // An empty list still has to clear the page, so an empty block is shown and the navigation
    // buttons are switched off.
    if (list_.noOfPics() == 0) {
        page_->showBlock(1, {});
        setviznavbutts(false);
        return;
    }
    QVector<qint64> picnos;
    for (const gardenphotos::AreaPhotoRow& r : std::as_const(list_.rows))
        picnos << r.picno;
    const gardenphotos::Relayout r = gardenphotos::relayout(nowShowing_, picnos, grid_.perPage());
    // Stored before showPage because page_ can read the current row back through nowShowing().
    nowShowing_ = r.current;
    showPage(r.page.showfrom);
    Q_UNUSED(s);
    // The click is made only if the drawn block has a tile for the current row.
    if (page_->tile(nowShowing_))
        page_->click(nowShowing_);
}

// Watches several child widgets at once. Only the context menu branch swallows its event; the
// others act and then let the event go on to the base class.
bool GardenPhotoBrowserScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == page_ && e->type() == QEvent::Resize) {
        const photostore::Grid g = photostore::calcRowCol(page_->width(), page_->height());
        // Both figures are compared because the same number of photos can be arranged differently:
        // 12 may stand in 4 columns or in 6. A resize that leaves both alone redraws nothing.
        if (initCycle_ || g.perPage() != grid_.perPage() || g.cols != grid_.cols)
            relayout();
    }
    // The button is recognised by its object name, so renaming it in the code that creates it
    // would stop the photographer line from appearing.
    if (watched && watched->objectName() == QLatin1String("cmdShowDets")) {
        if (e->type() == QEvent::Enter) {
            // The line is read afresh on each entry, so it follows the current selection. A row
            // that is not a photo gives an empty line, which keeps the box hidden.
            const gardenphotos::AreaPhotoRow row = selected();
            const QString line =
                row.isPhoto() ? gardenphotos::photographerLine(session().data(), row.picno) : QString();
            picowner_->setText(line);
            picowner_->setVisible(!line.isEmpty());
        } else if (e->type() == QEvent::Leave) {
            picowner_->hide();
        }
    }
    // A right click on the garden picker opens the garden's notes, while the area and season
    // pickers both open the area's notes. Returning true keeps the widget's own context menu from
    // appearing.
    if (watched == grindx_ || watched == areaindx_ || watched == seasonsx_) {
        if (e->type() == QEvent::ContextMenu) {
            if (watched == grindx_)
                gardenerNotes();
            else
                areaNotes();
            return true;
        }
    }
    // Text beginning with "Type" is taken for the prompt and cleared by a click; other text is
    // left alone. The press still goes on to place the cursor.
    if (watched == typeText_ && e->type() == QEvent::MouseButtonPress &&
        typeText_->text().trimmed().startsWith(QLatin1String("Type")))
        typeText_->clear();
    if (watched == arx_ && e->type() == QEvent::FocusOut) {
        arx_->hide();
        noMatches_->hide();
    }
    return Screen::eventFilter(watched, e);
}

// In the maximised view the first press only brings the thumbnails back, and a second one closes
// the window.
void GardenPhotoBrowserScreen::closeButton()
{
    if (maximised_) {
        setMaximised(false);
        return;
    }
    close();
}

void GardenPhotoBrowserScreen::keyPressEvent(QKeyEvent* e)
{
    // Handled before the base class sees it, so a plain Escape opens the web options and does not
    // reach the base class's own key handling. Escape with a modifier is passed on.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        webOptions();
        return;
    }
    Screen::keyPressEvent(e);
}

// The timers stop first so that no waiting job or scan step starts while the screen is closing.
// The pickers are read next, and the base class finishes the dialog last.
void GardenPhotoBrowserScreen::done(int result)
{
    Session& s = session();
    if (scanTimer_)
        scanTimer_->stop();
    pictimer_->stop();
    // With the photos-only box ticked nothing is handed to keepChoice.
    if (!withPics_->isChecked())
        gardenphotos::keepChoice(s, !entry_.called, {grnoAt(gardenerRow()), areaAt(areaRow())}, oProjNo_);
    s.tutison = false;
    endProgramChain();
    s.puMasterOpen = false;
    Screen::done(result);
}

// Returns true when the whole program is ending, closing the window if it is still visible. For a
// plain "go back" from a child it ends the chain here, returns false and leaves the browser open.
// The parameter hides the method of the same name, hence this->quitting().
bool GardenPhotoBrowserScreen::leaving(bool quitting)
{
    if (quitting || this->quitting() == QuitChain::program) {
        if (isVisible())
            close();
        return true;
    }
    endHomeChain();
    return false;
}

void GardenPhotoBrowserScreen::armTimer(const QString& code, int ms)
{
    // One job at a time: arming another replaces it.
    timercode_ = code;
    pictimer_->start(ms);
}

// Runs the armed job once. The code is copied and cleared and the timer stopped before the job
// starts, so the same job is not repeated on the next tick. An empty or unknown code only does the
// clearing.
void GardenPhotoBrowserScreen::runTimer()
{
    const QString code = timercode_;
    timercode_.clear();
    setOffdoing({});
    pictimer_->stop();
    if (code == QLatin1String("BACKFROM02"))
        backFromAdder();
    else if (code == QLatin1String("CHGSIN71"))
        afterFolderRepair();
    else if (code == QLatin1String("VIDEO"))
        image1_->setEnabled(true);
    // Emptied after the job and not before, since wf605_ holds what the other screens handed back
    // for it. The values last for one timer run.
    wf605_ = {};
    timercode_.clear();
    setOffdoing({});
}

// Yields 0 when the row has no record, so callers test for a key above 0 or compare with the one
// they expect. areaAt works the same way.
qint64 GardenPhotoBrowserScreen::grnoAt(int row) const
{
    return recordAt(session(), gardeners_, row).value_or(0);
}

qint64 GardenPhotoBrowserScreen::areaAt(int row) const
{
    return recordAt(session(), areas_, row).value_or(0);
}

// Qt reports -1 when nothing is selected, which becomes row 0 here; the fourth entry, index 3,
// becomes row 4. areaRow and selectedRow convert in the same way.
int GardenPhotoBrowserScreen::gardenerRow() const
{
    return grindx_->currentIndex() + 1;
}

int GardenPhotoBrowserScreen::areaRow() const
{
    return areaindx_->currentIndex() + 1;
}

int GardenPhotoBrowserScreen::selectedRow() const
{
    return picsindx_->currentRow() + 1;
}

gardenphotos::AreaPhotoRow GardenPhotoBrowserScreen::selected() const
{
    return list_.at(selectedRow());
}

ScreenFactory GardenPhotoBrowserScreen::factory(std::shared_ptr<const volumes::DriveTable> drives,
                                                ShortcutMenu* menu, Launcher* launcher, LinkOpener* links)
{
    // The shared drive table is captured by value and lives as long as the factory does. The menu,
    // launcher and link opener are captured as plain pointers, so they must outlive the factory
    // and the screens it makes.
    return [drives, menu, launcher, links](ScreenContext& context, const QVariantMap& args,
                                           QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<GardenPhotoBrowserScreen>(
            context, GardenPhotoBrowserContract::Args::fromMap(args), drives, menu, launcher, links, parent);
    };
}

} // namespace mb
