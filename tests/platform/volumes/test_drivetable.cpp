#include "FakeSystem.h"

#include "platform/volumes/DriveTable.h"
#include "platform/volumes/Serial.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

using namespace mb::volumes;
using mb::test::FakeSystem;

namespace {

Volume vol(const QString& mount, DriveType type, const QString& serial, const QString& shareRoot = {},
           bool ready = true)
{
    Volume v;
    v.mountPoint = mount;
    v.type = type;
    v.serial = serial;
    v.shareRoot = shareRoot;
    v.ready = ready;
    return v;
}

// A machine: system disk, a data disk, a card, a CD and a mounted share.
QVector<Volume> machine()
{
    return {
        vol("/media/anne/CARD", DriveType::Removable, "ABCD1234"),
        vol("/", DriveType::Fixed, "0F3E2B1A"),
        vol("/srv/data", DriveType::Fixed, "7D2C9E10"),
        vol("/media/anne/CD", DriveType::CdRom, "11112222"),
        vol("/mnt/nas", DriveType::Network, "99990000", "\\\\nas\\photos\\"),
        vol("/data", DriveType::Fixed, "22223333"),
    };
}

QString letters(const DriveTable& t)
{
    QString out;
    for (const Drive& d : t.drives())
        out += QStringLiteral("%1=%2 ").arg(d.letter, d.folder.isEmpty() ? QStringLiteral("-") : d.folder);
    return out.trimmed();
}

} // namespace

TEST(DriveTable, LettersGoToTheSystemDiskThenFixedRemovableAndCdsInAStableOrder)
{
    const DriveTable t(machine());
    EXPECT_EQ(letters(t), "C=/ D=/data E=/srv/data F=/media/anne/CARD G=/media/anne/CD");
    // The order of the mount table does not matter.
    QVector<Volume> shuffled = machine();
    std::reverse(shuffled.begin(), shuffled.end());
    EXPECT_EQ(letters(DriveTable(shuffled)), letters(t));
    // A share is named by its root, not by a letter.
    ASSERT_EQ(t.shares().size(), 1);
    EXPECT_EQ(t.shares()[0].root, "\\\\nas\\photos\\");
    EXPECT_EQ(t.shares()[0].folder, "/mnt/nas");
}

TEST(DriveTable, ExplicitLettersFollowTheirVolumeOrFolderAndAreKeptWhenAbsent)
{
    const QVector<DriveMapping> mapped{
        {'p', "abcd1234", {}},                // the card, wherever it is mounted
        {'K', "DEADBEEF", {}},                // a disk that is not attached
        {'C', "1A2B3C4D", "/home/anne/winC"}, // an old Windows disk copied here
        {'W', {}, "/home/anne/work"},         // a folder letter without a serial of its own
        {'P', "22223333", {}},                // a second mapping of one letter is ignored
        {'1', "22223333", {}},                // not a letter
    };
    const DriveTable t(machine(), mapped);
    EXPECT_EQ(letters(t), "C=/home/anne/winC D=/ E=/data F=/srv/data G=/media/anne/CD K=- "
                          "P=/media/anne/CARD W=/home/anne/work");

    const struct {
        const char* letter;
        QString serial;
    } cases[] = {
        {"P", "ABCD1234"}, {"K", kNoVolume}, // like an empty card reader
        {"C", "1A2B3C4D"}, {"D", "0F3E2B1A"}, {"W", serialFromText("/home/anne/work")}, {"Q", kNoVolume},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiskSerial(t, c.letter), c.serial) << c.letter;
    EXPECT_EQ(t.drive('K')->type, DriveType::NoDrive);
    EXPECT_EQ(t.drive('W')->type, DriveType::Fixed) << "a folder letter has the type of the disk holding it";
    EXPECT_NE(DiskSerial(t, "W"), DiskSerial(t, "D")) << "two letters never share a serial";
}

TEST(DriveTable, DiskSerialOfLetterFormsTheCurrentDriveAndUnreadyVolumes)
{
    QVector<Volume> v = machine();
    v[0].ready = false; // the card reader holds no card that answers
    const DriveTable t(v);
    const struct {
        const char* letter;
        QString serial;
    } cases[] = {
        {"e", "7D2C9E10"}, {"E:", "7D2C9E10"}, {"E:\\", "7D2C9E10"}, {" e ", "7D2C9E10"},
        {"F", kNoVolume},  {"Z", kNoVolume},   {"#", kNoVolume},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiskSerial(t, c.letter), c.serial) << c.letter;
    EXPECT_EQ(DiskSerial(t, "", "/srv/data/photos"), "7D2C9E10");
    EXPECT_EQ(DiskSerial(t, "", "/home/anne"), "0F3E2B1A");
    EXPECT_EQ(DiskSerial(t, "", "/srv/database"), "0F3E2B1A")
        << "a folder only shares a name prefix with /srv/data";
}

