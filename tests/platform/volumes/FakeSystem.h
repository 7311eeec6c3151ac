#pragma once

#include "support/TempFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <ostream>

#include <unistd.h>

// Readable failures: gtest finds this by the argument's namespace.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// A /proc, /dev and /sys tree in a temporary folder, as the mount reader sees them.
class FakeSystem {
public:
    QString root() const { return tmp_.path(); }
    // A folder in the temporary tree that a mount line can name as its mount point.
    QString folder(const QString& name) const { return tmp_.mkdir(QStringLiteral("mnt/") + name); }

    void mountinfo(const QByteArray& text) const { tmp_.write(QStringLiteral("proc/self/mountinfo"), text); }

    // A relative symbolic link, as udev and sysfs make them.
    void link(const QString& name, const QString& target) const
    {
        const QString at = tmp_.file(name);
        QDir().mkpath(QFileInfo(at).absolutePath());
        ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData());
    }
    void uuid(const QString& id, const QString& device) const
    {
        link(QStringLiteral("dev/disk/by-uuid/") + id, QStringLiteral("../../") + device);
    }
    void label(const QString& name, const QString& device) const
    {
        link(QStringLiteral("dev/disk/by-label/") + name, QStringLiteral("../../") + device);
    }
    // A disk with one partition in sysfs, removable or not.
    void disk(const QString& disk, const QString& partition, bool removable) const
    {
        tmp_.write(QStringLiteral("sys/devices/block/%1/removable").arg(disk), removable ? "1\n" : "0\n");
        link(QStringLiteral("sys/class/block/") + disk, QStringLiteral("../../devices/block/") + disk);
        if (!partition.isEmpty()) {
            tmp_.write(QStringLiteral("sys/devices/block/%1/%2/partition").arg(disk, partition), "1\n");
            link(QStringLiteral("sys/class/block/") + partition,
                 QStringLiteral("../../devices/block/%1/%2").arg(disk, partition));
        }
    }

private:
    TempFolder tmp_;
};

} // namespace mb::test
