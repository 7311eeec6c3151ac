/*
 * Writes specimens into and out of container fillings, one transaction per save. addFilling() puts
 * the planned specimens into a filling or spreads them over several pots, while saveFilling()
 * applies the edited quantities of a filling already in use. Both look up to-do items before
 * writing, then handle the rows in plant and specimen order: a whole specimen gets an event and
 * may move area, a part becomes a split-off with its own accession number. Messages, finished
 * tasks and the next screen are collected in FillingDone for the caller. Returning early leaves
 * the transaction uncommitted, which the messages saying nothing has been changed depend on.
 */
#include "containers/FillingWrites.h"

#include "containers/MultiPots.h"
#include "containers/SplitOffs.h"
#include "events/EventWrite.h"
#include "events/PotUsage.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "specimens/Accession.h"
#include "specimens/SpecimenRecord.h"

#include <QStringBuilder>

#include <algorithm>
#include <numeric>

namespace mb::containers {

namespace {

// Codes under which splitting part of a specimen into a container finishes the parent's to-do
// item. addFilling() applies the same test to whole specimens too, but saveFilling() looks up
// whole specimens under whatever code they carry.
bool finishesToDo(const QString& code)
{
    return code == kSowSeeds || code == events::kPottedOn || code == events::kRepotNew;
}

// Returns indices, not sorted rows, because the task maps and SavePlan's `only` refer to rows by
// their position in the plan.
QVector<int> inOrder(const QVector<ContentRow>& rows)
{
    QVector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&rows](int a, int b) {
        return std::pair(rows[a].plantno, rows[a].specimenno) <
               std::pair(rows[b].plantno, rows[b].specimenno);
    });
    return order;
}

// Adds an event linked to no task and returns its recno, which the callers need to finish a to-do
// item. An empty Filling writes zeros for the container, so the event is not taken for an open row
// of the filling being worked on. outdate is not set here; closing a container row is a separate
// update.
qint64 addEvent(const db::Database& db, const specimens::SpecimenRow& sp, const QString& code,
                const QDate& date, const QString& remarks, qint64 grno, qint64 gnareacd, const Filling& f,
                qint64 multino = 0, int potsused = 0, int qtyperpot = 0)
{
    return db.insert(QStringLiteral("spevents"), {{QStringLiteral("taskno"), 0},
                                                  {QStringLiteral("taskdateno"), 0},
                                                  {QStringLiteral("plantno"), sp.plantno},
                                                  {QStringLiteral("specimenno"), sp.specimenno},
                                                  {QStringLiteral("culturecd"), code},
                                                  {QStringLiteral("eventdt"), date},
                                                  {QStringLiteral("remarks"), remarks},
                                                  {QStringLiteral("statuscd"), QStringLiteral("D")},
                                                  {QStringLiteral("grno"), grno},
                                                  {QStringLiteral("gnareacd"), gnareacd},
                                                  {QStringLiteral("potcd"), f.potcd},
                                                  {QStringLiteral("potno"), f.potno},
                                                  {QStringLiteral("fillno"), f.fillno},
                                                  {QStringLiteral("multino"), multino},
                                                  {QStringLiteral("potsused"), potsused},
                                                  {QStringLiteral("qtyperpot"), qtyperpot}});
}

// A whole specimen moved to the chosen area, with its garden rows.
void moveTo(const db::Database& db, const specimens::SpecimenRow& sp, qint64 grno, qint64 gnareacd, int qty,
            Told& told)
{
    // With the area unchanged neither the specimen nor the garden rows are touched, so callers
    // need not test for it first.
    if (sp.grno == grno && sp.gnareacd == gnareacd)
        return;
    db.update(QStringLiteral("specimen"), sp.recno,
              {{QStringLiteral("grno"), grno}, {QStringLiteral("gnareacd"), gnareacd}});
    // sp was read before the update and still holds the old area, which changeGardens() needs
    // alongside the new one. Passing a record read after the update would lose where the specimen
    // came from.
    changeGardens(db, sp.grno, sp.gnareacd, grno, gnareacd, qty, sp.plantno, told);
}

