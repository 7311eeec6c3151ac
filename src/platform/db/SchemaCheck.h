#pragma once

// Inside the table layer only: how an open compares a file's stored layout
// with the one this program makes, and what it refuses or drops.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

struct sqlite3;

namespace mb::db {

// A name of SQLite's, quoted.
QString quoted(const QString& name);

// Whether `column` is one of the upper-case key columns of `t`.
bool isKeyColumn(const TableDef& t, const QString& column);

struct Database::LayoutPlan {
    // Indexes, triggers and views another hand put in the file, and the
    // program's own that differ from what it makes: they go first, so that
    // nothing but the program's own runs as the tables are changed.
    QStringList drops;
    QStringList foreign;       // of those, what the user is told of
    QStringList columns;       // new tables, fields and key columns
    QStringList fills;         // keys to fill before their indexes are made
    QStringList objects;       // indexes and triggers
    bool layoutChange = false; // the file is copied first

    bool empty() const
    {
        return drops.isEmpty() && columns.isEmpty() && fills.isEmpty() && objects.isEmpty();
    }
    int size() const { return int(drops.size() + columns.size() + fills.size() + objects.size()); }
};

// What in the file `schemaName` of `db` holds a name of this program's layout
// for something else, or a table of it as no version of the program made one;
// each said in words, none when the layout is one of ours.
QStringList foreignLayoutOf(const Database& db, const QString& schemaName);
// The message of a file refused for it.
QString foreignLayoutMessage(const QString& file, const QStringList& what);
// What the user is told of the objects an open dropped: `objects`, and the
// copy taken before, which still holds them.
QString foreignObjectsNotice(const QString& file, const QStringList& objects, const QString& copy);

// Whether a table of `db`'s layout in the attached file `alias` lacks a key
// column, or (unless `keysOnly`) a field.
bool lacksColumns(const Database& db, const QString& alias, bool keysOnly);

// Whether stored objects may call a function of ours (SQLite's trusted
// schema). Off for every file, but for the time it takes to read or convert
// a file of the earliest layout.
void trustStoredSchema(sqlite3* db, bool trusted);
bool storedSchemaTrusted(sqlite3* db);
// Whether SQLite refused to load the file's layout because it is of the
// earliest one, whose indexes call mupper().
bool refusedEarliestLayout(sqlite3* db);

} // namespace mb::db
