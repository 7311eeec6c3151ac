#include "plantdata/OpenDatabase.h"

#include "platform/db/Seed.h"

#include "plantdata/FolderInMaking.h"
#include "plantdata/PickLists.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace mb::plantdata {

namespace {

using db::DbError;
using db::FieldDef;
using db::FieldType;
using db::TableDef;

constexpr char kProc[] = "openDatabaseFolder";

QVariant emptyValue(const FieldDef& f)
{
    switch (f.type) {
    case FieldType::Char:
    case FieldType::Memo:
        return QString();
    case FieldType::Numeric:
        return f.decimals > 0 ? QVariant(0.0) : QVariant(qint64(0));
    case FieldType::Integer:
        return qint64(0);
    case FieldType::Currency:
        return 0.0;
    case FieldType::Date:
        return QDate();
    case FieldType::DateTime:
        return QDateTime();
    case FieldType::Logical:
        return false;
    case FieldType::General:
        return QByteArray();
    }
    return {};
}

QVariant typedValue(const FieldDef& f, const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull())
        return emptyValue(f);
    switch (f.type) {
    case FieldType::Char:
    case FieldType::Memo:
        return stored.toString();
    case FieldType::Numeric:
        return f.decimals > 0 ? QVariant(stored.toDouble()) : QVariant(stored.toLongLong());
    case FieldType::Integer:
        return stored.toLongLong();
    case FieldType::Currency:
        return stored.toDouble();
    case FieldType::Date:
        return QDate::fromString(stored.toString(), Qt::ISODate);
    case FieldType::DateTime:
        return QDateTime::fromString(stored.toString(), Qt::ISODate);
    case FieldType::Logical:
        return stored.toLongLong() != 0;
    case FieldType::General:
        return stored.toByteArray();
    }
    return stored;
}

const TableDef& layoutOf(const db::Database& db, const QString& table)
{
    const TableDef* t = db.schema().table(table);
    if (!t)
        throw DbError(db::code::NoSuchTable, QStringLiteral("Unknown table %1").arg(table));
    return *t;
}

// Every field of the table's layout under its name, filled from row `recno`
// (0: no row, empty values). Memo fields are left out unless asked for; they
// then hold false. A read-only database of an older layout may lack fields:
// they keep their empty values.
QVariantMap recordFields(const db::Database& db, const TableDef& t, qint64 recno, bool withMemo)
{
    QSet<QString> present;
    for (const auto& row : db.rows(QStringLiteral("SELECT lower(name) FROM pragma_table_info(?)"), {t.name}))
        present.insert(row[0].toString());

    QVariantMap out;
    QVector<const FieldDef*> read;
    QStringList cols;
    for (const FieldDef& f : t.fields) {
        if (f.type == FieldType::Memo && !withMemo) {
            out.insert(f.name, false);
            continue;
        }
        out.insert(f.name, emptyValue(f));
        if (present.contains(f.name)) {
            read << &f;
            cols << QLatin1Char('"') + f.name + QLatin1Char('"');
        }
    }
    if (recno == 0 || cols.isEmpty())
        return out;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT %1 FROM \"%2\" WHERE recno = ?").arg(cols.join(QStringLiteral(", ")), t.name));
    st.bind(1, recno);
    if (st.next())
        for (int i = 0; i < read.size(); ++i)
            out.insert(read[i]->name, typedValue(*read[i], st.value(i)));
    return out;
}

// The record a table just opened stands on: its first live row.
qint64 firstRecno(const db::Database& db, const QString& table)
{
    return db
        .scalar(
            QStringLiteral("SELECT recno FROM \"%1\" WHERE deleted = 0 ORDER BY recno LIMIT 1").arg(table))
        .toLongLong();
}

// The main configuration record: the first row marked main in opmode order,
// else the first row in that order, which is then marked.
void loadMainConfig(Session& s)
{
    const db::Database& db = s.data();
    const TableDef& t = layoutOf(db, QStringLiteral("grconfig"));
    const auto rows = db.rows(QStringLiteral("SELECT recno, \"main\" FROM grconfig WHERE deleted = 0 "
                                             "ORDER BY (\"main\" = 0), opmode, recno LIMIT 1"));
    const qint64 recno = rows.isEmpty() ? 0 : rows.first().at(0).toLongLong();
    const bool marked = !rows.isEmpty() && rows.first().at(1).toLongLong() != 0;
    if (recno != 0 && !marked && !db.isReadOnly()) {
        db::Transaction tx(db);
        db.update(QStringLiteral("grconfig"), recno, {{QStringLiteral("main"), true}});
        tx.commit();
    }
    // Memo fields are not configuration variables: they keep what setpubvars gave.
    const QVariantMap fields = recordFields(db, t, recno, false);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldDef* f = t.field(it.key());
        if (f && f->type == FieldType::Memo && s.config.contains(it.key()))
            continue;
        s.config.insert(it.key(), it.value());
    }
}

// A file that does not start like an SQLite database is refused before anything opens it.
void requireDatabaseHeader(const QString& file)
{
    QFile f(file);
    QByteArray head;
    if (f.open(QIODevice::ReadOnly))
        head = f.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArray("SQLite format 3\0", 16)))
        throw DbError(db::code::NotATable, db::unreadableMessage(file), kProc);
}

QString folderText(const QString& folder)
{
    return QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath());
}

} // namespace

