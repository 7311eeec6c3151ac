#include "platform/db/Database.h"

#include "platform/db/BusyTimeout.h"
#include "platform/db/ForeignLog.h"
#include "platform/db/LayoutWork.h"
#include "platform/db/SchemaCheck.h"
#include "platform/db/TextRules.h"
#include "platform/paths/RunFolders.h"
#include "platform/paths/SafeRename.h"
#include "platform/paths/WholeFile.h"
#include "platform/volumes/Mounts.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace mb::db {

namespace {

// Marks a file as one of ours ("MRWB").
constexpr int kApplicationId = 0x4D525742;
constexpr int kBusyTimeoutMs = 5000;

std::atomic<int> defaultBusyTimeout{kBusyTimeoutMs};

// Every connection Database::open made, with the thread that made it, so
// that a thread can tell whether one of its own holds a write lock.
struct OpenConnections {
    std::mutex mutex;
    std::vector<std::pair<const Database*, std::thread::id>> list;
};
OpenConnections& openConnections()
{
    static OpenConnections open;
    return open;
}

Database::BusyPrompt& defaultBusyPrompt()
{
    static Database::BusyPrompt prompt;
    return prompt;
}

Database::StepHook& defaultStepHook()
{
    static Database::StepHook hook;
    return hook;
}

// Case folding for keys: Qt's Unicode upper case, not SQLite's ASCII upper().
// It makes the key columns and may serve a query; no index or trigger in a
// file calls it, so SQLite's own tools can check and write the file.
void sqlUpper(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* txt = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray up = text::foldKey(QString::fromUtf8(txt, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(ctx, up.constData(), up.size(), SQLITE_TRANSIENT);
}

QString uriFor(const QString& file, bool readOnly, bool immutable)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    QString query;
    if (readOnly)
        query = QStringLiteral("mode=ro");
    if (immutable)
        query += QStringLiteral("&immutable=1");
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// What the header of a file says through the open connection `db`: its
// application id and how many objects its layout holds; SQLite's answer.
int headerOf(sqlite3* db, int& appId, int& objects)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &st, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        appId = sqlite3_column_int(st, 0);
    else
        rc = sqlite3_errcode(db);
    sqlite3_finalize(st);
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) {
        st = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            objects = sqlite3_column_int(st, 0);
        else
            rc = sqlite3_errcode(db);
        sqlite3_finalize(st);
    }
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs `sql`, a statement of one parameter that gives no rows (a VACUUM
// ... INTO ? or an ATTACH of a file), with `text` bound, straight through
// SQLite. Gives SQLite's answer, SQLITE_OK once it is done; otherwise `why`,
// when given, is SQLite's message.
int runWithText(sqlite3* db, const QByteArray& sql, const QString& text, QString* why = nullptr)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray value = text.toUtf8();
        sqlite3_bind_text(st, 1, value.constData(), value.size(), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK && why)
        *why = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return rc;
}

bool isOurs(int appId, int objects)
{
    return appId == kApplicationId || objects == 0;
}

// The same through a connection of its own that reads `uri` and can write nothing.
int headerAt(const QString& uri, int& appId, int& objects)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.toUtf8().constData(), &db,
                             SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, defaultBusyTimeout);
        rc = headerOf(db, appId, objects);
    }
    sqlite3_close_v2(db);
    return rc;
}

} // namespace

QString foreignLogMessage(const QString& file, const QString& log)
{
    return QStringLiteral("The database %1 has not been opened, and nothing in it has been changed: the log "
                          "file beside it, %2, belongs to another database (a copy left by a backup, a "
                          "restore or a sync program).\n\nTo open the database as it was last saved, move "
                          "%2 to another folder and start again.")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(log));
}

namespace {

void refuseForeignLog(const QString& file, const QString& copyFolder);

QString busyReadOnlyNotice(const QString& file)
{
    return QStringLiteral("%1 is in use by another program, so it has been opened READ ONLY for this "
                          "session: nothing in it can be added, changed or deleted.\n\nTo change it, close "
                          "the other program and start again.")
        .arg(QDir::toNativeSeparators(file));
}

QString notOursMessage(const QString& file)
{
    return QStringLiteral("The file %1 is not a Marrowby database; it has not been changed.")
        .arg(QDir::toNativeSeparators(file));
}

} // namespace

// ---------------------------------------------------------------- Database

