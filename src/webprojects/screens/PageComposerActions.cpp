// The page composer's adding, linking, composing, viewing and editing.
#include "webprojects/screens/PageComposerScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/PlainTable.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "photolink/PlantPhotoLinks.h"
#include "photolink/screens/AreaLinkContract.h"
#include "photolink/screens/PhotoPanelContract.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoUsage.h"
#include "photostore/ThumbnailPool.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/Media.h"
#include "plantphotos/screens/PhotoDetailContract.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "platform/db/Database.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/ComposerAdd.h"
#include "webprojects/ComposerLinks.h"
#include "webprojects/ComposerRows.h"
#include "webprojects/screens/ComposeContract.h"
#include "webprojects/screens/FolderTagContract.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace mb {

using webprojects::ComposerPhoto;

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kNoHelpers = QStringLiteral("There are no Compose helpers for this selection");

} // namespace

// Returns an empty string when the dialog is cancelled, so add() and getVideoPhoto() test
// isEmpty() and stop without a message.
QString PageComposerScreen::pickFile()
{
    const QString start = webprojects::pickerStartFolder(session(), *services_.drives);
    const auto chosen =
        prompter().openFile(QStringLiteral("File name"), start, QStringLiteral("All files (*)"));
    return chosen ? *chosen : QString();
}

// Asks for a file, has addPhotoFile() put it on the current page, then reads the page's photos
// again and selects the last line. A project without a current page, a cancelled dialog and a
// result with picno 0 each end the method with the screen unchanged.
void PageComposerScreen::add()
{
    const webprojects::ComposerPage* page = composer_->currentPage();
    if (!page)
        return;
    const QString file = pickFile();
    if (file.isEmpty())
        return;
    const webprojects::AddedPhoto a = webprojects::addPhotoFile(session(), prompter(), *services_.drives,
                                                                composer_->projno(), page->wsPageNo, file);
    if (a.picno == 0)
        return;
    // The finder is built anew after the add and handed to the pool as well, so the screen and the
    // thumbnail maker keep looking files up with the same one. This has to come before refresh(),
    // which looks up stills and requests missing thumbnails. The pool is null when no thumbnails
    // folder was found.
    finder_ = photostore::PhotoFinder::fromSession(session(), services_.drives);
    if (pool_)
        pool_->setFinder(finder_);
    // fillPhotos() must run first: refresh() only redraws what the composer holds, and lineCount()
    // is taken from the new rows.
    composer_->fillPhotos();
    refresh(composer_->lineCount());
}

// Gives the selected video a still picture from a file the user picks. The photo's record is
// tested before the dialog opens, so nobody chooses a file for a photo that is gone.
void PageComposerScreen::getVideoPhoto()
{
    const ComposerPhoto* p = composer_->photoAt(currentLine());
    if (!p)
        return;
    if (!webprojects::livePhoto(session().data(), p->picno)) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    // The number is copied out before the dialog, so nothing after it depends on the row pointer.
    const qint64 picno = p->picno;
    const QString file = pickFile();
    if (file.isEmpty() ||
        !webprojects::setVideoPicture(session(), prompter(), *services_.drives, picno, file))
        return;
    composer_->fillPhotos();
    refresh(composer_->lineCount());
}

