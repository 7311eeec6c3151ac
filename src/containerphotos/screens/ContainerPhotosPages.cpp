// The container photo browser's photo list, its pages of thumbnails and the
// large photo: stepping, enlarging, turning and playing.
#include "containerphotos/screens/ContainerPhotosScreen.h"

#include "frame/Session.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/StoredPicture.h"
#include "photostore/screens/Thumbs05.h"
#include "plantdata/Media.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mb::containerphotos {

namespace {

const QString kWarning = QStringLiteral("Warning");

} // namespace

// The chosen line counted from 1, or 0 for none. The "None" line of an empty list also gives 0,
// because 1 is above the count.
int ContainerPhotosScreen::chosenLine() const
{
    const int r = pics_->currentRow() + 1;
    return r >= 1 && r <= noOfPics() ? r : 0;
}

// Points into listing_, so the result must not be kept across fillpics, which replaces the list.
const ListedPhoto* ContainerPhotosScreen::chosen() const
{
    const int r = chosenLine();
    return r > 0 ? &listing_.photos.at(r - 1) : nullptr;
}

// Reads the list again for the chosen fill and the containers in pots_, then shows either the
// thumbnails or the empty message. Called with first false, it leaves the page and large photo to
// the caller, as refreshJob needs.
void ContainerPhotosScreen::fillpics(bool first)
{
    QVector<qint64> containers;
    for (const PickLine& l : std::as_const(pots_))
        containers << l.key;
    listing_ = listPhotos(session(), chosenFill(), containers, thumbFolder_);
    {
        const QSignalBlocker block(pics_);
        pics_->clear();
        // This line stands for no photo, so the widget's row count can be 1 while listing_ is
        // empty.
        if (listing_.photos.isEmpty())
            pics_->addItem(QStringLiteral("None"));
        for (const ListedPhoto& p : std::as_const(listing_.photos)) {
            pics_->addItem(p.text);
            pics_->item(pics_->count() - 1)->setToolTip(p.text);
        }
        pics_->setCurrentRow(0);
    }
    const bool none = listing_.photos.isEmpty();
    spaceMsg_->setVisible(none && !maximised_);
    page_->setVisible(!none && !maximised_);
    if (listing_.missing > 0)
        prompter().message(missingText(listing_.missing), kWarning, Icon::Question);
    if (first)
        firstPage();
}

void ContainerPhotosScreen::setNavVisible(bool on)
{
    // While enlarged, controls that belong to the normal view stay hidden even when navigation is
    // switched on.
    for (QWidget* w : std::as_const(navigation_))
        w->setVisible(on && !(maximised_ && whenNormal_.contains(w)));
}