std::unique_ptr<Database> Database::open(const QString& file, Location where, const SchemaRegistry& schema,
                                         Options options)
{
    // SQLite's count of its heap takes one lock of the whole process at every
    // allocation, which stalls connections read on several threads at once;
    // nothing here reads that count. Too late once SQLite is started.
    [[maybe_unused]] static const bool untallied = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

    const QFileInfo fi(file);
    const QString folder = QDir::toNativeSeparators(fi.absolutePath());
    if (!QFileInfo(fi.absolutePath()).isDir())
        throw DbError(code::FileNotFound, QStringLiteral("The folder %1 does not exist.").arg(folder),
                      QStringLiteral("Database::open"));
    const bool exists = fi.exists();
    if (!exists && !options.create)
        throw DbError(code::FileNotFound, QStringLiteral("There is no Marrowby database in %1.").arg(folder),
                      QStringLiteral("Database::open"));

    std::unique_ptr<Database> d(new Database);
    {
        OpenConnections& open = openConnections();
        const std::lock_guard lock(open.mutex);
        open.list.emplace_back(d.get(), std::this_thread::get_id());
    }
    d->file_ = fi.absoluteFilePath();
    d->schema_ = &schema;
    d->where_ = where;
    d->isNew_ = !exists;

    const bool dirWritable = QFileInfo(fi.absolutePath()).isWritable();
    const bool fileWritable = !exists || fi.isWritable();
    d->readOnly_ = options.readOnly || !dirWritable || !fileWritable;
    if (d->readOnly_ && !exists)
        throw DbError(
            code::ReadOnly,
            QStringLiteral("A new database cannot be made in %1: the folder cannot be written.").arg(folder),
            QStringLiteral("Database::open"));

    if (exists && !d->readOnly_)
        refuseForeignLog(d->file_, options.copyFolder);
    d->busyPrompt_ = defaultBusyPrompt();
    int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    flags |= d->readOnly_ ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A folder that cannot be written (a CD, a locked share) cannot hold SQLite's
    // shared-memory file, so the file is read as unchanging; but when the last
    // program to write it stopped before its log was folded in, the log holds
    // committed changes, and the file must be read with it.
    const QString wal = d->file_ + QStringLiteral("-wal");
    const bool logLeft = d->readOnly_ && !dirWritable && QFileInfo(wal).size() > 0;
    int appId = 0;
    int objects = 0;
    if (!logLeft) {
        d->connect(uriFor(d->file_, d->readOnly_, d->readOnly_ && !dirWritable), flags);
        d->readHeader(appId, objects);
    } else {
        d->openWithLog(options, appId, objects);
    }
    if (exists && !isOurs(appId, objects))
        throw DbError(code::NotATable, notOursMessage(d->file_), QStringLiteral("Database::open"));
    if (exists) {
        const QStringList foreign = foreignLayoutOf(*d, QStringLiteral("main"));
        if (!foreign.isEmpty())
            throw DbError(code::NotATable, foreignLayoutMessage(d->file_, foreign),
                          QStringLiteral("Database::open"));
    }

    d->stepHook_ = options.stepHook ? options.stepHook : defaultStepHook();
    // Reads are not memory-mapped: the lists ran no faster with it, and every
    // page it touched stayed in the program's resident memory beside the cache
    // (40 MB at the start on 100,000 plants, growing with the file), where the
    // cache is bounded.
    d->exec(QStringLiteral("PRAGMA cache_size=-%1").arg(kCacheKiB));
    d->exec(QStringLiteral("PRAGMA mmap_size=0"));
    if (!d->readOnly_) {
        // The write-ahead log keeps its index in memory shared by one host, so a
        // file on a network share keeps the rollback journal; a commit waits for
        // the disk either way, so what the user saw saved survives a power cut.
        const bool network =
            volumes::isNetworkFileSystem(volumes::fileSystemOf(d->file_, options.systemRoot));
        const QString mode = d->scalar(network ? QStringLiteral("PRAGMA journal_mode=DELETE")
                                               : QStringLiteral("PRAGMA journal_mode=WAL"))
                                 .toString();
        d->wal_ = mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
        d->exec(QStringLiteral("PRAGMA synchronous=FULL"));
        if (appId != kApplicationId)
            d->exec(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId));
        try {
            d->syncSchema();
            // Converted: no index of the file calls a function of ours now.
            trustStoredSchema(d->db_, false);
        } catch (const DbError& e) {
            if (e.code() != code::Busy || !e.answered() || !exists)
                throw;
            // The user chose not to wait for the program that holds the file:
            // this session reads it as it stands.
            d.reset();
            Options reading = options;
            reading.readOnly = true;
            auto r = open(file, where, schema, reading);
            r->notice_ = busyReadOnlyNotice(r->file_);
            return r;
        }
    } else {
        d->makeTemporaryStandIns();
    }
    return d;
}

void Database::connect(const QString& uri, int flags)
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    const int rc = sqlite3_open_v2(uri.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString why = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        throw DbError(code::NotATable, QStringLiteral("The database %1 cannot be opened: %2").arg(file_, why),
                      QStringLiteral("Database::open"));
    }
    sqlite3_extended_result_codes(db_, 1);
    // No view, trigger or index stored in a file may call a function of this
    // program's (ours, in TEMP, still may).
    trustStoredSchema(db_, false);
    sqlite3_busy_timeout(db_, defaultBusyTimeout);
    sqlite3_update_hook(db_, &Database::rowChanged, this);
    sqlite3_create_function_v2(db_, "mupper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlUpper,
                               nullptr, nullptr, nullptr);
}

int Database::tryHeader(int& appId, int& objects) const
{
    int rc = headerOf(db_, appId, objects);
    // The earliest layout of ours keyed its indexes by mupper(), so its schema
    // loads only where stored objects may call it (mupper() only reads its
    // argument): such a file is read, or converted, with that allowed.
    if (rc != SQLITE_OK && refusedEarliestLayout(db_)) {
        trustStoredSchema(db_, true);
        rc = headerOf(db_, appId, objects);
    }
    return rc;
}

void Database::readHeader(int& appId, int& objects) const
{
    // Read before anything is written: a damaged or foreign file stops here.
    const int rc = tryHeader(appId, objects);
    if ((rc & 0xFF) == SQLITE_BUSY)
        throw DbError(code::Busy, kBusyMessage, QStringLiteral("Database::open"));
    if (rc != SQLITE_OK)
        throw DbError(code::NotATable, unreadableMessage(file_), QStringLiteral("Database::open"));
}

namespace {

// The file and its log copied into a new temporary folder under `folder` (the
// system's temporary folder when empty); none, with the reason, when that fails.
std::unique_ptr<QTemporaryDir> privateCopyOf(const QString& file, const QString& folder, QString& why)
{
    const QString in = folder.isEmpty() ? QDir::tempPath() : folder;
    auto copy = paths::makeRunFolder(in, QStringLiteral("marrowby-readonly"));
    if (!copy->isValid()) {
        why = QStringLiteral("no copy can be made in %1").arg(QDir::toNativeSeparators(in));
        return nullptr;
    }
    const QString name = QFileInfo(file).fileName();
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile from(file + suffix);
        if (!from.copy(copy->filePath(name + suffix))) {
            why = QStringLiteral("no copy can be made in %1: %2")
                      .arg(QDir::toNativeSeparators(in), from.errorString());
            return nullptr;
        }
    }
    return copy;
}

