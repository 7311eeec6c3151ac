/*
 * Turns tab-separated seed text into rows and inserts them into a database. A folder load picks
 * the files by table name and hands each to the file load, which reads it and passes the text on
 * to be parsed and inserted. Parsing touches no database and finishes before the first insert, so
 * a malformed line stops a text before a row of it is written. The folder load holds a transaction
 * around the one each text opens, so Transaction has to allow nesting. Failures leave as DbError.
 */
#include "platform/db/Seed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Resources of a static library must be registered by hand, outside any namespace.
static void initSeedResource()
{
    Q_INIT_RESOURCE(seed);
}

namespace mb::db {

namespace {

constexpr auto kProcedure = "loadSeed";

// Does not return, which lets unescape() and logical() end on a call to it without a value. `code`
// is a parameter so that a failed insert keeps its own error code.
[[noreturn]] void bad(const QString& source, int line, const QString& what, int code = code::Sql)
{
    throw DbError(code, QStringLiteral("%1, line %2: %3").arg(source).arg(line).arg(what),
                  QString::fromLatin1(kProcedure));
}

QString unescape(const QString& cell, const QString& source, int line)
{
    if (!cell.contains('\\'))
        return cell;
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        if (c != '\\') {
            out += c;
            continue;
        }
        // A null character stands for a backslash at the very end of the cell; it matches no
        // escape and so reaches the error below.
        const QChar n = i + 1 < cell.size() ? cell.at(i + 1) : QChar();
        if (n == 't')
            out += '\t';
        else if (n == 'n')
            out += '\n';
        else if (n == 'r')
            out += '\r';
        else if (n == '\\')
            out += '\\';
        else
            bad(source, line,
                n.isNull() ? QStringLiteral("a backslash ends a value; write \\\\ for a backslash")
                           : QStringLiteral("unknown escape \\%1").arg(n));
        // Steps over the escaped character too, so two backslashes followed by n give a backslash
        // and an n, not a line break.
        ++i;
    }
    return out;
}

QVariant logical(const QString& v, const QString& field, const QString& source, int line)
{
    // The caller has already left out empty cells, but a cell of blanks alone gets here, trims to
    // nothing and is refused.
    const QString s = v.trimmed().toUpper();
    if (s == "T" || s == "Y" || s == "1" || s == "TRUE" || s == "YES" || s == ".T.")
        return true;
    if (s == "F" || s == "N" || s == "0" || s == "FALSE" || s == "NO" || s == ".F.")
        return false;
    bad(source, line, QStringLiteral("\"%1\" is not a logical value for %2").arg(v, field));
}

} // namespace

QVector<SeedRow> parseSeed(const QString& text, const QString& source, const TableDef& table)
{
    QString body = text;
    // A byte order mark left in place would become part of the first field's name, and its lookup
    // would fail.
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    const QStringList lines = body.split('\n');

    QVector<const FieldDef*> fields;
    int headerLine = 0;
    QVector<SeedRow> rows;
    for (int i = 0; i < lines.size(); ++i) {
        QString l = lines.at(i);
        // Splitting at the line feed leaves the carriage return of a CR LF file, which would
        // otherwise end up in the last cell.
        if (l.endsWith('\r'))
            l.chop(1);
        // Counted from 1 and before empty lines are skipped, so messages give the line as an
        // editor shows it.
        const int line = i + 1;
        if (l.isEmpty())
            continue;
        // Split before unescaping, so an escaped tab stays inside its value. Empty cells are kept:
        // two tabs in a row still hold a column's place.
        const QStringList cells = l.split('\t');
        if (!headerLine) {
            headerLine = line;
            for (const QString& name : cells) {
                const FieldDef* f = table.field(name.trimmed());
                if (!f)
                    bad(source, line,
                        QStringLiteral("table %1 has no field \"%2\"").arg(table.name, name.trimmed()));
                // Compares the definitions found, not the text of the names. The pointers belong
                // to `table`, which must stay unchanged while its rows are parsed.
                if (fields.contains(f))
                    bad(source, line, QStringLiteral("field %1 is named twice").arg(f->name));
                fields << f;
            }
            continue;
        }
        if (cells.size() != fields.size())
            bad(source, line, QStringLiteral("%1 values for %2 fields").arg(cells.size()).arg(fields.size()));
        SeedRow row;
        row.line = line;
        for (int c = 0; c < cells.size(); ++c) {
            const FieldDef& f = *fields[c];
            const QString v = unescape(cells[c], source, line);
            if (v.isEmpty())
                continue;
            switch (f.type) {
            case FieldType::Logical:
                row.values.insert(f.name, logical(v, f.name, source, line));
                break;
            case FieldType::General: {
                // Without the abort option the decoder would skip characters that are not base64
                // and give a damaged picture without an error.
                const auto decoded =
                    QByteArray::fromBase64Encoding(v.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded)
                    bad(source, line, QStringLiteral("the picture in %1 is not base64").arg(f.name));
                row.values.insert(f.name, *decoded);
                break;
            }
            default:
                // Other types go on as text; a value that does not suit its field is left for the
                // insert to refuse.
                row.values.insert(f.name, v);
            }
        }
        rows << row;
    }
    return rows;
}

int loadSeedText(const Database& db, const QString& table, const QString& text, const QString& source)
{
    const TableDef* def = db.schema().table(table);
    if (!def)
        throw DbError(code::NoSuchTable, QStringLiteral("%1: there is no table %2").arg(source, table),
                      QString::fromLatin1(kProcedure));
    const QVector<SeedRow> rows = parseSeed(text, source, *def);
    Transaction tx(db);
    for (const SeedRow& r : rows) {
        try {
            db.insert(def->name, r.values);
        } catch (const DbError& e) {
            // Thrown again with the row's line, and past the commit below, so the rows already
            // inserted from this text are not committed here.
            bad(source, r.line, e.message(), e.code());
        }
    }
    tx.commit();
    return int(rows.size());
}

int loadSeedFile(const Database& db, const QString& table, const QString& file)
{
    // Comes before the file is opened, since `file` may be a path into the compiled-in resources.
    initSeedResource();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(code::FileNotFound, QStringLiteral("The file %1 cannot be read.").arg(file),
                      QString::fromLatin1(kProcedure));
    return loadSeedText(db, table, QString::fromUtf8(f.readAll()), QFileInfo(file).fileName());
}

int loadSeedFolder(const Database& db, const QString& folder)
{
    initSeedResource();
    const QDir dir(folder);
    if (!dir.exists())
        throw DbError(code::FileNotFound, QStringLiteral("The folder %1 does not exist.").arg(folder),
                      QString::fromLatin1(kProcedure));
    Transaction tx(db);
    int count = 0;
    // Sorted by name, so the tables load in the same order each time.
    for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        const QString table = QFileInfo(name).completeBaseName();
        const TableDef* def = db.schema().table(table);
        if (!def)
            throw DbError(code::NoSuchTable, QStringLiteral("%1: there is no table %2").arg(name, table),
                          QString::fromLatin1(kProcedure));
        // Tested after the unknown-table check, so a misnamed file is an error whichever database
        // is being loaded.
        if (def->location != db.location())
            continue;
        count += loadSeedFile(db, def->name, dir.filePath(name));
    }
    tx.commit();
    return count;
}

} // namespace mb::db
