/*
 * Shows one photo on a first page and its title, notes, sets, photographer, location and date on a
 * second, where the plant and specimen links can also be changed. The constructor fills the fields
 * and only then connects their change signals, so the enabled state of Save Changes doubles as the
 * mark of unsaved edits. Windows closed by the code itself go through closeNow, which skips the
 * questions; other closes are questioned in closeEvent. Whichever way it closes, closeEvent hands
 * result_ to the caller, telling it whether anything was written.
 */
#include "plantphotos/screens/PhotoDetailScreen.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/MemoEditorText.h"
#include "photolink/PlantPhotoLinks.h"
#include "photostore/PhotoFinder.h"
#include "photostore/StoredPicture.h"
#include "photostore/screens/PhotoPickersBox.h"
#include "plantphotos/PhotoDetails.h"
#include "plantphotos/PhotoPlantName.h"
#include "plantphotos/PhotoSpecimen.h"
#include "plantphotos/screens/PhotoSetPickers.h"
#include "plantphotos/screens/PhotoSpecimenPages.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kTitle = QStringLiteral("Plant Photos- ZK100S20");
const QString kConfirm = QStringLiteral("Confirmation Required");
const QString kDone = QStringLiteral("Operation successful");
const QString kWarning = QStringLiteral("Warning");

} // namespace

PhotoDetailScreen::PhotoDetailScreen(ScreenContext& context, const PhotoDetailContract::Args& args,
                                     std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()), picno_(args.picno)
{
    setWindowTitle(kTitle);
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    plantno_ = args.plantno;
    linkRecno_ = plantphotos::plantLinkOf(s.data(), plantno_, picno_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    auto* photoPage = new QWidget;
    photoPage->setObjectName(QStringLiteral("Page1"));
    auto* notesPage = new QWidget;
    notesPage->setObjectName(QStringLiteral("Page2"));
    pages_->addTab(photoPage, QStringLiteral("Photograph"));
    pages_->addTab(notesPage, QStringLiteral("Notes about this Photograph"));
    picture_ = new ViewerPicture(QStringLiteral("Image1"), photoPage);
    picture_->setMinimumSize(320, 240);
    // A right click on the photo closes by closeNow, so no question is asked about unsaved edits.
    picture_->rightClicked = [this] { closeNow(); };
    (new QVBoxLayout(photoPage))->addWidget(picture_);
    buildNotesPage(notesPage);

    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    // Connected before wireCloseButton because slots run in the order they were connected: the
    // flag has to be set by the time the close reaches closeEvent.
    connect(closeButton, &QPushButton::clicked, this, [this] { closeButton_ = true; });
    wireCloseButton(closeButton);
    auto* tutorial = pushButton(this, QStringLiteral("TUT"), QStringLiteral("Tutorial"));
    tutorial->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tutorial);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(pages_);
    box->addLayout(buttons);

    const std::optional<plantphotos::PhotoDetails> photo = plantphotos::readPhotoDetails(s.data(), picno_);
    // If the photo record is gone the fields show empty defaults, and the window still opens.
    const plantphotos::PhotoDetails d = photo.value_or(plantphotos::PhotoDetails{});
    pickers_->start(d.picowner, d.locationNo);
    pickers_->setDate(d.picdate);
    const QString name = plantphotos::photoPlantName(s, plantno_);
    plname_->setText(name);
    title_->setText(d.title);
    pickers_->setStoredDescription(d.notes);
    showPhoto();

    specimens_ =
        new PhotoSpecimenPages(*this, pages_, {QStringLiteral("Accession Number"), false, false, true});
    // Set before prepare is called, so that a line reported while the pages are being prepared
    // reaches the boxes.
    specimens_->lineChanged = [this](const QString& line, bool linked) {
        specimenDE_->setText(line);
        // A link to a specimen that has gone names its table in both boxes.
        const bool shown = linked && line != plantphotos::kSpecimenMissing;
        // A specimen line "X" is shown as "Linked to X", but the missing-specimen text is shown
        // bare. Unlink follows linked alone, so a link whose specimen has gone can still be
        // removed.
        specimenD2_->setText(shown ? QStringLiteral("Linked to ") + line : line);
        unlink_->setVisible(linked);
    };
    // When the specimen pages cannot be prepared, their boxes and the unlink button are hidden;
    // addSpecimen brings specimenD2_ back once it has linked one.
    if (!specimens_->prepare(plantno_, name, linkRecno_)) {
        specimenDE_->hide();
        specimenD2_->hide();
        unlink_->hide();
    }
    sets_->choose(d.photosetno, d.talksetno);
    // Comes after all the filling, so the window opens with nothing marked as unsaved.
    save_->setEnabled(false);

    // Changes the user makes from here on enable Save Changes.
    connect(title_, &QLineEdit::textChanged, this, &PhotoDetailScreen::enableSave);
    connect(notes_, &QPlainTextEdit::textChanged, this, &PhotoDetailScreen::enableSave);
    connect(sets_, &PhotoSetPickers::changed, this, &PhotoDetailScreen::enableSave);
    // These two boxes are found by object name inside the pickers. If a name were changed there,
    // findChild would give null and edits to that box would no longer enable saving.
    connect(pickers_->findChild<QComboBox*>(QStringLiteral("PHOTOGSx")), &QComboBox::currentIndexChanged,
            this, &PhotoDetailScreen::enableSave);
    connect(pickers_->findChild<QComboBox*>(QStringLiteral("LOCNSx")), &QComboBox::currentIndexChanged, this,
            [this] {
                // A change that leaves location number 0, meaning none chosen, does not by itself
                // enable saving.
                if (pickers_->locationNumber() != 0)
                    enableSave();
            });
    connect(pickers_->dateBox(), &DateBox::dateChanged, this, &PhotoDetailScreen::enableSave);

    pages_->setCurrentIndex(0);
    resize(860, 680);
    finishInit();
}

