#pragma once

#include "frame/Session.h"
#include "labels/LabelText.h"

#include <QString>
#include <QStringList>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// The notes the profile edits at once in the notes editor (the genus' four
// notes, the species' or division's, the plant's own) and the plant's label:
// its text built from the profile and the sheet of 14 labels it prints on.
namespace mb::profile {

enum class GenusNote { Genus, Cultivation, Propagation, Pests };

// The gendata field of a note, and the heading the notes editor shows.
QString genusNoteField(GenusNote note);
QString genusNoteHeading(GenusNote note);

// The live genus row of the code; 0 when there is none.
qint64 genusRowOf(const db::Database& db, qint64 genuscd);
// The live species (or division notes) row; 0 when there is none.
qint64 speciesRowOf(const db::Database& db, qint64 genuscd, qint64 speciescd);

// The stored text of a genus note, of a species row's notes and its hybrid
// mark, read again after their editor closed.
QString genusNoteText(const db::Database& db, qint64 recno, GenusNote note);
QString speciesNotesText(const db::Database& db, qint64 recno);
QString speciesHybridMark(const db::Database& db, qint64 recno);

// Each writes at once; false, writing nothing, on a read-only database (the
// refusal shown) or when the row has gone.
bool saveGenusNote(const Session& s, Prompter& prompter, qint64 genuscd, GenusNote note, const QString& text);
bool saveSpeciesNotes(const Session& s, Prompter& prompter, qint64 genuscd, qint64 speciescd,
                      const QString& text);
bool savePlantNotes(const Session& s, Prompter& prompter, qint64 plantno, const QString& text);

// The heading of the species notes' editor.
QString speciesNotesHeading(const QString& species, const QString& hybridSP);

// The label's text and sheet follow the one rule of the labels.
using labels::LabelInputs;
using labels::labelSheet;
using labels::labelText;

} // namespace mb::profile
