#include "platform/volumes/Mounts.h"
#include "platform/volumes/Serial.h"

#include <gtest/gtest.h>

using namespace mb::volumes;

TEST(Serial, FormatsEightUpperCaseDigitsMostSignificantFirst)
{
    const struct {
        std::uint32_t value;
        const char* text;
    } cases[] = {
        {0, "00000000"},
        {255, "000000FF"},
        {0xABCD1234u, "ABCD1234"},
        {0x80000000u, "80000000"},
        {static_cast<std::uint32_t>(std::int32_t(-1)), "FFFFFFFF"}, // a signed answer made unsigned
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSerial(c.value), c.text) << c.value;
}

TEST(Serial, DerivedFromEveryFormOfVolumeId)
{
    const struct {
        const char* id;
        QString serial;
    } cases[] = {
        {"ABCD-1234", "ABCD1234"}, // FAT: the serial itself
        {"abcd-1234", "ABCD1234"}, // exFAT as some tools write it
        {"ABCD1234", "ABCD1234"},
        {"5E8CA8F58CA8CA5F", "8CA8CA5F"},                     // NTFS: low 32 bits
        {"0f3e2b1a-aaaa-bbbb-cccc-123456789abc", "0F3E2B1A"}, // ext4 and the like: time_low
        {"0F3E2B1AAAAABBBBCCCC123456789ABC", "0F3E2B1A"},
        {"2019-03-05-12-34-56-00", serialFromText("2019-03-05-12-34-56-00")}, // ISO 9660 date
        {"  ABCD-1234 ", "ABCD1234"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString s = serialFromVolumeId(c.id);
        EXPECT_EQ(s, c.serial) << c.id;
        if (*c.id) {
            EXPECT_TRUE(isSerialText(s)) << c.id;
        }
    }
}

TEST(Serial, TextSerialsAreStableCaseBlindAndDistinct)
{
    EXPECT_EQ(serialFromText("\\\\nas\\photos\\"), serialFromText("\\\\NAS\\Photos\\"));
    EXPECT_NE(serialFromText("\\\\nas\\photos\\"), serialFromText("\\\\nas\\music\\"));
    EXPECT_EQ(serialFromText("123456789"), "CBF43926"); // the CRC-32 check value
    EXPECT_TRUE(isSerialText(serialFromText("2019-03-05-12-34-56-00")));
    // The ISO date is not read as 16 hex digits: two discs burnt at the same time
    // of day on different dates stay apart.
    EXPECT_NE(serialFromVolumeId("2019-03-05-12-34-56-00"), serialFromVolumeId("2020-07-01-12-34-56-00"));
}

TEST(Serial, SerialTextIsExactlyEightUpperCaseHexDigits)
{
    for (const char* good : {"00000000", "ABCDEF09", "20202020"})
        EXPECT_TRUE(isSerialText(good)) << good;
    for (const char* bad : {"", "abcdef09", "ABCD-123", "ABCDEF0", "ABCDEF012", "GHIJKLMN"})
        EXPECT_FALSE(isSerialText(bad)) << bad;
}

TEST(Serial, DriveTypeTexts)
{
    const struct {
        int type;
        const char* text;
    } cases[] = {
        {1, "No Type"}, {2, "Flash Disk"}, {3, "Hard Disk"}, {4, "Removable Drive or Network Drive"},
        {5, "CD ROM"},  {6, "RAM Disk"},   {7, "No Type"},   {0, "No Type"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getDiskType(c.type), c.text) << c.type;
}
