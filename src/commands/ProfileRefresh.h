#pragma once

#include "mainwindow/ListLines.h"
#include "platform/db/Database.h"

#include <QString>

#include <optional>

// What the window needs to put its lists right after a plant's or a
// specimen's profile was edited: the plant as it stands now and the rows to
// select again.
namespace mb::commands {

// A plants row by record number, a deleted one included (the profile may
// have deleted the plant).
struct PlantRecord {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 genuscd = 0;
    QString genus;
    QString comname;
    QString webaddr;
    bool deleted = false;
};
std::optional<PlantRecord> plantByRecno(const db::Database& db, qint64 recno);

// The first specimen line from row `from` on of the specimen record `recno`; -1 when none.
int rowOfSpecimen(const mainwindow::LinesView& lines, qint64 recno, qint64 initno, int from = 0);

// The row to select once a list was filled again: the plant's own line when
// the plant is still there and listed; otherwise the row kept from before,
// or the last line when the list has become shorter; -1 for an empty list.
int followRow(const mainwindow::LinesView& lines, qint64 plantno, bool stillThere, int keptRow,
              qint64 initno);

} // namespace mb::commands
