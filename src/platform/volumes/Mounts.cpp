#include "platform/volumes/Mounts.h"

#include "platform/volumes/Serial.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace mb::volumes {

namespace {

const QSet<QString>& networkTypes()
{
    static const QSet<QString> t{
        "cifs",        "smb3",        "smbfs",          "nfs",       "nfs4",          "ncpfs",
        "afs",         "ceph",        "glusterfs",      "9p",        "davfs",         "fuse.sshfs",
        "fuse.rclone", "fuse.davfs2", "fuse.glusterfs", "fuse.s3fs", "fuse.smbnetfs",
    };
    return t;
}

const char kGvfsType[] = "fuse.gvfsd-fuse";

// mountinfo writes space, tab, newline and backslash as \ooo.
QString unescapeOctal(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = false;
            const int v = oct.toInt(&ok, 8);
            if (ok && oct.size() == 3) {
                out += char(v);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QFile::decodeName(out);
}

// udev writes unsafe characters of link names as \xHH.
QString unescapeHex(const QString& name)
{
    const QByteArray in = QFile::encodeName(name);
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '\\' && i + 3 < in.size() && in[i + 1] == 'x') {
            bool ok = false;
            const int v = in.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out += char(v);
                i += 3;
                continue;
            }
        }
        out += in[i];
    }
    return QFile::decodeName(out);
}

bool under(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + '/');
}

class Tree {
public:
    explicit Tree(const QString& root)
        : prefix_(QDir::cleanPath(root) == QStringLiteral("/") ? QString() : QDir::cleanPath(root))
    {
    }
    QString at(const QString& abs) const { return prefix_ + abs; }

    // Follows links lexically, so a fake tree needs no device files behind them.
    QString follow(QString p) const
    {
        for (int hops = 0; hops < 16; ++hops) {
            const QFileInfo fi(p);
            if (!fi.isSymLink())
                break;
            p = QDir::cleanPath(fi.symLinkTarget());
        }
        return QDir::cleanPath(p);
    }

    // Resolved device path -> link name, for one of udev's by-* folders.
    QHash<QString, QString> links(const QString& byWhat) const
    {
        QHash<QString, QString> out;
        const QDir d(at(QStringLiteral("/dev/disk/") + byWhat));
        const QStringList names = d.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& n : names)
            out.insert(follow(d.filePath(n)), unescapeHex(n));
        return out;
    }

    bool removable(const QString& kname) const
    {
        QString dir = QFileInfo(at(QStringLiteral("/sys/class/block/") + kname)).canonicalFilePath();
        if (dir.isEmpty())
            return false;
        if (QFileInfo::exists(dir + QStringLiteral("/partition")))
            dir = QFileInfo(dir).absolutePath();
        QFile f(dir + QStringLiteral("/removable"));
        return f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1";
    }

private:
    QString prefix_;
};

} // namespace

QString getDiskType(int type)
{
    switch (type) {
    case 2:
        return QStringLiteral("Flash Disk");
    case 3:
        return QStringLiteral("Hard Disk");
    case 4:
        return QStringLiteral("Removable Drive or Network Drive");
    case 5:
        return QStringLiteral("CD ROM");
    case 6:
        return QStringLiteral("RAM Disk");
    default:
        return QStringLiteral("No Type");
    }
}

QVector<MountEntry> parseMountInfo(const QByteArray& text)
{
    QVector<MountEntry> out;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const int dash = int(f.indexOf("-"));
        if (f.size() < 7 || dash < 6 || dash + 2 >= f.size())
            continue;
        out.push_back({unescapeOctal(f[3]), unescapeOctal(f[4]), unescapeOctal(f[dash + 1]),
                       unescapeOctal(f[dash + 2])});
    }
    return out;
}

QString shareRootFromSource(const QString& fsType, const QString& source)
{
    QStringList parts;
    if (fsType == "cifs" || fsType == "smb3" || fsType == "smbfs") {
        if (!source.startsWith(QStringLiteral("//")) && !source.startsWith(QStringLiteral("\\\\")))
            return {};
        parts = QString(source.mid(2)).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    } else if (fsType == "nfs" || fsType == "nfs4") {
        const int colon = int(source.indexOf(':'));
        if (colon <= 0 || source.startsWith('['))
            return {};
        parts << source.left(colon);
        parts += source.mid(colon + 1).split('/', Qt::SkipEmptyParts);
    } else {
        return {};
    }
    if (parts.size() < 2)
        return {};
    return QStringLiteral("\\\\") + parts.join('\\') + '\\';
}

