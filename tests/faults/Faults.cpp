/*
 * Gives the tests a demo database, ways to damage a database file and a way to stop SQLite at a
 * chosen write. The last is a VFS laid over the default one: StopAtWrite registers it, layerOpen()
 * marks the files to count, and fileWrite() asks stopsHere() before it hands a write to the layer
 * below. The state is shared through the globals stopping and below, so there is one StopAtWrite
 * at a time, and it has to exist before the connection is opened.
 */
#include "faults/Faults.h"

#include "plantdata/DemoDatabase.h"

#include <QDirIterator>
#include <QFileInfo>

#include <sqlite3.h>

namespace mb::test {

// Made at the first call and then shared by the whole process, so a change to its files would
// reach later tests; copyTo() gives a test its own.
const Demo& Demo::made()
{
    static const Demo demo;
    return demo;
}

Demo::Demo()
{
    const volumes::DriveTable drives = fixedDrives();
    plantdata::DemoOptions o;
    // The options keep only a pointer, so drives has to live until makeDemoDatabase() returns.
    o.drives = &drives;
    o.masterFolder = masterFolder();
    plantdata::makeDemoDatabase(programFolder(), databaseFolder(), o);
}

void Demo::copyTo(const QString& into) const
{
    // Each folder lands under its own last name, so the paths must not end in a slash, where
    // fileName() is empty.
    for (const QString& f : {programFolder(), databaseFolder(), masterFolder()})
        copyFolder(f, QDir(into).filePath(QFileInfo(f).fileName()));
}

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    // Folders are listed too, so that empty ones come along; QFile::copy() makes no folders and
    // refuses a target that exists. At the first failure ASSERT_TRUE leaves this function, but not
    // its caller.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            ASSERT_TRUE(QFile::copy(path, target)) << path.toStdString();
    }
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray treeDigest(const QString& folder)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order. Sorting and relative names give equal trees in different
    // places the same digest.
    files.sort();
    for (const QString& f : files) {
        h.addData(QDir(folder).relativeFilePath(f).toUtf8());
        h.addData(fileBytes(f));
    }
    return h.result().toHex();
}

// A healthy database answers "ok". When the check gives no text, as for a file that is not a
// database, the SQLite error stands in. A failed open gives an empty string.
QString integrityOf(const QString& file)
{
    sqlite3* h = nullptr;
    QString answer;
    if (sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
            QStringList lines;
            while (sqlite3_step(st) == SQLITE_ROW)
                lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            answer = lines.join('\n');
        }
        if (answer.isEmpty())
            answer = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(st);
    }
    // Closed after a failed open as well, since SQLite usually hands out a handle then too.
    sqlite3_close(h);
    return answer;
}

void overwrite(const QString& file, qint64 at, const QByteArray& bytes)
{
    QFile f(file);
    // ReadWrite keeps the rest of the file, where WriteOnly alone would truncate it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(at);
    f.write(bytes);
}

// The lambda keeps the pointer, not the text, so object must outlive it, as a string literal does.
Damage pagesOf(const char* object)
{
    return [object](const QString& file) {
        sqlite3* h = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, object, -1, SQLITE_STATIC);
        const qint64 root = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
        sqlite3_finalize(st);
        sqlite3_close(h);
        ASSERT_GT(root, 0) << object;
        // Pages count from 1, so root page 3 begins at 2 * 4096 = 8192. The database must have
        // pages of this size, and only the root page of the object is overwritten.
        const int page = 4096;
        overwrite(file, (root - 1) * page, QByteArray(page, '\x5a'));
    };
}