// The parent's own event for its to-do item finished by a split, and the
// split-off's container event given the same task.
void parentToDo(const db::Database& db, const specimens::SpecimenRow& parent,
                const plantdata::TaskMatch& match, const QString& code, const QDate& date, qint64 splitEvent,
                const QString& splitGardref, FillingDone& done)
{
    // This event belongs to the parent, so it has the parent's own area and an empty filling: the
    // parent itself did not go into the container.
    const qint64 ev = addEvent(db, parent, code, date, QStringLiteral("SPEVENTS record Created in ZK629"),
                               parent.grno, parent.gnareacd, {});
    const plantdata::TaskDone t = plantdata::finishTaskToDo(db, match, ev);
    done.tasks << match;
    // The split-off's event is linked only when it exists and finishing the item gave both task
    // numbers. Otherwise it keeps the zeros it was written with.
    if (splitEvent > 0 && t.taskno > 0 && t.taskdateno > 0) {
        db.update(QStringLiteral("spevents"), splitEvent,
                  {{QStringLiteral("taskno"), t.taskno}, {QStringLiteral("taskdateno"), t.taskdateno}});
        done.after.plain(QStringLiteral("The container event of the new specimen ") % splitGardref %
                         QStringLiteral(" now carries the task of its parent"));
    }
}

std::optional<QString> splitNumber(const db::Database& db, const specimens::SpecimenRow& parent,
                                   const QString& plname, FillingDone& done)
{
    // An empty result means no accession number was free. The messages gathered so far are
    // dropped, since they describe writes that will not be kept, and this warning takes their
    // place. Callers must then return without committing, or the warning would be untrue.
    std::optional<QString> gardref = specimens::splitOffAccession(db, parent.plantno, parent.purchasedt);
    if (!gardref) {
        done.outcome = FillingDone::NoAccession;
        done.told = {};
        done.told.warn(
            QStringLiteral("A new Accession No. cannot be made for ") % plname %
            QStringLiteral("\nEvery sequence number up to 999 of its purchase year is in use\nNothing has "
                           "been changed"));
    }
    return gardref;
}

// The codes the container screen offers can no longer be deleted; marked
// with the write that uses them, so merely opening the screen writes nothing.
void markOffered(const db::Database& db)
{
    // Rows already marked are left out, so repeated saves do not rewrite them. A NULL flag counts
    // as not marked.
    db.exec(QStringLiteral(
        "UPDATE cultures SET cannotdel = 1 WHERE deleted = 0 AND coalesce(cannotdel, 0) = 0 AND "
        "(zk629in <> 0 OR zk629out <> 0)"));
}

} // namespace

QString tooFewPotsText(int needed, int empty)
{
    return QStringLiteral("There are not enough empty POTS for this action\n\nPots required= ") %
           QString::number(needed) % QStringLiteral("\nEmpty Pots available= ") % QString::number(empty) %
           QStringLiteral("\n\nSolution:a) Select another Container  OR b) Empty some pots");
}

