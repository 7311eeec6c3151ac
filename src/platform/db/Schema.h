#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace mb::db {

enum class FieldType { Char, Numeric, Date, DateTime, Logical, Memo, Integer, Currency, General };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Char;
    int width = 0;
    int decimals = 0;

    // SQLite column type and default literal used when the column is created.
    QString sqlType() const;
    QString sqlDefault() const;
    bool isText() const;
};

struct IndexPart {
    QString field;
    bool upper = false; // the field's upper-case key (its key column)
};

// The plain column that holds a field's upper-case key: the Unicode upper
// case of its text, kept by the table layer, so an index or a query needs no
// function of ours and SQLite's own tools can check and write the file.
QString keyColumn(const QString& field);

struct IndexDef {
    QString tag;
    QVector<IndexPart> parts;
};

enum class Location { User, Program };

struct TableDef {
    QString name;
    Location location = Location::User;
    // Optional tables came with later generations of the database: they are made
    // in a new database but never added to an existing one.
    bool optional = false;
    QVector<FieldDef> fields;
    QVector<IndexDef> indexes;
    QString source; // file that defined the table, for messages
    // The fields with an upper-case key, in the order indexes first name them.
    QStringList keyFields;

    const FieldDef* field(const QString& name) const;
    const IndexDef* index(const QString& tag) const;
};

// Every table of the system, read from the layout files.
class SchemaRegistry {
public:
    // The layouts compiled into the program.
    static const SchemaRegistry& builtin();

    // Parses layout text; throws DbError with the source and line on a bad line.
    void parse(const QString& text, const QString& source);

    const TableDef* table(const QString& name) const;
    QVector<const TableDef*> tables(Location where) const;
    QStringList names() const;

private:
    QVector<TableDef> tables_;
    QHash<QString, int> byName_;
};

} // namespace mb::db
