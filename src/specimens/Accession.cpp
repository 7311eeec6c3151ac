/*
 * Builds candidate accession numbers from the live specimen rows and hands them back; no number is
 * reserved or stored here, so two calls with no save between them can give the same answer. The
 * year-plant and split-off forms share one search: a start taken from the neighbouring row, then a
 * step past the sequences in use. The other forms test one candidate after another against the
 * table. The type-ahead list also reports a number mode, which nextAfterPick takes as an argument
 * to choose how it counts on. The style row is the one thing written.
 */
#include "specimens/Accession.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "specimens/SpecimenRecord.h"

#include <QSet>

namespace mb::specimens {

namespace {

// Width of the acquisition number and the sequence in the stored fields.
constexpr int kMaxAcqno = 9999;
constexpr int kMaxSeqno = 999;

// The value of the leading digits, as the old engine's VAL reads a text.
int leadingNumber(QStringView s)
{
    // Leading blanks are skipped first, so " 7-3" reads as 7 and "   0" as 0.
    int i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    int v = 0;
    bool any = false;
    for (; i < s.size() && s.at(i).isDigit(); ++i) {
        v = v * 10 + s.at(i).digitValue();
        any = true;
        // The stop keeps v inside an int: it is at most 100000000 when another digit is added, so
        // the largest value reached is 1000000009.
        if (v > 100000000)
            break;
    }
    // A text without digits and a text of zeros both give 0, which is why readsAsNumber can test
    // for one value.
    return any ? v : 0;
}

} // namespace

// Takes the live row with the lowest recno, the same choice writeAccessionStyle makes; the two
// queries must stay in step or a saved style would not be the one read back.
AccessionStyle readAccessionStyle(const db::Database& db)
{
    AccessionStyle st;
    db::Statement q =
        db.prepare(QStringLiteral("SELECT accstyleno, elt1, yesno1, yesno2, sep1char, sep2char, "
                                  "leadzeros, alphasmncd FROM specstyl WHERE deleted = 0 "
                                  "ORDER BY recno LIMIT 1"));
    // Without a row the struct's defaults go out as they are, so both separators are then empty
    // and not a space.
    if (!q.next())
        return st;
    st.accstyleno = int(q.integer(0));
    st.elt1 = q.text(1);
    st.yesno1 = q.integer(2) != 0;
    st.yesno2 = q.integer(3) != 0;
    // A blank separator is a space, as stored.
    st.sep1char = q.isNull(4) || q.text(4).isEmpty() ? QStringLiteral(" ") : q.text(4);
    st.sep2char = q.isNull(5) || q.text(5).isEmpty() ? QStringLiteral(" ") : q.text(5);
    st.leadzeros = q.integer(6) != 0;
    st.alphasmncd = q.integer(7) != 0;
    return st;
}

// With `options` false the style-2 columns are left out of the map, so an existing row keeps its
// separators and flags when only the style number changes.
void writeAccessionStyle(const Session& s, const AccessionStyle& style, bool options)
{
    requireWritable(s, QStringLiteral("writeAccessionStyle"));
    const db::Database& db = s.data();
    db::Transaction tx(db);
    QVariantMap v{{QStringLiteral("accstyleno"), style.accstyleno}};
    if (options) {
        v.insert(QStringLiteral("elt1"), style.elt1);
        v.insert(QStringLiteral("yesno1"), style.yesno1);
        v.insert(QStringLiteral("yesno2"), style.yesno2);
        v.insert(QStringLiteral("sep1char"), style.sep1char);
        v.insert(QStringLiteral("sep2char"), style.sep2char);
        v.insert(QStringLiteral("leadzeros"), style.leadzeros);
        v.insert(QStringLiteral("alphasmncd"), style.alphasmncd);
    }
    // The row is looked up inside the transaction that goes on to update or insert it.
    const QVariant recno =
        db.scalar(QStringLiteral("SELECT recno FROM specstyl WHERE deleted = 0 ORDER BY recno LIMIT 1"));
    if (recno.isValid() && !recno.isNull())
        db.update(QStringLiteral("specstyl"), recno.toLongLong(), v);
    else
        db.insert(QStringLiteral("specstyl"), v);
    tx.commit();
}

namespace {

// The sequence the neighbouring number in text order suggests for a
// year-plant prefix, and the sequences in use under that prefix, read along
// the accession index in one range each.
struct SequenceRange {
    // Stays 1 when the neighbouring row belongs to another year or plant, or when there is none.
    int start = 1;
    QSet<int> used;
};
SequenceRange sequenceRange(const db::Database& db, const QString& prefix, int year, qint64 plantno)
{
    SequenceRange r;
    // Nines fill the prefix up to the full width: "2023-412-" has nine characters and becomes
    // "2023-412-999999", which sorts after the shorter sequences of that prefix. The qMax covers a
    // prefix already wider than the field.
    const QString bound = prefix + QString(qMax(0, kAccessionWidth - int(prefix.size())), QLatin1Char('9'));
    db::Statement below = db.prepare(QStringLiteral("SELECT smnyear, plantno, smnseqno FROM specimen WHERE "
                                                    "deleted = 0 AND upper_gardref < ? "
                                                    "ORDER BY upper_gardref DESC LIMIT 1"));
    below.bind(1, bound);
    // The neighbour is the last text below the bound, not the highest sequence. With 9 and 10
    // stored, "2023-412-9" sorts last and start becomes 10; the set of used sequences then moves
    // firstFree on to 11.
    if (below.next() && below.integer(0) == year && below.integer(1) == plantno)
        r.start = int(below.integer(2)) + 1;
    below.reset();
    // Digits and hyphens have no case: the upper-case key compares as typed.
    db::Statement in = db.prepare(QStringLiteral("SELECT upper_gardref FROM specimen WHERE deleted = 0 AND "
                                                 "upper_gardref >= ? AND upper_gardref < ?"));
    in.bind(1, prefix).bind(2, text::prefixUpperBound(prefix));
    while (in.next()) {
        const QStringView rest = QStringView(in.text(0)).mid(prefix.size()).trimmed();
        bool ok = false;
        const int seq = rest.toInt(&ok);
        // The length test accepts only the plain spelling: "007" converts to 7 but has three
        // characters against one, so it does not mark 7 as used.
        if (ok && seq > 0 && rest.size() == QString::number(seq).size())
            r.used.insert(seq);
    }
    return r;
}

// Counts upward from the start only, so gaps below it stay open: with 1 and 5 in use the start is
// 6 and 6 is the answer.
int firstFree(const SequenceRange& r)
{
    int seq = r.start;
    while (r.used.contains(seq))
        ++seq;
    return seq;
}

} // namespace

// Year 2023 and plant 412 with nothing stored give "2023-412-1". The year is padded with zeros
// here, where splitOffAccession pads with blanks, so for a year under 1000 the two search
// different prefixes.
QString suggestYearPlant(const db::Database& db, int year, qint64 plantno, int* seqno)
{
    const QString prefix = QString::number(year).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-') +
                           QString::number(plantno) + QLatin1Char('-');
    const int seq = firstFree(sequenceRange(db, prefix, year, plantno));
    if (seqno)
        *seqno = seq <= kMaxSeqno ? seq : 0; // past the field's three digits the number stands alone
    return prefix + QString::number(seq);
}

std::optional<QString> splitOffAccession(const db::Database& db, qint64 plantno, const QDate& purchasedt)
{
    // The year fills four places, so a parent without a purchase date gives
    // "   0": stored numbers carry those blanks, and they are what is compared.
    const int year = purchasedt.isValid() ? purchasedt.year() : 0;
    const QString prefix = QString::number(year).rightJustified(4, QLatin1Char(' ')) + QLatin1Char('-') +
                           QString::number(plantno) + QLatin1Char('-');
    const int seq = firstFree(sequenceRange(db, prefix, year, plantno));
    // Unlike suggestYearPlant, which still returns a number past 999 and only sets its sequence to
    // 0, this form gives up.
    if (seq > kMaxSeqno)
        return std::nullopt;
    return prefix + QString::number(seq);
}

// Fills the year, the acquisition number and the finished text in `f`, plus either the letter or
// the sequence; the field of the form not in use is left as it came.
void suggestYearAcquisition(const db::Database& db, const AccessionStyle& style, int year, AccessionFields& f)
{
    // A typed acquisition number is kept; 0 asks for one more than the highest of that year, which
    // is 1 for a year without any.
    int acq = f.acqno;
    if (acq == 0)
        acq = int(db.scalar(QStringLiteral("SELECT coalesce(max(acqno), 0) FROM specimen WHERE deleted = 0 "
                                           "AND smnyear = ? AND acqno > 0"),
                            {year})
                      .toLongLong()) +
              1;
    acq = qMin(acq, kMaxAcqno);
    const QString acqText =
        style.leadzeros ? QString::number(acq).rightJustified(4, QLatin1Char('0')) : QString::number(acq);
    const QString yearText = QString::number(year).rightJustified(4, QLatin1Char('0'));
    const bool yearFirst = style.elt1 == QLatin1String("Y");
    // With "Y", both separators on as "-" and ".", leading zeros, year 2024 and acquisition 17,
    // head is "2024-0017."; with the acquisition number first it is "0017-2024.". A separator that
    // is switched off adds nothing.
    const QString head = (yearFirst ? yearText : acqText) + (style.yesno1 ? style.sep1char : QString()) +
                         (yearFirst ? acqText : yearText) + (style.yesno2 ? style.sep2char : QString());
    f.smnyear = year;
    f.acqno = acq;
    if (style.alphasmncd) {
        QString letter = QStringLiteral("A");
        // Letters are tested through the year, acquisition and letter columns, not through the
        // finished text, so a changed separator or element order does not free a used letter.
        db::Statement used =
            db.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM specimen WHERE deleted = 0 "
                                      "AND smnyear = ? AND acqno = ? AND mupper(smnseqcd) = ?)"));
        for (char c = 'A'; c <= 'Z'; ++c) {
            used.bindAll({year, acq, QString(QLatin1Char(c))});
            const bool taken = used.next() && used.integer(0) != 0;
            // The statement is reset before the loop binds the next letter to it.
            used.reset();
            if (!taken) {
                letter = QString(QLatin1Char(c));
                break;
            }
        }
        f.smnseqcd = letter;
        f.gardref = head + letter;
        return;
    }
    // The numeric form: the sequence typed, else the first one that makes a
    // number no live specimen has, in three digits as the style screen shows.
    auto numbered = [&](int n) { return head + QString::number(n).rightJustified(3, QLatin1Char('0')); };
    // A typed sequence above 0 is taken without a search; the loop below runs only for 0 or less
    // and is bounded by kMaxSeqno.
    int seq = f.smnseqno;
    if (seq <= 0) {
        seq = 1;
        while (seq < kMaxSeqno && accessionInUse(db, numbered(seq)))
            ++seq;
    }
    f.smnseqno = seq;
    f.gardref = numbered(seq);
}