FillingDone addFilling(const Session& s, const AddPlan& plan)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("addFilling"));
    FillingDone done;
    const QVector<int> order = inOrder(plan.rows);
    // The to-do items, before anything is written: a split finishes its
    // parent's, a whole specimen its own, in the area each stood in.
    QHash<int, plantdata::TaskMatch> tasks;
    // Matches are stored under the row's index so the write loop can pick them up again. A row
    // whose specimen cannot be read simply gets no entry.
    if (finishesToDo(plan.code))
        for (const int i : order)
            if (const std::optional<specimens::SpecimenRow> sp =
                    specimens::readSpecimen(db, plan.rows[i].oSMNrecno))
                if (const auto m = plantdata::findTaskToDo(s, sp->plantno, sp->specimenno, plan.code,
                                                           sp->grno, sp->gnareacd))
                    tasks.insert(i, *m);
    const QString date = plan.date.toString(plan.dateFormat);
    const QString pot = QString::number(plan.filling.potcd);

    db::Transaction tx(db);
    qint64 multino = 0;
    QVector<PotShare> shares;
    if (plan.multiple) {
        const events::EmptyItems empty = events::emptyItems(db, plan.filling.potcd);
        // Checked before the first specimen or pot row is written, so returning here leaves
        // nothing half done. If 6 pots are needed and 4 are empty, the message names both numbers.
        if (empty.items.size() < plan.potsNeeded) {
            done.outcome = FillingDone::TooFewPots;
            done.told.add(tooFewPotsText(plan.potsNeeded, int(empty.items.size())), QStringLiteral("Help"),
                          Icon::Question);
            return done;
        }
        multino = nextPlacingNo(db);
        // The shares are worked out from the first row's quantity alone, or 0 without rows, so a
        // multiple placing is laid out for a plan with one row.
        shares = spreadOverPots(empty.items, plan.rows.isEmpty() ? 0 : plan.rows.first().wfQty, plan.perPot);
    }
    for (const int i : order) {
        const ContentRow& r = plan.rows[i];
        const std::optional<specimens::SpecimenRow> sp = specimens::readSpecimen(db, r.oSMNrecno);
        // The specimen is read again inside the transaction because its quantity may have dropped
        // since the row was made. A row that no longer fits is skipped with a message and the
        // others still go in.
        if (!sp || sp->smnsqty < r.wfQty) {
            done.told.warn(
                QStringLiteral("Error: Original specimens quantity is less that Quantity to be added to "
                               "container\nNOT ADDED\nSpecimen: ") %
                (sp ? sp->gardref : r.gardref) % QStringLiteral(" : ") % (sp ? sp->specimende : QString()));
            continue;
        }
        if (plan.multiple)
            writePlacing(db, multino, plan.filling.potcd, shares);
        ++done.placed;
        // Only part of the specimen goes in. With 10 in the specimen and wfQty 4, a split-off of 4
        // gets the container event and the chosen area, and the parent gets no container event.
        if (sp->smnsqty > r.wfQty) {
            const std::optional<QString> gardref = splitNumber(db, *sp, r.plname, done);
            if (!gardref)
                return done;
            SplitOff split;
            split.parentRecno = sp->recno;
            split.grno = plan.grno;
            split.gnareacd = plan.gnareacd;
            split.gardref = *gardref;
            split.qty = r.wfQty;
            split.eventDate = plan.date;
            split.code = plan.code;
            split.filling = plan.filling;
            split.multino = multino;
            split.potsused = plan.potsNeeded;
            split.qtyperpot = plan.perPot;
            split.remarks = plan.multiple ? SplitOff::Remarks::MultiplePots : SplitOff::Remarks::Added;
            split.plname = r.plname;
            split.dateFormat = plan.dateFormat;
            const SplitOffMade made = addSplitOff(db, split, done.told);
            // Needs the specimen number addSplitOff() has just given, so it cannot come earlier.
            copyEvents(db, sp->plantno, sp->specimenno, made.specimenno);
            if (tasks.contains(i))
                parentToDo(db, *sp, tasks[i], plan.code, plan.date, made.eventRecno, *gardref, done);
            continue;
        }
        const QString text =
            plan.multiple
                ? QString(QString::number(r.wfQty) % QStringLiteral(" specimens added to ") %
                          QString::number(plan.potsNeeded) % QStringLiteral(" pots of container #") % pot %
                          QStringLiteral(" on ") % date % QStringLiteral(" using Specimens program -ZK629") %
                          QStringLiteral("\nNumber of pots used= ") % QString::number(plan.potsNeeded) %
                          QStringLiteral("\nNumber of Specimens per pot= ") % QString::number(plan.perPot))
                : QString(QString::number(r.wfQty) % QStringLiteral(" specimens added to container #") % pot %
                          QStringLiteral(" on ") % date % QStringLiteral(" using Specimens program -ZK629"));
        // The specimen's earlier remarks are kept and the new text goes on a line below them. The
        // same text also becomes the remarks of the event.
        QVariantMap v{{QStringLiteral("remarks"),
                       sp->remarks.isEmpty() ? text : QString(sp->remarks % QLatin1Char('\n') % text)}};
        if (plan.code == kSowSeeds)
            v.insert(QStringLiteral("seedsown"), r.wfQty);
        db.update(QStringLiteral("specimen"), sp->recno, v);
        const qint64 ev =
            addEvent(db, *sp, plan.code, plan.date, text, plan.grno, plan.gnareacd, plan.filling, multino,
                     plan.multiple ? plan.potsNeeded : 0, plan.multiple ? plan.perPot : 0);
        moveTo(db, *sp, plan.grno, plan.gnareacd, r.wfQty, done.told);
        if (tasks.contains(i)) {
            plantdata::finishTaskToDo(db, tasks[i], ev);
            done.tasks << tasks[i];
        }
    }
    // Reached when every row was skipped or the plan had none. It returns before the cultures are
    // marked and the fill description is written.
    if (done.placed == 0) {
        // Nothing went in: no filling without specimens is left behind.
        done.outcome = FillingDone::NothingPlaced;
        tx.commit();
        return done;
    }
    markOffered(db);
    // The potfills table may be absent from a database; the fill description is then not stored
    // and the save still goes through.
    if (db.tableExists(QStringLiteral("potfills")))
        events::writeFill(db, plan.filling.potcd, plan.filling.potno, plan.filling.fillno, plan.fillde);
    tx.commit();
    return done;
}

