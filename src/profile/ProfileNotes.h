#pragma once

#include "frame/Session.h"
#include "platform/report/Report.h"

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

// What the label is built from: the name, months and sizes as the header
// shows them, the colour, common name and type as stored.
struct LabelInputs {
    QString name; // the header's name box
    bool hasGenus = true;
    QString comname;
    QString colour;
    QString typeName;  // the plant type's name; empty without a type
    int fromMonth = 0; // the header's flowering period (rows of mths); 0 none
    int toMonth = 0;
    QStringList mths;
    QString height; // the header's size texts
    QString spread;
    QString flower;
};
// The label's lines joined by carriage returns.
QString labelText(const LabelInputs& in);

// The A4 sheet of 14 labels, each holding `text`.
LabelSheet labelSheet(const QString& text);

} // namespace mb::profile
