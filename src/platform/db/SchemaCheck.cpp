#include "platform/db/SchemaCheck.h"

#include <QDir>
#include <QSet>

#include <sqlite3.h>

namespace mb::db {

QString quoted(const QString& name)
{
    QString n = name;
    n.replace('"', QStringLiteral("\"\""));
    return '"' + n + '"';
}

bool isKeyColumn(const TableDef& t, const QString& column)
{
    const QString prefix = keyColumn({});
    return column.startsWith(prefix) && t.keyFields.contains(column.mid(prefix.size()));
}

QString foreignObjectsNotice(const QString& file, const QStringList& objects, const QString& copy)
{
    return QStringLiteral("The database %1 held objects that Marrowby did not make, which could have changed "
                          "or deleted your records as Marrowby wrote them: %2.\n\nThey have been removed; "
                          "the copy taken before, %3, still holds them.")
        .arg(QDir::toNativeSeparators(file), objects.join(QStringLiteral(", ")),
             QDir::toNativeSeparators(copy));
}

QString foreignLayoutMessage(const QString& file, const QStringList& what)
{
    return QStringLiteral("The layout of the database %1 is not one Marrowby made: %2. The file is not used, "
                          "and nothing in it has been changed.")
        .arg(QDir::toNativeSeparators(file), what.join(QStringLiteral("; ")));
}

QStringList foreignLayoutOf(const Database& db, const QString& schemaName)
{
    const QString table = QStringLiteral("table");
    const QString index = QStringLiteral("index");
    QHash<QString, QString> ours; // by lower-case name: what the program keeps under it
    for (const TableDef* t : db.schema().tables(db.location())) {
        ours.insert(t->name.toLower(), table);
        ours.insert((t->name + QStringLiteral("_deletedrows")).toLower(), index);
        if (!t->keyFields.isEmpty())
            ours.insert((t->name + QStringLiteral("_stalekeys")).toLower(), index);
        for (const auto& i : t->indexes)
            ours.insert((t->name + '_' + i.tag).toLower(), index);
    }
    QStringList what;
    for (const auto& row :
         db.rows(QStringLiteral("SELECT type, name, sql FROM %1.sqlite_master WHERE type IN "
                                "('table', 'index', 'view')")
                     .arg(quoted(schemaName)))) {
        const QString type = row[0].toString();
        const QString name = row[1].toString();
        const auto kept = ours.constFind(name.toLower());
        if (kept == ours.cend())
            continue;
        if (type != *kept) {
            what << QStringLiteral("\"%1\" is %2 %3, where Marrowby keeps %4 %5 of that name")
                        .arg(name, type == index ? QStringLiteral("an") : QStringLiteral("a"), type,
                             *kept == index ? QStringLiteral("an") : QStringLiteral("a"), *kept);
            continue;
        }
        if (type != table)
            continue;
        if (row[2].toString().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
            what << QStringLiteral("\"%1\" is a virtual table").arg(name);
            continue;
        }
        QSet<QString> have;
        for (const auto& column : db.rows(QStringLiteral("SELECT name, hidden FROM pragma_table_xinfo(?, ?)"),
                                          {name, schemaName})) {
            have.insert(column[0].toString().toLower());
            if (column[1].toInt() != 0)
                what << QStringLiteral(
                            "the field \"%1\" of \"%2\" is worked out by a formula stored in the file")
                            .arg(column[0].toString(), name);
        }
        for (const char* field : {"recno", "deleted"})
            if (!have.contains(QLatin1String(field)))
                what
                    << QStringLiteral("the table \"%1\" has no field \"%2\"").arg(name, QLatin1String(field));
    }
    return what;
}

bool lacksColumns(const Database& db, const QString& alias, bool keysOnly)
{
    for (const TableDef* t : db.schema().tables(db.location())) {
        if (keysOnly && t->keyFields.isEmpty())
            continue;
        QSet<QString> have;
        for (const auto& row :
             db.rows(QStringLiteral("SELECT lower(name) FROM pragma_table_info(?, ?)"), {t->name, alias}))
            have.insert(row[0].toString());
        if (have.isEmpty())
            continue; // no such table
        for (const QString& f : t->keyFields)
            if (!have.contains(keyColumn(f).toLower()))
                return true;
        if (!keysOnly)
            for (const auto& f : t->fields)
                if (!have.contains(f.name.toLower()))
                    return true;
    }
    return false;
}

void trustStoredSchema(sqlite3* db, bool trusted)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, trusted ? 1 : 0, nullptr);
}

