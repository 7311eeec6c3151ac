#pragma once

#include "frame/Session.h"

#include <QDate>
#include <QString>

#include <optional>

namespace mb {
class Prompter;
}

// What the garden photo browser reads and keeps of gardeners and areas: the
// spring date, the notes of a gardener or an area, the gardens that have
// photos, and a photo's photographer.
namespace mb::gardenphotos {

// The gardener's spring date (null when none); nothing when the gardener has gone.
std::optional<QDate> springDateOf(const db::Database& db, qint64 grno);

// The notes editor's hand-over for a gardener's or an area's notes.
struct NotesSubject {
    QString grname;   // first name and surname
    QString datamode; // the address, or the area's name
    QString info;     // the notes
};
// Nothing when the gardener (or the area) has gone: `missing` names the table.
std::optional<NotesSubject> gardenerNotes(const db::Database& db, qint64 grno, QString* missing = nullptr);
std::optional<NotesSubject> areaNotes(const db::Database& db, qint64 grno, qint64 gnareacd,
                                      QString* missing = nullptr);
// Store the edited notes; false on a read-only database (told).
bool storeGardenerNotes(const Session& s, Prompter& prompter, qint64 grno, const QString& notes);
bool storeAreaNotes(const Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, const QString& notes);

// The rows of `gr`, filled afresh, of the gardens (profile G or B) that have
// a photo link, in name order; the placeholder alone when none has.
PickList gardensWithPhotos(Session& s);

// "Photographer: " and the name; empty when the photo has none or it has gone.
QString photographerLine(const db::Database& db, qint64 picno);

// The folder of the photo adder's fifth line: the last part of `folder`
// ("D:\Photos\Garden 2019\" gives "Garden 2019"); empty for a drive's root.
QString folderName(const QString& folder);

} // namespace mb::gardenphotos
