// The specimen profile's events and pot history pages: what was done to the
// specimen, filtered by event and date, and the pots it has stood in.

#include "specimens/screens/SpecimenProfileScreen.h"

#include "events/screens/SpecimenEventsContract.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/NamedWidgets.h"
#include "photostore/PhotoSearch.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"
#include "specimens/screens/SpecimenProfileWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace mb::specimens {

// Lays out the page and connects its signals without reading any data. The lists are loaded by
// eventsButton the first time the page is asked for.
void SpecimenProfileScreen::buildEvents(QWidget* p)
{
    auto* og6 = new QGroupBox(p);
    og6->setObjectName(QStringLiteral("OG6"));
    // Both buttons share the group box as parent, which makes them exclusive, so fillEvents needs
    // to read only showTasks_.
    showTasks_ = new QRadioButton(QStringLiteral("Show Tasks"), og6);
    showTasks_->setObjectName(QStringLiteral("OG6Show"));
    hideTasks_ = new QRadioButton(QStringLiteral("Hide Tasks"), og6);
    hideTasks_->setObjectName(QStringLiteral("OG6Hide"));
    auto* og6Row = new QHBoxLayout(og6);
    og6Row->addWidget(showTasks_);
    og6Row->addWidget(hideTasks_);
    evcds_ = pickBox(p, QStringLiteral("EVCDSx"));
    evcds_->setMaxVisibleItems(20);
    nextCult_ = pushButton(p, QStringLiteral("cmdNextCult"), QStringLiteral("+"));
    prevCult_ = pushButton(p, QStringLiteral("cmdPrevCult"), QStringLiteral("-"));
    evdts_ = pickBox(p, QStringLiteral("EVDTSx"));
    evdts_->setMaxVisibleItems(25);
    nextDate_ = pushButton(p, QStringLiteral("NextDate"), QStringLiteral("^"));
    prevDate_ = pushButton(p, QStringLiteral("PrevDate"), QStringLiteral("v"));
    evs_ = namedList(p, QStringLiteral("EVSx"));
    // Placeholder row with no entry behind it in events_. Code that turns a row into an event must
    // therefore check against events_.size(), not the row count.
    evs_->addItem(QStringLiteral("None"));
    eventNotes_ = memo(p, QStringLiteral("EVENTnotes"));
    auto* addEvent = pushButton(p, QStringLiteral("addNewEV"), QStringLiteral("Add an Event"));
    auto* edit = pushButton(p, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    auto* del = pushButton(p, QStringLiteral("cmdDelete"), QStringLiteral("Delete Event"));
    auto* addTask = pushButton(p, QStringLiteral("cmdAddTask"), QStringLiteral("Add a Task"));
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(6), 0, 0, 1, 4);
    g->addWidget(og6, 1, 0);
    g->addLayout(ui::row({evcds_, nextCult_, prevCult_, evdts_, nextDate_, prevDate_}), 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Events for this specimen"), p), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Summary of Events for this Specimen"), p), 2, 2);
    g->addWidget(evs_, 3, 0, 1, 2);
    g->addWidget(eventNotes_, 3, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Double click on an Event to Edit "), p), 4, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Event details for this Specimen"), p), 4, 2, 1, 2);
    g->addLayout(ui::row({addEvent, edit, del, addTask}), 5, 0, 1, 4);
    // The clicked signal comes from a press and not from setChecked, so eventsButton can preset
    // the choice without starting a fill before chain_ is ready.
    connect(showTasks_, &QRadioButton::clicked, this, &SpecimenProfileScreen::fillEvents);
    connect(hideTasks_, &QRadioButton::clicked, this, &SpecimenProfileScreen::fillEvents);
    // The activated signal is sent for the user's own choice only, not for setCurrentIndex.
    // Methods that move the box from code must therefore run the refills themselves. The dates
    // come first because fillEvents reads the selected date.
    connect(evcds_, &QComboBox::activated, this, [this] {
        fillEventDates();
        fillEvents();
        stepCode(0);
    });
    connect(evdts_, &QComboBox::activated, this, [this] {
        fillEvents();
        stepDate(0);
    });
    connect(nextCult_, &QPushButton::clicked, this, [this] { stepCode(1); });
    connect(prevCult_, &QPushButton::clicked, this, [this] { stepCode(-1); });
    // The up button lowers the index and the down button raises it, matching the direction of
    // travel through the drop-down list.
    connect(nextDate_, &QPushButton::clicked, this, [this] { stepDate(-1); });
    connect(prevDate_, &QPushButton::clicked, this, [this] { stepDate(1); });
    connect(evs_, &QListWidget::itemDoubleClicked, this, [this] { openEventLine(false); });
    connect(edit, &QPushButton::clicked, this, [this] { openEventLine(true); });
    connect(del, &QPushButton::clicked, this, [this] { openEventLine(true); });
    connect(addTask, &QPushButton::clicked, this, [this] {
        prompter().message(QStringLiteral("Use the Tasks Program ZK647 to work with Tasks"),
                           QStringLiteral("Information"), Icon::Question);
    });
    connect(addEvent, &QPushButton::clicked, this, &SpecimenProfileScreen::addEvent);
}

