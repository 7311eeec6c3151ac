#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Schema.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <future>
#include <memory>
#include <utility>
#include <vector>

class QTemporaryDir;
struct sqlite3;
struct sqlite3_stmt;

namespace mb::db {

class Database;

// A prepared statement. Statements come from a per-connection cache, so the
// same SQL in a loop is compiled once; a Statement resets itself when it goes.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    Statement& bind(int index, const QVariant& value); // 1-based
    Statement& bindAll(const QVariantList& values);
    void clearBindings();

    // Steps once: true when a row is ready. Throws DbError on failure.
    bool next();
    // Runs a statement that returns no rows; gives the number of changed rows.
    int run();
    void reset();

    int columnCount() const;
    QString columnName(int col) const;
    int column(const QString& name) const; // -1 when absent
    QVariant value(int col) const;
    QVariant value(const QString& name) const;
    QString text(int col) const;
    qint64 integer(int col) const;
    double real(int col) const;
    bool isNull(int col) const;

private:
    friend class Database;
    Statement(const Database* db, sqlite3_stmt* stmt, bool cached, QString sql);
    const Database* db_;
    sqlite3_stmt* stmt_;
    bool cached_;
    bool gaveRow_ = false;
    QString sql_;
};

// One SQLite file: a database folder's user tables, a program folder's system
// tables, or a master reference database.
class Database {
public:
    struct Options {
        bool create = false;   // make the file when missing (a new database)
        bool readOnly = false; // open for reading even when the file is writable
        // Where the mount table is read that tells a network share (tests give a fake tree).
        QString systemRoot = QStringLiteral("/");
        // Where a private copy of a read-only file is made when its log must be
        // read and SQLite cannot read it in place; the temporary folder when empty.
        QString copyFolder{};
        // The step hook (below) of the connection from its first statement on,
        // so that a test can stop or hold the open itself.
        std::function<void(const QString& sql)> stepHook{};
    };

    // Asked when another program holds the database past the busy time-out:
    // true to try the statement again, false to give up (the statement then
    // throws code::Busy, marked answered).
    using BusyPrompt = std::function<bool(const Database& db)>;
    // Called before every SQLite step of this connection's statements, with the
    // statement's text; a test stops a write there by throwing.
    using StepHook = std::function<void(const QString& sql)>;

    // Opens `file` and brings its tables up to the layouts of `where` in the
    // registry. Throws DbError with a message for the user when the file is
    // missing, damaged or not ours; a damaged file is never written.
    static std::unique_ptr<Database> open(const QString& file, Location where, const SchemaRegistry& schema,
                                          Options options);
    static std::unique_ptr<Database> open(const QString& file, Location where, Options options)
    {
        return open(file, where, SchemaRegistry::builtin(), options);
    }
    ~Database();

    const QString& file() const { return file_; }
    bool isReadOnly() const { return readOnly_; }
    bool isNew() const { return isNew_; }
    // False on a network share, where SQLite's write-ahead log cannot work:
    // there the rollback journal is used.
    bool usesWal() const { return wal_; }
    // File of the copy taken before this open changed the layout, if any.
    const QString& backupFile() const { return backupFile_; }
    // What the user should be told of this open: recent changes of a read-only
    // file that cannot be shown, and why. Empty when there is nothing to say.
    const QString& notice() const { return notice_; }
    // True when a read-only file is read through a private copy in a
    // temporary folder (to read the changes its log holds).
    bool readsPrivateCopy() const { return privateCopy_ != nullptr; }
    const SchemaRegistry& schema() const { return *schema_; }
    Location location() const { return where_; }
    sqlite3* handle() const { return db_; }