bool storedSchemaTrusted(sqlite3* db)
{
    int trusted = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
    return trusted != 0;
}

bool refusedEarliestLayout(sqlite3* db)
{
    return QByteArray(sqlite3_errmsg(db)).contains("unsafe use of mupper()");
}

// ---------------------------------------------------------------- the program's own layout

QString Database::createTableSql(const TableDef& t, const QString& prefix) const
{
    QStringList cols{QStringLiteral("recno INTEGER PRIMARY KEY AUTOINCREMENT"),
                     QStringLiteral("deleted INTEGER NOT NULL DEFAULT 0")};
    for (const auto& f : t.fields)
        cols << QStringLiteral("%1 %2 DEFAULT %3").arg(quoted(f.name), f.sqlType(), f.sqlDefault());
    for (const QString& f : t.keyFields)
        cols << QStringLiteral("%1 TEXT").arg(quoted(keyColumn(f)));
    return QStringLiteral("CREATE TABLE %1%2 (%3)").arg(prefix, quoted(t.name), cols.join(", "));
}

QString Database::createIndexSql(const TableDef& t, const IndexDef& i, const QString& prefix) const
{
    QStringList parts;
    for (const auto& p : i.parts)
        parts << quoted(p.upper ? keyColumn(p.field) : p.field);
    return QStringLiteral("CREATE INDEX %1%2 ON %3 (%4)")
        .arg(prefix, quoted(t.name + "_" + i.tag), quoted(t.name), parts.join(", "));
}

QStringList Database::keyObjectsSql(const TableDef& t) const
{
    QStringList out;
    if (t.keyFields.isEmpty())
        return out;
    QStringList stale;
    for (const QString& f : t.keyFields) {
        // A write that set the key with its field (the table layer's), or
        // wrote the field as it was, leaves the key.
        out << QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 WHEN NEW.%2 IS NOT OLD.%2 AND "
                              "NEW.%4 IS OLD.%4 BEGIN UPDATE %3 SET %4 = NULL WHERE recno = NEW.recno; END")
                   .arg(quoted(t.name + QStringLiteral("_keys_") + f), quoted(f), quoted(t.name),
                        quoted(keyColumn(f)));
        stale << quoted(keyColumn(f)) + QStringLiteral(" IS NULL");
    }
    // Holds only the rows whose keys are stale: normally none.
    out << QStringLiteral("CREATE INDEX %1 ON %2 (recno) WHERE %3")
               .arg(quoted(t.name + QStringLiteral("_stalekeys")), quoted(t.name),
                    stale.join(QStringLiteral(" OR ")));
    return out;
}

QString Database::deletedRowsIndexSql(const TableDef& t) const
{
    // Holds only the deleted rows, so the live rows of a long table are
    // counted without reading it; no query of live rows can use it.
    return QStringLiteral("CREATE INDEX %1 ON %2 (recno) WHERE deleted IS NOT 0")
        .arg(quoted(t.name + QStringLiteral("_deletedrows")), quoted(t.name));
}

bool Database::hasStaleKeys(const TableDef& t, const QString& schemaName) const
{
    QStringList stale;
    for (const QString& f : t.keyFields)
        stale << quoted(keyColumn(f)) + QStringLiteral(" IS NULL");
    return scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1.%2 WHERE %3)")
                      .arg(quoted(schemaName), quoted(t.name), stale.join(QStringLiteral(" OR "))))
               .toInt() != 0;
}

