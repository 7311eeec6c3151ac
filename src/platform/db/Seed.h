#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

namespace mb::db {

// Shipped rows, compiled in from data/: the program folder's tables, the rows
// every new database starts with, and the demo database.
inline const QString kSystemSeed = QStringLiteral(":/seed/system");
inline const QString kNewDatabaseSeed = QStringLiteral(":/seed/newdb");
inline const QString kDemoSeed = QStringLiteral(":/seed/demo");

// Seed files are UTF-8, tab-separated, one row a line, the first line naming
// the fields. Inside a value "\t", "\n" and "\\" stand for a tab, a line break
// and a backslash (memo texts); no other escape is allowed. Empty lines are
// skipped. Logical fields take T/F, Y/N, 1/0 or true/false; general (picture)
// fields take base64. An empty value leaves the field at its default.
struct SeedRow {
    int line = 0;
    QVariantMap values;
};

// Parses one seed file's text for `table`; throws DbError naming `source` and
// the line for an unknown field, a bad escape or a row of the wrong width.
QVector<SeedRow> parseSeed(const QString& text, const QString& source, const TableDef& table);

// Loads rows into `table` inside one transaction; gives the number loaded. A
// value that does not fit its field is reported with `source` and the line.
int loadSeedText(const Database& db, const QString& table, const QString& text, const QString& source);
int loadSeedFile(const Database& db, const QString& table, const QString& file);

// Loads every `<table>.tsv` of `folder` (a resource folder too) whose table
// lives where `db` does, in one transaction; files of the other location's
// tables are left for the other file. A file naming no known table is an error.
int loadSeedFolder(const Database& db, const QString& folder);

} // namespace mb::db
