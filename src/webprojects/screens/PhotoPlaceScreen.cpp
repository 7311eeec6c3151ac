/*
 * Lets the user page through a web project and pick the spot where a new photo should go. A
 * PageComposer supplies the pages and photos, showPage copies the current page into the widgets,
 * and the thumbnail grid calls back into the screen for each photo's details. A placement button
 * turns the selection into a page, a seq and a side, which are returned as the result; the photo
 * itself is not written here. Adding a page is the exception, as it goes to the database at once.
 */
#include "webprojects/screens/PhotoPlaceScreen.h"

#include "frame/HelpTexts.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "photostore/ThumbFolder.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/WebThumbs.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/WebHeader.h"
#include "webprojects/WebTables.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace mb {

using webprojects::PlaceButton;

namespace {

// Gives an empty text both when the session has no system database and when the code is not found,
// so a missing note leaves its box blank and the screen still opens.
QString noteOf(const Session& s, const QString& code)
{
    if (!s.hasSystem())
        return {};
    const auto row = help::findMessage(s.system(), code);
    return row ? row->mesage : QString();
}

} // namespace

// A null drive table is replaced by an empty one, so drives_ can be dereferenced further down
// without a check.
PhotoPlaceScreen::PhotoPlaceScreen(ScreenContext& context, std::shared_ptr<const volumes::DriveTable> drives,
                                   const PhotoPlaceContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<const volumes::DriveTable>())
{
    setWindowTitle(QStringLiteral("Insert a new image - ZK100S74"));
    Session& s = session();
    auto* projName = new QLabel(this);
    projName->setObjectName(QStringLiteral("ProjName"));
    // A project that can't be read leaves the label empty and does not stop the screen.
    if (const auto p = webprojects::readProjectNo(s.data(), args.projno))
        projName->setText(QStringLiteral("Web Project: ") + p->websitecd.trimmed());
    firstPage_ = pushButton(this, QStringLiteral("FIRSTpage"), QStringLiteral("|<"));
    prevPage_ = pushButton(this, QStringLiteral("PREVpage"), QStringLiteral("<"));
    nextPage_ = pushButton(this, QStringLiteral("NEXTpage"), QStringLiteral(">"));
    lastPage_ = pushButton(this, QStringLiteral("LASTpage"), QStringLiteral(">|"));
    pageId_ = shownBox(this, QStringLiteral("PageID"), {});
    // Sized for the widest label there can be, so the text still fits as the user moves from page
    // to page.
    widenFor(*pageId_, webprojects::widestPageLabel());
    // The page buttons give the label the room it needs, not the window.
    for (QPushButton* b : {firstPage_, prevPage_, nextPage_, lastPage_})
        narrowToCaption(*b);
    pageDesc_ = shownBox(this, QStringLiteral("PageDesc"), {});
    // The grid gets this screen as its host, and the host methods read pages_, which does not
    // exist yet. The grid must therefore not be asked to show anything until pages_ is made below.
    grid_ = new photostore::ThumbnailPage(photostore::ThumbClass::Thumbs74, *this, this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(grid_);
    scroll->setWidgetResizable(true);
    picfdets_ = shownBox(this, QStringLiteral("picfdets"), {});
    auto* tnPath = shownBox(this, QStringLiteral("TNpath"), {});
    auto* note1 = new QPlainTextEdit(noteOf(s, QStringLiteral("ZK100S7401")), this);
    note1->setObjectName(QStringLiteral("mesage"));
    note1->setReadOnly(true);
    auto* note2 = new QPlainTextEdit(noteOf(s, QStringLiteral("ZK100S7402")), this);
    note2->setObjectName(QStringLiteral("mesage2"));
    note2->setReadOnly(true);
    before_ = pushButton(this, QStringLiteral("cmdInsertBefore"), QStringLiteral("Insert Before"));
    after_ = pushButton(this, QStringLiteral("cmdInsertAfter"), QStringLiteral("Insert After"));
    atTop_ = pushButton(this, QStringLiteral("cmdAddTop"), QStringLiteral("Add at top"));
    atEnd_ = pushButton(this, QStringLiteral("cmdAddEnd"), QStringLiteral("Add at End"));
    auto* newPage = pushButton(this, QStringLiteral("cmdAddPage"), QStringLiteral("Add New Page"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);

    auto* g = new QGridLayout(this);
    g->addWidget(projName, 0, 0, 1, 2);
    auto* pagesRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{firstPage_, prevPage_, pageId_, nextPage_, lastPage_})
        pagesRow->addWidget(w);
    g->addLayout(pagesRow, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Page Desc"), this), 2, 0);
    g->addWidget(pageDesc_, 2, 1);
    g->addWidget(scroll, 3, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Image Name"), this), 4, 0);
    g->addWidget(picfdets_, 4, 1);
    g->addWidget(tnPath, 5, 0, 1, 2);
    g->addWidget(note1, 6, 0);
    g->addWidget(note2, 6, 1);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{before_, after_, atTop_, atEnd_, newPage, closeButton})
        buttons->addWidget(w);
    g->addLayout(buttons, 7, 0, 1, 2);

    // Thumbnails are made only into a folder that is there.
    thumbPath_ = photostore::thumbnailFolder(s, *drives_);
    // The default folder is used only when the session names none. Either way the path is shown to
    // the user, even if no such folder exists.
    if (thumbPath_.isEmpty())
        thumbPath_ = photostore::defaultThumbnailFolder(s);
    tnPath->setText(QStringLiteral("Thumbnail folder: ") + QDir::toNativeSeparators(thumbPath_));
    if (QFileInfo(thumbPath_).isDir()) {
        photostore::ThumbnailSetup setup;
        setup.folder = thumbPath_;
        setup.finder = photostore::PhotoFinder::fromSession(s, drives_);
        setup.types = photostore::ImageTypes::fromDatabase(s.data());
        pool_ = std::make_unique<photostore::ThumbnailPool>(setup);
        // The grid gets a plain pointer while pool_ keeps ownership. Without the folder this step
        // is skipped and the grid works with no pool.
        grid_->setPool(pool_.get(), &s);
    }

    pages_ = std::make_unique<webprojects::PageComposer>(s, prompter(), args.projno);
    const int index = pages_->indexOfPage(args.wsPageNo);
    // An index of 1 or less needs no move, so a wsPageNo that does not lead to a later page leaves
    // the composer where it started.
    if (index > 1)
        pages_->goToPage(index);
    // Needs both the widgets and pages_, so it can't move further up.
    showPage();

    // The target is worked out at the click and not when connecting, so it follows the current
    // page: on page 3 of 5 these four buttons lead to 1, 2, 4 and 5.
    connect(firstPage_, &QPushButton::clicked, this, [this] { goToPage(1); });
    connect(prevPage_, &QPushButton::clicked, this, [this] { goToPage(pages_->pageIndex() - 1); });
    connect(nextPage_, &QPushButton::clicked, this, [this] { goToPage(pages_->pageIndex() + 1); });
    connect(lastPage_, &QPushButton::clicked, this, [this] { goToPage(pages_->pageCount()); });
    connect(before_, &QPushButton::clicked, this, [this] { place(PlaceButton::InsertBefore); });
    connect(after_, &QPushButton::clicked, this, [this] { place(PlaceButton::InsertAfter); });
    connect(atTop_, &QPushButton::clicked, this, [this] { place(PlaceButton::AtTop); });
    connect(atEnd_, &QPushButton::clicked, this, [this] { place(PlaceButton::AtEnd); });
    connect(newPage, &QPushButton::clicked, this, &PhotoPlaceScreen::addPage);
    // A button's clicked signal answers only to the left mouse button, so right presses have to be
    // caught by an event filter.
    for (QPushButton* b : {before_, after_, atTop_, atEnd_})
        b->installEventFilter(this);
    finishInit();
}

// Defined here, where the full types of the objects owned by pool_ and pages_ are known.
PhotoPlaceScreen::~PhotoPlaceScreen() = default;

ScreenFactory PhotoPlaceScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    // The lambda holds its own share of the drive table, so the table lives as long as the factory
    // does.
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoPlaceScreen>(context, drives, PhotoPlaceContract::Args::fromMap(args),
                                                  parent);
    };
}