void SpecimenProfileScreen::buildPots(QWidget* p)
{
    poth_ = namedList(p, QStringLiteral("POTHx"));
    potde_ = shownBox(p, QStringLiteral("potde"), {});
    inDate_ = shownBox(p, QStringLiteral("INdate"), {});
    outDate_ = shownBox(p, QStringLiteral("OUTdate"), {});
    potPhoto_ = namedLabel(p, QStringLiteral("potPhoto"), {});
    potPhoto_->setFixedSize(240, 180);
    // The picture is stretched to fill the fixed 240 by 180 label without keeping its proportions,
    // so a square photo appears wider than it is tall.
    potPhoto_->setScaledContents(true);
    potPhotoName_ = shownBox(p, QStringLiteral("potPhotoName"), {});
    auto* edit = pushButton(p, QStringLiteral("cmdEditPotrec"), QStringLiteral("Edit Event"));
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(7), 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Pot History for this specimen"), p), 1, 0);
    g->addWidget(poth_, 2, 0, 4, 1);
    g->addWidget(potde_, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("IN Date"), p), 3, 1);
    g->addWidget(inDate_, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("OUT Date"), p), 4, 1);
    g->addWidget(outDate_, 4, 2);
    g->addWidget(potPhoto_, 5, 1, 1, 2);
    g->addWidget(potPhotoName_, 6, 1, 1, 2);
    g->addWidget(edit, 6, 0);
    connect(poth_, &QListWidget::itemClicked, this, &SpecimenProfileScreen::potLineClicked);
    connect(edit, &QPushButton::clicked, this, &SpecimenProfileScreen::editPotEvent);
}

// Loads the page once. While eventsFilled_ is set, a further press only shows the page, keeping
// the chosen code, date and task setting.
void SpecimenProfileScreen::eventsButton()
{
    if (!eventsFilled_) {
        // The order matters here: fillEvents reads this button, and both fillEventDates and
        // fillEvents pass chain_ on, so the two must be set before the fills.
        showTasks_->setChecked(true);
        chain_ = specimenChain(session().data(), plantno_, specimenno_, session().today);
        fillEventCodes({});
        fillEventDates();
        fillEvents();
        // A zero step moves nothing and only sets the + and - buttons to suit the selected code.
        stepCode(0);
        eventsFilled_ = true;
    }
    showPage(6);
}

// Rebuilds the code box and selects keep again if it is still listed, otherwise the first entry.
// With codes A, B, C and keep C, index 2 is chosen; if C has gone, index 0 is. codes_ and the box
// must stay in the same order, as the box index is used to look up codes_.
void SpecimenProfileScreen::fillEventCodes(const QString& keep)
{
    codes_ = eventCodes(session().data(), plantno_, specimenno_);
    evcds_->clear();
    int chosen = 0;
    for (int i = 0; i < codes_.size(); ++i) {
        evcds_->addItem(codes_[i].text);
        if (!keep.isEmpty() && codes_[i].code == keep)
            chosen = i;
    }
    evcds_->setCurrentIndex(chosen);
}

// Rebuilds the date box for the selected code and goes back to its first entry, so an earlier date
// choice is lost. With no valid code selected, an empty code is passed on.
void SpecimenProfileScreen::fillEventDates()
{
    const int i = evcds_->currentIndex();
    const QString code = i >= 0 && i < codes_.size() ? codes_[i].code : QString();
    dates_ = eventDates(session().data(), plantno_, chain_, code, session().datefmt);
    evdts_->clear();
    for (const DateRow& d : dates_)
        evdts_->addItem(d.text);
    evdts_->setCurrentIndex(0);
    // Both buttons start enabled, even at the first date; stepDate disables one when a press would
    // leave the list or has reached its end.
    nextDate_->setEnabled(true);
    prevDate_->setEnabled(true);
}

