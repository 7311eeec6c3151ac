/*
 * Lets the user put together an e-mail about the session's plant and hands it to the desktop's
 * mail program. The constructor builds the widgets, fills them from the plant's record and
 * attaches its main photo when there is one. From then on atts_ holds the photos to send, and the
 * list widget is redrawn from it after each change. The path and two numbers of the photo on
 * display are set by showPhoto() or rowClicked() and read by attach(). send() checks the fields,
 * copies the files and starts the mail program, whose exit status comes back to sendEnded().
 */
#include "labels/screens/SendPlantScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/LinkTextBox.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/TutorialContract.h"
#include "labels/LabelPlant.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoSearch.h"
#include "plantphotos/screens/ChoosePhotoContract.h"
#include "platform/db/Database.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::labels {

namespace {

const QString kXXXX = QStringLiteral("XXXX");
const QString kNoSession = QStringLiteral("Unable to create an EMAIL SENDING session");

// The copies handed to the mail program stay until the program ends: the
// mail program may read them long after it was started.
MailCopies& programMailCopies()
{
    // Made on first use and shared by all instances of the screen, so closing one does not take
    // its copies away.
    static MailCopies copies;
    return copies;
}

} // namespace

// The order matters: the finder needs the drive table, and fill() needs the finder, the plant
// number and the widgets made by build().
SendPlantScreen::SendPlantScreen(ScreenContext& context, Launcher* launcher,
                                 std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links,
                                 QWidget* parent)
    : Screen(context, kName, parent), launcher_(launcher), links_(links), drives_(std::move(drives))
{
    setModal(true);
    setWindowTitle(QStringLiteral("ZK100S46 - SENDing a Plant"));
    // Without a launcher from the caller the screen makes and owns one; launcher_ points to
    // whichever is in use, so the other methods need not tell them apart.
    if (!launcher_) {
        ownLauncher_ = std::make_unique<ProcessLauncher>();
        launcher_ = ownLauncher_.get();
    }
    if (!drives_)
        drives_ = std::make_shared<const volumes::DriveTable>();
    finder_ = photostore::PhotoFinder::fromSession(session(), drives_);
    plantno_ = session().plant(QStringLiteral("plantno")).toLongLong();
    build();
    fill();
    finishInit();
}

// Defined here, where Launcher is a complete type: the header only forward-declares it, and
// ownLauncher_ must be able to delete it.
SendPlantScreen::~SendPlantScreen() = default;

ScreenFactory SendPlantScreen::factory(Launcher* launcher, std::shared_ptr<const volumes::DriveTable> drives,
                                       LinkOpener* links)
{
    // The arguments are ignored because the contract has none; the plant comes from the session.
    // The launcher and links are captured as plain pointers and must stay valid as long as the
    // factory or a screen made by it is in use, while the drive table is shared.
    return [launcher, drives, links](ScreenContext& context, const QVariantMap&,
                                     QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SendPlantScreen>(context, launcher, drives, links, parent);
    };
}

// ------------------------------------------------------------------ set-up