// Throws, having written nothing, when a log beside `file` belongs to another
// database or the file read with it is not ours.
void refuseForeignLog(const QString& file, const QString& copyFolder)
{
    // A connection that can write folds the log into the file as it closes,
    // whatever database the log came from; so the file is first read with
    // its log where nothing can be written.
    const QString log = file + QStringLiteral("-wal");
    if (QFileInfo(log).size() <= 0)
        return;
    int appId = 0;
    int objects = 0;
    int rc = SQLITE_CANTOPEN;
    if (!QFileInfo::exists(file + QStringLiteral("-shm"))) {
        // Without the log's index a reader in place would leave a new one
        // beside the file: a private copy is read instead, when one can be made.
        QString why;
        if (const auto copy = privateCopyOf(file, copyFolder, why))
            rc = headerAt(uriFor(copy->filePath(QFileInfo(file).fileName()), true, false), appId, objects);
    }
    if (rc == SQLITE_CANTOPEN)
        rc = headerAt(uriFor(file, true, false), appId, objects);
    if ((rc & 0xFF) == SQLITE_BUSY)
        return; // a live program holds the log: it is the file's own
    if (rc == SQLITE_OK && isOurs(appId, objects))
        return;
    int aloneId = 0;
    int aloneObjects = 0;
    if (headerAt(uriFor(file, true, true), aloneId, aloneObjects) == SQLITE_OK &&
        isOurs(aloneId, aloneObjects))
        throw ForeignLogError(code::NotATable, foreignLogMessage(file, log),
                              QStringLiteral("Database::open"));
    throw DbError(code::NotATable, rc == SQLITE_OK ? notOursMessage(file) : unreadableMessage(file),
                  QStringLiteral("Database::open"));
}

} // namespace

void Database::openWithLog(const Options& options, int& appId, int& objects)
{
    // SQLite reads a log on read-only media itself when the log's index file
    // is there too.
    connect(uriFor(file_, true, false), SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READONLY);
    if (tryHeader(appId, objects) == SQLITE_OK)
        return;

    // Otherwise a private copy of the file and its log, in a folder that can
    // be written, is read in its place.
    QString why;
    auto copy = privateCopyOf(file_, options.copyFolder, why);
    if (copy) {
        connect(uriFor(copy->filePath(QFileInfo(file_).fileName()), false, false),
                SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READWRITE);
        if (tryHeader(appId, objects) == SQLITE_OK) {
            privateCopy_ = std::move(copy);
            return;
        }
        why = QString::fromUtf8(sqlite3_errmsg(db_));
    }

    // Where neither works the file is read as it was before those changes, and the user is told.
    connect(uriFor(file_, true, true), SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READONLY);
    readHeader(appId, objects);
    notice_ =
        QStringLiteral("Recent changes to %1 cannot be shown.\n\nThe last program to change it did not "
                       "finish, so its latest changes are still in %2, and the folder cannot be "
                       "written, so they cannot be read: %3.\n\nThe database is shown as it was "
                       "before them; copy the folder where it can be written to see them.")
            .arg(QDir::toNativeSeparators(file_), QFileInfo(file_ + QStringLiteral("-wal")).fileName(), why);
}

bool Database::holdsWriteLock() const
{
    return db_ && sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_WRITE;
}

QString Database::writeLockedFile()
{
    OpenConnections& open = openConnections();
    const std::lock_guard lock(open.mutex);
    // Only this thread's: a connection is used on one thread at a time.
    for (const auto& [db, thread] : open.list)
        if (thread == std::this_thread::get_id() && db->holdsWriteLock())
            return db->file();
    return {};
}

quint64 Database::nextSerial()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

int Database::addWriteWatch(WriteWatch watch) const
{
    writeWatches_.emplace_back(++lastWatch_, std::move(watch));
    return lastWatch_;
}

void Database::removeWriteWatch(int id) const
{
    std::erase_if(writeWatches_, [id](const auto& w) { return w.first == id; });
}

void Database::beforeStep(sqlite3_stmt* stmt) const
{
    if (writeWatches_.empty() || watching_ || sqlite3_stmt_busy(stmt) || sqlite3_stmt_readonly(stmt))
        return;
    // A watch may remove itself or another; each still there is called once.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{watching_};
    watching_ = true;
    std::vector<int> ids;
    for (const auto& w : writeWatches_)
        ids.push_back(w.first);
    for (const int id : ids) {
        const auto it = std::find_if(writeWatches_.begin(), writeWatches_.end(),
                                     [id](const auto& w) { return w.first == id; });
        if (it != writeWatches_.end()) {
            const WriteWatch watch = it->second;
            watch();
        }
    }
}

namespace {

// A connection that can only read cannot fold or remove the log files SQLite
// makes beside a file in WAL mode; the last connection that can write does
// both as it closes. So once this program's reader is gone, such a connection
// opens and closes the file; SQLite leaves the files when another program
// still has it open. Only an empty log is tidied: there is nothing to fold.
void tidyLog(const QString& file)
{
    const QFileInfo log(file + QStringLiteral("-wal"));
    if (!log.exists() || log.size() != 0 || !QFileInfo(file).isWritable() ||
        !QFileInfo(QFileInfo(file).absolutePath()).isWritable())
        return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uriFor(file, false, false).toUtf8().constData(), &db,
                        SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(db, "PRAGMA application_id", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}

} // namespace

Database::~Database()
{
    {
        OpenConnections& open = openConnections();
        const std::lock_guard lock(open.mutex);
        std::erase_if(open.list, [this](const auto& c) { return c.first == this; });
    }
    opening_.clear();
    readers_.clear();
    // The files this connection only read: its own and those attached for reading.
    QStringList readOnly;
    if (db_ && !reader_) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA database_list", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                const auto* file = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                if (file && *file && sqlite3_db_readonly(db_, name) == 1)
                    readOnly << QString::fromUtf8(file);
            }
        }
        sqlite3_finalize(st);
    }
    for (sqlite3_stmt* st : std::as_const(cache_))
        sqlite3_finalize(st);
    if (db_)
        sqlite3_close_v2(db_);
    for (const QString& file : std::as_const(readOnly))
        tidyLog(file);
}