void PhotoDetailScreen::buildNotesPage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    title_ = new QLineEdit(page);
    title_->setObjectName(QStringLiteral("Phototitle"));
    bindToField(title_, QStringLiteral("picheads"), QStringLiteral("phototitle"));
    notes_ = new MemoText(page);
    notes_->setObjectName(QStringLiteral("Photodesc"));
    notes_->setLinksLive(true);
    notes_->setTabChangesFocus(true);
    plname_ = shownBox(page, QStringLiteral("PLname"), {});
    path_ = shownBox(page, QStringLiteral("PATHxNAME"), {});
    auto* pathLabel = new QLabel(QStringLiteral("Path to Photo"), page);
    pathLabel->setObjectName(QStringLiteral("lblPath"));
    // A QLabel has no clicked signal, so clicks on this one are caught in eventFilter.
    pathLabel->installEventFilter(this);
    pathLabel_ = pathLabel;
    sets_ = new PhotoSetPickers(*this, page, false);
    PhotoPickerOptions pickerOptions;
    pickerOptions.wordButtons = true;
    pickers_ = new PhotoPickersBox(*this, pickerOptions, page);
    // The pickers work on the notes box made above; they load the stored description into it and
    // give it back in stored form for saving.
    pickers_->setDescription(notes_);
    save_ = pushButton(page, QStringLiteral("cmdCHANGE"), QStringLiteral("Save Changes"));
    auto* unlinkPlant =
        pushButton(page, QStringLiteral("DELETE"), QStringLiteral("Un-link Plant From Photo"));
    specimenDE_ = shownBox(page, QStringLiteral("specimenDE"), {});
    specimenD2_ = shownBox(page, QStringLiteral("specimenD2"), {});
    unlink_ = pushButton(page, QStringLiteral("UNLINK"), QStringLiteral("UNLINK Specimen"));
    auto* addSpecimen = pushButton(page, QStringLiteral("ADDspecimen"), QStringLiteral("Add a Specimen"),
                                   QStringLiteral("Add a specimen"));

    grid->addWidget(plname_, 0, 0, 1, 4);
    grid->addWidget(specimenDE_, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Title"), page), 2, 0);
    grid->addWidget(title_, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Notes about this Photograph"), page), 3, 0);
    grid->addWidget(notes_, 3, 1, 1, 3);
    grid->addWidget(pathLabel, 4, 0);
    grid->addWidget(path_, 4, 1, 1, 3);
    sets_->place(grid, 5, 0);
    grid->addWidget(pickers_, 7, 0, 1, 4);
    grid->addWidget(specimenD2_, 8, 0, 1, 2);
    grid->addWidget(unlink_, 8, 2);
    grid->addWidget(addSpecimen, 8, 3);
    grid->addWidget(unlinkPlant, 9, 0);
    grid->addWidget(save_, 9, 3);

    connect(save_, &QPushButton::clicked, this, &PhotoDetailScreen::save);
    connect(unlinkPlant, &QPushButton::clicked, this, &PhotoDetailScreen::unlinkPlant);
    connect(unlink_, &QPushButton::clicked, this, &PhotoDetailScreen::unlinkSpecimen);
    connect(addSpecimen, &QPushButton::clicked, this, &PhotoDetailScreen::addSpecimen);
}

// Runs once from the constructor and again on each click of the path label. A picture held in the
// record comes first, when the session allows it; otherwise the file is searched for. With no
// photo record nothing is changed.
void PhotoDetailScreen::showPhoto()
{
    Session& s = session();
    const std::optional<photostore::PhotoRecord> photo = photostore::readPhoto(s, picno_);
    if (!photo)
        return;
    if (s.FieldPIC && !photo->strpic.isEmpty()) {
        picture_->showImage(photostore::decodeStoredPicture(photo->strpic));
        QString text = QStringLiteral("Embedded  ");
        // Row 0 stands for no folder, so before the label is clicked, or when the path code is not
        // in the list, the text stays at "Embedded" alone. After a click the folder and the file
        // name follow it.
        if (const int folder = showtruepath_ ? rowOf(s.pths, photo->picpathcd) : 0)
            text += textAt(s.pths, folder).trimmed() + photo->fileName();
        path_->setText(text);
        if (!storedShown_)
            setWindowTitle(kTitle + QStringLiteral("   (Embedded)"));
        storedShown_ = true;
        return;
    }
    const auto finder = photostore::PhotoFinder::fromSession(s, drives_);
    const photostore::PhotoFile file = finder->find(*photo);
    if (file.found()) {
        // A video has no still picture to show here, but its path is still given below.
        if (photo->kind() != photostore::PhotoKind::Video)
            picture_->showFile(file.local);
        path_->setText(file.stored);
    } else if (file.where != photostore::PhotoFile::Where::NoFolder) {
        path_->setText(QStringLiteral("Photo NOT FOUND:- ") + file.expected);
    }
}

void PhotoDetailScreen::enableSave()
{
    save_->setEnabled(true);
}

// Every check runs before anything is written, so a refusal leaves the record as it was and the
// window open. A blank title stops the save outright, while a missing photographer or location
// only has to be confirmed.
void PhotoDetailScreen::save()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()) || !pickers_->dateChecked())
        return;
    plantphotos::PhotoDetails d;
    d.title = title_->text();
    if (d.title.trimmed().isEmpty()) {
        prompter().message(QStringLiteral("Title cannot be blank"), kWarning, Icon::Question);
        title_->setFocus();
        return;
    }
    if (!pickers_->photographerChosen() &&
        !prompter().askYesNo(
            QStringLiteral("A Photographer has not been selected\n\nDo you wish to continue"), kConfirm,
            Icon::Exclamation))
        return;
    if (!pickers_->locationChosen() &&
        !prompter().askYesNo(QStringLiteral("A Location has not been selected\n\nDo you wish to continue"),
                             kConfirm, Icon::Exclamation))
        return;
    // The notes are taken from the pickers in their stored form, the counterpart of
    // setStoredDescription in the constructor, and not straight from the notes box.
    d.notes = pickers_->storedDescription();
    d.picowner = pickers_->photographerNumber();
    d.locationNo = pickers_->locationNumber();
    d.photosetno = sets_->photoSet();
    d.talksetno = sets_->talkSet();
    d.picdate = pickers_->date();
    switch (plantphotos::savePhotoDetails(s, prompter(), picno_, d)) {
    case plantphotos::DetailsSaved::Refused:
        return;
    case plantphotos::DetailsSaved::Missing:
        prompter().message(QStringLiteral("Original record not found\n\nTitle and Desc Changes NOT saved"),
                           QStringLiteral("WARNING"), Icon::Exclamation);
        title_->setFocus();
        return;
    case plantphotos::DetailsSaved::Saved:
        result_.waschanged = true;
        // Save Changes is still enabled at this point, so a plain close() would ask about edits
        // that have just been saved.
        closeNow();
        return;
    }
}

