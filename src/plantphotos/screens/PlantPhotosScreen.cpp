/*
 * Shows a plant's photos as a line list, a large picture and thumbnail pages, and keeps all three
 * on the same photo. A change of specimen runs fillpics to rebuild list_, then chooseLine, whose
 * listClick loads the photo and has showPage draw and mark its thumbnail. Thumbnail and page moves
 * come back by the same road through showRow, which looks up the matching line. list_, picno_ and
 * position_ are shared by these steps, so the list must be filled before a line is chosen. Lines
 * and thumbnail positions count from one, the vectors behind them from zero.
 */
#include "plantphotos/screens/PlantPhotosScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ShortcutMenu.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoSearch.h"
#include "photostore/StoredPicture.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/ThumbFolderStart.h"
#include "plantphotos/ListThumbnails.h"
#include "plantphotos/WebPlacement.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/prompter/Prompter.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kTitle = QStringLiteral("ZK604S15 - Plant Photographs");
const QString kImageHelp = QStringLiteral("Click (View) or Right Click (Quick Edit)");

} // namespace

// guide_ is built from drives_, so drives_ must stay declared before it in the class. The body has
// an order too: finder_ and thumbFolder_ come before pool_, which takes both, and build() comes
// before the first use of the widgets.
PlantPhotosScreen::PlantPhotosScreen(ScreenContext& context, const PlantPhotosContract::Args& args,
                                     std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu,
                                     LinkOpener* links, Launcher* launcher, BrowserFactory browser,
                                     QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()),
      guide_(plantdata::startDrives(drives_), links), menu_(menu), launcher_(launcher)
{
    // ownMenu_ only keeps the fallback alive; the other methods go through menu_, whoever owns it.
    if (!menu_) {
        ownMenu_ = std::make_unique<PopupShortcutMenu>(this);
        menu_ = ownMenu_.get();
    }
    setWindowTitle(kTitle);
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    plantno_ = args.plantno;
    grno_ = args.grno;
    gnareacd_ = args.gnareacd;
    callerGrno_ = args.grno;
    callerGnareacd_ = args.gnareacd;
    finder_ = photostore::PhotoFinder::fromSession(s, drives_);
    // Before the window shows: the location screen when nothing is recorded,
    // a word while a server answers, a message when the folder is not ready.
    photostore::ThumbFolderStart how;
    how.lookup.setupProgram = false;
    thumbFolder_ = photostore::startThumbFolder(*this, *drives_, how).folder;

    // Later methods use browser_ without a null test, so an empty factory still gets a view
    // object.
    browser_ = browser ? browser(this) : std::make_unique<NullBrowserView>(this);
    build();
    pool_ = plantphotos::thumbnailPool(s, thumbFolder_, finder_);
    // Without a pool the page still works, but gets nobody to make missing thumbnails.
    if (pool_) {
        page_->setPool(pool_.get(), &s);
        // The pool reports on any photo it handles; only the one in refreshing_ may raise the
        // warning. A cancelled result leaves refreshing_ set, so a later result for that photo
        // still counts.
        pool_->onReady(this, [this](const photostore::ThumbResult& r) {
            if (r.picno != refreshing_ || r.status == photostore::ThumbStatus::Cancelled)
                return;
            refreshing_ = 0;
            if (!r.hasThumbnail())
                prompter().message(QStringLiteral("FAILED: Thumbnail was NOT created"),
                                   QStringLiteral("Warning"), Icon::Question);
        });
    }

    projno_ = plantphotos::rememberedProject(s.data());
    fillsmns();
    specimenBox_->setCurrentIndex(0);
    // Row 0 stands for the whole plant, so the search starts at 1. A specimen number that is not
    // in the list leaves the box on row 0.
    if (args.specimenno > 0)
        for (int i = 1; i < specimens_.size(); ++i)
            if (specimens_.at(i).specimenNo == args.specimenno) {
                specimenBox_->setCurrentIndex(i);
                break;
            }
    // Called by hand because activated is emitted for the user's choice only, not for
    // setCurrentIndex.
    chooseSpecimen(specimenBox_->currentIndex());
    connect(specimenBox_, &QComboBox::activated, this, [this](int row) { chooseSpecimen(row); });
    finishInit();
}

// Defined here because the header only forward-declares ThumbnailPool and ShortcutMenu, and
// unique_ptr needs the full types to delete them.
PlantPhotosScreen::~PlantPhotosScreen() = default;