// Finds the first row, by plant and specimen number, that was in the container and has a
// one-at-a-time code. The result suits SavePlan's `only`, where -1 means all rows are saved.
int onlyRow(const QVector<ContentRow>& rows)
{
    for (const int i : inOrder(rows))
        if (rows[i].contitem && oneAtATime(rows[i].culturecd))
            return i;
    return -1;
}

// What happens to a row follows from contitem and its quantities. A row not yet in the container
// goes in whole when wfQty equals the specimen's quantity, and otherwise as a split-off. For a row
// already in it with wfSPqty 10, wfQty 10 leaves it there, 0 takes it out whole, 4 takes 6 out as
// a split-off, and 12 is refused with a message.
FillingDone saveFilling(const Session& s, const SavePlan& plan)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("saveFilling"));
    FillingDone done;
    QVector<int> order = inOrder(plan.rows);
    // Restricts the save to one row and leaves the other rows' edits unwritten. FillingDone has
    // room for a single handover, so a second one-at-a-time row would overwrite the first.
    if (plan.only >= 0)
        order = {plan.only};
    const QString pot = QString::number(plan.filling.potcd);
    // The to-do items, found before anything is written.
    QHash<int, plantdata::TaskMatch> tasks;
    for (const int i : order) {
        const ContentRow& r = plan.rows[i];
        const std::optional<specimens::SpecimenRow> sp = specimens::readSpecimen(db, r.oSMNrecno);
        if (!sp)
            continue;
        // The area searched depends on the case: a specimen going in whole is looked up in the
        // area it moves to, the others in the area they stand in. Splitting in counts only for the
        // finishesToDo() codes, and taking out only when nothing stays behind; a partial removal
        // finishes no to-do item.
        std::optional<plantdata::TaskMatch> m;
        if (!r.contitem && sp->smnsqty == r.wfQty) // a whole specimen, in the area it moves to
            m = plantdata::findTaskToDo(s, sp->plantno, sp->specimenno, r.culturecd, plan.grno,
                                        plan.gnareacd);
        else if (!r.contitem ? finishesToDo(r.culturecd) : r.wfQty == 0)
            m = plantdata::findTaskToDo(s, sp->plantno, sp->specimenno, r.culturecd, sp->grno, sp->gnareacd);
        if (m)
            tasks.insert(i, *m);
    }

    db::Transaction tx(db);
    for (const int i : order) {
        const ContentRow& r = plan.rows[i];
        // Read afresh for each row, so it includes whatever earlier rows of this save wrote to the
        // same specimen.
        const std::optional<specimens::SpecimenRow> sp = specimens::readSpecimen(db, r.oSMNrecno);
        if (!sp)
            continue;
        // A specimen handed on to another screen does not take the area chosen here; the
        // taking-out branches below skip moveTo() for it.
        const bool handsOn = oneAtATime(r.culturecd);
        if (!r.contitem) {
            if (sp->smnsqty == r.wfQty) { // A1: in whole
                done.told.plain(QStringLiteral("Adding to filled container"));
                const qint64 ev =
                    addEvent(db, *sp, r.culturecd, r.eventdt, QStringLiteral("Added to container #") % pot,
                             plan.grno, plan.gnareacd, plan.filling);
                QVariantMap v;
                if (sp->specimende.trimmed().isEmpty())
                    v.insert(QStringLiteral("specimende"), QStringLiteral("Edit me"));
                if (r.culturecd == kSowSeeds)
                    v.insert(QStringLiteral("seedsown"), r.wfQty);
                // Without a blank description or a sowing there is nothing to set, and the update
                // is skipped.
                if (!v.isEmpty())
                    db.update(QStringLiteral("specimen"), sp->recno, v);
                moveTo(db, *sp, plan.grno, plan.gnareacd, r.wfQty, done.told);
                if (tasks.contains(i)) {
                    plantdata::finishTaskToDo(db, tasks[i], ev);
                    done.tasks << tasks[i];
                }
            } else { // A2: split in
                const std::optional<QString> gardref = splitNumber(db, *sp, r.plname, done);
                if (!gardref)
                    return done;
                // Filled by position, so the values must follow the order of SplitOff's fields.
                // The three zeros are multino, potsused and qtyperpot: this container is not part
                // of a placing. Reordering the integer fields would still compile but put values
                // in the wrong place.
                SplitOff split{sp->recno,
                               plan.grno,
                               plan.gnareacd,
                               *gardref,
                               r.wfQty,
                               r.eventdt,
                               r.culturecd,
                               plan.filling,
                               0,
                               0,
                               0,
                               SplitOff::Remarks::Added,
                               r.plname,
                               plan.dateFormat};
                const SplitOffMade made = addSplitOff(db, split, done.told);
                copyEvents(db, sp->plantno, sp->specimenno, made.specimenno);
                done.told.plain(QStringLiteral("Added to filled container"));
                if (tasks.contains(i))
                    parentToDo(db, *sp, tasks[i], r.culturecd, r.eventdt, made.eventRecno, *gardref, done);
            }
            continue;
        }
        if (r.wfQty == r.wfSPqty) { // B: unchanged, follows the area chosen
            // This test is just for the message; moveTo() makes the same comparison itself.
            if (sp->grno != plan.grno || sp->gnareacd != plan.gnareacd)
                done.told.plain(QStringLiteral("Changing garden area for ") % sp->gardref);
            moveTo(db, *sp, plan.grno, plan.gnareacd, r.wfQty, done.told);
            continue;
        }
        // A row cannot grow beyond what it held when it was read. Nothing is written for it and
        // the remaining rows are still saved.
        if (r.wfQty > r.wfSPqty) { // E
            done.told.add(QStringLiteral("ERROR: wfqty > wfSpQty"), QStringLiteral("ERROR"), Icon::Question);
            continue;
        }
        if (r.wfQty == 0) { // C: out whole
            if (isPerishing(r.culturecd)) {
                markPerished(db, sp->recno, r.eventdt, r.culturecd == kNotGerminated);
                done.told.add(perishedNotice(r.plname, sp->gardref, r.eventdt, plan.dateFormat,
                                             r.culturecd == kNotGerminated),
                              QStringLiteral("Information"), Icon::Information);
            }
            // Picks the open row with the earliest event date, the lowest recno deciding a tie,
            // and closes that one row.
            const QVariant row = db.scalar(
                QStringLiteral(
                    "SELECT recno FROM spevents WHERE deleted = 0 AND plantno = ? AND specimenno = ? AND "
                    "potcd = ? AND potno = ? AND fillno = ? AND coalesce(outdate, '') = '' ORDER BY "
                    "eventdt, recno LIMIT 1"),
                {sp->plantno, sp->specimenno, plan.filling.potcd, plan.filling.potno, plan.filling.fillno});
            // Without an open row there is nothing to close, so the taking-out event, the to-do
            // item and the move are all skipped for this specimen.
            if (!row.isValid() || row.isNull()) {
                done.told.warn(
                    QStringLiteral("Could not find SPEVENTS container event record for specimen: ") %
                    sp->gardref % QStringLiteral("\n\nNot removed from container"));
                continue;
            }
            db.update(QStringLiteral("spevents"), row.toLongLong(), {{QStringLiteral("outdate"), r.eventdt}});
            // The empty filling keeps the taking-out event from reading as another open row of the
            // container; the container number survives in the remarks.
            const qint64 out =
                addEvent(db, *sp, r.culturecd, r.eventdt, QStringLiteral("Removed from container #") % pot,
                         plan.grno, plan.gnareacd, {});
            if (tasks.contains(i)) {
                plantdata::finishTaskToDo(db, tasks[i], out);
                done.tasks << tasks[i];
            }
            if (!handsOn) {
                if (sp->grno != plan.grno || sp->gnareacd != plan.gnareacd)
                    done.told.plain(QStringLiteral("Changing garden area for ") % sp->gardref);
                // wfQty is 0 in this branch, so the garden rows must be changed by the specimen's
                // own quantity.
                moveTo(db, *sp, plan.grno, plan.gnareacd, sp->smnsqty, done.told);
            } else if (r.culturecd == events::kPlantedOut) {
                // showfrom takes the year of the planting date: planted out on 3 May 2024 gives
                // 2024.
                db.update(QStringLiteral("specimen"), sp->recno,
                          {{QStringLiteral("planteddt"), r.eventdt},
                           {QStringLiteral("showfrom"), r.eventdt.year()}});
                done.next = {Handover::Profile, sp->recno, sp->plantno, 0,
                             plantedOutNotice(r.eventdt, plan.dateFormat)};
            } else {
                // The taking-out event goes along with the handover, as the next screen uses it to
                // give the specimen its new pot.
                done.next = {Handover::Events, sp->recno, sp->plantno, out, pottingNotice()};
            }
            continue;
        }
        // D: out in part, as a split-off
        const std::optional<QString> gardref = splitNumber(db, *sp, r.plname, done);
        if (!gardref)
            return done;
        // The quantity is what leaves: 10 before and 4 to stay gives a split-off of 6. Its filling
        // is empty because its event records a removal; as above, the values go by position.
        SplitOff split{sp->recno,
                       plan.grno,
                       plan.gnareacd,
                       *gardref,
                       r.wfSPqty - r.wfQty,
                       r.eventdt,
                       r.culturecd,
                       Filling{},
                       0,
                       0,
                       0,
                       SplitOff::Remarks::Removed,
                       r.plname,
                       plan.dateFormat};
        const SplitOffMade made = addSplitOff(db, split, done.told);
        copyEvents(db, sp->plantno, sp->specimenno, made.specimenno);
        // The split-off was made without a container, so a row of its own in this filling has to
        // come from the events just copied. That is why copyEvents() runs first. The specimen
        // number passed is the split-off's, since the parent's remaining plants stay in the pot.
        removeFromPot(db, sp->plantno, made.specimenno, plan.filling, r.eventdt, done.told);
        if (!handsOn) {
            // sp was read before the split, so the parent is read again and the move works from
            // its present record. What remains in the container, wfQty, follows the chosen area.
            const std::optional<specimens::SpecimenRow> rest = specimens::readSpecimen(db, sp->recno);
            if (rest->grno != plan.grno || rest->gnareacd != plan.gnareacd)
                done.told.plain(QStringLiteral("Changing garden area for ") % rest->gardref);
            moveTo(db, *rest, plan.grno, plan.gnareacd, r.wfQty, done.told);
        } else if (r.culturecd == events::kPlantedOut) {
            // The planting date goes on the split-off, because the parent is still in its
            // container.
            db.update(
                QStringLiteral("specimen"), made.recno,
                {{QStringLiteral("planteddt"), r.eventdt}, {QStringLiteral("showfrom"), r.eventdt.year()}});
            done.next = {Handover::Profile, made.recno, sp->plantno, 0,
                         plantedOutNotice(r.eventdt, plan.dateFormat)};
        } else {
            done.next = {Handover::Events, made.recno, sp->plantno, made.eventRecno, pottingNotice()};
        }
    }
    // Only the profile screen opens on a gardener and area, so these are filled in once here for
    // both the whole and the split-off case.
    if (done.next.kind == Handover::Profile) {
        done.next.grno = plan.profileGrno;
        done.next.gnareacd = plan.profileGnareacd;
    }
    markOffered(db);
    if (db.tableExists(QStringLiteral("potfills")))
        events::writeFill(db, plan.filling.potcd, plan.filling.potno, plan.filling.fillno, plan.fillde);
    tx.commit();
    return done;
}

} // namespace mb::containers
