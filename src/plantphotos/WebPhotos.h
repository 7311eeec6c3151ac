#pragma once

#include "photolink/PlantPhotoLinks.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// Internet photos of plants: a photo row of kind "W" whose name holds the
// page's address, linked to each plant that shows it. One address known to
// the database is one row, shared by the plants linked to it.
namespace mb::plantphotos {

struct KnownWebPhoto {
    qint64 recno = 0;
    qint64 picno = 0;
    QString title, notes;
    qint64 photosetno = 0, talksetno = 0;
};

// The live internet photo of this address, outer blanks and case aside;
// nothing when none. Photos of other kinds never match.
std::optional<KnownWebPhoto> knownWebPhoto(const db::Database& db, const QString& address);

// True when a live photo of any kind linked to the plant, other than
// `exceptPicno`, has this address (or name), outer blanks and case aside.
bool addressLinked(const db::Database& db, qint64 plantno, const QString& address, qint64 exceptPicno = 0);

// The notes a new address starts with: "Link Date:- Mon 01/06/2026  Photo
// Time:- 14:05", a line break and the plant's name.
QString linkDateNotes(const QDateTime& now, const QString& datefmt, const QString& plantName);

// Empty when the address may be stored as an internet photo, else why not:
// only web pages (http, https) open from it, and it must fit its field.
QString addressRefusal(const QString& address);

struct WebPhotoEntry {
    QString address = {}, title = {}, notes = {}; // the address and notes are stored trimmed
    qint64 photosetno = 0, talksetno = 0;
};

// What a photo screen says when the plant it adds to has gone.
using photolink::kPlantGone;

// Links the plant to a new internet photo, or to the known one at
// `knownRecno` (whose title, notes and sets it replaces), in one
// transaction: the link one place after the plant's highest, main when it
// is the first. Gives the photo number; 0 when refused (told: a read-only
// database, a plant deleted meanwhile) or when the plant already has the
// address.
qint64 addWebPhoto(const Session& s, Prompter& prompter, qint64 plantno, const WebPhotoEntry& e,
                   qint64 knownRecno = 0);

// Writes the address, title, notes and sets into the photo row; false when
// refused (told) or when the row has gone.
bool saveWebPhoto(const Session& s, Prompter& prompter, qint64 recno, const WebPhotoEntry& e);

} // namespace mb::plantphotos
