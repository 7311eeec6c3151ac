/*
 * Runs the window that links a web page to a plant as a photo, or shows and edits such a photo.
 * Which of the two it does is fixed by adding_ when the window is built: add() creates the link,
 * while save() and unlinkPlant() work on an existing one. Database work goes through the
 * plantphotos and photolink functions, and pages load through browse(). When their work succeeds,
 * these methods end in closeNow(), which skips the questions that closeEvent() otherwise asks, and
 * closeEvent() hands result_ back to the opener.
 */
#include "plantphotos/screens/WebPhotoScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/SurfboardContract.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "photolink/PlantPhotoLinks.h"
#include "plantphotos/PhotoDetails.h"
#include "plantphotos/PhotoPlantName.h"
#include "plantphotos/WebPhotos.h"
#include "plantphotos/screens/PhotoSetPickers.h"
#include "plantphotos/screens/PhotoSpecimenPages.h"
#include "platform/browser/Browser.h"
#include "platform/prompter/Prompter.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kWARNING = QStringLiteral("WARNING");

} // namespace

// Builds both pages first, then fills them according to the mode. buildNotesPage() must run before
// the specimen pages and the mode branch, because these use specimenDE_, title_, notes_, address_,
// sets_ and change_, which it creates.
WebPhotoScreen::WebPhotoScreen(ScreenContext& context, const WebPhotoContract::Args& args,
                               std::function<std::unique_ptr<BrowserView>(QWidget*)> browser, QWidget* parent)
    : Screen(context, kName, parent), adding_(args.adding)
{
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    plantno_ = args.plantno;
    // A picno passed along with adding is ignored, so picno_ is 0 for the whole life of an adding
    // window.
    picno_ = adding_ ? 0 : args.picno;
    plantName_ = plantphotos::photoPlantName(s, plantno_);
    QString caption = QStringLiteral("ZK100S31 - Internet photo of ") + plantName_;
    // A caption of up to 254 characters stays whole. A longer one is built again from the first 50
    // characters of the plant name and three dots.
    if (caption.size() > 254)
        caption =
            QStringLiteral("ZK100S31 - Internet photo of ") + plantName_.left(50) + QStringLiteral("...");
    setWindowTitle(caption);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    auto* photoPage = new QWidget;
    photoPage->setObjectName(QStringLiteral("Page1"));
    auto* notesPage = new QWidget;
    notesPage->setObjectName(QStringLiteral("Page2"));
    pages_->addTab(photoPage, QStringLiteral("Photograph"));
    pages_->addTab(notesPage, QStringLiteral("Notes about this Photograph"));
    browser_ = browser ? browser(photoPage) : std::make_unique<NullBrowserView>(photoPage);
    (new QVBoxLayout(photoPage))->addWidget(browser_->widget());
    buildNotesPage(notesPage);

    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    auto* unlinkPlant =
        pushButton(this, QStringLiteral("cmdDELETE"), QStringLiteral("Un-link Plant From Photo"));
    unlinkSpecimen_ = pushButton(this, QStringLiteral("cmdUnlinkSMN"), QStringLiteral("UNLINK Specimen"));
    auto* tutorial = tutorialButton(*this);
    connect(unlinkPlant, &QPushButton::clicked, this, &WebPhotoScreen::unlinkPlant);
    connect(unlinkSpecimen_, &QPushButton::clicked, this, &WebPhotoScreen::unlinkSpecimen);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tutorial);
    buttons->addWidget(unlinkPlant);
    buttons->addWidget(unlinkSpecimen_);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(pages_);
    box->addLayout(buttons);

    specimens_ =
        new PhotoSpecimenPages(*this, pages_, {QStringLiteral("Garden Plan Reference"), true, true, false});
    // The specimen pages report their state through this callback: the line to show on the notes
    // page, and whether a specimen is linked, which decides if there is anything for the unlink
    // button to do.
    specimens_->lineChanged = [this](const QString& line, bool linked) {
        specimenDE_->setText(line);
        unlinkSpecimen_->setVisible(linked);
    };
    unlinkSpecimen_->hide();
    // A new photo has no page to show and no link to remove, so the photograph tab is disabled and
    // the notes tab opens. The change signals stay unconnected in this mode, which keeps change_
    // hidden, and closing therefore does not ask about typed text.
    if (adding_) {
        unlinkPlant->hide();
        pages_->setTabEnabled(0, false);
        pages_->setCurrentIndex(1);
    } else {
        const std::optional<plantphotos::PhotoDetails> photo =
            plantphotos::readPhotoDetails(s.data(), picno_);
        // When no row can be read, an empty PhotoDetails stands in, and the window still opens
        // with default values.
        const plantphotos::PhotoDetails d = photo.value_or(plantphotos::PhotoDetails{});
        recno_ = d.recno;
        title_->setText(d.title);
        notes_->setPlainText(d.notes.trimmed());
        address_->setPlainText(d.address.trimmed());
        sets_->choose(d.photosetno, d.talksetno);
        if (!specimens_->prepare(plantno_, plantName_, plantphotos::plantLinkOf(s.data(), plantno_, picno_)))
            specimenDE_->hide();
        pages_->setCurrentIndex(0);
        // Only web pages load; another stored address shows an empty page.
        browse(*browser_, d.address.trimmed());
        // Connected only after the fields are filled. Earlier, the setText() and setPlainText()
        // calls above would themselves count as edits and bring up the save button at once.
        const auto changed = [this] { change_->show(); };
        connect(title_, &QLineEdit::textChanged, this, changed);
        connect(notes_, &QPlainTextEdit::textChanged, this, changed);
        connect(address_, &QPlainTextEdit::textChanged, this, changed);
        connect(sets_, &PhotoSetPickers::changed, this, changed);
    }
    resize(860, 640);
    finishInit();
}

