/*
 * Builds and runs the page composer: a list and a thumbnail grid of one page's photos beside a
 * preview, text boxes and link buttons. The composer object holds the pages and photos, and the
 * widgets are redrawn from it, so a change goes to the composer first and then through fillList()
 * and selectLine(). Lines count from 1, with 0 for none selected. List and grid choose for each
 * other, and selecting_ keeps changes made by the code from being taken for the user's. Missing
 * thumbnails are made by a pool that reports back to thumbnailReady().
 */
#include "webprojects/screens/PageComposerScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/ShortcutMenu.h"
#include "photostore/FolderRows.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "photostore/ThumbFolder.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/ThumbFolderContract.h"
#include "photostore/screens/WebThumbs.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/ComposerLinks.h"
#include "webprojects/screens/PageInsertContract.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTransform>
#include <QVBoxLayout>

namespace mb {

using webprojects::ComposerPhoto;

namespace {

const QString kWarning = QStringLiteral("Warning");
// Put into timercode_ to tell timerFired() which work is waiting.
const QString kRefreshJob = QStringLiteral("TNREFRESHED");
const QString kVideoJob = QStringLiteral("VIDEO");

// Words the advice for a thumbnails folder that cannot be reached; server chooses between starting
// a server and connecting a device.
QString folderText(const QString& folder, bool server)
{
    return QStringLiteral("Could not find Thumbnails Folder: ") + folder +
           QStringLiteral("\n\nSuggestions:\n1. ") +
           (server ? QStringLiteral("Start the Server") : QStringLiteral("Connect the device")) +
           QStringLiteral(" you have defined for Thumbnails\n2. Select another location for Thumbnails");
}

} // namespace

// The order of the steps matters. build() makes the widgets the later steps write to,
// findThumbFolder() decides whether there is a pool, and the finder, pool and composer must exist
// before fillList(), which draws the grid with all three. No line is selected yet; event() does
// that when the window first appears.
PageComposerScreen::PageComposerScreen(ScreenContext& context, PageComposerServices services,
                                       const PageComposerContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), services_(std::move(services)),
      guide_(plantdata::startDrives(services_.drives), services_.links), place_{args.grno, args.gnareacd},
      finderPlantno_(args.finderPlantno)
{
    // A missing drive table is replaced by an empty one, so the rest of the class can dereference
    // drives without a test.
    if (!services_.drives)
        services_.drives = std::make_shared<volumes::DriveTable>();
    // The fallback menu is owned by ownMenu_, while services_.menu only points to it. A menu
    // handed in from outside stays with its owner.
    if (!services_.menu) {
        ownMenu_ = std::make_unique<PopupShortcutMenu>(this);
        services_.menu = ownMenu_.get();
    }
    setWindowTitle(QStringLiteral("Mock up and Composing Web Page Content -  ZK642S03"));
    Session& s = session();
    build();
    findThumbFolder();
    tnsPath_->setText(QDir::toNativeSeparators(thumbPath_));
    // Made even when there are no thumbnails, since finding a photo's path for composing, viewing
    // and details uses it too.
    finder_ = photostore::PhotoFinder::fromSession(s, services_.drives);
    // Without a thumbnails folder pool_ stays null, which is why it is tested before use
    // elsewhere.
    if (showThumbs_) {
        photostore::ThumbnailSetup setup;
        setup.folder = thumbPath_;
        setup.finder = finder_;
        setup.types = photostore::ImageTypes::fromDatabase(s.data());
        pool_ = std::make_unique<photostore::ThumbnailPool>(setup);
        pool_->onReady(this, [this](const photostore::ThumbResult& r) { thumbnailReady(r); });
    }
    timer_ = context.clock.timer([this] { timerFired(); });
    composer_ = std::make_unique<webprojects::PageComposer>(s, prompter(), args.projno);
    showPageData();
    fillList();
    finishInit();
}

// Defaulted here, where the included headers complete the types that the smart-pointer members
// delete.
PageComposerScreen::~PageComposerScreen() = default;

// The services are captured by value, so the factory can outlive its caller, and each screen it
// makes starts from its own copy. A drive table that was handed in is shared between those copies.
ScreenFactory PageComposerScreen::factory(PageComposerServices services)
{
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PageComposerScreen>(context, services,
                                                    PageComposerContract::Args::fromMap(args), parent);
    };
}

