#include "platform/volumes/DriveTable.h"

#include "platform/volumes/Serial.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace mb::volumes {

namespace {

bool holds(const QString& folder, const QString& path)
{
    if (folder == QStringLiteral("/"))
        return path.startsWith('/');
    return path == folder || path.startsWith(folder + '/');
}

int rank(DriveType t)
{
    switch (t) {
    case DriveType::Fixed:
        return 0;
    case DriveType::Removable:
        return 1;
    case DriveType::CdRom:
        return 2;
    case DriveType::RamDisk:
        return 3;
    default:
        return 4;
    }
}

const Volume* deepestHolder(const QVector<Volume>& volumes, const QString& path)
{
    const Volume* best = nullptr;
    for (const Volume& v : volumes)
        if (holds(v.mountPoint, path) && (!best || v.mountPoint.size() > best->mountPoint.size()))
            best = &v;
    return best;
}

QString cleanFolder(const QString& f)
{
    return f.isEmpty() ? QString() : QDir::cleanPath(f);
}

} // namespace

QString normalShareRoot(const QString& root)
{
    QString s = QString(root).replace('/', '\\');
    while (s.startsWith('\\'))
        s.remove(0, 1);
    const QStringList parts = s.split('\\', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    return QStringLiteral("\\\\") + parts.join('\\') + '\\';
}

DriveTable::DriveTable(const QVector<Volume>& volumes, const QVector<DriveMapping>& letters,
                       const QVector<ShareMapping>& shares, const Readiness& ready)
{
    QSet<QChar> used;
    QSet<int> claimed; // volumes that have an explicit letter

    for (const DriveMapping& m : letters) {
        const QChar c = m.letter.toUpper();
        if (c < 'A' || c > 'Z' || used.contains(c))
            continue;
        used.insert(c);
        Drive d;
        d.letter = c;
        d.explicitLetter = true;
        const QString serial = m.serial.trimmed().toUpper();
        if (!m.folder.isEmpty()) {
            d.folder = cleanFolder(m.folder);
            d.serial = isSerialText(serial) ? serial : serialFromText(d.folder);
            const Volume* holder = deepestHolder(volumes, d.folder);
            d.ready = (!holder || holder->ready) && (!ready || ready(d.folder));
            d.type = !d.ready ? DriveType::NoDrive : holder ? holder->type : DriveType::Fixed;
        } else {
            d.serial = serial;
            for (int i = 0; i < volumes.size(); ++i) {
                if (claimed.contains(i) || volumes[i].serial != serial)
                    continue;
                claimed.insert(i);
                d.folder = volumes[i].mountPoint;
                d.type = volumes[i].ready ? volumes[i].type : DriveType::NoDrive;
                d.ready = volumes[i].ready;
                d.label = volumes[i].label;
                break;
            }
        }
        drives_.push_back(d);
    }

    QVector<int> rest;
    int rootIndex = -1;
    for (int i = 0; i < volumes.size(); ++i) {
        if (claimed.contains(i) || !volumes[i].shareRoot.isEmpty())
            continue;
        if (volumes[i].mountPoint == QStringLiteral("/") && rootIndex < 0)
            rootIndex = i;
        rest.push_back(i);
    }
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
        if ((a == rootIndex) != (b == rootIndex))
            return a == rootIndex;
        const int ra = rank(volumes[a].type), rb = rank(volumes[b].type);
        if (ra != rb)
            return ra < rb;
        return volumes[a].mountPoint < volumes[b].mountPoint;
    });
    QChar next = 'D';
    for (int i : rest) {
        QChar c;
        if (i == rootIndex && !used.contains(QChar('C'))) {
            c = 'C';
        } else {
            while (next <= 'Z' && used.contains(next))
                next = QChar(next.unicode() + 1);
            if (next > 'Z')
                break; // more volumes than letters: the rest have none
            c = next;
        }
        used.insert(c);
        const Volume& v = volumes[i];
        Drive d;
        d.letter = c;
        d.folder = v.mountPoint;
        d.serial = v.serial;
        d.type = v.ready ? v.type : DriveType::NoDrive;
        d.ready = v.ready;
        d.label = v.label;
        drives_.push_back(d);
    }
    std::sort(drives_.begin(), drives_.end(),
              [](const Drive& a, const Drive& b) { return a.letter < b.letter; });

    QSet<QString> roots;
    for (const ShareMapping& m : shares) {
        const QString root = normalShareRoot(m.root);
        if (root.isEmpty() || roots.contains(root.toUpper()))
            continue;
        roots.insert(root.toUpper());
        ShareRoot s;
        s.root = root;
        s.folder = cleanFolder(m.folder);
        const QString serial = m.serial.trimmed().toUpper();
        s.serial = isSerialText(serial) ? serial : serialFromText(root);
        const Volume* holder = deepestHolder(volumes, s.folder);
        s.ready = !s.folder.isEmpty() && (!holder || holder->ready) && (!ready || ready(s.folder));
        s.explicitRoot = true;
        shares_.push_back(s);
    }
    for (const Volume& v : volumes) {
        const QString root = normalShareRoot(v.shareRoot);
        if (root.isEmpty() || roots.contains(root.toUpper()))
            continue;
        roots.insert(root.toUpper());
        shares_.push_back({root, v.mountPoint, v.serial, v.ready, false});
    }
}

