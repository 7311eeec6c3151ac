#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// Accession numbers: the database's one style (the row of specstyl), the
// number each style suggests, the list of numbers in use offered while one
// is typed and the number a pick from it leads to. Deleted specimens are
// invisible here: their numbers may be suggested again.
namespace mb::specimens {

inline constexpr int kAccessionWidth = 15;

struct AccessionStyle {
    int accstyleno = 3; // 1 year-plant-sequence, 2 year and acquisition, 3 free; others suggest nothing
    QString elt1 = {};  // style 2: "Y" year first, "A" acquisition number first
    bool yesno1 = false;
    bool yesno2 = false;
    QString sep1char = {};
    QString sep2char = {};
    bool leadzeros = false;
    bool alphasmncd = false;

    bool withLetters() const { return accstyleno == 2 && alphasmncd; }
};

// The row of specstyl; style 3 when the table has none.
AccessionStyle readAccessionStyle(const db::Database& db);
// Writes the style number, and with `options` the style-2 options too, into
// the one row (made when the table has none). One transaction.
void writeAccessionStyle(const Session& s, const AccessionStyle& style, bool options);

// The number fields of the details page that a style builds from and fills.
struct AccessionFields {
    QString gardref = {};
    int smnyear = 0;
    int acqno = 0;
    QString smnseqcd = {};
    int smnseqno = 0;
};

// Style 1: year, plant number and the first free sequence after the one the
// neighbouring number in text order suggests. Gives the number and fills
// `seqno` with its sequence.
QString suggestYearPlant(const db::Database& db, int year, qint64 plantno, int* seqno = nullptr);

// A split-off specimen's number (getgardref): the parent's purchase year (0
// without a date), the plant number and the first free sequence after the one
// the neighbouring number in text order suggests. Nothing when every sequence
// up to 999 of that year and plant is in use.
std::optional<QString> splitOffAccession(const db::Database& db, qint64 plantno, const QDate& purchasedt);

// Style 2: elements 1 to 5 of the style for `year`; `fields` gives the typed
// acquisition number (0: the next of the year) and sequence number, and
// receives the number, the acquisition number, the letter or sequence.
void suggestYearAcquisition(const db::Database& db, const AccessionStyle& style, int year,
                            AccessionFields& fields);

// Free style: the plant's genus (else its common name) in proper case without
// blanks, apostrophes and full stops, cut to eight, followed by the first
// number that no live specimen of the area has. Nothing for a missing plant
// or one without either name.
std::optional<QString> suggestFreeStyle(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd);

// The type-ahead list under the accession box.
struct AccessionMatch {
    QString gardref; // as stored
    qint64 recno = 0;
};
struct AccessionMatches {
    bool numberMode = false; // the typed text begins with a number: newest first
    QVector<AccessionMatch> rows;
};
// Every live accession number beginning with the typed text (trimmed, case
// folded), each text once; nothing under two characters.
AccessionMatches accessionMatches(const db::Database& db, const QString& typed);
// True when the first two characters read as a number other than 0.
bool readsAsNumber(const QString& typed);
// The number a pick of `picked` fills in: the next free one after it; nothing
// when a picked number of number mode does not begin with a plausible year.
std::optional<QString> nextAfterPick(const db::Database& db, const QString& picked, bool numberMode,
                                     int currentYear);

// Proper case: the first letter of each word upper case, the rest lower.
QString properCase(const QString& text);
// Removes every blank, apostrophe and full stop.
QString stripName(const QString& text);

} // namespace mb::specimens
