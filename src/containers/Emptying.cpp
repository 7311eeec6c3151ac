/*
 * Takes specimens out of a container filling, either whole specimens with emptyFilling or single
 * pots of one placing with emptyPots. Both look for the spevents row of the filling that has no
 * outdate, close or reduce it, write a new event for the taking out, and let the event code decide
 * what happens to the specimen record and which screen comes next. For pots, placingPots reads
 * them, listedPots and potLine prepare the display, and potCounts sums the picks for the question
 * and for emptyPots itself. Each emptying is one transaction and returns its messages in told.
 */
#include "containers/Emptying.h"

#include "containers/FillingContents.h"
#include "containers/SplitOffs.h"
#include "events/EventWrite.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "specimens/Accession.h"
#include "specimens/SpecimenRecord.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::containers {

namespace {

// The event that still holds the specimen in this filling, or 0 when there is none. Open means
// that outdate is null or empty, which coalesce treats alike. With several open rows the one with
// the earliest event date is taken, then the lowest recno.
qint64 openRow(const db::Database& db, qint64 plantno, qint64 specimenno, const Filling& f)
{
    return db
        .scalar(QStringLiteral(
                    "SELECT recno FROM spevents WHERE deleted = 0 AND plantno = ? AND specimenno = ? AND "
                    "potcd = ? AND potno = ? AND fillno = ? AND coalesce(outdate, '') = '' "
                    "ORDER BY eventdt, recno LIMIT 1"),
                {plantno, specimenno, f.potcd, f.potno, f.fillno})
        .toLongLong();
}

// Writes the event that records the taking out and returns its record number, which handover and
// finishTaskToDo need. The pot, number and fill are 0 because the specimen is no longer in a
// container; openRow matches on the filling's own numbers, so it does not mistake this row for a
// placing.
qint64 takingOut(const db::Database& db, qint64 plantno, qint64 specimenno, const QString& code,
                 const QDate& date, const QString& remarks, qint64 grno, qint64 gnareacd)
{
    return db.insert(QStringLiteral("spevents"), {{QStringLiteral("taskno"), 0},
                                                  {QStringLiteral("taskdateno"), 0},
                                                  {QStringLiteral("plantno"), plantno},
                                                  {QStringLiteral("specimenno"), specimenno},
                                                  {QStringLiteral("culturecd"), code},
                                                  {QStringLiteral("eventdt"), date},
                                                  {QStringLiteral("remarks"), remarks},
                                                  {QStringLiteral("statuscd"), QStringLiteral("D")},
                                                  {QStringLiteral("grno"), grno},
                                                  {QStringLiteral("gnareacd"), gnareacd},
                                                  {QStringLiteral("potcd"), 0},
                                                  {QStringLiteral("potno"), 0},
                                                  {QStringLiteral("fillno"), 0}});
}

// What the code means for a specimen that left: dead, not germinated, planted out.
void applyCode(const db::Database& db, qint64 recno, const QString& code, const QDate& date,
               const QString& plname, const QString& gardref, const QString& fmt, Told& told)
{
    // The record passed in is the one that changes, so after a partial emptying this is the new
    // specimen and not its parent. A planting out on 5 May 2024 sets planteddt to that day and
    // showfrom to 2024. Codes of neither kind leave the specimen as it is.
    if (isPerishing(code)) {
        markPerished(db, recno, date, code == kNotGerminated);
        told.add(perishedNotice(plname, gardref, date, fmt, code == kNotGerminated),
                 QStringLiteral("Information"), Icon::Information);
    } else if (code == events::kPlantedOut) {
        db.update(QStringLiteral("specimen"), recno,
                  {{QStringLiteral("planteddt"), date}, {QStringLiteral("showfrom"), date.year()}});
    }
}

Handover handover(const QString& code, qint64 recno, qint64 plantno, qint64 eventRecno, const QDate& date,
                  const QString& fmt)
{
    // Planting out leads to the specimen's profile and needs no event number, so 0 is passed; the
    // two potting codes lead to the new event, where the pot is chosen. Other codes return an
    // empty Handover.
    if (code == events::kPlantedOut)
        return {Handover::Profile, recno, plantno, 0, plantedOutNotice(date, fmt)};
    if (code == events::kPottedOn || code == events::kRepotNew)
        return {Handover::Events, recno, plantno, eventRecno, pottingNotice()};
    return {};
}

} // namespace

