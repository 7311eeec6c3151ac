/*
 * Runs the photographer, date taken and location rows of a host photo screen and inserts their
 * texts into the host's description box. start() loads the pick lists and the combos together; a
 * combo's index is then used directly as a row of photogs_ or locns_, so the two must be refilled
 * together. Typing in a lookup box goes through lookUp() and showMatches() to one floating list,
 * and a click there runs the stored callback that sets the combo. The insert buttons share a
 * single undo memory, whose kind number decides which Undo button shows.
 */
#include "photostore/screens/PhotoPickersBox.h"

#include "frame/PhotoDate.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/PhotoDateTextContract.h"
#include "frame/screens/PopupList.h"
#include "frame/screens/Screen.h"
#include "photostore/screens/PeopleContract.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kSelectPhotographer = QStringLiteral("Select a Photographer and try again");
const QString kSelectLocation = QStringLiteral("Select a Location and try again");

void fillCombo(QComboBox* box, const PickList& rows)
{
    // Held until the function returns, so clearing, refilling and dropping the choice raise no
    // index signals while the combo is half built.
    const QSignalBlocker block(box);
    box->clear();
    for (const PickRow& r : rows)
        box->addItem(r.text, r.key);
    // Adding the first item to an empty combo makes it current, so the choice is removed again.
    // Callers that want a row set it afterwards.
    box->setCurrentIndex(-1);
}

} // namespace

PhotoPickersBox::PhotoPickersBox(Screen& host, const PhotoPickerOptions& options, QWidget* parent)
    : QWidget(parent), host_(host), options_(options)
{
    build();
}

