/*
 * Builds a dBase III table in memory and writes it out in one go. The constructor fixes the
 * columns, append() turns a row of values into one fixed-width byte record, and bytes() joins
 * header and records for save(). Values pass through toAnsi() before they are cut or padded, so
 * widths count code page bytes. Each record is exactly recordLength() bytes long, the figure the
 * header gives readers for finding the records.
 */
#include "mainwindow/DbfWriter.h"

#include <QSaveFile>

#include <stdexcept>

namespace mb::mainwindow {

namespace {

// Low byte first, as dbf headers store numbers: 321 (0x0141) is written as 0x41, 0x01. The array
// must already reach past at + 1.
void put16(QByteArray& b, int at, quint16 v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8);
}

void put32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

// The characters of 0x80 to 0x9F in Windows-1252; 0 where the code page has none.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Outside 0x80 to 0x9F the code page and Unicode agree, so the value is kept; the table's index
// gives the rest, as the euro sign at index 0 becomes 0x80.
char ansiOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray toAnsi(const QString& text)
{
    // Composed first, so a decomposed "é" is the one letter the code page has.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(composed.size());
    for (const char32_t c : composed.toUcs4()) {
        const char a = c <= 0xFFFF ? ansiOf(char16_t(c)) : '?';
        // ansiOf() returns "?" both for a real question mark and for a character without a place;
        // comparing with the source character tells them apart.
        if (a != '?' || c == U'?') {
            out.append(a);
            continue;
        }
        // A letter the code page lacks falls back to its base letters ("Ō" is
        // "O", "ﬁ" is "fi"), its accents dropped; "?" only when nothing is left.
        QByteArray base;
        for (const QChar d : QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD)) {
            if (d.category() == QChar::Mark_NonSpacing || d.category() == QChar::Mark_Enclosing ||
                d.category() == QChar::Mark_SpacingCombining)
                continue;
            const char b = ansiOf(d.unicode());
            if (b != '?')
                base.append(b);
        }
        out.append(base.isEmpty() ? QByteArray("?") : base);
    }
    return out;
}

DbfWriter::DbfWriter(QVector<DbfField> fields, QDate date) : fields_(std::move(fields)), date_(date)
{
    if (fields_.isEmpty() || fields_.size() > 128)
        throw std::invalid_argument("a dbf table has 1 to 128 fields");
    for (DbfField& f : fields_) {
        f.name = f.name.toUpper();
        // Measured after upper-casing, which can lengthen a name ("ß" becomes "SS"). A literal "?"
        // is refused along with characters the code page lacks.
        if (f.name.isEmpty() || f.name.size() > 10 || toAnsi(f.name).contains('?'))
            throw std::invalid_argument("a dbf field name has 1 to 10 plain characters");
        if (f.width < 1 || f.width > 254)
            throw std::invalid_argument("a dbf character field is 1 to 254 wide");
    }
    if (!date_.isValid())
        date_ = QDate::currentDate();
}

// At the limits of 128 fields of 254 this is 32513, which still fits the header's 16-bit slot.
int DbfWriter::recordLength() const
{
    int n = 1; // the deletion flag
    for (const DbfField& f : fields_)
        n += f.width;
    return n;
}

void DbfWriter::append(const QStringList& values)
{
    QByteArray rec;
    rec.reserve(recordLength());
    rec.append(' '); // not deleted
    for (int i = 0; i < fields_.size(); ++i) {
        QByteArray v = toAnsi(i < values.size() ? values[i] : QString());
        // Cut after conversion, when a character is one byte: at width 5 "Rosemary" is stored as
        // "Rosem" and "Ivy" gets two spaces. Values beyond the last field are ignored.
        v.truncate(fields_[i].width);
        rec.append(v);
        rec.append(QByteArray(fields_[i].width - v.size(), ' '));
    }
    records_.append(rec);
}

QByteArray DbfWriter::bytes() const
{
    // Zero-filled, so the header bytes not set below and the rest of a short field name are zero.
    QByteArray out(headerLength(), '\0');
    out[0] = char(0x03); // dBase III, no memo file
    // Years count from 1900, so 2024 is stored as 124.
    out[1] = char(date_.year() - 1900);
    out[2] = char(date_.month());
    out[3] = char(date_.day());
    put32(out, 4, quint32(records_.size()));
    put16(out, 8, quint16(headerLength()));
    put16(out, 10, quint16(recordLength()));
    out[29] = char(0x03); // language driver: Windows ANSI
    for (int i = 0; i < fields_.size(); ++i) {
        const int at = 32 + 32 * i;
        const QByteArray name = toAnsi(fields_[i].name);
        for (int k = 0; k < name.size(); ++k)
            out[at + k] = name[k];
        out[at + 11] = 'C';
        out[at + 16] = char(fields_[i].width);
        out[at + 17] = 0; // decimals
    }
    // headerLength() includes this end mark: with two fields it is 97, the descriptors fill bytes
    // 32 to 95 and the mark is byte 96.
    out[headerLength() - 1] = char(0x0D);
    out.reserve(out.size() + records_.size() * recordLength() + 1);
    for (const QByteArray& r : records_)
        out.append(r);
    out.append(char(0x1A));
    return out;
}

bool DbfWriter::save(const QString& file, QString* error) const
{
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray data = bytes();
    // commit() runs only after a full write, since it is the step that puts the new file in place
    // of the old.
    if (f.write(data) != data.size() || !f.commit()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

} // namespace mb::mainwindow