// Makes the widgets, lays them out in two columns and connects them. It runs before the composer
// exists, so the handlers may use composer_ but nothing here may call them.
void PageComposerScreen::build()
{
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("wPICSx"));
    // The screen is passed twice: as the source the grid calls back for photos, paths and the work
    // after a click, and as the Qt parent that deletes it.
    page_ = new photostore::ThumbnailPage(photostore::ThumbClass::Thumbs42, *this, this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("thumbScroll"));
    scroll->setWidget(page_);
    scroll->setWidgetResizable(true);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("Image1"));
    preview_->setMinimumSize(320, 240);
    preview_->setAlignment(Qt::AlignCenter);
    // A QLabel has no clicked signal, so eventFilter() watches for the mouse release.
    preview_->installEventFilter(this);
    vidArrow_ = new QLabel(preview_);
    vidArrow_->setObjectName(QStringLiteral("imgVidArrow"));
    vidArrow_->setPixmap(QPixmap::fromImage(photostore::playArrow(32)));
    vidArrow_->hide();
    // The arrow lies on top of the preview and gets the mouse events there itself, so it needs the
    // filter too.
    vidArrow_->installEventFilter(this);
    getVidPhoto_ = pushButton(this, QStringLiteral("getVidPhoto"), QStringLiteral("Get Video Photo"));
    getVidPhoto_->hide();
    auto* rotR = pushButton(this, QStringLiteral("cmdRotateR"), QStringLiteral("Rotate Right"));
    auto* rotL = pushButton(this, QStringLiteral("cmdRotateL"), QStringLiteral("Rotate left"));
    auto* rotReset =
        pushButton(this, QStringLiteral("cmdReset"), QStringLiteral("R"), QStringLiteral("Undo rotation"));
    next_ = pushButton(this, QStringLiteral("cmdNext"), QStringLiteral("Show Next photo"));
    prev_ = pushButton(this, QStringLiteral("cmdPrev"), QStringLiteral("Show Previous photo"));
    page_->setButtons({prev_, next_, {}, {}, {}, {}});
    firstPage_ = pushButton(this, QStringLiteral("FIRSTpage"), QStringLiteral("|<"));
    prevPage_ = pushButton(this, QStringLiteral("PREVpage"), QStringLiteral("<"));
    nextPage_ = pushButton(this, QStringLiteral("NEXTpage"), QStringLiteral(">"));
    lastPage_ = pushButton(this, QStringLiteral("LASTpage"), QStringLiteral(">|"));
    pageId_ = shownBox(this, QStringLiteral("PageID"), {});
    // The box is sized for the widest label at once, so it does not change width from page to
    // page.
    widenFor(*pageId_, webprojects::widestPageLabel());
    // The page buttons give the label the room it needs, not the window.
    for (QPushButton* b : {firstPage_, prevPage_, nextPage_, lastPage_})
        narrowToCaption(*b);
    pageTitle_ = new QLineEdit(this);
    pageTitle_->setObjectName(QStringLiteral("PageTitle"));
    bindToField(pageTitle_, QStringLiteral("wpagdets"), QStringLiteral("pagetitle"));
    savePage_ = pushButton(this, QStringLiteral("cmdSavePage"), QStringLiteral("Save Changes"),
                           QStringLiteral("Save changes to Page Title"));
    picTitle_ = new QLineEdit(this);
    picTitle_->setObjectName(QStringLiteral("wPicTitle"));
    picTitle_->setToolTip(QStringLiteral("This is the photo title."));
    bindToField(picTitle_, QStringLiteral("wpdets"), QStringLiteral("wpictitle"));
    picDesc_ = new QPlainTextEdit(this);
    picDesc_->setObjectName(QStringLiteral("wPhotoDesc"));
    savePhoto_ = pushButton(this, QStringLiteral("cmdSavePhoto"), QStringLiteral("Save Changes"),
                            QStringLiteral("Save changes made to photo title or description"));
    tnsPath_ = shownBox(this, QStringLiteral("TNSpath"), {});

    auto* nudgeUp = pushButton(this, QStringLiteral("cmdNudgeUp"), QStringLiteral("^"),
                               QStringLiteral("Move photo UP the list"));
    auto* nudgeDown = pushButton(this, QStringLiteral("cmdNudgeDown"), QStringLiteral("v"));
    auto* movePrev = pushButton(this, QStringLiteral("cmdMovePrev"), QStringLiteral("^"),
                                QStringLiteral("Move photo to previous page"));
    auto* moveNext = pushButton(this, QStringLiteral("cmdMoveNext"), QStringLiteral("v"),
                                QStringLiteral("Move photo to NEXT page"));
    enableMove_ = new QCheckBox(QStringLiteral("Enable"), this);
    enableMove_->setObjectName(QStringLiteral("chkEnable"));
    enableMove_->setToolTip(QStringLiteral("Allow photo(s) to be moved to another page"));
    lockMove_ = new QCheckBox(QStringLiteral("Lock ON"), this);
    lockMove_->setObjectName(QStringLiteral("chkLock"));
    lockMove_->setToolTip(QStringLiteral("Lock to allow multiple photos to be moved"));
    lockMove_->hide();
    auto* addPhoto = pushButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add"),
                                QStringLiteral("Browse folders to find another photo"));
    auto* addMore = pushButton(this, QStringLiteral("cmdAddMore"), QStringLiteral("Add More"),
                               QStringLiteral("Add another photo from same folder"));
    auto* removePhoto = pushButton(this, QStringLiteral("cmdRemovePhoto"), QStringLiteral("Remove"));
    auto* addPage = pushButton(this, QStringLiteral("cmdAddPage"), QStringLiteral("Add"));
    auto* removePage = pushButton(this, QStringLiteral("cmdRemovePage"), QStringLiteral("Remove"));
    linkLine_ = shownBox(this, QStringLiteral("txtLinkLine"), {});
    photoLine_ = shownBox(this, QStringLiteral("txtPhotoLine"), {});
    fileLine_ = shownBox(this, QStringLiteral("txtFileLine"), {});
    link_ = pushButton(this, QStringLiteral("cmdLink"), QStringLiteral("Link"));
    unlink_ = pushButton(this, QStringLiteral("cmdUnlink"), QStringLiteral("Unlink"));
    compose_ = pushButton(this, QStringLiteral("cmdCompose"), QStringLiteral("Compose"));
    showLinks_ = pushButton(this, QStringLiteral("cmdShowLinks"), QStringLiteral("Show Links and compose"));
    auto* viewButton = pushButton(this, QStringLiteral("cmdView"), QStringLiteral("View"),
                                  QStringLiteral("View photo in full screen"));
    auto* details = pushButton(this, QStringLiteral("cmdDetails"), QStringLiteral("Show Details"));
    auto* details2 = pushButton(this, QStringLiteral("cmdDetails2"), QStringLiteral("Show Details"));
    for (QPushButton* b : {details, details2})
        b->setToolTip(QStringLiteral("Show details for this photo"));
    auto* editButton = pushButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    auto* brow = pushButton(this, QStringLiteral("cmdBrow"), QStringLiteral("Brow"));
    // The grid behind this button writes straight to the page rows, so the button is shown only
    // when this session flag is set.
    brow->setVisible(session().hollisfernguy);
    auto* home = homeButton(*this);
    auto* menu = menuButton(*this);
    screenHelp_ = wireScreenHelp(
        *this, QStringLiteral("UG642S0301"), QStringLiteral("UG642S0301"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        true);
    close_ = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"),
                        QStringLiteral("Go back to web project dashboard"));
    close_->installEventFilter(this);

    auto* g = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    // Stretch 1 for the list and 3 for the grid: of the height the two share, the grid takes about
    // three quarters.
    left->addWidget(list_, 1);
    left->addWidget(scroll, 3);
    auto* pagesRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{firstPage_, prevPage_, pageId_, nextPage_, lastPage_})
        pagesRow->addWidget(w);
    left->addLayout(pagesRow);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("Page Title"), this));
    titleRow->addWidget(pageTitle_, 1);
    titleRow->addWidget(savePage_);
    left->addLayout(titleRow);
    auto* arrange = new QGridLayout;
    arrange->addWidget(new QLabel(QStringLiteral("Nudge"), this), 0, 0);
    arrange->addWidget(nudgeUp, 0, 1);
    arrange->addWidget(nudgeDown, 0, 2);
    arrange->addWidget(new QLabel(QStringLiteral("Move"), this), 1, 0);
    arrange->addWidget(movePrev, 1, 1);
    arrange->addWidget(moveNext, 1, 2);
    arrange->addWidget(enableMove_, 1, 3);
    arrange->addWidget(lockMove_, 1, 4);
    arrange->addWidget(new QLabel(QStringLiteral("Photos"), this), 2, 0);
    arrange->addWidget(addPhoto, 2, 1);
    arrange->addWidget(removePhoto, 2, 2);
    arrange->addWidget(addMore, 2, 3);
    arrange->addWidget(new QLabel(QStringLiteral("Pages"), this), 3, 0);
    arrange->addWidget(addPage, 3, 1);
    arrange->addWidget(removePage, 3, 2);
    left->addLayout(arrange);
    g->addLayout(left, 0, 0, 3, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(preview_, 1);
    auto* previewRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{prev_, next_, rotL, rotReset, rotR, getVidPhoto_})
        previewRow->addWidget(w);
    right->addLayout(previewRow);
    right->addWidget(picTitle_);
    right->addWidget(picDesc_);
    right->addWidget(savePhoto_);
    right->addWidget(linkLine_);
    right->addWidget(photoLine_);
    right->addWidget(fileLine_);
    auto* linkRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{link_, unlink_, compose_, showLinks_})
        linkRow->addWidget(w);
    right->addLayout(linkRow);
    auto* viewRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{viewButton, details, details2, editButton})
        viewRow->addWidget(w);
    right->addLayout(viewRow);
    right->addWidget(tnsPath_);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(screenHelp_.balloons);
    closeRow->addWidget(screenHelp_.uglink);
    closeRow->addStretch();
    closeRow->addWidget(brow);
    closeRow->addWidget(home);
    closeRow->addWidget(menu);
    closeRow->addWidget(close_);
    right->addLayout(closeRow);
    g->addLayout(right, 0, 1, 3, 1);

    savePage_->setEnabled(false);
    savePhoto_->setEnabled(false);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!selecting_ && row >= 0)
            lineClicked(row + 1);
    });
    connect(page_, &photostore::ThumbnailPage::rightClicked, this, &PageComposerScreen::thumbnailMenu);
    connect(rotR, &QPushButton::clicked, this, [this] { setRotation(90); });
    connect(rotL, &QPushButton::clicked, this, [this] { setRotation(-90); });
    connect(rotReset, &QPushButton::clicked, this, [this] { setRotation(0); });
    connect(next_, &QPushButton::clicked, this, [this] {
        QPixmapCache::clear();
        page_->step(true);
    });
    connect(prev_, &QPushButton::clicked, this, [this] {
        QPixmapCache::clear();
        page_->step(false);
    });
    connect(firstPage_, &QPushButton::clicked, this, [this] { goToPage(1); });
    connect(prevPage_, &QPushButton::clicked, this, [this] { goToPage(composer_->pageIndex() - 1); });
    connect(nextPage_, &QPushButton::clicked, this, [this] { goToPage(composer_->pageIndex() + 1); });
    connect(lastPage_, &QPushButton::clicked, this, [this] { goToPage(composer_->pageCount()); });
    // textEdited is emitted for typing only and not for setText(), so showing another page does
    // not turn Save on and no guard is needed.
    connect(pageTitle_, &QLineEdit::textEdited, this, [this] { savePage_->setEnabled(true); });
    connect(picTitle_, &QLineEdit::textEdited, this, [this] { savePhoto_->setEnabled(true); });
    // QPlainTextEdit has no signal for typing alone; textChanged also comes from setPlainText().
    // selecting_ tells the two apart while showPicdata() fills the box.
    connect(picDesc_, &QPlainTextEdit::textChanged, this, [this] {
        if (!selecting_)
            savePhoto_->setEnabled(true);
    });
    connect(savePage_, &QPushButton::clicked, this, &PageComposerScreen::savePageTitle);
    connect(savePhoto_, &QPushButton::clicked, this, &PageComposerScreen::savePhoto);
    connect(nudgeUp, &QPushButton::clicked, this, [this] { nudge(true); });
    connect(nudgeDown, &QPushButton::clicked, this, [this] { nudge(false); });
    connect(movePrev, &QPushButton::clicked, this, [this] { move(false); });
    connect(moveNext, &QPushButton::clicked, this, [this] { move(true); });
    // Unticking Enable also clears Lock, because move() reads Lock even when it is hidden, and a
    // tick left behind would keep Enable on after the next move. clicked comes from the user only,
    // so move() can untick Enable without running this.
    connect(enableMove_, &QCheckBox::clicked, this, [this](bool on) {
        lockMove_->setVisible(on);
        if (!on)
            lockMove_->setChecked(false);
    });
    connect(removePhoto, &QPushButton::clicked, this, &PageComposerScreen::removePhoto);
    connect(addPage, &QPushButton::clicked, this, &PageComposerScreen::addPage);
    connect(removePage, &QPushButton::clicked, this, &PageComposerScreen::removePage);
    connect(addPhoto, &QPushButton::clicked, this, &PageComposerScreen::add);
    connect(addMore, &QPushButton::clicked, this, &PageComposerScreen::addMore);
    connect(brow, &QPushButton::clicked, this, &PageComposerScreen::browsePages);
    connect(getVidPhoto_, &QPushButton::clicked, this, &PageComposerScreen::getVideoPhoto);
    connect(link_, &QPushButton::clicked, this, &PageComposerScreen::link);
    connect(unlink_, &QPushButton::clicked, this, &PageComposerScreen::unlinkPhoto);
    connect(compose_, &QPushButton::clicked, this, [this] { compose(false); });
    connect(showLinks_, &QPushButton::clicked, this, [this] { compose(true); });
    connect(viewButton, &QPushButton::clicked, this, &PageComposerScreen::view);
    connect(details, &QPushButton::clicked, this, &PageComposerScreen::showDetails);
    connect(details2, &QPushButton::clicked, this, &PageComposerScreen::showDetails);
    connect(editButton, &QPushButton::clicked, this, &PageComposerScreen::edit);
    connect(close_, &QPushButton::clicked, this, [this] {
        if (askUnsaved())
            close();
    });
    setEscapeButton(close_);
}