std::unique_ptr<Database> Database::openReader() const
{
    std::unique_ptr<Database> r(new Database);
    r->file_ = file_;
    r->schema_ = schema_;
    r->where_ = where_;
    r->readOnly_ = true;
    r->wal_ = wal_;
    r->reader_ = true;
    // No busy prompt: a reader off the window's thread cannot ask, its part runs again here.
    r->connect(uriFor(file_, true, false), SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READONLY);
    // A small cache: a part's pages are read once, and a page recycled costs
    // less than a fresh one of memory.
    r->exec(QStringLiteral("PRAGMA cache_size=-512"));
    r->exec(QStringLiteral("PRAGMA mmap_size=0"));
    return r;
}

void Database::fail(int rc, const QString& sql) const
{
    const int primary = rc & 0xFF;
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
    if (primary == SQLITE_READONLY)
        throw DbError(code::ReadOnly, kReadOnlyMessage, {}, sql);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw DbError(code::Busy, kBusyMessage + QStringLiteral(": ") + msg, {}, sql);
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw DbError(code::NotATable, damagedMessage(file_, msg), {}, sql);
    throw DbError(code::Sql, msg, {}, sql);
}

bool Database::retryWhenBusy(int rc, bool gaveRow, const QString& sql) const
{
    if ((rc & 0xFF) != SQLITE_BUSY)
        return false;
    // Only a statement that has done nothing yet can run again: one outside a
    // transaction, the transaction's BEGIN, or its COMMIT. A busy step inside
    // a transaction fails it, and the transaction rolls back.
    const bool canRetry = !gaveRow && (sqlite3_get_autocommit(db_) != 0 || sql == QLatin1String("COMMIT"));
    if (!canRetry)
        return false;
    if (!busyPrompt_)
        return false;
    if (busyPrompt_(*this))
        return true;
    throw DbError(code::Busy, kBusyMessage, {}, sql).markAnswered();
}

void Database::setDefaultBusyPrompt(BusyPrompt prompt)
{
    defaultBusyPrompt() = std::move(prompt);
}

void Database::setDefaultStepHook(StepHook hook)
{
    defaultStepHook() = std::move(hook);
}

void setDefaultBusyTimeout(int ms)
{
    defaultBusyTimeout = ms;
}

void Database::setBusyTimeout(int ms) const
{
    sqlite3_busy_timeout(db_, ms);
}

Statement Database::prepare(const QString& sql) const
{
    auto it = cache_.find(sql);
    if (it != cache_.end() && !busy_.value(*it)) {
        busy_[*it] = true;
        return Statement(this, *it, true, sql);
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc =
        sqlite3_prepare_v3(db_, utf8.constData(), utf8.size(), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    if (!st)
        throw DbError(code::Sql, QStringLiteral("Empty statement"), {}, sql);
    if (readOnly_ && !sqlite3_stmt_readonly(st)) {
        sqlite3_finalize(st);
        throw DbError(code::ReadOnly, kReadOnlyMessage, {}, sql);
    }
    const bool cacheIt = it == cache_.end();
    if (cacheIt) {
        cache_.insert(sql, st);
        busy_[st] = true;
    }
    return Statement(this, st, cacheIt, sql);
}

void Database::releaseStatement(sqlite3_stmt* st, bool cached) const
{
    if (cached) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        busy_[st] = false;
    } else {
        sqlite3_finalize(st);
    }
}

int Database::exec(const QString& sql, const QVariantList& params) const
{
    Statement st = prepare(sql);
    st.bindAll(params);
    return st.run();
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) const
{
    Statement st = prepare(sql);
    st.bindAll(params);
    return st.next() ? st.value(0) : QVariant();
}

QVector<QVariantList> Database::rows(const QString& sql, const QVariantList& params) const
{
    Statement st = prepare(sql);
    st.bindAll(params);
    QVector<QVariantList> out;
    const int n = st.columnCount();
    while (st.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << st.value(i);
        out << row;
    }
    return out;
}

bool Database::tableExists(const QString& table, const QString& schemaName) const
{
    return scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type='table' AND "
                                 "name = ? COLLATE NOCASE")
                      .arg(quoted(schemaName)),
                  {table})
               .toInt() > 0;
}

bool Database::hasField(const QString& table, const QString& field) const
{
    return scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                  {table, field})
               .toInt() > 0;
}

bool Database::hasIndex(const QString& table, const QString& tag, const QString& schemaName) const
{
    // A table of a read-only file read through a temporary view (an older
    // layout) is read without naming its indexes: none can be named through the view.
    if ((schemaName.isEmpty() || schemaName == QLatin1String("main")) &&
        scalar(QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE type = 'view' AND name = ? "
                              "COLLATE NOCASE"),
               {table})
                .toInt() > 0)
        return false;
    return scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type='index' AND name = ? "
                                 "COLLATE NOCASE")
                      .arg(quoted(schemaName.isEmpty() ? QStringLiteral("main") : schemaName)),
                  {table + "_" + tag})
               .toInt() > 0;
}

namespace {

// The table to count deleted rows from, along their own index by name when
// it is there: SQLite would rather scan any tag that holds `deleted` than
// this small partial one.
QString deletedRowsOf(const Database& db, const QString& table)
{
    if (db.hasIndex(table, QStringLiteral("deletedrows")))
        return QStringLiteral("%1 INDEXED BY %2")
            .arg(quoted(table), quoted(table + QStringLiteral("_deletedrows")));
    return quoted(table);
}

} // namespace

qint64 Database::liveRows(const QString& table) const
{
    return scalar(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(table))).toLongLong() -
           scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE deleted IS NOT 0")
                      .arg(deletedRowsOf(*this, table)))
               .toLongLong();
}

