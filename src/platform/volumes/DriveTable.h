#pragma once

#include "platform/volumes/Mounts.h"
#include "platform/volumes/Probe.h"

#include <QChar>
#include <QString>
#include <QVector>

#include <chrono>
#include <functional>

// Drive letters and share roots over the mounted volumes.
//
// Stored folders name a drive by letter ("E:\Photos\") or a share by its root
// ("\\nas\photos\"), as they were written on Windows. Here a letter stands for
// a local folder, normally a mount point:
// - "/" is C: unless C: is mapped explicitly (then "/" takes the first free letter).
// - Explicit letters come next; they are the caller's to keep (no settings here):
//   by serial, the letter follows that volume wherever it is mounted, as Windows
//   lets a user fix a letter for a disk; by folder, the letter stands for any
//   folder (an old Windows disk copied to /home/anne/winE), like subst. A folder
//   letter takes the serial it is given (the old disk's, so rows stored with it
//   still find it) or else one derived from the folder's text, never the
//   serial of the volume holding it, so two letters do not share one serial.
//   An explicit letter whose volume or folder is absent keeps its letter:
//   it reads as no drive, like an empty card reader, and is given to nobody else.
// - The other volumes get D: to Z: in a stable order: fixed disks, removable
//   disks, CDs, then network mounts without a share root; by mount point within
//   each. Letters A: and B: are never handed out automatically.
// Network mounts with a share root (cifs, nfs, gvfs) are named by that root,
// not by a letter; explicit share roots map a root to any local folder.
namespace mb::volumes {

struct DriveMapping {
    QChar letter;   // A to Z
    QString serial; // the volume to follow; with a folder, the serial the letter reports
    QString folder; // a local folder; empty to follow the volume of `serial`
};

struct ShareMapping {
    QString root;   // "\\server\share\" (deeper roots allowed)
    QString folder; // local folder standing for it
    QString serial; // empty: derived from the root's text, as for a mounted share
};

struct Drive {
    QChar letter;   // upper case
    QString folder; // the local folder the letter stands for; empty when absent
    QString serial; // the volume's serial; DiskSerial reads kNoVolume while not ready
    DriveType type = DriveType::NoDrive;
    bool ready = false;
    bool explicitLetter = false;
    QString label;
};

struct ShareRoot {
    QString root;   // "\\nas\photos\" as the mount or mapping names it
    QString folder; // local folder
    QString serial;
    bool ready = false;
    bool explicitRoot = false;
};

struct ScanOptions {
    QString systemRoot = QStringLiteral("/"); // where proc/, dev/ and sys/ are read
    std::chrono::milliseconds timeout{1500};  // for the whole scan, every probe at once
    Probe probe = defaultProbe;
    QVector<DriveMapping> letters;
    QVector<ShareMapping> shares;
};

class DriveTable {
public:
    // Answers whether a local folder is ready; used while the table is built.
    using Readiness = std::function<bool(const QString& folder)>;

    DriveTable() = default;
    // Builds the letters from known volumes (their `ready` as given) and mappings;
    // `ready` answers for mapped folders (all ready when not given).
    DriveTable(const QVector<Volume>& volumes, const QVector<DriveMapping>& letters = {},
               const QVector<ShareMapping>& shares = {}, const Readiness& ready = {});

    // Reads the mounts and probes every volume and mapped folder at once; returns
    // within the time-out even when a mount hangs (it is then not ready). Safe
    // to call off the window's thread.
    static DriveTable scan(const ScanOptions& options = {});

    // In letter order.
    const QVector<Drive>& drives() const { return drives_; }
    const QVector<ShareRoot>& shares() const { return shares_; }
    const Drive* drive(QChar letter) const;
    // The share whose root is `root` (case aside, trailing backslash optional).
    const ShareRoot* share(const QString& root) const;
    // The drive whose folder holds `localPath`, deepest first; nullptr when none.
    const Drive* driveHolding(const QString& localPath) const;

private:
    QVector<Drive> drives_;
    QVector<ShareRoot> shares_;
};

// The serial of a drive letter ("E", "e:", "E:\"); the drive holding `cwd` when
// the letter is empty. kNoVolume when the letter has no ready volume.
QString DiskSerial(const DriveTable& drives, const QString& letter, const QString& cwd = {});

// The serial of a root ending in a backslash: a share root "\\server\share\"
// or a drive root "E:\". kNoAnswer when it does not answer.
QString getnwSerialNO(const DriveTable& drives, const QString& root);

// The serial of whatever holds `path`: for "\\server\share\x\" the first of
// "\\server\", "\\server\share\", "\\server\share\x\" that answers (kNoAnswer
// when none does); for any other path DiskSerial of its first character.
QString GetSerial(const DriveTable& drives, const QString& path, const QString& cwd = {});

// "\\NAS\Photos" and "\\nas\photos\" alike: backslashes, one at the end.
QString normalShareRoot(const QString& root);

} // namespace mb::volumes
