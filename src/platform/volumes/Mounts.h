#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What is mounted, read from the kernel's mount table and udev's device links.
// Nothing here touches a mounted folder, so nothing here can hang on a dead
// network mount; readiness is probed separately (Probe.h).
namespace mb::volumes {

// Drive types with the numbers the stored data and the drive list use.
enum class DriveType {
    NoDrive = 1,
    Removable = 2, // flash disk, card reader: the kernel flags the disk removable
    Fixed = 3,     // hard disk, including a USB hard disk, as Windows counts it
    Network = 4,
    CdRom = 5,
    RamDisk = 6,
};

// Display text of a drive type number; "No Type" for 1 and unknown numbers.
QString getDiskType(int type);

struct Volume {
    QString mountPoint; // unescaped, as the kernel names it
    QString source;     // "/dev/sdb1", "//nas/photos", "nas:/volume1/photos"
    QString fsType;
    QString uuid;      // the by-uuid name; empty when the filesystem has none
    QString label;     // the by-label name; empty when none
    QString serial;    // eight upper-case hex digits (see Serial.h for the derivation)
    QString shareRoot; // a network source as a share root, "\\nas\photos\"; else empty
    DriveType type = DriveType::Fixed;
    bool ready = true; // set by a probe; readMounts leaves it true
};

// One line of /proc/self/mountinfo.
struct MountEntry {
    QString root; // folder of the filesystem mounted here ("/" unless a bind or subvolume)
    QString mountPoint;
    QString fsType;
    QString source;
};

QVector<MountEntry> parseMountInfo(const QByteArray& text);

// "//nas/photos/x" (cifs) or "nas:/volume1/photos" (nfs) as "\\nas\photos\x\";
// empty for anything else.
QString shareRootFromSource(const QString& fsType, const QString& source);

struct MountTable {
    QVector<Volume> volumes;
    // Mounts of the desktop's user-space file system (gvfs), whose entries are shares.
    QStringList gvfsFolders;
};

// Reads <systemRoot>/proc/self/mountinfo, <systemRoot>/dev/disk/by-uuid and
// by-label, and <systemRoot>/sys/class/block. `systemRoot` is "/" on a running
// system and a folder with a fake tree in tests. Leaves out pseudo filesystems,
// loop devices (snaps), /boot, bind mounts of a subfolder and a second mount of
// one device; "/" is always in.
MountTable readMounts(const QString& systemRoot = QStringLiteral("/"));

// The file-system type of the mount that holds `path` (the deepest mount point
// above it in <systemRoot>/proc/self/mountinfo, the later of two at one
// point); empty when the table cannot be read. Reads only the table, so it
// cannot hang on a dead share.
QString fileSystemOf(const QString& path, const QString& systemRoot = QStringLiteral("/"));

// True for the file systems of network shares (cifs, nfs and the like, and the
// desktop's gvfs mounts), which one host cannot lock for another.
bool isNetworkFileSystem(const QString& fsType);

// The shares among the entry names of a gvfs folder ("smb-share:server=nas,share=photos").
QVector<Volume> gvfsShares(const QString& gvfsFolder, const QStringList& entries);

} // namespace mb::volumes
