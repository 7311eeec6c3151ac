/*
 * Deletes one plant and the rows that hang on it, after telling the user what will go. deletePlant
 * refuses in a read-only session, reads the facts with deleteFacts, puts the text of
 * deleteQuestion to the user, and on Yes hands the same facts to deleteCascade. The cascade writes
 * inside one transaction and mostly sets deleted = 1 on live rows, so a step that finds its rows
 * through another table must run before that table is marked. Genus and species rows go only when
 * the facts say that this is their last plant.
 */
#include "taxonomy/PlantDelete.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photostore/PhotoUsage.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "taxonomy/Removals.h"
#include "taxonomy/RenamePlant.h"
#include "taxonomy/RenameSave.h"

#include <QStringList>

namespace mb::taxonomy {

namespace {

// Table and condition are spliced into the SQL as text, while the values are bound in the order of
// the question marks. The condition follows an AND, so one with a top-level OR would need its own
// parentheses.
bool any(const db::Database& db, const QString& table, const QString& where, const QVariantList& params)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE deleted = 0 AND %2)").arg(table, where),
                params)
        .toBool();
}

// Sets the flag instead of removing rows. Once a table is marked, a later subquery on its live
// rows no longer finds this plant's rows.
void markWhere(const db::Database& db, const QString& table, const QString& where, const QVariantList& params)
{
    db.exec(QStringLiteral("UPDATE \"%1\" SET deleted = 1 WHERE deleted = 0 AND %2").arg(table, where),
            params);
}

// A table of older features that may or may not be in the database: its
// rows of the plant go when it is there; nothing happens when it is not.
void clearOptional(const db::Database& db, const QString& table, qint64 plantno)
{
    // The plantno column is checked as well, since the statements below filter on it and would
    // fail without it.
    if (!db.tableExists(table) || !db.hasField(table, QStringLiteral("plantno")))
        return;
    // A table without a deleted column has no flag to set, so its rows are removed for good.
    if (db.hasField(table, QStringLiteral("deleted")))
        markWhere(db, table, QStringLiteral("plantno = ?"), {plantno});
    else
        db.exec(QStringLiteral("DELETE FROM \"%1\" WHERE plantno = ?").arg(table), {plantno});
}

// The fillings only this plant's events use, with their container photos,
// and the multiple-pot placings of its events. The plant's fillings are found
// through its events, and each is looked up by its own key.
void clearContainers(const db::Database& db, qint64 plantno)
{
    struct Filling {
        qint64 potcd, potno, fillno;
    };
    QVector<Filling> fillings;
    // DISTINCT gives a filling once however many events name it. The list is read in full before
    // any row is marked.
    db::Statement st = db.prepare(QStringLiteral("SELECT DISTINCT potcd, potno, fillno FROM spevents WHERE "
                                                 "plantno = ? AND deleted = 0 AND potcd > 0"));
    st.bind(1, plantno);
    while (st.next())
        fillings.append(Filling{st.integer(0), st.integer(1), st.integer(2)});
    st.reset();
    const bool potfills = db.tableExists(QStringLiteral("potfills"));
    const bool potpics = db.tableExists(QStringLiteral("potpics"));
    const QString byFilling = QStringLiteral("potcd = ? AND potno = ? AND fillno = ?");
    for (const Filling& f : fillings) {
        const QVariantList key{f.potcd, f.potno, f.fillno};
        // A filling stays when a live event of another plant names the same three numbers. If
        // plants 7 and 9 both use 3, 1, 2, deleting plant 7 leaves that filling and its photos; a
        // filling 3, 1, 4 that only plant 7 uses is marked.
        const bool shared =
            db.scalar(
                  QStringLiteral("SELECT EXISTS (SELECT 1 FROM spevents WHERE potcd = ? AND potno = ? AND "
                                 "fillno = ? AND deleted = 0 AND plantno <> ?)"),
                  {f.potcd, f.potno, f.fillno, plantno})
                .toBool();
        if (shared)
            continue;
        if (potfills)
            markWhere(db, QStringLiteral("potfills"), byFilling, key);
        if (potpics)
            markWhere(db, QStringLiteral("potpics"), byFilling, key);
    }
    markWhere(db, QStringLiteral("multipot"),
              QStringLiteral("multino IN (SELECT multino FROM spevents WHERE plantno = ? AND deleted = 0 AND "
                             "multino > 0)"),
              {plantno});
    // Must stay last: the list of fillings and the multipot subquery above both read the live rows
    // of this table.
    markWhere(db, QStringLiteral("spevents"), QStringLiteral("plantno = ?"), {plantno});
}