// Follows the selected photo to its folder in steps, each needing the one before: the photo's row
// gives picpathcd, that code gives the folder row, and the stored path gives a local folder. The
// first step that fails names itself in a message and ends the method, so the child screen opens
// only on a folder that exists on this machine.
void PageComposerScreen::addMore()
{
    const ComposerPhoto* p = composer_->photoAt(currentLine());
    if (!p)
        return;
    const db::Database& db = session().data();
    const std::optional<webprojects::PhotoHead> pic = webprojects::photoHead(db, p->picno);
    if (!pic) {
        prompter().message(QStringLiteral("Error: Not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    const std::optional<webprojects::FolderRow> folder = webprojects::folderRow(db, pic->picpathcd);
    if (!folder) {
        prompter().message(QStringLiteral("Error: Not found in PATHS"), kWarning, Icon::Question);
        return;
    }
    const QString stored = folder->picpath.trimmed();
    // localFolder() may give an empty string, and a path it does give may not be a directory at
    // the moment, so both are tested. The message shows the stored path, since there may be no
    // local one to show.
    const QString local = finder_->localFolder(stored);
    if (local.isEmpty() || !QFileInfo(local).isDir()) {
        prompter().message(QStringLiteral("Folder: ") + stored +
                               QStringLiteral("\n\nUnable to locate this folder"),
                           kWarning, Icon::Question);
        return;
    }
    const FolderTagContract::Result r = openChild<FolderTagContract>(
        QStringLiteral("XXXX"), {composer_->projno(), folder->recno, stored, folder->pathcd});
    if (r.quitting)
        return;
    // The two flags are handled apart, because the child may have added a page, photos or both. A
    // new page alone changes only the page count and buttons; the list and grid are redrawn only
    // for new photos.
    if (r.pageadded) {
        composer_->fillPages();
        setPageButtons();
    }
    if (r.picsadded) {
        composer_->fillPhotos();
        refresh(composer_->lineCount());
    }
}

// Links the selected photo to a plant or a garden area picked in a child screen. Both branches
// only set linked, and the redraw at the end runs only when a link was really made, keeping the
// same line selected.
void PageComposerScreen::link()
{
    const int line = currentLine();
    const ComposerPhoto* p = composer_->photoAt(line);
    if (!p) {
        prompter().notice(QStringLiteral("Select a photo"), kWarning, Icon::Question, 2000);
        return;
    }
    // A copy, because a menu and a child screen run before the photo is used again, and the row
    // pointer should not be relied on across them.
    const ComposerPhoto photo = *p;
    // The separator counts as an entry, so the plant choice is 1 and the garden area 3. Adding or
    // moving an entry shifts the numbers tested below; any other result leaves linked false.
    const int chosen =
        services_.menu->showMenu({QStringLiteral("Link this photo to a \\<Plant"), kMenuSeparator,
                                  QStringLiteral("Link this photo to a \\<Garden Area")});
    bool linked = false;
    if (chosen == 1) {
        const PlantFinderContract::Result r = openChild<PlantFinderContract>(
            QStringLiteral("GETAPLANT"),
            PlantFinderContract::Args::onGenusOf(session(), finderPlantno_, QStringLiteral("S")));
        if (r.quitting)
            return;
        // When the finder hands back several plants the last one is taken: 12, 40, 7 gives 7. An
        // empty list gives 0, which the next line refuses before linkToPlant() is called.
        const qint64 plantno = r.tempPlants.isEmpty() ? 0 : r.tempPlants.last();
        linked = plantno > 0 && webprojects::linkToPlant(session(), prompter(), photo, plantno);
    } else if (chosen == 3) {
        // The photo's row is needed here for its date, which the area screen receives. The plant
        // branch does not need it.
        const std::optional<webprojects::PhotoHead> pic =
            webprojects::photoHead(session().data(), photo.picno);
        if (!pic) {
            prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), kWarning,
                               Icon::Question);
            return;
        }
        if (!photo.isFile()) {
            prompter().message(QStringLiteral("Not coded yet"), kWarning, Icon::Question);
            return;
        }
        const QString path = photoPath(photo);
        if (path.isEmpty()) {
            prompter().message(QStringLiteral("Unable to display photo"), kWarning, Icon::Question);
            return;
        }
        PhotoLinkArgs args;
        args.date = pic->picdate;
        // It starts on the gardener and area the composer was opened on.
        args.grno = place_.grno;
        args.gnareacd = place_.gnareacd;
        args.file = {path, photo.picpathcd, photo.fileName.toUpper(), photo.picftype};
        const AreaLinkContract::Result r = openChild<AreaLinkContract>(QStringLiteral("GETAPLANT"), args);
        if (r.quitting)
            return;
        // A gardener number of 0 means that no area was chosen. Otherwise the link is written with
        // zeros for plant and specimen, so it names the area alone.
        if (r.grno != 0)
            linked = webprojects::setProjectLink(session(), prompter(), photo,
                                                 {photo.picno, 0, 0, r.grno, r.gnareacd});
    }
    if (!linked)
        return;
    composer_->fillPhotos();
    refresh(line);
}

// The null test stands first in the condition, so unlink() runs only with a photo in hand. When it
// returns false the rows are not read again.
void PageComposerScreen::unlinkPhoto()
{
    const int line = currentLine();
    const ComposerPhoto* p = composer_->photoAt(line);
    if (!p || !webprojects::unlink(session(), prompter(), *p))
        return;
    composer_->fillPhotos();
    refresh(line);
}

// Opens the text helper for a plant or a garden area with the photo's title and description. With
// showLinks false, the link stored with the placement decides which one; with showLinks true, or
// when there is no such link, the user picks one of the photo's library links first. A plant
// number above 0 wins over an area.
void PageComposerScreen::compose(bool showLinks)
{
    const int line = currentLine();
    const ComposerPhoto* p = composer_->photoAt(line);
    if (!p)
        return;
    const ComposerPhoto photo = *p;
    if (!showLinks && !photo.isFile()) {
        prompter().message(kNoHelpers, QStringLiteral("Information"), Icon::Information);
        return;
    }
    const db::Database& db = session().data();
    if (!webprojects::livePhoto(db, photo.picno)) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    const QString path = photoPath(photo);
    if (path.isEmpty()) {
        prompter().message(QStringLiteral("ERROR:- Unable to locate the path to this file"), kWarning,
                           Icon::Question);
        return;
    }
    // The texts come from the edit boxes and not from the stored row, so changes not yet saved go
    // into the helper too. The four link values are those of the placement and are replaced below
    // when the user picks another link.
    ComposeArgs args{path,
                     photo.picno,
                     photo.recno,
                     webprojects::squeezeBlanks(picTitle_->text()),
                     webprojects::joinBlankEndedLines(picDesc_->toPlainText()),
                     photo.plantno,
                     photo.specimenno,
                     photo.grno,
                     photo.gnareacd,
                     finderPlantno_};
    bool linkedNow = false;
    if (showLinks || !photo.hasLink()) {
        const QVector<webprojects::PhotoLink> links = webprojects::photoLinks(session(), photo.picno);
        if (links.isEmpty()) {
            prompter().message(QStringLiteral("There are no plants or garden areas linked to this photo"),
                               QStringLiteral("Information"), Icon::Information);
            prompter().message(kNoHelpers, QStringLiteral("Information"), Icon::Information);
        }
        // The choices are copied in the order of links, so the picked position can be used as an
        // index into links afterwards.
        LinkChoiceContract::Args choice{path, photo.picno, {}};
        for (const webprojects::PhotoLink& l : links)
            choice.links.push_back({l.plantno, l.specimenno, l.grno, l.gnareacd});
        const LinkChoiceContract::Result r =
            openChild<LinkChoiceContract>(QStringLiteral("PICKCOMPOSE"), choice);
        if (r.quitting)
            return;
        // Covers both no choice (below 0) and an empty list, where even position 0 is out of
        // range. With 3 links only 0, 1 and 2 pass.
        if (r.picked < 0 || r.picked >= links.size())
            return;
        const webprojects::PhotoLink& l = links[r.picked];
        args.plantno = l.plantno;
        args.specimenno = l.specimenno;
        args.grno = l.grno;
        args.gnareacd = l.gnareacd;
        // The choice is written to the project only when the user asked for it. Otherwise it
        // serves this one composing and the placement keeps its old link.
        if (r.linktoproj)
            linkedNow = webprojects::setProjectLink(session(), prompter(), photo, l);
    } else if (photo.plantno <= 0 && photo.gnareacd <= 0) {
        // Reached when the placement has a link but neither a plant nor an area, such as a
        // gardener number alone: there is nothing to compose about.
        prompter().message(QStringLiteral("Garden Area not specified"), kWarning, Icon::Question);
        return;
    }
    ComposeResult r;
    if (args.plantno > 0) {
        if (!webprojects::livePlant(db, args.plantno)) {
            prompter().message(QStringLiteral("ERROR:- Not found in PLANTS"), kWarning, Icon::Question);
            if (linkedNow)
                refresh(line);
            return;
        }
        r = openChild<PlantTextContract>(QStringLiteral("COMPOSE"), args);
    } else {
        // The area is looked up only under a live gardener. A missing gardener therefore makes
        // both values false, and the message names GARDENER; GNAREAS is named only when the
        // gardener exists.
        const bool gardener = webprojects::liveGardener(db, args.grno);
        const bool area = gardener && webprojects::liveArea(db, args.grno, args.gnareacd);
        if (!area) {
            prompter().message(gardener ? QStringLiteral("ERROR:- Not found in GNAREAS")
                                        : QStringLiteral("ERROR:- Not found in GARDENER"),
                               kWarning, Icon::Question);
            if (linkedNow)
                refresh(line);
            return;
        }
        r = openChild<AreaTextContract>(QStringLiteral("COMPOSE"), args);
    }
    if (r.quitting)
        return;
    // A new project link changes the link line and buttons, so the whole page is redrawn. If only
    // the texts changed, putting them into the two boxes and reading the rows again is enough.
    if (linkedNow) {
        composer_->fillPhotos();
        refresh(line);
    } else if (r.wasChanged) {
        picTitle_->setText(r.title);
        picDesc_->setPlainText(r.description);
        composer_->fillPhotos();
        // Must follow setPlainText(): that call emits textChanged, and as selecting_ is false
        // here, its handler turns the Save button on.
        savePhoto_->setEnabled(false);
    }
}

// Shows a photo file in the viewer and plays a video in an outside player. It is reached from the
// View button and from a click on the preview or its arrow; a photo that is neither file nor video
// is passed over silently.
void PageComposerScreen::view()
{
    const ComposerPhoto* p = composer_->photoAt(currentLine());
    if (!p)
        return;
    Session& s = session();
    if (!webprojects::livePhoto(s.data(), p->picno)) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    if (p->isFile()) {
        openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {p->picno});
        return;
    }
    if (!p->isVideo())
        return;
    const plantdata::VideoFile v = plantdata::getVIDpaxnm(s, *services_.drives, p->picno, &prompter());
    // When gottit is false, pathxname can hold a marker in place of a path. Only the server marker
    // gets a message here; getVIDpaxnm() was given the prompter as well.
    if (!v.gottit) {
        if (v.pathxname == plantdata::kServerNotReady)
            prompter().message(QStringLiteral("Server is not ready"), kWarning, Icon::Question);
        return;
    }
    if (!services_.launcher)
        return;
    // Without a player the desktop is handed the file: the embedded browser shows web pages only.
    // Only a video goes there: the desktop may run another kind of file.
    const QFileInfo file(v.pathxname);
    // The player is tried first, and the tests behind it matter only when it returns false. They
    // run from left to right, so the desktop gets an existing file with an absolute path and a
    // video suffix, or nothing.
    if (!plantdata::playVideo(s, prompter(), *services_.launcher, v.pathxname, services_.drives.get()) &&
        file.isFile() && file.isAbsolute() && plantdata::checkIfVideo(s, file.suffix()))
        services_.launcher->start(QStringLiteral("xdg-open"), {v.pathxname});
}

