/*
 * Provides the two-page photo editor that particular screens derive from: page 1 marks rectangles
 * on the picture, page 2 edits the title, remarks and credits. The derived screen says whether
 * something is chosen and what a new rectangle belongs to, and rebuilds the lists through reshow()
 * after a change. Rectangles are written as soon as their button is pressed, whereas notes wait in
 * the widgets until they are saved. The enabled state of the save button doubles as the mark of
 * unsaved notes, and closing relies on it. setvalues() loads the picture and startNotes() the
 * notes; the constructor calls neither.
 */
#include "gardenphotos/screens/PhotoEditorFrame.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/LinkTextBox.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/ShortcutMenu.h"
#include "photostore/PhotoPickers.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoSearch.h"
#include "photostore/screens/PhotoPickersBox.h"
#include "photostore/screens/RectangleMarking.h"
#include "photostore/screens/RectanglePhoto.h"
#include "plantphotos/screens/PhotoSetContract.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace mb {

namespace {

void fillSets(QComboBox* box, const PickList& rows, qint64 number)
{
    // Blocked because a changed index counts as an edit and would enable saving.
    const QSignalBlocker block(box);
    box->clear();
    // Each row carries its key as item data, which setNumber() reads back.
    for (const PickRow& r : rows)
        box->addItem(r.text, r.key);
    // rowOf counts from 1, so a set found in row 4 selects index 3. Number 0, or a set not found,
    // falls back to index 0, and an empty list to -1.
    const int chosen = number != 0 ? rowOf(rows, number) : 0;
    box->setCurrentIndex(rows.isEmpty() ? -1 : std::max(0, chosen - 1));
}

// The first row stands for no set, so index 0 gives 0, as does the -1 of an empty box.
qint64 setNumber(const QComboBox* box)
{
    return box->currentIndex() > 0 ? box->currentData().toLongLong() : 0;
}

} // namespace

PhotoEditorFrame::PhotoEditorFrame(ScreenContext& context, const QString& name, const Options& options,
                                   qint64 picno, std::shared_ptr<const volumes::DriveTable> drives,
                                   ShortcutMenu* menu, LinkOpener* links, QWidget* parent)
    : Screen(context, name, parent), picno_(picno),
      guide_(plantdata::startDrives(drives ? drives : std::make_shared<volumes::DriveTable>()), links),
      names_(context.session), drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()),
      menu_(menu), options_(options), links_(links)
{
    // A caller may pass no menu; the frame then owns one itself, and menu_ points to whichever is
    // in use.
    if (!menu_) {
        ownMenu_ = std::make_unique<PopupShortcutMenu>(this);
        menu_ = ownMenu_.get();
    }
    setWindowTitle(options_.caption);
    setWindowFlags(kCloseBoxOnly);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    auto* common = new QHBoxLayout;
    auto* unlinkButton = pushButton(this, options_.unlinkName, QStringLiteral("Unlink"));
    auto* help = pushButton(this, options_.helpName, QStringLiteral("?"), QStringLiteral("Help"));
    const ScreenHelp guide = wireScreenHelp(
        *this, options_.guideCode, options_.guideCode,
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);
    lblWratio_ = new QLineEdit(this);
    lblWratio_->setObjectName(QStringLiteral("lblWratio"));
    lblWratio_->setReadOnly(true);
    lblWratio_->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until resizeEvent() decides whether this session shows it.
    lblWratio_->setVisible(false);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    common->addWidget(unlinkButton);
    if (options_.tutorial)
        common->addWidget(tutorialButton(*this, AfterTutorial::ClosesOnQuit));
    common->addStretch();
    common->addWidget(lblWratio_);
    common->addWidget(guide.balloons);
    common->addWidget(guide.uglink);
    common->addWidget(help);
    common->addWidget(close);
    outer->addLayout(common);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PageFrame1"));
    page1_ = new QWidget(pages_);
    page1_->setObjectName(QStringLiteral("Page1"));
    auto* page2 = new QWidget(pages_);
    page2->setObjectName(QStringLiteral("Page2"));
    pages_->addWidget(page1_);
    pages_->addWidget(page2);
    outer->addWidget(pages_, 1);
    buildPage2(page2);

    photo_ = new RectanglePhoto(QSize(kDesignWidth, kDesignHeight), QPointF(0, 0), page1_);
    photo_->setObjectName(QStringLiteral("Image1"));
    photo_->setAcceptDrops(true);
    // Both the photo and the marking must exist before buildRectangles(), which hangs its
    // callbacks on the marking.
    marking_ = std::make_unique<RectangleMarking>(photo_, page1_);
    buildRectangles();

    new HelpDrop(*this, help, {{QStringLiteral("Image1"), QStringLiteral("ZK005S0401")}});
    connect(unlinkButton, &QPushButton::clicked, this, [this] { unlink(); });
}