namespace {

// Whitespace and letter case aside, `stored` is the statement `ours` made:
// neither holds a literal, and SQLite's names ignore case.
bool sameDefinition(const QString& stored, const QString& ours)
{
    return stored.simplified().compare(ours.simplified(), Qt::CaseInsensitive) == 0;
}

} // namespace

Database::LayoutPlan Database::planLayout(const QString& schemaName) const
{
    LayoutPlan plan;
    const QString in = quoted(schemaName);
    QSet<QString> existing;
    for (const auto& row :
         rows(QStringLiteral("SELECT lower(name) FROM %1.sqlite_master WHERE type = 'table'").arg(in)))
        existing.insert(row[0].toString());

    // The objects of this layout's tables as this program makes them, by type and name.
    QStringList wanted;
    for (const TableDef* t : schema_->tables(where_)) {
        if (!existing.contains(t->name)) {
            if (t->optional && !isNew_)
                continue; // an older generation: the program tells the user
            plan.columns << createTableSql(*t, {});
            plan.layoutChange = true;
        } else {
            QSet<QString> have;
            for (const auto& row : rows(QStringLiteral("SELECT lower(name) FROM pragma_table_info(?, ?)"),
                                        {t->name, schemaName}))
                have.insert(row[0].toString());
            for (const auto& f : t->fields) {
                if (!have.contains(f.name)) {
                    plan.columns << QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3 %4 DEFAULT %5")
                                        .arg(in, quoted(t->name), quoted(f.name), f.sqlType(),
                                             f.sqlDefault());
                    plan.layoutChange = true;
                }
            }
            // A file of an older layout keyed its indexes by a function of ours:
            // the keys become plain columns, filled once.
            bool newKeys = false;
            for (const QString& f : t->keyFields) {
                if (!have.contains(keyColumn(f))) {
                    plan.columns << QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3 TEXT")
                                        .arg(in, quoted(t->name), quoted(keyColumn(f)));
                    newKeys = true;
                    plan.layoutChange = true;
                }
            }
            // Keys another program left stale (it changed a field, or added a row).
            if (!t->keyFields.isEmpty() && (newKeys || hasStaleKeys(*t, schemaName)))
                plan.fills << fillKeysSql(*t, schemaName, KeyRows::Stale);
        }
        for (const auto& i : t->indexes)
            wanted << createIndexSql(*t, i, {});
        wanted << keyObjectsSql(*t) << deletedRowsIndexSql(*t);
    }
    auto keyOf = [](const QString& type, const QString& name) {
        return type.toLower() + ' ' + name.toLower();
    };
    QHash<QString, QString> wantedByKey;
    for (const QString& sql : std::as_const(wanted))
        wantedByKey.insert(keyOf(sql.section(' ', 1, 1), sql.section('"', 1, 1)), sql);

    // Dropping a view or table drops its triggers with it, so triggers go
    // first, then views, then indexes; and none is taken for granted.
    QStringList dropTriggers, dropViews, dropIndexes;
    // SQLite's own indexes of a table's constraints have no statement.
    QSet<QString> present;
    for (const auto& row :
         rows(QStringLiteral("SELECT type, name, lower(tbl_name), sql FROM %1.sqlite_master "
                             "WHERE type IN ('index', 'trigger', 'view') AND sql IS NOT NULL")
                  .arg(in))) {
        const QString type = row[0].toString();
        const QString name = row[1].toString();
        const QString sql = row[3].toString();
        const QString key = keyOf(type, name);
        const bool isIndex = type == QLatin1String("index");
        const auto w = wantedByKey.constFind(key);
        if (w != wantedByKey.cend() && sameDefinition(sql, *w)) {
            present.insert(key);
            continue;
        }
        if (w == wantedByKey.cend() && isIndex) {
            // An index of a table not of this layout changes nothing of ours,
            // unless it calls a function of ours: then the file's schema does
            // not load where stored objects may not call one.
            const TableDef* of = schema_->table(row[2].toString());
            if (!(of && of->location == where_) &&
                !sql.contains(QLatin1String("mupper("), Qt::CaseInsensitive))
                continue;
        }
        QStringList& drops = type == QLatin1String("trigger") ? dropTriggers
                             : type == QLatin1String("view")  ? dropViews
                                                              : dropIndexes;
        drops << QStringLiteral("DROP %1 IF EXISTS %2.%3").arg(type.toUpper(), in, quoted(name));
        // An index of an earlier layout of ours is rebuilt without a word.
        if (w == wantedByKey.cend() || !isIndex)
            plan.foreign << QStringLiteral("%1 \"%2\"").arg(type, name);
    }
    plan.drops = dropTriggers + dropViews + dropIndexes;
    if (!plan.drops.isEmpty())
        plan.layoutChange = true;
    for (const QString& sql : std::as_const(wanted))
        if (!present.contains(keyOf(sql.section(' ', 1, 1), sql.section('"', 1, 1))))
            plan.objects << sql;
    return plan;
}