// These are the same three codes for which handover names a next screen. EmptyFillingDone holds
// one such handover, so emptyFilling stops after the first specimen for them. A code added to one
// of the two functions belongs in the other as well.
bool oneAtATime(const QString& code)
{
    return code == events::kPlantedOut || code == events::kPottedOn || code == events::kRepotNew;
}

QString actionText(const QString& code)
{
    if (code == events::kPlantedOut)
        return QStringLiteral("Planted out");
    if (code == events::kPottedOn)
        return QStringLiteral("Potted ON");
    // The text for every remaining code, so the answer means something only for codes that
    // oneAtATime accepts.
    return QStringLiteral("Repotted");
}

QString plantDetails(const db::Database& db, const Session& s, qint64 plantno, qint64 specimenno)
{
    // A missing plant ends the text here with the error alone; a missing specimen still gets the
    // plant's line, with the error as the second line.
    const std::optional<plantdata::PlantNameParts> plant = plantdata::readPlantNameParts(db, plantno);
    if (!plant)
        return QStringLiteral("ERROR: Not found in PLANTS");
    const QString name =
        plantdata::getPlname(*plant, plantdata::NameSwitches{}, plantdata::NamePreferences::from(s),
                             plantdata::SubspeciesTypes::load(db));
    const QString comname =
        db.scalar(QStringLiteral("SELECT comname FROM plants WHERE deleted = 0 AND plantno = ? LIMIT 1"),
                  {plantno})
            .toString()
            .trimmed();
    const QVector<QVariantList> sp =
        db.rows(QStringLiteral("SELECT gardref, specimende FROM specimen WHERE deleted = "
                               "0 AND plantno = ? AND specimenno = ? LIMIT 1"),
                {plantno, specimenno});
    const QString second = sp.isEmpty() ? QStringLiteral(" ERROR: Not found in Specimen file")
                                        : QStringLiteral(" Specimen: ") % sp[0][0].toString().trimmed() %
                                              QLatin1Char(' ') % sp[0][1].toString().trimmed();
    return name % QStringLiteral("  (") % comname % QStringLiteral(")\n") % second;
}

QString oneAtATimeNotice(const QString& code, const QString& details, const QString& lastLine)
{
    return QStringLiteral("Only ONE plant can be processed at a time for:\nAction= ") % actionText(code) %
           QStringLiteral("\n\nThe following plant will be processed:\n") % details % QStringLiteral("\n\n") %
           lastLine;
}

// The two settings named in this text are the ones applyCode writes for a planting out, planteddt
// and showfrom, so the wording and that update have to change together.
QString plantedOutNotice(const QDate& date, const QString& dateFormat)
{
    return QStringLiteral("Planted Date in Specimen profile has been set to ") % date.toString(dateFormat) %
           QStringLiteral("\nFirst season YEAR has been set to ") % QString::number(date.year()) %
           QStringLiteral(
               "\n\nScreen ZK100S23 - will now appear\n\nChange the Garden Area in that screen to the Garden "
               "Area where this specimen was planted\nThen click the Apply Changes button to apply this "
               "Event");
}

QString pottingNotice()
{
    return QStringLiteral("Screen ZK100S26 - Working with an Event will now appear\n\nChoose a Pot in that "
                          "screen\nThen click the Save Changes button to apply this Event");
}

