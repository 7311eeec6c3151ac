// The container screen's composing steps and commands.
#include "containerphotos/screens/ContainerPhotosContract.h"
#include "containers/ContainerRows.h"
#include "containers/FillingWrites.h"
#include "containers/GardenerSite.h"
#include "containers/MultiPots.h"
#include "containers/PotDates.h"
#include "containers/screens/ContainerScreen.h"
#include "containers/screens/EmptyFillingContract.h"
#include "containers/screens/EmptyPotsContract.h"
#include "containers/screens/ScreenParts.h"
#include "events/PotUsage.h"
#include "events/screens/ContainerUsageContract.h"
#include "events/screens/PotUsageContract.h"
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringBuilder>

namespace mb::containers {

namespace {

const QString kTip = QStringLiteral("Tip");

struct Shown {
    QString name; // display name, without the common name
    QString comname;
};
// An unknown plantno gives two empty strings, so the caller still gets a heading to build, just
// with the names blank. The common name comes from a call of its own because the display name
// leaves it out.
Shown plantShown(const Session& s, qint64 plantno)
{
    const db::Database& db = s.data();
    const std::optional<plantdata::PlantNameParts> plant = plantdata::readPlantNameParts(db, plantno);
    if (!plant)
        return {};
    return {plantdata::getPlname(*plant, plantdata::NameSwitches{}, plantdata::NamePreferences::from(s),
                                 plantdata::SubspeciesTypes::load(db)),
            plantComname(db, plantno)};
}

} // namespace

// Shared first half of both moves: shows the quantity fields and the one arrow that finishes this
// move (mover), then reads the specimen. An unknown plant or specimen gives nullopt, with the
// error written into plname_ or gardref_. The callers set composing_ before they call, so after
// such an error add() and saveChanges() stay refused until clear() runs.
std::optional<ContainerScreen::Picked> ContainerScreen::beginComposing(QPushButton* mover, qint64 plantno,
                                                                       qint64 specimenno)
{
    // The casts give the braced list a single element type; pointers to different widget classes
    // would not deduce to one.
    for (QWidget* w :
         {static_cast<QWidget*>(plname_), static_cast<QWidget*>(gardref_), static_cast<QWidget*>(all_),
          static_cast<QWidget*>(smnsmsg_), static_cast<QWidget*>(lblQty_), static_cast<QWidget*>(qty_),
          static_cast<QWidget*>(mover)})
        w->show();
    const db::Database& db = session().data();
    if (!plantdata::readPlantNameParts(db, plantno)) {
        plname_->setText(QStringLiteral("ERROR: Not found in PLANTS"));
        return std::nullopt;
    }
    const std::optional<SpecimenRow> sp = specimenRow(db, plantno, specimenno);
    if (!sp) {
        gardref_->setText(QStringLiteral("ERROR: Not found in SPECIMEN"));
        return std::nullopt;
    }
    // Kept for moveIn(), which copies both into a new content row. oSMNSqty_ is the quantity of
    // the specimen record, not the part of it that waits in the list.
    oSMNrecno_ = sp->recno;
    oSMNSqty_ = sp->smnsqty;
    return Picked{sp->batchref, sp->gardref, sp->specimende};
}

// A single specimen leaves no choice, so 1 is filled in; with more the box starts at 0, which both
// moves refuse, so the user has to enter a number or press All. setText() does not emit
// textEdited, the signal the box is wired to, so the message is refreshed by hand.
void ContainerScreen::offerQuantity()
{
    qty_->setText(smnsCount_ == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    refreshAvailable();
}

// First step of a move into the container: it picks the waiting line and offers its quantity, and
// changes neither rows_ nor the list. moveIn() does that once the quantity is confirmed, so
// clear() can drop the move at this point with nothing to undo.
void ContainerScreen::startFromList()
{
    // An existing filling spread over several pots takes no more specimens. The first row is
    // enough to tell, as a placing in several pots has a single specimen in its filling.
    if (!adding_ && !rows_.isEmpty() && rows_.first().multino > 0) {
        prompter().message(QStringLiteral("Cannot add any more specimens to Multiple pots"),
                           QStringLiteral("Warning"), Icon::Question);
        return;
    }
    // The line with kInitNo stands for no plant, so choosing it counts as choosing nothing.
    const int row = chosenWaiting();
    if (row < 0 || waiting_[row].plantno == kInitNo) {
        prompter().message(QStringLiteral("Select a Specimen to add and try again"),
                           QStringLiteral("WARNING"), Icon::Exclamation);
        return;
    }
    // The opposite arrow and the removal event go away, so the other move can't be started while
    // this one is open.
    for (QWidget* w : {static_cast<QWidget*>(remove_), static_cast<QWidget*>(addCont_),
                       static_cast<QWidget*>(outList_), static_cast<QWidget*>(lbOut_)})
        w->hide();
    // When adding, one date and event (date2_, inList_) serve the whole filling and add() reads
    // them. When editing, each move carries its own, so the date and event boxes appear here.
    lblDate_->setVisible(!adding_);
    date_->setVisible(!adding_);
    if (!adding_) {
        lbIn_->show();
        inList_->show();
    }
    composing_ = Composing::FromList;
    const WaitingLine& l = waiting_[row];
    // recInEdit_ means different things in the two moves: here it is the record number of the
    // waiting row, in startFromFilling() it is an index into rows_. composing_ tells which one
    // holds.
    recInEdit_ = l.contRecno;
    // The quantity is read again from the stored waiting row instead of from the line on show. A
    // row that has gone gives 0, and moveIn() then refuses whatever is typed.
    const std::optional<WaitingRow> w = waitingRow(session().data(), recInEdit_);
    smnsCount_ = allQty_ = w ? w->clistqty : 0;
    const std::optional<Picked> sp = beginComposing(addThis_, l.plantno, l.specimenno);
    if (!sp)
        return;
    const Shown shown = plantShown(session(), l.plantno);
    plname_->setText(shown.name % QStringLiteral("  (") % shown.comname % QStringLiteral(") : ") %
                     QString::number(oSMNSqty_) % QStringLiteral(" x ") % sp->batchref.trimmed() %
                     QStringLiteral(" SM: ") % sp->gardref.trimmed() % QLatin1Char(' ') %
                     sp->specimende.trimmed());
    // An empty batch reference is replaced by 18 blanks, so the text after it doesn't shift to the
    // left.
    gardref_->setText(QString::number(oSMNSqty_) % QStringLiteral(" x ") %
                      (sp->batchref.isEmpty() ? QString(18, QLatin1Char(' ')) : sp->batchref) %
                      QStringLiteral(" SM: ") % sp->gardref % QLatin1Char(' ') % sp->specimende);
    offerQuantity();
    // If the specimen is in the container already, its line is selected to show where the quantity
    // will be added. Lines with a negative row stand for no content row and are passed over.
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_[i].row >= 0 && lines_[i].plantno == l.plantno && lines_[i].specimenno == l.specimenno) {
            potlist_->setCurrentRow(i);
            break;
        }
}

// Second step of a move into the container. It checks quantity, event and date before it changes
// anything, so a refusal leaves the move open for another try. Then the quantity goes into rows_
// and comes off the waiting list, and both lists are drawn again. The filling itself is written
// later, by add() or saveChanges().
void ContainerScreen::moveIn()
{
    // A missing row counts as 0 waiting, and no q passes a check for 1 to 0: q = 0 fails the first
    // half, q = 1 the second. So w holds a row wherever it is dereferenced below.
    const std::optional<WaitingRow> w = waitingRow(session().data(), recInEdit_);
    const int clistqty = w ? w->clistqty : 0;
    const int q = qty_->text().toInt();
    if (q < 1 || q > clistqty) {
        prompter().message(QStringLiteral("Select a Quantity to add between 1 and ") %
                               QString::number(clistqty),
                           kTip, Icon::Information);
        return;
    }
    QString code;
    QDate date;
    // When adding, code and date stay empty here, because add() puts one event and one date in its
    // plan for the whole filling.
    if (!adding_) {
        const int e = inList_->currentIndex();
        if (e < 0 || e >= inEvents_.size()) {
            prompter().message(QStringLiteral("Select an EVENT for this action"), kTip, Icon::Information);
            return;
        }
        const std::optional<QDate> d = enteredDate(date_);
        if (!d) {
            prompter().message(QStringLiteral("Select a date for this action"), kTip, Icon::Information);
            return;
        }
        code = inEvents_[e].code;
        date = *d;
    }
    // plantno and specimenno together identify a content row, so a specimen that is already there
    // grows instead of getting a second row. With 3 in the row and q = 2 the message says from 3
    // to 5; it is built before the row changes, as it works out the new total itself.
    bool found = false;
    for (ContentRow& r : rows_)
        if (r.plantno == w->plantno && r.specimenno == w->specimenno) {
            prompter().message(
                QStringLiteral("This specimen found in this container\n\nQuantity has been increased "
                               "from ") %
                    QString::number(r.wfQty) % QStringLiteral(" to ") % QString::number(r.wfQty + q),
                QStringLiteral("Information"), Icon::Information);
            r.wfQty += q;
            found = true;
            break;
        }
    if (!found) {
        ContentRow r;
        r.plantno = w->plantno;
        r.specimenno = w->specimenno;
        r.wfQty = q;
        // wfSPqty takes the whole quantity of the specimen and wfQty the part moved, for example
        // 10 and 4. Both oSMN values were set by beginComposing() when this move started.
        r.wfSPqty = oSMNSqty_;
        r.contRecnum = recInEdit_;
        r.oSMNrecno = oSMNrecno_;
        r.contitem = w->contitem;
        r.culturecd = code;
        r.eventdt = date;
        rows_ << r;
    }
    // The waiting list must be reduced before fillWaiting() reads it again. clear() comes last,
    // since it ends the move that recInEdit_ belongs to.
    takeFromList(session(), recInEdit_, q);
    fillContents();
    fillWaiting();
    clear();
    // From here on rows_ differs from the stored filling. Emptying works from the container, item
    // and fill numbers and would take no account of the pending rows, so it is disabled once there
    // is something to save.
    if (!adding_) {
        change_->setEnabled(true);
        empty_->setEnabled(false);
    }
    // Several pots hold one specimen of four or more, alone in the filling.
    if (multiFit_ && (rows_.size() != 1 || rows_.first().wfQty < 4)) {
        // multiFit_ is not set again here, so the choice of several pots stays gone even if rows
        // are removed later. Unticking a ticked box also runs multipleChanged() through its
        // toggled signal.
        multiFit_ = false;
        multi_->setChecked(false);
        multi_->hide();
    }
    // Called even when the tick has not changed: the row just added has none of the pot numbers
    // yet, and this gives it the same multino, quantity per pot and pots used as the settings on
    // screen. It returns at once when editing.
    multipleChanged();
}

// First step of a move out of the container, the counterpart of startFromList(). It only prepares
// the fields; moveOut() changes the row. A row in several pots is not handled here but goes to the
// screen that empties pots, after which this screen closes.
void ContainerScreen::startFromFilling()
{
    const int row = chosenContent();
    if (row < 0) {
        prompter().message(QStringLiteral("Select a Container Specimen and try again"),
                           QStringLiteral("WARNING"), Icon::Exclamation);
        return;
    }
    ContentRow& r = rows_[row];
    if (!adding_ && r.multino > 0) {
        emptyPots(row);
        return;
    }
    // Only a contitem row needs an event and a date to leave. Other rows are simply given back, so
    // those fields stay hidden for them.
    lbOut_->setVisible(r.contitem);
    outList_->setVisible(r.contitem);
    // A contitem row that was taken out completely stays in rows_ with quantity 0 until the save,
    // so it can still be chosen here.
    if (r.wfQty == 0) {
        prompter().message(QStringLiteral("Nothing to remove. Quantity is now 0"),
                           QStringLiteral("Information"), Icon::Question);
        return;
    }
    select_->hide();
    lblDate_->setVisible(r.contitem);
    date_->setVisible(r.contitem);
    composing_ = Composing::FromFilling;
    smnsCount_ = allQty_ = r.wfQty;
    // An index into rows_, not a record number as in startFromList(). It holds as long as no row
    // is inserted or removed before moveOut().
    recInEdit_ = row;
    const std::optional<Picked> sp = beginComposing(addCont_, r.plantno, r.specimenno);
    if (!sp)
        return;
    const Shown shown = plantShown(session(), r.plantno);
    plname_->setText(shown.name % QStringLiteral("  (") % shown.comname % QLatin1Char(')'));
    gardref_->setText((sp->batchref.isEmpty() ? QString(18, QLatin1Char(' ')) : sp->batchref) %
                      QStringLiteral(" SM: ") % sp->gardref % QLatin1Char(' ') % QString::number(r.wfQty) %
                      QLatin1Char(' ') % sp->specimende);
    offerQuantity();
}

// Second step of a move out. Once quantity, event and date are accepted, the quantity goes back to
// the waiting list and comes off the row. The event stays on the row for saveChanges() to act on.
void ContainerScreen::moveOut()
{
    if (recInEdit_ < 0 || recInEdit_ >= rows_.size())
        return;
    ContentRow& r = rows_[int(recInEdit_)];
    const int q = qty_->text().toInt();
    if (q < 1 || q > r.wfQty) {
        prompter().message(QStringLiteral("Select a Quantity to remove between 1 and ") %
                               QString::number(r.wfQty),
                           kTip, Icon::Information);
        return;
    }
    QString code;
    QDate date;
    if (r.contitem) {
        const int e = outList_->currentIndex();
        if (e < 0 || e >= outEvents_.size()) {
            prompter().message(QStringLiteral("Select an EVENT from the Events pop-up"),
                               QStringLiteral("Warning"), Icon::Question);
            return;
        }
        const std::optional<QDate> d = enteredDate(date_);
        if (!d) {
            prompter().message(QStringLiteral("Select a date for this action"), kTip, Icon::Information);
            return;
        }
        code = outEvents_[e].code;
        date = *d;
    }
    // giveBack() needs the row's keys, so it runs before the row may be removed. r refers into
    // rows_ and must not be used after the remove() below; code is a local copy, which is why the
    // messages at the end can still test it.
    giveBack(session(), r.plantno, r.specimenno, q, r.contitem);
    r.wfQty -= q;
    // A contitem row is kept even at 0, because its event and date have still to be saved: 5 taken
    // from 5 leaves a row with 0 and its code. A row without contitem has nothing to record, so 5
    // from 5 removes it and 2 from 5 just leaves 3.
    if (r.contitem) {
        r.culturecd = code;
        r.eventdt = date;
    } else if (r.wfQty == 0) {
        rows_.remove(int(recInEdit_));
    }
    if (!adding_) {
        change_->show();
        change_->setEnabled(true);
    }
    fillContents();
    fillWaiting(false);
    // fillWaiting(false) keeps the old selection, but a quantity has just been given back, so the
    // list starts from its first line again.
    smns_->setCurrentRow(0);
    clear();
    empty_->setEnabled(false);
    const QString save = QStringLiteral("\"Save Changes\"");
    if (code == events::kPottedOn)
        prompter().message(QStringLiteral("You will be able to choose a new Pot AFTER you click ") % save,
                           QStringLiteral("Information"), Icon::Information);
    else if (code == events::kPlantedOut)
        prompter().message(QStringLiteral("You will be able to choose a new Garden Area AFTER you click ") %
                               save,
                           QStringLiteral("Information"), Icon::Information);
}

// Takes a line off the waiting list. The end line is no specimen and counts as no choice. Whatever
// is in rows_ stays as it is.
void ContainerScreen::removeWaiting()
{
    const int row = chosenWaiting();
    if (row < 0 || waiting_[row].isEnd()) {
        prompter().message(QStringLiteral("Select a Specimen and try again"), QStringLiteral("WARNING"),
                           Icon::Exclamation);
        return;
    }
    removeFromList(session(), waiting_[row].contRecno);
    fillWaiting();
}

// True means the caller must stop, and the user has been told why. A started move is not in rows_
// until its second arrow is clicked, so saving now would leave it out without a word.
bool ContainerScreen::composingRefused()
{
    if (composing_ == Composing::Rest)
        return false;
    prompter().message(composing_ == Composing::FromList
                           ? QStringLiteral("Finish the ADDING operation\n OR click the Clear button")
                           : QStringLiteral("Finish the Removing operation\n OR click the Clear button"),
                       QStringLiteral("Help"), Icon::Information);
    return true;
}

// Turns the pending rows into a new filling. Input is checked from the cheapest test to the ones
// that read the database, and nothing is written before addFilling(), so each earlier return
// leaves the screen as it was. The notices follow the write, and the screen closes unless the
// write was refused.
void ContainerScreen::add()
{
    if (composingRefused())
        return;
    const std::optional<QDate> date = enteredDate(date2_);
    if (!date) {
        prompter().message(QStringLiteral("Select a date for this action"), kTip, Icon::Information);
        return;
    }
    const int e = inList_->currentIndex();
    if (e < 0 || e >= inEvents_.size()) {
        prompter().message(QStringLiteral("Select an EVENT from the Events pop-up"),
                           QStringLiteral("Warning"), Icon::Question);
        return;
    }
    if (fillde_->text().trimmed().isEmpty()) {
        prompter().message(QStringLiteral("Add a description for this Fill Number"), QStringLiteral("Info"),
                           Icon::Information);
        fillde_->setFocus();
        return;
    }
    // choosePot() sets filling_ back to zeros when the chosen container has no free item, so the
    // potcd test catches that case as well as no choice at all.
    if (potsx_->currentIndex() < 0 || filling_.potcd == 0) {
        prompter().message(QStringLiteral("You have not selected a Container for this Event"),
                           QStringLiteral("Warning"), Icon::Question);
        return;
    }
    Session& s = session();
    AddPlan plan;
    plan.rows = rows_;
    plan.code = inEvents_[e].code;
    plan.date = *date;
    plan.filling = filling_;
    plan.fillde = fillde_->text().trimmed();
    // keyAt() counts rows from 1 and the combo box from 0, hence the + 1. Where no key is found
    // the plan carries 0.
    plan.grno = keyAt(s.gr, grindx_->currentIndex() + 1).value_or(0);
    plan.gnareacd = keyAt(areas_, areaindx_->currentIndex() + 1).value_or(0);
    plan.multiple = multi_->isChecked();
    plan.perPot = perPot_->text().toInt();
    plan.potsNeeded = potsUsed_->text().toInt();
    plan.dateFormat = s.datefmt;
    if (plan.multiple) {
        if (plan.perPot == 0) {
            prompter().message(QStringLiteral("Enter a value for \"Qty per Pot\""),
                               QStringLiteral("Data missing"), Icon::Question);
            return;
        }
        if (plan.potsNeeded == 0) {
            prompter().message(QStringLiteral("Data missing. Need a value for Pots required"),
                               QStringLiteral("Data missing"), Icon::Question);
            return;
        }
        // Both numbers are read from the boxes the user sees. Needing 3 with 3 empty passes;
        // needing 3 with 2 empty is refused.
        if (plan.potsNeeded > emptyPots_->text().toInt()) {
            prompter().message(tooFewPotsText(plan.potsNeeded, emptyPots_->text().toInt()),
                               QStringLiteral("Help"), Icon::Question);
            return;
        }
    }
    // All rows are tested before the first write, and one refusal stops the whole action, so no
    // filling is made with part of its rows. The filling argument is empty because the rows are
    // not placed yet.
    for (const ContentRow& r : rows_)
        if (!acceptPotDates(checkPotDates(s.data(), true, r.plantno, r.specimenno, {}, plan.date, r.gardref,
                                          r.plname.trimmed(), s.datefmt),
                            prompter()))
            return;
    const FillingDone done = addFilling(s, plan);
    // Told is shown for each outcome, so the reason for a refusal is seen before the return. After
    // too few pots or a missing accession the screen stays open with rows_ unchanged.
    done.told.show(prompter());
    if (done.outcome == FillingDone::TooFewPots || done.outcome == FillingDone::NoAccession)
        return;
    for (const plantdata::TaskMatch& m : done.tasks)
        plantdata::tellTaskDone(s, prompter(), m);
    done.after.show(prompter());
    // Nothing placed is reported but is not a reason to stay: the screen closes in this case too.
    if (done.outcome == FillingDone::NothingPlaced)
        prompter().message(QStringLiteral("No specimens have been added to the Container"),
                           QStringLiteral("Warning"), Icon::Question);
    else
        prompter().notice(QStringLiteral("Specimens have been added to Container"),
                          QStringLiteral("Confirmation"), Icon::Information, 2000);
    accept();
}

// Writes the pending moves of an existing filling. Some events have to be handled one row at a
// time; then plan.only names that row and the others are left for another edit. The event and date
// come from the rows themselves, as moveIn() and moveOut() stored them.
void ContainerScreen::saveChanges()
{
    if (composingRefused())
        return;
    if (fillde_->text().trimmed().isEmpty()) {
        prompter().message(QStringLiteral("Add a description for this Fill Number"), QStringLiteral("Info"),
                           Icon::Information);
        fillde_->setFocus();
        return;
    }
    Session& s = session();
    SavePlan plan;
    plan.rows = rows_;
    // A negative value means all rows are saved together; otherwise it is the index of the one row
    // to process.
    plan.only = onlyRow(rows_);
    plan.filling = filling_;
    plan.fillde = fillde_->text().trimmed();
    plan.grno = keyAt(s.gr, grindx_->currentIndex() + 1).value_or(0);
    plan.gnareacd = keyAt(areas_, areaindx_->currentIndex() + 1).value_or(0);
    // The place the screen was opened from goes along beside the place now chosen in the boxes,
    // and the two can differ.
    plan.profileGrno = args_.grno;
    plan.profileGnareacd = args_.gnareacd;
    plan.dateFormat = s.datefmt;
    // With a single row nothing is left behind, so the notice is only given when there are others.
    if (plan.only >= 0 && rows_.size() > 1) {
        const ContentRow& r = rows_[plan.only];
        prompter().message(
            oneAtATimeNotice(
                r.culturecd, plantDetails(s.data(), s, r.plantno, r.specimenno),
                QStringLiteral("If necessary, Edit the container again to process other items in this "
                               "container")),
            QStringLiteral("Information"), Icon::Information);
    }
    // Dates are tested just for the rows this save covers; a bad date on a row left for later must
    // not block it.
    for (int i = 0; i < rows_.size(); ++i) {
        if (plan.only >= 0 && i != plan.only)
            continue;
        const ContentRow& r = rows_[i];
        if (!acceptPotDates(checkPotDates(s.data(), !r.contitem, r.plantno, r.specimenno, filling_, r.eventdt,
                                          r.gardref, r.plname.trimmed(), s.datefmt),
                            prompter()))
            return;
    }
    const FillingDone done = saveFilling(s, plan);
    done.told.show(prompter());
    if (done.outcome == FillingDone::NoAccession)
        return;
    for (const plantdata::TaskMatch& m : done.tasks)
        plantdata::tellTaskDone(s, prompter(), m);
    done.after.show(prompter());
    // done.next is handed on after the notices. If openHandover() answers false, this screen stays
    // open instead of closing.
    if (!openHandover(*this, done.next))
        return;
    accept();
}

// Lets the user pick a free container item on the usage screen and makes it the current filling.
// The combo box is wired through activated, which fires on a user's choice and not on
// setCurrentIndex(), so the numbers and the count of empty pots have to be brought up to date
// here.
void ContainerScreen::findEmpty()
{
    const PotUsageContract::Result r =
        openChild<PotUsageContract>(QStringLiteral("XXXX"), {QStringLiteral("FREE")});
    if (r.quitting || r.potcd == 0)
        return;
    potsx_->setCurrentIndex(-1);
    int found = -1;
    for (int i = 0; i < pots_.size(); ++i)
        if (pots_[i].potcd == r.potcd)
            found = i;
    if (found >= 0) {
        potsx_->setCurrentIndex(found);
        // With several pots the item number comes from the choice list, not from the item picked,
        // as the placing is not tied to that one item.
        filling_ = {r.potcd, multi_->isChecked() ? pots_[found].potno : r.potno, 0};
    } else {
        choosePot();
    }
    filling_.fillno = 0;
    if (filling_.potcd > 0 && filling_.potno > 0) {
        // The fill number is worked out for the item just chosen. A warning is shown but doesn't
        // stop the choice.
        const events::NextFill next = events::nextFill(session().data(), filling_.potcd, filling_.potno);
        const QString warning = events::nextFillWarning(next, filling_.potcd, filling_.potno);
        if (!warning.isEmpty())
            prompter().message(warning, QStringLiteral("Warning"), Icon::Question);
        filling_.fillno = next.fillno;
        freePots_ = events::emptyItems(session().data(), filling_.potcd);
        emptyPots_->setText(QString::number(freePots_.items.size()));
    }
    potno_->setText(QString::number(filling_.potno));
    fillno_->setText(QString::number(filling_.fillno));
}

void ContainerScreen::showContents()
{
    const int row = potsx_->currentIndex();
    if (row < 0 || row >= pots_.size()) {
        prompter().message(QStringLiteral("Select a Container"), kTip, Icon::Information);
        return;
    }
    const QString potde = events::potDescription(session().data(), pots_[row].potcd);
    openChild<ContainerUsageContract>(QStringLiteral("XXXX"), {pots_[row].potcd, potde});
}

// Opens the emptying screen for the current filling. Quitting it returns here; otherwise this
// screen closes, because rows_ still holds the contents as they were before.
void ContainerScreen::emptyFilling()
{
    if (filling_.potcd == 0)
        return;
    const auto r = openChild<EmptyFillingContract>(QStringLiteral("XXXX"),
                                                   {filling_.potcd, filling_.potno, filling_.fillno});
    if (!r.quitting)
        accept();
}

// Called for a row in several pots, from the button or from startFromFilling(). chosenContent()
// gives -1 when no row is selected, which ends here. The screen closes whatever was done in the
// other one, as its rows may be out of date.
void ContainerScreen::emptyPots(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    const ContentRow& r = rows_[row];
    openPlain<EmptyPotsContract>(
        {r.plantno, r.specimenno, r.multino, filling_.potcd, filling_.potno, filling_.fillno});
    accept();
}

// Opens the specimen profile; shade picks between the two ways of opening it, true for the waiting
// list and false for the contents. After an edit or a deletion this screen closes, since
// quantities and texts read earlier may no longer match. Pending moves in rows_ are not saved
// then.
void ContainerScreen::profileOf(qint64 specimenRecno, qint64 plantno, bool shade)
{
    const Session& s = session();
    const SpecimenProfileContract::Args args{.grno = keyAt(s.gr, grindx_->currentIndex() + 1).value_or(0),
                                             .gnareacd =
                                                 keyAt(areas_, areaindx_->currentIndex() + 1).value_or(0),
                                             .specimen = specimenRecno,
                                             .plantno = plantno};
    const SpecimenProfileContract::Result r =
        shade ? openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), args)
              : openPlain<SpecimenProfileContract>(args);
    if (r.quitting)
        return;
    if (r.wasEdited || r.wasdeleted) {
        prompter().message((r.wasdeleted ? QStringLiteral("This specimen has been deleted")
                                         : QStringLiteral("This specimen has been changed")) %
                               QStringLiteral("\n\nThis screen will now close"),
                           QStringLiteral("Info"), Icon::Information);
        accept();
    }
}

// Reached by a right click on the gardener box. The row with kInitNo is no real gardener and is
// ignored. The notes are written back only if the editor accepted a change and the database can be
// written.
void ContainerScreen::editGardenerSite()
{
    Session& s = session();
    const int row = grindx_->currentIndex();
    const std::optional<qint64> grno = keyAt(s.gr, row + 1);
    if (!pickRowAt(s.gr, row + 1) || grno.value_or(0) == kInitNo)
        return;
    const std::optional<GardenerSite> g = readGardenerSite(s.data(), grno.value_or(0));
    if (!g) {
        prompter().message(QStringLiteral("Record not found in GARDENER"), QStringLiteral("WARNING"),
                           Icon::Question);
        return;
    }
    const NotesEditorContract::Result r =
        openPlain<NotesEditorContract>({QStringLiteral("G_AREA_NOTES"), g->name, g->heading, g->website});
    if (r.acceptchg && writable(s))
        saveGardenerSite(s, g->recno, r.info);
}

} // namespace mb::containers
