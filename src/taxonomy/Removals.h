#pragma once

#include "taxonomy/Rehome.h"

#include <QString>

namespace mb::db {
class Database;
}

// Removing what a plant leaves behind in its old genus or species, and the
// division moves of a rename. Every function writes inside the caller's
// transaction and passes over rows already marked deleted.
namespace mb::taxonomy {

// Every species row of the genus (named, blank and division notes rows), or
// only the row of `speciescd`.
void removeSpeciesNotes(const db::Database& db, qint64 genuscd, qint64 speciescd,
                        bool wholeGenus); // zzspecdata
// Every division of the genus.
void removeDivisions(const db::Database& db, qint64 genuscd); // zzgenstru

// Which care months or grades go: the plant's own, every row of the
// species, every row of the genus, at whatever level.
struct CultureScope {
    bool genus = false;
    bool species = false;
    bool plant = false;
};
void removeCareMonths(const db::Database& db, const MoveCodes& codes, CultureScope scope); // zzcareplan
void removeGrades(const db::Database& db, const MoveCodes& codes, CultureScope scope);     // zzplprefs
// The genus' care-activity and condition notes.
void removeCareNotes(const db::Database& db, qint64 genuscd);      // zzcultdata
void removeConditionNotes(const db::Database& db, qint64 genuscd); // zzconddata

// Gives every division of the old genus the new genus code.
void moveDivisionsToGenus(const db::Database& db, qint64 genuscd, qint64 ngenuscd); // genstruchg

// The plant takes the division of its new species: true when its division
// code changed (the caller then shows divisionChangedMessage()).
bool moveToSpeciesDivision(const db::Database& db, qint64 recno, qint64 divcd,
                           const Destination& dest); // divchanges
QString divisionChangedMessage();

// Whether the old species row stays in use once the plant has left it: for
// the blank species, whether another plant of the genus has code 1.
bool blankSpeciesStillUsed(const db::Database& db, qint64 genuscd, qint64 exceptRecno);
QString unusedSpeciesQuestion(const QString& genus, const QString& species);

// How the old species' notes reach the new species of the same genus.
struct NotesCarry {
    enum class Action {
        Nothing,     // the old species has no notes
        AddEmptyOld, // the old species has no row: one is made, with no notes
        Copy,        // the new species is unused and has no notes: the old notes go there
        Merge,       // the merge screen decides (its text in `notes`)
    };
    Action action = Action::Nothing;
    QString notes; // Copy: the old notes; Merge: the accepted notes
};
// Decides without writing; Merge is returned with empty notes for the caller
// to fill from the merge screen.
NotesCarry planNotesCarry(const db::Database& db, qint64 genuscd, qint64 speciescd, qint64 nspeciescd);
// Writes the carry. A Merge into a species without a row adds the row with
// `newSpecies` as its name and gives true (the caller tells the user).
bool applyNotesCarry(const db::Database& db, qint64 genuscd, qint64 speciescd, qint64 nspeciescd,
                     const QString& newSpecies, const NotesCarry& carry);

// The species row's record and notes; none when the genus has no such row.
struct SpeciesNotes {
    qint64 recno = 0;
    QString notes;
};
std::optional<SpeciesNotes> speciesRow(const db::Database& db, qint64 genuscd, qint64 speciescd);

// Writes accepted notes into the species row, adding it with `name` when
// the genus has none; true when the row was added.
bool writeSpeciesNotes(const db::Database& db, qint64 genuscd, qint64 speciescd, const QString& name,
                       const QString& notes);

} // namespace mb::taxonomy