// Looks the record up by its recno, unlike the other actions, which use picno, because the panel
// is opened on the recno.
void PageComposerScreen::showDetails()
{
    const ComposerPhoto* p = composer_->photoAt(currentLine());
    if (!p)
        return;
    if (!webprojects::livePhotoRecord(session().data(), p->picRecno)) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    const QString path = photoPath(*p);
    // A file that cannot be found does not stop the panel: it then shows name and type alone, such
    // as ROSE and JPG as ROSE.JPG, in place of the full path.
    openModeless<PhotoPanelContract>(QStringLiteral("SHOWDETS"),
                                     {p->picRecno, path.isEmpty()
                                                       ? p->fileName + QLatin1Char('.') + p->picftype
                                                       : QDir::toNativeSeparators(path)});
}

// Chooses the editor by the photo's project link: a plant comes first, then a complete garden
// area, and a photo with neither gets a message. After the editor closes the rows are read again,
// because it may have changed them.
void PageComposerScreen::edit()
{
    const int line = currentLine();
    const ComposerPhoto* p = composer_->photoAt(line);
    if (!p)
        return;
    const ComposerPhoto photo = *p;
    Session& s = session();
    const db::Database& db = s.data();
    if (!webprojects::livePhoto(db, photo.picno)) {
        prompter().message(QStringLiteral("ERROR:- Record not found in PICHEADS"), kWarning, Icon::Question);
        return;
    }
    if (!photo.isFile()) {
        prompter().message(QStringLiteral("Not coded for Edit for this Photo type"), kWarning,
                           Icon::Question);
        return;
    }
    // An area's photo opens on its gardener and area, a plant's on the place
    // the composer was opened on.
    const auto editGardenPhoto = [&](qint64 plantno) {
        // Plant number 0 marks an area photo, which is how the area branch below calls this. The
        // lambda returns only whether the program is quitting, so its result fits the same flag as
        // the other editor's.
        const bool area = plantno == 0;
        return openChild<GardenPhotoEditorContract>(QStringLiteral("XXXX"),
                                                    {photo.picno, area ? photo.grno : place_.grno,
                                                     area ? photo.gnareacd : place_.gnareacd, 1, 2, plantno,
                                                     finderPlantno_})
            .quitting;
    };
    bool quitting = false;
    if (photo.plantno > 0) {
        // The plant is tested before the library link is added, so a gone plant gets no link.
        if (!webprojects::livePlant(db, photo.plantno)) {
            prompter().message(QStringLiteral("ERROR: Not fouind in PLANTS"), kWarning, Icon::Question);
            return;
        }
        // The plant's photo must be in its library links before an editor opens on the pair, so a
        // missing link is added here. Read-only is tested only when that write is needed, so an
        // existing link can still be opened.
        if (!webprojects::livePlantLink(db, photo.plantno, photo.picno)) {
            if (refuseReadOnly(s, prompter()))
                return;
            const photolink::Appended a = photolink::appendLink(s, prompter(), photo.plantno, photo.picno);
            if (a.refused)
                return;
            if (a.added())
                prompter().message(QStringLiteral("A record has been added in PLANTPIC"), kWarning,
                                   Icon::Question);
        }
        // A true answer from getLasooed() for this plant and photo opens the garden photo editor;
        // any other photo of a plant opens in the photo details.
        quitting = photostore::getLasooed(db, photo.picno, photo.plantno)
                       ? editGardenPhoto(photo.plantno)
                       : openChild<PhotoDetailContract>(QStringLiteral("XXXX"), {photo.picno, photo.plantno})
                             .quitting;
    } else if (photo.grno > 0 && photo.gnareacd > 0) {
        quitting = editGardenPhoto(0);
    } else {
        prompter().message(
            QStringLiteral("Cannot edit\n\nLink this photo to a Plant or Garden and try again"),
            QStringLiteral("Information"), Icon::Information);
        return;
    }
    if (quitting)
        return;
    composer_->fillPhotos();
    refresh(line > composer_->lineCount() ? 1 : line);
}

