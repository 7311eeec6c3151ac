/*
 * Shows the photos of a list of plants as a paged grid of thumbnails, with one photo large beside
 * it. The constructor finds the thumbnail folder and makes the builder that turns the plant lines
 * into entries, but no entry is read until the first show event, when the window has its size.
 * From then on the list grows on two paths: showPage reads as far as the page it needs, and a
 * timer reads the rest bit by bit. Rows count from 1 while entries() counts from 0, so a row is
 * looked up at row - 1. The grid widget calls back through the host methods near the end for
 * counts, details and the large picture.
 */
#include "plantphotos/screens/ListThumbnailsScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoSearch.h"
#include "photostore/ThumbPages.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/ThumbFolderStart.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");

} // namespace

// The order matters: the finder must exist before the pool and the builder, which both use it.
// Until builder_ is made near the end, noOfPics() and entries() must not be called, as they read
// through it.
ListThumbnailsScreen::ListThumbnailsScreen(ScreenContext& context, const ListThumbnailsContract::Args& args,
                                           std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>())
{
    setWindowTitle(QStringLiteral("Thumbnails - ZK604S22"));
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    finder_ = photostore::PhotoFinder::fromSession(s, drives_);
    // As the photo manager finds it, but a lettered folder only on the first
    // drive of its serial: no other drive is tried.
    photostore::ThumbFolderStart how;
    how.lookup.otherDrives = false;
    how.lookup.setupProgram = false;
    thumbFolder_ = photostore::startThumbFolder(*this, *drives_, how).folder;
    build();
    pool_ = plantphotos::thumbnailPool(s, thumbFolder_, finder_);
    // The pool can come back null; the page is then left without one.
    if (pool_) {
        page_->setPool(pool_.get(), &s);
    }
    // The builder gets the folder with a closing slash, so "T:/thumbs" becomes "T:/thumbs/". An
    // empty folder stays empty, since a lone slash would name the root.
    QString folder = thumbFolder_;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    builder_ = std::make_unique<plantphotos::ListThumbsBuilder>(
        s, *finder_, folder, args.texts, QVector<qint64>(args.plantnos.begin(), args.plantnos.end()));
    // The timer drives the idle reading: buildMore starts it again after each part for as long as
    // entries remain.
    building_ = context.clock.timer([this] { buildMore(); });
    resize(800, 600);
    finishInit();
}

// Defined here and not in the header because the header only forward-declares ThumbnailPool, and
// destroying a unique_ptr needs the complete type.
ListThumbnailsScreen::~ListThumbnailsScreen() = default;

