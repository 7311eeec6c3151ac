/*
 * Runs the notes page of the photo editor: it loads one photo's title, description, date,
 * photographer, location and sets into widgets and writes them back on Save. buildPage2 must have
 * made the widgets before startNotes fills them. Edits reach enableSave through widget signals,
 * and a successful saveNotes turns Save off again. The description goes through pickers_ in its
 * stored form on load, insert, undo and save, while undoText_ keeps the copy that Undo puts back.
 */
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/LinkTextBox.h"
#include "gardenphotos/PhotoNotes.h"
#include "gardenphotos/screens/GardenPhotoEditorScreen.h"
#include "photolink/PhotoPickers.h"
#include "photolink/screens/PhotoPickersBox.h"
#include "plantphotos/screens/PhotoSetContract.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "platform/prompter/Prompter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mb {

namespace {

// Refills a set list and selects the row whose key equals number. With 7 stored and key 7 in row
// 3, row 3 is selected; 0 or an unmatched number selects row 0, and an empty list gets -1, no
// selection. If a key occurs twice, the later row wins.
void fillSets(QComboBox* box, const PickList& rows, qint64 number)
{
    // currentIndexChanged is wired to enableSave, so without the block a mere refill would turn
    // Save on.
    const QSignalBlocker block(box);
    box->clear();
    int chosen = 0;
    for (int i = 0; i < rows.size(); ++i) {
        box->addItem(rows[i].text, rows[i].key);
        if (number != 0 && rows[i].key.toLongLong() == number)
            chosen = i;
    }
    box->setCurrentIndex(rows.isEmpty() ? -1 : chosen);
}

// Row 0 means no set chosen, so it gives 0 just like the -1 of an empty list. A key is read from
// row 1 onwards, which means a real set must not be placed in row 0.
qint64 setNumber(const QComboBox* box)
{
    return box->currentIndex() > 0 ? box->currentData().toLongLong() : 0;
}

} // namespace