// The developer's plain grid over the page rows; the pages are read again after it.
void PageComposerScreen::browsePages()
{
    const db::Database& db = session().data();
    const QStringList fields{QStringLiteral("projno"), QStringLiteral("wspageno"), QStringLiteral("pageseq"),
                             QStringLiteral("pagetitle")};
    const QVector<QVariantList> rows = webprojects::pageRows(db);
    // The callback holds the local rows, fields and db by reference, so the table must be finished
    // before this method returns.
    showPlainTable(
        this, QStringLiteral("WPAGdets"), QStringList{QStringLiteral("recno")} + fields, rows,
        [&](int row, int column, const QVariant& value) {
            // Column 0 is the recno, which finds the row to update and so cannot be edited. The
            // fields start one column later: column 4 is fields[3], pagetitle.
            if (column == 0 || refuseReadOnly(session(), prompter()))
                return false;
            db.update(QStringLiteral("wpagdets"), rows[row][0].toLongLong(), {{fields[column - 1], value}});
            return true;
        });
    // The position is read before fillPages() renews the page list, then limited to the pages
    // there are now. The inner max keeps the upper bound at 1 or more, as std::clamp needs: with
    // no pages the result is 1.
    const int index = composer_->pageIndex();
    composer_->fillPages();
    goToPage(std::clamp(index, 1, std::max(composer_->pageCount(), 1)));
}

} // namespace mb