void ListThumbnailsScreen::build()
{
    page_ = new photostore::ThumbnailPage(photostore::ThumbClass::Thumbs22, *this, this);
    picture_ = new ViewerPicture(QStringLiteral("Image1"), this);
    picture_->setMinimumSize(200, 150);
    // A click on the large photo switches between the grid view and the full view; with an empty
    // list it does nothing.
    picture_->clicked = [this] {
        if (noOfPics() > 0)
            setView(!maximised_);
    };
    plantDets_ = textBox(this, QStringLiteral("plantDets"), true);
    picfdets_ = textBox(this, QStringLiteral("picfdets"), true);
    picfdets_->setMaximumHeight(60);
    picid_ = shownBox(this, QStringLiteral("PICID"), {});
    widenFor(*picid_, photostore::widestPageText());
    const auto button = [this](const char* name, const char* caption, const char* tip) {
        auto* b = pushButton(this, QString::fromLatin1(name), QString::fromLatin1(caption),
                             QString::fromLatin1(tip));
        return b;
    };
    first_ = button("FIRSTpic", "|<", "Go to first photo");
    prevPage_ = button("PREVpic", "<<", "Previous 20 photos");
    nextPage_ = button("NEXTpic", ">>", "Next 20 photos");
    last_ = button("LASTpic", ">|", "Go to last photo");
    prev_ = button("cmdPrev", "<", "Previous");
    next_ = button("cmdNext", ">", "Next");
    maximise_ = button("cmdMaximise", "[ ]", "Maximise the image ");
    minimise_ = button("cmdMinimise", "_", "Minimise the image and show thumbnails");
    auto* rotateR = button("cmdRotateR", "R>", "Rotate Right");
    auto* rotateL = button("cmdRotateL", "<L", "Rotate left");
    auto* reset = button("cmdReset", "R", "Undo rotation");
    auto* closeButton = button("cmdClose", "Close", "Go back to select another folder");
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    page_->setButtons({prev_, next_, first_, prevPage_, nextPage_, last_});
    // These are hidden together when the list has no photos. Close is left out, so the window can
    // still be closed by its button.
    viewControls_ = {first_,    prevPage_, nextPage_, last_,   picid_,  maximise_,
                     minimise_, prev_,     next_,     rotateL, rotateR, reset};

    connect(first_, &QPushButton::clicked, this, [this] { page(photostore::PageButton::First); });
    connect(prevPage_, &QPushButton::clicked, this, [this] { page(photostore::PageButton::Prev); });
    connect(nextPage_, &QPushButton::clicked, this, [this] { page(photostore::PageButton::Next); });
    connect(last_, &QPushButton::clicked, this, [this] { page(photostore::PageButton::Last); });
    connect(prev_, &QPushButton::clicked, this, [this] {
        // QPixmapCache is shared by the whole application, so this drops the cached pixmaps of
        // other windows as well.
        QPixmapCache::clear();
        page_->step(false);
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        QPixmapCache::clear();
        page_->step(true);
    });
    // Stepping can leave the block on show, and the page then asks for the block holding the new
    // row. In the full view setView runs again afterwards, so that the grid and its page buttons
    // stay hidden whatever the new layout did.
    connect(page_, &photostore::ThumbnailPage::blockNeeded, this, [this](int row) {
        showPage(row);
        if (maximised_)
            setView(true);
    });
    connect(maximise_, &QPushButton::clicked, this, [this] { setView(true); });
    connect(minimise_, &QPushButton::clicked, this, [this] { setView(false); });
    connect(rotateR, &QPushButton::clicked, this, [this] { picture_->setQuarterTurns(1); });
    // Three quarter turns one way end where one turn the other way does: 270 degrees right is 90
    // degrees left.
    connect(rotateL, &QPushButton::clicked, this, [this] { picture_->setQuarterTurns(3); });
    connect(reset, &QPushButton::clicked, this, [this] { picture_->setQuarterTurns(0); });

    auto* side = new QVBoxLayout;
    side->addWidget(plantDets_, 1);
    side->addWidget(picture_, 3);
    side->addWidget(picfdets_);
    auto* bar = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(first_), static_cast<QWidget*>(prevPage_), static_cast<QWidget*>(picid_),
          static_cast<QWidget*>(nextPage_), static_cast<QWidget*>(last_), static_cast<QWidget*>(prev_),
          static_cast<QWidget*>(next_), static_cast<QWidget*>(maximise_), static_cast<QWidget*>(minimise_),
          static_cast<QWidget*>(rotateL), static_cast<QWidget*>(rotateR), static_cast<QWidget*>(reset)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(closeButton);
    auto* box = new QGridLayout(this);
    box->addWidget(page_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    box->addLayout(side, 0, 1);
    box->addLayout(bar, 1, 0, 1, 2);
    box->setColumnStretch(0, 1);
}

// The list is started on the first show only; activated_ keeps a later hide and show from going
// back to page one. It also tells resizeEvent that the grid is ready.
void ListThumbnailsScreen::showEvent(QShowEvent* e)
{
    Screen::showEvent(e);
    if (!activated_) {
        activated_ = true;
        activate();
    }
}

void ListThumbnailsScreen::activate()
{
    // At the starting size of 800 by 600 this leaves 420 by 510 for the grid, after 380 for the
    // side column and 90 for the bar.
    grid_ = photostore::calcRowCol(width() - kSideWidth, height() - kBarHeight);
    page_->setColumns(grid_.cols);
    page_->setBlockSize(grid_.perPage());
    nowShowing_ = 1;
    // The first page and the entry after it: its buttons are then those of
    // the whole list.
    builder_->buildTo(grid_.perPage() + 1);
    if (!builder_->complete())
        building_->start(0);
    // If the whole list is already read, the warning about left-out photos comes here, before the
    // message that there are none to show.
    listBuilt();
    if (noOfPics() == 0) {
        prompter().message(QStringLiteral("There are no photos to match this selection"), kWarning,
                           Icon::Question);
        for (QWidget* w : std::as_const(viewControls_))
            w->hide();
        return;
    }
    page(photostore::PageButton::First);
}

void ListThumbnailsScreen::buildMore()
{
    // buildSome returns true while there is more to read, so each part asks for the next and the
    // event loop runs in between.
    if (builder_->buildSome())
        building_->start(0);
    listBuilt();
    // Only the total can have changed here, as the rows on the page stay the same; the text is set
    // again so that the total keeps up with the list.
    if (noOfPics() > 0)
        picid_->setText(photostore::pageText({page_->showfrom(), page_->showto()}, noOfPics()));
}

// One warning for the photos left out, once the whole list is read.
void ListThumbnailsScreen::listBuilt()
{
    if (!builder_->complete() || built_)
        return;
    // Set before the message opens, so a call that arrives while it is on screen returns at once
    // and the warning is not given twice.
    built_ = true;
    building_->stop();
    if (const QString w = plantphotos::badPicsWarning(builder_->list().badPicCount); !w.isEmpty())
        prompter().message(w, kWarning, Icon::Question);
}

void ListThumbnailsScreen::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    // The activated_ test must come first: a resize can arrive before the first show, when the
    // grid has not been worked out.
    if (!activated_ || noOfPics() == 0)
        return;
    // The photo is remembered by picno, because the new grid may hold a different number of rows
    // to a page and so start its pages elsewhere.
    const qint64 picno = entries().value(nowShowing_ - 1).picno;
    grid_ = photostore::calcRowCol(width() - kSideWidth, height() - kBarHeight);
    page_->setColumns(grid_.cols);
    page_->setBlockSize(grid_.perPage());
    showPage(nowShowing_);
    for (int i = 0; i < entries().size(); ++i)
        if (entries()[i].picno == picno) {
            // Only a row on the page now shown is clicked. The search stops at the first entry
            // with this picno, even if the photo occurs again further down.
            if (i + 1 >= page_->showfrom() && i + 1 <= page_->showto())
                page_->click(i + 1);
            break;
        }
}