// Rebuilds the event list and the summary from the current code, date and task choice. An empty
// date box gives index -1 and so an invalid QDate. Row n of evs_ is entry n of events_, which
// openEventLine and refillEvents rely on.
void SpecimenProfileScreen::fillEvents()
{
    const int ci = evcds_->currentIndex();
    const int di = evdts_->currentIndex();
    const QString code = ci >= 0 && ci < codes_.size() ? codes_[ci].code : QString();
    const QDate date = di >= 0 && di < dates_.size() ? dates_[di].date : QDate();
    const EventsView v = eventLines(session().data(), plantno_, chain_, code, date, showTasks_->isChecked(),
                                    session().datefmt);
    events_ = v.lines;
    evs_->clear();
    for (const EventLine& l : events_)
        evs_->addItem(l.text);
    eventNotes_->setPlainText(v.summary);
    // Selects the last line. An empty list gives row -1, which means no selection.
    evs_->setCurrentRow(evs_->count() - 1);
}

// Moves the code selection by step and refills what depends on it; zero only refreshes the
// buttons. A step past either end changes no selection, but disables the button pressed and
// enables the other.
void SpecimenProfileScreen::stepCode(int step)
{
    const int n = evcds_->count();
    int i = evcds_->currentIndex() + step;
    if (step != 0 && (i < 0 || i >= n)) {
        (step > 0 ? nextCult_ : prevCult_)->setEnabled(false);
        (step > 0 ? prevCult_ : nextCult_)->setEnabled(true);
        return;
    }
    if (step != 0) {
        evcds_->setCurrentIndex(i);
        fillEventDates();
        fillEvents();
    }
    // Read again because the box, not the sum above, holds the final position. With one code,
    // index 0 disables both buttons; an empty box gives -1 and also disables both.
    i = evcds_->currentIndex();
    prevCult_->setEnabled(i > 0);
    nextCult_->setEnabled(i < n - 1);
}

void SpecimenProfileScreen::stepDate(int step)
{
    const int n = evdts_->count();
    const int i = evdts_->currentIndex() + step;
    if (step == 0)
        return;
    if (i < 0 || i >= n) {
        (step < 0 ? nextDate_ : prevDate_)->setEnabled(false);
        (step < 0 ? prevDate_ : nextDate_)->setEnabled(true);
        return;
    }
    // Reaching an end disables the button just pressed. With three dates, stepping down from index
    // 1 gives 2, so prevDate_ goes off and nextDate_ comes on.
    evdts_->setCurrentIndex(i);
    fillEvents();
    (step < 0 ? nextDate_ : prevDate_)->setEnabled(step < 0 ? i > 0 : i < n - 1);
    (step < 0 ? prevDate_ : nextDate_)->setEnabled(true);
}

// Opens the selected event in the child screen. viaButton only decides whether a missing selection
// is reported: the buttons show a message, a double click returns silently.
void SpecimenProfileScreen::openEventLine(bool viaButton)
{
    const int row = evs_->currentRow();
    if (viaButton && (row < 0 || row >= events_.size())) {
        prompter().message(QStringLiteral("Select an event and try again"), QStringLiteral("Help"),
                           Icon::Information);
        return;
    }
    if (row < 0 || row >= events_.size())
        return;
    const EventLine& l = events_[row];
    // Task lines that have a record number are ignored silently; any other line that isn't an
    // event gets the warning below.
    if (l.type == EventLine::Task && l.recno != 0)
        return;
    if (l.type != EventLine::Event) {
        warning(QStringLiteral("Not an Event line. Try again"));
        return;
    }
    // The list is built from chain_, so it can hold events recorded under another specimen number.
    // Those can be seen here but not opened for editing.
    if (l.specimenno != specimenno_) {
        prompter().message(
            QStringLiteral("This event occured prior to creation of this Specimen\n\nTo edit this "
                           "Event:\n1. Identify the Parent to this Specimen (see left pane)\n2. View "
                           "the Events for the Parent\n3. Edit the Event"),
            QStringLiteral("Information"), Icon::Question);
        return;
    }
    // Take the number before going on: refillEvents replaces events_, after which l no longer
    // refers to a live line.
    const qint64 event = l.recno;
    const auto r = openChild<SpecimenEventsContract>(QStringLiteral("XXXX"), {false, hrecno_, event});
    if (r.quitting)
        return;
    refillEvents(event);
}

void SpecimenProfileScreen::addEvent()
{
    const auto r = openChild<SpecimenEventsContract>(QStringLiteral("XXXX"), {true, hrecno_, 0});
    if (r.quitting)
        return;
    // The record number comes back from the child screen, since a new event has none when it is
    // opened.
    refillEvents(r.eventRecno);
}

