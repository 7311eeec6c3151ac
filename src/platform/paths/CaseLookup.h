#pragma once

#include "platform/paths/PathMap.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <mutex>

// Finding a file whatever the letter case of its stored name: the stored data
// say IMG_0001.JPG where the disk may hold img_0001.jpg. Each segment is tried
// as written first; only a miss reads the folder, and a folder's names are kept
// for the next lookup in it. A later miss reads the folder again unless its
// modification time shows it unchanged since (and that time lies far enough
// before the reading that a change in the same clock tick cannot hide), so
// many misses in one large folder cost one read.
namespace mb::paths {

class CaseFinder {
public:
    explicit CaseFinder(int maxFolders = 64);

    // The existing path under `base` (taken as it is) whose segments match
    // `segments` with letter case ignored; empty when there is none. Where a
    // folder holds several names that differ only in case, the exact one wins,
    // else the first in byte order.
    QString find(const QString& base, const QStringList& segments);
    // An absolute local path, matched segment by segment from "/".
    QString find(const QString& localPath);
    // A stored path, through the drive table.
    QString find(const volumes::DriveTable& drives, const QString& stored);

    void clear();
    // Folders read so far (each miss in an unknown or changed folder reads one).
    int folderReads() const;

private:
    struct Listing {
        QHash<QString, QString> byKey; // upper-cased name -> name on disk
        quint64 used = 0;
        qint64 mtimeNs = -1; // the folder's modification time when read; -1 not to be trusted
    };
    QString match(const QString& folder, const QString& name, bool& fresh);
    const Listing& listing(const QString& folder, bool reread, bool& fresh);
    QString findOnce(const QString& base, const QStringList& segments, bool& usedCache);

    mutable std::mutex m_;
    QHash<QString, Listing> cache_;
    int maxFolders_;
    quint64 tick_ = 0;
    int reads_ = 0;
};

} // namespace mb::paths
