/*
 * Reads a folder's regular files with their size, time and write bit, and finds the local offset
 * of many file times through a small cache.
 */
#include "photostore/FolderEntries.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace mb::photostore {

QVector<FolderEntry> folderEntries(const QString& folder)
{
    QVector<FolderEntry> out;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return out;
    // The descriptor belongs to the directory stream and goes with closedir, so it must not be
    // closed by itself.
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        // A cheap test that spares a status call. Some file systems give no type and links need
        // following, so both go on to statx, where S_ISREG decides.
        if (e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
            continue;
        struct statx st;
        if (::statx(fd, e->d_name, AT_STATX_SYNC_AS_STAT, STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME,
                    &st) != 0 ||
            !S_ISREG(st.stx_mode))
            continue;
        out.push_back({QFile::decodeName(e->d_name), qint64(st.stx_size),
                       qint64(st.stx_mtime.tv_sec) * 1000 + st.stx_mtime.tv_nsec / 1000000,
                       (st.stx_mode & S_IWUSR) != 0});
    }
    ::closedir(dir);
    return out;
}

int LocalTimes::offsetAt(qint64 msecs)
{
    constexpr qint64 kQuarter = 900 * 1000;
    // Rounds down for times before 1970 too: -1 ms gives quarter -1, where plain division would
    // give 0.
    const qint64 quarter = msecs >= 0 ? msecs / kQuarter : (msecs - kQuarter + 1) / kQuarter;
    auto it = offsets_.constFind(quarter);
    if (it == offsets_.constEnd())
        it = offsets_.insert(quarter, QDateTime::fromMSecsSinceEpoch(quarter * kQuarter).offsetFromUtc());
    return *it;
}

} // namespace mb::photostore