MountTable readMounts(const QString& systemRoot)
{
    const Tree tree(systemRoot);
    QFile f(tree.at(QStringLiteral("/proc/self/mountinfo")));
    MountTable table;
    if (!f.open(QIODevice::ReadOnly))
        return table;
    const QVector<MountEntry> entries = parseMountInfo(f.readAll());
    const QHash<QString, QString> uuids = tree.links(QStringLiteral("by-uuid"));
    const QHash<QString, QString> labels = tree.links(QStringLiteral("by-label"));

    QSet<QString> seenSources;
    bool haveRoot = false;
    for (const MountEntry& e : entries) {
        const bool isRoot = e.mountPoint == QStringLiteral("/");
        if (e.fsType == QLatin1String(kGvfsType)) {
            table.gvfsFolders << e.mountPoint;
            continue;
        }
        if (!isRoot) {
            static const QStringList system{"/proc", "/sys", "/dev", "/boot", "/efi"};
            if (std::any_of(system.begin(), system.end(),
                            [&](const QString& s) { return under(e.mountPoint, s); }))
                continue;
            if (e.root != QStringLiteral("/"))
                continue; // a bind mount of a subfolder, or a subvolume: the whole filesystem is elsewhere
        }
        Volume v;
        v.mountPoint = e.mountPoint;
        v.source = e.source;
        v.fsType = e.fsType;
        const bool network = networkTypes().contains(e.fsType);
        const bool block = e.source.startsWith(QStringLiteral("/dev/"));
        if (network) {
            v.type = DriveType::Network;
            v.shareRoot = shareRootFromSource(e.fsType, e.source);
            v.serial = serialFromText(v.shareRoot.isEmpty() ? e.source : v.shareRoot);
        } else if (block) {
            static const QStringList virtualDisks{"/dev/loop", "/dev/ram", "/dev/zram"};
            if (!isRoot && std::any_of(virtualDisks.begin(), virtualDisks.end(),
                                       [&](const QString& s) { return e.source.startsWith(s); }))
                continue;
            const QString dev = tree.follow(tree.at(e.source));
            const QString kname = QFileInfo(dev).fileName();
            v.uuid = uuids.value(dev);
            v.label = labels.value(dev);
            if (e.fsType == "iso9660" || e.fsType == "udf" || kname.startsWith(QStringLiteral("sr")))
                v.type = DriveType::CdRom;
            else if (tree.removable(kname))
                v.type = DriveType::Removable;
            else
                v.type = DriveType::Fixed;
            v.serial = serialFromVolumeId(v.uuid);
        } else if (isRoot) {
            // A container's or live system's root (overlay, tmpfs) is still the system disk.
            v.type = (e.fsType == "tmpfs" || e.fsType == "ramfs") ? DriveType::RamDisk : DriveType::Fixed;
        } else {
            continue; // proc, tmpfs, cgroup and the like
        }
        if (v.serial.isEmpty())
            v.serial = serialFromText(e.source + ' ' +
                                      e.mountPoint); // no volume id: stable while the device keeps its name
        if (!isRoot && seenSources.contains(e.source))
            continue;
        seenSources.insert(e.source);
        if (isRoot) {
            // A later mount over "/" (rare: a chroot) replaces the first.
            if (haveRoot)
                table.volumes.removeIf([](const Volume& x) { return x.mountPoint == QStringLiteral("/"); });
            haveRoot = true;
        }
        table.volumes.push_back(v);
    }
    return table;
}

QString fileSystemOf(const QString& path, const QString& systemRoot)
{
    QFile f(Tree(systemRoot).at(QStringLiteral("/proc/self/mountinfo")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The path as the kernel sees it: links resolved as far as the path exists.
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (QString tail; !p.isEmpty();) {
        const QString real = QFileInfo(p).canonicalFilePath();
        if (!real.isEmpty()) {
            p = QDir::cleanPath(real + tail);
            break;
        }
        const qsizetype slash = p.lastIndexOf('/');
        if (slash <= 0)
            break;
        tail = p.mid(slash) + tail;
        p = p.left(slash);
    }
    QString type;
    qsizetype depth = -1;
    for (const MountEntry& e : parseMountInfo(f.readAll())) {
        if (!under(p, e.mountPoint) && e.mountPoint != QStringLiteral("/"))
            continue;
        if (e.mountPoint.size() >= depth) {
            depth = e.mountPoint.size();
            type = e.fsType;
        }
    }
    return type;
}

bool isNetworkFileSystem(const QString& fsType)
{
    return networkTypes().contains(fsType) || fsType == QLatin1String(kGvfsType);
}

QVector<Volume> gvfsShares(const QString& gvfsFolder, const QStringList& entries)
{
    QVector<Volume> out;
    for (const QString& name : entries) {
        if (!name.startsWith(QStringLiteral("smb-share:")))
            continue;
        QString server, share;
        for (const QString& kv : name.mid(10).split(',')) {
            const int eq = int(kv.indexOf('='));
            if (eq <= 0)
                continue;
            const QString key = kv.left(eq);
            const QString value = QString::fromUtf8(QByteArray::fromPercentEncoding(kv.mid(eq + 1).toUtf8()));
            if (key == "server")
                server = value;
            else if (key == "share")
                share = value;
        }
        if (server.isEmpty() || share.isEmpty())
            continue;
        Volume v;
        v.mountPoint = gvfsFolder + '/' + name;
        v.source = QStringLiteral("//") + server + '/' + share;
        v.fsType = QLatin1String(kGvfsType);
        v.type = DriveType::Network;
        v.shareRoot = QStringLiteral("\\\\") + server + '\\' + share + '\\';
        v.serial = serialFromText(v.shareRoot);
        out.push_back(v);
    }
    return out;
}

} // namespace mb::volumes