void SendPlantScreen::build()
{
    auto* top = new QHBoxLayout(this);
    auto* plant = new QGridLayout;
    int row = 0;
    // Puts a caption and its read-out box on one grid row. The row number moves on only with the
    // box, so the caption has to be added first.
    const auto shown = [&](const QString& caption, const QString& name) {
        QLineEdit* box = shownBox(this, name, {});
        plant->addWidget(new QLabel(caption, this), row, 0);
        plant->addWidget(box, row++, 1);
        return box;
    };
    name_ = shown(QStringLiteral("Plant Name"), QStringLiteral("PLname"));
    bindToField(shown(QStringLiteral("Common Name"), QStringLiteral("Comname")), QStringLiteral("plants"),
                QStringLiteral("comname"));
    shown(QStringLiteral("Colour"), QStringLiteral("Colour"));
    shown(QStringLiteral("Plant Type"), QStringLiteral("PlantType"));
    shown(QStringLiteral("Flowers from"), QStringLiteral("Flowers"));
    shown(QStringLiteral("Height "), QStringLiteral("Heighttxt"));
    shown(QStringLiteral("Spread"), QStringLiteral("Spreadtxt"));
    shown(QStringLiteral("Flower size"), QStringLiteral("Flowertxt"));
    notes_ = LinkTextBox::make(this, QStringLiteral("Pknowledg"), links_, true);
    plant->addWidget(notes_, row++, 0, 1, 2);

    address_ = entryBox(this, QStringLiteral("EmailAddr"));
    plant->addWidget(new QLabel(QStringLiteral("SEND To (E-Mail address)"), this), row, 0);
    plant->addWidget(address_, row++, 1);
    recipientList_ = pickBox(this, QStringLiteral("Recipients"));
    recipientList_->setMaxVisibleItems(25);
    // Entry 0 is "None of these" and leaves the address as it is. The others are shifted by one:
    // entry 3 takes recipients_.at(2). The address stays editable afterwards.
    connect(recipientList_, &QComboBox::activated, this, [this](int at) {
        if (at > 0 && at <= recipients_.size())
            address_->setText(recipients_.at(at - 1).email);
    });
    plant->addWidget(new QLabel(QStringLiteral("Gardeners with E-Mail adresses"), this), row, 0);
    plant->addWidget(recipientList_, row++, 1);
    subject_ = entryBox(this, QStringLiteral("Subject"));
    plant->addWidget(new QLabel(QStringLiteral("E-Mail Subject"), this), row, 0);
    plant->addWidget(subject_, row++, 1);
    plant->addWidget(new QLabel(QStringLiteral("SEND OPTIONS ARE IN BLUE"), this), row++, 0, 1, 2);
    plantData_ = tickBox(this, QStringLiteral("chkPlantData"), QStringLiteral("SEND PLANT Data"));
    photos_ = tickBox(this, QStringLiteral("chkPhotos"), QStringLiteral("Send Photos"));
    details_ = tickBox(this, QStringLiteral("chkPhotoDetails"), QStringLiteral("SEND Photo Details"));
    // The clicked signal comes from the user and not from setChecked(), so optionsChanged() does
    // not run here, where the picture and the list it would touch are still null.
    for (QCheckBox* c : {plantData_, photos_, details_}) {
        c->setChecked(true);
        c->setStyleSheet(QStringLiteral("color: blue"));
        connect(c, &QCheckBox::clicked, this, [this] { optionsChanged(); });
        plant->addWidget(c, row++, 0, 1, 2);
    }
    top->addLayout(plant, 1);

    auto* photo = new QVBoxLayout;
    picture_ = namedLabel(this, QStringLiteral("Image1"), QString());
    picture_->setMinimumSize(240, 180);
    picture_->setAlignment(Qt::AlignCenter);
    photo->addWidget(picture_);
    titleLabel_ = namedLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Title"));
    photo->addWidget(titleLabel_);
    title_ = shownBox(this, QStringLiteral("PhotoTitle"), {});
    photo->addWidget(title_);
    description_ = LinkTextBox::make(this, QStringLiteral("PhotoDesc"), links_, true);
    photo->addWidget(description_);
    listLabel_ = namedLabel(this, QStringLiteral("lblAtts"), QStringLiteral("Attachment list"));
    photo->addWidget(listLabel_);
    list_ = namedList(this, QStringLiteral("Atts"));
    // Only a click on a row loads its photo. Code that moves the current row, such as attachAll()
    // or detach(), has to call rowClicked() itself.
    connect(list_, &QListWidget::itemClicked, this, [this] { rowClicked(); });
    photo->addWidget(list_);
    count_ = namedLabel(this, QStringLiteral("lblAttCount"), QString());
    photo->addWidget(count_);

    auto* buttons = new QGridLayout;
    const auto button = [&](const QString& name, const QString& caption, int r, int c, auto action) {
        auto* b = pushButton(this, name, caption);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b, r, c);
        return b;
    };
    select_ = button(QStringLiteral("cmdSelect"), QStringLiteral("Select another"), 0, 0,
                     [this] { selectAnother(); });
    giveAccessKey(*select_, QLatin1Char('S'));
    attach_ = button(QStringLiteral("cmdAttach"), QStringLiteral("Attach"), 0, 1, [this] { attach(); });
    button(QStringLiteral("cmdAttachAll"), QStringLiteral("Attach All"), 0, 2, [this] { attachAll(); });
    detach_ = button(QStringLiteral("cmdDetach"), QStringLiteral("Detach"), 1, 1, [this] { detach(); });
    button(QStringLiteral("cmdDetachAll"), QStringLiteral("Detach All"), 1, 2, [this] { detachAll(); });
    giveAccessKey(*button(QStringLiteral("cmdSend"), QStringLiteral("SEND"), 2, 0, [this] { send(); }),
                  QLatin1Char('S'));
    auto* lesson = button(QStringLiteral("cmdLesson"), QStringLiteral("Lesson"), 2, 1,
                          [this] { openPlain<TutorialContract>({formName()}); });
    // The lesson button appears only when the session has tutison set.
    lesson->setVisible(session().tutison);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    buttons->addWidget(close, 2, 2);
    photo->addLayout(buttons);
    wait_ = namedLabel(this, QStringLiteral("lblWait"),
                       QStringLiteral("PLEASE WAIT - Connecting to your email program"));
    wait_->hide();
    photo->addWidget(wait_);
    top->addLayout(photo, 1);
    // Hidden at the start, as the main photo and one picked with "Select another" are attached
    // without it. optionsChanged() shows it with the other photo controls while "Send Photos" is
    // ticked.
    attach_->hide();
}

