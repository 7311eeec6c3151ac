/*
 * Turns volume ids and plain texts into eight-digit serials. serialFromVolumeId picks digits out
 * of the ids whose form it knows and hands the rest to serialFromText, which formats a CRC-32 of
 * the text.
 */
#include "platform/volumes/Serial.h"

#include <QRegularExpression>

namespace mb::volumes {

namespace {

std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        // The mask 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

bool allHex(const QString& s)
{
    for (QChar c : s) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return !s.isEmpty();
}

} // namespace

QString formatSerial(std::uint32_t serial)
{
    return QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')).toUpper();
}

QString serialFromVolumeId(const QString& id)
{
    const QString t = id.trimmed();
    if (t.isEmpty())
        return {};
    static const QRegularExpression fat(QStringLiteral("^[0-9A-Fa-f]{4}-?[0-9A-Fa-f]{4}$"));
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (fat.match(t).hasMatch())
        return QString(t).remove('-').toUpper();
    // "1234567890abcdef" gives "90ABCDEF".
    if (t.size() == 16 && allHex(t))
        return t.right(8).toUpper();
    if (uuid.match(t).hasMatch() || (t.size() == 32 && allHex(t)))
        return t.left(8).toUpper();
    return serialFromText(t);
}

QString serialFromText(const QString& text)
{
    // Upper-casing first gives "nas" and "NAS" one serial; "123456789" gives "CBF43926", the usual
    // CRC-32 check value.
    return formatSerial(crc32(text.toUpper().toUtf8()));
}

bool isSerialText(const QString& s)
{
    if (s.size() != 8)
        return false;
    for (QChar c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

} // namespace mb::volumes