// Defaulted here, where the types held by unique pointers are fully defined, as deleting them
// requires.
PhotoEditorFrame::~PhotoEditorFrame() = default;

void PhotoEditorFrame::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    // Nothing can be measured until both the readout and the photo have been created.
    if (!lblWratio_ || !photo_)
        return;
    lblWratio_->setVisible(session().hollisfernguy);
    // Each figure gets two decimals and is padded to ten characters, so 0.5 becomes six spaces and
    // 0.50, and the three figures line up without separators.
    auto figure = [](double v) { return QString::number(v, 'f', 2).rightJustified(10); };
    lblWratio_->setText(figure(photo_->ratio()) + figure(kDesignWidth) + figure(photo_->width()));
}

// Pages count from 1 and the stack from 0: page 2 is index 1, and any other number shows page 1.
// shownPage() reverses this.
void PhotoEditorFrame::showPage(int page)
{
    pages_->setCurrentIndex(page == 2 ? 1 : 0);
}

int PhotoEditorFrame::shownPage() const
{
    return pages_->currentIndex() + 1;
}

void PhotoEditorFrame::setvalues(bool pathWithoutFolder)
{
    Session& s = session();
    const std::optional<photostore::PhotoRecord> record = photostore::readPhoto(s, picno_);
    // Without a record the widgets keep what they last showed.
    if (!record)
        return;
    // Both parts are trimmed before joining, so a stem stored with trailing blanks still gives a
    // name like rose.jpg.
    fileName_->setText(record->picfname.trimmed() + QLatin1Char('.') + record->picftype.trimmed());
    const photostore::EditorPicture shown =
        photostore::editorPicture(s, prompter(), drives_, *record, QSize(kDesignWidth, kDesignHeight) * 2);
    photo_->setPicture(shown.picture);
    // A photo without a folder shows an empty path unless the caller asks for the path text all
    // the same.
    pathDesc_->setText(!pathWithoutFolder && shown.file.where == photostore::PhotoFile::Where::NoFolder
                           ? QString()
                           : shown.pathText);
}

// Returns true when the unsaved notes may be dropped. Page 2 is brought up first so the user sees
// the work in question; No is the default answer and puts the focus on the save button.
bool PhotoEditorFrame::askDiscard()
{
    showPage(2);
    if (prompter().ask(
            QStringLiteral("You have worked with the area,Title or Photo desc\n\nThis work has not "
                           "been saved\n\nDiscard changes?"),
            QStringLiteral("WARNING"), Icon::Stop, Buttons::YesNo, Answer::No) == Answer::Yes)
        return true;
    save_->setFocus();
    return false;
}

void PhotoEditorFrame::reject()
{
    // The question comes last in the condition, so it is put only when notes are unsaved, no quit
    // chain is running and closeUnasked() was not the way in.
    if (!closing_ && !inQuitChain() && save_->isEnabled() && !askDiscard()) {
        cancelQuitChain();
        return;
    }
    Screen::reject();
}

void PhotoEditorFrame::closeUnasked()
{
    // Must be set before close(), because reject() reads it to skip the question.
    closing_ = true;
    close();
}

void PhotoEditorFrame::zoom()
{
    openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {picno_});
}

// Page 1's rectangles.

