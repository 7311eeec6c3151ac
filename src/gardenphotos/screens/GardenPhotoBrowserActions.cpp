// The garden photo browser's photo actions: adding photos through the photo
// adder, the nudges, the editor, the viewer and the details panel, the large
// picture's menu and Web Options, and what the timer takes up afterwards.
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/GardenPhotoBrowserLookups.h"
#include "gardenphotos/GardenPhotoBrowserWrites.h"
#include "gardenphotos/screens/GardenPhotoBrowserScreen.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "photolink/screens/PhotoPanelContract.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/ThumbnailPool.h"
#include "photostore/screens/GardenPicturesContract.h"
#include "plantdata/PickLists.h"
#include "plantphotos/WebPlacement.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/screens/BuilderContract.h"
#include "webprojects/screens/PhotoPlaceContract.h"
#include "webprojects/screens/WebProjectListContract.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mb {

using gardenphotos::AreaPhotoRow;

// Turns button and menu choices into child screens and writes for the selected photo, then brings
// the list back into step with what changed. Editing, viewing, details and the web menus go
// through chosenPhoto, which reads the photo's record and leaves its number in picno_. The adder's
// answer is parked in wf605_ and a timer is armed; backFromAdder compares it with the place saved
// before the adder opened. Refills that must land on a given row run with initCycle_ set, which
// keeps fillpics from jumping to the first photo. The web project in use stays in oProjNo_ from
// one menu to the next.
void GardenPhotoBrowserScreen::buildActions(QWidget* parent)
{
    QPushButton* add = pushButton(parent, QStringLiteral("cmdADD"), QStringLiteral("Add a photo"),
                                  QStringLiteral("Link more photos to this Garden Area"));
    connect(add, &QPushButton::clicked, this, [this] { addPhoto(); });
    auto* nudgeLabel = new QLabel(QStringLiteral("Nudge"), parent);
    nudgeLabel->setObjectName(QStringLiteral("lb_Nudge"));
    QPushButton* up = pushButton(parent, QStringLiteral("Shufleup"), QStringLiteral("^"));
    QPushButton* down = pushButton(parent, QStringLiteral("Shufledown"), QStringLiteral("v"));
    connect(up, &QPushButton::clicked, this, [this] { nudge(-1); });
    connect(down, &QPushButton::clicked, this, [this] { nudge(1); });
    QPushButton* edit = pushButton(parent, QStringLiteral("cmdEdit"), QStringLiteral("Edit Photo"));
    connect(edit, &QPushButton::clicked, this, [this] { editPhoto(false); });
    QPushButton* edit2 = pushButton(parent, QStringLiteral("cmdEdit2"), QStringLiteral("Edit"));
    connect(edit2, &QPushButton::clicked, this, [this] { editPhoto(true); });
    QPushButton* viewButton = pushButton(parent, QStringLiteral("cmdView"), QStringLiteral("View"));
    connect(viewButton, &QPushButton::clicked, this, [this] { viewPhoto(); });
    QPushButton* details = pushButton(parent, QStringLiteral("cmdShowDets"), QStringLiteral("Show Details"));
    // The filter lets the screen see this button's events before the button does, besides the
    // click connected below.
    details->installEventFilter(this);
    connect(details, &QPushButton::clicked, this, [this] { showDetails(); });
    QPushButton* web = pushButton(parent, QStringLiteral("cmdWeb"), QStringLiteral("Web Options"));
    connect(web, &QPushButton::clicked, this, [this] { webOptions(); });
    // setvizmaxmin hides this list as a whole while the picture is maximised, so a new photo
    // button must join it or it stays visible then.
    photoButtons_ << add << nudgeLabel << up << down << edit << edit2 << viewButton << details << web;
    // The narrower list: setvizallpics hides these also while allGnas_ is ticked.
    areaOnlyControls_ << add << nudgeLabel << up << down << web;
}

