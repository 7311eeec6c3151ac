#pragma once

#include <QString>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// One photo set or talk set and its notes.
namespace mb::plantphotos {

struct PhotoSet {
    qint64 recno = 0;
    qint64 photosetno = 0;
    QString id; // trimmed
    QString notes;
};

std::optional<PhotoSet> readPhotoSet(const db::Database& db, qint64 photosetno);

// Stores the set's notes; false (told) on a read-only database.
bool savePhotoSetNotes(const Session& s, Prompter& prompter, qint64 recno, const QString& notes);

} // namespace mb::plantphotos
