// The plant photo manager's commands that add or edit photos in other
// screens: Add a Photo, Add Internet Photo, Edit and the quick edit.
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "photolink/screens/AreaLinkContract.h"
#include "photolink/screens/PhotoAdderContract.h"
#include "plantphotos/PhotoDetails.h"
#include "plantphotos/PhotoMenus.h"
#include "plantphotos/WebPhotos.h"
#include "plantphotos/screens/PhotoDetailContract.h"
#include "plantphotos/screens/PhotoMenuPrompts.h"
#include "plantphotos/screens/PlantPhotosScreen.h"
#include "plantphotos/screens/WebPhotoContract.h"
#include "platform/prompter/Prompter.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QComboBox>
#include <QListWidget>

namespace mb {

namespace {

const QString kXXXX = QStringLiteral("XXXX");
const QString kWarning = QStringLiteral("Warning");

// The notice of a photo line whose link the other program removed.
QString linkGoneText(const QString& kind, qint64 plantno, qint64 picno)
{
    // Both numbers are padded on the left to ten places: 42 becomes eight spaces and 42.
    return kind + QStringLiteral(" Record not found in PLANTPIC\n\nPlantno:- ") +
           QStringLiteral("%1").arg(plantno, 10) + QStringLiteral("  Picno:- ") +
           QStringLiteral("%1").arg(picno, 10);
}

} // namespace

// True means the plant's record is gone and the user has been told, so the caller only has to
// stop. `quickEdit` changes the words and icon, not the test.
bool PlantPhotosScreen::plantGone(bool quickEdit)
{
    if (plantphotos::plantStands(session().data(), plantno_))
        return false;
    if (quickEdit)
        prompter().message(QStringLiteral("Record not found in PLANTS"), kWarning, Icon::Question);
    else
        prompter().message(plantphotos::kPlantGone, kWarning, Icon::Exclamation);
    return true;
}

// A link number of 0 means that no link of this plant to the photo was found. As with plantGone(),
// the notice is given here and the caller just returns.
bool PlantPhotosScreen::linkGone(const QString& kind, qint64 picno)
{
    if (plantphotos::plantLinkOf(session().data(), plantno_, picno) != 0)
        return false;
    prompter().notice(linkGoneText(kind, plantno_, picno), kWarning, Icon::Question, 2000);
    return true;
}

PlantPhotosScreen::Remembered PlantPhotosScreen::remember() const
{
    const int n = line() < 1 || line() > lines_->count() ? 1 : line();
    const qint64 picno = n <= list_.lines.size() ? list_.lines.at(n - 1).picno : 0;
    return {n, picno};
}

void PlantPhotosScreen::rechoose(const Remembered& was, qint64 newPicno)
{
    fillpics();
    int n = std::min(was.line, std::max(int(lines_->count()), 1));
    for (qint64 picno : {was.picno, newPicno})
        for (int i = 0; picno > 0 && i < list_.lines.size(); ++i)
            if (list_.lines.at(i).picno == picno) {
                n = i + 1;
                break;
            }
    chooseLine(n);
    lines_->setFocus();
}

// Every command calls this after a child screen closes. True means this screen is closing too, so
// the caller must return without refilling or choosing anything.
bool PlantPhotosScreen::leaving(bool quitting)
{
    if (quitting) {
        close();
        return true;
    }
    return quitsWithChild();
}

void PlantPhotosScreen::addPhoto()
{
    if (refuseReadOnly(session(), prompter()) || plantGone(false))
        return;
    const Remembered was = remember();
    const plantphotos::AddChoices c = plantphotos::addChoices(session().data(), was.picno);
    const QStringList prompts = plantphotos::addPhotoPrompts(c);
    const int row = specimenBox_->currentIndex();
    // Row 0 of the chooser stands for no single specimen, so it sends recno 0, as does having no
    // row at all.
    const qint64 smnRecno = row > 0 && row < specimens_.size() ? specimens_.at(row).recno : 0;
    // The adder always starts from the caller's gardener and area, not from grno_ and gnareacd_,
    // which move when editPhoto() links a garden area.
    PhotoAdderContract::Args args{{}, 0, smnRecno, plantno_, callerGrno_, callerGnareacd_};
    switch (menu_->showMenu(prompts)) {
    case 1:
        args.goOption = QStringLiteral("FINDPHOTO");
        break;
    case 3:
        if (c.lastFolder != 0) {
            args.goOption = QStringLiteral("LASTFOLDER");
            args.parmPathCd = c.lastFolder;
        }
        break;
    case 5: // shown greyed when the folder is unknown
        if (c.photoFolder != 0) {
            args.goOption = QStringLiteral("GOTOFOLDER");
            args.parmPathCd = c.photoFolder;
        }
        break;
    case 7:
        args.goOption = QStringLiteral("NEWFOLDER");
        break;
    default:
        break;
    }
    qint64 added = 0;
    bool quitting = false;
    // An empty goOption means that the menu was left or an unknown folder was picked. No adder
    // opens then, but the list is still refilled and the old line chosen again.
    if (!args.goOption.isEmpty()) {
        const PhotoAdderContract::Result r = openChild<PhotoAdderContract>(kXXXX, args);
        added = r.puNewRecno;
        quitting = r.quitting;
    }
    if (!leaving(quitting))
        rechoose(was, added);
}

// The new photo's number goes to rechoose(), which stands on it if it is in the list; 0 leaves the
// choice with the old photo.
void PlantPhotosScreen::addWebPhoto()
{
    if (refuseReadOnly(session(), prompter()) || plantGone(false))
        return;
    const Remembered was = remember();
    const auto r = openChild<WebPhotoContract>(kXXXX, {true, 0, plantno_});
    if (!leaving(r.quitting))
        rechoose(was, r.puNewRecno);
}

void PlantPhotosScreen::editSpecimen()
{
    const int row = specimenBox_->currentIndex();
    const QString tip = QStringLiteral("Tip");
    if (row < 0 || row >= specimens_.size()) {
        prompter().message(QStringLiteral("Select a specimen and try again"), tip, Icon::Information);
        return;
    }
    if (row == 0) {
        prompter().message(
            specimens_.size() == 1
                ? QStringLiteral("This plant does not have specimens yet\n\nClick the button with "
                                 "the PLUS icon to add a specimen")
                : QStringLiteral("Select a specimen and try again"),
            tip, Icon::Information);
        return;
    }
    // The number is copied out first because fillsmns() rebuilds specimens_, and the row may
    // differ afterwards. The search starts at 1, and a specimen that is no longer there leaves row
    // 0.
    const qint64 specimenNo = specimens_.at(row).specimenNo;
    SpecimenProfileContract::Args args;
    args.specimen = specimens_.at(row).recno;
    args.plantno = plantno_;
    if (leaving(openChild<SpecimenProfileContract>(kXXXX, args).quitting))
        return;
    fillsmns();
    int again = 0;
    for (int i = 1; i < specimens_.size(); ++i)
        if (specimens_.at(i).specimenNo == specimenNo)
            again = i;
    specimenBox_->setCurrentIndex(again);
    chooseSpecimen(again);
}

void PlantPhotosScreen::addSpecimen()
{
    if (refuseReadOnly(session(), prompter()))
        return;
    SpecimenProfileContract::Args args;
    args.adding = true;
    args.plantno = plantno_;
    if (leaving(openChild<SpecimenProfileContract>(kXXXX, args).quitting))
        return;
    // The chooser keeps its row; the photo list stays as it is.
    const int row = specimenBox_->currentIndex();
    fillsmns();
    // The cut to the last row matters if the list came back shorter: row 5 in a list of four rows
    // becomes row 3.
    specimenBox_->setCurrentIndex(std::min(row, int(specimenBox_->count()) - 1));
}

// Leads to the web photo screen for kind W and to a menu for the other kinds that can be edited.
// Each branch only sets `quitting` and `newSpecimen`; the shared tail acts on them, so a branch
// that returns early also skips the refill.
void PlantPhotosScreen::editPhoto()
{
    Session& s = session();
    if (list_.lines.isEmpty())
        return;
    const int n = std::max(line(), 1);
    // A copy, not a reference, since fillpics() replaces the lines it was taken from.
    const plantphotos::PhotoLine chosen = list_.lines.at(n - 1);
    picno_ = chosen.picno;
    const std::optional<plantphotos::ShownPhoto> photo = plantphotos::shownPhoto(s.data(), chosen.picno);
    if (!photo) {
        if (plantphotos::removeOrphan(s, prompter(), plantno_, chosen.picno)) {
            fillpics();
            chooseLine(std::min(n, int(lines_->count())));
        }
        return;
    }
    bool quitting = false;
    qint64 newSpecimen = 0;
    if (photo->kind == u"E") {
        prompter().message(QStringLiteral("Embedded photos are no longer supported"),
                           QStringLiteral("Warning"), Icon::Question);
    } else if (photo->kind == u"W") {
        if (linkGone(QStringLiteral("Web"), chosen.picno))
            return;
        quitting = openChild<WebPhotoContract>(kXXXX, {false, chosen.picno, plantno_}).quitting;
    } else {
        const plantphotos::GardenState g = plantphotos::gardenState(s.data(), chosen.picno, plantno_);
        const QString info =
            g.lassoed ? QStringLiteral("INFO: Photo is also linked to a Garden Area: This Plant is lasooed")
            : g.gardenPhoto ? QStringLiteral("INFO: Photo is also linked to a Garden Area")
                            : QStringLiteral("INFO: Photo is NOT linked to a garden area");
        // showMenu() answers with the line's place counted from 1, separators included, so the
        // garden record line is 5. Adding or removing a line here moves the case numbers below.
        const QStringList prompts{
            greyedPrompt(QStringLiteral("Edit Plant Photo record"), g.lassoed),
            kMenuSeparator,
            info,
            kMenuSeparator,
            greyedPrompt(QStringLiteral("Edit Garden Photo record"), !g.gardenPhoto),
            kMenuSeparator,
            greyedPrompt(QStringLiteral("Link this photo to a garden area"), g.gardenPhoto),
            kMenuSeparator,
            QStringLiteral("Read HELP on these options")};
        // A line that does not apply is greyed and cannot be chosen.
        switch (menu_->showMenu(prompts)) {
        case 1:
            if (!g.lassoed) {
                if (linkGone(QStringLiteral("Disk"), chosen.picno))
                    return;
                const PhotoDetailContract::Result r =
                    openChild<PhotoDetailContract>(kXXXX, {chosen.picno, plantno_});
                quitting = r.quitting;
                newSpecimen = r.nwSMNrecno;
            }
            break;
        case 5:
            if (g.gardenPhoto)
                quitting = openGardenEditor(chosen.picno, g.lassoed ? 2 : 1);
            break;
        case 7:
            if (!g.gardenPhoto) {
                PhotoLinkArgs args{{}, 0, 0, grno_, gnareacd_};
                args.file = {shownPath_, photo->picpathcd, photo->picfname.trimmed().toUpper(),
                             photo->picftype.trimmed()};
                const AreaLinkContract::Result r = openChild<AreaLinkContract>(kXXXX, args);
                quitting = r.quitting;
                if (r.linked()) { // the next link starts where this one went
                    grno_ = r.grno;
                    gnareacd_ = r.gnareacd;
                }
            }
            break;
        case 9:
            quitting = openChild<HelpContract>(kXXXX, {QStringLiteral("ZK604S1502")}).quitting;
            break;
        default:
            break;
        }
    }
    // This must come before the tail below, which would otherwise refill the lists of a screen
    // that is closing.
    if (leaving(quitting))
        return;
    if (newSpecimen > 0) {
        // The chooser stands on the specimen added there.
        fillsmns();
        // Matched by recno, as that is what the detail screen hands back. Only the location is
        // shown anew here, because the photo list is refilled just below in any case.
        int row = 0;
        for (int i = 1; i < specimens_.size(); ++i)
            if (specimens_.at(i).recno == newSpecimen)
                row = i;
        specimenBox_->setCurrentIndex(row);
        showSpecimenLocation(row);
    }
    fillpics();
    // Keeps the line number and not the photo, so if the edited photo has moved, whatever now
    // stands on that line is chosen.
    chooseLine(std::min(n, int(lines_->count())));
    lines_->setFocus();
}

bool PlantPhotosScreen::openGardenEditor(qint64 picno, int plantoption)
{
    // The editor starts on the caller's gardener and area, its finder on
    // this plant's genus.
    return openChild<GardenPhotoEditorContract>(
               kXXXX, {picno, callerGrno_, callerGnareacd_, 1, plantoption, plantno_, plantno_})
        .quitting;
}

// Skips the menu and goes straight to an editor, for photos of kind L only. Lassoed plants go to
// the garden photo editor and the rest to the plant photo's details. The checks run from plant to
// photo to link, and each failure gives its own message and stops.
void PlantPhotosScreen::quickEdit()
{
    Session& s = session();
    if (list_.lines.isEmpty())
        return;
    if (plantGone(true))
        return;
    const Remembered was = remember();
    // remember() gives at least 1 and the list is not empty, so the index starts at 0 even with no
    // line chosen.
    const plantphotos::PhotoLine chosen = list_.lines.at(was.line - 1);
    const std::optional<plantphotos::ShownPhoto> photo = plantphotos::shownPhoto(s.data(), chosen.picno);
    if (!photo) {
        prompter().message(QStringLiteral("Record not found in PICHEADS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    if (photo->kind != u"L") {
        prompter().message(QStringLiteral("Not coded yet for this type of file"), QStringLiteral("Info"),
                           Icon::Information);
        return;
    }
    const bool lassoed = plantphotos::gardenState(s.data(), chosen.picno, plantno_).lassoed;
    if (plantphotos::plantLinkOf(s.data(), plantno_, chosen.picno) == 0) {
        prompter().passing(QStringLiteral("Record not found in PLANTPIC"), QString(), Icon::None, 1000);
        return;
    }
    const bool quitting = lassoed ? openGardenEditor(chosen.picno, 2)
                                  : openChild<PhotoDetailContract>(kXXXX, {chosen.picno, plantno_}).quitting;
    if (!leaving(quitting))
        rechoose({was.line, 0}, 0);
}

} // namespace mb