void openDatabaseFolder(Session& s, const QString& folder, const QString& programFolder,
                        const FolderOptions& options)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        throw DbError(db::code::FileNotFound,
                      QStringLiteral("The database folder %1 does not exist.").arg(folderText(folder)),
                      kProc);
    if (programFolder.isEmpty() || !QFileInfo(programFolder).isDir())
        throw DbError(db::code::FileNotFound,
                      QStringLiteral("The program folder %1 does not exist.").arg(folderText(programFolder)),
                      kProc);

    const QString dataFile = QDir(folder).absoluteFilePath(QString::fromLatin1(kDataFileName));
    const QString systemFile = QDir(programFolder).absoluteFilePath(QString::fromLatin1(kSystemFileName));
    const bool dataExists = QFileInfo::exists(dataFile);
    const bool systemExists = QFileInfo::exists(systemFile);
    if (!dataExists && !options.createDatabase)
        throw DbError(db::code::FileNotFound,
                      QStringLiteral("There is no Marrowby database in %1.").arg(folderText(folder)), kProc);
    if (!systemExists && !options.createProgramDatabase)
        throw DbError(db::code::FileNotFound,
                      QStringLiteral("The program folder %1 has no Marrowby system tables (%2).")
                          .arg(folderText(programFolder), QString::fromLatin1(kSystemFileName)),
                      kProc);
    // Both files are looked at before either is opened, so a bad one stops the
    // opening before the other's layout is brought up to date.
    if (dataExists)
        requireDatabaseHeader(dataFile);
    if (systemExists)
        requireDatabaseHeader(systemFile);

    const db::SchemaRegistry& schema = options.schema ? *options.schema : db::SchemaRegistry::builtin();
    auto data = db::Database::open(dataFile, db::Location::User, schema,
                                   {.create = options.createDatabase, .readOnly = options.readOnly});
    // A new program folder is made whole, with the rows the system ships:
    // messages, data-format versions, players and the like.
    if (!systemExists && options.schema == nullptr)
        makeSystemFile(programFolder);
    auto system = db::Database::open(systemFile, db::Location::Program, schema,
                                     {.create = options.createProgramDatabase, .readOnly = false});
    s.setData(std::move(data));
    s.setSystem(std::move(system));

    QString path = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    s.fipath = path;
}

void loadSessionVariables(Session& s)
{
    const db::Database& db = s.data();
    s.resetForOpening();
    s.DEFDIR43 = QDir::toNativeSeparators(QDir::currentPath());

    const TableDef& plants = layoutOf(db, QStringLiteral("plants"));
    s.flow().plantFields = recordFields(db, plants, firstRecno(db, plants.name), true);
    // These start empty whatever the plant record held; agm, aas, pbr, synonym
    // and sspcode keep the plant's values.
    for (const char* f : {"collector", "oddname", "coauflag", "heighttxt", "spreadtxt", "flowertxt"})
        s.setPlant(QString::fromLatin1(f), QString());
    s.setPlant(QStringLiteral("mplantno"), qint64(0));

    const TableDef& grconfig = layoutOf(db, QStringLiteral("grconfig"));
    s.config = recordFields(db, grconfig, firstRecno(db, grconfig.name), false);

    if (!s.logpots.has_value()) {
        s.logpots = false;
        s.picdupwarn = true;
        s.pictaker = QString();
        s.sebit1 = QString();
        s.sebit2 = QString();
        s.strtfolder = QString();
    }
}

Notice missingFilesNotice()
{
    return Notice{QStringLiteral("One or more new files are missing\n\n"
                                 "Under the File tab use program Special-ZK912\n"
                                 "The latest version will create the missing files"),
                  QStringLiteral("Important Information"), kIconInformation};
}

void Q6openfiles(Session& s)
{
    const db::Database& db = s.data();
    // parametr and clipbord live in the program folder's database; a read-only
    // program folder answers with empty stand-ins for this session.
    s.system();

    s.initchar = QString::fromLatin1(kInitChar);
    s.initno = kInitNo;
    s.filemissing = false;
    s.src = s.fipath;

    s.VQreadonly = db.isReadOnly();
    s.hasSSPindx = db.hasIndex(QStringLiteral("plants"), QStringLiteral("subspecies"));
    s.FieldPIC = db.hasField(QStringLiteral("picheads"), QStringLiteral("strpic"));

    // Optional tables of later generations are looked for in this database only.
    s.newfiles = true;
    bool missing = !fillSubspeciesTypes(s);
    for (const char* t : {"pottypes", "potfills", "potpics"})
        if (!db.tableExists(QString::fromLatin1(t)))
            missing = true;
    if (missing) {
        s.newfiles = false;
        s.filemissing = true;
    }

    fillPhotoSets(s);
    loadMainConfig(s);

    s.gr = {PickRow{QStringLiteral("None"), s.initno, {}}};
    fillGardenerList(s);
    s.grindx = s.maingrx;

    s.area = {PickRow{QStringLiteral("None"), s.initno, {0, false, QString()}}};
    s.areaindx = 1;
    s.plts = {PickRow{QStringLiteral("None"), s.initno, {}}};
    if (!s.isNoRecord(s.gr.first().key))
        s.areaindx = fillarea(s, s.maingrx);
    s.ngrindx = 1;
    s.vwmode = 1;

    fillPlantTypes(s);
    fillFileTypes(s);

    // What the opening has to tell (read-only for this session, changes that
    // cannot be shown), then the missing files.
    if (!db.notice().isEmpty())
        s.notices.append({db.notice(), QStringLiteral("Warning"), kIconWarning});
    if (s.filemissing)
        s.notices.append(missingFilesNotice());
}

} // namespace mb::plantdata