// Does the first half of adding: it refuses headings, asks where to look, runs the adder and
// stores its answer. The refilling is left to the timer, so a return before armTimer leaves the
// list as it was.
void GardenPhotoBrowserScreen::addPhoto()
{
    Session& s = session();
    // The adder links photos: a database that cannot be written is told first.
    if (refuseReadOnly(s, prompter()))
        return;
    if (gardenphotos::isHeading(areas_, areaRow())) {
        prompter().message(
            QStringLiteral("A Garden Division is selected\n\nYou cannot add photos to a garden "
                           "division\n\nSelect a gardens area and try again"),
            QStringLiteral("Information..."), Icon::Exclamation);
        return;
    }
    const AreaPhotoRow row = selected();
    followFolders();
    // The folder the chosen photo's file is in now.
    const QString folder =
        finder_ ? gardenphotos::folderName(gardenphotos::foundFolder(*finder_, row)) : QString();
    // Without a folder the line has a leading backslash and no shortcut letter, and the test on
    // choice 5 below refuses it too, so GOTOFOLDER is not sent without a folder behind it.
    const QString line5 = folder.isEmpty() ? QStringLiteral("\\Select another photo from folder: UNKNOWN")
                                           : QStringLiteral("Select another photo from folder: ") + folder;
    const int choice =
        menu_->showMenu({QStringLiteral("\\<Find a photo"), kMenuSeparator,
                         QStringLiteral("Select from most recently used folder"), kMenuSeparator, line5,
                         kMenuSeparator, QStringLiteral("Select from a NEW folder with photos")});
    GardenPicturesContract::Args args;
    // Separators count in the choice numbers, so the four offers are 1, 3, 5 and 7. Anything else,
    // or 5 without a folder, leaves before wf605_ is touched.
    if (choice == 1)
        args = {QStringLiteral("FINDPHOTO"), 0};
    else if (choice == 3)
        args = {QStringLiteral("LASTFOLDER"), 0};
    else if (choice == 5 && !folder.isEmpty())
        args = {QStringLiteral("GOTOFOLDER"), row.picpathcd};
    else if (choice == 7)
        args = {QStringLiteral("NEWFOLDER"), 0};
    else
        return;
    args.grno = grnoAt(gardenerRow());
    args.gnareacd = areaAt(areaRow());
    args.gardeners = listedOnly();
    // Cleared first so that nothing left by an earlier adder or details panel is read as this
    // answer. oGrno and oGnareacd keep the place before the adder ran, grno and gnareacd the place
    // it came back with.
    wf605_ = {};
    wf605_.oGrno = args.grno;
    wf605_.oGnareacd = args.gnareacd;
    const GardenPicturesContract::Result r =
        openChild<GardenPicturesContract>(QStringLiteral("ZK605S02"), args);
    wf605_.wfPicno = r.wfPicno;
    wf605_.wasChanged = r.wasChanged;
    wf605_.grno = r.grno;
    wf605_.gnareacd = r.gnareacd;
    if (r.quitting)
        return;
    // Taken up from the event loop once the adder has gone.
    armTimer(QStringLiteral("BACKFROM02"), 150);
}