// Builds the block of thumbnails that holds the given line, without choosing a photo; callers
// follow it with choose or listClick's own handling.
void ContainerPhotosScreen::showPage(int row)
{
    page_->setBlockSize(grid_.perPage());
    page_->setColumns(grid_.cols);
    if (auto* g = qobject_cast<QGridLayout*>(page_->layout())) {
        g->setHorizontalSpacing(2 + grid_.colPadding);
        g->setVerticalSpacing(10 + grid_.rowPadding);
        g->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    page_->showBlock(
        row, [this](int r) { return QFileInfo(listing_.photos.at(r - 1).thumb).fileName(); },
        [this](int r) { return tilePicture(r); });
    for (int r = page_->showfrom(); r <= page_->showto(); ++r)
        if (photostore::ThumbTile* t = page_->tile(r)) {
            // A tile that already has the new name is not found under the old one, so renaming it
            // twice does no harm.
            if (auto* extra = t->findChild<QLineEdit*>(QStringLiteral("extra")))
                extra->setObjectName(QStringLiteral("tnfilename"));
            t->setExtra(listing_.photos.at(r - 1).fname);
        }
    picid_->setText(photostore::pageText({page_->showfrom(), page_->showto()}, noOfPics()));
    setNavVisible(true);
    page_->setVisible(!maximised_);
}

QImage ContainerPhotosScreen::tilePicture(int row) const
{
    // A stored picture comes before the kind. If its record can't be read, the kind decides after
    // all.
    const ListedPhoto& p = listing_.photos.at(row - 1);
    if (p.stored)
        if (const auto record = photostore::readPhoto(session(), p.picno))
            return photostore::decodeStoredPicture(record->strpic);
    if (p.kind == u"M")
        return photostore::playVideoTile();
    if (p.kind == u"W")
        return photostore::internetTile();
    if (p.kind == u"L")
        return {}; // the pool reads or makes it off the window's thread
    return QFileInfo::exists(p.thumb) ? imaging::readPicture(p.thumb) : QImage();
}

// Gives the photo number just for the lines tilePicture leaves blank for the pool; 0 means that no
// picture is to come from there.
qint64 ContainerPhotosScreen::picnoOf(int row) const
{
    if (row < 1 || row > noOfPics())
        return 0;
    const ListedPhoto& p = listing_.photos.at(row - 1);
    return p.kind == u"L" && !p.stored ? p.picno : 0;
}

bool ContainerPhotosScreen::showRow(int row)
{
    if (row < 1 || row > noOfPics())
        return false;
    // Otherwise the turn given to the photo before would carry over to this one.
    image_->setQuarterTurns(0);
    const photostore::Thumbs05Large large = photostore::thumbs05Large(
        photostore::readPhoto(session(), listing_.photos.at(row - 1).picno), false, finder());
    // A photo that isn't located leaves the last path standing, and showDetails passes on what is
    // here.
    if (!large.located.isEmpty())
        cPaxFna_ = large.located;
    if (!large.image.isNull())
        image_->showImage(large.image);
    else if (large.file.isEmpty() || !image_->showFile(large.file))
        image_->showNothing();
    // Leaves before the list moves, so its highlight stays where it was.
    if (!large.chosen())
        return false;
    const QSignalBlocker block(pics_);
    pics_->setCurrentRow(row - 1);
    return true;
}

// Goes through the page's own click, so the line should be on the page shown; callers turn to that
// page first.
void ContainerPhotosScreen::choose(int row)
{
    page_->click(row);
}

void ContainerPhotosScreen::firstPage()
{
    if (listing_.photos.isEmpty()) {
        nowShowing_ = 0;
        page_->showBlock(1, {});
        picid_->clear();
        setNavVisible(false);
        image_->showNothing();
        return;
    }
    showPage(1);
    choose(1);
}

// Shows the photo of a list line, turning the page only when no tile on it has that photo number.
void ContainerPhotosScreen::listClick(int line)
{
    if (line < 1 || line > noOfPics())
        return;
    const ListedPhoto& p = listing_.photos.at(line - 1);
    const auto showVideo = [this, line] {
        nowShowing_ = line;
        image_->setQuarterTurns(0);
        image_->showImage(photostore::playVideoTile(400));
    };
    int x = 0;
    for (int r = page_->showfrom(); r <= page_->showto() && x == 0; ++r)
        if (r >= 1 && r <= noOfPics() && listing_.photos.at(r - 1).picno == p.picno && page_->tile(r))
            x = r;
    if (x == 0) {
        showPage(line);
        x = line;
    }
    // A video puts its placeholder straight into the large view and sets nowShowing_ itself,
    // without a tile click.
    if (p.kind == u"M")
        showVideo();
    else
        choose(x);
    if (!photostore::readPhoto(session(), p.picno))
        prompter().message(QStringLiteral("Not Found in PICHEADS"), kWarning, Icon::Question);
}

void ContainerPhotosScreen::pageButton(photostore::PageButton which)
{
    if (which == photostore::PageButton::First || noOfPics() == 0) {
        firstPage();
        return;
    }
    const auto m = photostore::pressPageButton(prompter(), which, {page_->showfrom(), page_->showto()},
                                               noOfPics(), grid_.perPage());
    // No move came back, so the page and photo stay.
    if (!m)
        return;
    showPage(m->page->showfrom);
    choose(m->select);
}

void ContainerPhotosScreen::stepPhoto(bool forward)
{
    // Stepping stops at both ends: at 5 of 5, forward gives 6 and nothing happens. From 0, forward
    // reaches the first photo.
    const int to = nowShowing_ + (forward ? 1 : -1);
    if (noOfPics() == 0 || to < 1 || to > noOfPics())
        return;
    if (to < page_->showfrom() || to > page_->showto())
        showPage(to);
    choose(to);
}

void ContainerPhotosScreen::setMaximised(bool on)
{
    // Set first, because setNavVisible reads it.
    maximised_ = on;
    for (QWidget* w : std::as_const(whenNormal_))
        w->setVisible(!on);
    const bool none = listing_.photos.isEmpty();
    // Follows the loop so that these two end up by their own rule: the page when there are photos,
    // the message when there are none.
    page_->setVisible(!on && !none);
    spaceMsg_->setVisible(!on && none);
    if (!on)
        setNavVisible(!none);
    maximise_->setEnabled(!on);
    minimise_->setEnabled(on);
}

void ContainerPhotosScreen::imageClicked()
{
    const ListedPhoto* p = chosen();
    if (!p)
        return;
    const std::optional<photostore::PhotoRecord> record = photostore::readPhoto(session(), p->picno);
    if (!record) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    if (record->kind() == photostore::PhotoKind::Video) {
        playVideo(p->picno);
        return;
    }
    // For photos that aren't videos, a click enlarges and the next one restores.
    setMaximised(!maximised_);
}

void ContainerPhotosScreen::playVideo(qint64 picno)
{
    plantdata::playPhotoVideo(session(), prompter(), services_.launcher, *drives_, picno);
}

void ContainerPhotosScreen::regrid()
{
    // The window can be sized before its widgets are made.
    if (!image_ || !first_ || !pics_)
        return;
    // Settles pending layout changes first, so the positions measured below are the current ones.
    if (layout())
        layout()->activate();
    const QSize area =
        tileArea(width(), pics_->mapTo(this, QPoint(pics_->width(), 0)).x(),
                 image_->mapTo(this, QPoint(0, image_->height())).y(), first_->mapTo(this, QPoint(0, 0)).y());
    const photostore::Grid g = photostore::calcRowCol(area.width(), area.height());
    // A resize that gives the same rows and columns ends here, without rebuilding tiles.
    if (g == grid_)
        return;
    grid_ = g;
    if (noOfPics() == 0)
        return;
    const int now = std::clamp(nowShowing_, 1, noOfPics());
    showPage(now);
    choose(now);
}

// Refills the list after a change made elsewhere and tries to keep the user's place, falling back
// to the first page.
void ContainerPhotosScreen::refreshJob()
{
    const int before = noOfPics();
    fillpics(false);
    const int count = noOfPics();
    const int per = grid_.perPage();
    const int from = page_->showfrom();
    // Reads and clears the flag in one step, so one deletion doesn't affect the next refresh.
    const bool deleted = std::exchange(detailsDeleted_, false);
    if (count == 0) {
        firstPage();
        return;
    }
    // After a deletion the page stays if it is still full: from 11 with 10 a page, 21 <= 21 keeps
    // it at 21 photos, but 20 photos go to the first page. Without one, an unchanged count keeps
    // the photo's page.
    if (deleted ? from + per <= count : count == before) {
        showPage(deleted ? from : std::clamp(nowShowing_, 1, count));
        if (nowShowing_ >= page_->showfrom() && nowShowing_ <= page_->showto())
            choose(nowShowing_);
        else
            firstPage();
        return;
    }
    firstPage();
}

} // namespace mb::containerphotos