// Defined here, where Browser.h is included: the header only declares BrowserView, and unique_ptr
// needs the complete type to delete it.
WebPhotoScreen::~WebPhotoScreen() = default;

void WebPhotoScreen::buildNotesPage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    auto* plname = shownBox(page, QStringLiteral("PLname"), plantName_);
    specimenDE_ = shownBox(page, QStringLiteral("specimenDE"), {});
    title_ = new QLineEdit(page);
    title_->setObjectName(QStringLiteral("Phototitle"));
    bindToField(title_, QStringLiteral("picheads"), QStringLiteral("phototitle"));
    notes_ = new MemoText(page);
    notes_->setObjectName(QStringLiteral("Photodesc"));
    notes_->setLinksLive(true);
    address_ = new QPlainTextEdit(page);
    address_->setObjectName(QStringLiteral("picfname"));
    // Tab leaves the box instead of typing a tab character, and leaving it is what starts the
    // address lookup when adding.
    address_->setTabChangesFocus(true);
    address_->setMaximumHeight(60);
    address_->installEventFilter(this);
    sets_ = new PhotoSetPickers(*this, page, true);
    auto* add = pushButton(page, QStringLiteral("ADD"), QStringLiteral("Add"));
    change_ = pushButton(page, QStringLiteral("CHANGE"), QStringLiteral("Save Changes"));
    // This button doubles as the mark for unsaved edits: the first change shows it, and
    // closeEvent() reads whether it is still hidden.
    change_->hide();
    add->setVisible(adding_);
    auto* google = pushButton(page, QStringLiteral("google"), QStringLiteral("Google Search"));
    auto* surf = pushButton(page, QStringLiteral("cmdSurfBord"), QStringLiteral("Surf Board"));

    grid->addWidget(plname, 0, 0, 1, 4);
    grid->addWidget(specimenDE_, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Title"), page), 2, 0);
    grid->addWidget(title_, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Notes about this Photograph"), page), 3, 0);
    grid->addWidget(notes_, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Web Address (URL)"), page), 4, 0);
    grid->addWidget(address_, 4, 1, 1, 3);
    sets_->place(grid, 5, 0);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add, change_, google, surf})
        buttons->addWidget(b);
    grid->addLayout(buttons, 7, 0, 1, 4);

    connect(add, &QPushButton::clicked, this, &WebPhotoScreen::add);
    connect(change_, &QPushButton::clicked, this, &WebPhotoScreen::save);
    connect(google, &QPushButton::clicked, this, [this] {
        openChild<WebPhotoSearchContract>(QStringLiteral("XXXX"), {QStringLiteral("MY"), plantno_});
    });
    connect(surf, &QPushButton::clicked, this,
            [this] { openChild<SurfboardContract>(QStringLiteral("XXXX")); });
}