// Rows 0 to 2 of the grid are photographer, date and location, with the insert and Undo buttons in
// columns 5 to 7; row 3 holds the location preview. The insert buttons exist only for the options
// that are on.
void PhotoPickersBox::build()
{
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    photogsx_ = pickBox(this, QStringLiteral("PHOTOGSx"));
    photogsx_->setMaxVisibleItems(25);
    lokupTxt_ = new QLineEdit(this);
    lokupTxt_->setObjectName(QStringLiteral("LokupTxt"));
    const QString editCaption = options_.wordButtons ? QStringLiteral("Edit") : QStringLiteral("E");
    const QString newCaption = options_.wordButtons ? QStringLiteral("New") : QStringLiteral("+");
    auto* editPhotog = pushButton(this, QStringLiteral("cmdEditPhotog"), editCaption,
                                  QStringLiteral("Edit this photographer"));
    auto* newPhotog = pushButton(this, QStringLiteral("cmdNewPhotog"), newCaption,
                                 QStringLiteral("Add a new photographer"));
    picdate_ = new DateBox(this, QStringLiteral("picdate"), host_.session().datefmt);
    picdate_->setBlankAllowed(true);
    auto* dateText = pushButton(this, QStringLiteral("cmdEditPicDt"),
                                options_.wordButtons ? QStringLiteral("Edit") : QStringLiteral("..."));
    dateText->setToolTip(QStringLiteral("Edit date taken text"));
    locnsx_ = pickBox(this, QStringLiteral("LOCNSx"));
    locnsx_->setMaxVisibleItems(25);
    lokupLoc_ = new QLineEdit(this);
    lokupLoc_->setObjectName(QStringLiteral("lokupLoc"));
    auto* editLocn =
        pushButton(this, QStringLiteral("cmdEditLocn"), editCaption, QStringLiteral("Edit this location"));
    auto* newLocn =
        pushButton(this, QStringLiteral("cmdNewLocn"), newCaption, QStringLiteral("Add a new location"));

    grid_->addWidget(new QLabel(QStringLiteral("Photographer"), this), 0, 0);
    grid_->addWidget(photogsx_, 0, 1);
    grid_->addWidget(lokupTxt_, 0, 2);
    grid_->addWidget(editPhotog, 0, 3);
    grid_->addWidget(newPhotog, 0, 4);
    grid_->addWidget(new QLabel(QStringLiteral("Photo Date Taken:"), this), 1, 0);
    grid_->addWidget(picdate_, 1, 1);
    grid_->addWidget(dateText, 1, 3);
    auto* locationLabel = new QLabel(QStringLiteral("Location"), this);
    grid_->addWidget(locationLabel, 2, 0);
    grid_->addWidget(locnsx_, 2, 1);
    grid_->addWidget(lokupLoc_, 2, 2);
    grid_->addWidget(editLocn, 2, 3);
    grid_->addWidget(newLocn, 2, 4);
    // The location widgets are made even when the option is off and are merely hidden, so the
    // filling and preselecting code can use the combo without testing for it.
    if (!options_.location)
        for (QWidget* w :
             std::initializer_list<QWidget*>{locationLabel, locnsx_, lokupLoc_, editLocn, newLocn})
            w->hide();

    // Makes the two insert buttons and the Undo button of one grid row. The pair is returned for
    // the caller to connect, because the actions differ; Undo goes out through the reference and
    // is connected here, since all of them call the same undo(). The parameter hides the method of
    // that name, hence this->undo().
    auto inserts = [this](int row, const QString& first, const QString& second, const QString& undoName,
                          QPushButton*& undo) {
        auto* a = pushButton(this, first, QStringLiteral("^"), QStringLiteral("Insert at beginning"));
        auto* b = pushButton(this, second, QStringLiteral("v"), QStringLiteral("Insert at bottom"));
        undo = pushButton(this, undoName, QStringLiteral("Undo"), QStringLiteral("Undo inserted text"));
        undo->hide();
        connect(undo, &QPushButton::clicked, this, [this] { this->undo(); });
        grid_->addWidget(a, row, 5);
        grid_->addWidget(b, row, 6);
        grid_->addWidget(undo, row, 7);
        return std::pair{a, b};
    };
    if (options_.photographerInserts) {
        auto [a, b] =
            inserts(0, options_.insertBeginning, options_.insertBottom, QStringLiteral("cmdUndo1"), undo1_);
        connect(a, &QPushButton::clicked, this,
                [this] { insertPerson(true, photostore::InsertAt::Beginning); });
        connect(b, &QPushButton::clicked, this, [this] { insertPerson(true, photostore::InsertAt::Bottom); });
    }
    if (options_.dateInserts) {
        auto [a, b] = inserts(1, QStringLiteral("cmdInsDt1"), QStringLiteral("cmdInsDt2"),
                              QStringLiteral("cmdUndo2"), undo2_);
        connect(a, &QPushButton::clicked, this, [this] { insertDate(photostore::InsertAt::Beginning); });
        connect(b, &QPushButton::clicked, this, [this] { insertDate(photostore::InsertAt::Bottom); });
    }
    if (options_.locationInserts) {
        auto [a, b] = inserts(2, QStringLiteral("cmdInsLOCN1"), QStringLiteral("cmdInsLocn2"),
                              QStringLiteral("cmdUndo3"), undo3_);
        insLocn1_ = a;
        insLocn2_ = b;
        connect(a, &QPushButton::clicked, this,
                [this] { insertPerson(false, photostore::InsertAt::Beginning); });
        connect(b, &QPushButton::clicked, this,
                [this] { insertPerson(false, photostore::InsertAt::Bottom); });
        // Pointer enter and leave on these two buttons show and hide the location preview in
        // eventFilter().
        a->installEventFilter(this);
        b->installEventFilter(this);
    }
    location_ = new QTextEdit(this);
    location_->setObjectName(QStringLiteral("location"));
    location_->setReadOnly(true);
    // The preview pops up while the pointer is over an insert button, so it must not be able to
    // take the focus.
    location_->setFocusPolicy(Qt::NoFocus);
    location_->setMaximumHeight(60);
    location_->hide();
    grid_->addWidget(location_, 3, 1, 1, 6);

    // The list floats over the host, so it belongs to the host window.
    arx_ = new QListWidget(&host_);
    arx_->setObjectName(QStringLiteral("arx"));
    arx_->hide();
    arx_->installEventFilter(this);
    actAsPopup(*arx_);
    arx_->setMouseTracking(true);
    lokupTxt_->installEventFilter(this);
    lokupLoc_->installEventFilter(this);

    // textEdited comes from the user's typing only. Clearing the box in code after a pick
    // therefore starts no new lookup.
    connect(lokupTxt_, &QLineEdit::textEdited, this, [this] { lookUp(true); });
    connect(lokupLoc_, &QLineEdit::textEdited, this, [this] { lookUp(false); });
    connect(arx_, &QListWidget::itemClicked, this, [this] { picked(); });
    // Scrolling to the very end fetches the next rows, if the list was shown with a source for
    // them.
    connect(arx_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value >= arx_->verticalScrollBar()->maximum())
            readMore();
    });
    connect(editPhotog, &QPushButton::clicked, this, [this] { edit(true, false); });
    connect(newPhotog, &QPushButton::clicked, this, [this] { edit(true, true); });
    connect(editLocn, &QPushButton::clicked, this, [this] { edit(false, false); });
    connect(newLocn, &QPushButton::clicked, this, [this] { edit(false, true); });
    // activated is raised by the user's choice and not by setCurrentIndex(), so code that sets the
    // row and wants the location's text loaded has to call chooseLocation() itself, as preselect()
    // does.
    connect(locnsx_, &QComboBox::activated, this, [this](int row) {
        if (options_.locationChoice)
            chooseLocation(row);
    });
    connect(dateText, &QPushButton::clicked, this, [this] {
        host_.openPlain<PhotoDateTextContract>();
        // Read again at once, so that the next date insert uses the text as it stands after that
        // screen.
        readTakenText();
    });
}

