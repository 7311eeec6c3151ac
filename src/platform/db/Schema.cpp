/*
 * Turns layout text into table definitions and looks them up by name. parse goes line by line: a
 * table line chooses the current table, and the field and index lines after it add to that table,
 * so a field must stand before an index that names it. builtin parses the embedded layouts once
 * and shares the result. Tables live in tables_, with their positions in byName_; a pointer handed
 * out by table or tables holds only until a later parse adds a table.
 */
#include "platform/db/Schema.h"

#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Resources of a static library must be registered by hand, outside any namespace.
static void initSchemaResource()
{
    Q_INIT_RESOURCE(schema);
}

namespace mb::db {

QString FieldDef::sqlType() const
{
    switch (type) {
    case FieldType::Numeric:
        // N 8 2 gives REAL; N 8 leaves decimals at 0 and gives INTEGER.
        return decimals > 0 ? QStringLiteral("REAL") : QStringLiteral("INTEGER");
    case FieldType::Logical:
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Currency:
        return QStringLiteral("REAL");
    case FieldType::General:
        return QStringLiteral("BLOB");
    default:
        return QStringLiteral("TEXT");
    }
}

QString FieldDef::sqlDefault() const
{
    // The literal goes into SQL as it stands, after DEFAULT in new columns and inside a CAST in
    // the temporary views, so a text default must carry its own quotes.
    switch (type) {
    case FieldType::Numeric:
    case FieldType::Logical:
    case FieldType::Integer:
    case FieldType::Currency:
        return QStringLiteral("0");
    case FieldType::General:
        return QStringLiteral("NULL");
    default:
        return QStringLiteral("''");
    }
}

QString keyColumn(const QString& field)
{
    // An empty field gives the bare prefix, which parse and isKeyColumn use to recognise key
    // columns.
    return QStringLiteral("upper_") + field;
}

bool FieldDef::isText() const
{
    // These are the types sqlType stores as TEXT. A new FieldType would become TEXT there by
    // default but would not count as text here.
    return type == FieldType::Char || type == FieldType::Memo || type == FieldType::Date ||
           type == FieldType::DateTime;
}

// The result points into fields, so adding a field may invalidate it.
const FieldDef* TableDef::field(const QString& n) const
{
    for (const auto& f : fields)
        if (f.name.compare(n, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const IndexDef* TableDef::index(const QString& tag) const
{
    for (const auto& i : indexes)
        if (i.tag.compare(tag, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

namespace {

// Since this never returns, parse can go on after a failed check without a branch of its own; loc,
// for one, has no value where the location is wrong.
[[noreturn]] void bad(const QString& source, int line, const QString& what)
{
    throw DbError(code::NotATable, QStringLiteral("%1 line %2: %3").arg(source).arg(line).arg(what),
                  QStringLiteral("SchemaRegistry::parse"));
}

bool parseType(const QString& t, FieldType& out)
{
    static const QHash<QString, FieldType> types{
        {"C", FieldType::Char},     {"N", FieldType::Numeric},  {"D", FieldType::Date},
        {"T", FieldType::DateTime}, {"L", FieldType::Logical},  {"M", FieldType::Memo},
        {"I", FieldType::Integer},  {"Y", FieldType::Currency}, {"G", FieldType::General},
        {"F", FieldType::Numeric},  {"B", FieldType::Numeric},
    };
    // Type letters may be in either case; out stays untouched when the letter is unknown.
    auto it = types.find(t.toUpper());
    if (it == types.end())
        return false;
    out = *it;
    return true;
}

// Matched after lower-casing, so capitals are accepted but names are stored in lower case.
// planLayout relies on that when it looks them up among lower-cased column names.
const QRegularExpression kName(QStringLiteral("^[a-z_][a-z0-9_]*$"));

} // namespace

void SchemaRegistry::parse(const QString& text, const QString& source)
{
    TableDef* current = nullptr;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // A # starts a comment anywhere in the line, not just at its beginning.
        int hash = line.indexOf('#');
        if (hash >= 0)
            line.truncate(hash);
        const QStringList w = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (w.isEmpty())
            continue;
        const int ln = i + 1;
        if (w[0] == QLatin1String("table")) {
            if (w.size() < 3)
                bad(source, ln, "table needs a name and a location");
            const QString name = w[1].toLower();
            if (!kName.match(name).hasMatch())
                bad(source, ln, "bad table name " + w[1]);
            Location loc;
            if (w[2] == QLatin1String("user"))
                loc = Location::User;
            else if (w[2] == QLatin1String("program"))
                loc = Location::Program;
            else
                bad(source, ln, "location must be user or program");
            auto it = byName_.find(name);
            if (it == byName_.end()) {
                tables_.push_back(TableDef{name, loc, false, {}, {}, source, {}});
                // A position is kept, not a pointer, because the vector may move its tables as it
                // grows. current is set again after the push for the same reason.
                byName_.insert(name, tables_.size() - 1);
                current = &tables_.back();
            } else {
                // A known name reopens its table, so another layout can add fields and indexes to
                // it; source still names the first one.
                current = &tables_[*it];
                if (current->location != loc)
                    bad(source, ln, "table " + name + " already defined elsewhere with another location");
            }
            for (int k = 3; k < w.size(); ++k) {
                if (w[k] == QLatin1String("optional"))
                    current->optional = true;
                else
                    bad(source, ln, "unknown table flag " + w[k]);
            }
            continue;
        }
        if (!current)
            bad(source, ln, "field or index before any table");
        if (w[0] == QLatin1String("index")) {
            if (w.size() < 3)
                bad(source, ln, "index needs a tag and at least one key part");
            IndexDef idx{w[1].toLower(), {}};
            for (int k = 2; k < w.size(); ++k) {
                QString part = w[k].toLower();
                bool up = false;
                if (part.startsWith("upper(") && part.endsWith(')')) {
                    up = true;
                    // Takes off "upper(" and ")": upper(name) has 11 characters, so 4 are kept
                    // from position 6, giving name.
                    part = part.mid(6, part.size() - 7);
                }
                // The table layer's own columns may key an index too (covering look-ups).
                const bool ownColumn = part == QLatin1String("deleted") || part == QLatin1String("recno");
                if (!ownColumn && !current->field(part))
                    bad(source, ln, QStringLiteral("index %1 names unknown field %2").arg(idx.tag, part));
                if (up && ownColumn)
                    bad(source, ln, QStringLiteral("index %1: %2 has no upper-case key").arg(idx.tag, part));
                idx.parts.push_back({part, up});
            }
            // Comes after the parts are checked, so even a repeated index must name known fields.
            if (const IndexDef* old = current->index(idx.tag)) {
                Q_UNUSED(old);
                continue; // first definition stands
            }
            // Done only for an index that is kept, as each field listed here costs the table a key
            // column and a trigger.
            for (const IndexPart& p : idx.parts)
                if (p.upper && !current->keyFields.contains(p.field))
                    current->keyFields << p.field;
            current->indexes.push_back(idx);
            continue;
        }
        FieldDef f;
        f.name = w[0].toLower();
        if (!kName.match(f.name).hasMatch())
            bad(source, ln, "bad field name " + w[0]);
        // createTableSql adds recno and deleted itself, and a field called upper_name would clash
        // with the key column of name.
        if (f.name == QLatin1String("recno") || f.name == QLatin1String("deleted") ||
            f.name.startsWith(keyColumn({})))
            bad(source, ln, f.name + " is added by the table layer");
        if (w.size() < 2 || !parseType(w[1], f.type))
            bad(source, ln, "field " + f.name + " needs a type C N D T L M I Y G");
        if (w.size() > 2)
            f.width = w[2].toInt();
        if (w.size() > 3)
            f.decimals = w[3].toInt();
        if (f.type == FieldType::Char && f.width <= 0)
            bad(source, ln, "character field " + f.name + " needs a width");
        if (f.type == FieldType::Currency)
            f.decimals = 4;
        // The first definition stands here too: a repeat must agree in type, but its width and
        // decimals are ignored.
        if (const FieldDef* old = current->field(f.name)) {
            if (old->type != f.type)
                bad(source, ln,
                    QStringLiteral("field %1.%2 defined twice with other types").arg(current->name, f.name));
            continue;
        }
        current->fields.push_back(f);
    }
}

const SchemaRegistry& SchemaRegistry::builtin()
{
    // Built at the first call, once even if several threads arrive together; if a layout throws,
    // the next call tries again.
    static const SchemaRegistry reg = [] {
        // Must come before the directory is listed, or the resource may not be registered and no
        // layout would be found.
        initSchemaResource();
        SchemaRegistry r;
        QDir dir(QStringLiteral(":/schema"));
        // Sorting by name fixes the order of the tables and which of two definitions comes first.
        for (const QString& name : dir.entryList({QStringLiteral("*.schema")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                throw DbError(code::FileNotFound, "cannot read layout " + name);
            r.parse(QString::fromUtf8(f.readAll()), name);
        }
        return r;
    }();
    return reg;
}

const TableDef* SchemaRegistry::table(const QString& name) const
{
    auto it = byName_.find(name.toLower());
    // planLayout counts on nullptr for an unknown name to tell indexes on tables outside the
    // layout.
    return it == byName_.end() ? nullptr : &tables_[*it];
}

QVector<const TableDef*> SchemaRegistry::tables(Location where) const
{
    // Keeps the order of definition, which is also the order planLayout creates missing tables in.
    QVector<const TableDef*> out;
    for (const auto& t : tables_)
        if (t.location == where)
            out.push_back(&t);
    return out;
}

QStringList SchemaRegistry::names() const
{
    QStringList out;
    for (const auto& t : tables_)
        out << t.name;
    return out;
}

} // namespace mb::db