void PhotoDetailScreen::unlinkPlant()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    if (!prompter().askYesNo(QStringLiteral("Unlink this plant from this photo?"), kConfirm,
                             Icon::Exclamation))
        return;
    // The link is looked up again instead of using linkRecno_, which dates from the opening of the
    // window. It is read before the unlinking because its mainpic is needed for the message
    // afterwards.
    const qint64 recno = plantphotos::plantLinkOf(s.data(), plantno_, picno_);
    const std::optional<photolink::PlantLink> link = photolink::readLink(s.data(), recno);
    if (!link) {
        prompter().message(QStringLiteral("Cannot delete. NOT FOUND in PLANTPIC"), kWarning, Icon::Question);
        return;
    }
    const photolink::Unlinked done = photolink::unlinkPhoto(s, prompter(), recno);
    if (!done.done)
        return;
    result_.waschanged = true;
    const QString unlinked = QStringLiteral("Plant has been un-linked from this photo");
    // Three outcomes: the link was not the plant's main photo; it was, and another took its place
    // (newMainPicno not 0), so the user is told to check the choice; or it was, and no other photo
    // took over.
    prompter().message(!link->mainpic ? QStringLiteral("Photo has been un-linked from this photo")
                       : done.newMainPicno != 0
                           ? unlinked +
                                 QStringLiteral("\n\nNOTE: BEST PIC for this plant has been automatically "
                                                "reset\nCheck your BEST PIC settings for this plant")
                           : unlinked,
                       kDone, Icon::Exclamation);
    if (done.photoDeleted)
        prompter().notice(QStringLiteral("PICHEADS record has been deleted"), QStringLiteral("Information"),
                          Icon::Information, 1000);
    // The plant no longer has this photo, so the window closes without asking about edits to the
    // notes.
    closeNow();
}

