/*
 * Translates between stored Windows-style paths and local ones, with the drive table as the only
 * source of mappings. resolveStored picks a drive's folder or the deepest matching share root and
 * keeps the remaining segments apart, so that they can still be matched without regard to case;
 * toLocal simply joins them. toStored goes the other way, weighing every mapped folder that holds
 * the path.
 */
#include "platform/paths/PathMap.h"

#include <QDir>

#include <optional>

namespace mb::paths {

using volumes::DriveTable;

namespace {

QString join(const QString& base, const QStringList& segments, bool folder)
{
    QString out = base;
    for (const QString& s : segments) {
        if (!out.endsWith('/'))
            out += '/';
        out += s;
    }
    if (folder && !out.endsWith('/'))
        out += '/';
    return out;
}

// Segments of `path` below `folder`, or nothing when `folder` does not hold it.
std::optional<QStringList> below(const QString& folder, const QString& path)
{
    // The root needs its own case, because appending a slash would give "//", which no cleaned
    // path starts with.
    if (folder == QStringLiteral("/"))
        return path.split('/', Qt::SkipEmptyParts);
    if (path == folder)
        return QStringList();
    // The slash makes the match end at a segment, so "/mnt/ab" is not below "/mnt/a".
    if (!path.startsWith(folder + '/'))
        return std::nullopt;
    return path.mid(folder.size() + 1).split('/', Qt::SkipEmptyParts);
}

} // namespace

QString LocalPath::path() const
{
    return isValid() ? join(base, segments, folder) : QString();
}

LocalPath resolveStored(const DriveTable& drives, const QString& stored)
{
    const WinPath p = WinPath::parse(stored);
    LocalPath out;
    if (p.kind == WinPath::Kind::Letter) {
        const volumes::Drive* d = drives.drive(p.letter);
        if (!d || d->folder.isEmpty())
            return {};
        out.base = d->folder;
        out.segments = p.segments;
        out.folder = p.folder;
        return out;
    }
    if (p.kind != WinPath::Kind::Unc)
        return {};
    // Server, share and segments become one list, so roots of any depth compare alike. For
    // \\srv\pics\2020\a.jpg the root \\srv\pics matches 2 parts and \\srv\pics\2020 matches 3; the
    // second wins and leaves "a.jpg".
    QStringList parts{p.server};
    if (!p.share.isEmpty())
        parts << p.share;
    parts += p.segments;
    int bestLen = 0;
    for (const volumes::ShareRoot& s : drives.shares()) {
        if (s.folder.isEmpty())
            continue;
        const WinPath r = WinPath::parse(s.root);
        QStringList rootParts{r.server};
        if (!r.share.isEmpty())
            rootParts << r.share;
        rootParts += r.segments;
        // A root no deeper than the best so far is skipped, so of two equally deep matches the
        // first in the table stays.
        if (rootParts.size() > parts.size() || rootParts.size() <= bestLen)
            continue;
        bool match = true;
        for (int i = 0; i < rootParts.size() && match; ++i)
            match = rootParts[i].compare(parts[i], Qt::CaseInsensitive) == 0;
        if (!match)
            continue;
        bestLen = int(rootParts.size());
        out.base = s.folder;
        out.segments = parts.mid(bestLen);
        out.folder = p.folder;
    }
    // With no match the base is still empty, which makes the result invalid.
    return out;
}

QString toLocal(const DriveTable& drives, const QString& stored)
{
    return resolveStored(drives, stored).path();
}

QString toStored(const DriveTable& drives, const QString& local)
{
    if (!local.startsWith('/'))
        return {};
    // Noted before cleanPath, which drops the trailing slash.
    const bool folder = local.endsWith('/');
    const QString path = QDir::cleanPath(local);

    struct Best {
        int length = -1;
        int priority = 99;
        QString root; // stored root, ending in a backslash
        QStringList rest;
    } best;
    // The longest folder wins, then the lowest priority number: explicit mappings 0, other shares
    // 1, other letters 2. On a full tie the first one considered stays, so shares must be walked
    // before drives.
    auto consider = [&](const QString& base, int priority, const QString& root) {
        if (base.isEmpty())
            return;
        const auto rest = below(base, path);
        if (!rest)
            return;
        // "/" counts as 0, not 1: it beats having no match (-1) but loses to any other folder.
        const int len = base == QStringLiteral("/") ? 0 : int(base.size());
        if (len > best.length || (len == best.length && priority < best.priority))
            best = {len, priority, root, *rest};
    };
    for (const volumes::ShareRoot& s : drives.shares())
        consider(s.folder, s.explicitRoot ? 0 : 1, s.root);
    for (const volumes::Drive& d : drives.drives())
        consider(d.folder, d.explicitLetter ? 0 : 2, QString(d.letter) + QStringLiteral(":\\"));
    if (best.length < 0)
        return {};
    // Read back, the backslash would split this one name into two segments.
    for (const QString& s : best.rest)
        if (s.contains('\\'))
            return {};
    QString out = best.root + best.rest.join('\\');
    // The root already ends in a backslash, so with nothing below it a second one would be
    // doubled.
    if (folder && !best.rest.isEmpty())
        out += '\\';
    return out;
}

} // namespace mb::paths