// Sets thumbPath_ and showThumbs_. A folder row with a serial and a path counts as defined, on a
// server or on a drive, and is only tried and reported; with no usable row the user is asked to
// choose a folder. On failure thumbPath_ keeps the default and showThumbs_ is not set, so the
// constructor makes no pool.
void PageComposerScreen::findThumbFolder()
{
    Session& s = session();
    thumbPath_ = photostore::defaultThumbnailFolder(s);
    const auto row = photostore::readFolderRow(s.data(), 0);
    // Each kind is judged by its own path: a network row needs folderPath, a drive row noDrvPath.
    // A row without a serial is neither and leads to the folder screen below.
    const bool server =
        row && !row->serial.isEmpty() && row->isNetwork() && !row->folderPath.trimmed().isEmpty();
    const bool drive =
        row && !row->serial.isEmpty() && !row->isNetwork() && !row->noDrvPath.trimmed().isEmpty();
    if (server || drive) {
        // Only the server search puts up a waiting notice. It lasts as long as this pointer, and
        // reset() takes it down before any message can appear over it.
        std::unique_ptr<PassingNotice> wait;
        if (server)
            wait = prompter().showWhile(QStringLiteral("Please wait... looking for thumbnails folder"),
                                        QStringLiteral("Status message"), Icon::Information);
        const QString local = photostore::thumbnailFolder(s, *services_.drives);
        wait.reset();
        if (!local.isEmpty()) {
            thumbPath_ = local;
            showThumbs_ = true;
            return;
        }
        // row can be used without a test here, since server or drive is true only when it was
        // found. For a drive the path is put together from its parts: letter E and \Thumbs read
        // E:\Thumbs.
        const QString text = server
                                 ? QStringLiteral("The server: ") + row->trypath +
                                       QStringLiteral(" is NOT ready\n\n") + folderText(row->folderPath, true)
                                 : QStringLiteral("Drive is NOT ready\n\n") +
                                       folderText(row->drvletter + QLatin1Char(':') + row->noDrvPath, false);
        prompter().message(text, QStringLiteral("Status message"), Icon::Information);
        return;
    }
    openChild<ThumbFolderContract>(QStringLiteral("XXXX"));
    // The folder screen's result is not looked at. Asking for the folder again shows whether a
    // usable one was chosen, and a cancelled choice simply finds none.
    const QString local = photostore::thumbnailFolder(s, *services_.drives);
    if (!local.isEmpty() && QFileInfo(local).isDir()) {
        thumbPath_ = local;
        showThumbs_ = true;
    }
}

