#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// Photographers (photogrs) and photo-shoot locations (locatns): two small
// tables kept alike. Keys run 1 to 9999 counting deleted rows, so a number
// is never given twice; names are unique among the live rows, case and
// outer blanks aside; deleting one clears it from exactly the photos that
// Calculate collected.
namespace mb::photostore {

enum class PeopleKind { Photographer, Location };

inline constexpr qint64 kMaxPeopleKey = 9999;

// The text offered when the name box is left with the text box empty.
QString offeredText(PeopleKind kind, const QString& name);

// What the editor keeps: the text box is picCredits or locText; `grno` the
// location's garden (0 none; photographers have none).
struct PeopleEntry {
    QString name;
    QString text;
    qint64 grno = 0;
};

struct PeopleRow {
    qint64 recno = 0;
    qint64 key = 0;
    PeopleEntry entry;
};
PeopleRow readPeopleRow(const db::Database& db, PeopleKind kind, qint64 recno);

// The key a new row takes: the highest of every row, deleted ones too, + 1.
qint64 nextPeopleKey(const db::Database& db, PeopleKind kind);

// Each gives the record number written, or 0 after a refusal told through the prompter.
qint64 addPeople(const Session& s, Prompter& prompter, PeopleKind kind, const PeopleEntry& entry);
qint64 changePeople(const Session& s, Prompter& prompter, PeopleKind kind, qint64 recno,
                    const QString& nameAtOpening, const PeopleEntry& entry);

// The live photo records (record numbers) that name the row's key.
QVector<qint64> collectPeoplePhotos(const db::Database& db, PeopleKind kind, qint64 recno);

// Those photos' file names with their types, for the Show list.
QStringList peoplePhotoNames(const db::Database& db, PeopleKind kind, qint64 recno);

// The rows whose trimmed name holds `typed`, case aside, sorted by name;
// key the record number.
struct Match {
    QString text;
    qint64 key = 0;
};
QVector<Match> peopleMatches(const db::Database& db, PeopleKind kind, const QString& typed);

// Delete after the checks. `opening` is what the boxes held at opening,
// `now` what they hold; `collected` Calculate's list (nothing when it was
// not pressed). Clears the key from exactly the collected photos and marks
// the row deleted in one transaction. Gives true when it was deleted.
bool deletePeople(const Session& s, Prompter& prompter, PeopleKind kind, qint64 recno,
                  const PeopleEntry& opening, const PeopleEntry& now, const QVector<qint64>* collected);

} // namespace mb::photostore
