#pragma once

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/volumes/DriveTable.h"
#include "support/TempFolder.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace mb::test {

// "/" as drive C: with a known serial, so stored folders are predictable.
inline volumes::DriveTable fixedDrives()
{
    volumes::Volume root;
    root.mountPoint = QStringLiteral("/");
    root.serial = QStringLiteral("1234ABCD");
    return volumes::DriveTable({root});
}

// The demo as a first start makes it (program, demo and master folders),
// made once per test program; each case works on a copy of its own.
class Demo {
public:
    static const Demo& made();

    QString programFolder() const { return tmp_.file(QStringLiteral("program")); }
    QString databaseFolder() const { return tmp_.file(QStringLiteral("demo")); }
    QString masterFolder() const { return tmp_.file(QStringLiteral("master")); }

    // The three folders copied into `into`, under the same names.
    void copyTo(const QString& into) const;

private:
    Demo();
    TempFolder tmp_;
};

// Copies a folder tree; files keep their bytes.
void copyFolder(const QString& from, const QString& to);

// The bytes of a file, and a digest of every file of a folder tree (names and bytes).
QByteArray fileBytes(const QString& file);
QByteArray treeDigest(const QString& folder);

// The answer of SQLite's own check, read with a connection of SQLite's alone
// (no function of ours registered): "ok" for a sound file.
QString integrityOf(const QString& file);

// A way to damage a file, and two of them: bytes written over it at `at`, and
// junk over the root page of one table or index b-tree.
using Damage = std::function<void(const QString& file)>;
void overwrite(const QString& file, qint64 at, const QByteArray& bytes);
Damage pagesOf(const char* object);

// Stops SQLite at the `at`th write (1-based) to a file whose name `counted`
// takes, as a kill there would stop it: `killed` runs first (to keep the
// files as they stand), then that write and every later one to such a file
// fails. Through a file layer of SQLite's set as its default for the
// object's life; one at a time.
class StopAtWrite {
public:
    StopAtWrite(std::function<bool(const QString& file)> counted, int at, std::function<void()> killed);
    ~StopAtWrite();
    StopAtWrite(const StopAtWrite&) = delete;
    StopAtWrite& operator=(const StopAtWrite&) = delete;

    int writes() const { return writes_; } // counted so far
    bool stopped() const { return writes_ >= at_; }

    // Inside SQLite's file layer: whether a write to a counted file fails.
    bool stopsHere();
    bool counts(const QString& file) const { return counted_(file); }

private:
    std::function<bool(const QString&)> counted_;
    int at_;
    std::function<void()> killed_;
    int writes_ = 0;
};

} // namespace mb::test
