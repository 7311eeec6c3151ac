#pragma once

#include <QString>
#include <QStringList>

namespace mb::db {
class Database;
}

// The old genus' notes beside those of the genus a plant moves into, so the
// user can carry the old text over before the move. Nothing here writes: the
// rename takes the three new texts and writes them with the rest of the move.
namespace mb::notes {

struct GenusMergeRequest {
    qint64 genuscd = 0;  // the old genus
    qint64 plantno = 0;  // the plant being moved
    qint64 ngenuscd = 0; // the new genus
    QString newName;     // the plant's new name as shown
};

struct GenusNotesTexts {
    QString genusrem;
    QString culture;
    QString proponotes;
    bool operator==(const GenusNotesTexts&) const = default;
};

struct GenusMergeView {
    QStringList oldPlants; // the old genus' other plants, or "None"
    QStringList newPlants; // the moved plant's five lines, then the new genus' plants
    GenusNotesTexts oldNotes;
    GenusNotesTexts newNotes; // empty when the new genus has no row
};

GenusMergeView genusMergeView(const db::Database& db, const GenusMergeRequest& request);

// "End": the new text, a carriage return and the old text. "Beginning": the
// old text, a carriage return and the new text.
QString carriedAtEnd(const QString& oldText, const QString& newText);
QString carriedAtBeginning(const QString& oldText, const QString& newText);

} // namespace mb::notes