void ListThumbnailsScreen::showPage(int row)
{
    // The page and the entry after it are read before it is laid out.
    builder_->buildTo(photostore::blockStart(row, grid_.perPage()) + grid_.perPage());
    listBuilt();
    page_->showBlock(row, [this](int r) {
        const QString& file = entries()[r - 1].thumbFile;
        // The tile is given the bare file name. Without a slash lastIndexOf gives -1, so mid(0)
        // returns the whole text.
        return file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
    });
    for (int r = page_->showfrom(); r <= page_->showto(); ++r) {
        const plantphotos::ListThumb& e = entries()[r - 1];
        if (photostore::ThumbTile* t = page_->tile(r))
            t->setExtra(e.plantText);
        // STRPIC in place of a file name marks a picture held in the photo record itself, so it is
        // read from there and handed to the tile. If the record cannot be read, the tile is left
        // as it was.
        if (e.thumbFile == u"STRPIC")
            if (const auto photo = photostore::readPhoto(session(), e.picno))
                page_->setStoredPicture(r, photo->strpic);
    }
    picid_->setText(photostore::pageText({page_->showfrom(), page_->showto()}, noOfPics()));
}

void ListThumbnailsScreen::page(photostore::PageButton which)
{
    QPixmapCache::clear();
    if (which == photostore::PageButton::Last) {
        // The last page is known only once the whole list is read; otherwise noOfPics() would be
        // the count so far and Last would stop short. This runs to the end without returning to
        // the event loop.
        while (builder_->buildSome()) {
        }
        listBuilt();
    }
    const auto m = photostore::pressPageButton(prompter(), which, {page_->showfrom(), page_->showto()},
                                               noOfPics(), grid_.perPage());
    // An empty result means there is no page to move to, and the present page and selection stay.
    if (!m)
        return;
    showPage(m->page->showfrom);
    page_->click(m->select);
}