// The box and specimens_ must keep the same rows in the same order, since a box row is used
// directly as an index into the vector.
void PlantPhotosScreen::fillsmns()
{
    const Session& s = session();
    specimens_ = plantphotos::specimenChoices(s.data(), plantno_, grno_, s.datefmt);
    const QSignalBlocker block(specimenBox_);
    specimenBox_->clear();
    for (const plantphotos::SpecimenChoice& c : std::as_const(specimens_))
        specimenBox_->addItem(c.text);
}

// Rebuilds the list for the specimen the box stands on, but loads no photo: the caller must choose
// a line afterwards.
void PlantPhotosScreen::fillpics()
{
    const int row = std::max(specimenBox_->currentIndex(), 0);
    plantphotos::Filter filter;
    // On row 0 the filter keeps its defaults and names no specimen.
    if (row > 0 && row < specimens_.size()) {
        filter.specimenNo = specimens_.at(row).specimenNo;
        filter.accession = specimens_.at(row).accession;
    }
    list_ = plantphotos::buildPhotoList(session().data(), plantno_, filter, thumbFolder_, session().FieldPIC);
    // The new list can have the same page bounds with other photos on it, and showPage would then
    // keep the old tiles.
    pageStale_ = true;
    // Missing thumbnails are made by the pool as their page is drawn.
    const int current = lines_->currentRow();
    // Clearing and refilling emit row changes, which would otherwise go out while the list is half
    // built.
    const QSignalBlocker block(lines_);
    lines_->clear();
    // This line keeps the widget from being empty, which the clamp in chooseLine relies on.
    // Whether there are photos must therefore be asked of list_.lines, not of the widget's count.
    if (list_.lines.isEmpty())
        lines_->addItem(list_.noPhotoText);
    for (const plantphotos::PhotoLine& l : std::as_const(list_.lines))
        lines_->addItem(l.text);
    // Stays on the old row where it can: index 7 in a list that shrank to 5 lines becomes index 4.
    if (current >= 0)
        lines_->setCurrentRow(std::min(current, lines_->count() - 1));
    const bool paged = list_.noOfPics() > plantphotos::kPageSize;
    for (QPushButton* b : std::as_const(pageButtons_))
        b->setVisible(paged);
    picid15_->setVisible(paged);
}

// Gives 0 when no row is current, which is why callers raise it to at least 1.
int PlantPhotosScreen::line() const
{
    return lines_->currentRow() + 1;
}

void PlantPhotosScreen::chooseLine(int n)
{
    const QSignalBlocker block(lines_);
    lines_->setCurrentRow(std::clamp(n, 1, lines_->count()) - 1);
    listClick();
}

// Empties the photo side only; picno_, position_ and the thumbnail page are left to the caller.
void PlantPhotosScreen::showNoPhoto()
{
    fileBox_->clear();
    {
        // Clearing emits textChanged just as typing does; the block keeps listeners from taking it
        // for an edit.
        const QSignalBlocker block(desc_);
        desc_->clear();
    }
    edit_->setEnabled(false);
    vfs_->setEnabled(false);
    web_->setEnabled(false);
    picture_->show();
    picture_->showNothing();
    browser_->widget()->hide();
    browser_->clear();
    ownedBy_.clear();
}