bool PhotoPlaceScreen::eventFilter(QObject* watched, QEvent* e)
{
    // A right click on a placement button leaves the program, writing nothing.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton &&
        (watched == before_ || watched == after_ || watched == atTop_ || watched == atEnd_)) {
        quitProgram();
        // Returning true keeps the press from the button itself; other events go on to the base
        // class.
        return true;
    }
    return Screen::eventFilter(watched, e);
}

// Gives 0 for a row without a photo and for a photo whose tile is of another kind than a
// thumbnail. The webTile flags must match those in showPage, or the grid would be given numbers
// for tiles drawn as something else.
qint64 PhotoPlaceScreen::picnoOf(int row) const
{
    const webprojects::ComposerPhoto* p = pages_->photoAt(row);
    return p && photostore::webTile(p->oleflag, false, true) == photostore::WebTile::Thumbnail ? p->picno : 0;
}

// The page buttons and addPage come through here, so the widgets are redrawn after each move of
// the composer.
void PhotoPlaceScreen::goToPage(int index)
{
    pages_->goToPage(index);
    showPage();
}

void PhotoPlaceScreen::showPage()
{
    // A choice belongs to its page: another page starts without one.
    selPicSeq_ = 0;
    nowShowing_ = 0;
    picfdets_->clear();
    pageDesc_->setText(pages_->pageTitle());
    const webprojects::PageButtons b = webprojects::pageButtons(pages_->pageIndex(), pages_->pageCount());
    firstPage_->setEnabled(b.first);
    prevPage_->setEnabled(b.prev);
    nextPage_->setEnabled(b.next);
    lastPage_->setEnabled(b.last);
    pageId_->setText(b.label);
    // An empty page has no photo to go beside and no last one to follow, so three of the placement
    // buttons are switched off. Add at top stays on, which leaves a way to place the first photo.
    const bool photos = pages_->noOfPics() > 0;
    before_->setEnabled(photos);
    after_->setEnabled(photos);
    atEnd_->setEnabled(photos);
    // The name and the picture of a tile are chosen by the same webTile call, so they agree on its
    // kind. Both callbacks use the photo pointer unchecked and so rely on being asked only for
    // rows that hold a photo.
    grid_->showBlock(
        1,
        [this](int r) {
            const webprojects::ComposerPhoto* p = pages_->photoAt(r);
            return photostore::webTileName(p->picno, photostore::webTile(p->oleflag, false, true));
        },
        [this](int r) {
            const webprojects::ComposerPhoto* p = pages_->photoAt(r);
            // The folder and the file name are joined with nothing in between, so thumbPath_ has
            // to end in a separator.
            return photostore::webTilePicture(photostore::webTile(p->oleflag, false, true),
                                              thumbPath_ + photostore::thumbnailFileName(p->picno));
        });
}