// Only a blank starts a new word, so "o'brien" becomes "O'brien" and "rosa-alba" becomes
// "Rosa-alba".
QString properCase(const QString& text)
{
    QString out = text.toLower();
    bool start = true;
    for (QChar& c : out) {
        if (start && c != u' ')
            c = c.toUpper();
        start = c == u' ';
    }
    return out;
}

QString stripName(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char(' ')).remove(QLatin1Char('\'')).remove(QLatin1Char('.'));
    return out;
}

// The number is unique within one area only: the test includes grno and gnareacd, so another area
// may hold the same text.
std::optional<QString> suggestFreeStyle(const db::Database& db, qint64 plantno, qint64 grno, qint64 gnareacd)
{
    db::Statement p = db.prepare(QStringLiteral(
        "SELECT genus, comname FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    p.bind(1, plantno);
    if (!p.next())
        return std::nullopt;
    // Proper case comes before the stripping, while the blanks still mark the words: "rosa canina"
    // gives "RosaCanina". The common name below is only stripped and keeps its stored capitals.
    QString base = stripName(properCase(p.text(0).trimmed()));
    if (base.isEmpty())
        base = stripName(p.text(1).trimmed());
    p.reset();
    if (base.isEmpty())
        return std::nullopt;
    // "Rhododendron" is cut to "Rhododen", and the first candidate is then "Rhododen1".
    base = base.left(8).trimmed();
    db::Statement used =
        db.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM specimen WHERE deleted = 0 AND "
                                  "grno = ? AND gnareacd = ? AND substr(upper_gardref, 1, 10) = ?)"));
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        used.bindAll({grno, gnareacd, text::foldKey(candidate).left(10)});
        const bool taken = used.next() && used.integer(0) != 0;
        used.reset();
        if (!taken)
            return candidate;
    }
}

