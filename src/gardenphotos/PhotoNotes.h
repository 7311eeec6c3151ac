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

// The title and notes page of the garden photo editor: the photo's own
// fields as stored, and the list of the plants marked on it that the page
// puts into the description.
namespace mb::gardenphotos {

class EditorNames;

struct PhotoNotes {
    QString title; // at most the 60 of the title field
    QString description;
    QDate picdate;
    qint64 picowner = 0;
    qint64 locationno = 0;
    qint64 photosetno = 0;
    qint64 talksetno = 0;
};

std::optional<PhotoNotes> readPhotoNotes(const db::Database& db, qint64 picno);

// Writes the seven fields into the photo's row; false when refused or when
// the row is gone (told).
bool savePhotoNotes(const Session& s, Prompter& prompter, qint64 picno, const PhotoNotes& notes);

// "Plants which are easily recognised in this photo:" and a line per plant
// marked on the photo (in any area), once each, in name order; empty when
// none is marked.
QString markedPlantsText(const EditorNames& names, qint64 picno);

} // namespace mb::gardenphotos
