#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

namespace mb {

namespace db {
class Database;
}

// The installation's one scratch text: the first row of `surfbord` in the
// program folder.
struct SurfboardText {
    qint64 recno = 0; // 0 when the table is empty and could not be given a row
    QString text;
};

// Reads the first row; adds a blank row first when the table is empty and
// the program folder can be written.
SurfboardText openSurfboard(const db::Database& system);

// Writes the text into the row that was read (or into a new first row).
// Throws the read-only error when the program folder cannot be written.
void saveSurfboard(const db::Database& system, SurfboardText& board);

// The web photo search's hand-over: the address and a carriage return are
// put in front of the first row's text.
void addToSurfboard(const db::Database& system, const QString& url);

// The cursor `prtsurf` for the report layout `surfbord`: one row, the text trimmed.
QVector<QVariantList> surfboardPrintRows(const QString& text);
QStringList surfboardPrintColumns();

} // namespace mb