bool PageComposerScreen::event(QEvent* e)
{
    const bool r = Screen::event(e);
    // Selects the first line once, at whichever of the two events comes first. Selecting fits a
    // picture to the preview's size, and that size is settled by the layout only when the window
    // is shown.
    if ((e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) && initCycle_) {
        initCycle_ = false;
        selectLine(1);
    }
    // The balloon tick is kept in the session as the screen closes, after the base class has
    // handled the event.
    if (e->type() == QEvent::Close) {
        session().pShowBalloons = screenHelp_.balloons->isChecked();
    }
    return r;
}

bool PageComposerScreen::eventFilter(QObject* watched, QEvent* e)
{
    // A release of any mouse button on the preview or arrow views the photo. Returning true ends
    // the event here.
    if ((watched == preview_ || watched == vidArrow_) && e->type() == QEvent::MouseButtonRelease) {
        view();
        return true;
    }
    // On the Close button a right press quits the program and the wheel goes to the first screen,
    // both after askUnsaved(). The event is swallowed even when the user answers No. A left press
    // falls through and becomes an ordinary click.
    if (watched == close_ && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel)) {
        const bool right = e->type() == QEvent::MouseButtonPress &&
                           static_cast<QMouseEvent*>(e)->button() == Qt::RightButton;
        if (e->type() == QEvent::Wheel || right) {
            if (askUnsaved()) {
                if (right)
                    quitProgram();
                else
                    goFirstScreen();
            }
            return true;
        }
    }
    return Screen::eventFilter(watched, e);
}