// Only the pointer is kept. With no box set, the description reads as empty and writing it does
// nothing.
void PhotoPickersBox::setDescription(QPlainTextEdit* box)
{
    description_ = box;
}

// The box holds the shown form of the text. Inserting and undoing work on the stored form, so each
// read converts one way and each write in setStoredDescription() the other.
QString PhotoPickersBox::storedDescription() const
{
    return description_ ? photostore::storedDescription(description_->toPlainText()) : QString();
}

void PhotoPickersBox::setStoredDescription(const QString& stored)
{
    if (description_)
        description_->setPlainText(photostore::shownDescription(stored));
}

// Without a system database, or when no text is read, takenText_ keeps its earlier value. start()
// clears it first for that reason.
void PhotoPickersBox::readTakenText()
{
    const Session& s = host_.session();
    if (!s.hasSystem())
        return;
    if (const std::optional<QString> t = readPhotoDateText(s.system(), s.puUsercd))
        takenText_ = t->trimmed();
}

void PhotoPickersBox::fillLists()
{
    plantdata::fillPHOTOGS(host_.session(), photogs_);
    plantdata::fillLOCNS(host_.session(), locns_);
    fillCombo(photogsx_, photogs_);
    fillCombo(locnsx_, locns_);
}

// The order matters: the remembered location text is cleared before preselect(), which may load a
// new one, and the lists are filled before it because it looks the numbers up in them.
void PhotoPickersBox::start(qint64 picowner, qint64 locationNo)
{
    hideMatches();
    takenText_.clear();
    readTakenText();
    setUndoVisible(0);
    locnText_.clear();
    locatGrno_ = 0;
    fillLists();
    preselect(picowner, locationNo);
}

// Sets both combos from stored numbers; a number without a row leaves its combo blank. Going
// through -1 first makes a combo report a change even when the row found is the one it already
// showed.
void PhotoPickersBox::preselect(qint64 picowner, qint64 locationNo)
{
    photogsx_->setCurrentIndex(-1);
    photogsx_->setCurrentIndex(photostore::rowOfNumber(photogs_, picowner));
    locnsx_->setCurrentIndex(-1);
    const int row = photostore::rowOfNumber(locns_, locationNo);
    locnsx_->setCurrentIndex(row);
    if (row >= 0 && options_.locationChoice)
        chooseLocation(row);
}

// For a recorded photo both combos are set again whatever the numbers are, so a choice left from
// the photo before cannot stay. Otherwise a number of 0 or less keeps the present choice, and each
// combo is handled on its own.
void PhotoPickersBox::preselectShown(bool recorded, qint64 picowner, qint64 locationNo)
{
    if (recorded) {
        preselect(picowner, locationNo);
        return;
    }
    preselectPhotographer(picowner);
    preselectLocation(locationNo);
}