qint64 Database::liveRows(const QString& table, const QVariantMap& equal) const
{
    const QString t = quoted(table);
    QStringList all;
    QStringList deleted; // a unary + keeps SQLite off the fields' index here
    QVariantList values;
    for (auto it = equal.cbegin(); it != equal.cend(); ++it) {
        all << quoted(it.key()) + QStringLiteral(" = ?");
        deleted << QStringLiteral("+") + quoted(it.key()) + QStringLiteral(" = ?");
        values << it.value();
    }
    if (all.isEmpty())
        return liveRows(table);
    const QString and_ = QStringLiteral(" AND ");
    return scalar(QStringLiteral("SELECT (SELECT count(*) FROM %1 WHERE %2) - "
                                 "(SELECT count(*) FROM %4 WHERE deleted IS NOT 0 AND %3)")
                      .arg(t, all.join(and_), deleted.join(and_), deletedRowsOf(*this, table)),
                  values + values)
        .toLongLong();
}

QString Database::fillKeysSql(const TableDef& t, const QString& schemaName, KeyRows rows) const
{
    QStringList sets;
    QStringList stale;
    for (const QString& f : t.keyFields) {
        sets << QStringLiteral("%1 = mupper(%2)").arg(quoted(keyColumn(f)), quoted(f));
        stale << quoted(keyColumn(f)) + QStringLiteral(" IS NULL");
    }
    const QString which = rows == KeyRows::One ? QStringLiteral("recno = ? AND ")
                          : rows == KeyRows::Listed
                              ? QStringLiteral("recno IN (SELECT value FROM json_each(?)) AND ")
                              : QString();
    return QStringLiteral("UPDATE %1.%2 SET %3 WHERE %4(%5)")
        .arg(quoted(schemaName), quoted(t.name), sets.join(QStringLiteral(", ")), which,
             stale.join(QStringLiteral(" OR ")));
}

void Database::rowChanged(void* self, int op, const char* schemaName, const char* table, long long rowid)
{
    const auto* d = static_cast<const Database*>(self);
    if (op == SQLITE_DELETE || d->fillingKeys_ || d->keysGiven_)
        return;
    const TableDef* t = d->schema_->table(QString::fromUtf8(table));
    if (t && !t->keyFields.isEmpty())
        d->pendingKeys_.push_back({QByteArray(schemaName), t, rowid});
}

void Database::fillPendingKeys() const
{
    if (pendingKeys_.isEmpty() || fillingKeys_)
        return;
    const QVector<PendingKeys> pending = std::exchange(pendingKeys_, {});
    fillingKeys_ = true;
    struct Done {
        bool& filling;
        ~Done() { filling = false; }
    } done{fillingKeys_};
    // The rows of one table in one statement: a write of many rows fills
    // their keys at once, not row by row.
    struct Rows {
        QByteArray schemaName;
        const TableDef* table;
        QVector<qint64> rowids;
    };
    QVector<Rows> byTable;
    for (const PendingKeys& p : pending) {
        auto it = std::find_if(byTable.begin(), byTable.end(), [&](const Rows& r) {
            return r.table == p.table && r.schemaName == p.schemaName;
        });
        if (it == byTable.end())
            byTable.append({p.schemaName, p.table, {p.rowid}});
        else
            it->rowids.append(p.rowid);
    }
    for (const Rows& r : byTable) {
        const QString schema = QString::fromUtf8(r.schemaName);
        if (r.rowids.size() == 1) {
            Statement st = prepare(fillKeysSql(*r.table, schema, KeyRows::One));
            st.bind(1, r.rowids.first());
            st.run();
            continue;
        }
        QByteArray list = "[";
        for (qsizetype i = 0; i < r.rowids.size(); ++i) {
            if (i > 0)
                list += ',';
            list += QByteArray::number(r.rowids[i]);
        }
        list += ']';
        Statement st = prepare(fillKeysSql(*r.table, schema, KeyRows::Listed));
        st.bind(1, QString::fromLatin1(list));
        st.run();
    }
}

namespace {

DbError noCopyBeside(const QString& file, const QString& why)
{
    return DbError(code::Sql,
                   QStringLiteral("The database %1 has not been changed: no copy of it can be made "
                                  "beside it before its layout is brought up to date (%2).")
                       .arg(QDir::toNativeSeparators(file), why),
                   QStringLiteral("Database::open"));
}

// Where a copy taken before a layout change is written first: a temporary
// name beside the file, which no person gives a file.
QString copyTemporary(const QString& file)
{
    QString why;
    const QString temp = paths::makeTemporaryBeside(file, &why);
    if (temp.isEmpty())
        throw noCopyBeside(file, why);
    return temp;
}

void removeCopyTemporary(const QString& temp)
{
    for (const QString& suffix : {QString(), QStringLiteral("-journal")})
        QFile::remove(temp + suffix);
}

// The whole copy `temp` given a name beside `file` no file has had: the
// stamp of this second, then -2, -3 and so on.
QString nameCopy(const QString& file, const QString& temp)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = file + QStringLiteral(".before-upgrade-") + stamp;
    constexpr int kMostTries = 1000;
    for (int n = 1; n <= kMostTries; ++n) {
        const QString name = n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n);
        const paths::RenameResult r = paths::renameNoReplace(temp, name);
        if (r.ok())
            return name;
        if (r.outcome != paths::RenameOutcome::TargetExists) {
            removeCopyTemporary(temp);
            throw noCopyBeside(file, QString::fromLocal8Bit(std::strerror(r.error)));
        }
    }
    removeCopyTemporary(temp);
    throw DbError(code::Sql,
                  QStringLiteral("The database %1 has not been changed: every name for a copy of it taken "
                                 "this second is in use.")
                      .arg(QDir::toNativeSeparators(file)),
                  QStringLiteral("Database::open"));
}

