#include "platform/db/TextRules.h"

#include <algorithm>
#include <cstring>

namespace mb::text {

QStringView rtrim(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.first(n);
}

QString rtrim(const QString& s)
{
    return s.left(rtrim(QStringView(s)).size());
}

QString foldKey(const QString& s)
{
    return rtrim(s).toUpper();
}

bool startsWith(const QString& left, const QString& right)
{
    return left.startsWith(right);
}

bool keyStartsWith(const QString& left, const QString& right)
{
    return foldKey(left).startsWith(foldKey(right));
}

bool keyEquals(const QString& a, const QString& b)
{
    return foldKey(a) == foldKey(b);
}

QString escapeLike(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

QString prefixUpperBound(const QString& prefix)
{
    // The last code point, so that a key whose next character lies past
    // U+FFFF (four bytes in UTF-8, the order keys are compared in) is inside.
    return prefix + QChar(0xDBFF) + QChar(0xDFFF);
}

bool isAscii(QByteArrayView bytes)
{
    // Eight bytes at a time: the names of a long list are tested row by row.
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    quint64 any = 0;
    for (; end - p >= 8; p += 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        any |= w;
    }
    for (; p < end; ++p)
        any |= uchar(*p);
    return (any & 0x8080808080808080u) == 0;
}

void upperAscii(char* begin, char* end)
{
    // Eight bytes at a time: a byte of 'a'..'z' loses the 0x20 bit. Below
    // 0x80 no sum carries into the next byte.
    constexpr quint64 ones = 0x0101010101010101ULL;
    char* p = begin;
    for (; end - p >= 8; p += 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        const quint64 fromA = w + ones * (0x80 - 'a');
        const quint64 pastZ = w + ones * (0x80 - 'z' - 1);
        w ^= ((fromA ^ pastZ) & (ones * 0x80)) >> 2;
        std::memcpy(p, &w, 8);
    }
    for (; p < end; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = char(*p - ('a' - 'A'));
}

bool isAscii(QStringView units)
{
    return std::all_of(units.begin(), units.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace mb::text
