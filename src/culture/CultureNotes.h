#pragma once

#include <QString>

namespace mb::db {
class Database;
}

// The notes the three culture screens edit through the notes editor: a
// plant's, its species' or division's, the genus' three memos, and the genus'
// notes on a culture requirement or a care activity.
namespace mb::culture {

enum class NoteKind { Species, Plant, Division, Genus, Cultivation, Propagation, Requirement, Care };

// What a notes button opens, or why it cannot.
struct NoteRecord {
    QString refusal;        // a message with the warning icon, title "Warning"; empty when it opens
    QString text;           // the notes to edit
    QString heading;        // datamode
    QString editMode;       // the editor's mode: "Species", "Cultivar", "Division", "Genus"
    QString genstruWarning; // a division without its genstru row: told, and the editor still opens
    QString divdesc;        // the division's name, for the editor
    qint64 recno = 0;       // the row the notes belong to (0 for requirement and care notes)
};

// The notes of `kind`: the plant kinds read plant `plantno` (its species or
// division row in genus `genuscd`); the genus kinds the genus row; the
// requirement and care kinds the genus' row of `code`, titled by `topicName`.
NoteRecord openNotes(const db::Database& db, NoteKind kind, qint64 genuscd, qint64 plantno,
                     const QString& code, const QString& topicName);

// Writes the edited notes back where openNotes() found them; the requirement
// and care notes keep the one-row rule.
void saveNotes(const db::Database& db, NoteKind kind, const NoteRecord& record, qint64 genuscd,
               const QString& code, const QString& text);

} // namespace mb::culture
