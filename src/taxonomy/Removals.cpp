/*
 * Marks the rows a renamed plant leaves behind as deleted, moves or fits divisions, and carries
 * species notes from one species of a genus to another. Removal sets the deleted flag through one
 * shared helper, so rows stay in their tables. The notes carry has two halves: planNotesCarry
 * reads and decides, applyNotesCarry writes, and between them the caller fills in the merged text
 * when a merge is called for. Both halves rest on speciesRow, which tells a missing row from a row
 * with empty notes.
 */
#include "taxonomy/Removals.h"

#include "plantdata/PlantNotes.h"
#include "platform/db/Database.h"

namespace mb::taxonomy {

namespace {

// Table and condition are spliced into the SQL text, while the values are bound. The condition
// follows an AND, so one containing OR would need its own parentheses to keep the deleted test in
// force.
void markWhere(const db::Database& db, const QString& table, const QString& where, const QVariantList& params)
{
    db.exec(QStringLiteral("UPDATE %1 SET deleted = 1 WHERE deleted = 0 AND %2").arg(table, where), params);
}

// The three scopes are independent and may overlap. With species and genus both set, the genus
// pass meets only the rows the species pass left live. The old codes are used, so rows already
// re-homed to another genus code are out of reach of the species and genus passes.
void zzCulture(const db::Database& db, const QString& table, const MoveCodes& c, CultureScope scope)
{
    if (scope.plant)
        markWhere(db, table, QStringLiteral("plantno = ?"), {c.plantno});
    if (scope.species)
        markWhere(db, table, QStringLiteral("genuscd = ? AND speciescd = ?"), {c.genuscd, c.speciescd});
    if (scope.genus)
        markWhere(db, table, QStringLiteral("genuscd = ?"), {c.genuscd});
}

} // namespace

// With wholeGenus set, speciescd is ignored.
void removeSpeciesNotes(const db::Database& db, qint64 genuscd, qint64 speciescd, bool wholeGenus)
{
    if (wholeGenus)
        markWhere(db, QStringLiteral("specdata"), QStringLiteral("genuscd = ?"), {genuscd});
    else
        markWhere(db, QStringLiteral("specdata"), QStringLiteral("genuscd = ? AND speciescd = ?"),
                  {genuscd, speciescd});
}

void removeDivisions(const db::Database& db, qint64 genuscd)
{
    markWhere(db, QStringLiteral("genstru"), QStringLiteral("genuscd = ?"), {genuscd});
}

void removeCareMonths(const db::Database& db, const MoveCodes& codes, CultureScope scope)
{
    zzCulture(db, QStringLiteral("careplan"), codes, scope);
}

void removeGrades(const db::Database& db, const MoveCodes& codes, CultureScope scope)
{
    zzCulture(db, QStringLiteral("plprefs"), codes, scope);
}

void removeCareNotes(const db::Database& db, qint64 genuscd)
{
    markWhere(db, QStringLiteral("cultdata"), QStringLiteral("genuscd = ?"), {genuscd});
}

void removeConditionNotes(const db::Database& db, qint64 genuscd)
{
    markWhere(db, QStringLiteral("conddata"), QStringLiteral("genuscd = ?"), {genuscd});
}

// Only the genus code of each division changes. Its own code stays, so a plant carrying that
// division code still finds it once the plant has the new genus code too.
void moveDivisionsToGenus(const db::Database& db, qint64 genuscd, qint64 ngenuscd)
{
    db.exec(QStringLiteral("UPDATE genstru SET genuscd = ? WHERE genuscd = ? AND deleted = 0"),
            {ngenuscd, genuscd});
}

// Needs the counts taken at the destination. Alone in its species, the plant has no neighbour to
// follow and keeps its code. Otherwise a plant in division 3 whose new species sits in division 5
// is written as 5 and gives true; with newDivCd 3 nothing is written.
bool moveToSpeciesDivision(const db::Database& db, qint64 recno, qint64 divcd, const Destination& dest)
{
    if (dest.oneNewSC || dest.newDivCd == divcd)
        return false;
    db.update(QStringLiteral("plants"), recno, {{QStringLiteral("divcd"), dest.newDivCd}});
    return true;
}

QString divisionChangedMessage()
{
    return QStringLiteral("The Division Code was changed for this plant\n\n"
                          "Reason:- You changed the Plant to a new Species\n"
                          "The new species belongs to a different Division\n"
                          "All plants in a SPECIES must belong to the same division\n"
                          "If you know of an instance where this is NOT the case please\n"
                          "contact us through ") +
           QLatin1String(plantdata::kSupportWebAddress);
}

// The plant in edit may still carry code 1 when this runs, so its own record is left out of the
// test.
bool blankSpeciesStillUsed(const db::Database& db, qint64 genuscd, qint64 exceptRecno)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM plants WHERE genuscd = ? AND speciescd = 1 AND "
                               "deleted = 0 AND recno <> ?)"),
                {genuscd, exceptRecno})
        .toBool();
}

