#pragma once

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// The species of one genus: the picker's list and the editor's add, change
// and delete. Code 1 is the blank species (N/A); the rows of the genus'
// division codes are the divisions' notes rows, not species.
namespace mb::taxonomy {

struct SpeciesLine {
    QString text;
    qint64 code = 0;
    bool hybrid = false;
};

// The list of the picker: species in name order, each hybrid one after its
// mark, then "N/A " (trailing blank); a genus without species has "N/A" alone.
QVector<SpeciesLine> speciesList(const db::Database& db, qint64 genuscd);

struct SpeciesRow {
    qint64 recno = 0;
    QString species;
    QString hybridSP;
    QString group;
};
std::optional<SpeciesRow> readSpecies(const db::Database& db, qint64 genuscd, qint64 speciescd);

// Adds the genus' blank species row when it has none; true when it was added.
bool ensureBlankSpecies(const db::Database& db, qint64 genuscd);

enum class SpeciesEdit {
    Done,
    ReadOnly,
    Blank,     // no name
    NoType,    // no plant type chosen
    Exists,    // another row of the genus has the name
    Missing,   // the row is gone
    HasPlants, // plants still have the species
};

// The editor's species box: small letters, one blank kept while the cursor
// stands after the text, a leading "x " turned into the hybrid mark; the
// cursor stays at the same distance from the end.
struct EditorTyping {
    QString text;
    int cursor = 0;
    bool hybrid = false;
};
EditorTyping tidyEditorSpecies(const QString& text, int cursor);

// Adds a species under a new code (above every code used, deleted rows'
// too), with default sizes from `defaults` (field names of specdata).
struct AddedSpecies {
    SpeciesEdit outcome = SpeciesEdit::Done;
    qint64 code = 0;
};
AddedSpecies addSpecies(const db::Database& db, qint64 genuscd, const QString& name, const QString& hybridSP,
                        const QString& group, const QVariantMap& defaults);

// Renames the species `code` (row `recno` when the editor opened) and every
// plant of the genus with that code; one transaction.
SpeciesEdit changeSpecies(const db::Database& db, qint64 genuscd, qint64 code, qint64 recno,
                          const QString& name, const QString& hybridSP, const QString& group);

// Refused while plants have the species; the row is marked deleted.
SpeciesEdit deleteSpecies(const db::Database& db, qint64 genuscd, qint64 code);

// The fields of specdata a new species takes from the plant in hand.
const QStringList& speciesDefaultFields();

} // namespace mb::taxonomy
