/*
 * Translates paths both ways between the stored Windows form and local folders, against a made-up
 * machine, so no disk has to be present. Parsing comes first, since a stored path must be well
 * formed before a drive or share can be looked up for it. The drive table then supplies the folder
 * for each root, and the rest of the path is carried over. The round trip ties both directions
 * together, and the last test covers ties and disks that are not attached.
 */
#include "Printing.h"

#include "platform/paths/PathMap.h"
#include "platform/paths/WinPath.h"

#include <gtest/gtest.h>

using namespace mb::paths;
using namespace mb::volumes;

namespace {

Volume vol(const QString& mount, DriveType type, const QString& serial, const QString& shareRoot = {})
{
    Volume v;
    v.mountPoint = mount;
    v.type = type;
    v.serial = serial;
    v.shareRoot = shareRoot;
    return v;
}

// C: the system disk, E: the photo card, a mounted share, an old share copied
// to a folder, and W: a folder letter standing for an old Windows disk.
DriveTable machine()
{
    // The lists are the volumes, the letters and the shares. E: has no folder of its own and finds
    // one through the serial number of the card. W: has a serial that no volume here carries, so
    // its folder must be enough. "/" and "/srv/data" are given no letter and come out as C: and
    // D:.
    return DriveTable({vol("/", DriveType::Fixed, "0F3E2B1A"), vol("/srv/data", DriveType::Fixed, "22223333"),
                       vol("/media/anne/PHOTOS", DriveType::Removable, "ABCD1234"),
                       vol("/mnt/nas", DriveType::Network, "99990000", "\\\\nas\\photos\\")},
                      {{'E', "ABCD1234", {}}, {'W', "1A2B3C4D", "/home/anne/winW"}},
                      {{"\\\\old\\pics\\2019\\", "/srv/pics2019", {}}});
}

} // namespace

TEST(WinPath, ParsesAndWritesStoredPaths)
{
    // Repeated separators shrink to one, except the leading pair that marks a share. A bare drive
    // or share gains a closing backslash, so "E:" and "E:\" give the same text. The drive letter
    // is raised to upper case, but the names after it keep their case.
    const struct {
        const char* in;
        const char* out; // "" when refused
    } cases[] = {
        {"E:\\Photos\\", "E:\\Photos\\"},
        {"e:/photos/2019/IMG.JPG", "E:\\photos\\2019\\IMG.JPG"},
        {"E:", "E:\\"},
        {"E:\\", "E:\\"},
        {"E:\\\\Photos\\\\\\2019\\", "E:\\Photos\\2019\\"},
        {"\\\\server\\share", "\\\\server\\share\\"},
        {"\\\\Server\\Share\\Photos\\", "\\\\Server\\Share\\Photos\\"},
        {"//server/share/a.jpg", "\\\\server\\share\\a.jpg"},
        {"\\\\server\\", "\\\\server\\"},
        {"E:Photos", ""}, // relative to a drive's current folder
        {"E:\\a\\..\\b\\", ""},
        {"E:\\.\\b\\", ""},
        {"\\\\server\\..\\x\\", ""},
        {"Photos\\x", ""},
        {"/home/anne", ""},
        {"\\\\", ""},
        {"", ""},
        {"1:\\x", ""},
    };
    for (const auto& c : cases) {
        const WinPath p = WinPath::parse(c.in);
        EXPECT_EQ(p.text(), c.out) << c.in;
        // Validity is derived from the expected text: a refused path has empty text, so the two
        // must agree.
        EXPECT_EQ(p.isValid(), *c.out != 0) << c.in;
    }
    // The new letter is used as given, without being raised to upper case; a share path has no
    // letter and comes back unchanged.
    EXPECT_EQ(withDriveLetter("E:\\Photos\\a.jpg", 'f'), "f:\\Photos\\a.jpg");
    EXPECT_EQ(withDriveLetter("\\\\nas\\x\\", 'f'), "\\\\nas\\x\\");
}