// Second half of adding, working from wf605_ alone. It moves the boxes if the adder ended at
// another place, refills the list if photos changed, and tries to end on the new photo.
void GardenPhotoBrowserScreen::backFromAdder()
{
    if (leaving(false))
        return;
    const qint64 picno = wf605_.wfPicno;
    // The adder hands back the gardener and area it showed last.
    const bool gardener = wf605_.grno != wf605_.oGrno;
    // A change of gardener hides a change of area, so one message at most is given. With oGrno 4
    // and grno 7 the gardener is reported whatever the areas are; with 4 and 4 and areas 11 and 12
    // the area is.
    const bool area = !gardener && wf605_.gnareacd != wf605_.oGnareacd;
    // Passing false makes reselect stop once the boxes are set; areaChanged then runs once, in
    // whichever branch follows.
    if (gardener || area)
        reselect(wf605_.grno, wf605_.gnareacd, 0, false);
    const QString told = gardener ? QStringLiteral("Gardener setting has changed")
                         : area   ? QStringLiteral("Garden area setting has changed")
                                  : QString();
    if (!wf605_.wasChanged) {
        if (!told.isEmpty()) {
            areaChanged();
            prompter().message(told, QStringLiteral("Information..."), Icon::Exclamation);
        }
        return;
    }
    if (!told.isEmpty())
        prompter().message(told, QStringLiteral("Information..."), Icon::Exclamation);
    // Done before areaChanged because fillpics takes its date range from seasons_, which should
    // already reflect the new photo. The all-photos view is left out.
    if (picno > 0 && view() != gardenphotos::SeasonView::AllPhotos)
        buildSeasonTable(view());
    initCycle_ = true;
    areaChanged();
    initCycle_ = false;
    // With picno 0, or when the photo is not among the rows now listed, for instance outside the
    // chosen season, control falls through to firstPic.
    if (picno > 0)
        for (int r = 1; r <= list_.noOfPics(); ++r)
            if (list_.at(r).isPhoto() && list_.at(r).picno == picno) {
                // Its page is built afresh, so the new thumbnail shows.
                nowShowing_ = r;
                showPage(r);
                page_->click(r);
                return;
            }
    firstPic();
}

// Called before a file is looked up. When followSession reports true, the pool is given the same
// finder, so thumbnails and the large picture search the same folders.
void GardenPhotoBrowserScreen::followFolders()
{
    if (photostore::followSession(finder_, session()) && pool_)
        pool_->setFinder(finder_);
}

// Rebuilds the finder and the list, then stays on the row shown if it can. The finder must be
// renewed before fillpics, and the pool with it, or the refill would go on with the old folders.
void GardenPhotoBrowserScreen::afterFolderRepair()
{
    Session& s = session();
    // Taken before the refill, to tell below whether the number of rows changed.
    const int kept = list_.noOfPics();
    finder_ = photostore::PhotoFinder::fromSession(s, drives_);
    if (pool_)
        pool_->setFinder(finder_);
    initCycle_ = true;
    fillpics();
    initCycle_ = false;
    if (list_.noOfPics() == 0) {
        firstPic();
        return;
    }
    // After a deletion the row number is kept, not the photo: showing row 12 of 40 with 39 left,
    // row 12 is clicked again and holds what followed. Showing row 40 of 40 the range test fails
    // and the first photo is shown. A changed count without a deletion also goes to the first.
    if ((wf605_.wasDeleted || list_.noOfPics() == kept) && nowShowing_ >= 1 &&
        nowShowing_ <= list_.noOfPics()) {
        showPage(nowShowing_);
        page_->click(nowShowing_);
        return;
    }
    firstPic();
}

// Moves the selected photo one way in the area's order, -1 for up and 1 for down.
// gardenphotos::nudge does the move and returns the row to select, or 0 when there is nothing to
// redraw.
void GardenPhotoBrowserScreen::nudge(int direction)
{
    const Session& s = session();
    // An empty list still shows its "None" line, so row 1 stands in for a selection.
    const int row = list_.noOfPics() == 0 ? 1 : selectedRow();
    const int to =
        gardenphotos::nudge(s, prompter(), list_, row, direction, grnoAt(gardenerRow()), areaAt(areaRow()));
    if (to == 0)
        return;
    initCycle_ = true;
    fillpics();
    initCycle_ = false;
    showPage(to);
    // Rows count from 1 and the list widget from 0: a photo now at row 4 is widget row 3.
    picsindx_->setCurrentRow(to - 1);
    listClick(to);
}