void PhotoEditorFrame::buildRectangles()
{
    QWidget* page = page1_;
    lblCoOrd1_ = new QLabel(page);
    lblCoOrd1_->setObjectName(QStringLiteral("lblCoOrd1"));
    lblCoOrd2_ = new QLabel(page);
    lblCoOrd2_->setObjectName(QStringLiteral("lblCoOrd2"));
    coordMsg1_ = new QLabel(QStringLiteral("Identified"), page);
    coordMsg1_->setObjectName(QStringLiteral("COORDMSG1"));
    onepx_ = new QListWidget(page);
    onepx_->setObjectName(options_.rectListName);
    coordMsg2_ = new QLabel(QStringLiteral("Co-ordinate buttons"), page);
    coordMsg2_->setObjectName(QStringLiteral("COORDMSG2"));
    add_ = pushButton(page, QStringLiteral("ADDcoords"), QStringLiteral("Add"));
    change_ = pushButton(page, QStringLiteral("CHANGEcoords"), QStringLiteral("Change"));
    delete_ = pushButton(page, QStringLiteral("DELETEcoords"), QStringLiteral("Delete"));
    // Nothing is listed yet to change or delete; showRects() enables both buttons once there is a
    // rectangle.
    change_->setEnabled(false);
    delete_->setEnabled(false);

    // The marking calls back for each decision, so chosen() is asked anew every time and follows
    // the derived screen's current choice.
    marking_->canMark = [this] { return chosen(); };
    marking_->refused = [this] { refuseMarking(); };
    marking_->clicked = [this](QPoint stored) {
        photo_->setToolTip(gardenphotos::plantTip(names_, picno_, stored));
    };
    // itemClicked comes from the user's clicks alone, so refilling the list or setting its row in
    // code does not move the band.
    connect(onepx_, &QListWidget::itemClicked, this, [this] { showSelectedRect(); });
    connect(add_, &QPushButton::clicked, this, &PhotoEditorFrame::addRect);
    connect(change_, &QPushButton::clicked, this, &PhotoEditorFrame::changeRect);
    connect(delete_, &QPushButton::clicked, this, &PhotoEditorFrame::deleteRect);
}

void PhotoEditorFrame::refuseMarking()
{
    prompter().message(QStringLiteral("You must select a plant before\n\nyou define co-ordinates"),
                       QStringLiteral("Warning"), Icon::Stop);
}

PhotoEditorFrame::PlantFilter PhotoEditorFrame::addPlantFilter(QWidget* page)
{
    PlantFilter f;
    f.inArea = new QRadioButton(QStringLiteral("Plants in selected area"), page);
    f.inArea->setObjectName(QStringLiteral("optInArea"));
    f.inArea->setChecked(true);
    f.withRects = new QRadioButton(QStringLiteral("Plants with Co-ordinates"), page);
    f.withRects->setObjectName(QStringLiteral("optWithCoords"));
    // The group lets only one of the two be checked. Laying them out and connecting them is left
    // to the caller, who gets both back.
    auto* group = new QButtonGroup(page);
    group->setObjectName(QStringLiteral("Filtgrp"));
    group->addButton(f.inArea);
    group->addButton(f.withRects);
    return f;
}

void PhotoEditorFrame::resetRectangles()
{
    // One blank line in onep_ matches the one blank item in the widget, so row 0 is valid in both.
    onep_ = {gardenphotos::RectLine{}};
    {
        const QSignalBlocker block(onepx_);
        onepx_->clear();
        onepx_->addItem(QString());
        onepx_->setCurrentRow(0);
    }
    marking_->clear();
}

void PhotoEditorFrame::showRects(const gardenphotos::RectList& list)
{
    // Replaced together with the widget's items below and in the same order, since the actions use
    // the widget's row as an index into onep_.
    onep_ = list.lines;
    coordMsg1_->setText(list.identified());
    // The count decides here, not the number of lines, so a list can show a line and still have
    // nothing to change or delete.
    change_->setEnabled(list.count > 0);
    delete_->setEnabled(list.count > 0);
    {
        const QSignalBlocker block(onepx_);
        onepx_->clear();
        for (const gardenphotos::RectLine& l : std::as_const(onep_))
            onepx_->addItem(l.text);
        onepx_->setCurrentRow(list.selected);
    }
    if (list.count == 0)
        photo_->parkBand();
    onepx_->setFocus();
}