// Reloads codes, dates and lines in that order, as each fill reads the selection made by the one
// before. The code is kept where possible, the date returns to the first entry, and chain_ is
// reused as it stands.
void SpecimenProfileScreen::refillEvents(qint64 choose)
{
    const int ci = evcds_->currentIndex();
    const QString keep = ci >= 0 && ci < codes_.size() ? codes_[ci].code : QString();
    fillEventCodes(keep);
    fillEventDates();
    fillEvents();
    stepCode(0);
    // Record number alone isn't enough to match, so the line type is checked too. If choose is 0
    // or the event isn't among the lines for the current code and date, the last line stays
    // selected from fillEvents.
    for (int i = 0; i < events_.size(); ++i)
        if (choose != 0 && events_[i].type == EventLine::Event && events_[i].recno == choose)
            evs_->setCurrentRow(i);
}

// Reads the pot history afresh on every call, which lets editPotEvent use it to show changes.
void SpecimenProfileScreen::potHistButton()
{
    pots_ = potHistory(session().data(), plantno_, specimenno_, session().datefmt);
    poth_->clear();
    for (const PotLine& l : pots_)
        poth_->addItem(l.text);
    poth_->setCurrentRow(poth_->count() - 1);
    // Setting the row from code doesn't send itemClicked, so the details have to be filled by a
    // direct call.
    potLineClicked();
    // The stack index counts from 0, so index 6 is the page whose header and colours use number 7.
    pages_->setCurrentIndex(6);
    setcolors(7);
}

void SpecimenProfileScreen::potLineClicked()
{
    Session& s = session();
    // Everything is cleared first so that each early return below leaves blank fields and not the
    // details of the pot shown before.
    potPhoto_->clear();
    potPhotoName_->clear();
    potde_->clear();
    inDate_->clear();
    outDate_->clear();
    const int row = poth_->currentRow();
    if (row < 0 || row >= pots_.size() || pots_[row].recno == 0)
        return;
    const auto stay = potStay(s.data(), pots_[row].recno);
    if (!stay)
        return;
    // The dates are written before the pot check, so a stay whose pot isn't found still shows
    // them. An invalid date, such as a missing OUT date, shows as blank.
    for (auto [box, d] : {std::pair{inDate_, stay->in}, std::pair{outDate_, stay->out}})
        box->setText(d.isValid() ? d.toString(s.datefmt) : QString());
    if (!stay->potFound) {
        warning(QStringLiteral("ERROR: Not found in POTS"));
        return;
    }
    potde_->setText(stay->potde);
    // Without the drives found at start only the photo's own folder is tried.
    const auto finder = photostore::PhotoFinder::fromSession(
        s, services_.drives ? services_.drives : std::make_shared<const volumes::DriveTable>());
    const photostore::PhotoFile file =
        photostore::findShowingDrives(*finder, prompter(), stay->picpathcd, stay->picfname, stay->picftype);
    QPixmap picture;
    if (file.found())
        picture = QPixmap::fromImage(imaging::readPicture(file.local));
    // The pixmap is null both when no file was found and when the file couldn't be read, so the
    // two cases share one message.
    if (!picture.isNull()) {
        potPhoto_->setPixmap(picture);
        // Name and type are trimmed separately, so "fern1  " and "jpg " are shown as "fern1.jpg".
        potPhotoName_->setText(stay->picfname.trimmed() + QLatin1Char('.') + stay->picftype.trimmed());
    } else {
        potPhotoName_->setText(QStringLiteral("Photo Not found"));
    }
}

void SpecimenProfileScreen::editPotEvent()
{
    const int row = poth_->currentRow();
    if (row < 0 || row >= pots_.size() || pots_[row].recno == 0) {
        warning(QStringLiteral("Invalid selection. Try again"));
        return;
    }
    // Kept as a number and not a row, because potHistButton rebuilds pots_ and the event may move
    // to another row.
    const qint64 event = pots_[row].recno;
    const auto r = openChild<SpecimenEventsContract>(QStringLiteral("XXXX"), {false, hrecno_, event});
    if (r.quitting)
        return;
    potHistButton();
    // potHistButton has selected the last line, so the edited one is selected again here. If it is
    // no longer listed, the last line and its details remain.
    for (int i = 0; i < pots_.size(); ++i)
        if (pots_[i].recno == event) {
            poth_->setCurrentRow(i);
            potLineClicked();
        }
}

} // namespace mb::specimens