void PhotoPickersBox::preselectPhotographer(qint64 picowner)
{
    if (picowner <= 0)
        return;
    photogsx_->setCurrentIndex(-1);
    photogsx_->setCurrentIndex(photostore::rowOfNumber(photogs_, picowner));
}

// With runChoice false only the combo moves; the location's text and gardener number stay as they
// were.
void PhotoPickersBox::preselectLocation(qint64 locationNo, bool runChoice)
{
    if (locationNo <= 0)
        return;
    locnsx_->setCurrentIndex(-1);
    const int row = photostore::rowOfNumber(locns_, locationNo);
    locnsx_->setCurrentIndex(row);
    if (row >= 0 && runChoice && options_.locationChoice)
        chooseLocation(row);
}

// Gives -1 both for no choice and for an index beyond the pick list, so a result of 0 or more can
// index photogs_ directly.
int PhotoPickersBox::photographerRow() const
{
    const int row = photogsx_->currentIndex();
    return row >= 0 && row < photogs_.size() ? row : -1;
}

int PhotoPickersBox::locationRow() const
{
    const int row = locnsx_->currentIndex();
    return row >= 0 && row < locns_.size() ? row : -1;
}

qint64 PhotoPickersBox::photographerNumber() const
{
    return photostore::storedNumber(host_.session(), photogs_, photogsx_->currentIndex());
}

qint64 PhotoPickersBox::locationNumber() const
{
    return photostore::storedNumber(host_.session(), locns_, locnsx_->currentIndex());
}

// The date is written every time, but the two numbers only when something is chosen; otherwise the
// request keeps the values the caller put in.
void PhotoPickersBox::fillRequest(photostore::LinkRequest& r) const
{
    r.date = date();
    if (photographerChosen())
        r.picowner = photographerNumber();
    if (locationChosen())
        r.locationno = locationNumber();
}

QDate PhotoPickersBox::date() const
{
    return picdate_->date();
}

void PhotoPickersBox::setDate(const QDate& date)
{
    picdate_->setDate(date);
}

bool PhotoPickersBox::dateChecked()
{
    return picdate_->check(host_.prompter());
}

// Loads the text and gardener number of a location row. The text is cleared first, so a row that
// yields no record does not leave the previous location's text to be previewed. It is kept in
// stored form and converted each time it is shown.
void PhotoPickersBox::chooseLocation(int row)
{
    locnText_.clear();
    const std::optional<photostore::ChosenPerson> p = photostore::chosenPerson(host_.session(), locns_, row);
    if (!p)
        return;
    const photostore::PeopleRow r =
        photostore::readPeopleRow(host_.session().data(), photostore::PeopleKind::Location, p->recno);
    locnText_ = r.entry.text;
    location_->setPlainText(photostore::shownDescription(locnText_));
    locatGrno_ = r.entry.grno;
}

// Shows the shared list at a box, replacing whatever callbacks the previous use left. `picked`
// gets the clicked row; `more` supplies further rows on scrolling and may be empty. The box has to
// lie inside the host, since its position is mapped to the host's coordinates.
void PhotoPickersBox::showMatches(QWidget* box, const QStringList& texts, int width,
                                  std::function<void(int)> picked, std::function<QStringList()> more)
{
    onPick_ = std::move(picked);
    more_ = std::move(more);
    arx_->clear();
    arx_->addItems(texts);
    const QPoint below = box->mapTo(&host_, QPoint(0, box->height()));
    QPoint at = below;
    // The list is 170 high. With the box's lower edge at 500 in a host 600 high, 670 is too far
    // down, so the list goes above: a box top of 475 puts it at 305, ending where the box begins.
    // In a host 670 high it still fits below.
    if (below.y() + 170 > host_.height())
        at = box->mapTo(&host_, QPoint(0, -170));
    arx_->setGeometry(at.x(), at.y(), width, 170);
    arx_->show();
    arx_->raise();
}

// Dropping more_ as well keeps the hidden list from fetching further rows.
void PhotoPickersBox::hideMatches()
{
    arx_->hide();
    more_ = {};
}