// Looks at two characters only: "2024" is read as 20 and "1A" as 1, both true, while "A1" and "0A"
// give 0 and false.
bool readsAsNumber(const QString& typed)
{
    return leadingNumber(QStringView(typed).left(2)) != 0;
}

AccessionMatches accessionMatches(const db::Database& db, const QString& typed)
{
    AccessionMatches out;
    const QString t = text::foldKey(typed.trimmed());
    if (t.size() < 2)
        return out;
    out.numberMode = readsAsNumber(t);
    // Both %1 marks take the same direction, so text and recno run the same way and the index can
    // be walked backwards. Of several rows with one key, number mode therefore meets the highest
    // recno first, the other mode the lowest.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT gardref, recno FROM specimen WHERE upper_gardref >= ? AND "
                                  "upper_gardref < ? AND deleted = 0 ORDER BY upper_gardref %1, recno %1")
                       .arg(out.numberMode ? QStringLiteral("DESC") : QString()));
    st.bindAll({t, text::prefixUpperBound(t)});
    // Both orders walk the index (newest first backwards), so nothing is sorted.
    // Rows of one folded text come together: a row is kept when it differs
    // from the one before. Case and trailing blanks are looked at only when
    // the two are alike without them.
    const auto alike = [](const QString& a, const QString& b) {
        if (a == b)
            return true;
        QStringView x(a), y(b);
        while (!x.isEmpty() && x.back().isSpace())
            x.chop(1);
        while (!y.isEmpty() && y.back().isSpace())
            y.chop(1);
        // The cheap length and case comparison comes first, so foldKey runs only for texts that
        // already look the same.
        return x.size() == y.size() && x.compare(y, Qt::CaseInsensitive) == 0 &&
               text::foldKey(a) == text::foldKey(b);
    };
    QString last;
    out.rows.reserve(256);
    while (st.next()) {
        QString text = st.text(0);
        // The test for an empty list lets the first row through, since `last` holds nothing to
        // compare with yet.
        if (!out.rows.isEmpty() && alike(text, last))
            continue;
        out.rows.append(AccessionMatch{text, st.integer(1)});
        last = std::move(text);
    }
    return out;
}