// A click on the rectangle list.
void PhotoEditorFrame::showSelectedRect()
{
    const int row = onepx_->currentRow();
    // With nothing chosen or no valid row there is no rectangle to show, so the band is put away
    // instead of staying on an earlier one.
    if (!chosen() || row < 0 || row >= onep_.size()) {
        photo_->parkBand();
        return;
    }
    marking_->showStored(onep_[row].rect);
}

void PhotoEditorFrame::addRect()
{
    if (!chosen()) {
        addRefused();
        return;
    }
    const qint64 recno = gardenphotos::addRectangle(session(), prompter(), adding(marking_->drawnStored()));
    // Zero means nothing was added; the drawn rectangle then stays, so the user can try again
    // without redrawing it.
    if (recno == 0)
        return;
    // Names the new record only while reshow() runs, so the rebuild can tell which rectangle was
    // just written. It is 0 again afterwards, so later rebuilds do not pick it up.
    callrecno_ = recno;
    reshow();
    callrecno_ = 0;
    marking_->clear();
    marking_->stop();
}

void PhotoEditorFrame::changeRect()
{
    const int row = onepx_->currentRow();
    // A line with record number 0 has no stored rectangle behind it, so there is nothing to
    // change.
    if (!chosen() || row < 0 || row >= onep_.size() || onep_[row].recno == 0)
        return;
    if (!gardenphotos::changeRectangle(session(), prompter(), onep_[row].recno, marking_->drawnStored()))
        return;
    // Taken from onep_ before reshow(), which may replace the lines so that `row` means another
    // rectangle.
    callrecno_ = onep_[row].recno;
    reshow();
    callrecno_ = 0;
    marking_->clearReadouts();
    photo_->parkBand();
    marking_->stop();
}

void PhotoEditorFrame::deleteRect()
{
    const int row = onepx_->currentRow();
    if (!chosen() || row < 0 || row >= onep_.size() || onep_[row].recno == 0)
        return;
    // Judged before the deletion, while the line is still listed. The guard above ensures that a
    // single line is a real rectangle and not a blank one.
    const bool last = onep_.size() == 1;
    const gardenphotos::RectangleDelete d =
        gardenphotos::deleteRectangle(session(), prompter(), names_, onep_[row].recno, last);
    // No record is left to point the rebuild to.
    callrecno_ = 0;
    if (!d.deleted) {
        onepx_->setFocus();
        return;
    }
    // With two lines or more the others are reloaded. After the only one, the derived screen
    // decides what to show, and then the band is put away and marking ends.
    if (!last) {
        reshow();
        return;
    }
    afterLastDeleted();
    photo_->parkBand();
    marking_->stop();
}

// Page 2.

