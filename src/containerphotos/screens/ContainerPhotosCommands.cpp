// The container photo browser's commands on the chosen photo: adding
// photos, editing, viewing and showing its details, and its web options.
#include "containerphotos/screens/ContainerPhotoAdderContract.h"
#include "containerphotos/screens/ContainerPhotoEditorContract.h"
#include "containerphotos/screens/ContainerPhotosScreen.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ShortcutMenu.h"
#include "photolink/screens/PhotoPanelContract.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/ThumbFolder.h"
#include "photostore/ThumbnailPool.h"
#include "plantphotos/PhotoMenus.h"
#include "plantphotos/WebPlacement.h"
#include "plantphotos/screens/PhotoMenuPrompts.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "platform/clock/Clock.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/screens/BuilderContract.h"
#include "webprojects/screens/PhotoPlaceContract.h"
#include "webprojects/screens/WebProjectListContract.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace mb::containerphotos {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kXXXX = QStringLiteral("XXXX");
const QString kCaller = QStringLiteral("ZK605");

} // namespace

// Makes the command buttons inside the holder and ties each to its method.
void ContainerPhotosScreen::buildCommands(QWidget* holder)
{
    const QString tip = QStringLiteral("Link more photos to this Garden Area");
    auto* add = pushButton(holder, QStringLiteral("AddPhoto"), QStringLiteral("Add a Photo"));
    auto* edit = pushButton(holder, QStringLiteral("cmdEdit"), QStringLiteral("Edit Photo"));
    auto* edit2 = pushButton(holder, QStringLiteral("cmdEdit2"), QStringLiteral("Edit"));
    auto* viewButton = pushButton(holder, QStringLiteral("cmdView"), QStringLiteral("View"));
    auto* details = pushButton(holder, QStringLiteral("cmdShowDets"), QStringLiteral("Show Details"));
    auto* web = pushButton(holder, QStringLiteral("cmdWeb"), QStringLiteral("Web Options"));
    for (QPushButton* b : {edit, edit2, viewButton, details})
        b->setToolTip(tip);
    connect(add, &QPushButton::clicked, this, [this] { addPhoto(); });
    connect(edit, &QPushButton::clicked, this, [this] { editPhoto(); });
    // This button first leaves the enlarged view, so the normal layout is back before the editor
    // opens; the other edit button leaves the view as it is.
    connect(edit2, &QPushButton::clicked, this, [this] {
        setMaximised(false);
        editPhoto();
    });
    connect(viewButton, &QPushButton::clicked, this, [this] { view(); });
    connect(details, &QPushButton::clicked, this, [this] { showDetails(); });
    connect(web, &QPushButton::clicked, this, [this] { webOptions(); });
}

// Answers true when the photo's record is gone, after telling the user, so callers simply return.
// The record is read afresh because the list in memory may be older than the tables.
bool ContainerPhotosScreen::headRowMissing(const ListedPhoto& photo)
{
    if (photostore::readPhoto(session(), photo.picno))
        return false;
    prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), kWarning, Icon::Question);
    return true;
}

