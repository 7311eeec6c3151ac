/*
 * Adds, changes and deletes specimens on behalf of a form, and keeps batches, area quantities,
 * location history and events in step with them. Add and change follow one path: refuse a
 * read-only database, check and complete the form, ask the questions, then repeat the duplicate
 * checks and write inside one transaction. The form is passed by reference and may come back with
 * values filled in, even after a refusal. The SaveOutcome tells the caller whether anything was
 * saved and, after some refusals, which field to go to.
 */
#include "specimens/SpecimenSave.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/Batches.h"
#include "specimens/GardenQuantity.h"
#include "specimens/Seasons.h"
#include "specimens/SpecimenRecord.h"

namespace mb::specimens {

namespace {

const QString kDuplicateAccession = QStringLiteral(
    "This Accession No already already exists in this database\nChange Accession No. and try again");
const QString kDuplicateName = QStringLiteral("This Specimen Name already exists\n    NOT added");
const QString kDuplicateBatch =
    QStringLiteral("This Batch Reference already exists\nChange Batch Reference and try again");
const QString kHoldingBedNotice = QStringLiteral("Plant moved from HOLDING bed to Specimen area");

// An empty focus means that no single field is concerned, as when the user answers No.
SaveOutcome refused(const QString& focus)
{
    SaveOutcome o;
    o.focus = focus;
    return o;
}

// The season checks, after the last season is cleared for a specimen that
// neither perished, was removed nor lasted one year.
bool seasonsPass(const Session& s, Prompter& prompter, SpecimenForm& f)
{
    // This alters the caller's form, not a copy. A specimen that lasted one year keeps its last
    // season, but validateShows does not demand one from it as it does for perished or removed.
    if (!f.perished && !f.removed && !f.lasts1year)
        f.showto = 0;
    const SeasonRefusal r =
        validateShows(s.hemisphere, f.planteddt, f.showfrom, f.showto, f.perished, f.removed);
    if (r == SeasonRefusal::None)
        return true;
    prompter.message(seasonRefusalText(r), QStringLiteral("Information"), Icon::Information);
    return false;
}

// A price without a quantity is taken as the price of one, because lineValue gives nothing while
// the price's quantity is 0. Quantities already entered are kept.
void priceQuantities(SpecimenForm& f)
{
    if (f.cost > 0 && f.costqty == 0)
        f.costqty = 1;
    if (f.sellprice > 0 && f.sellqty == 0)
        f.sellqty = 1;
}

// The refusals that other writers can bring about between the question and
// the write; tested before the questions and again inside the transaction,
// which is rolled back before the refusal is told.
enum class Clash { None, Accession, Name, Batch };

// The first clash found wins, in the order accession, name, batch. recno is the row to leave out,
// 0 for a new specimen. The callers pass newBatch as false in their early test and check the batch
// reference separately, further on.
Clash clash(const db::Database& db, const SpecimenForm& f, qint64 recno, bool testName, bool newBatch)
{
    if (accessionInUse(db, f.gardref, recno))
        return Clash::Accession;
    if (testName && nameInUse(db, f.plantno, f.specimende, recno))
        return Clash::Name;
    if (newBatch && batchRefInUse(db, f.batchref))
        return Clash::Batch;
    return Clash::None;
}

// Warns the user and names the field to correct. Callers come here only with a real clash; None
// would give a plain default outcome without a message.
SaveOutcome refuseClash(Prompter& prompter, Clash c)
{
    switch (c) {
    case Clash::Accession:
        prompter.warn(kDuplicateAccession);
        return refused(QStringLiteral("GARDREF"));
    case Clash::Name:
        prompter.warn(kDuplicateName);
        return refused(QStringLiteral("specimende"));
    case Clash::Batch:
        prompter.warn(kDuplicateBatch);
        return refused(QStringLiteral("BatchRef"));
    case Clash::None:
        break;
    }
    return {};
}

// The fields of the form that Add and Apply Changes write alike.
QVariantMap formValues(const SpecimenForm& f, const AccessionFields& parts)
{
    // The specimen's keys are left out: addSpecimen adds plantno, batchno and specimenno,
    // changeSpecimen only batchno. Columns not named here, such as parentno and dieddt, are
    // therefore not part of an update.
    return {
        {QStringLiteral("gardref"), f.gardref},
        {QStringLiteral("specimende"), f.specimende},
        {QStringLiteral("purchasedt"), f.purchasedt},
        {QStringLiteral("smnsqty"), f.smnsqty},
        {QStringLiteral("planteddt"), f.planteddt},
        {QStringLiteral("cost"), f.cost},
        {QStringLiteral("origincd"), f.origincd.value_or(0)},
        {QStringLiteral("ordercd"), f.ordercd},
        {QStringLiteral("suppliercd"), f.suppliercd},
        {QStringLiteral("remarks"), f.remarks},
        {QStringLiteral("sellprice"), f.sellprice},
        {QStringLiteral("costqty"), f.costqty},
        {QStringLiteral("sellqty"), f.sellqty},
        {QStringLiteral("seedsown"), f.seedsown},
        {QStringLiteral("stylecd"), f.stylesOffered ? f.stylecd : 0},
        {QStringLiteral("smnheight"), f.smnheight},
        {QStringLiteral("smnspread"), f.smnspread},
        {QStringLiteral("acqno"), parts.acqno},
        {QStringLiteral("smnyear"), parts.smnyear},
        {QStringLiteral("smnseqcd"), parts.smnseqcd},
        {QStringLiteral("smnseqno"), parts.smnseqno},
        {QStringLiteral("showfrom"), f.showfrom},
        {QStringLiteral("showto"), f.showto},
        {QStringLiteral("perished"), f.perished},
        {QStringLiteral("removed"), f.removed},
        {QStringLiteral("didnotgerm"), f.didnotgerm},
        {QStringLiteral("lasts1year"), f.lasts1year},
        {QStringLiteral("grno"), f.grno},
        {QStringLiteral("gnareacd"), f.gnareacd},
    };
}

// Call this inside the transaction that writes the specimen, so that the new number, the batch and
// the specimen pointing to it are stored together. The batch starts with the specimen's own
// quantity and remarks.
qint64 insertBatch(const db::Database& db, const SpecimenForm& f)
{
    const qint64 batchno = nextBatchNo(db);
    db.insert(QStringLiteral("batches"), {{QStringLiteral("batchno"), batchno},
                                          {QStringLiteral("batchref"), f.batchref},
                                          {QStringLiteral("batchqty"), f.smnsqty},
                                          {QStringLiteral("batchnotes"), f.remarks},
                                          {QStringLiteral("plantno"), f.plantno}});
    return batchno;
}

// Marks rows instead of removing them, and skips those already marked. The table and condition
// become part of the SQL, so values belong in params, and a condition containing OR needs its own
// parentheses because it follows an AND.
void markWhere(const db::Database& db, const QString& table, const QString& where, const QVariantList& params)
{
    db.exec(QStringLiteral("UPDATE %1 SET deleted = 1 WHERE deleted = 0 AND %2").arg(table, where), params);
}

} // namespace

// Keeps only the parts that the accession style uses and leaves the others at their defaults.
// Style 1 keeps year and sequence number; style 2 keeps year and acqno, plus either the sequence
// code or the sequence number; any other style keeps just the full reference.
AccessionFields storedAccession(const AccessionStyle& style, const AccessionFields& f)
{
    AccessionFields out;
    out.gardref = f.gardref;
    if (style.accstyleno == 1) {
        out.smnyear = f.smnyear;
        out.smnseqno = f.smnseqno;
    } else if (style.accstyleno == 2) {
        out.smnyear = f.smnyear;
        out.acqno = f.acqno;
        if (style.alphasmncd)
            out.smnseqcd = f.smnseqcd;
        else
            out.smnseqno = f.smnseqno;
    }
    return out;
}

// Checks come in the order in which the user should hear of problems, and each refusal returns at
// once. Nothing is written before the transaction begins, but season and quantity fields of the
// form may already have been adjusted.
SaveOutcome addSpecimen(const Session& s, Prompter& prompter, SpecimenForm& f)
{
    if (refuseReadOnly(s, prompter))
        return refused({});
    const db::Database& db = s.data();
    if (f.gardref.trimmed().isEmpty()) {
        prompter.warn(QStringLiteral("Reference cannot be blank\n    NOT added"));
        return refused(QStringLiteral("GARDREF"));
    }
    if (const Clash c = clash(db, f, 0, true, false); c != Clash::None)
        return refuseClash(prompter, c);
    if (!seasonsPass(s, prompter, f))
        return refused(QStringLiteral("showFrom"));
    // This must be settled before the writes, because the same quantity goes into the specimen
    // row, a new batch and the area total.
    if (f.smnsqty == 0)
        f.smnsqty = 1;
    priceQuantities(f);
    // origincd is optional, and having no value means that no origin was chosen; a stored 0 is a
    // value and passes.
    if (!f.origincd) {
        prompter.warn(QStringLiteral("Origin is Invalid\n    NOT added"));
        return refused(QStringLiteral("ORIGSx"));
    }
    const bool newBatch = !f.batchref.trimmed().isEmpty();
    if (newBatch && batchRefInUse(db, f.batchref))
        return refuseClash(prompter, Clash::Batch);
    const AccessionFields parts = storedAccession(readAccessionStyle(db), f.accession);

    SaveOutcome o;
    bool fromHoldingBed = false;
    {
        db::Transaction tx(db);
        // Another writer may have taken the accession number, name or batch reference since the
        // first test, so all three are tested again now that the transaction is open.
        if (const Clash c = clash(db, f, 0, true, newBatch); c != Clash::None) {
            tx.rollback();
            return refuseClash(prompter, c);
        }
        QVariantMap v = formValues(f, parts);
        v.insert(QStringLiteral("plantno"), f.plantno);
        v.insert(QStringLiteral("batchno"), newBatch ? insertBatch(db, f) : 0);
        // The number is drawn in the same transaction as the insert that uses it; drawn earlier,
        // it could be taken by another writer in the meantime.
        v.insert(QStringLiteral("specimenno"), nextSpecimenNo(db, f.plantno));
        o.recno = db.insert(QStringLiteral("specimen"), v);
        fromHoldingBed = addToAreaQuantity(db, f.plantno, f.grno, f.gnareacd, f.smnsqty);
        tx.commit();
    }
    o.saved = true;
    // The notice waits until after the commit, so it does not announce a move that failed to be
    // stored.
    if (fromHoldingBed)
        prompter.notice(kHoldingBedNotice, QStringLiteral("Information"), Icon::Question, 4000);
    if (f.showfrom == 0)
        prompter.message(
            QStringLiteral("This specimen has been added\n\nHowever, you should edit the record and "
                           "enter a value for From Season\nThe From Season is used to show plants in "
                           "Gardens information for previous years"),
            QStringLiteral("Information"), Icon::Information);
    return o;
}

// loaded holds what the form started from and decides what counts as changed; the row read again
// inside the transaction supplies the old place and quantity for the bookkeeping. All questions
// are asked before the transaction, so it does not stay open while the user thinks.
SaveOutcome changeSpecimen(const Session& s, Prompter& prompter, SpecimenForm& f,
                           const SpecimenLoaded& loaded)
{
    if (refuseReadOnly(s, prompter))
        return refused({});
    const db::Database& db = s.data();
    if (f.gardref.trimmed().isEmpty()) {
        prompter.warn(QStringLiteral("Accession No. cannot be blank\n    NO changes made"));
        return refused(QStringLiteral("GARDREF"));
    }
    // An unchanged name is not tested, so a specimen that already shares its name with another can
    // still be edited in other ways.
    const bool testName =
        !f.specimende.trimmed().isEmpty() && f.specimende.trimmed() != loaded.name.trimmed();
    if (const Clash c = clash(db, f, loaded.recno, testName, false); c != Clash::None)
        return refuseClash(prompter, c);
    if (!f.origincd) {
        prompter.warn(QStringLiteral("Origin is Invalid\n    NOT added"));
        return refused(QStringLiteral("ORIGSx"));
    }
    if (f.smnsqty == 0)
        f.smnsqty = 1;
    if (!seasonsPass(s, prompter, f))
        return refused(QStringLiteral("showFrom"));
    priceQuantities(f);

    // Only a specimen without a batch can start one here; for a specimen already in a batch, a
    // different reference text creates nothing.
    const bool newBatch = loaded.batchRecno == 0 && !f.batchref.trimmed().isEmpty();
    if (newBatch && batchRefInUse(db, f.batchref))
        return refuseClash(prompter, Clash::Batch);
    SaveOutcome o;
    // -1 means that the batch quantity stays as it is; the same value goes back to the caller in
    // batchQty.
    int raiseBatchTo = -1;
    if (loaded.batchRecno != 0) {
        // The sum still contains this specimen's old quantity, so that is taken off and the new
        // one added. With 12 in the batch, 4 loaded and 7 entered, the total is 12 - 4 + 7 = 15.
        const int total =
            db.scalar(QStringLiteral("SELECT coalesce(sum(smnsqty), 0) FROM specimen WHERE batchno = ? AND "
                                     "deleted = 0"),
                      {loaded.batchno})
                .toInt() -
            loaded.oqty + f.smnsqty;
        // The batch quantity is only ever raised here; a total below it asks nothing and changes
        // nothing.
        if (total > f.batchQty) {
            const QString q =
                QStringLiteral("If Changes are applied, Total Specimens will be %1\nBatch Quantity at "
                               "present is %2\nIf you continue the Batch Quantity will be increased "
                               "to%1\n\nDo you wish to continue?")
                    .arg(total)
                    .arg(f.batchQty);
            if (!prompter.askYesNo(q, QStringLiteral("Decision Required")))
                return refused({});
            raiseBatchTo = total;
        }
    }
    const AccessionFields parts = storedAccession(readAccessionStyle(db), f.accession);
    const bool moved = loaded.ogrno != f.grno || loaded.ognareacd != f.gnareacd;
    // Keeping the earlier place is asked before anything is written; an
    // earlier "no location" is nothing to keep.
    const bool keepHistory =
        moved && loaded.ogrno != 0 &&
        prompter.askYesNo(
            QStringLiteral("Location has changed\n\nMarrowby can archive the details of this "
                           "specimen in its previous location\n\nDo you wish to create a History "
                           "record for this Specimen?"),
            QStringLiteral("Confirmation required"));
    {
        db::Transaction tx(db);
        if (const Clash c = clash(db, f, loaded.recno, testName, newBatch); c != Clash::None) {
            tx.rollback();
            return refuseClash(prompter, c);
        }
        // Read before the update below, since the old place, quantity and seasons can't be had
        // from the row afterwards. It also shows whether the specimen was deleted while the form
        // was open.
        const auto stored = readSpecimen(db, loaded.recno);
        if (!stored) {
            tx.rollback();
            prompter.warn(QStringLiteral("This specimen is no longer in the database\n    NO changes made"));
            return refused({});
        }
        // Stays 0 for a specimen that has no batch and gets none.
        qint64 batchno = 0;
        if (newBatch)
            batchno = insertBatch(db, f);
        else if (loaded.batchRecno != 0)
            batchno = loaded.batchno;
        if (raiseBatchTo >= 0)
            db.update(QStringLiteral("batches"), loaded.batchRecno,
                      {{QStringLiteral("batchqty"), raiseBatchTo}});
        QVariantMap v = formValues(f, parts);
        v.insert(QStringLiteral("batchno"), batchno);
        db.update(QStringLiteral("specimen"), loaded.recno, v);
        // A specimen stored without a place was not counted in an area, so there is nothing to
        // take off and its quantity is simply added.
        if (stored->grno == 0) {
            addToAreaQuantity(db, f.plantno, f.grno, f.gnareacd, f.smnsqty);
        } else if (!moved) {
            followQuantity(db, f.plantno, f.grno, f.gnareacd, stored->smnsqty, f.smnsqty);
        } else {
            // The old area loses the stored quantity and the new one gains the entered quantity.
            // Moving a specimen stored with 5 and now entered as 6 takes 5 from the old area and
            // adds 6 to the new.
            takeFromAreaQuantity(db, f.plantno, stored->grno, stored->gnareacd, stored->smnsqty);
            addToAreaQuantity(db, f.plantno, f.grno, f.gnareacd, f.smnsqty);
        }
        if (keepHistory) {
            // The history row describes the earlier place, so it takes its place and seasons from
            // the stored row and not from the form, which already holds the new ones.
            db.insert(QStringLiteral("spechist"), {{QStringLiteral("plantno"), f.plantno},
                                                   {QStringLiteral("specimenno"), stored->specimenno},
                                                   {QStringLiteral("grno"), stored->grno},
                                                   {QStringLiteral("gnareacd"), stored->gnareacd},
                                                   {QStringLiteral("showfrom"), stored->showfrom},
                                                   {QStringLiteral("showto"), stored->showto}});
        } else if (!moved && loaded.histRecno != 0) {
            // Edited history seasons are written only when the place is unchanged and a history
            // row was loaded. A move without archiving leaves the existing history row as it was.
            db.update(QStringLiteral("spechist"), loaded.histRecno,
                      {{QStringLiteral("showfrom"), f.histFrom}, {QStringLiteral("showto"), f.histTo}});
        }
        tx.commit();
    }
    o.saved = true;
    o.recno = loaded.recno;
    o.historyAdded = keepHistory;
    o.batchQty = raiseBatchTo;
    return o;
}

// Kept apart from changeSpecimen, so the caller decides when to show these messages; it passes on
// the outcome and the first season that was saved.
void changedMessages(Prompter& prompter, const SaveOutcome& o, int showfrom)
{
    if (showfrom == 0)
        prompter.message(
            QStringLiteral("Changes have been saved\n\nHowever, you should edit the record and enter a "
                           "value for First Season\nThe First Season value is used to show plants in "
                           "Gardens information for previous years"),
            QStringLiteral("Information"), Icon::Information);
    if (o.historyAdded)
        prompter.message(
            QStringLiteral("Edit the First season (if necessary) for:\n\na) The \"IN THIS "
                           "LOCATION\"\n\n-AND-\n\nThe First and Last seasons for:\nb) the \"IN "
                           "PREVIOUS LOCATION\" (now a History record)\n\nThis is required to allow "
                           "Current and History information to be displayed properly for previous "
                           "years"),
            QStringLiteral("Important Task"), Icon::Information);
}

// Opens no transaction of its own, so the caller must hold one around it, as deleteSpecimen does,
// or a failure part way could leave the tables out of step. A row that is absent or already
// deleted is passed over silently. Specimens split from this one keep their parentno, and
// specimenChain ends its walk there because it reads live rows only.
void deleteSpecimenRows(const db::Database& db, qint64 recno)
{
    // Read first, because readSpecimen no longer finds the row once it is marked, and the place,
    // quantity and batch are needed below.
    const auto row = readSpecimen(db, recno);
    if (!row)
        return;
    const qint64 plantno = row->plantno;
    const qint64 no = row->specimenno;
    // This must come before the batch test, or the specimen itself would count as a live member
    // and its batch would never be marked.
    db.markDeleted(QStringLiteral("specimen"), recno);
    takeFromAreaQuantity(db, plantno, row->grno, row->gnareacd, row->smnsqty);
    // A batch goes, along with its taskbtch rows, when its last live specimen does; with one other
    // live specimen left it stays.
    if (row->batchno != 0 &&
        !db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM specimen WHERE batchno = ? AND deleted = 0)"),
                   {row->batchno})
             .toBool()) {
        markWhere(db, QStringLiteral("batches"), QStringLiteral("batchno = ?"), {row->batchno});
        markWhere(db, QStringLiteral("taskbtch"), QStringLiteral("batchno = ?"), {row->batchno});
    }
    // Every event of the specimen, those already deleted included: its
    // multiple pots go, and a fill no live event of another specimen uses
    // goes with its photos.
    markWhere(
        db, QStringLiteral("multipot"),
        QStringLiteral("multino IN (SELECT multino FROM spevents WHERE plantno = ? AND specimenno = ? AND "
                       "multino > 0)"),
        {plantno, no});
    // A database may lack either table, so each is looked for before any statement names it.
    const bool potfills = db.tableExists(QStringLiteral("potfills"));
    const bool potpics = db.tableExists(QStringLiteral("potpics"));
    if (potfills || potpics) {
        // The numbered placeholders let two values serve all four places. A fill that a live event
        // of another specimen also uses is not selected, so it keeps its rows. The order potcd,
        // potno, fillno must match byFill, since each result row is passed on as its parameters.
        const QVector<QVariantList> fills = db.rows(
            QStringLiteral("SELECT DISTINCT potcd, potno, fillno FROM spevents f WHERE plantno = ?1 AND "
                           "specimenno = ?2 AND potcd > 0 AND NOT EXISTS (SELECT 1 FROM spevents o WHERE "
                           "o.potcd = f.potcd AND o.potno = f.potno AND o.fillno = f.fillno AND "
                           "o.deleted = 0 AND NOT (o.plantno = ?1 AND o.specimenno = ?2))"),
            {plantno, no});
        const QString byFill = QStringLiteral("potcd = ? AND potno = ? AND fillno = ?");
        for (const QVariantList& fill : fills) {
            if (potfills)
                markWhere(db, QStringLiteral("potfills"), byFill, fill);
            if (potpics)
                markWhere(db, QStringLiteral("potpics"), byFill, fill);
        }
    }
    markWhere(db, QStringLiteral("spevents"), QStringLiteral("plantno = ? AND specimenno = ?"),
              {plantno, no});
    markWhere(db, QStringLiteral("tasktodo"), QStringLiteral("plantno = ? AND specimenno = ?"),
              {plantno, no});
}

SaveOutcome deleteSpecimen(const Session& s, Prompter& prompter, const SpecimenLoaded& loaded)
{
    if (refuseReadOnly(s, prompter))
        return refused({});
    // A No ends here with an empty focus, before a transaction is opened.
    if (!prompter.askYesNo(QStringLiteral("Do you wish to delete this Specimen?"),
                           QStringLiteral("Confirmation required")))
        return refused({});
    const db::Database& db = s.data();
    {
        // One transaction spans all the tables, so the specimen, its events and the area quantity
        // are committed together.
        db::Transaction tx(db);
        deleteSpecimenRows(db, loaded.recno);
        tx.commit();
    }
    prompter.message(QStringLiteral("This specimen has been Deleted"), QStringLiteral("Information"),
                     Icon::Information);
    SaveOutcome o;
    o.saved = true;
    o.recno = loaded.recno;
    return o;
}

} // namespace mb::specimens
