#include "faults/Faults.h"

#include "plantdata/DemoDatabase.h"

#include <QDirIterator>
#include <QFileInfo>

#include <sqlite3.h>

namespace mb::test {

const Demo& Demo::made()
{
    static const Demo demo;
    return demo;
}

Demo::Demo()
{
    const volumes::DriveTable drives = fixedDrives();
    plantdata::DemoOptions o;
    o.drives = &drives;
    o.masterFolder = masterFolder();
    plantdata::makeDemoDatabase(programFolder(), databaseFolder(), o);
}

void Demo::copyTo(const QString& into) const
{
    for (const QString& f : {programFolder(), databaseFolder(), masterFolder()})
        copyFolder(f, QDir(into).filePath(QFileInfo(f).fileName()));
}

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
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
    files.sort();
    for (const QString& f : files) {
        h.addData(QDir(folder).relativeFilePath(f).toUtf8());
        h.addData(fileBytes(f));
    }
    return h.result().toHex();
}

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
    sqlite3_close(h);
    return answer;
}

void overwrite(const QString& file, qint64 at, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(at);
    f.write(bytes);
}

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
        const int page = 4096;
        overwrite(file, (root - 1) * page, QByteArray(page, '\x5a'));
    };
}

} // namespace mb::test
