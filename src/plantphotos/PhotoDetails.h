#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// The details of one photo row that the photo detail screens show and save.
namespace mb::plantphotos {

struct PhotoDetails {
    qint64 recno = 0;
    qint64 picno = 0;
    QString kind;    // oleflag, in capitals
    QString address; // picfname: the web address of an internet photo
    QString title, notes;
    qint64 picowner = 0, locationNo = 0, photosetno = 0, talksetno = 0;
    QDate picdate;
};

// The photo's live row; nothing when the number has none.
std::optional<PhotoDetails> readPhotoDetails(const db::Database& db, qint64 picno);

// The plant's live link to the photo, 0 when it has none.
qint64 plantLinkOf(const db::Database& db, qint64 plantno, qint64 picno);

// The plant still stands: it has a row not marked deleted.
bool plantStands(const db::Database& db, qint64 plantno);

// The second line of every question about changes not saved.
inline const QString kUnsavedContinue =
    QStringLiteral("\n\nDo you wish to continue (changes will not be saved)");

enum class DetailsSaved { Saved, Refused, Missing };

// Writes title, notes, photographer, location, both sets and the date taken
// into the photo's live row, found again by its number. Refused (told) on a
// read-only database; Missing when the row has gone, with nothing written.
DetailsSaved savePhotoDetails(const Session& s, Prompter& prompter, qint64 picno, const PhotoDetails& d);

} // namespace mb::plantphotos