// Offers the ways to add photos, runs the adder on the one picked and then refills the list. The
// refill and new selection also happen when the menu is left without a choice.
void ContainerPhotosScreen::addPhoto()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    const FillKey picked = chosenFill();
    // A fill with a part missing is passed on as all zeros, not half filled.
    const FillKey fill = picked.complete() ? picked : FillKey{};
    // Counts from 1 and stays in range: row 2 gives 3, while no current row or an empty list gives
    // 1. With an empty list the photo number on the next line is 0, which the search further down
    // skips.
    const int was = std::clamp(pics_->currentRow() + 1, 1, std::max(noOfPics(), 1));
    const qint64 picno = noOfPics() > 0 ? listing_.photos.at(was - 1).picno : 0;
    const plantphotos::AddChoices c = plantphotos::addChoices(s.data(), picno);
    const QStringList prompts = plantphotos::addPhotoPrompts(c);
    std::optional<ContainerPhotoAdderContract::Args> args;
    // Entries 1, 3, 5 and 7 start the adder. Another answer leaves args empty, so the adder is not
    // opened.
    switch (menu_->showMenu(prompts)) {
    case 1:
        args = ContainerPhotoAdderContract::Args{QStringLiteral("FINDPHOTO")};
        break;
    case 3: // greyed without a folder
        // This choice also hands on the chosen fill; the other three leave the fill's numbers at
        // their defaults.
        if (c.lastFolder != 0)
            args = ContainerPhotoAdderContract::Args{QStringLiteral("LASTFOLDER"), c.lastFolder, fill.potcd,
                                                     fill.potno, fill.fillno};
        break;
    case 5: // greyed when the photo's folder is unknown
        if (c.photoFolder != 0)
            args = ContainerPhotoAdderContract::Args{QStringLiteral("GOTOFOLDER"), c.photoFolder};
        break;
    case 7:
        args = ContainerPhotoAdderContract::Args{QStringLiteral("NEWFOLDER")};
        break;
    default:
        break;
    }
    qint64 added = 0;
    if (args) {
        // A link's garden photo editor opens on the window's place in hand as
        // it stands now, as the web rows take it.
        args->grno = s.flow().grno;
        args->gnareacd = s.flow().gnareacd;
        // When the program is quitting, the method ends here and the list is not refilled.
        const ContainerPhotoAdderContract::Result r = openChild<ContainerPhotoAdderContract>(kXXXX, *args);
        if (r.quitting || quitsWithChild())
            return;
        added = r.puNewRecno;
        returned();
    }
    fillpics();
    int n = std::min(was, std::max(noOfPics(), 1));
    for (qint64 wanted : {picno, added})
        for (int i = 0; wanted > 0 && i < noOfPics(); ++i)
            if (listing_.photos.at(i).picno == wanted) {
                n = i + 1;
                break;
            }
    {
        // The row is set silently and listClick called by hand, so the new row is handled once.
        // With an empty list n is 1, which highlights the "None" line, and listClick ignores it.
        const QSignalBlocker block(pics_);
        pics_->setCurrentRow(n - 1);
    }
    listClick(n);
    pics_->setFocus();
}

void ContainerPhotosScreen::editPhoto()
{
    const ListedPhoto* p = chosen();
    if (!p || headRowMissing(*p))
        return;
    // Photos of other kinds have no editor here and the command ends without a message.
    if (p->kind != u"L" && p->kind != u"M")
        return;
    // The values are copied out before the editor opens, because p points into listing_ and a
    // refill would leave it dangling.
    const ContainerPhotoEditorContract::Args args{p->picno,      1, 1, p->fill.potcd, p->fill.potno,
                                                  p->fill.fillno};
    if (openChild<ContainerPhotoEditorContract>(kXXXX, args).quitting)
        return;
    returned();
    quitsWithProgram();
}

void ContainerPhotosScreen::view()
{
    const ListedPhoto* p = chosen();
    if (!p || headRowMissing(*p))
        return;
    // Other kinds open no viewer, but still reach the quit check below.
    if (p->kind == u"L") {
        openModeless<PhotoViewerContract>(kXXXX, {p->picno});
    }
    quitsWithProgram();
}

