// The garden photo browser's photo list, its grid of thumbnails and the
// large picture.
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "gardenphotos/screens/GardenPhotoBrowserScreen.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/StoredPicture.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/Thumbs05.h"
#include "plantdata/Media.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mb {

using gardenphotos::AreaPhotoRow;

// Builds list_ from the chosen gardener, areas and season, and keeps three views of it in step:
// the text list, the page of thumbnails and the large picture. fillpics makes the rows and
// normally ends in firstPic; showPage draws a block of tiles and page_->click selects one.
// listClick goes from the text list to the page, while showRow brings a row into the large picture
// and the text list. Rows count from 1 and the list widget from 0, and nowShowing_ holds the
// current row. The visibility methods combine maximised_, the row count and the all-areas tick.
void GardenPhotoBrowserScreen::initpics()
{
    list_ = {};
    // Keeps clearing and refilling the widget from sending selection signals while list_ is
    // already empty.
    const QSignalBlocker block(picsindx_);
    picsindx_->clear();
    // The widget then has one line while list_ has no rows, so its count must not be used as the
    // number of photos.
    picsindx_->addItem(QStringLiteral("None"));
}

// Each early return first runs empty, so no rows or picture of the former area stay on view. A
// gardener or area out of range is told to the user; a placeholder or an empty choice of areas is
// not.
void GardenPhotoBrowserScreen::fillpics()
{
    Session& s = session();
    const int gr = gardenerRow();
    const int ar = areaRow();
    auto empty = [this] {
        initpics();
        page_->showBlock(1, {});
        setviznavbutts(false);
        image1_->showNothing();
        spaceMsg_->show();
    };
    if (gr < 1 || gr > gardeners_.size()) {
        empty();
        prompter().message(QStringLiteral("Select a Gardener"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    if (ar < 1 || ar > areas_.size()) {
        empty();
        prompter().message(QStringLiteral("Select a Garden Area"), QStringLiteral("Warning"), Icon::Question);
        return;
    }
    if (grnoAt(gr) == 0 || holdsOnlyPlaceholder(s, areas_)) {
        empty();
        return;
    }
    const gardenphotos::AreaChoice choice = gardenphotos::areasToCover(s, areas_, ar, allGnas_->isChecked());
    if (choice.areas.isEmpty()) {
        empty();
        return;
    }
    gardenphotos::DateRange range;
    // The first season entry sets no dates. Entry 3 in the box has index 2, becomes season 3 and
    // reads seasons_.at(2).
    const int season = seasonsx_->currentIndex() + 1;
    if (season > 1 && season <= seasons_.size())
        range = {seasons_.at(season - 1).from, seasons_.at(season - 1).to};
    list_ = gardenphotos::buildAreaPhotoList(s, grnoAt(gr), choice, range, thumbFolder_);
    spaceMsg_->setVisible(list_.noOfPics() == 0);
    if (list_.missing > 0)
        prompter().message(gardenphotos::missingPhotosText(list_.missing), QStringLiteral("Warning"),
                           Icon::Question);
    {
        const QSignalBlocker block(picsindx_);
        picsindx_->clear();
        if (list_.rows.isEmpty())
            picsindx_->addItem(QStringLiteral("None"));
        for (const AreaPhotoRow& r : std::as_const(list_.rows))
            picsindx_->addItem(r.text);
    }
    if (view() == gardenphotos::SeasonView::Seasons) {
        QVector<qint64> areas;
        for (const gardenphotos::AreaRef& a : choice.areas)
            areas << a.gnareacd;
        // Counted over the same areas as the list, so the figures beside the seasons follow the
        // all-areas tick.
        gardenphotos::showAreaCounts(seasons_, seasonTable_, areas);
        showSeasons();
    }
    // Callers that set initCycle_ choose the row themselves afterwards; going to the first photo
    // here would lose their place.
    if (!initCycle_)
        firstPic();
}

QString GardenPhotoBrowserScreen::tileName(int row) const
{
    const AreaPhotoRow r = list_.at(row);
    return QFileInfo(r.picture).fileName();
}

// The order of the tests matters. A stored picture wins over the tile names, and when its record
// is missing or holds no picture the row falls through to the later tests. Reading a file comes
// last, once the special tiles and blank rows are ruled out.
QImage GardenPhotoBrowserScreen::tilePicture(int row) const
{
    const AreaPhotoRow r = list_.at(row);
    if (r.kind == AreaPhotoRow::Kind::Separator)
        return photostore::separatorTile();
    if (r.stored)
        if (const auto record = photostore::readPhoto(session(), r.picno);
            record && !record->strpic.isEmpty())
            return photostore::decodeStoredPicture(record->strpic);
    if (r.picture == gardenphotos::kVideoTile)
        return photostore::playVideoTile();
    if (r.picture == gardenphotos::kInternetTile)
        return photostore::internetTile();
    if (r.madeOnDemand || r.picture.isEmpty())
        return {}; // the pool's result fills it, or the tile stays blank
    return imaging::readPicture(r.picture);
}

// The counterpart of the blank result in tilePicture: only rows whose thumbnail is made on demand
// give their number; the rest give 0.
qint64 GardenPhotoBrowserScreen::picnoOf(int row) const
{
    const AreaPhotoRow r = list_.at(row);
    return r.madeOnDemand ? r.picno : 0;
}

// row may be any row of the wanted page, as nudge and listClick pass it. The bounds are therefore
// read back from page_ after showBlock and not worked out here.
void GardenPhotoBrowserScreen::showPage(int row)
{
    page_->setColumns(grid_.cols);
    page_->setBlockSize(grid_.perPage());
    page_->showBlock(
        row, [this](int r) { return tileName(r); }, [this](int r) { return tilePicture(r); });
    for (int r = page_->showfrom(); r <= page_->showto(); ++r)
        if (photostore::ThumbTile* t = page_->tile(r)) {
            t->setExtra(list_.at(r).fname);
            // Tiles drawn while the picture is maximised must stay hidden, for instance when
            // paging in the large view.
            t->setVisible(!maximised_);
        }
    picid_->setText(photostore::pageText({page_->showfrom(), page_->showto()}, list_.noOfPics()));
    setviznavbutts(list_.noOfPics() > 0);
}

// Also the way to show an empty list: it clears the page and picture and selects the "None" line.
void GardenPhotoBrowserScreen::firstPic()
{
    if (list_.noOfPics() == 0) {
        page_->showBlock(1, {});
        setviznavbutts(false);
        image1_->showNothing();
        picsindx_->setCurrentRow(0);
        return;
    }
    nowShowing_ = 0;
    showPage(1);
    page_->click(1);
    // showRow sets the text list only for photos, so a list that starts with a separator needs its
    // first line selected here.
    if (!list_.at(1).isPhoto())
        picsindx_->setCurrentRow(0);
}

// pressPageButton decides whether the move is possible and gives the new page and the row to
// select; no result means nothing moves. First goes through firstPic, which also handles a leading
// separator.
void GardenPhotoBrowserScreen::movePage(photostore::PageButton button)
{
    const auto m = photostore::pressPageButton(prompter(), button, {page_->showfrom(), page_->showto()},
                                               list_.noOfPics(), grid_.perPage());
    if (!m)
        return;
    if (button == photostore::PageButton::First) {
        firstPic();
        return;
    }
    showPage(m->page->showfrom);
    page_->click(m->select);
}

// Looks for the photo among the tiles on view before turning the page, so a click on the same page
// does not redraw it. Videos, type "M", get the play tile directly and are not clicked on the
// page.
void GardenPhotoBrowserScreen::listClick(int row)
{
    const AreaPhotoRow r = list_.at(row);
    if (r.kind == AreaPhotoRow::Kind::Separator) {
        image1_->showImage(photostore::separatorTile(400));
        nowShowing_ = row;
        return;
    }
    if (!r.isPhoto())
        return;
    // The test on t keeps an empty page, whose bounds may start at 0, from being read as a row.
    for (int t = page_->showfrom(); t <= page_->showto() && t >= 1; ++t)
        if (list_.at(t).picno == r.picno && page_->tile(t)) {
            if (r.oleflag == u"M") {
                nowShowing_ = row;
                image1_->showImage(photostore::playVideoTile(400));
            } else {
                page_->click(t);
            }
            return;
        }
    nowShowing_ = row;
    showPage(row);
    if (r.oleflag == u"M")
        image1_->showImage(photostore::playVideoTile(400));
    else
        page_->click(row);
}

// Returns true only for a photo. A separator is drawn large and becomes the current row but still
// gives false.
bool GardenPhotoBrowserScreen::showRow(int row)
{
    const AreaPhotoRow r = list_.at(row);
    if (r.kind == AreaPhotoRow::Kind::Separator) {
        image1_->showImage(photostore::separatorTile(400));
        nowShowing_ = row;
        return false;
    }
    if (!r.isPhoto())
        return false;
    // Undoes any turning of the previous picture before the next one is shown.
    image1_->setQuarterTurns(0);
    showLarge(r);
    {
        // Without the blocker, setting the row would signal a change of selection as if the user
        // had made it.
        const QSignalBlocker block(picsindx_);
        picsindx_->setCurrentRow(row - 1);
    }
    return true;
}

// Reads the record afresh and lets thumbs05Large decide what to draw. followFolders must come
// first, as the file is looked up through finder_. A file that cannot be shown clears the view, so
// the previous photo does not remain under the new selection.
void GardenPhotoBrowserScreen::showLarge(const AreaPhotoRow& r)
{
    Session& s = session();
    picno_ = r.picno;
    const std::optional<photostore::PhotoRecord> record =
        r.picno > 0 ? photostore::readPhoto(s, r.picno) : std::nullopt;
    followFolders();
    const photostore::Thumbs05Large large = photostore::thumbs05Large(record, false, *finder_);
    // The details panel is handed the file as found, or its name alone.
    cPaxFna_ = large.located == photostore::kNoPhotoFile || large.located.isEmpty() ? r.fname : large.located;
    switch (large.kind) {
    case photostore::Thumbs05Large::Kind::Stored:
    case photostore::Thumbs05Large::Kind::Video:
    case photostore::Thumbs05Large::Kind::Separator:
        image1_->showImage(large.image);
        break;
    case photostore::Thumbs05Large::Kind::File:
        if (!image1_->showFile(large.file))
            image1_->showNothing();
        break;
    case photostore::Thumbs05Large::Kind::Nothing:
    case photostore::Thumbs05Large::Kind::NotFound:
        image1_->showNothing();
        break;
    }
}

// A video is played; any other photo switches between the maximised and the normal view.
void GardenPhotoBrowserScreen::pictureClick()
{
    const AreaPhotoRow r = selected();
    if (!r.isPhoto() || list_.noOfPics() == 0)
        return;
    const std::optional<photostore::PhotoRecord> record = photostore::readPhoto(session(), r.picno);
    if (!record) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (record->kind() == photostore::PhotoKind::Video) {
        playVideo(r.picno);
        return;
    }
    setMaximised(!maximised_);
}

// Tries the program's own player first and the desktop second. Only an existing file with a video
// suffix gets as far as xdg-open.
void GardenPhotoBrowserScreen::playVideo(qint64 picno)
{
    Session& s = session();
    const plantdata::VideoFile video = plantdata::getVIDpaxnm(s, *drives_, picno, &prompter());
    // Only the server case is told here; other failures end without a message from this method,
    // which has already handed its prompter to the lookup.
    if (!video.gottit) {
        if (video.pathxname == plantdata::kServerNotReady)
            prompter().message(QStringLiteral("Server is not ready"), QStringLiteral("Warning"),
                               Icon::Question);
        return;
    }
    if (plantdata::playVideo(s, prompter(), *launcher_, video.pathxname, drives_.get()))
        return;
    // No player took it: a video file goes to the desktop, never to a web
    // view as a local file; anything else stays where it is.
    const QFileInfo file(video.pathxname);
    if (!file.isFile() || !plantdata::checkIfVideo(s, file.suffix()))
        return;
    if (!launcher_->start(QStringLiteral("xdg-open"), {file.absoluteFilePath()}).started) {
        prompter().message(QStringLiteral("The video could not be played:\n%1").arg(video.pathxname),
                           QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    // The picture takes no second click while the desktop starts its player.
    image1_->setEnabled(false);
    armTimer(QStringLiteral("VIDEO"), 200);
}

// The flag is set first because setvizmaxmin and the methods it calls read it.
void GardenPhotoBrowserScreen::setMaximised(bool on)
{
    maximised_ = on;
    findChild<QPushButton*>(QStringLiteral("cmdMaximise"))->setEnabled(!on);
    findChild<QPushButton*>(QStringLiteral("cmdMinimise"))->setEnabled(on);
    setvizmaxmin();
}

// Shows or hides whole groups first and corrects them afterwards.
void GardenPhotoBrowserScreen::setvizmaxmin()
{
    const bool show = !maximised_;
    for (QWidget* w : std::as_const(selectionControls_))
        w->setVisible(show);
    for (QWidget* w : std::as_const(photoButtons_))
        w->setVisible(show);
    spaceMsg_->setVisible(show && list_.noOfPics() == 0);
    for (const char* name : {"FIRSTpic", "PREVpic", "NEXTpic", "LASTpic", "PICID"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(show && list_.noOfPics() > 0);
    if (show) {
        // Must follow the loops above, which show everything: with all areas ticked, setvizallpics
        // hides the add, nudge and web controls again.
        setvizsesns(view() != gardenphotos::SeasonView::AllPhotos);
        setvizallpics();
    }
}

void GardenPhotoBrowserScreen::setviznavbutts(bool on)
{
    // In the maximised view, controls whose names start with "cmd" stay and the others go. With on
    // false all of them are hidden.
    for (QWidget* w : std::as_const(navControls_))
        w->setVisible(on && (!maximised_ || w->objectName().startsWith(QLatin1String("cmd"))));
}

void GardenPhotoBrowserScreen::setvizallpics()
{
    const bool one = !allGnas_->isChecked();
    for (QWidget* w : std::as_const(areaOnlyControls_))
        w->setVisible(one && !maximised_);
}

// Has the pool make the thumbnail again for a type "L" photo whose file can be found, and puts the
// result into its tile when it arrives.
void GardenPhotoBrowserScreen::refreshThumbnail()
{
    const AreaPhotoRow r = selected();
    if (r.oleflag != u"L") {
        prompter().message(QStringLiteral("Cannot refresh thumbnail for this type of file"),
                           QStringLiteral("Warning"), Icon::Question);
        return;
    }
    const std::optional<photostore::PhotoRecord> record = photostore::readPhoto(session(), r.picno);
    followFolders();
    if (!pool_ || !record || !finder_ || !finder_->find(*record).found()) {
        prompter().message(QStringLiteral("Unable to Refresh this Thumbnail image"),
                           QStringLiteral("Warning"), Icon::Question);
        return;
    }
    const int row = selectedRow();
    // Registered before the request so the answer cannot come first. Results are matched by picno
    // because the pool also reports on other photos.
    pool_->onReady(this, [this, picno = r.picno, row](const photostore::ThumbResult& result) {
        if (result.picno != picno || result.status == photostore::ThumbStatus::Cancelled)
            return;
        if (!result.hasThumbnail()) {
            prompter().message(QStringLiteral("Unable to Refresh this Thumbnail image"),
                               QStringLiteral("Warning"), Icon::Question);
            return;
        }
        // No tile comes back if the row has left the page meanwhile, and then nothing is drawn.
        // The image in the result is used when there is one, otherwise the thumbnail file is read.
        if (photostore::ThumbTile* t = page_->tile(row))
            t->setPicture(result.image.isNull() ? imaging::readPicture(result.thumbnail) : result.image);
    });
    pool_->request(*record, true);
}

} // namespace mb