// Returns true when the screen may be left. The photo's Save button doubles as the record of
// unsaved texts, so code that stores or replaces them must set its enabled state correctly. No is
// the default answer and moves the focus to Save.
bool PageComposerScreen::askUnsaved()
{
    if (!savePhoto_->isEnabled())
        return true;
    if (prompter().ask(
            QStringLiteral("Changes have not been saved\n\nDo you wish to continue (Changes will NOT "
                           "be saved)"),
            QStringLiteral("WARNING"), Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes)
        return true;
    savePhoto_->setFocus();
    return false;
}

// ---- pages, list and grid

void PageComposerScreen::goToPage(int index)
{
    // The composer has to change page first, since the three steps after it read title, lines and
    // photos from it.
    composer_->goToPage(index);
    showPageData();
    fillList();
    selectLine(1);
}

void PageComposerScreen::showPageData()
{
    pageTitle_->setText(composer_->pageTitle());
}

// The buttons and the label are worked out together from position and count, so this must run
// after either changes; fillList() does it on each redraw.
void PageComposerScreen::setPageButtons()
{
    const webprojects::PageButtons b =
        webprojects::pageButtons(composer_->pageIndex(), composer_->pageCount());
    firstPage_->setEnabled(b.first);
    prevPage_->setEnabled(b.prev);
    nextPage_->setEnabled(b.next);
    lastPage_->setEnabled(b.last);
    pageId_->setText(b.label);
}

// Redraws list, page buttons and grid from the composer without reading the database rows again or
// choosing a line. Callers follow it with selectLine() where a selection is wanted.
void PageComposerScreen::fillList()
{
    // Clearing the list changes its current row, and without the guard that signal could start a
    // selection halfway through the filling.
    selecting_ = true;
    list_->clear();
    for (int i = 1; i <= composer_->lineCount(); ++i)
        list_->addItem(composer_->lineText(i));
    selecting_ = false;
    setPageButtons();
    showGrid();
}

// Draws the tiles with what is on disk now, then asks the pool for the thumbnails that are
// missing. Those arrive later in thumbnailReady(), which puts each picture into its tile.
void PageComposerScreen::showGrid()
{
    QPixmapCache::clear();
    failedThumbs_ = 0;
    awaitedThumbs_ = 0;
    page_->showBlock(
        1,
        [this](int r) {
            const ComposerPhoto* p = composer_->photoAt(r);
            return photostore::webTileName(p->picno,
                                           photostore::webTile(p->oleflag, !p->vidpicname.isEmpty(), false));
        },
        [this](int r) { return tilePicture(r); });
    if (!pool_)
        return;
    // Requests for the page shown before are dropped, and thumbnailReady() ignores results marked
    // cancelled, so they do not disturb the counters just set to 0.
    pool_->cancelAll();
    QVector<qint64> wanted;
    for (const ComposerPhoto& p : composer_->photos())
        if (!QFileInfo::exists(thumbPath_ + photostore::thumbnailFileName(p.picno)) &&
            (p.isFile() || !stillOf(p).isEmpty()))
            wanted << p.picno;
    // The pool's own count is kept, not the size of wanted, because thumbnailReady() counts down
    // from it to know when the last result is in.
    awaitedThumbs_ = pool_->request(session(), wanted);
}

QImage PageComposerScreen::tilePicture(int row) const
{
    const ComposerPhoto* p = composer_->photoAt(row);
    if (!p)
        return {};
    return photostore::webTilePicture(photostore::webTile(p->oleflag, !stillOf(*p).isEmpty(), false),
                                      thumbPath_ + photostore::thumbnailFileName(p->picno));
}

// Gives the path of a video's still picture, and an empty string for a photo that is no video, a
// video without one recorded, or a file that cannot be found. Callers treat the three alike.
QString PageComposerScreen::stillOf(const ComposerPhoto& p) const
{
    return p.isVideo() && !p.vidpicname.isEmpty() ? finder_->findStored(p.vidpicname) : QString();
}

qint64 PageComposerScreen::picnoOf(int) const
{
    return 0; // the screen asks the pool itself, only for the files it may make
}

// Receives each result from the pool. One for the photo being refreshed by hand is handled apart
// and leaves the counters alone; the others fill their tiles and are counted until the last has
// come.
void PageComposerScreen::thumbnailReady(const photostore::ThumbResult& r)
{
    if (r.status == photostore::ThumbStatus::Cancelled)
        return;
    if (r.picno == refreshPicno_) {
        // Cleared before the message and the redraw, so that a later result for the same photo is
        // taken as an ordinary one.
        refreshPicno_ = 0;
        if (!r.hasThumbnail()) {
            prompter().message(QStringLiteral("Unable to Refresh this Thumbnail image"), kWarning,
                               Icon::Question);
            return;
        }
        const int line = currentLine();
        // The grid is drawn again from the disk, which clears the pixmap cache and so shows the
        // new file in place of the old picture. The selected line is read first and chosen again
        // after it.
        showGrid();
        selectLine(line);
        return;
    }
    // The loop does not stop at the first match, because a photo can stand on the page more than
    // once and each tile needs the picture. It runs to noOfPics(), the lines that have a photo
    // behind them.
    for (int i = 1; i <= composer_->noOfPics(); ++i)
        if (composer_->photoAt(i)->picno == r.picno)
            page_->setPicture(i, r.hasThumbnail()
                                     ? (r.image.isNull() ? imaging::readPicture(r.thumbnail) : r.image)
                                     : QImage());
    if (!r.hasThumbnail())
        ++failedThumbs_;
    // Failures are gathered into one notice at the end: with 5 awaited and 2 failed, it appears at
    // the fifth result and says 2.
    if (--awaitedThumbs_ == 0 && failedThumbs_ > 0)
        prompter().passing(QStringLiteral("%1 thumbnail(s) could not be made").arg(failedThumbs_),
                           QStringLiteral("Thumbnails"), Icon::Information);
}

// The list gives -1 when nothing is selected, which becomes 0 here. Callers pass it to photoAt()
// and test for null.
int PageComposerScreen::currentLine() const
{
    return list_->currentRow() + 1;
}

// ---- selection

void PageComposerScreen::selectLine(int line)
{
    // std::clamp needs an upper bound of at least 1, so lineCount() must not be 0 even for a page
    // without photos. With 4 lines, 9 becomes 4 and 0 becomes 1.
    line = std::clamp(line, 1, composer_->lineCount());
    lineClicked(line);
}

// Shows everything that belongs to a line. For a photo that is no video, the click is passed to
// the grid, whose own handling brings the list row, preview, texts and links up to date; doing
// them here too would run them twice. A video, or a line without a photo, is handled directly.
void PageComposerScreen::lineClicked(int line)
{
    const ComposerPhoto* p = composer_->photoAt(line);
    if (p && !p->isVideo()) {
        page_->click(line); // the thumbnail's own work runs the rest once
        return;
    }
    // A video's line shows it without choosing its thumbnail.
    selectListRow(line);
    // The path is passed as a function, so the file is searched for only if thumbs42Large() asks.
    // A line without a photo has no value here and skips the preview; listStep() then clears it.
    if (const auto photo = thumbs42Photo(line))
        showLarge(photostore::thumbs42Large(*photo, [&] { return locatePhoto(line); }));
    showPicdata(line);
    listStep(line);
}

std::optional<photostore::Thumbs42Photo> PageComposerScreen::thumbs42Photo(int row) const
{
    const ComposerPhoto* p = composer_->photoAt(row);
    if (!p)
        return std::nullopt;
    return photostore::Thumbs42Photo{p->oleflag, stillOf(*p)};
}

QString PageComposerScreen::locatePhoto(int row)
{
    const ComposerPhoto* p = composer_->photoAt(row);
    return p ? photoPath(*p) : QString();
}

// Marks the line in the list without selecting it anew: setCurrentRow() emits currentRowChanged,
// which would otherwise lead back into lineClicked().
void PageComposerScreen::selectListRow(int row)
{
    selecting_ = true;
    list_->setCurrentRow(row - 1);
    selecting_ = false;
}

// Finds the photo's file from folder code, name and type. An empty string means not found, and
// callers decide whether that stops them.
QString PageComposerScreen::photoPath(const ComposerPhoto& p) const
{
    const photostore::PhotoFile f = finder_->find(p.picpathcd, p.fileName, p.picftype);
    return f.found() ? f.local : QString();
}

// Each new picture starts unturned. previewImage_ keeps it at full size, so that turning works
// from the original and not from the shrunken copy on the screen.
void PageComposerScreen::showLarge(const photostore::Thumbs42Large& large)
{
    rotation_ = 0;
    getVidPhoto_->setVisible(large.getVidPhoto);
    vidArrow_->setVisible(large.arrow);
    // The arrow's upper left corner is put at the middle of the preview: at 320 by 240 that is
    // 160, 120.
    if (large.arrow)
        vidArrow_->move(preview_->width() / 2, preview_->height() / 2);
    previewImage_ = large.image;
    setPreview(large.image);
}

void PageComposerScreen::setPreview(const QImage& image)
{
    if (image.isNull()) {
        preview_->clear();
        return;
    }
    // Turned before it is fitted, because a quarter turn swaps the sides: a 400 by 200 picture
    // becomes 200 by 400 and needs another scale.
    const QImage turned = rotation_ == 0 ? image : image.transformed(QTransform().rotate(rotation_));
    preview_->setPixmap(QPixmap::fromImage(imaging::fitted(turned, preview_->size())));
}

// The angle is set, not added: Rotate Right pressed twice stays at 90, and 0 restores the picture.
// Only the preview turns; the file is not touched.
void PageComposerScreen::setRotation(int degrees)
{
    rotation_ = degrees;
    setPreview(previewImage_);
}

// Fills the two text boxes, or empties them for a line without a photo. selecting_ is on
// meanwhile, so that filling the description does not count as a change to save.
void PageComposerScreen::showPicdata(int line)
{
    const ComposerPhoto* p = composer_->photoAt(line);
    selecting_ = true;
    picTitle_->setText(p ? p->wpictitle : QString());
    picDesc_->setPlainText(p ? p->wphotodesc : QString());
    selecting_ = false;
}

// Sets the link lines and buttons for the chosen line. The four buttons are turned off first, so
// they stay off when there is no photo; otherwise linkView() decides each of them.
void PageComposerScreen::listStep(int line)
{
    const ComposerPhoto* p = composer_->photoAt(line);
    for (QPushButton* b : {link_, unlink_, compose_, showLinks_})
        b->setEnabled(false);
    if (!p) {
        preview_->clear();
        previewImage_ = {};
        linkLine_->hide();
        photoLine_->clear();
        fileLine_->clear();
        prev_->setEnabled(false);
        next_->setEnabled(false);
        return;
    }
    const webprojects::LinkView v = webprojects::linkView(session(), *p);
    linkLine_->setVisible(v.linkShown);
    linkLine_->setText(v.linkLine);
    photoLine_->setText(v.photoLine);
    fileLine_->setText(v.fileLine);
    link_->setEnabled(v.link);
    unlink_->setEnabled(v.unlink);
    compose_->setEnabled(v.compose);
    showLinks_->setEnabled(v.showLinks);
}

// Redraws the page from what the composer holds and selects a line. Code that changed rows outside
// the composer must call fillPhotos() first, or the old values are shown again.
void PageComposerScreen::refresh(int line)
{
    fillList();
    selectLine(line);
}

// ---- thumbnails refreshed by hand

void PageComposerScreen::thumbnailMenu(int row)
{
    const ComposerPhoto* p = composer_->photoAt(row);
    // The menu is asked before p is tested, so it also appears for a tile without a photo, where a
    // yes leads to nothing.
    if (!photostore::askThumbnailRefresh(*services_.menu, prompter(), *page_, row) || !p)
        return;
    // The request is only noted here and carried out by timerFired() after 150 milliseconds, once
    // the menu's event has been dealt with. refreshPicno_ also tells thumbnailReady() which result
    // to treat as the refreshed one.
    refreshPicno_ = p->picno;
    timercode_ = kRefreshJob;
    timer_->start(150);
}

void PageComposerScreen::timerFired()
{
    // The job is taken and cleared before it runs, so a further tick finds no job and does
    // nothing.
    const QString job = timercode_;
    timercode_.clear();
    setOffdoing({});
    if (job == kRefreshJob)
        refreshThumbnail(refreshPicno_);
}

void PageComposerScreen::refreshThumbnail(qint64 picno)
{
    const ComposerPhoto* found = nullptr;
    // The photo is searched for by number, since the page may have changed while the timer ran. If
    // it is no longer there, the refusal below follows.
    for (const ComposerPhoto& p : composer_->photos())
        if (p.picno == picno)
            found = &p;
    if (!found || !found->isFile() || photoPath(*found).isEmpty() || !pool_) {
        // Every refusal must reset this number, or a later ordinary result for the photo would be
        // taken as the answer to this refresh.
        refreshPicno_ = 0;
        prompter().message(QStringLiteral("Unable to Refresh this Thumbnail image"), kWarning,
                           Icon::Question);
        return;
    }
    pool_->request(session(), {picno}, true);
}

// ---- arranging photos and pages

void PageComposerScreen::nudge(bool up)
{
    // The composer returns the line to select after the move, or nothing when the photo was not
    // moved, and then the screen stays as it is.
    if (const auto line = composer_->nudge(currentLine(), up))
        refresh(*line);
}

// Moves the photo to the next or previous page, but only with Enable ticked. Enable goes off after
// one successful move unless Lock is on; a move the composer turns down leaves it ticked.
void PageComposerScreen::move(bool next)
{
    if (!enableMove_->isChecked()) {
        prompter().message(
            QStringLiteral("Click the Enable button to allow Photo to be moved to another page"),
            QStringLiteral("Information"), Icon::Question);
        return;
    }
    const auto line = composer_->moveToPage(currentLine(), next);
    if (!line)
        return;
    refresh(*line);
    if (!lockMove_->isChecked())
        enableMove_->setChecked(false);
}

void PageComposerScreen::removePhoto()
{
    if (const auto line = composer_->removePhoto(currentLine()))
        refresh(*line);
}

void PageComposerScreen::savePhoto()
{
    // Save is turned off only when the composer reports success. After a failure it stays on, so
    // askUnsaved() still warns about the texts.
    if (composer_->savePhotoTexts(currentLine(), picTitle_->text(), picDesc_->toPlainText()))
        savePhoto_->setEnabled(false);
}

void PageComposerScreen::savePageTitle()
{
    if (composer_->savePageTitle(pageTitle_->text()))
        savePage_->setEnabled(false);
}

void PageComposerScreen::addPage()
{
    const webprojects::ComposerPage* page = composer_->currentPage();
    // A project without a current page passes 0 as its page number.
    const PageInsertContract::Result r = openChild<PageInsertContract>(
        QStringLiteral("ADDPAGE"), {composer_->projno(), composer_->pageIndex(), page ? page->wsPageNo : 0});
    if (r.quitting || !r.wasChanged || r.wsPageNo <= 0)
        return;
    // The new page is known to the composer only after fillPages(), so its position must be looked
    // up after that. goToPage() selects the first line, and the call after it moves on to the
    // last.
    composer_->fillPages();
    goToPage(composer_->indexOfPage(r.wsPageNo));
    selectLine(composer_->lineCount());
}

void PageComposerScreen::removePage()
{
    // The composer has already settled on the page to show after the removal, so the screen is
    // redrawn without goToPage() and an index.
    if (!composer_->removeCurrentPage())
        return;
    showPageData();
    fillList();
    selectLine(1);
}

} // namespace mb