void clearPhotos(const db::Database& db, qint64 plantno)
{
    // The photo numbers are gathered first, because the rows that name them are marked below and
    // would no longer match. UNION drops repeats, so a photo named in both tables comes once.
    QVector<qint64> picnos;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT picno FROM picdets WHERE plantno = ?1 AND deleted = 0 UNION "
                                  "SELECT picno FROM plantpic WHERE plantno = ?1 AND deleted = 0"));
    st.bind(1, plantno);
    while (st.next())
        picnos.append(st.integer(0));
    st.reset();
    markWhere(db, QStringLiteral("picdets"), QStringLiteral("plantno = ?"), {plantno});
    markWhere(db, QStringLiteral("plantpic"), QStringLiteral("plantno = ?"), {plantno});
    // A photo row goes only when nothing else names it; no file is touched.
    const QHash<qint64, photostore::PhotoUsage> usage = photostore::testPHDSusage(db, picnos);
    for (auto it = usage.begin(); it != usage.end(); ++it)
        if (it->deletable())
            markWhere(db, QStringLiteral("picheads"), QStringLiteral("picno = ?"), {it.key()});
}

} // namespace

// Built at the first call and then shared by reference. deleteCascade spells the same seven names
// out itself, so a new table has to be added there too before a delete clears it.
const QStringList& optionalPlantTables()
{
    static const QStringList tables{QStringLiteral("catplts"),  QStringLiteral("catoplts"),
                                    QStringLiteral("LABLDETS"), QStringLiteral("OPENDAYP"),
                                    QStringLiteral("PHOPAGED"), QStringLiteral("WSLPICS"),
                                    QStringLiteral("wsurls")};
    return tables;
}

// Reads without writing. The result is a snapshot: deleteCascade later acts on plantcount,
// oneOldSC and hasdivs as they were found here.
std::optional<DeleteFacts> deleteFacts(const db::Database& db, qint64 plantno)
{
    const auto plant = readRenamePlant(db, plantno);
    if (!plant)
        return std::nullopt;
    DeleteFacts f;
    f.recno = plant->recno;
    f.plantno = plantno;
    f.genuscd = plant->genuscd;
    f.speciescd = plant->speciescd;
    f.plantcount = plant->plantcount;
    f.oneOldSC = plant->oneOldSC;
    f.hasdivs = plant->hasdivs;
    f.hasPlantNotes = !plant->pknowledg.trimmed().isEmpty();
    const QVariantList p{plantno};
    f.hasREVUS = any(db, QStringLiteral("reviews"), QStringLiteral("plantno = ?"), p);
    f.hasEVENTS = any(db, QStringLiteral("spevents"), QStringLiteral("plantno = ?"), p);
    f.hasTASKS = any(db, QStringLiteral("tasks"), QStringLiteral("plantno = ?"), p);
    // A genus row whose notes are empty or blank gives false, and the question then says that it
    // has no Genus data.
    f.hasgendata = any(db, QStringLiteral("gendata"), QStringLiteral("genuscd = ? AND trim(genusrem) <> ''"),
                       {f.genuscd});
    f.hasspdata = any(db, QStringLiteral("specdata"),
                      QStringLiteral("genuscd = ? AND speciescd = ? AND trim(spknowledg) <> ''"),
                      {f.genuscd, f.speciescd});
    f.haspecimen = any(db, QStringLiteral("specimen"), QStringLiteral("plantno = ?"), p);
    f.isincatalogs = any(db, QStringLiteral("catalogs"), QStringLiteral("plantno = ?"), p);
    return f;
}