// Gives the photo's record number and its type letter, trimmed and in capitals, so " l" comes out
// as "L". The two outputs are written only when it returns true. A separator or an empty selection
// returns false silently; a missing record is told only if tellMissing is set.
bool GardenPhotoBrowserScreen::chosenPhoto(qint64& headRecno, QString& oleflag, bool tellMissing)
{
    const AreaPhotoRow row = selected();
    if (!row.isPhoto())
        return false;
    // Set before the record is read, so it names the selected photo even when the read fails.
    // Callers take the number from here after a true result.
    picno_ = row.picno;
    const std::optional<photostore::PhotoRecord> photo = photostore::readPhoto(session(), row.picno);
    if (!photo) {
        if (tellMissing)
            prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"),
                               QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    headRecno = photo->recno;
    oleflag = photo->oleflag.trimmed().toUpper();
    return true;
}

// Serves both edit buttons: diskOnly is true for cmdEdit2 and false for cmdEdit.
void GardenPhotoBrowserScreen::editPhoto(bool diskOnly)
{
    qint64 recno = 0;
    QString kind;
    if (!chosenPhoto(recno, kind, true))
        return;
    // "L" passes from either button and "M" only from cmdEdit; other types end here without a
    // message.
    if (kind != u"L" && (diskOnly || kind != u"M"))
        return;
    // Read before the editor opens, since reselect rebuilds the gardener and area lists that these
    // rows index. Only the keys still mean the same afterwards.
    const qint64 grno = grnoAt(gardenerRow()), gnareacd = areaAt(areaRow()), picno = picno_;
    if (leaving(openChild<GardenPhotoEditorContract>(QStringLiteral("XXXX"), {picno, grno, gnareacd, 1, 2, 0})
                    .quitting))
        return;
    reselect(grno, gnareacd, picno, !diskOnly);
}

// Rebuilds the gardener and area lists and finds the place again by key, not by row. With runArea
// true it also refills the photos and selects picno; with false it stops at the boxes. The areas
// must be filled for the gardener found before gnareacd can be looked up among them.
void GardenPhotoBrowserScreen::reselect(qint64 grno, qint64 gnareacd, qint64 picno, bool runArea)
{
    Session& s = session();
    // The editor may have added, changed or deleted gardeners and areas.
    plantdata::fillGardenerList(s);
    fillGardeners();
    // rowOf gives 0 for a gardener no longer listed; raising it to 1 falls back on the first one
    // and keeps the combo index from becoming -1.
    const int gr = std::max(rowOf(gardeners_, grno), 1);
    grindx_->setCurrentIndex(gr - 1);
    fillAreas(gr);
    areaindx_->setCurrentIndex(0);
    const int area = rowOf(areas_, gnareacd);
    // An area that is gone leaves the first one selected, and the photo refill is skipped even
    // with runArea true.
    if (area == 0)
        return;
    areaindx_->setCurrentIndex(area - 1);
    if (!runArea)
        return;
    areaChanged();
    for (int r = 1; r <= list_.noOfPics(); ++r)
        if (list_.at(r).isPhoto() && list_.at(r).picno == picno) {
            picsindx_->setCurrentRow(r - 1);
            listClick(r);
        }
    setdivider();
}

// Opens for type "L" alone. The viewer is modeless, so this returns while it is still open.
void GardenPhotoBrowserScreen::viewPhoto()
{
    qint64 recno = 0;
    QString kind;
    if (!chosenPhoto(recno, kind, true) || kind != u"L")
        return;
    openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {picno_});
    leaving(false);
}

// The panel is modeless and answers later through the callback, so the row it was opened on is
// kept in picsx_ and not read again from the selection. cPaxFna_ is the name showLarge left for
// the picture on view.
void GardenPhotoBrowserScreen::showDetails()
{
    picsx_ = selectedRow();
    qint64 recno = 0;
    QString kind;
    if (!chosenPhoto(recno, kind, true))
        return;
    wf605_ = {};
    openModeless<PhotoPanelContract>(QStringLiteral("SHOWDETS"), {recno, cPaxFna_},
                                     [this](const PhotoPanelContract::Result& r) {
                                         if (r.quitting)
                                             return;
                                         // A deletion or change is only noted here and taken up
                                         // from the timer, after the callback has returned.
                                         // Otherwise the one line is rewritten in place, without a
                                         // refill.
                                         if (r.wasDeleted || r.wasChanged) {
                                             wf605_.wasDeleted = r.wasDeleted;
                                             wf605_.wasChanged = r.wasChanged;
                                             armTimer(QStringLiteral("CHGSIN71"), 150);
                                             return;
                                         }
                                         // Only the line of the photo changes: its title or date.
                                         if (picsx_ >= 1 && picsx_ <= list_.noOfPics()) {
                                             AreaPhotoRow& row = list_.rows[picsx_ - 1];
                                             row.text = gardenphotos::rowText(session(), row);
                                             if (QListWidgetItem* item = picsindx_->item(picsx_ - 1))
                                                 item->setText(row.text);
                                         }
                                     });
    leaving(false);
}