// Loads everything the screen shows at the start. Without a plant record the data boxes stay
// empty, but the subject, the photo and the recipients are still filled in.
void SendPlantScreen::fill()
{
    const Session& s = session();
    name_->setText(labelPlantName(s, plantno_, false));
    const auto plant = readLabelPlant(s, plantno_);
    // Finds a box by the object name given in build(). A name that does not match is passed over
    // silently, so the two places must be changed together.
    const auto set = [this](const char* box, const QString& text) {
        if (auto* b = findChild<QLineEdit*>(QString::fromLatin1(box)))
            b->setText(text);
    };
    if (plant) {
        set("Comname", plant->text("comname"));
        set("Colour", plant->text("colour"));
        set("PlantType", plantTypeName(s, plant->text("group")));
        set("Flowers", floweringText(s, plant->number("flowerfrom"), plant->number("flowerto")));
        set("Heighttxt", plant->text("heighttxt"));
        set("Spreadtxt", plant->text("spreadtxt"));
        set("Flowertxt", plant->text("flowertxt"));
        notes_->setPlainText(shownText(plant->text("pknowledg")));
    }
    subject_->setText(name_->text().trimmed());

    // Puts the "No attachments" row in place first, for a plant without a main photo or one whose
    // file is not found.
    showList(0);
    // Zero means no photo. attach() takes what showPhoto() has just found, and does nothing if
    // that left no file.
    if (const qint64 main = mailPhoto(s.data(), plantno_)) {
        showPhoto(main);
        attach();
    }
    // The entries are added in the order of recipients_, after one fixed entry; the handler in
    // build() relies on that shift of one.
    recipients_ = mailRecipients(s.data());
    {
        const QSignalBlocker quiet(recipientList_);
        recipientList_->addItem(QStringLiteral("None of these"));
        for (const Recipient& r : recipients_)
            recipientList_->addItem(r.text);
        recipientList_->setCurrentIndex(0);
    }
    // Needed even when attach() has counted already: with no photo attached, the label would
    // otherwise still be blank.
    countMessage();
}

// Shows only the controls that matter for the ticked options. Nothing is removed from atts_, so
// unticking "Send Photos" and ticking it again brings the same list back.
void SendPlantScreen::optionsChanged()
{
    notes_->setVisible(plantData_->isChecked());
    const bool photos = photos_->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{picture_, select_, listLabel_, list_, details_, attach_, detach_})
        w->setVisible(photos);
    // Photo details need both ticks: with "Send Photos" off they are hidden even if their own box
    // is still ticked.
    const bool details = photos && details_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{titleLabel_, title_, description_})
        w->setVisible(details);
    countMessage();
}

// Redraws the list from atts_ and makes one row current. Row numbers match atts_ except when it is
// empty: then the single row is a placeholder, so callers must check against atts_ and not the
// list's count.
void SendPlantScreen::showList(int select)
{
    const QSignalBlocker quiet(list_);
    list_->clear();
    if (atts_.isEmpty())
        list_->addItem(QStringLiteral("No attachments"));
    for (const MailAttachment& a : atts_)
        list_->addItem(a.fileName);
    // The list has at least one row by now, so the upper bound is never below 0. A select of -1,
    // which detach() passes after removing the last photo, becomes row 0.
    list_->setCurrentRow(std::clamp(select, 0, list_->count() - 1));
}

