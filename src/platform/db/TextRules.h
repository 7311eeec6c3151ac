#pragma once

#include <QString>
#include <QStringView>

// The system's rules for comparing texts, in one place.
namespace mb::text {

// Drops trailing blanks, as fixed-width fields pad them.
QString rtrim(const QString& s);
// The same without a copy, for loops over many names.
QStringView rtrim(QStringView s);

// Unicode upper case of a key with trailing blanks dropped.
QString foldKey(const QString& s);

// The system's plain comparison: true when `left` begins with `right`.
// An empty right side always matches.
bool startsWith(const QString& left, const QString& right);

// Key comparison: case folded, trailing blanks ignored, prefix as above.
bool keyStartsWith(const QString& left, const QString& right);

// Exact key equality: case folded, trailing blanks ignored.
bool keyEquals(const QString& a, const QString& b);

// Escapes % _ and \ for a LIKE pattern used with ESCAPE '\'.
QString escapeLike(const QString& s);

// Upper bound for a prefix range scan in SQL (UTF-8 order): every key
// starting with `prefix` is >= prefix and < prefixUpperBound(prefix).
QString prefixUpperBound(const QString& prefix);

// Whether UTF-8 (or Latin-1) bytes hold ASCII alone: such a text reads the
// same as Latin-1, without decoding.
bool isAscii(QByteArrayView bytes);
// Whether UTF-16 units are all ASCII.
bool isAscii(QStringView units);

// Upper-cases ASCII bytes in place; other bytes must not occur.
void upperAscii(char* begin, char* end);
// Trimmed of the blanks QString::trimmed() drops, for ASCII text: inline,
// as lists trim every part of every row.
inline QLatin1String trimmedAscii(QLatin1String s)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && blank(*b))
        ++b;
    while (e > b && blank(e[-1]))
        --e;
    return QLatin1String(b, e);
}
// Trimmed as a view, for code over either kind of text: strings, or ASCII
// bytes as Latin-1.
inline QStringView trimmedView(QStringView s)
{
    return s.trimmed();
}
inline QLatin1String trimmedView(QLatin1String s)
{
    return trimmedAscii(s);
}

} // namespace mb::text