// Leaving the list without a choice keeps the project already in oProjNo_.
void GardenPhotoBrowserScreen::chooseProject()
{
    const auto [grno, gnareacd] = builderPlace();
    const WebProjectListContract::Result r = openChild<WebProjectListContract>(
        QStringLiteral("GETPROJNO"), {QStringLiteral("ZK605"), grno, gnareacd});
    if (leaving(r.quitting))
        return;
    if (r.chosen())
        oProjNo_ = r.projno;
}

// Asks for a page and a sequence number in the project, then places the photo before or after that
// position.
void GardenPhotoBrowserScreen::insertInProject(qint64 picno, qint64 headRecno)
{
    // Reopens at the page last used, but only for the same project: after page 3 of project 12,
    // another insert into 12 starts at page 3 and one into 15 at page 1.
    const qint64 page = lastProjNo_ == oProjNo_ && lastPageNo_ > 0 ? lastPageNo_ : 1;
    const PhotoPlaceContract::Result r =
        openChild<PhotoPlaceContract>(QStringLiteral("GETSEQNO"), {QStringLiteral("ZK605"), oProjNo_, page});
    // Page 0 means no place was picked; the remembered project and page then stay as they were.
    if (leaving(r.quitting) || r.wsPageNo == 0)
        return;
    lastProjNo_ = oProjNo_;
    lastPageNo_ = r.wsPageNo;
    plantphotos::placeInProject(
        session(), prompter(),
        {oProjNo_, r.wsPageNo, 0, 0, picno, headRecno, grnoAt(gardenerRow()), areaAt(areaRow())},
        r.before ? plantphotos::Where::Before : plantphotos::Where::After, r.seq);
}

// Needs no placing screen: the page is passed as 0 and Where::Append decides the position. The
// page remembered for inserts is not changed.
void GardenPhotoBrowserScreen::appendToProject(qint64 picno, qint64 headRecno)
{
    plantphotos::placeInProject(
        session(), prompter(),
        {oProjNo_, 0, 0, 0, picno, headRecno, grnoAt(gardenerRow()), areaAt(areaRow())},
        plantphotos::Where::Append);
}