// Works through the chosen specimens in order. One without a specimen record is reported and one
// without an open event is passed over in silence; neither counts as emptied nor stops the rest.
// With three specimens and a code from oneAtATime, one is emptied and the others stay in the
// container; with another code all three can go.
EmptyFillingDone emptyFilling(const Session& s, const EmptyFillingPlan& plan)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("emptyFilling"));
    // Name preferences and subspecies types are loaded once, before the loop, and serve every
    // plant name in it.
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    const QString remarks = QStringLiteral("Removed from container #") % QString::number(plan.filling.potcd);
    EmptyFillingDone done;
    db::Transaction tx(db);
    for (const SpecimenKey& k : plan.specimens) {
        const QVector<QVariantList> sp = db.rows(
            QStringLiteral(
                "SELECT recno, gardref FROM specimen WHERE deleted = 0 AND plantno = ? AND specimenno = ? "
                "ORDER BY recno LIMIT 1"),
            {k.plantno, k.specimenno});
        // The plant as its heading in the list reads, with its common name.
        const QString plname = plantHeading(
            db, k.plantno, plantdata::getPlname(db, k.plantno, plantdata::NameSwitches{}, prefs, types));
        if (sp.isEmpty()) {
            done.told.warn(QStringLiteral("ERROR:\n\nRecord not found in Specimens for \nPlant name: ") %
                           plname % QStringLiteral("\nSpecimen NO: ") %
                           QString::number(k.specimenno).rightJustified(10, QLatin1Char(' ')));
            continue;
        }
        const qint64 recno = sp[0][0].toLongLong();
        const qint64 row = openRow(db, k.plantno, k.specimenno, plan.filling);
        if (row == 0)
            continue; // emptied by an earlier line of the list
        // The old event's grno and gnareacd go over to the new one, so the taking out is recorded
        // where the placing was. The row was found just above in the same transaction, so ev[0]
        // exists.
        const QVector<QVariantList> ev =
            db.rows(QStringLiteral("SELECT grno, gnareacd, multino FROM spevents WHERE recno = ?"), {row});
        // Setting outdate is what closes the placing: openRow no longer finds this row, so a
        // second line for the same specimen does not empty it twice.
        db.update(QStringLiteral("spevents"), row, {{QStringLiteral("outdate"), plan.date}});
        // The pots of a placing go out with their event, or they would stay in use for ever.
        if (const qint64 multino = ev[0][2].toLongLong(); multino > 0)
            db.exec(QStringLiteral("UPDATE multipot SET outdate = ? WHERE deleted = 0 AND multino = ? AND "
                                   "coalesce(outdate, '') = ''"),
                    {plan.date, multino});
        const qint64 event = takingOut(db, k.plantno, k.specimenno, plan.code, plan.date, remarks,
                                       ev[0][0].toLongLong(), ev[0][1].toLongLong());
        ++done.emptied;
        applyCode(db, recno, plan.code, plan.date, plname, sp[0][1].toString(), plan.dateFormat, done.told);
        // Each round overwrites next. That loses nothing, since codes that fill it leave the loop
        // right below and the others give an empty Handover.
        done.next = handover(plan.code, recno, k.plantno, event, plan.date, plan.dateFormat);
        if (oneAtATime(plan.code))
            break;
    }
    tx.commit();
    return done;
}

QString emptiedNotice(int emptied)
{
    return QLatin1Char(' ') % QString::number(emptied) %
           QStringLiteral(" specimens have been removed from this container");
}

// Pots already emptied are read too, so that listedPots can show them on request. An empty outdate
// parses to an invalid QDate, and every pot starts unpicked.
QVector<PlacingPot> placingPots(const db::Database& db, qint64 multino)
{
    QVector<PlacingPot> out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, multino, potcd, potno, fillno, potqty, outdate FROM "
                                  "multipot WHERE deleted = 0 AND multino = ? ORDER BY recno"));
    st.bind(1, multino);
    while (st.next())
        out << PlacingPot{st.integer(0),
                          st.integer(1),
                          st.integer(2),
                          st.integer(3),
                          st.integer(4),
                          int(st.integer(5)),
                          QDate::fromString(st.text(6), Qt::ISODate),
                          false};
    return out;
}

