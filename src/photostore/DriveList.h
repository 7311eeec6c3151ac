#pragma once

#include "frame/Session.h"
#include "platform/volumes/DriveTable.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The drive list drvs: one row per ready drive from B to Z in letter order,
// text the letter in lower case, key the drive type (2 flash or floppy, 3 hard
// disk, 4 network, 5 CD, 6 RAM disk), more {volume serial, the user's name for
// the disk from mydisks or "(Un-named)"}.
namespace mb::photostore {

inline const QString kUnnamedDisk = QStringLiteral("(Un-named)");

// The names the user gave to disks (mydisks of the program folder), by serial;
// where a serial has several rows the first in serial order wins. Empty
// without a program database.
QHash<QString, QString> readDiskNames(const Session& s);

// The rows of drvs for a drive table. A letter without a ready volume (an
// empty card reader) is left out; A: never counts.
PickList driveRows(const volumes::DriveTable& drives, const QHash<QString, QString>& diskNames);

// Rebuilds s.drvs from a drive table already scanned.
void fillDRVS(Session& s, const volumes::DriveTable& drives);

// Scans the drives (every probe bounded by the scan's time-out) and rebuilds
// s.drvs; gives the table, which the photo finder needs beside the list.
// Blocks for at most the time-out; screens use fillDRVSLater.
std::shared_ptr<const volumes::DriveTable> fillDRVS(Session& s, const volumes::ScanOptions& options = {});

// Scans on a worker thread and, back on `context`'s thread, rebuilds s.drvs
// and calls `done` with the table. Nothing happens once `context` is gone.
// The session must outlive `context`.
void fillDRVSLater(Session& s, QObject* context,
                   std::function<void(std::shared_ptr<const volumes::DriveTable>)> done,
                   volumes::ScanOptions options = {});

} // namespace mb::photostore