// Builds the text from its arguments alone. With plantcount 1 and oneOldSC true both the genus and
// the species paragraph appear; with plantcount 3 and oneOldSC true only the species one does. The
// closing lines are added whatever was found.
QString deleteQuestion(const DeleteFacts& f, const UsageFlags& u)
{
    const QString blank = QStringLiteral("\n\n");
    const QString br = QStringLiteral("\n");
    QString q = QStringLiteral("Do you wish to delete this record?");
    if (f.hasPlantNotes)
        q += blank + QStringLiteral("The plant has Plant data. It will be deleted");
    if (f.plantcount == 1) {
        q += blank + QStringLiteral("This is the last plant in this Genus.");
        if (f.hasdivs)
            q += br + QStringLiteral("The GENUS has Divisions. They will be deleted");
        q += br + (f.hasgendata ? QStringLiteral("The GENUS record contains Genus data. It will be deleted")
                                : QStringLiteral("The GENUS record (has no Genus data) will be deleted"));
    }
    if (f.oneOldSC) {
        q += blank + QStringLiteral("This is the last plant of this species in the Genus.");
        q +=
            br + (f.hasspdata ? QStringLiteral("The SPECIES record contains Species data. It will be deleted")
                              : QStringLiteral("The SPECIES record (has no Species data) will be deleted"));
    }
    if (f.hasREVUS)
        q += blank + QStringLiteral("REVIEW(s) exist and will be deleted");
    if (f.hasTASKS)
        q += blank + QStringLiteral("TASK(s) exist and will be deleted");
    if (f.hasEVENTS)
        q += blank + QStringLiteral("EVENT(s) exist and will be deleted");
    if (u.haslpics)
        q += blank + QStringLiteral("Linked PHOTO references exist.") + br +
             QStringLiteral("The photo references will be deleted. The actual photos will NOT be deleted");
    if (u.hasepics)
        q += blank + QStringLiteral("Embedded PHOTO references exist.") + br +
             QStringLiteral("The Embedded references AND THE EMBEDDED PHOTOS will be deleted");
    if (u.hasarts)
        q += blank + QStringLiteral("ARTICLE references exist and will be deleted");
    if (u.hasgard)
        q += blank + QStringLiteral("GARDEN AREA references exist and will be deleted");
    if (f.haspecimen)
        q += blank + QStringLiteral("SPECIMEN(s) exist and will be deleted");
    if (f.isincatalogs)
        q += blank + QStringLiteral("Supplier CATALOG references exist and will be deleted");
    q += blank + QStringLiteral("Any Culture/Property references will be deleted");
    q += blank + QStringLiteral("Any Plant care references will be deleted");
    q += blank + QStringLiteral("Do you wish to continue?");
    return q;
}