// Watches the address box for loss of focus, in adding mode only. The event is passed on
// afterwards, so the box still handles it as usual.
bool WebPhotoScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == address_ && e->type() == QEvent::FocusOut && adding_)
        lookUpAddress();
    return Screen::eventFilter(watched, e);
}

// Checks whether the typed address already belongs to a stored photo. If so, its title, notes and
// sets are brought into the form and its recno is kept for add(), which then links the plant to
// that photo instead of treating the address as new.
void WebPhotoScreen::lookUpAddress()
{
    Session& s = session();
    // Cleared before each lookup, so that a match for an earlier address is not carried over once
    // the address has been changed to an unknown one.
    knownRecno_ = 0;
    const std::optional<plantphotos::KnownWebPhoto> known =
        plantphotos::knownWebPhoto(s.data(), address_->toPlainText());
    if (known) {
        knownRecno_ = known->recno;
        title_->setText(known->title);
        notes_->setPlainText(notes_->toPlainText().trimmed() + QLatin1Char('\n') + known->notes.trimmed());
        sets_->choose(known->photosetno, known->talksetno);
        prompter().message(
            QStringLiteral(
                "This Web page is referenced by another plant(s)\n\nYou may also link this plant to "
                "this Web Page but the\ntitle and description for the other plant(s) which will\nnow "
                "appear must be shared"),
            QStringLiteral("Information only"), Icon::Exclamation);
    } else if (notes_->toPlainText().isEmpty()) {
        // The dated text is put in only while the notes are completely empty, so anything the user
        // has typed stays.
        notes_->setPlainText(
            plantphotos::linkDateNotes(QDateTime(s.today, QTime::currentTime()), s.datefmt, plantName_));
    }
}

// Turns a check into a message: empty text means the check passed and gives false, other text is
// shown and the focus moves to the field to correct. Callers join several calls with ||, so the
// first failure ends the chain and the user sees one message at a time.
bool WebPhotoScreen::refused(const QString& text, QWidget* focus)
{
    if (text.isEmpty())
        return false;
    prompter().message(text, kWARNING, Icon::Exclamation);
    focus->setFocus();
    return true;
}

void WebPhotoScreen::add()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    const QString address = address_->toPlainText().trimmed();
    // The texts are worked out one after another, so the query for an existing link runs only once
    // address and title are both filled in. The last check, on the form of the address, is left
    // out when lookUpAddress() found a known photo, as knownRecno_ is then not 0.
    if (refused(address.isEmpty() ? QStringLiteral("Web Address Required") : QString(), address_) ||
        refused(title_->text().trimmed().isEmpty() ? QStringLiteral("Title cannot be blank") : QString(),
                title_) ||
        refused(plantphotos::addressLinked(s.data(), plantno_, address)
                    ? QStringLiteral("This web page is already linked to this plant")
                    : QString(),
                title_) ||
        refused(knownRecno_ != 0 ? QString() : plantphotos::addressRefusal(address), address_))
        return;
    const qint64 picno = plantphotos::addWebPhoto(
        s, prompter(), plantno_,
        {address, title_->text(), notes_->toPlainText(), sets_->photoSet(), sets_->talkSet()}, knownRecno_);
    // A picno of 0 means that no photo was linked. The window stays open with everything the user
    // typed.
    if (picno == 0)
        return;
    // Has to be set before closeNow(), because closeEvent() passes result_ on during that call.
    result_.puNewRecno = picno;
    closeNow();
}