void ContainerPhotosScreen::showDetails()
{
    // Recorded even when no line is chosen, in which case it becomes 0.
    picsx_ = chosenLine();
    const ListedPhoto* p = chosen();
    if (!p || headRowMissing(*p))
        return;
    // The panel is modeless and answers later, when p may no longer be valid, so the callback
    // keeps the photo number and the line by value.
    const qint64 picno = p->picno;
    const int row = picsx_;
    openModeless<PhotoPanelContract>(
        QStringLiteral("SHOWDETS"), {p->headRecno, cPaxFna_},
        [this, picno, row](const PhotoPanelContract::Result& r) {
            // A deletion or change is not handled inside the callback: the flag is kept for
            // refreshJob, which reads and clears it, and the timer is started for 150 ms.
            if (r.wasDeleted || r.wasChanged) {
                detailsDeleted_ = r.wasDeleted;
                timer_->start(150);
                return;
            }
            // The line shows the title and date as they are now.
            if (row < 1 || row > noOfPics() || listing_.photos.at(row - 1).picno != picno)
                return;
            // Just this photo's own fill is listed again and only the text is taken over, so the
            // order, the page and the selection stay. The check above drops the answer when a
            // refill has put another photo on that line.
            const Listing again = listPhotos(session(), listing_.photos.at(row - 1).fill, {}, thumbFolder_);
            for (const ListedPhoto& l : again.photos)
                if (l.picno == picno) {
                    listing_.photos[row - 1].text = l.text;
                    pics_->item(row - 1)->setText(l.text);
                    break;
                }
        });
    quitsWithProgram();
}

void ContainerPhotosScreen::chooseProject()
{
    // Its builder opens on the specimens window's chosen gardener and area as
    // they stand, as this screen's own builder does.
    const BuilderContract::Args place = BuilderContract::Args::onChosenPlace(session(), 0);
    const WebProjectListContract::Result r =
        openChild<WebProjectListContract>(QStringLiteral("GETPROJNO"), {kCaller, place.grno, place.gnareacd});
    if (r.quitting)
        return;
    returned();
    // Closing the project list without a choice keeps the project selected before.
    if (r.chosen())
        projno_ = r.projno;
}

// Checks the photo first, then the project, and only then shows the menu, so the entries match
// what can be done. The project and the last page used are kept in members and serve the next
// photo too.
void ContainerPhotosScreen::webOptions()
{
    const db::Database& db = session().data();
    const ListedPhoto* chosenPhoto = chosen();
    if (!chosenPhoto) {
        prompter().message(QStringLiteral("Select an Image"), kWarning, Icon::Question);
        return;
    }
    // A copy, since child windows and menus run before its last use and a refill meanwhile would
    // invalidate a pointer into listing_.
    const ListedPhoto photo = *chosenPhoto;
    const std::optional<photostore::PhotoRecord> record = photostore::readPhoto(session(), photo.picno);
    if (!record) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    if (record->kind() == photostore::PhotoKind::Internet) {
        prompter().message(QStringLiteral("Cannot add Internet photos to Web Projects"), kWarning,
                           Icon::Question);
        return;
    }
    QString project = QStringLiteral("Web Project Selected:- NONE");
    // The remembered project may have been removed since it was chosen. If its code can't be read,
    // it is forgotten, and the menu opens as if none had been selected.
    if (projno_ != 0) {
        if (const std::optional<QString> code = plantphotos::projectCode(db, projno_)) {
            project = QStringLiteral("Web Project Selected:- ") + *code;
        } else {
            prompter().message(QStringLiteral("Web Project Header details not found"), kWarning,
                               Icon::Question);
            projno_ = 0;
        }
    }
    const QStringList prompts = plantphotos::webOptionPrompts(project, true, projno_ != 0);
    const int choice = menu_->showMenu(prompts);
    // This screen has no gardener or area of its own: the web row takes the
    // place the specimens window has in hand, as it stands.
    const FlowState& place = session().flow();
    // Starts with no page. Placing at a chosen spot fills wsPageNo in later; appending sends the
    // link as it is here.
    plantphotos::PlacedLink link{projno_, 0, 0, 0, photo.picno, record->recno, place.grno, place.gnareacd};
    switch (choice) {
    case 1:
        chooseProject();
        return;
    case 3:
        // With a project already selected this entry does nothing; without one it explains and
        // goes on to the project list.
        if (projno_ == 0) {
            prompter().message(QStringLiteral("Select (or Add and select) a Web Project in the next screen"),
                               QStringLiteral("Help"), Icon::Information);
            chooseProject();
        }
        return;
    case 5: { // greyed without a project
        // The project is tested first, so the read-only refusal isn't shown when there is nothing
        // to place into.
        if (projno_ == 0 || refuseReadOnly(session(), prompter()))
            return;
        // Goes back to the last page used, but for the same project only. After placing on page 4
        // of project 12, project 12 opens on page 4 again, while project 15 opens on page 1.
        const qint64 page = wpLastProjNo_ == projno_ && wpLastPageNo_ != 0 ? wpLastPageNo_ : 1;
        const PhotoPlaceContract::Result r =
            openChild<PhotoPlaceContract>(QStringLiteral("GETSEQNO"), {kCaller, projno_, page});
        if (r.quitting)
            return;
        returned();
        // Page 0 means no spot was picked: nothing is placed and the remembered page stays.
        if (r.wsPageNo == 0)
            return;
        wpLastProjNo_ = projno_;
        wpLastPageNo_ = r.wsPageNo;
        link.wsPageNo = r.wsPageNo;
        plantphotos::placeInProject(session(), prompter(), link,
                                    r.before ? plantphotos::Where::Before : plantphotos::Where::After, r.seq);
        return;
    }
    case 6:
        if (projno_ != 0)
            plantphotos::placeInProject(session(), prompter(), link, plantphotos::Where::Append);
        return;
    case 7:
        if (projno_ == 0)
            return;
        // Read again after the menu, so a project removed while it was open gives the message and
        // not the builder.
        if (!plantphotos::projectCode(db, projno_)) {
            prompter().message(QStringLiteral("Web Project Header details not found"), kWarning,
                               Icon::Question);
            return;
        }
        if (openChild<BuilderContract>(kXXXX, BuilderContract::Args::onChosenPlace(session(), projno_))
                .quitting)
            return;
        returned();
        quitsWithProgram();
        return;
    case 9:
        refreshThumbnail(photo);
        return;
    default:
        return;
    }
}