// Counts what would be sent, not what is listed: with "Send Photos" unticked it reports none, just
// as send() then passes no attachments.
void SendPlantScreen::countMessage()
{
    count_->setText(atts_.isEmpty() || !photos_->isChecked()
                        ? QStringLiteral("NO PHOTOS attached")
                        : QString::number(atts_.size()) + QStringLiteral(" Photos attached"));
}

// ------------------------------------------------------------------ photos

void SendPlantScreen::showPhoto(qint64 picno)
{
    // Cleared before anything can fail, so that each way out without a file leaves attach() with
    // nothing to add. The two numbers below may then still belong to an earlier photo, but
    // attach() does not get as far as using them.
    photoPath_.clear();
    const Session& s = session();
    const std::optional<labels::PhotoTexts> texts = labels::photoTexts(s.data(), picno);
    const auto photo = photostore::readPhoto(s, picno);
    if (!texts || !photo) {
        title_->clear();
        description_->clear();
        attach_->setEnabled(false);
        return;
    }
    picno_ = picno;
    headsRecno_ = texts->recno;
    title_->setText(texts->title);
    description_->setPlainText(shownText(texts->description));
    const photostore::PhotoFile file = photostore::findShowingDrives(*finder_, prompter(), *photo);
    // A file that is found is shown and remembered. Of the other outcomes, NoFolder gets no
    // message here; the rest clear the picture and warn.
    if (file.found()) {
        showFile(file.local);
        photoPath_ = file.local;
    } else if (file.where != photostore::PhotoFile::Where::NoFolder) {
        picture_->clear();
        picture_->hide();
        prompter().message(QStringLiteral("Photo cannot be found."), QStringLiteral("Warning"),
                           Icon::Question);
    }
    attach_->setEnabled(!photoPath_.isEmpty());
}

void SendPlantScreen::showFile(const QString& path)
{
    picture_->setPixmap(QPixmap::fromImage(imaging::readFitted(path, picture_->size())));
    // Makes the picture visible again after showPhoto() hid it for a missing file, but not while
    // "Send Photos" is unticked.
    picture_->setVisible(photos_->isChecked());
}

// Adds the photo on display to the attachments; without a file it does nothing.
void SendPlantScreen::attach()
{
    if (photoPath_.isEmpty())
        return;
    // A photo counts as already attached when its record number matches, whatever its file name or
    // path.
    for (const MailAttachment& a : atts_)
        if (a.recno == headsRecno_) {
            prompter().notice(QStringLiteral("Already included"), QStringLiteral("Warning"), Icon::Question,
                              1000);
            return;
        }
    const MailAttachment added{QFileInfo(photoPath_).fileName(), photoPath_, headsRecno_, picno_};
    atts_.append(added);
    sortAttachments(atts_);
    // Sorting may have moved the new entry, so it is looked up again by its record number, which
    // the check above has kept unique. If it sorted to the front of three, row 0 becomes current.
    int at = 0;
    for (int i = 0; i < atts_.size(); ++i)
        if (atts_.at(i).recno == added.recno)
            at = i;
    showList(at);
    countMessage();
}

// Replaces the whole list with the photos found for this plant, so whatever was attached before is
// dropped unless it is found again. The notices are shown one at a time before the new list
// appears.
void SendPlantScreen::attachAll()
{
    atts_.clear();
    const AllPhotos all = allMailPhotos(session(), *finder_, plantno_);
    for (const QString& notice : all.notices)
        prompter().message(notice, QStringLiteral("Warning"), Icon::Question);
    atts_ = all.found;
    showList(0);
    rowClicked();
    countMessage();
}

// Shows the photo of the current row and makes it the one attach() works on. Also called after the
// list has changed in code; no current row counts as row 0.
void SendPlantScreen::rowClicked()
{
    const int row = std::max(0, list_->currentRow());
    // Catches the placeholder row, which has no attachment behind it. Only the picture is cleared.
    if (atts_.isEmpty() || row >= atts_.size()) {
        picture_->clear();
        return;
    }
    // Path and numbers are taken from the same entry so that they keep describing one photo. If
    // its texts cannot be read, the title and description are blank.
    const MailAttachment& a = atts_.at(row);
    photoPath_ = a.path;
    headsRecno_ = a.recno;
    picno_ = a.picno;
    showFile(a.path);
    const std::optional<labels::PhotoTexts> texts = labels::photoTextsOfRecord(session().data(), a.recno);
    title_->setText(texts ? texts->title : QString());
    description_->setPlainText(texts ? shownText(texts->description) : QString());
    attach_->setEnabled(true);
}