QString unusedSpeciesQuestion(const QString& genus, const QString& species)
{
    return QStringLiteral("Genus:- ") + genus.trimmed() + QStringLiteral("\nSpecies:- ") + species.trimmed() +
           QStringLiteral(
               "\n\nSPECIES is no longer in use\n\nDo you wish to delete it from your database (Yes "
               "recommended)");
}

// Should a species have several live rows, the lowest recno is the one read, and so also the one
// writeSpeciesNotes updates.
std::optional<SpeciesNotes> speciesRow(const db::Database& db, qint64 genuscd, qint64 speciescd)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, spknowledg FROM specdata WHERE genuscd = ? AND "
                                  "speciescd = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, genuscd).bind(2, speciescd);
    if (!st.next())
        return std::nullopt;
    return SpeciesNotes{st.integer(0), st.text(1)};
}

// An existing row keeps its stored species name; the name given here is used just for a new row.
bool writeSpeciesNotes(const db::Database& db, qint64 genuscd, qint64 speciescd, const QString& name,
                       const QString& notes)
{
    if (const auto row = speciesRow(db, genuscd, speciescd)) {
        db.update(QStringLiteral("specdata"), row->recno, {{QStringLiteral("spknowledg"), notes}});
        return false;
    }
    db.insert(QStringLiteral("specdata"), {{QStringLiteral("genuscd"), genuscd},
                                           {QStringLiteral("speciescd"), speciescd},
                                           {QStringLiteral("species"), name},
                                           {QStringLiteral("spknowledg"), notes}});
    return true;
}

// The plant must still carry its old code here, or it would count as a user of the new species.
// Example: species 4 has notes and species 7 has a row without notes. With no plant in 7 the plan
// is Copy; with one plant there it is Merge. A new species without a row also gives Merge.
NotesCarry planNotesCarry(const db::Database& db, qint64 genuscd, qint64 speciescd, qint64 nspeciescd)
{
    NotesCarry carry;
    const auto old = speciesRow(db, genuscd, speciescd);
    if (!old) {
        carry.action = NotesCarry::Action::AddEmptyOld;
        return carry;
    }
    // Notes of blanks alone count as none, and the default action Nothing is returned.
    if (old->notes.trimmed().isEmpty())
        return carry;
    const bool used = db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM plants WHERE genuscd = ? AND "
                                               "speciescd = ? AND deleted = 0)"),
                                {genuscd, nspeciescd})
                          .toBool();
    const auto dest = speciesRow(db, genuscd, nspeciescd);
    if (!used && dest && dest->notes.trimmed().isEmpty()) {
        carry.action = NotesCarry::Action::Copy;
        carry.notes = old->notes;
    } else {
        carry.action = NotesCarry::Action::Merge;
    }
    return carry;
}

// True means a row was added for the new species. The empty row made for the old species gives
// false, so the caller does not announce it.
bool applyNotesCarry(const db::Database& db, qint64 genuscd, qint64 speciescd, qint64 nspeciescd,
                     const QString& newSpecies, const NotesCarry& carry)
{
    switch (carry.action) {
    case NotesCarry::Action::Nothing:
        return false;
    case NotesCarry::Action::AddEmptyOld:
        db.insert(QStringLiteral("specdata"),
                  {{QStringLiteral("genuscd"), genuscd}, {QStringLiteral("speciescd"), speciescd}});
        return false;
    case NotesCarry::Action::Copy:
    case NotesCarry::Action::Merge:
        return writeSpeciesNotes(db, genuscd, nspeciescd, newSpecies, carry.notes);
    }
    return false;
}

} // namespace mb::taxonomy