// Three cases in order: a bare four-character pick gets a four-digit suffix, a longer one in
// number mode must start with a year in range, and the rest has its trailing digits counted up.
std::optional<QString> nextAfterPick(const db::Database& db, const QString& picked, bool numberMode,
                                     int currentYear)
{
    const QString p = picked.trimmed();
    // A pick of "2024" leads to "2024.0001", or to "2024.0002" when that is in use.
    if (numberMode && p.size() == 4) {
        for (int n = 1; n <= 9999; ++n) {
            const QString candidate =
                p + QLatin1Char('.') + QString::number(n).rightJustified(4, QLatin1Char('0'));
            if (!accessionInUse(db, candidate))
                return candidate;
        }
        return std::nullopt;
    }
    if (numberMode && p.size() > 4) {
        const int year = leadingNumber(QStringView(p).left(4));
        if (year < 1601 || year > currentYear + 2)
            return std::nullopt;
    }
    // Splits off the run of digits at the end: "2024-412-009" gives the stem "2024-412-" and the
    // digits "009".
    int cut = int(p.size());
    while (cut > 0 && p.at(cut - 1).isDigit())
        --cut;
    const QString stem = p.left(cut);
    const QString digits = p.mid(cut);
    if (digits.isEmpty())
        return p.size() < kAccessionWidth ? stem + QLatin1Char('1') : p;
    // Counting keeps the old width as a minimum, so "009" goes on to "010" and "9" grows to "10".
    // The lambda reads n by reference, so each call builds the text for the current n.
    qint64 n = digits.toLongLong() + 1;
    auto candidate = [&] {
        return stem + QString::number(n).rightJustified(digits.size(), QLatin1Char('0'));
    };
    while (accessionInUse(db, candidate()))
        ++n;
    return candidate();
}

} // namespace mb::specimens
