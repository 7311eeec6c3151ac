#pragma once

#include <QString>

#include <cstdint>

// Volume serial texts: eight upper-case hexadecimal digits, most significant first.
namespace mb::volumes {

// A drive letter without a readable volume (an empty card reader, a missing letter).
inline const QString kNoVolume = QStringLiteral("20202020");
// A network root that did not answer.
inline const QString kNoAnswer = QStringLiteral("00000000");

// 255 gives "000000FF"; a value with the top bit set gives 8 to F first, never a sign.
QString formatSerial(std::uint32_t serial);

// The serial of a filesystem from the id that /dev/disk/by-uuid names it by:
// - "ABCD-1234" (FAT, exFAT): that is the volume serial itself, "ABCD1234";
// - 16 hex digits (NTFS): the low 32 bits, the last eight digits, which is the
//   serial Windows shows for the same disk;
// - a 36-character UUID (ext4, btrfs, xfs, LUKS): its first eight digits, the
//   random time_low field, so a user can match it against blkid by eye;
// - anything else (ISO 9660 dates, odd forms): serialFromText of the id.
// Empty when the id is empty.
QString serialFromVolumeId(const QString& id);

// A stable serial for something without a volume id (a network share root, a
// mapped folder): the CRC-32 of its upper-cased UTF-8 text.
QString serialFromText(const QString& text);

// True for eight upper-case hexadecimal digits.
bool isSerialText(const QString& s);

} // namespace mb::volumes
