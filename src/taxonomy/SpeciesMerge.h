#pragma once

#include "taxonomy/RenameSave.h"

#include <QString>
#include <QStringList>

namespace mb::db {
class Database;
}

// What the species-notes merge screen shows: the plants of the old and the
// new species side by side and both notes. The screen writes nothing; the
// save that opened it writes the accepted notes.
namespace mb::taxonomy {

struct SpeciesMergeView {
    QString genus;         // the old genus
    QStringList oldPlants; // "None" when no other plant has the old species
    QStringList newPlants; // the renamed plant's five lines first
    QString oldNotes;      // "Record not found in SPECDATA" when the row is missing
    QString newNotes;      // empty when the new species has no row yet
};

SpeciesMergeView speciesMergeView(const db::Database& db, const SpeciesMergeRequest& request);

// The box texts after "Beginning" and "End".
QString notesAtBeginning(const QString& oldNotes, const QString& newNotes);
QString notesAtEnd(const QString& oldNotes, const QString& newNotes);

} // namespace mb::taxonomy