// Loads the photo of the current line into the large view, then moves the thumbnail mark to it.
// The record is read again here, so a photo deleted since the list was built is reported instead
// of shown.
void PlantPhotosScreen::listClick()
{
    Session& s = session();
    const int n = std::max(line(), 1);
    if (list_.lines.isEmpty()) {
        // The no-photo line is no photo: there is no position to show.
        picid_->clear();
        showNoPhoto();
        position_ = 0;
        page_->showBlock(1, {});
        picid15_->clear();
        return;
    }
    picid_->setText(plantphotos::positionText(n, lines_->count()));
    const plantphotos::PhotoLine& chosen = list_.lines.at(n - 1);
    picno_ = chosen.picno;
    shownPath_.clear();
    const std::optional<plantphotos::ShownPhoto> photo = plantphotos::shownPhoto(s.data(), chosen.picno);
    if (!photo) {
        showNoPhoto();
        prompter().message(QStringLiteral("ERROR: Not found in PICHEADS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    fileBox_->setPlainText(photo->picfname);
    {
        const QSignalBlocker block(desc_);
        desc_->setPlainText(photo->photodesc);
    }
    // Switched on for each photo first, because the line before may have left them off; kind E
    // takes two of them back below.
    edit_->setEnabled(true);
    vfs_->setEnabled(true);
    web_->setEnabled(true);
    // Only showDiskPhoto sets an owner again, so other kinds show none on hover.
    ownedBy_.clear();
    help_->setText(kImageHelp);
    // The label keeps its font between lines, so bold is taken off here and put back only when a
    // web page has loaded.
    QFont bold = help_->font();
    bold.setBold(false);
    browser_->widget()->hide();
    browser_->clear();
    picture_->show();
    if (photo->kind == u"E") {
        vfs_->setEnabled(false);
        web_->setEnabled(false);
        picture_->showNothing();
    } else if (photo->kind == u"M") {
        picture_->showImage(photostore::playVideoTile(400));
    } else if (photo->kind == u"W") {
        bold.setBold(showWebPhoto(photo->picfname.trimmed()));
    } else {
        showDiskPhoto(*photo);
    }
    help_->setFont(bold);
    // 0 asks showPage to find the thumbnail by picno_, which was set above.
    showPage(0);
}

bool PlantPhotosScreen::showWebPhoto(const QString& address)
{
    const BrowseResult r = browse(*browser_, address);
    if (!r.loaded) {
        // Only web pages load in the pane; any other stored address keeps
        // the large picture and says why nothing is shown.
        picture_->showImage(photostore::internetTile(400));
        help_->setText(r.error);
        return false;
    }
    // The pane takes the picture's place; listClick swaps them back before it shows the next
    // photo.
    picture_->hide();
    browser_->widget()->show();
    help_->setText(QStringLiteral("Click the \"Show Full Screen\" button"));
    return true;
}

void PlantPhotosScreen::showDiskPhoto(const plantphotos::ShownPhoto& photo)
{
    Session& s = session();
    // An earlier photo may have left the Embedded ending on the title.
    setWindowTitle(kTitle);
    ownedBy_ = photo.ownedBy;
    QString folder;
    for (const PickRow& p : std::as_const(s.pths))
        if (p.key.toLongLong() == photo.picpathcd) {
            folder = p.text.trimmed();
            break;
        }
    // Replaces the bare file name listClick put there. When no path row has the photo's code,
    // folder is still empty.
    fileBox_->setPlainText(plantphotos::fileBoxText(photo, folder));
    // A picture held in the record wins over the file: the disk is not searched and shownPath_
    // stays empty. A missing record or an empty picture falls through to the disk.
    if (s.FieldPIC) {
        const std::optional<photostore::PhotoRecord> record = photostore::readPhoto(s, photo.picno);
        if (record && !record->strpic.isEmpty()) {
            picture_->showImage(photostore::decodeStoredPicture(record->strpic));
            setWindowTitle(kTitle + QStringLiteral(" Embedded"));
            return;
        }
    }
    const photostore::PhotoFile file =
        photostore::findShowingDrives(finder(), prompter(), photo.picpathcd, photo.picfname, photo.picftype);
    if (file.found()) {
        picture_->showFile(file.local);
        shownPath_ = file.stored;
    } else {
        picture_->showNothing();
        shownPath_ = file.expected;
    }
}

photostore::PhotoFinder& PlantPhotosScreen::finder()
{
    photostore::followSession(finder_, session()); // a child may have added a folder
    return *finder_;
}

void PlantPhotosScreen::showPage(int position)
{
    int k = position;
    if (k == 0) {
        for (int i = 0; i < list_.thumbs.size() && k == 0; ++i)
            if (list_.thumbs.at(i).picno == picno_)
                k = i + 1;
    }
    // A photo without a thumbnail row leaves the page and its mark as they were.
    if (k == 0)
        return;
    position_ = k;
    const photostore::PageBounds p = photostore::pageHolding(k, list_.noOfPics(), plantphotos::kPageSize);
    // A page already drawn is kept: a slot's own click comes through here.
    if (pageStale_ || page_->showfrom() != p.showfrom || page_->showto() != p.showto) {
        page_->showBlock(k, {}, [this](int row) { return slotPicture(row); });
        pageStale_ = false;
    }
    // Runs even when the page was kept, so the mark leaves the old tile. On a page from 16 to 30
    // with k at 17, only tile 17 gets the chosen colour.
    for (int r = p.showfrom; r <= p.showto; ++r)
        if (photostore::ThumbTile* t = page_->tile(r))
            t->setBack(r == k ? photostore::kThumbChosen : photostore::kThumbPlain);
    picid15_->setText(photostore::pageText(p, list_.noOfPics()));
}

QImage PlantPhotosScreen::slotPicture(int position) const
{
    if (position < 1 || position > list_.thumbs.size())
        return {};
    const plantphotos::ThumbRow& row = list_.thumbs.at(position - 1);
    // If the stored picture cannot be had, the row goes on to the tile and file cases below.
    if (row.storedRecno != 0)
        if (const auto record = photostore::readPhoto(session(), row.picno);
            record && !record->strpic.isEmpty())
            return photostore::decodeStoredPicture(record->strpic);
    if (row.picture == plantphotos::kVideoTile)
        return photostore::playVideoTile();
    if (row.picture == plantphotos::kInternetTile)
        return photostore::internetTile();
    if (row.madeOnDemand || row.picture.isEmpty())
        return {}; // the pool's result fills it, or the slot stays neutral
    return imaging::readPicture(row.picture);
}

// 0 stands both for a row outside the list and for one whose thumbnail is not made on demand.
qint64 PlantPhotosScreen::picnoOf(int row) const
{
    if (row < 1 || row > list_.thumbs.size())
        return 0;
    const plantphotos::ThumbRow& t = list_.thumbs.at(row - 1);
    return t.madeOnDemand ? t.picno : 0;
}

bool PlantPhotosScreen::showRow(int row)
{
    if (row < 1 || row > list_.thumbs.size())
        return false;
    const qint64 picno = list_.thumbs.at(row - 1).picno;
    for (int i = 0; i < list_.lines.size(); ++i)
        if (list_.lines.at(i).picno == picno) {
            chooseLine(i + 1);
            return true;
        }
    return false;
}

// The current page is worked out from position_. A move lands on the new page's first thumbnail
// through showRow, so the line and the large picture follow.
void PlantPhotosScreen::movePage(photostore::PageButton button)
{
    const int count = list_.noOfPics();
    const photostore::PageBounds now = photostore::pageHolding(position_, count, plantphotos::kPageSize);
    if (const auto m =
            photostore::pressPageButton(prompter(), button, now, count, plantphotos::kPageSize, true))
        showRow(m->page->showfrom);
}

// With no photos the count is 1, for the no-photo line, and chooseLine then ends in listClick's
// empty branch.
void PlantPhotosScreen::moveLine(plantphotos::LineButton button)
{
    const plantphotos::LineMove m = plantphotos::moveLine(button, std::max(line(), 1), lines_->count());
    if (!m.refusal.isEmpty())
        prompter().notice(m.refusal, QStringLiteral("Warning"), Icon::Question, 500);
    if (m.line > 0)
        chooseLine(m.line);
}

void PlantPhotosScreen::showSpecimenLocation(int row)
{
    const bool one = row > 0 && row < specimens_.size();
    location_->setText(one ? specimens_.at(row).location : QString());
    location_->setVisible(one);
    locationLabel_->setVisible(one);
}

// The box must already stand on row: fillpics reads the specimen from the box, and row itself
// serves only the location.
void PlantPhotosScreen::chooseSpecimen(int row)
{
    showSpecimenLocation(row);
    fillpics();
    chooseLine(1);
}

// With four rows, 0 to 3, a step back from 0 or on from 3 gives a notice and changes nothing. An
// empty box, at row -1, is refused both ways.
void PlantPhotosScreen::stepSpecimen(int by)
{
    const int row = specimenBox_->currentIndex();
    if (by < 0 && row <= 0) {
        prompter().notice(QStringLiteral("First Specimen has been reached"), QStringLiteral("Warning"),
                          Icon::Question, 500);
        return;
    }
    if (by > 0 && row >= specimenBox_->count() - 1) {
        prompter().notice(QStringLiteral("Last Specimen has been reached"), QStringLiteral("Warning"),
                          Icon::Question, 500);
        return;
    }
    specimenBox_->setCurrentIndex(row + by);
    chooseSpecimen(row + by);
}

// Shows the owner only while the pointer is over picid_. The event is still passed on to the base
// class.
bool PlantPhotosScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == picid_ && (e->type() == QEvent::Enter || e->type() == QEvent::Leave)) {
        const bool show = e->type() == QEvent::Enter && !ownedBy_.isEmpty();
        owner_->setText(show ? ownedBy_ : QString());
        owner_->setVisible(show);
    }
    return Screen::eventFilter(watched, e);
}

// The menu, links and launcher are captured as plain pointers, so they must outlive the factory
// and the screens it makes; the drive table is shared.
ScreenFactory PlantPhotosScreen::factory(std::shared_ptr<const volumes::DriveTable> drives,
                                         ShortcutMenu* menu, LinkOpener* links, Launcher* launcher,
                                         BrowserFactory browser)
{
    return [drives, menu, links, launcher, browser](ScreenContext& context, const QVariantMap& args,
                                                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PlantPhotosScreen>(context, PlantPhotosContract::Args::fromMap(args), drives,
                                                   menu, links, launcher, browser, parent);
    };
}

} // namespace mb