// Only the grid, the plant details and the page buttons give way to the large photo. The
// single-step and turning buttons stay, so photos can be stepped through at full size.
void ListThumbnailsScreen::setView(bool full)
{
    maximised_ = full;
    page_->setVisible(!full);
    plantDets_->setVisible(!full);
    for (QWidget* w :
         {static_cast<QWidget*>(first_), static_cast<QWidget*>(prevPage_), static_cast<QWidget*>(nextPage_),
          static_cast<QWidget*>(last_), static_cast<QWidget*>(picid_)})
        w->setVisible(!full);
    maximise_->setEnabled(!full);
    minimise_->setEnabled(full);
}

// Gives 0 for a row outside the list and also for a row whose picture is in its record, so a
// caller cannot tell these two apart.
qint64 ListThumbnailsScreen::picnoOf(int row) const
{
    if (row < 1 || row > noOfPics() || entries()[row - 1].thumbFile == u"STRPIC")
        return 0;
    return entries()[row - 1].picno;
}

// Unlike picnoOf this makes no range check: the row must be from 1 to noOfPics().
photostore::Thumbs22Row ListThumbnailsScreen::entry(int row) const
{
    const plantphotos::ListThumb& e = entries().at(row - 1);
    return {e.picno, e.plantText, e.recno, e.plantno};
}

void ListThumbnailsScreen::showLarge(const QImage& image)
{
    // Turning belongs to the photo being viewed, so each new one starts upright.
    picture_->setQuarterTurns(0);
    if (image.isNull())
        picture_->showNothing();
    else
        picture_->showImage(image);
}

void ListThumbnailsScreen::showLargeFile(const QString& localFile)
{
    picture_->setQuarterTurns(0);
    picture_->showFile(localFile);
}

void ListThumbnailsScreen::setPlantDets(const QString& text)
{
    plantDets_->setPlainText(text);
}

void ListThumbnailsScreen::setPicfDets(const QString& text)
{
    picfdets_->setPlainText(text);
}

photostore::PhotoFile ListThumbnailsScreen::findPhoto(const photostore::PhotoRecord& photo)
{
    // One notice, naming the photo drive, once the file is not at its own
    // place; not one for each further drive tried.
    const QString drive = session().photodrive.trimmed();
    // The notice lives in this local, so it is taken down when the search returns, found or not.
    // With a photo drive of "P:" it names P; with a blank one it names the first letter tried.
    std::unique_ptr<PassingNotice> notice;
    return finder_->find(photo, [&](QChar letter, photostore::PhotoFile::Where) {
        if (!notice)
            notice = prompter().showWhile(photostore::searchingNotice(drive.isEmpty() ? letter : drive.at(0)),
                                          QStringLiteral("Please wait"), Icon::Information);
    });
}

ScreenFactory ListThumbnailsScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    // The lambda holds its own share of the drive table, which keeps the table alive for as long
    // as the factory exists.
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ListThumbnailsScreen>(context, ListThumbnailsContract::Args::fromMap(args),
                                                      drives, parent);
    };
}

} // namespace mb