void SendPlantScreen::detach()
{
    // With an empty list the placeholder is row 0 and atts_.size() is 0, so nothing is removed.
    const int row = list_->currentRow();
    if (row < 0 || row >= atts_.size())
        return;
    atts_.removeAt(row);
    // Keeps the position, or steps back to the new last photo. Removing row 2 of three leaves two,
    // so min(2, 1) selects row 1; removing row 0 selects the photo that followed it.
    showList(std::min(row, int(atts_.size()) - 1));
    rowClicked();
    countMessage();
}

void SendPlantScreen::detachAll()
{
    atts_.clear();
    showList(0);
    rowClicked();
    countMessage();
}

void SendPlantScreen::selectAnother()
{
    const auto r = openChild<ChoosePhotoContract>(kXXXX, {name_->text(), plantno_});
    if (r.quitting)
        return;
    // A number of 0 or less means there is no new photo to show. A chosen one is shown and
    // attached at once; attach() refuses it if it is already listed.
    if (r.newpicno > 0) {
        showPhoto(r.newpicno);
        attach();
    }
    quitsWithChild();
}

// -------------------------------------------------------------------- send

void SendPlantScreen::send()
{
    // The checks run before any file is copied or program started, and each failed one warns and
    // returns with the fields left as typed.
    const auto warn = [this](const QString& text) {
        prompter().message(text, QStringLiteral("Warning"), Icon::Question);
    };
    const QString address = address_->text().trimmed();
    if (address.isEmpty()) {
        warn(QStringLiteral("Enter an E-mail address"));
        return;
    }
    // Blanks alone do not count as a subject, though the message carries the text as typed,
    // untrimmed.
    if (subject_->text().trimmed().isEmpty()) {
        warn(QStringLiteral("Enter a Subject for this email"));
        return;
    }
    // The address is one argument of the mail program: it must read as one address and nothing else.
    if (!plainAddress(address)) {
        warn(QStringLiteral("Enter one E-mail address, without blanks, commas or any of ? & % ;"));
        return;
    }
    MailOptions options;
    options.plantData = plantData_->isChecked();
    options.photos = photos_->isChecked();
    options.photoDetails = details_->isChecked();
    // The unticked option wins over the list: atts_ may hold photos, but the message, the body and
    // the copies then get none.
    const QVector<MailAttachment> attached = options.photos ? atts_ : QVector<MailAttachment>();
    const QString body =
        plantMailBody(plantMailOf(session(), plantno_, name_->text().trimmed()), options,
                      options.photos ? mailPhotos(session().data(), attached) : QVector<MailPhoto>());
    const auto tooLong = [&] {
        warn(QStringLiteral(
            "This message is too long for your email program.\n\nSend it without the plant data."));
    };
    MailMessage message{address, subject_->text(), body, attached};
    // Refused before any copy is made when the message alone cannot fit.
    if (!fitsTheMailProgram(message, {})) {
        tooLong();
        return;
    }
    // Each way out from here on has to hide this label again.
    wait_->show();
    QString error;
    // An empty result means the copying failed; the reason is in error and is added to the
    // warning.
    const auto copies = programMailCopies().copy(attached, &error);
    if (!copies) {
        wait_->hide();
        warn(kNoSession + QStringLiteral("\n\n") + error);
        return;
    }
    // Asked again now that the copies exist, because they go into the mail program's arguments
    // too: a message that fits alone may not fit with them.
    if (!fitsTheMailProgram(message, *copies)) {
        wait_->hide();
        tooLong();
        return;
    }
    // A failure can show up in two places: a program that does not start is reported below, one
    // that starts and ends badly is reported by sendEnded().
    const LaunchResult started =
        launcher_->startWatched(QString::fromLatin1(kMailProgram), mailArguments(message, *copies), this,
                                [this](int status) { sendEnded(status); });
    wait_->hide();
    if (!started.started)
        warn(kNoSession);
}

// Status 0 passes without a message; any other gives the same warning as a failed start.
void SendPlantScreen::sendEnded(int exitStatus)
{
    if (exitStatus != 0)
        prompter().message(kNoSession, QStringLiteral("Warning"), Icon::Question);
}

} // namespace mb::labels