void PhotoPickersBox::readMore()
{
    if (!more_)
        return;
    const QStringList rows = more_();
    // An empty answer means the source is used up; forgetting it stops later scrolling from asking
    // again.
    if (rows.isEmpty())
        more_ = {};
    else
        arx_->addItems(rows);
}

void PhotoPickersBox::picked()
{
    const int row = arx_->currentRow();
    // A copy is run, because a callback that leads to showMatches() replaces onPick_ and would
    // otherwise destroy the function while it is running.
    std::function<void(int)> pick = onPick_;
    if (row >= 0 && pick)
        pick(row);
    arx_->hide();
}

// Searches afresh on each edit of the box. Both lookup boxes share the one list, so the callback
// remembers which of them it serves.
void PhotoPickersBox::lookUp(bool photographer)
{
    QLineEdit* box = photographer ? lokupTxt_ : lokupLoc_;
    const QVector<photostore::Match> matches = photostore::lookUp(
        host_.session().data(),
        photographer ? photostore::PeopleKind::Photographer : photostore::PeopleKind::Location, box->text());
    if (matches.isEmpty()) {
        hideMatches();
        return;
    }
    QStringList texts;
    for (const photostore::Match& m : matches)
        texts << m.text;
    // The matches are captured by value, since the click comes long after this method has
    // returned. No source for more rows is given, so scrolling adds nothing.
    showMatches(box, texts, 150, [this, photographer, matches](int row) {
        if (row >= matches.size())
            return;
        const qint64 recno = matches[row].key;
        (photographer ? lokupTxt_ : lokupLoc_)->clear();
        QComboBox* list = photographer ? photogsx_ : locnsx_;
        list->setCurrentIndex(-1);
        // A match carries a record number, so the row is found with rowOfRecord(); the
        // preselecting methods start from stored numbers and use rowOfNumber() instead.
        list->setCurrentIndex(photostore::rowOfRecord(photographer ? photogs_ : locns_, recno));
        // Raised after the combo is set, so a receiver already reads the new photographer. A
        // location pick raises nothing.
        if (photographer)
            emit photographerPicked();
    });
}

// Opens the photographer or location screen, then rebuilds the one list it may have changed.
// Adding needs no choice and passes record 0; editing needs a chosen row, and without one the user
// gets a message and no screen opens.
void PhotoPickersBox::edit(bool photographer, bool adding)
{
    QComboBox* list = photographer ? photogsx_ : locnsx_;
    qint64 kept = 0;
    if (!adding) {
        const std::optional<photostore::ChosenPerson> p =
            photostore::chosenPerson(host_.session(), photographer ? photogs_ : locns_, list->currentIndex());
        if (!p) {
            host_.prompter().message(photographer ? kSelectPhotographer : kSelectLocation, kWarning,
                                     Icon::Question);
            return;
        }
        kept = p->recno;
    }
    const QString code = photographer
                             ? (adding ? QStringLiteral("ADDAPHOTOG") : QStringLiteral("EDITAPHOTOG"))
                             : (adding ? QStringLiteral("ADDALOCATION") : QStringLiteral("EDITALOCATION"));
    const PeopleResult r = photographer ? host_.openChild<PhotographerContract>(code, {adding, kept})
                                        : host_.openChild<LocationContract>(code, {adding, kept});
    // When the program is quitting, the lists and the choice are left alone.
    if (r.quitting)
        return;
    // Only a real change leads to a rebuild: an add counts when adding, an edit or a delete when
    // editing. A cancelled screen therefore leaves the combo's choice in place.
    if (!(adding ? r.wasadded : (r.wasEdited || r.wasdeleted)))
        return;
    // The record number is carried over the rebuild rather than the row, because an added, renamed
    // or deleted entry can shift the rows.
    const qint64 choose = adding ? r.photGrecno : kept;
    // Only this list is built again; the other keeps its rows and choice.
    if (photographer) {
        plantdata::fillPHOTOGS(host_.session(), photogs_);
        fillCombo(photogsx_, photogs_);
        photogsx_->setCurrentIndex(photostore::rowOfRecord(photogs_, choose));
    } else {
        plantdata::fillLOCNS(host_.session(), locns_);
        fillCombo(locnsx_, locns_);
        locnsx_->setCurrentIndex(photostore::rowOfRecord(locns_, choose));
    }
}