TEST(DriveTable, ShareRootsAnswerOnlyWhenReady)
{
    QVector<Volume> v = machine();
    v << vol("/mnt/music", DriveType::Network, "55556666", "\\\\nas\\music\\", false);
    const QVector<ShareMapping> shares{
        {"\\\\old\\pics\\2019", "/srv/pics2019", {}},
        {"//nas/PHOTOS/", "/srv/elsewhere", "12345678"}, // an explicit root wins over the mount
        {"\\\\gone\\x\\", "", {}},
        {"\\\\slow\\share\\", "/srv/unready", {}},
    };
    const DriveTable t(v, {}, shares, [](const QString& f) { return f != "/srv/unready"; });
    const struct {
        const char* root;
        QString serial;
    } cases[] = {
        {"\\\\nas\\photos\\", "12345678"},
        {"\\\\NAS\\Photos", "12345678"},
        {"\\\\old\\pics\\2019\\", serialFromText("\\\\old\\pics\\2019\\")},
        {"\\\\old\\pics\\", kNoAnswer},
        {"\\\\nas\\music\\", kNoAnswer}, // mounted but not answering
        {"\\\\gone\\x\\", kNoAnswer},
        {"\\\\slow\\share\\", kNoAnswer},
        {"\\\\nas\\", kNoAnswer},
        {"E:\\", "7D2C9E10"},
        {"Q:\\", kNoAnswer},
        {"", kNoAnswer},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getnwSerialNO(t, c.root), c.serial) << c.root;
}

TEST(DriveTable, GetSerialWalksTheShareFromItsServerDown)
{
    const QVector<ShareMapping> shares{
        {"\\\\files\\photos\\2019\\", "/srv/p2019", "2019AAAA"},
        {"\\\\box\\", "/srv/box", "B0B0B0B0"},
        {"\\\\box\\pics\\", "/srv/boxpics", "B1B1B1B1"},
    };
    const DriveTable t(machine(), {}, shares);
    const struct {
        const char* path;
        QString serial;
    } cases[] = {
        {"\\\\files\\photos\\2019\\june\\", "2019AAAA"}, // \\files\ and \\files\photos\ do not answer
        {"\\\\files\\photos\\2020\\", kNoAnswer},
        {"\\\\nas\\photos\\2020\\", "99990000"},
        {"\\\\box\\pics\\x\\", "B0B0B0B0"}, // the first that answers
        {"\\\\nas", kNoAnswer},             // no third backslash
        {"E:\\Photos\\", "7D2C9E10"},
        {"q:\\x", kNoVolume},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSerial(t, c.path), c.serial) << c.path;
}

TEST(DriveTable, AHangingProbeIsGivenUpAndNotAskedAgainWhileItHangs)
{
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    auto calls = std::make_shared<std::atomic<int>>(0);
    const Probe hanging = [gate, calls](const QString&) {
        ++*calls;
        gate.wait();
        return true;
    };
    const QString folder = QStringLiteral("/fake/hanging/") + QString::number(quintptr(calls.get()));
    EXPECT_FALSE(probeReady(folder, std::chrono::milliseconds(50), hanging));
    EXPECT_FALSE(probeReady(folder, std::chrono::milliseconds(50), hanging));
    EXPECT_EQ(calls->load(), 1) << "a second worker was started for a mount that still hangs";
    release.set_value();

    EXPECT_TRUE(probeReady("/fake/quick", std::chrono::seconds(30), [](const QString&) { return true; }));
    EXPECT_FALSE(probeReady("/fake/no", std::chrono::seconds(30), [](const QString&) { return false; }));
    EXPECT_FALSE(probeReady("/fake/throws", std::chrono::seconds(30),
                            [](const QString&) -> bool { throw std::runtime_error("gone"); }));
}

TEST(DriveTable, ScanOfAFakeSystemWithAHangingShare)
{
    FakeSystem sys;
    const QString card = sys.folder("CARD"), nas = sys.folder("nas"), gvfs = sys.folder("gvfs"),
                  gone = sys.folder("gone");
    sys.folder("gvfs/smb-share:server=nas,share=music");
    sys.mountinfo(QStringLiteral("22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                                 "40 22 8:17 / %1 rw - vfat /dev/sdb1 rw\n"
                                 "43 22 0:50 / %2 rw - cifs //nas/Photos rw\n"
                                 "46 22 0:60 / %3 rw - fuse.gvfsd-fuse gvfsd-fuse rw\n")
                      .arg(card, nas, gvfs)
                      .toUtf8());
    sys.uuid("0f3e2b1a-aaaa-bbbb-cccc-123456789abc", "sda2");
    sys.uuid("ABCD-1234", "sdb1");
    sys.disk("sdb", "sdb1", true);

    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    ScanOptions o;
    o.systemRoot = sys.root();
    o.probe = [gate, nas](const QString& f) {
        if (f == nas)
            gate.wait();
        return !f.endsWith("not-there");
    };
    o.letters = {{'X', {}, gone}, {'Y', {}, sys.root() + "/not-there"}};
    // The share hangs from a question given up at its deadline, so the scan
    // asks it nothing and waits only for the folders that answer: a short
    // deadline of the scan's own would give them up too on a busy machine.
    EXPECT_FALSE(probeReady(nas, std::chrono::milliseconds(50), o.probe));
    o.timeout = std::chrono::seconds(30);
    const DriveTable t = DriveTable::scan(o);
    release.set_value();

    EXPECT_EQ(DiskSerial(t, "C"), "0F3E2B1A");
    EXPECT_EQ(DiskSerial(t, "D"), "ABCD1234");
    EXPECT_EQ(t.drive('D')->type, DriveType::Removable);
    EXPECT_EQ(getnwSerialNO(t, "\\\\nas\\Photos\\"), kNoAnswer) << "the hanging share is not ready";
    EXPECT_EQ(getnwSerialNO(t, "\\\\nas\\music\\"), serialFromText("\\\\nas\\music\\"))
        << "found through gvfs";
    EXPECT_NE(DiskSerial(t, "X"), kNoVolume);
    EXPECT_EQ(DiskSerial(t, "Y"), kNoVolume);
}