std::optional<photostore::Thumbs74Photo> PhotoPlaceScreen::thumbs74Photo(int row) const
{
    const webprojects::ComposerPhoto* p = pages_->photoAt(row);
    if (!p)
        return std::nullopt;
    return photostore::Thumbs74Photo{p->seq, p->fileName, p->picftype};
}

// This text is more than display: place takes an empty box to mean that no photo is selected.
void PhotoPlaceScreen::setPicfDets(const QString& text)
{
    picfdets_->setText(text);
}

void PhotoPlaceScreen::place(PlaceButton button)
{
    // Without a current page there is no wsPageNo to return, so the user is told and the dialog
    // stays open.
    const webprojects::ComposerPage* page = pages_->currentPage();
    if (!page) {
        prompter().message(QStringLiteral("ERROR:- Invalid Page Number"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    QVector<qint64> seqs;
    for (const webprojects::ComposerPhoto& p : pages_->photos())
        seqs << p.seq;
    // A selection counts only while the image box has text. With selPicSeq_ at 7 and the box
    // empty, 0 is passed, the same as with no selection, and the button decides whether a place
    // can still be found.
    const auto choice = webprojects::placeChoice(seqs, picfdets_->text().isEmpty() ? 0 : selPicSeq_, button);
    // No choice means the button needed a selected photo; the dialog stays open so the user can
    // click one and try again.
    if (!choice) {
        prompter().message(QStringLiteral("Click on a thumbnail before using this button"),
                           QStringLiteral("Information"), Icon::Information);
        return;
    }
    PhotoPlaceContract::Result r;
    r.wsPageNo = page->wsPageNo;
    r.seq = choice->seq;
    r.before = choice->before;
    // Set before accept, which closes the dialog and lets the caller go on with the result.
    setResults(r);
    accept();
}

void PhotoPlaceScreen::addPage()
{
    // Checked before the insert, so a read-only session leaves the pages and the display as they
    // were.
    if (refuseReadOnly(session(), prompter()))
        return;
    webprojects::addPageAtEnd(session().data(), pages_->projno(), webprojects::kNewPageTitle);
    // The composer's page list must be read again before pageCount is asked, or the count would
    // leave out the new page. With 4 pages before, it becomes 5 and the screen moves to page 5.
    // The new page stays even if the user then closes without placing a photo.
    pages_->fillPages();
    goToPage(pages_->pageCount());
}

} // namespace mb
