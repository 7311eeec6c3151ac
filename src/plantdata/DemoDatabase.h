#pragma once

#include "platform/db/Database.h"
#include "platform/volumes/DriveTable.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace mb::plantdata {

// What the demo set-up made.
struct DemoDatabases {
    QString systemFile; // the program folder's system.sqlite
    bool systemCreated = false;
    QString dataFile;     // the demo database folder's marrowby.sqlite
    QString masterFolder; // the master reference database folder
    bool masterCreated = false;
    qint64 demoDbno = 0; // their rows in dblist
    qint64 masterDbno = 0;
    QStringList photos; // the photo files drawn
};

struct DemoOptions {
    // The drive letters that stored folders are written with; scanned when null.
    const volumes::DriveTable* drives = nullptr;
    // Where the master goes; empty: beside the database folder, named "master".
    QString masterFolder;
    // Called as each step of the making is done, with its name: tests stop
    // the making there as a kill would.
    std::function<void(const QString& step)> step;
};

// Makes the demo: the program folder's system tables with their shipped rows
// (only when system.sqlite is missing), a new demo database in `databaseFolder`
// with its photos, and a master reference database (kept when it exists),
// both registered in dblist. Each folder is made whole or not at all, the
// demo last, so a making stopped at any point is made again by the next.
// Throws DbError, before anything is made, unless the database folder is
// missing or empty; nothing of anyone else's is replaced.
DemoDatabases makeDemoDatabase(const QString& programFolder, const QString& databaseFolder,
                               const DemoOptions& options = {});

// Fills a new database with the master reference set: the demo's plants and a
// longer list of real species and cultivars. Gives the number of plants.
int fillMasterDatabase(const db::Database& master);

// Draws a small JPEG for every disk photo of folder code `pathcd` into
// `photoFolder`, named as its picheads row says; existing files are kept.
QStringList drawDemoPhotos(const db::Database& db, int pathcd, const QString& photoFolder);

// Registers a database folder in dblist (and its disk in mydisks), or updates
// its row when the folder is there already. A master becomes the main master
// when no other row is. Gives the row's dbno.
qint64 registerDatabase(const db::Database& system, const volumes::DriveTable& drives, const QString& folder,
                        const QString& shortname, bool master);

} // namespace mb::plantdata