void GardenPhotoBrowserScreen::viewProject()
{
    if (!plantphotos::projectCode(session().data(), oProjNo_)) {
        prompter().message(QStringLiteral("Web Project Header details not found"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    const auto [grno, gnareacd] = builderPlace();
    leaving(openChild<BuilderContract>(QStringLiteral("XXXX"), {oProjNo_, grno, gnareacd}).quitting);
}

// Prefers the gardener and area selected here. With no gardener selected, key 0, it falls back on
// the place the session has chosen.
std::pair<qint64, qint64> GardenPhotoBrowserScreen::builderPlace() const
{
    if (const qint64 grno = grnoAt(gardenerRow()); grno > 0)
        return {grno, areaAt(areaRow())};
    const BuilderContract::Args chosen = BuilderContract::Args::onChosenPlace(session(), 0);
    return {chosen.grno, chosen.gnareacd};
}

// Gives the menu's project line and checks that the project still exists. It can set oProjNo_ to
// 0, so callers must call it before they test oProjNo_. gone is the message for a project that has
// disappeared.
QString GardenPhotoBrowserScreen::projectLine(const QString& gone)
{
    if (oProjNo_ > 0) {
        if (const std::optional<QString> code = plantphotos::projectCode(session().data(), oProjNo_))
            return QStringLiteral("Web Project Selected:- ") + *code;
        prompter().message(gone, QStringLiteral("Warning"), Icon::Question);
        oProjNo_ = 0; // forgotten: only the choice of a project is offered
    }
    return QStringLiteral("Web Project Selected:- NONE");
}

// chosenPhoto says nothing when the selection is not a photo; this adds the message the menus
// need.
bool GardenPhotoBrowserScreen::menuPhoto(qint64& headRecno, QString& oleflag)
{
    if (!selected().isPhoto()) {
        prompter().message(QStringLiteral("Select an Image"), QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    return chosenPhoto(headRecno, oleflag, true);
}

void GardenPhotoBrowserScreen::webOptions()
{
    qint64 recno = 0;
    QString kind;
    if (!menuPhoto(recno, kind))
        return;
    if (kind == u"W") {
        prompter().message(QStringLiteral("Cannot add Internet photos to Web Projects"),
                           QStringLiteral("Warning"), Icon::Question);
        return;
    }
    // A copy, because picno_ is rewritten whenever another photo is shown; the choice must act on
    // the photo the menu was opened for.
    const qint64 picno = picno_;
    const QString project = projectLine(QStringLiteral("Web Project Header details not found"));
    // Read after projectLine, which may just have forgotten the project.
    const bool on = oProjNo_ > 0;
    const int choice = menu_->showMenu(
        {QStringLiteral("\\<Select (or create) a Web Project"), kMenuSeparator,
         QStringLiteral("\\<") + project, kMenuSeparator,
         on ? QStringLiteral("\\<Insert to Web Project") : QStringLiteral("\\Insert to Web Project"),
         on ? QStringLiteral("A\\<ppend to end of Web Project")
            : QStringLiteral("\\Append to end of Web Project"),
         on ? QStringLiteral("\\<View Web Project") : QStringLiteral("\\View Web Project"), kMenuSeparator,
         QStringLiteral("Refresh this thumbnail")});
    if (choice == 1 || (choice == 3 && !on)) {
        if (choice == 3)
            prompter().message(QStringLiteral("Select (or Add and select) a Web Project in the next screen"),
                               QStringLiteral("Help"), Icon::Information);
        chooseProject();
    } else if (choice == 5 && on) {
        insertInProject(picno, recno);
    } else if (choice == 6 && on) {
        appendToProject(picno, recno);
    } else if (choice == 7 && on) {
        viewProject();
    } else if (choice == 9) {
        refreshThumbnail();
    }
}

void GardenPhotoBrowserScreen::pictureMenu()
{
    qint64 recno = 0;
    QString kind;
    if (!menuPhoto(recno, kind))
        return;
    const qint64 picno = picno_;
    // This menu words the message its own way.
    const QString project = projectLine(QStringLiteral("Web Project Header details no found"));
    const bool on = oProjNo_ > 0;
    const int choice = menu_->showMenu(
        {QStringLiteral("\\<Select (or create) a Web Project"), kMenuSeparator,
         QStringLiteral("\\<") + project, kMenuSeparator,
         on ? QStringLiteral("\\<Add to end of Page 1 of WebProject")
            : QStringLiteral("\\Add to beginning of Web Project"),
         on ? QStringLiteral("\\<Insert to Web Project") : QStringLiteral("\\Insert to Web Project"),
         on ? QStringLiteral("A\\<ppend to end of Web Project")
            : QStringLiteral("\\Append to end of Web Project"),
         on ? QStringLiteral("\\<View Web Project") : QStringLiteral("\\View Web Project")});
    if (choice == 1) {
        chooseProject();
    } else if (!on) {
        return;
    } else if (choice == 5) {
        gardenphotos::addToPageOne(session(), prompter(),
                                   {oProjNo_, grnoAt(gardenerRow()), areaAt(areaRow()), picno, recno});
    } else if (choice == 6) {
        insertInProject(picno, recno);
    } else if (choice == 7) {
        appendToProject(picno, recno);
    } else if (choice == 8) {
        viewProject();
    }
}

} // namespace mb