// Copies `file`, whose write lock the connection `db` holds, to a name no
// file has had; gives that name. The copy gets its name only once it is
// whole and on the disk, so a copy cut short is never taken for one.
QString copyBeforeChange(sqlite3* db, const QString& file)
{
    const QString temp = copyTemporary(file);
    // SQLite runs no VACUUM on a connection inside a transaction, and this one
    // holds the write lock: a connection that only reads makes the copy, of
    // the file as it stands, which no other program can change meanwhile.
    sqlite3* reader = nullptr;
    int rc = sqlite3_open_v2(uriFor(file, true, false).toUtf8().constData(), &reader,
                             SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(reader, 1);
        sqlite3_busy_timeout(reader, defaultBusyTimeout);
        // The earliest layout's indexes call our function, and the copy builds them again.
        trustStoredSchema(reader, storedSchemaTrusted(db));
        sqlite3_create_function_v2(reader, "mupper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlUpper,
                                   nullptr, nullptr, nullptr);
        rc = runWithText(reader, "VACUUM INTO ?", temp);
    }
    QString why = reader ? QString::fromUtf8(sqlite3_errmsg(reader)) : QString();
    sqlite3_close_v2(reader);
    // VACUUM INTO leaves what it wrote to the system's cache.
    if (rc == SQLITE_OK && !paths::syncToDisk(temp, &why))
        rc = SQLITE_IOERR;
    if (rc != SQLITE_OK) {
        removeCopyTemporary(temp);
        throw DbError((rc & 0xFF) == SQLITE_BUSY ? code::Busy : code::Sql,
                      QStringLiteral("The database %1 has not been changed: no copy of it could be made "
                                     "before its layout is brought up to date (%2).")
                          .arg(QDir::toNativeSeparators(file), why),
                      QStringLiteral("Database::open"), QStringLiteral("VACUUM INTO ?"));
    }
    return nameCopy(file, temp);
}

// What copies cut short by a kill left beside `file`: temporaries of ours
// made for its name, and their journals.
QStringList copiesCutShort(const QString& file)
{
    const QFileInfo fi(file);
    QStringList out;
    for (const QFileInfo& left : fi.dir().entryInfoList(
             {QStringLiteral(".*.mb-*")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (paths::temporaryOwner(left.fileName()) == fi.fileName())
            out << left.filePath();
    return out;
}

} // namespace

void Database::syncSchema()
{
    // A first look, outside any lock: a current file is neither locked nor copied.
    if (planLayout(QStringLiteral("main")).empty() && copiesCutShort(file_).isEmpty())
        return;
    // Both programs may open the file at once: the change is worked out again
    // under the write lock, so the one that gets it second finds the file
    // current and leaves it.
    Transaction tx(*this);
    // Every copy is made under the write lock, so none is being made now.
    for (const QString& left : copiesCutShort(file_))
        QFile::remove(left);
    const LayoutPlan plan = planLayout(QStringLiteral("main"));
    if (plan.empty()) {
        tx.commit();
        return;
    }

    // An existing database is copied before its layout changes, so nothing is lost
    // if the change goes wrong halfway.
    const bool copy = !isNew_ && plan.layoutChange;
    // The commit is the last step: it writes what the cache still holds.
    LayoutWork work(db_, (copy ? 1 : 0) + plan.size() + 1);
    if (copy) {
        if (stepHook_)
            stepHook_(QStringLiteral("VACUUM INTO ?"));
        backupFile_ = copyBeforeChange(db_, file_);
        work.stepDone();
    }
    try {
        for (const QStringList* list : {&plan.drops, &plan.columns, &plan.fills, &plan.objects}) {
            for (const QString& sql : *list) {
                exec(sql);
                work.stepDone();
            }
        }
        tx.commit();
    } catch (...) {
        // Still inside the transaction, nothing of the change is in the file,
        // so the copy holds what the file holds: it goes, and a start that
        // fails again and again leaves no copy each time.
        if (!backupFile_.isEmpty() && sqlite3_get_autocommit(db_) == 0) {
            QFile::remove(backupFile_);
            backupFile_.clear();
        }
        throw;
    }
    work.stepDone();
    if (!plan.foreign.isEmpty())
        notice_ = foreignObjectsNotice(file_, plan.foreign, backupFile_);
}

const TableDef& Database::def(const QString& table) const
{
    const TableDef* t = schema_->table(table);
    if (!t)
        throw DbError(code::NoSuchTable, QStringLiteral("Unknown table %1").arg(table));
    return *t;
}

void Database::requireWritable(const QString& procedure) const
{
    if (readOnly_)
        throw DbError(code::ReadOnly, kReadOnlyMessage, procedure);
}

QVariant Database::checkValue(const TableDef& t, const FieldDef& f, const QVariant& v) const
{
    auto tooLong = [&](const QString& what) {
        return DbError(code::FieldTooLong,
                       QStringLiteral("%1 does not fit the field %2.%3 (%4).")
                           .arg(what, t.name, f.name)
                           .arg(f.decimals > 0 ? QStringLiteral("%1,%2").arg(f.width).arg(f.decimals)
                                               : QString::number(f.width)),
                       QStringLiteral("Database::checkValue"));
    };
    if (!v.isValid() || v.isNull())
        return f.type == FieldType::General ? QVariant() : QVariant(f.sqlDefault() == "''" ? QString() : 0);
    switch (f.type) {
    case FieldType::Char: {
        const QString s = text::rtrim(v.toString());
        if (f.width > 0 && s.size() > f.width)
            throw tooLong(QStringLiteral("The text \"%1\"").arg(s.left(40)));
        return s;
    }
    case FieldType::Memo:
        return v.toString();
    case FieldType::Date:
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? v.toDate().toString(Qt::ISODate) : QString();
        return v.toString().trimmed();
    case FieldType::DateTime:
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? v.toDateTime().toString(Qt::ISODate) : QString();
        return v.toString().trimmed();
    case FieldType::Logical:
        return v.toBool() ? 1 : 0;
    case FieldType::Integer:
        return v.toLongLong();
    case FieldType::General:
        return v.toByteArray();
    case FieldType::Currency:
        return v.toDouble();
    case FieldType::Numeric: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok && !v.toString().trimmed().isEmpty())
            throw DbError(
                code::Sql,
                QStringLiteral("\"%1\" is not a number for %2.%3").arg(v.toString(), t.name, f.name));
        if (f.width > 0) {
            // The old format kept the sign and the decimal point inside the width.
            const int intDigits = f.width - (f.decimals > 0 ? f.decimals + 1 : 0);
            const double limit = std::pow(10.0, std::max(intDigits, 1));
            if (std::fabs(d) >= limit)
                throw tooLong(QStringLiteral("The number %1").arg(d));
        }
        if (f.decimals == 0)
            return qint64(std::llround(d));
        const double scale = std::pow(10.0, f.decimals);
        return std::round(d * scale) / scale;
    }
    }
    return v;
}