// Puts the chosen photographer's or location's text at the start or end of the description. The
// text is read from the record at this moment, not taken from the preview text, and nothing
// changes when no row is chosen.
void PhotoPickersBox::insertPerson(bool photographer, photostore::InsertAt at)
{
    const std::optional<photostore::ChosenPerson> p =
        photostore::chosenPerson(host_.session(), photographer ? photogs_ : locns_,
                                 (photographer ? photogsx_ : locnsx_)->currentIndex());
    if (!p) {
        host_.prompter().message(photographer ? kSelectPhotographer : kSelectLocation, kWarning,
                                 Icon::Question);
        return;
    }
    const QString before = storedDescription();
    const photostore::PeopleRow row = photostore::readPeopleRow(
        host_.session().data(),
        photographer ? photostore::PeopleKind::Photographer : photostore::PeopleKind::Location, p->recno);
    // The description as it was before the insert is remembered, so this has to use `before`. The
    // kinds are 1 photographer, 2 date and 3 location, matching the buttons in setUndoVisible().
    undo_.remember(before, photographer ? 1 : 3);
    setStoredDescription(photostore::withText(before, row.entry.text, at));
    setUndoVisible(undo_.visible());
}

// Unlike insertPerson() this needs no choice in a combo: the line is built from the date taken
// text, the date in the box and the session's date format.
void PhotoPickersBox::insertDate(photostore::InsertAt at)
{
    const QString before = storedDescription();
    undo_.remember(before, 2);
    const QString line = photoDateLine(takenText_, date(), host_.session().datefmt);
    setStoredDescription(photostore::withDateLine(before, line, at));
    setUndoVisible(undo_.visible());
}

// Replaces the whole description with what undo_ hands back; nothing is merged with text typed
// since the insert. All Undo buttons then disappear.
void PhotoPickersBox::undo()
{
    setStoredDescription(undo_.undo());
    setUndoVisible(0);
}

// Shows at most one Undo button, the one of the latest insert; 0 hides them all. Each pointer is
// tested because a button is only made when its insert option is on.
void PhotoPickersBox::setUndoVisible(int kind)
{
    if (undo1_)
        undo1_->setVisible(kind == 1);
    if (undo2_)
        undo2_->setVisible(kind == 2);
    if (undo3_)
        undo3_->setVisible(kind == 3);
}

// Gives a host's own box the pointer handling of eventFilter(): entering it takes the focus, and
// leaving it passes the focus to the floating list if that is showing.
void PhotoPickersBox::followPointer(QWidget* box)
{
    hostBoxes_ << box;
    box->installEventFilter(this);
}

// Keeps the floating list alive by focus. The list hides when it loses the focus, so it must first
// be given it, either when the pointer leaves a box or when it enters the list. The events are
// only observed: the base class's answer is returned and they still reach their widgets.
bool PhotoPickersBox::eventFilter(QObject* watched, QEvent* e)
{
    if (hostBoxes_.contains(watched)) {
        if (e->type() == QEvent::Enter)
            static_cast<QWidget*>(watched)->setFocus();
        else if (e->type() == QEvent::Leave && arx_->isVisible())
            arx_->setFocus();
    } else if (watched == arx_) {
        if (e->type() == QEvent::Enter)
            arx_->setFocus();
        else if (e->type() == QEvent::FocusOut)
            arx_->hide();
    } else if (watched == lokupTxt_ || watched == lokupLoc_) {
        // Here the handover depends on the host's option, whereas boxes given to followPointer()
        // do it regardless.
        if (e->type() == QEvent::Leave && options_.leaveMovesFocus && arx_->isVisible())
            arx_->setFocus();
    } else if (watched == insLocn1_ || watched == insLocn2_) {
        if (e->type() == QEvent::Enter) {
            // Set on each entry, because locnText_ may have been cleared or replaced since the
            // preview last showed.
            location_->setPlainText(photostore::shownDescription(locnText_));
            location_->show();
        } else if (e->type() == QEvent::Leave) {
            location_->hide();
        }
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace mb