// Looks up only the plant's row again and takes the other facts as given, so they must still hold
// when it runs.
bool deleteCascade(const Session& s, const DeleteFacts& f, bool* genusRowMissing)
{
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // The plant may have gone while the question was open. Without a row the value is invalid, and
    // the cascade ends before its first write.
    const QVariant recno = db.scalar(
        QStringLiteral("SELECT recno FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
        {f.plantno});
    if (!recno.isValid())
        return false; // rolled back: nothing was written
    const QVariantList p{f.plantno};
    const QString byPlant = QStringLiteral("plantno = ?");

    clearPhotos(db, f.plantno);
    markWhere(db, QStringLiteral("artap1"), byPlant, p);
    // Batches are reached through the plant's live specimens, so they must be marked before the
    // specimens are. Blank batch references are left out and so select no batch.
    markWhere(db, QStringLiteral("batches"),
              QStringLiteral("upper_batchref IN (SELECT mupper(batchref) FROM specimen WHERE plantno = ? AND "
                             "deleted = 0 AND trim(batchref) <> '')"),
              p);
    markWhere(db, QStringLiteral("specimen"), byPlant, p);
    markWhere(db, QStringLiteral("catalogs"), byPlant, p);
    markWhere(db, QStringLiteral("plants"), byPlant, p);

    MoveCodes codes;
    codes.plantno = f.plantno;
    codes.genuscd = f.genuscd;
    codes.speciescd = f.speciescd;
    codes.oneOldGC = f.plantcount == 1;
    removeCareMonths(db, codes, {.plant = true});
    removeGrades(db, codes, {.plant = true});
    // Shared rows go by level. With plantcount 1 the genus and species rows are cleared; with
    // plantcount 3 and oneOldSC true only the species ones; otherwise neither, because other
    // plants still use them.
    if (f.plantcount == 1) {
        // Checked before the row is marked, since afterwards no live row would be found in any
        // case. A genus without a row does not stop the cascade.
        const bool had = any(db, QStringLiteral("gendata"), QStringLiteral("genuscd = ?"), {f.genuscd});
        if (genusRowMissing)
            *genusRowMissing = !had;
        markWhere(db, QStringLiteral("gendata"), QStringLiteral("genuscd = ?"), {f.genuscd});
        if (f.hasdivs)
            removeDivisions(db, f.genuscd);
        removeSpeciesNotes(db, f.genuscd, f.speciescd, true);
        removeCareMonths(db, codes, {.genus = true, .species = true});
        removeGrades(db, codes, {.genus = true, .species = true});
        removeCareNotes(db, f.genuscd);
        removeConditionNotes(db, f.genuscd);
    } else if (f.oneOldSC) {
        removeSpeciesNotes(db, f.genuscd, f.speciescd, false);
        removeCareMonths(db, codes, {.species = true});
        removeGrades(db, codes, {.species = true});
    }

    markWhere(db, QStringLiteral("gardens"), byPlant, p);
    markWhere(db, QStringLiteral("tasks"), byPlant, p);
    for (const QString& t : {QStringLiteral("catplts"), QStringLiteral("catoplts")})
        clearOptional(db, t, f.plantno);
    markWhere(db, QStringLiteral("labldata"), byPlant, p);
    for (const QString& t :
         {QStringLiteral("LABLDETS"), QStringLiteral("OPENDAYP"), QStringLiteral("PHOPAGED")})
        clearOptional(db, t, f.plantno);
    if (s.dbversion > 2)
        markWhere(db, QStringLiteral("reviews"), byPlant, p);
    clearContainers(db, f.plantno);
    markWhere(db, QStringLiteral("taskbtch"), byPlant, p);
    markWhere(db, QStringLiteral("tasktodo"), byPlant, p);
    markWhere(db, QStringLiteral("wsgapics"), byPlant, p);
    for (const QString& t : {QStringLiteral("WSLPICS"), QStringLiteral("wsurls")})
        clearOptional(db, t, f.plantno);
    // The writes become final together here; a return above this line leaves the database as it
    // was.
    tx.commit();
    return true;
}

// ReadOnly and NotFound come back before the question, Cancelled from it, Vanished and Deleted
// after the cascade. NotFound is returned without a message from this method.
DeleteEnd deletePlant(const Session& s, Prompter& prompter, qint64 plantno, const UsageFlags& usage,
                      PlantTrace* trace)
{
    if (refuseReadOnly(s, prompter))
        return DeleteEnd::ReadOnly;
    const auto facts = deleteFacts(s.data(), plantno);
    if (!facts)
        return DeleteEnd::NotFound;
    if (prompter.ask(deleteQuestion(*facts, usage), QStringLiteral("Confirmation required"), Icon::Question,
                     Buttons::YesNo, Answer::No) != Answer::Yes) {
        prompter.message(QStringLiteral("Plant was NOT deleted"), QStringLiteral("Operation cancelled"),
                         Icon::Exclamation);
        return DeleteEnd::Cancelled;
    }
    // Clearing the pointer here lets both trace calls below test for null alone.
    if (!s.devmode)
        trace = nullptr;
    if (trace)
        trace->tracePlant(s.data(), plantno, true, QStringLiteral("Before"));
    bool genusRowMissing = false;
    // False means that the plant was there for the question but gone when the cascade looked
    // again. A trace begun above then gets no closing entry.
    if (!deleteCascade(s, *facts, &genusRowMissing)) {
        prompter.notice(QStringLiteral("ERROR:- Original record not found. NOT changed"),
                        QStringLiteral("Warning"), Icon::Exclamation, 2000);
        return DeleteEnd::Vanished;
    }
    // The deletion is already committed, so this only informs and the result is still Deleted.
    if (genusRowMissing)
        prompter.message(QStringLiteral("ERROR:- GENDATA record not found. Press a key to continue"),
                         QStringLiteral("Warning"), Icon::Exclamation);
    if (trace)
        trace->tracePlant(s.data(), plantno, false, QStringLiteral("end "));
    prompter.message(QStringLiteral("Plant has been Deleted"), QStringLiteral("Information"),
                     Icon::Exclamation);
    return DeleteEnd::Deleted;
}

} // namespace mb::taxonomy