qint64 Database::insert(const QString& table, const QVariantMap& values) const
{
    const TableDef& t = def(table);
    requireWritable(QStringLiteral("insert ") + t.name);
    QStringList cols;
    QStringList marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const FieldDef* f = t.field(it.key());
        if (!f && isKeyColumn(t, it.key()))
            continue; // a row read whole carries its keys; they are made here
        if (!f)
            throw DbError(code::Sql, QStringLiteral("Table %1 has no field %2").arg(t.name, it.key()));
        cols << quoted(f->name);
        marks << QStringLiteral("?");
        params << checkValue(t, *f, it.value());
    }
    // The keys go in with the row: a list of new rows costs no second write.
    for (const QString& f : t.keyFields) {
        const qsizetype at = cols.indexOf(quoted(f));
        cols << quoted(keyColumn(f));
        marks << QStringLiteral("?");
        params << text::foldKey(at < 0 ? QString() : params.at(at).toString());
    }
    const QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(t.name))
                                       : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(quoted(t.name), cols.join(','), marks.join(','));
    keysGiven_ = !t.keyFields.isEmpty();
    struct Given {
        bool& given;
        ~Given() { given = false; }
    } given{keysGiven_};
    exec(sql, params);
    return sqlite3_last_insert_rowid(db_);
}

void Database::update(const QString& table, qint64 recno, const QVariantMap& values) const
{
    const TableDef& t = def(table);
    requireWritable(QStringLiteral("update ") + t.name);
    if (values.isEmpty())
        return;
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const FieldDef* f = t.field(it.key());
        if (!f && isKeyColumn(t, it.key()))
            continue;
        if (!f)
            throw DbError(code::Sql, QStringLiteral("Table %1 has no field %2").arg(t.name, it.key()));
        sets << quoted(f->name) + QStringLiteral(" = ?");
        params << checkValue(t, *f, it.value());
        // The key changes with its field in the same write.
        if (t.keyFields.contains(f->name)) {
            sets << quoted(keyColumn(f->name)) + QStringLiteral(" = ?");
            params << text::foldKey(params.last().toString());
        }
    }
    if (sets.isEmpty())
        return;
    params << recno;
    exec(QStringLiteral("UPDATE %1 SET %2 WHERE recno = ?").arg(quoted(t.name), sets.join(',')), params);
}

void Database::markDeleted(const QString& table, qint64 recno) const
{
    const TableDef& t = def(table);
    requireWritable(QStringLiteral("delete ") + t.name);
    exec(QStringLiteral("UPDATE %1 SET deleted = 1 WHERE recno = ?").arg(quoted(t.name)), {recno});
}

void Database::recall(const QString& table, qint64 recno) const
{
    const TableDef& t = def(table);
    requireWritable(QStringLiteral("recall ") + t.name);
    exec(QStringLiteral("UPDATE %1 SET deleted = 0 WHERE recno = ?").arg(quoted(t.name)), {recno});
}

int Database::pack(const QString& table) const
{
    const TableDef& t = def(table);
    requireWritable(QStringLiteral("pack ") + t.name);
    return exec(QStringLiteral("DELETE FROM %1 WHERE deleted <> 0").arg(quoted(t.name)));
}

qint64 Database::nextKey(const QString& table, const QString& field, bool countDeleted, const QString& where,
                         const QVariantList& params) const
{
    const TableDef& t = def(table);
    const FieldDef* f = t.field(field);
    if (!f)
        throw DbError(code::Sql, QStringLiteral("Table %1 has no field %2").arg(t.name, field));
    QStringList conds;
    if (!countDeleted)
        conds << QStringLiteral("deleted = 0");
    if (!where.isEmpty())
        conds << '(' + where + ')';
    QString sql = QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2").arg(quoted(f->name), quoted(t.name));
    if (!conds.isEmpty())
        sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
    return scalar(sql, params).toLongLong() + 1;
}

