#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

// A photo folder's plain files read the quick way: one directory read and
// one status call per file relative to the open folder, asking only for the
// size, the date and the mode. Hidden files (a leading dot), folders and
// links that lead to no file are left out; a link to a file is listed with
// the file's size and date.
namespace mb::photostore {

struct FolderEntry {
    QString name;
    qint64 size = 0;
    qint64 modifiedMs = 0; // milliseconds since the epoch
    bool writable = true;

    qint64 modifiedSecs() const { return modifiedMs >= 0 ? modifiedMs / 1000 : (modifiedMs - 999) / 1000; }
};

// In the order the folder gives them; empty when the folder cannot be read.
QVector<FolderEntry> folderEntries(const QString& folder);

// Local times of many file dates: the zone's offset changes only on quarter
// hours, so it is looked up once per quarter hour met, not once per file.
class LocalTimes {
public:
    int offsetAt(qint64 msecs);
    QDateTime at(qint64 msecs)
    {
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, offsetAt(msecs));
    }

private:
    QHash<qint64, int> offsets_;
};

} // namespace mb::photostore
