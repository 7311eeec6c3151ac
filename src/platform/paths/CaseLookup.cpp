/*
 * Finds an existing path by walking its segments from a base folder, trying each name as written
 * and then by its upper-cased form. The find overloads end in the one taking a base and segments,
 * which holds m_ for the whole search; match, listing and findOnce rely on that lock and do not
 * take it. Folder names are cached, so a result that may rest on old names is checked on disk, and
 * a failed search is repeated once with an empty cache.
 */
#include "platform/paths/CaseLookup.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

namespace mb::paths {

namespace {

// lstat does not follow links, so a dangling link counts as present.
bool present(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A folder's modification time in nanoseconds; -1 when it cannot be read.
qint64 modifiedNs(const QString& folder)
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

qint64 nowNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A folder changed this close before it was read may change again within the
// same time stamp, so its time alone does not prove it unchanged later.
constexpr qint64 kRacyNs = 2000000000;

QString child(const QString& folder, const QString& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

// At least one folder must fit: with a limit of zero, listing would try to evict from an empty
// cache.
CaseFinder::CaseFinder(int maxFolders) : maxFolders_(maxFolders < 1 ? 1 : maxFolders) {}

void CaseFinder::clear()
{
    std::lock_guard lk(m_);
    cache_.clear();
}

int CaseFinder::folderReads() const
{
    std::lock_guard lk(m_);
    return reads_;
}

// The reference points into cache_ and holds only until the cache is next changed. `fresh` is set
// on a read and otherwise left alone, so the caller must start it at false.
const CaseFinder::Listing& CaseFinder::listing(const QString& folder, bool reread, bool& fresh)
{
    auto it = cache_.find(folder);
    if (it == cache_.end() || reread) {
        // Only a new folder needs room; a reread overwrites its own entry. The entry with the
        // smallest `used` tick is the one least recently asked for.
        if (it == cache_.end() && cache_.size() >= maxFolders_) {
            auto oldest = cache_.begin();
            for (auto i = cache_.begin(); i != cache_.end(); ++i)
                if (i->used < oldest->used)
                    oldest = i;
            cache_.erase(oldest);
        }
        Listing l;
        ++reads_;
        // The time is taken before the names, so a change made during the reading leaves the
        // folder with a time that differs from the kept one. A folder changed 1 s ago is within
        // kRacyNs, so mtimeNs stays -1 and the next miss reads it again.
        const qint64 mtime = modifiedNs(folder);
        if (mtime >= 0 && mtime < nowNs() - kRacyNs)
            l.mtimeNs = mtime;
        if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
            while (const dirent* e = ::readdir(dir)) {
                const QString name = QFile::decodeName(e->d_name);
                if (name == QStringLiteral(".") || name == QStringLiteral(".."))
                    continue;
                // "Foo" and "foo" share the key "FOO"; the smaller name, "Foo", is kept whatever
                // order readdir gives them in.
                const QString key = name.toUpper();
                auto found = l.byKey.find(key);
                if (found == l.byKey.end())
                    l.byKey.insert(key, name);
                else if (name < *found)
                    *found = name;
            }
            ::closedir(dir);
        }
        it = cache_.insert(folder, l);
        fresh = true;
    }
    it->used = ++tick_;
    return *it;
}

QString CaseFinder::match(const QString& folder, const QString& name, bool& fresh)
{
    const QString key = name.toUpper();
    bool justRead = false;
    const Listing& kept = listing(folder, false, justRead);
    // Taken as a copy, since the second call to listing overwrites the entry `kept` refers to.
    QString found = kept.byKey.value(key);
    if (found.isEmpty() && !justRead && (kept.mtimeNs < 0 || modifiedNs(folder) != kept.mtimeNs)) {
        // The names may be older than the folder: a file added since is found on a second read.
        found = listing(folder, true, justRead).byKey.value(key);
    }
    fresh = fresh || justRead;
    return found;
}

QString CaseFinder::findOnce(const QString& base, const QStringList& segments, bool& usedCache)
{
    QString cur = base;
    for (const QString& seg : segments) {
        const QString exact = child(cur, seg);
        if (present(exact)) {
            cur = exact;
            continue;
        }
        bool fresh = false;
        const QString name = match(cur, seg, fresh);
        if (name.isEmpty())
            return {};
        // Notes that a step rested on names read earlier. It stays set when a later segment fails,
        // so a renamed folder in the middle of the path also leads to the second try in find.
        usedCache = usedCache || !fresh;
        cur = child(cur, name);
    }
    return cur;
}

QString CaseFinder::find(const QString& base, const QStringList& segments)
{
    if (base.isEmpty())
        return {};
    // One bad segment refuses the whole search: ".." could climb out of the base, and a "/" would
    // make one segment stand for several.
    for (const QString& s : segments)
        if (s.isEmpty() || s == QStringLiteral(".") || s == QStringLiteral("..") || s.contains('/'))
            return {};
    std::lock_guard lk(m_);
    if (!present(base))
        return {};
    bool usedCache = false;
    QString found = findOnce(base, segments, usedCache);
    // findOnce trusts cached names without looking at the disk, so the end result is tested here.
    if (!found.isEmpty() && present(found))
        return found;
    if (usedCache) {
        // A kept name went stale (renamed or removed since): forget what we knew and look again.
        cache_.clear();
        bool again = false;
        found = findOnce(base, segments, again);
        if (!found.isEmpty() && present(found))
            return found;
    }
    return {};
}

QString CaseFinder::find(const QString& localPath)
{
    if (!localPath.startsWith('/'))
        return {};
    // Doubled and trailing slashes vanish: "/a//b/" gives "a" and "b".
    return find(QStringLiteral("/"), localPath.split('/', Qt::SkipEmptyParts));
}

QString CaseFinder::find(const volumes::DriveTable& drives, const QString& stored)
{
    const LocalPath p = resolveStored(drives, stored);
    if (!p.isValid())
        return {};
    return find(p.base, p.segments);
}

} // namespace mb::paths