void PhotoEditorFrame::buildPage2(QWidget* page)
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
    description_->setTabChangesFocus(true);
    fileName_ = new QLineEdit(page);
    fileName_->setObjectName(QStringLiteral("picfxSTEM"));
    fileName_->setReadOnly(true);
    fileName_->setFocusPolicy(Qt::NoFocus);
    pathDesc_ = new QLineEdit(page);
    pathDesc_->setObjectName(QStringLiteral("PathDesc"));
    pathDesc_->setReadOnly(true);
    pathDesc_->setFocusPolicy(Qt::NoFocus);
    PhotoPickerOptions pickerOptions;
    pickerOptions.location = options_.placeAndSets;
    pickerOptions.locationInserts = options_.placeAndSets;
    pickerOptions.wordButtons = true;
    pickers_ = new PhotoPickersBox(*this, pickerOptions, page);
    pickers_->setDescription(description_);
    auto* lassoed =
        pushButton(page, QStringLiteral("cmdlassooed"), QStringLiteral("Plants with Co-ordinates"));
    auto* undo4 = pushButton(page, QStringLiteral("cmdUndo4"), QStringLiteral("Undo"));
    save_ = pushButton(page, QStringLiteral("cmdCHANGE"), QStringLiteral("Save Changes"));
    auto* zoomButton = pushButton(page, QStringLiteral("ZOOM2"), QStringLiteral("Photo - Zoom "));
    auto* help = pushButton(page, QStringLiteral("cmdHelp"), QStringLiteral("Help"));

    // The last widget of each line advances `row`, so those before it share its row. Keep that
    // order when adding widgets.
    int row = 0;
    grid->addWidget(toPage1, row, 0);
    grid->addWidget(title, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Title"), page), row, 0);
    grid->addWidget(title_, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Remarks"), page), row, 0);
    // The remarks take up the extra height when the window grows.
    grid->setRowStretch(row, 1);
    grid->addWidget(description_, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("File name"), page), row, 0);
    grid->addWidget(fileName_, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("File Path "), page), row, 0);
    grid->addWidget(pathDesc_, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Description Composing Tools"), page), row++, 0, 1, 2);
    grid->addWidget(pickers_, row++, 0, 1, 4);
    // The set boxes are created only with this option, so all code that uses them must test it as
    // well.
    if (options_.placeAndSets) {
        picSet_ = pickBox(page, QStringLiteral("PicSetX"));
        tlkSet_ = pickBox(page, QStringLiteral("TLKSETx"));
        auto* picSetDetails = pushButton(page, QStringLiteral("cmdPICSETdets"), QStringLiteral("Details"));
        auto* tlkSetDetails = pushButton(page, QStringLiteral("cmdTLKSETdets"), QStringLiteral("Details"));
        grid->addWidget(new QLabel(QStringLiteral("Photo Set"), page), row, 0);
        grid->addWidget(picSet_, row, 1);
        grid->addWidget(picSetDetails, row++, 2);
        grid->addWidget(new QLabel(QStringLiteral("Talk Set"), page), row, 0);
        grid->addWidget(tlkSet_, row, 1);
        grid->addWidget(tlkSetDetails, row++, 2);
        connect(picSet_, &QComboBox::currentIndexChanged, this, &PhotoEditorFrame::enableSave);
        connect(tlkSet_, &QComboBox::currentIndexChanged, this, &PhotoEditorFrame::enableSave);
        connect(picSetDetails, &QPushButton::clicked, this, [this] { setDetails(false); });
        connect(tlkSetDetails, &QPushButton::clicked, this, [this] { setDetails(true); });
    }
    grid->addWidget(new QLabel(QStringLiteral("Insert a list of known plants"), page), row, 0);
    grid->addWidget(lassoed, row, 1);
    grid->addWidget(undo4, row++, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addWidget(zoomButton);
    buttons->addWidget(help);
    grid->addLayout(buttons, row, 0, 1, 4);

    connect(toPage1, &QPushButton::clicked, this, [this] { showPage(1); });
    // textEdited reports typing only, but textChanged and currentIndexChanged also fire when code
    // sets a value, which is why startNotes() has to disable saving after it fills the widgets.
    connect(title_, &QLineEdit::textEdited, this, &PhotoEditorFrame::enableSave);
    connect(description_, &QPlainTextEdit::textChanged, this, &PhotoEditorFrame::enableSave);
    connect(pickers_->dateBox(), &DateBox::dateChanged, this, &PhotoEditorFrame::enableSave);
    // These boxes belong to the pickers and are found by object name; one that is not there is
    // passed over.
    for (const char* box : {"PHOTOGSx", "LOCNSx"})
        if (auto* list = pickers_->findChild<QComboBox*>(QString::fromLatin1(box)))
            connect(list, &QComboBox::currentIndexChanged, this, &PhotoEditorFrame::enableSave);
    connect(lassoed, &QPushButton::clicked, this, &PhotoEditorFrame::insertPlants);
    // Goes back a single step, to the text as loaded or as it was before the last inserted plant
    // list. Anything typed since then goes too, and the result counts as an edit.
    connect(undo4, &QPushButton::clicked, this, [this] {
        pickers_->setStoredDescription(undoText_);
        enableSave();
    });
    connect(save_, &QPushButton::clicked, this, &PhotoEditorFrame::saveNotes);
    connect(zoomButton, &QPushButton::clicked, this, &PhotoEditorFrame::zoom);
    connect(help, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK005S0402")}); });
}

void PhotoEditorFrame::startNotes()
{
    const Session& s = session();
    // Kept as the starting point for saveNotes(). A photo without stored notes starts from default
    // values.
    notes_ = gardenphotos::readPhotoNotes(s.data(), picno_).value_or(gardenphotos::PhotoNotes{});
    title_->setText(notes_.title);
    pickers_->setStoredDescription(notes_.description);
    undoText_ = notes_.description;
    pickers_->setDate(notes_.picdate);
    pickers_->start(notes_.picowner, options_.placeAndSets ? notes_.locationno : 0);
    if (options_.placeAndSets) {
        fillSets(picSet_, s.picset, notes_.photosetno);
        fillSets(tlkSet_, s.tlkset, notes_.talksetno);
    }
    // Must come last: setting the remarks above fires textChanged, which enables saving although
    // the user has changed nothing.
    save_->setEnabled(false);
}

void PhotoEditorFrame::enableSave()
{
    save_->setEnabled(true);
}

void PhotoEditorFrame::insertPlants()
{
    const QString list = gardenphotos::markedPlantsText(names_, picno_);
    if (list.isEmpty()) {
        prompter().message(
            QStringLiteral("No plants lassooed yet\n\nLassoo one or more plants in this photo and try again"),
            QStringLiteral("Information"), Icon::Information);
        return;
    }
    const QString before = pickers_->storedDescription();
    // The text from before the insertion becomes what Undo restores, in place of any earlier one.
    undoText_ = before;
    // The list goes at the end on a line of its own, whatever the cursor position.
    pickers_->setStoredDescription(before + photostore::kLineBreak + list);
    enableSave();
}

void PhotoEditorFrame::setDetails(bool talk)
{
    QComboBox* box = talk ? tlkSet_ : picSet_;
    // Covers both the first row, which means no set, and an empty box at -1.
    if (box->currentIndex() <= 0) {
        prompter().message(
            (talk ? QStringLiteral("Select a Talk Set") : QStringLiteral("Select a PHOTO Set")) +
                QStringLiteral("\n\nCreate new PHOTO sets and TALK sets using Program ZK024"),
            QStringLiteral("Information..."), Icon::Question);
        box->setFocus();
        return;
    }
    const qint64 number = setNumber(box);
    // The box was filled earlier, so the set is checked again in the database before its details
    // open.
    if (!gardenphotos::photoSetLive(session().data(), number))
        return;
    openChild<PhotoSetContract>(QStringLiteral("XXXX"), {number});
}

// The checks run before anything is written, and each one that stops the save leaves the button
// enabled, so closing still asks about the notes.
void PhotoEditorFrame::saveNotes()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()) || !pickers_->dateChecked())
        return;
    if (title_->text().trimmed().isEmpty()) {
        prompter().passing(QStringLiteral("Title cannot be blank"), QString(), Icon::None);
        title_->setFocus();
        return;
    }
    // Asked only where the screen offers a location. Anything but Yes stops the save.
    if (options_.placeAndSets && !pickers_->locationChosen() &&
        prompter().ask(QStringLiteral("A Location has not been selected\n\nDo you wish to continue"),
                       QStringLiteral("Confirmation Required"), Icon::Exclamation, Buttons::YesNo,
                       Answer::No) != Answer::Yes)
        return;
    // Starts from the notes as loaded, so on a screen without the place and set boxes the stored
    // location and set numbers are written back unchanged instead of becoming 0.
    gardenphotos::PhotoNotes notes = notes_;
    notes.title = title_->text();
    notes.description = pickers_->storedDescription();
    notes.picdate = pickers_->date();
    notes.picowner = pickers_->photographerChosen() ? pickers_->photographerNumber() : 0;
    if (options_.placeAndSets) {
        notes.locationno = pickers_->locationChosen() ? pickers_->locationNumber() : 0;
        notes.photosetno = setNumber(picSet_);
        notes.talksetno = setNumber(tlkSet_);
    }
    if (!gardenphotos::savePhotoNotes(s, prompter(), picno_, notes)) {
        title_->setFocus();
        return;
    }
    // Reached only after a successful write; from here closing no longer asks, until the next
    // edit.
    save_->setEnabled(false);
}

} // namespace mb