void GardenPhotoEditorScreen::buildPage2(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Photo Title and Notes"), page);
    title->setObjectName(QStringLiteral("lb_GotoPage2"));
    auto* toPage1 = pushButton(page, QStringLiteral("GotoPage12"), QStringLiteral("Lasso Photo CoOrdinates"));
    title_ = new QLineEdit(page);
    title_->setObjectName(QStringLiteral("Phototitle"));
    bindToField(title_, QStringLiteral("picheads"), QStringLiteral("phototitle"));
    // Its web and mail addresses are followed with Ctrl+click.
    description_ = LinkTextBox::make(page, QStringLiteral("Photodesc"), links_);
    // Tab moves on to the next control instead of typing a tab character into the remarks.
    description_->setTabChangesFocus(true);
    fileName_ = new QLineEdit(page);
    fileName_->setObjectName(QStringLiteral("picfxSTEM"));
    // File name and path are for display: read-only, and skipped by both Tab and mouse focus.
    fileName_->setReadOnly(true);
    fileName_->setFocusPolicy(Qt::NoFocus);
    pathDesc_ = new QLineEdit(page);
    pathDesc_->setObjectName(QStringLiteral("PathDesc"));
    pathDesc_->setReadOnly(true);
    pathDesc_->setFocusPolicy(Qt::NoFocus);
    pickers_ = new PhotoPickersBox(*this, {}, page);
    // The description box has to exist before this call. From here on the other methods read and
    // write its text through pickers_, not through the box itself.
    pickers_->setDescription(description_);
    picSet_ = new QComboBox(page);
    picSet_->setObjectName(QStringLiteral("PicSetX"));
    tlkSet_ = new QComboBox(page);
    tlkSet_->setObjectName(QStringLiteral("TLKSETx"));
    auto* picSetDetails = pushButton(page, QStringLiteral("cmdPICSETdets"), QStringLiteral("Details"));
    auto* tlkSetDetails = pushButton(page, QStringLiteral("cmdTLKSETdets"), QStringLiteral("Details"));
    auto* lassoed =
        pushButton(page, QStringLiteral("cmdlassooed"), QStringLiteral("Plants with Co-ordinates"));
    auto* undo4 = pushButton(page, QStringLiteral("cmdUndo4"), QStringLiteral("Undo"));
    save_ = pushButton(page, QStringLiteral("cmdCHANGE"), QStringLiteral("Save Changes"));
    auto* zoomButton = pushButton(page, QStringLiteral("ZOOM2"), QStringLiteral("Photo - Zoom "));
    auto* help = pushButton(page, QStringLiteral("cmdHelp"), QStringLiteral("Help"));

    grid->addWidget(toPage1, 0, 0);
    grid->addWidget(title, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Title"), page), 1, 0);
    grid->addWidget(title_, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Remarks"), page), 2, 0);
    grid->addWidget(description_, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("File name"), page), 3, 0);
    grid->addWidget(fileName_, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("File Path "), page), 4, 0);
    grid->addWidget(pathDesc_, 4, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Description Composing Tools"), page), 5, 0, 1, 2);
    grid->addWidget(pickers_, 6, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Photo Set"), page), 7, 0);
    grid->addWidget(picSet_, 7, 1);
    grid->addWidget(picSetDetails, 7, 2);
    grid->addWidget(new QLabel(QStringLiteral("Talk Set"), page), 8, 0);
    grid->addWidget(tlkSet_, 8, 1);
    grid->addWidget(tlkSetDetails, 8, 2);
    grid->addWidget(new QLabel(QStringLiteral("Insert a list of known plants"), page), 9, 0);
    grid->addWidget(lassoed, 9, 1);
    grid->addWidget(undo4, 9, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addWidget(zoomButton);
    buttons->addWidget(help);
    grid->addLayout(buttons, 10, 0, 1, 4);
    // Spare height goes to the remarks row; the other rows keep their natural size.
    grid->setRowStretch(2, 1);

    connect(toPage1, &QPushButton::clicked, this, [this] { showPage(1); });
    // textEdited reports typing but not setText, whereas textChanged and currentIndexChanged below
    // also fire when code changes the widget.
    connect(title_, &QLineEdit::textEdited, this, &GardenPhotoEditorScreen::enableSave);
    connect(description_, &QPlainTextEdit::textChanged, this, &GardenPhotoEditorScreen::enableSave);
    connect(pickers_->dateBox(), &QDateEdit::dateChanged, this, &GardenPhotoEditorScreen::enableSave);
    // The two boxes belong to pickers_ and are found by object name. If a name there changes, the
    // lookup gives null, the connection is skipped without any message, and edits in that box no
    // longer enable Save.
    for (const char* name : {"PHOTOGSx", "LOCNSx"})
        if (auto* box = pickers_->findChild<QComboBox*>(QString::fromLatin1(name)))
            connect(box, &QComboBox::currentIndexChanged, this, &GardenPhotoEditorScreen::enableSave);
    connect(picSet_, &QComboBox::currentIndexChanged, this, &GardenPhotoEditorScreen::enableSave);
    connect(tlkSet_, &QComboBox::currentIndexChanged, this, &GardenPhotoEditorScreen::enableSave);
    connect(picSetDetails, &QPushButton::clicked, this, [this] { setDetails(false); });
    connect(tlkSetDetails, &QPushButton::clicked, this, [this] { setDetails(true); });
    connect(lassoed, &QPushButton::clicked, this, &GardenPhotoEditorScreen::insertPlants);
    // Undo goes back one level: to the text as loaded, or as it was just before the latest plant
    // list was inserted. Anything typed since then goes too, and a second click puts back the same
    // text.
    connect(undo4, &QPushButton::clicked, this, [this] {
        pickers_->setStoredDescription(undoText_);
        enableSave();
    });
    connect(save_, &QPushButton::clicked, this, &GardenPhotoEditorScreen::saveNotes);
    connect(zoomButton, &QPushButton::clicked, this, &GardenPhotoEditorScreen::zoom);
    connect(help, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK005S0402")}); });
}

// Loads the photo named by the session's picno, the same number saveNotes writes under. When no
// notes can be read, a default PhotoNotes is shown instead, so the page still opens.
void GardenPhotoEditorScreen::startNotes()
{
    const Session& s = session();
    const gardenphotos::PhotoNotes notes =
        gardenphotos::readPhotoNotes(s.data(), s.picno).value_or(gardenphotos::PhotoNotes{});
    title_->setText(notes.title);
    pickers_->setStoredDescription(notes.description);
    undoText_ = notes.description;
    pickers_->setDate(notes.picdate);
    pickers_->start(notes.picowner, notes.locationno);
    fillSets(picSet_, s.picset, notes.photosetno);
    fillSets(tlkSet_, s.tlkset, notes.talksetno);
    // This stays last because setting the description above can fire textChanged, which enables
    // Save before the user has edited anything.
    save_->setEnabled(false);
}

void GardenPhotoEditorScreen::enableSave()
{
    save_->setEnabled(true);
}

// Appends the photo's marked plants to the description as a new line. "Spring border" becomes that
// text, a line break, then the list; an empty description still gets the leading break. With no
// marked plants nothing changes, and the undo text is kept too.
void GardenPhotoEditorScreen::insertPlants()
{
    const QString list = gardenphotos::markedPlantsText(names_, session().picno);
    if (list.isEmpty()) {
        prompter().message(
            QStringLiteral("No plants lassooed yet\n\nLassoo one or more plants in this photo and try again"),
            QStringLiteral("Information"), Icon::Information);
        return;
    }
    const QString before = pickers_->storedDescription();
    // Taken before the text is replaced, so Undo removes the whole inserted list.
    undoText_ = before;
    pickers_->setStoredDescription(before + photolink::kLineBreak + list);
    enableSave();
}

// Opens the chosen set's details for either list; talk picks which one. Photo sets and talk sets
// are both looked up in the photoset table and open the same screen.
void GardenPhotoEditorScreen::setDetails(bool talk)
{
    QComboBox* box = talk ? tlkSet_ : picSet_;
    if (box->currentIndex() <= 0) {
        prompter().message(
            (talk ? QStringLiteral("Select a Talk Set") : QStringLiteral("Select a PHOTO Set")) +
                QStringLiteral("\n\nCreate new PHOTO sets and TALK sets using Program ZK024"),
            QStringLiteral("Information..."), Icon::Question);
        box->setFocus();
        return;
    }
    const qint64 number = setNumber(box);
    // The list was filled when the page started, so the set may have been deleted since. The count
    // is 0 for a deleted or absent set, and then no screen is opened.
    if (session()
            .data()
            .scalar(QStringLiteral("SELECT count(*) FROM photoset WHERE deleted = 0 AND photosetno = ?"),
                    {number})
            .toInt() == 0)
        return;
    openChild<PhotoSetContract>(QStringLiteral("XXXX"), {number});
}

// Checks run before anything is written, and each early return leaves Save enabled so the user can
// try again. The title is tested trimmed, so "   " is refused, but it is stored as typed.
void GardenPhotoEditorScreen::saveNotes()
{
    Session& s = session();
    if (title_->text().trimmed().isEmpty()) {
        prompter().passing(QStringLiteral("Title cannot be blank"), QString(), Icon::None);
        title_->setFocus();
        return;
    }
    // A missing location is allowed after confirmation. No is the default answer, and anything
    // other than Yes stops the save.
    if (!pickers_->locationChosen() &&
        prompter().ask(QStringLiteral("A Location has not been selected\n\nDo you wish to continue"),
                       QStringLiteral("Confirmation Required"), Icon::Exclamation, Buttons::YesNo,
                       Answer::No) != Answer::Yes)
        return;
    gardenphotos::PhotoNotes notes;
    notes.title = title_->text();
    notes.description = pickers_->storedDescription();
    notes.picdate = pickers_->date();
    // Photographer, location and both sets are optional, and 0 is stored for one that is not
    // chosen.
    notes.picowner = pickers_->photographerChosen() ? pickers_->photographerNumber() : 0;
    notes.locationno = pickers_->locationChosen() ? pickers_->locationNumber() : 0;
    notes.photosetno = setNumber(picSet_);
    notes.talksetno = setNumber(tlkSet_);
    if (!gardenphotos::savePhotoNotes(s.data(), prompter(), s.picno, notes)) {
        title_->setFocus();
        return;
    }
    save_->setEnabled(false);
}

} // namespace mb