void PhotoDetailScreen::unlinkSpecimen()
{
    if (refuseReadOnly(session(), prompter()))
        return;
    if (!prompter().askYesNo(QStringLiteral("Do you wish to unlink this Specimen from this photograph"),
                             kConfirm, Icon::Exclamation))
        return;
    // result_ is not touched here: closeEvent asks specimens_->written() and sets waschanged from
    // that.
    if (specimens_->unlink())
        prompter().message(QStringLiteral("Specimen has been un-linked from this photo"), kDone,
                           Icon::Exclamation);
}

void PhotoDetailScreen::addSpecimen()
{
    if (refuseReadOnly(session(), prompter()))
        return;
    SpecimenProfileContract::Args args;
    args.adding = true;
    args.plantno = plantno_;
    const SpecimenProfileContract::Result r =
        openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), args);
    // Nothing is linked if the user is quitting the program or left the specimen window without
    // adding one.
    if (r.quitting || !r.wasadded)
        return;
    // The new specimen's number is handed back only if the link to the photo was also made;
    // otherwise nwSMNrecno stays 0, even though the specimen exists.
    if (specimens_->link(r.smnRecno)) {
        result_.nwSMNrecno = r.smnRecno;
        specimenD2_->show();
    }
}

// Closes without the questions in closeEvent, for cases where the edits are already saved or no
// longer matter. The flag must be set before close(), which runs closeEvent at once.
void PhotoDetailScreen::closeNow()
{
    plainClose_ = true;
    close();
}

bool PhotoDetailScreen::eventFilter(QObject* watched, QEvent* e)
{
    // Releasing the mouse on the path label turns on the true path for as long as the window is
    // open and shows the photo again. The event is then passed on as usual.
    if (watched == pathLabel_ && e->type() == QEvent::MouseButtonRelease) {
        showtruepath_ = true;
        showPhoto();
    }
    return Screen::eventFilter(watched, e);
}

void PhotoDetailScreen::closeEvent(QCloseEvent* e)
{
    const bool button = closeButton_ || inQuitChain();
    // Cleared at once, so that if this close is refused, a later one from the title bar is not
    // taken for the Close button. The value only chooses the wording of the question.
    closeButton_ = false;
    if (!plainClose_) {
        bool go = true;
        if (save_->isEnabled()) {
            // Brings the notes page to the front, so the user sees the unsaved fields while
            // answering.
            pages_->setCurrentIndex(1);
            go = prompter().askYesNo((button ? QStringLiteral("Your PHOTO NOTES changes have not been saved")
                                             : QStringLiteral("Your changes have not been saved")) +
                                     plantphotos::kUnsavedContinue);
        }
        if (go)
            go = specimens_->mayClose();
        if (!go) {
            // Refusing to close this window also stops a quit of the whole program that was
            // closing windows in turn.
            cancelQuitChain();
            e->ignore();
            return;
        }
    }
    plainClose_ = false;
    // Specimen links are written as they are made, not by Save Changes, so they count as a change
    // even when the notes were left alone.
    if (specimens_->written())
        result_.waschanged = true;
    // Results are set before the base class handles the close, so they are in place when the
    // window finishes.
    setResults(result_);
    Screen::closeEvent(e);
}

ScreenFactory PhotoDetailScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    // The captured pointer shares the drive table with each window the factory makes. A null one
    // is allowed, as the constructor then makes a default table.
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PhotoDetailScreen>(context, PhotoDetailContract::Args::fromMap(args), drives,
                                                   parent);
    };
}

} // namespace mb