    // Every statement that would write refuses on a read-only database.
    Statement prepare(const QString& sql) const;
    int exec(const QString& sql, const QVariantList& params = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    QVector<QVariantList> rows(const QString& sql, const QVariantList& params = {}) const;
    // The rows of `table` not marked deleted, counted through its index of
    // deleted rows (the whole table is read only when that index is missing).
    qint64 liveRows(const QString& table) const;
    // The live rows of `table` whose fields hold the values of `equal`: the
    // rows counted along an index that leads with those fields, less the
    // deleted ones found through the index of deleted rows, so a long table's
    // rows are not read one by one.
    qint64 liveRows(const QString& table, const QVariantMap& equal) const;

    bool tableExists(const QString& table, const QString& schemaName = QStringLiteral("main")) const;
    bool hasField(const QString& table, const QString& field) const;
    // Whether `table` has the index `tag` (the schema's name for it); an older
    // file, or a master opened read-only, may lack a tag. An empty schema
    // name is the main file.
    bool hasIndex(const QString& table, const QString& tag,
                  const QString& schemaName = QStringLiteral("main")) const;

    // Writes through the layouts: text is trimmed, widths are enforced, absent
    // fields take their defaults. Return the record number of a new row.
    qint64 insert(const QString& table, const QVariantMap& values) const;
    void update(const QString& table, qint64 recno, const QVariantMap& values) const;
    void markDeleted(const QString& table, qint64 recno) const;
    void recall(const QString& table, qint64 recno) const;
    int pack(const QString& table) const; // removes marked rows, gives the count

    // "Highest + 1" of a key field; call inside the writing transaction so two
    // programs never hand out one code. `where` narrows the rows (bound params).
    qint64 nextKey(const QString& table, const QString& field, bool countDeleted = true,
                   const QString& where = {}, const QVariantList& params = {}) const;

    // Throws the system's read-only error when the database cannot be written.
    void requireWritable(const QString& procedure = {}) const;

    // Attaches another database file under `alias`, read-only unless asked.
    void attach(const QString& alias, const QString& file, bool readOnly = true) const;
    void detach(const QString& alias) const;

    // Checks a value against a field's layout; throws DbError when it does not fit.
    QVariant checkValue(const TableDef& table, const FieldDef& field, const QVariant& value) const;

    int transactionDepth() const { return txDepth_; }
    // True while this connection holds its file's write lock (a write
    // transaction is open on it or on a file attached to it): the other
    // program's writes wait until it ends.
    bool holdsWriteLock() const;
    // The file of a connection opened on this thread that holds its write
    // lock, or empty. No box may show then: the other program would wait for
    // as long as it is up.
    static QString writeLockedFile();

    // Reads [0, n) in contiguous parts of at least `minPart` items, as
    // db::forChunks runs them: fn(conn, part, begin, end) reads through
    // `conn`, this connection for the calling thread's part and for the
    // others a connection of its own to the file that only reads (kept open
    // for the next call, with a small cache: such rows are read once). Where
    // another connection might not see what this one sees (a transaction
    // open, a file that is read-only, read from a private copy or through
    // the rollback journal), the same parts run here on this connection one
    // after another, as does a part whose reader failed; fn must fill its
    // part afresh each time it is called. The parts read one committed
    // state, as readOneState gives. Gives the number of parts, at most
    // kMostParts.
    using PartRead = std::function<void(const Database& conn, int part, size_t begin, size_t end)>;
    static constexpr int kMostParts = 8;
    int readInParts(size_t n, size_t minPart, const PartRead& fn) const;
    // Runs `read`, whose statements on this connection and reads in parts
    // must all see one committed state. Each reader and each statement here
    // outside a transaction sees the state of its own moment, so PRAGMA
    // data_version is read before and after: when another connection
    // committed meanwhile, `read` runs again, and after kReadsInParts such
    // reads once more with every part here, inside one read transaction.
    // `read` must make its results afresh each time. Inside a transaction,
    // or inside another readOneState, it simply runs.
    static constexpr int kReadsInParts = 3;
    void readOneState(const std::function<void()>& read) const;
    // Called on a part's own thread before each part of readInParts reads
    // (done false) and once it has read (done true), so that a test can
    // commit between two parts.
    using PartHook = std::function<void(int part, bool done)>;
    void setPartHook(PartHook hook) const { partHook_ = std::move(hook); }
    // Opens the readers of readInParts that are not open, each on a thread
    // of its own and with the file's layout read, so that a read in parts
    // soon after need not wait for them. Nothing where the parts would run
    // on this connection.
    void openReadersAhead() const;

    void setBusyPrompt(BusyPrompt prompt) const { busyPrompt_ = std::move(prompt); }
    // The prompt every database opened from then on starts with; the program
    // sets it once, for its whole life.
    static void setDefaultBusyPrompt(BusyPrompt prompt);
    // How long a statement waits for another program before it is busy.
    void setBusyTimeout(int ms) const;
    void setStepHook(StepHook hook) const { stepHook_ = std::move(hook); }
    // The step hook every database opened from then on starts with, unless
    // its options give one: a test stops the writes of a connection that a
    // core function opens itself.
    static void setDefaultStepHook(StepHook hook);

    // A number no other Database object of this process has had, so a holder
    // of a pointer can tell that the object it knew is still the one open.
    quint64 serial() const { return serial_; }

    // Called before the first step of every statement of this connection that
    // can write, until removed; a reader that must see the data as it stood
    // reads what it still needs there. A watch must only read.
    using WriteWatch = std::function<void()>;
    int addWriteWatch(WriteWatch watch) const;
    void removeWriteWatch(int id) const;

private:
    friend class Statement;
    friend class Transaction;
    friend class RawQuery;
    Database() = default;
    void connect(const QString& uri, int flags);
    bool readersSeeThis() const;
    int readPartsOnce(size_t n, size_t minPart, const PartRead& fn) const;
    qint64 dataVersion() const;
    std::unique_ptr<Database> openReader() const;
    int tryHeader(int& appId, int& objects) const;
    void readHeader(int& appId, int& objects) const;
    void openWithLog(const Options& options, int& appId, int& objects);
    // What bringing a file (`schemaName`: this one, or one attached to be
    // looked at) up to this layout takes; empty when it is current.
    struct LayoutPlan;
    LayoutPlan planLayout(const QString& schemaName) const;
    void syncSchema();
    void makeTemporaryStandIns();
    QString createTableSql(const TableDef& t, const QString& prefix) const;
    QString createIndexSql(const TableDef& t, const IndexDef& i, const QString& prefix) const;
    // The upper-case keys: triggers of SQLite's own functions mark a key stale
    // (NULL) when its field changes, whoever writes; this connection fills the
    // keys of the rows each statement touched as soon as it is done, and an
    // open fills what other programs left stale.
    QStringList keyObjectsSql(const TableDef& t) const;
    QString deletedRowsIndexSql(const TableDef& t) const;
    // The keys of one row (its record bound), of a list of rows (a JSON array
    // of records bound), or of every row whose keys are stale.
    enum class KeyRows { One, Listed, Stale };
    QString fillKeysSql(const TableDef& t, const QString& schemaName, KeyRows rows) const;
    bool hasStaleKeys(const TableDef& t, const QString& schemaName) const;
    static void rowChanged(void* self, int op, const char* schemaName, const char* table, long long rowid);
    void fillPendingKeys() const;
    void attachFile(const QString& alias, const QString& file, bool readOnly) const;
    const TableDef& def(const QString& table) const;
    void releaseStatement(sqlite3_stmt* stmt, bool cached) const;
    [[noreturn]] void fail(int rc, const QString& sql) const;
    void beforeStep(sqlite3_stmt* stmt) const;
    bool retryWhenBusy(int rc, bool gaveRow, const QString& sql) const;

    sqlite3* db_ = nullptr;
    QString file_;
    QString backupFile_;
    QString notice_;
    std::unique_ptr<QTemporaryDir> privateCopy_;
    mutable QHash<QString, std::shared_ptr<QTemporaryDir>> attachedCopies_; // by alias
    const SchemaRegistry* schema_ = nullptr;
    Location where_ = Location::User;
    bool readOnly_ = false;
    bool isNew_ = false;
    bool wal_ = false;
    mutable BusyPrompt busyPrompt_;
    mutable StepHook stepHook_;
    mutable PartHook partHook_;
    mutable bool readingOneState_ = false;
    const quint64 serial_ = nextSerial();
    static quint64 nextSerial();
    mutable std::vector<std::pair<int, WriteWatch>> writeWatches_;
    mutable int lastWatch_ = 0;
    mutable bool watching_ = false;
    mutable QHash<QString, sqlite3_stmt*> cache_;
    mutable QHash<sqlite3_stmt*, bool> busy_;
    mutable int txDepth_ = 0;
    struct PendingKeys {
        QByteArray schemaName;
        const TableDef* table;
        qint64 rowid;
    };
    mutable QVector<PendingKeys> pendingKeys_;
    mutable bool fillingKeys_ = false;
    mutable bool keysGiven_ = false; // the statement running writes its keys itself
    mutable int lastChanges_ = 0;
    bool reader_ = false;                                    // a connection of readInParts
    mutable std::vector<std::unique_ptr<Database>> readers_; // by part
    // Readers of openReadersAhead still opening, by part; last, so that they
    // are waited for before anything they read goes.
    mutable std::vector<std::future<std::unique_ptr<Database>>> opening_;
};

// One user action: BEGIN IMMEDIATE on the outermost level, savepoints inside.
// Rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(const Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();
    // Rolls back now, as going out of scope would: a refusal found inside
    // the write is told once the write lock is let go.
    void rollback();

private:
    const Database& db_;
    int level_;
    bool done_ = false;
};

} // namespace mb::db
