#include "FakeSystem.h"

#include "platform/volumes/Mounts.h"
#include "platform/volumes/Serial.h"

#include <gtest/gtest.h>

using namespace mb::volumes;
using mb::test::FakeSystem;

namespace {

const Volume* at(const MountTable& t, const QString& mountPoint)
{
    for (const Volume& v : t.volumes)
        if (v.mountPoint == mountPoint)
            return &v;
    return nullptr;
}

} // namespace

TEST(Mounts, MountInfoLinesWithOptionalFieldsAndEscapes)
{
    const QByteArray text = "22 1 8:2 / / rw,relatime shared:1 master:2 - ext4 /dev/sda2 rw\n"
                            "40 22 8:17 / /media/anne/PHOTO\\040CARD rw - vfat /dev/sdb1 rw\n"
                            "41 22 8:17 /sub /bind\\134dir rw - vfat /dev/sdb1 rw\n"
                            "garbage line\n"
                            "\n";
    const QVector<MountEntry> e = parseMountInfo(text);
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[0].mountPoint, "/");
    EXPECT_EQ(e[0].fsType, "ext4");
    EXPECT_EQ(e[0].source, "/dev/sda2");
    EXPECT_EQ(e[1].mountPoint, "/media/anne/PHOTO CARD");
    EXPECT_EQ(e[2].root, "/sub");
    EXPECT_EQ(e[2].mountPoint, "/bind\\dir");
}