// The way to the finder for the other methods: using finder_ directly would skip bringing it in
// line with the session.
photostore::PhotoFinder& ContainerPhotosScreen::finder()
{
    photostore::followSession(finder_, session()); // the adder may have added a folder
    return *finder_;
}

// Asks the pool to make one photo's thumbnail again. The photo must be a disk file, the finder
// must locate it and the pool must exist; each refusal is told to the user before the existing
// thumbnail comes into question.
void ContainerPhotosScreen::refreshThumbnail(const ListedPhoto& photo)
{
    const std::optional<photostore::PhotoRecord> record = photostore::readPhoto(session(), photo.picno);
    if (!record || record->kind() != photostore::PhotoKind::Disk) {
        prompter().message(QStringLiteral("Cannot refresh thumbnail for this type of file"), kWarning,
                           Icon::Question);
        return;
    }
    if (!finder().find(*record).found() || !pool_) {
        prompter().message(QStringLiteral("Unable to Refresh this Thumbnail image"), kWarning,
                           Icon::Question);
        return;
    }
    // Folder and name are joined without a separator, so thumbFolder_ has to end in one.
    const QString thumb = thumbFolder_ + photostore::thumbnailFileName(photo.picno);
    // The question appears only when a thumbnail exists. No is the default, and an answer other
    // than Yes leaves the old file alone.
    if (QFileInfo::exists(thumb) &&
        prompter().ask(
            QDir::toNativeSeparators(thumb) +
                QStringLiteral("\n\nThumbnail photo with this name already exists\n\nDo you wish to "
                               "overwrite this file?"),
            QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
            Answer::No) != Answer::Yes) {
        prompter().notice(QStringLiteral("Web sized Photo was NOT created"), kWarning, Icon::Information,
                          1000);
        return;
    }
    // Set before the request goes out, so code run by the request already finds which photo is
    // being refreshed.
    refreshing_ = photo.picno;
    pool_->follow(session());
    pool_->request(*record, true);
}

} // namespace mb::containerphotos