// Splits the pots into those picked and those that stay. Pots of 5, 5 and 3 in use with the first
// one picked give picked 1, qtyOut 5, left 2 and qtyLeft 8. A pot emptied earlier and not picked
// counts in neither group. left equal to 0 is the sign, here and in emptyPots, that the whole
// placing goes.
PotCounts potCounts(const QVector<PlacingPot>& pots)
{
    PotCounts c;
    for (const PlacingPot& p : pots) {
        if (p.picked) {
            ++c.picked;
            c.qtyOut += p.potqty;
        } else if (p.inUse()) {
            ++c.left;
            c.qtyLeft += p.potqty;
        }
    }
    return c;
}

// Returns positions in pots and not copies, so a line on the screen leads back to the pot whose
// picked flag it stands for. The positions hold only as long as pots keeps its order and size.
QVector<int> listedPots(const QVector<PlacingPot>& pots, bool showEmpty)
{
    QVector<int> out;
    for (int i = 0; i < pots.size(); ++i)
        if (showEmpty || pots[i].inUse())
            out << i;
    // Sorts the positions by pot number, then fill number, comparing the pots they point to. Equal
    // pairs keep the record order in which placingPots read them.
    std::stable_sort(out.begin(), out.end(), [&pots](int a, int b) {
        return std::pair(pots[a].potno, pots[a].fillno) < std::pair(pots[b].potno, pots[b].fillno);
    });
    return out;
}

QString potLine(const PlacingPot& p, const QString& dateFormat)
{
    // The three texts are each 26 characters wide, so the pot numbers after them line up. Pot and
    // fill numbers are padded to 4 characters; a longer one is not cut and pushes the rest along.
    const QString state = p.picked    ? QStringLiteral("***** Empty this Pot  ****")
                          : p.inUse() ? QString(26, QLatin1Char(' '))
                                      : QStringLiteral("This Pot is already empty ");
    return state % QStringLiteral("   Pot# ") % QString::number(p.potno).leftJustified(4, QLatin1Char(' ')) %
           QStringLiteral(" Fill# ") % QString::number(p.fillno).leftJustified(4, QLatin1Char(' ')) %
           QStringLiteral(" Qty in Pot: ") % QString::number(p.potqty) % QStringLiteral(" Outdate: ") %
           (p.inUse() ? QStringLiteral("Still in pot") : p.out.toString(dateFormat));
}

QString emptyPotsQuestion(const PotCounts& c)
{
    // Nothing stays behind, so there are no remaining pots or quantities to report and the short
    // question is enough.
    if (c.left == 0)
        return QStringLiteral("Are you sure you wish to empty ALL Pots?");
    return QStringLiteral("No of Pots picked to empty= ") % QString::number(c.picked) %
           QStringLiteral("\ncontaining a total of ") % QString::number(c.qtyOut) %
           QStringLiteral(" Specimens\n\nNo of Pots NOT Picked to empty= ") % QString::number(c.left) %
           QStringLiteral("\ncontaining a total of ") % QString::number(c.qtyLeft) %
           QStringLiteral(" Specimens\n\nAre you sure you wish to continue?");
}