void Database::makeTemporaryStandIns()
{
    auto run = [this](const QString& text) {
        const QByteArray sql = text.toUtf8();
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            const QString why = QString::fromUtf8(err ? err : "");
            sqlite3_free(err);
            throw DbError(code::Sql, why, QStringLiteral("Database::open"), text);
        }
    };
    // A read-only database of an older layout still answers reads of tables it
    // lacks: empty temporary tables stand in for them for this session, and a
    // table without some of its fields or key columns is read through a view
    // that gives each missing field its default and makes each missing key.
    for (const TableDef* t : schema_->tables(where_)) {
        if (!tableExists(t->name)) {
            if (!t->optional)
                run(createTableSql(*t, QStringLiteral("temp.")));
            continue;
        }
        QStringList have;
        for (const auto& row :
             rows(QStringLiteral("SELECT name FROM pragma_table_info(?, 'main')"), {t->name}))
            have << row[0].toString();
        auto has = [&](const QString& column) { return have.contains(column, Qt::CaseInsensitive); };
        // A field as the view reads it: its column, or its default where the file has none.
        auto fieldOf = [&](const FieldDef& f) {
            return has(f.name) ? quoted(f.name)
                               : QStringLiteral("CAST(%1 AS %2)").arg(f.sqlDefault(), f.sqlType());
        };
        QStringList added;
        for (const auto& f : t->fields)
            if (!has(f.name))
                added << QStringLiteral("%1 AS %2").arg(fieldOf(f), quoted(f.name));
        QStringList stale;
        for (const QString& k : t->keyFields) {
            const FieldDef& f = *t->field(k);
            if (has(keyColumn(k)))
                stale << quoted(keyColumn(k)) + QStringLiteral(" IS NULL");
            else
                added << QStringLiteral("mupper(%1) AS %2").arg(fieldOf(f), quoted(keyColumn(k)));
        }
        // Keys another program left stale cannot be filled here: the rows are
        // read through a view that makes them, so no row drops out of a list.
        const bool staleKeys =
            !stale.isEmpty() && scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.%1 WHERE %2)")
                                           .arg(quoted(t->name), stale.join(QStringLiteral(" OR "))))
                                        .toInt() != 0;
        if (added.isEmpty() && !staleKeys)
            continue;
        QStringList columns;
        for (const QString& c : std::as_const(have)) {
            const FieldDef* keyOf = isKeyColumn(*t, c) ? t->field(c.mid(keyColumn({}).size())) : nullptr;
            columns << (staleKeys && keyOf
                            ? QStringLiteral("coalesce(%1, mupper(%2)) AS %1").arg(quoted(c), fieldOf(*keyOf))
                            : quoted(c));
        }
        run(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT %2 FROM main.%1")
                .arg(quoted(t->name), (columns + added).join(QStringLiteral(", "))));
    }
}

} // namespace mb::db