DriveTable DriveTable::scan(const ScanOptions& o)
{
    const Clock::time_point deadline = Clock::now() + o.timeout;
    const MountTable mounts = readMounts(o.systemRoot);
    QVector<Volume> volumes = mounts.volumes;
    for (const QString& g : mounts.gvfsFolders) {
        // Listing a gvfs folder asks its daemon, which may wait on a server.
        const auto names = runWithDeadline<QStringList>(
            [g] { return QDir(g).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden); }, deadline,
            QStringLiteral("list:") + g);
        if (names)
            volumes += gvfsShares(g, *names);
    }

    QStringList folders;
    for (const Volume& v : volumes)
        folders << v.mountPoint;
    for (const DriveMapping& m : o.letters)
        if (!m.folder.isEmpty())
            folders << cleanFolder(m.folder);
    for (const ShareMapping& m : o.shares)
        if (!m.folder.isEmpty())
            folders << cleanFolder(m.folder);
    const QVector<bool> answers = probeAll(folders, deadline, o.probe);
    QHash<QString, bool> readyByFolder;
    for (int i = 0; i < folders.size(); ++i)
        readyByFolder.insert(folders[i], answers.value(i));
    for (Volume& v : volumes)
        v.ready = readyByFolder.value(v.mountPoint);
    return DriveTable(volumes, o.letters, o.shares,
                      [readyByFolder](const QString& f) { return readyByFolder.value(f); });
}

const Drive* DriveTable::drive(QChar letter) const
{
    const QChar c = letter.toUpper();
    for (const Drive& d : drives_)
        if (d.letter == c)
            return &d;
    return nullptr;
}

const ShareRoot* DriveTable::share(const QString& root) const
{
    const QString key = normalShareRoot(root).toUpper();
    if (key.isEmpty())
        return nullptr;
    for (const ShareRoot& s : shares_)
        if (s.root.toUpper() == key)
            return &s;
    return nullptr;
}

const Drive* DriveTable::driveHolding(const QString& localPath) const
{
    if (!localPath.startsWith('/'))
        return nullptr;
    const QString p = QDir::cleanPath(localPath);
    const Drive* best = nullptr;
    for (const Drive& d : drives_)
        if (!d.folder.isEmpty() && holds(d.folder, p) && (!best || d.folder.size() > best->folder.size()))
            best = &d;
    return best;
}

QString DiskSerial(const DriveTable& drives, const QString& letter, const QString& cwd)
{
    const QString t = letter.trimmed();
    const Drive* d = nullptr;
    if (t.isEmpty())
        d = drives.driveHolding(cwd.isEmpty() ? QDir::currentPath() : cwd);
    else
        d = drives.drive(t.at(0));
    return d && d->ready && d->type != DriveType::NoDrive ? d->serial : kNoVolume;
}

QString getnwSerialNO(const DriveTable& drives, const QString& root)
{
    const QString t = QString(root).replace('/', '\\');
    if (t.size() >= 2 && t.size() <= 3 && t.at(0).isLetter() && t.at(1) == ':' &&
        (t.size() == 2 || t.at(2) == '\\')) {
        const Drive* d = drives.drive(t.at(0));
        return d && d->ready && d->type != DriveType::NoDrive ? d->serial : kNoAnswer;
    }
    if (!t.startsWith(QStringLiteral("\\\\")))
        return kNoAnswer;
    const ShareRoot* s = drives.share(t);
    return s && s->ready ? s->serial : kNoAnswer;
}

QString GetSerial(const DriveTable& drives, const QString& path, const QString& cwd)
{
    if (!path.startsWith(QStringLiteral("\\\\")))
        return DiskSerial(drives, path.left(1), cwd);
    int count = 0;
    for (int i = 0; i < path.size(); ++i) {
        if (path.at(i) != '\\' || ++count < 3)
            continue;
        const QString s = getnwSerialNO(drives, path.left(i + 1));
        if (s != kNoAnswer)
            return s;
    }
    return kNoAnswer;
}

} // namespace mb::volumes