// Empties the picked pots of one placing in one of two ways, chosen by the number of pots left.
// With none left the event is closed and the code applies to the specimen itself. With some left
// the event stays open, and the picked quantity moves to a new specimen record with its own
// accession number, to which the code then applies. The checks that can refuse come before the
// first pot is changed, and a refusal returns before the commit with its reason in outcome and
// told.
EmptyPotsDone emptyPots(const Session& s, const EmptyPotsPlan& plan)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("emptyPots"));
    EmptyPotsDone done;
    const PotCounts c = potCounts(plan.pots);
    // A missing specimen leaves parent empty. That stops a partial emptying, which has to copy the
    // record, but not a full one, which goes on with 0 for grno and area.
    const std::optional<specimens::SpecimenRow> parent = [&]() -> std::optional<specimens::SpecimenRow> {
        const QVariant recno = db.scalar(
            QStringLiteral("SELECT recno FROM specimen WHERE deleted = 0 AND plantno = ? AND specimenno = ? "
                           "ORDER BY recno LIMIT 1"),
            {plan.plantno, plan.specimenno});
        return specimens::readSpecimen(db, recno.toLongLong());
    }();
    // The to-do item is looked for before anything is written.
    if (c.left == 0 && parent)
        done.task = plantdata::findTaskToDo(s, plan.plantno, plan.specimenno, plan.code, parent->grno,
                                            parent->gnareacd);
    const QString date = plan.date.toString(plan.dateFormat);
    db::Transaction tx(db);
    const qint64 event = openRow(db, plan.plantno, plan.specimenno, plan.filling);
    if (event == 0) {
        done.outcome = EmptyPotsDone::EventMissing;
        done.told.warn(QStringLiteral("ERROR: SPEVENTS reord not found\nChanges were not applied"));
        // The item found earlier will not be finished now, so it is taken out of the result.
        done.task.reset();
        return done;
    }
    std::optional<QString> gardref;
    if (c.left > 0 && !parent) {
        done.outcome = EmptyPotsDone::EventMissing;
        done.told.warn(QStringLiteral("Record not found in Specimens\nChanges were not applied"));
        return done;
    }
    if (c.left > 0) {
        // The new accession number is settled before any pot is marked, so that running out of
        // numbers leaves the placing as it was. From here on gardref is set whenever pots are
        // left, which the split below relies on.
        gardref = specimens::splitOffAccession(db, plan.plantno, parent ? parent->purchasedt : QDate());
        if (!gardref) {
            done.outcome = EmptyPotsDone::NoAccession;
            done.told.warn(
                QStringLiteral("A new Accession No. cannot be made for ") % plan.plname %
                QStringLiteral("\nEvery sequence number up to 999 of its purchase year is in use\nChanges "
                               "were not applied"));
            return done;
        }
    }
    for (const PlacingPot& p : plan.pots) {
        // A pot emptied earlier keeps its first outdate, even if it is picked.
        if (!p.picked || !p.inUse())
            continue;
        const QVariant row = db.scalar(
            QStringLiteral("SELECT recno FROM multipot WHERE deleted = 0 AND multino = ? AND potcd = ? AND "
                           "potno = ? AND fillno = ? ORDER BY recno LIMIT 1"),
            {p.multino, p.potcd, p.potno, p.fillno});
        if (!row.isValid() || row.isNull()) {
            done.told.warn(QStringLiteral("ERROR: Record not found in MULTIPOT file"));
            continue;
        }
        db.update(QStringLiteral("multipot"), row.toLongLong(), {{QStringLiteral("outdate"), plan.date}});
    }
    const QVector<QVariantList> ev =
        db.rows(QStringLiteral("SELECT remarks, grno, gnareacd FROM spevents WHERE recno = ?"), {event});
    const QString emptied = QString::number(c.picked) % QStringLiteral(" pots were emptied on ") % date %
                            QStringLiteral(" FROM Pot#") % QString::number(plan.filling.potcd);
    // The new text goes below the old remarks, after a line of 30 equals signs, so repeated
    // emptyings build up a history. Picking 3 of 5 pots adds a line with the 3 pots, the date and
    // the container, then "2 pots remaining", and sets potsused to 2.
    QVariantMap update{
        {QStringLiteral("potsused"), c.left},
        {QStringLiteral("remarks"),
         QString(ev[0][0].toString().trimmed() % QLatin1Char('\n') % QString(30, QLatin1Char('=')) %
                 QLatin1Char('\n') % emptied % QLatin1Char('\n') % QString::number(c.left) %
                 QStringLiteral(" pots remaining"))}};
    // Only the last pots close the event. Until then outdate stays empty, so openRow finds the
    // same row at the next emptying. Setting multino to 0 also cuts the tie to the multipot rows,
    // which by now have their own outdates.
    if (c.left == 0) {
        update.insert(QStringLiteral("outdate"), plan.date);
        update.insert(QStringLiteral("multino"), 0);
    }
    db.update(QStringLiteral("spevents"), event, update);

    // A plant gone from the plants table does not stop a planting out; the user is told.
    if (plan.code == events::kPlantedOut &&
        !db.scalar(QStringLiteral("SELECT 1 FROM plants WHERE deleted = 0 AND plantno = ? LIMIT 1"),
                   {plan.plantno})
             .isValid())
        done.told.warn(QStringLiteral("Record not found in PLANTS"));

    if (c.left == 0) {
        const qint64 grno = parent ? parent->grno : 0;
        const qint64 area = parent ? parent->gnareacd : 0;
        if (parent)
            applyCode(db, parent->recno, plan.code, plan.date, plan.plname, parent->gardref, plan.dateFormat,
                      done.told);
        const qint64 out =
            takingOut(db, plan.plantno, plan.specimenno, plan.code, plan.date, QString(), grno, area);
        // The to-do item is finished with the record number of the new event, so it can be done
        // only after takingOut has written that event.
        if (done.task)
            plantdata::finishTaskToDo(db, *done.task, out);
        if (parent)
            done.next = handover(plan.code, parent->recno, plan.plantno, out, plan.date, plan.dateFormat);
    } else {
        // The new record starts as a copy made from the parent under the plant's next specimen
        // number. The accession number, place, quantity and remarks are then replaced; grno and
        // gnareacd come from the placing event and not from the parent, since that is where these
        // pots stood.
        specimens::SpecimenRow row = splitOffRow(*parent, specimens::nextSpecimenNo(db, plan.plantno));
        row.gardref = *gardref;
        row.grno = ev[0][1].toLongLong();
        row.gnareacd = ev[0][2].toLongLong();
        row.smnsqty = c.qtyOut;
        row.remarks = emptied % QStringLiteral("\nThe contents became the Specimen Quantity in this record");
        done.splitRecno = db.insert(QStringLiteral("specimen"), specimens::specimenValues(row));
        // The code falls on the split-off record: if the emptied pots perished, the parent with
        // the remaining pots is not marked.
        applyCode(db, done.splitRecno, plan.code, plan.date, plan.plname, row.gardref, plan.dateFormat,
                  done.told);
        done.told.add(
            QStringLiteral("A new specimen has been added to receive the specimens emptied from these "
                           "pots\nThe specimen Accession No. is: ") %
                row.gardref,
            QStringLiteral("Information"), Icon::Information);
        // What moved to the new record is taken off the parent: 20 less 5 leaves 15. A parent of 3
        // with 5 taken out would go to -2, so it is stored as 0 and the user is told.
        int left = parent->smnsqty - c.qtyOut;
        if (left < 0) {
            left = 0;
            done.told.warn(QStringLiteral("ERROR in original Specimen Record. Has been reduced to "
                                          "quantity=0\nSpecimen: -") %
                           parent->gardref);
        }
        db.update(QStringLiteral("specimen"), parent->recno, {{QStringLiteral("smnsqty"), left}});
        // Recorded under the new specimen number, so the taking out shows in the history of the
        // split-off specimen. The parent keeps its open placing with the note added to its
        // remarks.
        const qint64 splitEvent = takingOut(db, plan.plantno, row.specimenno, plan.code, plan.date,
                                            row.remarks, row.grno, row.gnareacd);
        done.next =
            handover(plan.code, done.splitRecno, plan.plantno, splitEvent, plan.date, plan.dateFormat);
    }
    tx.commit();
    return done;
}

} // namespace mb::containers

namespace mb::containers {

// Lists the events offered for one direction, by description. The flag picks the cultures column
// that must not be 0, zk629out or zk629in. A column name cannot be a bound value, so it is put
// into the text, and only from these two literals.
QVector<EventChoice> eventChoices(const db::Database& db, bool takingOut)
{
    QVector<EventChoice> out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT culturedea, culturecd, culturede FROM cultures WHERE "
                                  "deleted = 0 AND %1 <> 0 ORDER BY culturede, recno")
                       .arg(takingOut ? QStringLiteral("zk629out") : QStringLiteral("zk629in")));
    while (st.next())
        out << EventChoice{st.text(0), st.text(1), st.text(2)};
    return out;
}

} // namespace mb::containers
