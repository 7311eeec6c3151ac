#pragma once

#include "frame/Session.h"

#include <QString>

#include <optional>

// What the window's pieces read and write of single plants, gardens and areas
// beside the lists.
namespace mb::mainwindow {

// The stored notes (pknowledg) and favourite web address (webaddr) of plants
// record `recno`, as stored; nothing when the record is not there.
std::optional<QString> storedNotes(const db::Database& db, qint64 recno);
std::optional<QString> storedWebAddress(const db::Database& db, qint64 recno);
// The notes or the web address of record `recno` written, each in one
// transaction. Throws the read-only error on a read-only database.
void saveNotes(const db::Database& db, qint64 recno, const QString& text);
void saveWebAddress(const db::Database& db, qint64 recno, const QString& address);

// The plant number of plants record `recno`; 0 when it is not there.
qint64 plantnoOf(const db::Database& db, qint64 recno);
// A live plants row of record `recno`.
bool plantStands(const db::Database& db, qint64 recno);

// "This Garden": the live gardens rows of gardener `grno`; 0 for no gardener
// (0, below or the no-record number).
int gardenPlantCount(const Session& s, qint64 grno);

// A garden area's notes as the notes editor gets them.
struct AreaNotes {
    enum class Found { Yes, NoGardener, NoArea };
    Found found = Found::Yes;
    qint64 recno = 0; // the gnareas record
    QString grname;   // the gardener's first name and surname
    QString areadesc;
    QString areanotes;
};
AreaNotes readAreaNotes(const db::Database& db, qint64 grno, qint64 gnareacd);
// The area's notes written in one transaction. Throws the read-only error.
void saveAreaNotes(const db::Database& db, qint64 recno, const QString& notes);

} // namespace mb::mainwindow