void Database::attach(const QString& alias, const QString& file, bool readOnly) const
{
    if (!QFileInfo::exists(file))
        throw DbError(
            code::FileNotFound,
            QStringLiteral("There is no Marrowby database at %1.").arg(QDir::toNativeSeparators(file)),
            QStringLiteral("Database::attach"));
    // A file of the earliest layout keyed its indexes by mupper(): its schema
    // loads only where stored objects may call it, and it is converted below.
    bool earliest = false;
    try {
        attachFile(alias, file, readOnly);
    } catch (const DbError&) {
        if (!refusedEarliestLayout(db_))
            throw;
        earliest = true;
    }
    if (earliest) {
        trustStoredSchema(db_, true);
        try {
            attachFile(alias, file, readOnly);
        } catch (const DbError&) {
            trustStoredSchema(db_, false);
            throw;
        }
    }
    const QStringList foreign = foreignLayoutOf(*this, alias);
    if (!foreign.isEmpty()) {
        detach(alias);
        trustStoredSchema(db_, false);
        throw DbError(code::NotATable, foreignLayoutMessage(file, foreign),
                      QStringLiteral("Database::attach"));
    }
    if (readOnly) {
        if (!earliest && !lacksColumns(*this, alias, false))
            return;
        // A master opened for reading is never written, whatever its layout: a
        // private copy of it is brought up to date and read in its place.
        std::shared_ptr<QTemporaryDir> copy =
            paths::makeRunFolder(QDir::tempPath(), QStringLiteral("marrowby-master"));
        const QString path = copy->filePath(QFileInfo(file).fileName());
        int rc = SQLITE_CANTOPEN;
        QString why = QStringLiteral("no folder for it can be made in %1")
                          .arg(QDir::toNativeSeparators(QDir::tempPath()));
        if (copy->isValid()) {
            // Of the file as attached, with the changes its log holds.
            rc = runWithText(db_, QStringLiteral("VACUUM %1 INTO ?").arg(quoted(alias)).toUtf8(), path, &why);
        }
        detach(alias);
        trustStoredSchema(db_, false);
        if (rc != SQLITE_OK)
            throw DbError(
                code::FileInUse,
                QStringLiteral("The database %1 is of an older layout, and no copy of it to read can be "
                               "made: %2.")
                    .arg(QDir::toNativeSeparators(file), why),
                QStringLiteral("Database::attach"));
        {
            const auto converted = open(path, where_, *schema_, {});
            if (!converted->backupFile().isEmpty())
                QFile::remove(converted->backupFile()); // a copy of this open's own copy
        }
        attachFile(alias, path, true);
        attachedCopies_.insert(alias, copy);
        return;
    }
    // A master opened for its upkeep is written: what another hand put in it
    // goes as it would at an open, copied first.
    if (!earliest && !lacksColumns(*this, alias, true) && planLayout(alias).drops.isEmpty())
        return;
    // A file of the layout before the key columns: converted once, as an open
    // converts it (copied first), where it can be written.
    detach(alias);
    trustStoredSchema(db_, false);
    const QFileInfo fi(file);
    if (!fi.isWritable() || !QFileInfo(fi.absolutePath()).isWritable())
        throw DbError(code::NotATable,
                      QStringLiteral("The database %1 is of an older layout and cannot be brought up to date "
                                     "where it is: open it once from a folder that can be written.")
                          .arg(QDir::toNativeSeparators(file)),
                      QStringLiteral("Database::attach"));
    open(file, where_, *schema_, {});
    attachFile(alias, file, readOnly);
}

void Database::attachFile(const QString& alias, const QString& file, bool readOnly) const
{
    const bool dirWritable = QFileInfo(QFileInfo(file).absolutePath()).isWritable();
    const bool canWrite = !readOnly && QFileInfo(file).isWritable() && dirWritable;
    // As for an open: a log left on read-only media is read, in place or from a private copy.
    const bool logLeft = !dirWritable && QFileInfo(file + QStringLiteral("-wal")).size() > 0;
    const QByteArray sql = QStringLiteral("ATTACH DATABASE ? AS %1").arg(quoted(alias)).toUtf8();
    // ATTACH is not a write to this database, so it passes the read-only guard.
    auto attachUri = [&](const QString& uri) { return runWithText(db_, sql, uri); };
    if (canWrite)
        refuseForeignLog(file, {});
    attachedCopies_.remove(alias);
    int rc = attachUri(uriFor(file, !canWrite, !dirWritable && !logLeft));
    if (!logLeft) {
        if (rc != SQLITE_OK)
            fail(rc, QString::fromUtf8(sql));
        return;
    }
    if (rc == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray probe =
            QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(quoted(alias)).toUtf8();
        rc = sqlite3_prepare_v2(db_, probe.constData(), -1, &st, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc == SQLITE_ROW)
            return;
        detach(alias);
    }
    QString why;
    auto copy = privateCopyOf(file, {}, why);
    if (!copy)
        throw DbError(code::FileInUse,
                      QStringLiteral("The latest changes of %1 cannot be read: %2.")
                          .arg(QDir::toNativeSeparators(file), why),
                      QStringLiteral("Database::attach"));
    rc = attachUri(uriFor(copy->filePath(QFileInfo(file).fileName()), true, false));
    if (rc != SQLITE_OK)
        fail(rc, QString::fromUtf8(sql));
    attachedCopies_.insert(alias, std::shared_ptr<QTemporaryDir>(std::move(copy)));
}

void Database::detach(const QString& alias) const
{
    struct Forget {
        const Database& db;
        const QString& alias;
        ~Forget() { db.attachedCopies_.remove(alias); }
    } forget{*this, alias};
    // Cached statements may refer to the attached file.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!busy_.value(*it)) {
            busy_.remove(*it);
            sqlite3_finalize(*it);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    const QByteArray name = alias.toUtf8();
    const QString readFile = sqlite3_db_readonly(db_, name.constData()) == 1
                                 ? QString::fromUtf8(sqlite3_db_filename(db_, name.constData()))
                                 : QString();
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("DETACH DATABASE %1").arg(quoted(alias)).toUtf8();
    int rc = sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
        fail(rc, QString::fromUtf8(sql));
    if (!readFile.isEmpty())
        tidyLog(readFile);
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(const Database& db) : db_(db), level_(db.txDepth_)
{
    db_.requireWritable(QStringLiteral("Transaction"));
    if (level_ == 0)
        db_.exec(QStringLiteral("BEGIN IMMEDIATE"));
    else
        db_.exec(QStringLiteral("SAVEPOINT sp%1").arg(level_));
    ++db_.txDepth_;
}

Transaction::~Transaction()
{
    rollback();
}

void Transaction::rollback()
{
    if (done_)
        return;
    done_ = true;
    --db_.txDepth_;
    // Rollback must not throw from a destructor; failures here leave SQLite to
    // roll back when the connection closes.
    const QByteArray sql = level_ == 0
                               ? QByteArray("ROLLBACK")
                               : QStringLiteral("ROLLBACK TO sp%1; RELEASE sp%1").arg(level_).toUtf8();
    sqlite3_exec(db_.handle(), sql.constData(), nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    if (done_)
        return;
    if (level_ == 0)
        db_.exec(QStringLiteral("COMMIT"));
    else
        db_.exec(QStringLiteral("RELEASE sp%1").arg(level_));
    done_ = true;
    --db_.txDepth_;
}

} // namespace mb::db