namespace {

StopAtWrite* stopping = nullptr;
// The default VFS from before the layer, set by the first call of countingLayer().
sqlite3_vfs* below = nullptr;

// base must stay first: SQLite knows only an sqlite3_file*, and the functions below cast it back.
struct CountedFile {
    sqlite3_file base;
    sqlite3_file* real; // SQLite's own, right after this
    bool counted;
};

sqlite3_file* realOf(sqlite3_file* f)
{
    return reinterpret_cast<CountedFile*>(f)->real;
}

int fileClose(sqlite3_file* f)
{
    return realOf(f)->pMethods->xClose(realOf(f));
}
int fileRead(sqlite3_file* f, void* to, int n, sqlite3_int64 at)
{
    return realOf(f)->pMethods->xRead(realOf(f), to, n, at);
}
int fileWrite(sqlite3_file* f, const void* from, int n, sqlite3_int64 at)
{
    // Only writes to counted files move the counter, hence the order of the tests. A refused write
    // is not handed on even in part. stopping can be null because a file may stay open after its
    // StopAtWrite is gone.
    if (reinterpret_cast<CountedFile*>(f)->counted && stopping && stopping->stopsHere())
        return SQLITE_IOERR_WRITE;
    return realOf(f)->pMethods->xWrite(realOf(f), from, n, at);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int fileSync(sqlite3_file* f, int flags)
{
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int fileLock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
int fileUnlock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int fileReserved(sqlite3_file* f, int* out)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int fileSector(sqlite3_file* f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int fileCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f)
{
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}
int fileShmUnmap(sqlite3_file* f, int drop)
{
    return realOf(f)->pMethods->xShmUnmap(realOf(f), drop);
}
int fileFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out)
{
    return realOf(f)->pMethods->xFetch(realOf(f), at, n, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p)
{
    return realOf(f)->pMethods->xUnfetch(realOf(f), at, p);
}

// The unix layer's files are of its third version.
const sqlite3_io_methods kCountedMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileReserved,
    fileControl,
    fileSector,
    fileCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

int layerOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* c = reinterpret_cast<CountedFile*>(f);
    // There is room behind c because countingLayer() sets szOsFile to the size of both structs.
    c->real = reinterpret_cast<sqlite3_file*>(c + 1);
    // SQLite passes a null name for a temporary file, which is then not counted. The choice is
    // made once, at opening.
    c->counted = name && stopping && stopping->counts(QString::fromUtf8(name));
    const int rc = below->xOpen(below, name, c->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set, so ours is set only when
    // the real file has its own.
    c->base.pMethods = c->real->pMethods ? &kCountedMethods : nullptr;
    return rc;
}
// This and the calls after it pass below instead of the layer, so the real functions get the
// struct they belong to.
int layerDelete(sqlite3_vfs*, const char* name, int sync)
{
    return below->xDelete(below, name, sync);
}
int layerAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return below->xAccess(below, name, flags, out);
}
int layerFullPathname(sqlite3_vfs*, const char* name, int n, char* out)
{
    return below->xFullPathname(below, name, n, out);
}
int layerRandomness(sqlite3_vfs*, int n, char* out)
{
    return below->xRandomness(below, n, out);
}
int layerSleep(sqlite3_vfs*, int micro)
{
    return below->xSleep(below, micro);
}
int layerCurrentTime(sqlite3_vfs*, double* out)
{
    return below->xCurrentTime(below, out);
}
int layerLastError(sqlite3_vfs*, int n, char* out)
{
    return below->xGetLastError(below, n, out);
}
int layerCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return below->xCurrentTimeInt64(below, out);
}

sqlite3_vfs& countingLayer()
{
    static sqlite3_vfs layer = [] {
        // Has to run before the layer becomes the default, or it would find the layer itself and
        // each call would go round without end. The static makes it run once.
        below = sqlite3_vfs_find(nullptr);
        sqlite3_vfs l = *below;
        l.iVersion = 2;
        l.szOsFile = int(sizeof(CountedFile)) + below->szOsFile;
        l.zName = "mb-stop-at-write";
        l.pNext = nullptr;
        l.xOpen = layerOpen;
        l.xDelete = layerDelete;
        l.xAccess = layerAccess;
        l.xFullPathname = layerFullPathname;
        l.xRandomness = layerRandomness;
        l.xSleep = layerSleep;
        l.xCurrentTime = layerCurrentTime;
        l.xGetLastError = layerLastError;
        l.xCurrentTimeInt64 = layerCurrentTimeInt64;
        return l;
    }();
    return layer;
}

} // namespace

StopAtWrite::StopAtWrite(std::function<bool(const QString& file)> counted, int at,
                         std::function<void()> killed)
    : counted_(std::move(counted)), at_(at), killed_(std::move(killed))
{
    EXPECT_EQ(stopping, nullptr) << "one at a time";
    stopping = this;
    // As the default the layer catches connections that name no VFS; those opened before keep
    // theirs.
    sqlite3_vfs_register(&countingLayer(), 1);
}

StopAtWrite::~StopAtWrite()
{
    sqlite3_vfs_unregister(&countingLayer());
    // After the default is unregistered SQLite picks another by itself, so the former one is named
    // again.
    sqlite3_vfs_register(below, 1);
    stopping = nullptr;
}

// With at_ = 3, writes 1 and 2 pass, the third calls killed_ and fails, and later ones fail
// without calling it again. killed_ runs before the refusal, while the counted files hold just the
// first two writes. The counter has reached at_ by then, so a counted write from within killed_
// fails instead of calling it once more.
bool StopAtWrite::stopsHere()
{
    if (writes_ >= at_)
        return true;
    if (++writes_ < at_)
        return false;
    if (killed_)
        killed_();
    return true;
}

} // namespace mb::test