TEST(PathMap, StoredPathsToLocal)
{
    const DriveTable t = machine();
    // Roots match whatever their case: in "\\old\PICS\2019\a.jpg" the mapped root is
    // "\\old\pics\2019\", which leaves a.jpg to be joined to /srv/pics2019. A root by itself
    // yields its folder with a closing slash, even when stored without a backslash.
    const struct {
        const char* stored;
        const char* local; // "" when nothing stands for it
    } cases[] = {
        {"E:\\2019\\", "/media/anne/PHOTOS/2019/"},
        {"e:\\2019\\IMG_0001.JPG", "/media/anne/PHOTOS/2019/IMG_0001.JPG"},
        {"E:\\", "/media/anne/PHOTOS/"},
        {"E:", "/media/anne/PHOTOS/"},
        {"C:\\home\\anne\\Pictures\\", "/home/anne/Pictures/"},
        {"c:\\", "/"},
        {"D:\\x\\", "/srv/data/x/"},
        {"W:\\Photos\\", "/home/anne/winW/Photos/"},
        {"\\\\NAS\\Photos\\x\\", "/mnt/nas/x/"},
        {"\\\\nas\\photos", "/mnt/nas/"},
        {"\\\\old\\PICS\\2019\\a.jpg", "/srv/pics2019/a.jpg"},
        {"\\\\old\\pics\\", ""}, // above the mapped root
        {"\\\\nas\\music\\", ""},
        {"Q:\\x\\", ""},
        {"E:\\..\\etc\\", ""},
        {"relative\\x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toLocal(t, c.stored), c.local) << c.stored;
}

TEST(PathMap, LocalPathsToStored)
{
    const DriveTable t = machine();
    // Every absolute path also lies under "/", so the deepest matching folder has to win:
    // /mnt/nas/a/b.jpg becomes a share path and not one on C:. Matching goes by whole names, and
    // "a/../b" is resolved before the lookup.
    const struct {
        const char* local;
        const char* stored;
    } cases[] = {
        {"/media/anne/PHOTOS/2019/", "E:\\2019\\"},
        {"/media/anne/PHOTOS/2019/img.jpg", "E:\\2019\\img.jpg"},
        {"/media/anne/PHOTOS", "E:\\"},
        {"/media/anne/PHOTOS2/x.jpg", "C:\\media\\anne\\PHOTOS2\\x.jpg"}, // only a name prefix of E:
        {"/media/anne/PHOTOS/a/../b/", "E:\\b\\"},
        {"/", "C:\\"},
        {"/home/anne/winW/Photos/", "W:\\Photos\\"},
        {"/mnt/nas/a/b.jpg", "\\\\nas\\photos\\a\\b.jpg"},
        {"/mnt/nas/", "\\\\nas\\photos\\"},
        {"/srv/pics2019/x/", "\\\\old\\pics\\2019\\x\\"},
        {"/home/anne/odd\\name.jpg", ""}, // a backslash cannot be stored
        {"relative/x", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toStored(t, c.local), c.stored) << c.local;
}

TEST(PathMap, CanonicalStoredPathsSurviveTheRoundTrip)
{
    const DriveTable t = machine();
    // These are already in the form that is written back. Others would change on the way:
    // "e:\2019\" becomes /media/anne/PHOTOS/2019/ and returns as "E:\2019\".
    for (const char* s : {"E:\\2019\\", "E:\\2019\\IMG_0001.JPG", "C:\\home\\anne\\", "W:\\a b\\c.jpg",
                          "\\\\nas\\photos\\2019\\", "\\\\old\\pics\\2019\\x.jpg", "D:\\"}) {
        const QString local = toLocal(t, s);
        // Stops here if nothing stands for the path, so that a failed lookup is not reported as a
        // bad translation back.
        ASSERT_FALSE(local.isEmpty()) << s;
        EXPECT_EQ(toStored(t, local), s) << s;
    }
}

TEST(PathMap, ExplicitMappingsWinATieAndAbsentDrivesMapNothing)
{
    // The user maps Z: onto the mounted share's folder; both name /mnt/nas.
    const DriveTable t({vol("/", DriveType::Fixed, "0F3E2B1A"),
                        vol("/mnt/nas", DriveType::Network, "99990000", "\\\\nas\\photos\\")},
                       {{'Z', {}, "/mnt/nas"}, {'K', "DEADBEEF", {}}});
    // Both roots are equally deep, so depth cannot decide and the user's letter goes before the
    // share.
    EXPECT_EQ(toStored(t, "/mnt/nas/a.jpg"), "Z:\\a.jpg");
    // The tie concerns writing alone; paths already stored under the share must still be found.
    EXPECT_EQ(toLocal(t, "\\\\nas\\photos\\a.jpg"), "/mnt/nas/a.jpg");
    // K: has a serial that no volume carries and, unlike W: above, no folder to fall back on.
    EXPECT_EQ(toLocal(t, "K:\\a.jpg"), "") << "a disk that is not attached has no folder";
}