// Writes the edited fields to the photo row recno_, which the constructor read. A refused check or
// a failed write returns early, leaving the window open and the save button showing, so the edits
// still count as unsaved.
void WebPhotoScreen::save()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    const QString address = address_->toPlainText().trimmed();
    if (refused(address.isEmpty() ? QStringLiteral("Web Address Required") : QString(), address_) ||
        refused(plantphotos::addressLinked(s.data(), plantno_, address, picno_)
                    ? QStringLiteral("This new web URL is already linked to this plant")
                    : QString(),
                address_) ||
        refused(title_->text().trimmed().isEmpty() ? QStringLiteral("Title cannot be blank") : QString(),
                title_) ||
        refused(plantphotos::addressRefusal(address), address_))
        return;
    if (!plantphotos::saveWebPhoto(
            s, prompter(), recno_,
            {address, title_->text(), notes_->toPlainText(), sets_->photoSet(), sets_->talkSet()}))
        return;
    change_->hide();
    closeNow();
}

// Removes the link between plant and photo after a confirmation; answering no changes nothing and
// keeps the window open. If the link can no longer be read, there is nothing to remove and the
// window closes without a success message.
void WebPhotoScreen::unlinkPlant()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    if (!prompter().askYesNo(QStringLiteral("Do you wish to unlink this plant from this Internet photograph"),
                             QStringLiteral("Confirmation Required"), Icon::Exclamation)) {
        prompter().message(QStringLiteral("Record NOT un-linked"), QStringLiteral("Operation aborted"),
                           Icon::Exclamation);
        return;
    }
    const qint64 recno = plantphotos::plantLinkOf(s.data(), plantno_, picno_);
    // The link is read before it is removed, since the message below needs to know whether it was
    // the plant's main picture.
    if (const std::optional<photolink::PlantLink> link = photolink::readLink(s.data(), recno)) {
        const photolink::Unlinked done = photolink::unlinkPhoto(s, prompter(), recno);
        if (!done.done)
            return;
        // The note about BEST PIC appears only if the removed link was the main picture and
        // another photo took its place. With newMainPicno at 0, the plain message is used.
        prompter().message(
            link->mainpic && done.newMainPicno != 0
                ? QStringLiteral("Record was un-linked\n\nNOTE: BEST PIC has been automatically "
                                 "reset\nCheck your BEST PIC settings.")
                : QStringLiteral("Record was un-linked"),
            QStringLiteral("Operation successful"), Icon::Exclamation);
    }
    closeNow();
}

void WebPhotoScreen::unlinkSpecimen()
{
    if (!refuseReadOnly(session(), prompter()))
        specimens_->unlink();
}

// Closes without questions, for callers whose work is already done. close() runs closeEvent()
// before it returns, so the flag is seen there and reset.
void WebPhotoScreen::closeNow()
{
    plainClose_ = true;
    close();
}

// Asks first about unsaved edits, then lets the specimen pages object, and the second step is
// skipped when the first was answered with no. Results are handed over only when the window really
// closes.
void WebPhotoScreen::closeEvent(QCloseEvent* e)
{
    if (!plainClose_) {
        bool go = true;
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // while the other tab is in front, and unsaved edits would then go unnoticed.
        if (!change_->isHidden()) {
            // Brings the notes page forward, so the user sees the edits in question.
            pages_->setCurrentIndex(1);
            go = prompter().askYesNo((inQuitChain()
                                          ? QStringLiteral("Your PHOTO NOTES changes have not been saved")
                                          : QStringLiteral("Your changes have not been saved")) +
                                     plantphotos::kUnsavedContinue);
        }
        if (go)
            go = specimens_->mayClose();
        if (!go) {
            // Staying open also calls off a quit of the program that was under way, as this window
            // has refused to close.
            cancelQuitChain();
            e->ignore();
            return;
        }
    }
    plainClose_ = false;
    setResults(result_);
    Screen::closeEvent(e);
}

ScreenFactory WebPhotoScreen::factory(const ProgramServices& services)
{
    // Copied out so that the returned function holds its own browser factory and no reference to
    // services.
    auto browser = services.browser;
    return [browser](ScreenContext& context, const QVariantMap& args,
                     QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<WebPhotoScreen>(context, WebPhotoContract::Args::fromMap(args), browser,
                                                parent);
    };
}

} // namespace mb