TEST(Mounts, NetworkSourcesAsShareRoots)
{
    const struct {
        const char* type;
        const char* source;
        const char* root;
    } cases[] = {
        {"cifs", "//nas/Photos", "\\\\nas\\Photos\\"},
        {"cifs", "//nas/Photos/2019/", "\\\\nas\\Photos\\2019\\"},
        {"smb3", "\\\\nas\\music", "\\\\nas\\music\\"},
        {"nfs4", "files:/export/pics", "\\\\files\\export\\pics\\"},
        {"nfs", "files:/", ""}, // a server without a share
        {"cifs", "//nas", ""},
        {"nfs", "[fe80::1]:/x", ""},
        {"fuse.sshfs", "anne@host:/srv", ""}, // network, but no share root
        {"ext4", "/dev/sda1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shareRootFromSource(c.type, c.source), c.root) << c.type << " " << c.source;
}

TEST(Mounts, VolumesOfAFakeSystemWithTypesSerialsAndLabels)
{
    FakeSystem sys;
    const QString card = sys.folder("PHOTO CARD"), data = sys.folder("data"), cd = sys.folder("cd"),
                  nas = sys.folder("nas"), nfs = sys.folder("nfs"), hdd = sys.folder("usbhdd"),
                  bind = sys.folder("bind"), gvfs = sys.folder("gvfs"), stick = sys.folder("stick");
    const QString escapedCard = QString(card).replace(' ', "\\040");
    sys.mountinfo(QStringLiteral("22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                                 "23 22 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n"
                                 "24 22 0:5 / /proc rw - proc proc rw\n"
                                 "25 22 0:22 / /run rw - tmpfs tmpfs rw\n"
                                 "30 22 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
                                 "40 22 8:17 / %1 rw,nosuid shared:50 - vfat /dev/sdb1 rw\n"
                                 "41 22 253:0 / %2 rw - ext4 /dev/mapper/vg-data rw\n"
                                 "42 22 11:0 / %3 ro - iso9660 /dev/sr0 ro\n"
                                 "43 22 0:50 / %4 rw - cifs //nas/Photos rw\n"
                                 "44 22 0:51 / %5 rw - nfs4 files:/export/pics rw\n"
                                 "45 22 253:0 /sub %6 rw - ext4 /dev/mapper/vg-data rw\n"
                                 "46 22 0:60 / %7 rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
                                 "47 22 8:49 / %8 rw - ntfs3 /dev/sdd1 rw\n"
                                 "48 22 8:65 / %9 rw - vfat /dev/sde1 rw\n")
                      .arg(escapedCard, data, cd, nas, nfs, bind, gvfs, hdd, stick)
                      .toUtf8());
    sys.uuid("0f3e2b1a-aaaa-bbbb-cccc-123456789abc", "sda2");
    sys.uuid("1111-2222", "sda1");
    sys.uuid("ABCD-1234", "sdb1");
    sys.uuid("7d2c9e10-1111-2222-3333-444455556666", "dm-0");
    sys.link("dev/mapper/vg-data", "../dm-0");
    sys.uuid("2019-03-05-12-34-56-00", "sr0");
    sys.uuid("5E8CA8F58CA8CA5F", "sdd1");
    sys.label("PHOTO\\x20CARD", "sdb1");
    sys.disk("sda", "sda2", false);
    sys.disk("sdb", "sdb1", true);
    sys.disk("sdd", "sdd1", false); // a USB hard disk counts as fixed, as Windows counts it
    sys.disk("sde", "sde1", true);  // removable, but its filesystem has no id

    const MountTable t = readMounts(sys.root());
    EXPECT_EQ(t.gvfsFolders, QStringList{gvfs});
    EXPECT_EQ(t.volumes.size(), 8);
    for (const char* gone : {"/boot/efi", "/proc", "/run", "/snap/core/1"})
        EXPECT_EQ(at(t, gone), nullptr) << gone;
    EXPECT_EQ(at(t, bind), nullptr) << "a bind mount of a subfolder is not a volume of its own";

    const struct {
        QString mount;
        DriveType type;
        QString serial;
        QString shareRoot;
    } cases[] = {
        {"/", DriveType::Fixed, "0F3E2B1A", ""},
        {card, DriveType::Removable, "ABCD1234", ""},
        {data, DriveType::Fixed, "7D2C9E10", ""},
        {cd, DriveType::CdRom, serialFromText("2019-03-05-12-34-56-00"), ""},
        {nas, DriveType::Network, serialFromText("\\\\nas\\Photos\\"), "\\\\nas\\Photos\\"},
        {nfs, DriveType::Network, serialFromText("\\\\files\\export\\pics\\"), "\\\\files\\export\\pics\\"},
        {hdd, DriveType::Fixed, "8CA8CA5F", ""},
        {stick, DriveType::Removable, serialFromText("/dev/sde1 " + stick), ""},
    };
    for (const auto& c : cases) {
        const Volume* v = at(t, c.mount);
        ASSERT_NE(v, nullptr) << c.mount.toStdString();
        EXPECT_EQ(v->type, c.type) << c.mount.toStdString();
        EXPECT_EQ(v->serial, c.serial) << c.mount.toStdString();
        EXPECT_EQ(v->shareRoot, c.shareRoot) << c.mount.toStdString();
        EXPECT_TRUE(isSerialText(v->serial)) << c.mount.toStdString();
    }
    EXPECT_EQ(at(t, card)->label, "PHOTO CARD");
    EXPECT_EQ(at(t, card)->uuid, "ABCD-1234");
}

TEST(Mounts, RootIsAlwaysAVolumeAndAMissingTableGivesNone)
{
    FakeSystem sys;
    EXPECT_TRUE(readMounts(sys.root()).volumes.isEmpty());
    // A container's root is an overlay without a device.
    sys.mountinfo("100 90 0:40 / / rw - overlay overlay rw,lowerdir=/x\n"
                  "101 100 8:1 /var/lib/docker/containers/abc/hosts /etc/hosts rw - ext4 /dev/sda1 rw\n");
    const MountTable t = readMounts(sys.root());
    ASSERT_EQ(t.volumes.size(), 1);
    EXPECT_EQ(t.volumes[0].mountPoint, "/");
    EXPECT_EQ(t.volumes[0].type, DriveType::Fixed);
    EXPECT_TRUE(isSerialText(t.volumes[0].serial));
}

TEST(Mounts, FileSystemOfAPathIsItsDeepestMount)
{
    FakeSystem sys;
    EXPECT_EQ(fileSystemOf(QStringLiteral("/home"), sys.root()), "") << "no table";
    const QString share = sys.folder("share");
    const QString nested = sys.folder("share/local");
    const QString over = sys.folder("over");
    const QString linkTo = sys.root() + "/to-share";
    sys.link("to-share", "mnt/share");
    auto esc = [](QString p) { return p.replace(' ', QStringLiteral("\\040")).toUtf8(); };
    sys.mountinfo("22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                  "40 22 0:50 / " +
                  esc(share) +
                  " rw - cifs //nas/garden rw\n"
                  "41 40 8:17 / " +
                  esc(nested) +
                  " rw - ext4 /dev/sdb1 rw\n"
                  "42 22 0:51 / " +
                  esc(over) +
                  " rw - nfs4 nas:/x rw\n"
                  "43 22 8:18 / " +
                  esc(over) + " rw - vfat /dev/sdb2 rw\n");
    const struct {
        QString path;
        const char* type;
    } cases[] = {
        {QStringLiteral("/home/anne/garden.sqlite"), "ext4"},
        {share + "/marrowby.sqlite", "cifs"},
        {share + "/not/made/yet/marrowby.sqlite", "cifs"},
        {share + "-other/marrowby.sqlite", "ext4"},
        {nested + "/marrowby.sqlite", "ext4"},
        {linkTo + "/marrowby.sqlite", "cifs"}, // links are followed
        {over + "/marrowby.sqlite", "vfat"},   // the later mount hides the earlier
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileSystemOf(c.path, sys.root()), c.type) << c.path.toStdString();
    for (const char* t : {"cifs", "smb3", "nfs", "nfs4", "fuse.sshfs", "fuse.gvfsd-fuse"})
        EXPECT_TRUE(isNetworkFileSystem(QString::fromLatin1(t))) << t;
    for (const char* t : {"ext4", "vfat", "iso9660", "tmpfs", "overlay", ""})
        EXPECT_FALSE(isNetworkFileSystem(QString::fromLatin1(t))) << t;
}

TEST(Mounts, GvfsEntriesThatAreShares)
{
    const QVector<Volume> v =
        gvfsShares("/run/user/1000/gvfs", {"smb-share:server=nas,share=music",
                                           "smb-share:domain=HOME,server=nas,share=my%2cpics,user=anne",
                                           "sftp:host=box", "smb-share:server=nas"});
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[0].shareRoot, "\\\\nas\\music\\");
    EXPECT_EQ(v[0].mountPoint, "/run/user/1000/gvfs/smb-share:server=nas,share=music");
    EXPECT_EQ(v[0].type, DriveType::Network);
    EXPECT_EQ(v[1].shareRoot, "\\\\nas\\my,pics\\");
    EXPECT_EQ(v[0].serial, serialFromText("\\\\NAS\\MUSIC\\"))
        << "a share has one serial however it is mounted";
}
