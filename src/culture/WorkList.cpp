#include "culture/WorkList.h"

#include "platform/db/Database.h"
#include "platform/db/RawQuery.h"
#include "platform/db/TextRules.h"

#include <QSet>
#include <QStringBuilder>
#include <QtEndian>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace mb::culture {

namespace {

constexpr int kIxnameWidth = 109;

QString seqText(int n)
{
    return QStringLiteral("%1").arg(n, 3);
}

struct GenstruRow {
    qint64 soncd = 0;
    qint64 dadcd = 0;
    QString divdesc;
    QString abrdesc;
};

} // namespace

// ------------------------------------------------------------ division tree

DivisionTree DivisionTree::load(const db::Database& db, qint64 genuscd)
{
    DivisionTree tree;
    QHash<qint64, QVector<GenstruRow>> children; // by parent, in seq order
    db::Statement st = db.prepare(
        QStringLiteral("SELECT soncd, dadcd, divdesc, abrdesc FROM genstru WHERE genuscd = ? AND deleted = 0 "
                       "ORDER BY dadcd, seq, recno"));
    st.bind(1, genuscd);
    while (st.next()) {
        tree.anyRow_ = true;
        children[st.integer(1)].append({st.integer(0), st.integer(1), st.text(2), st.text(3)});
    }

    auto node = [](const GenstruRow& r, int level, int s1, int s2, int s3) {
        Division d;
        d.divcd = r.soncd;
        d.level = level;
        d.seq1 = s1;
        d.seq2 = s2;
        d.seq3 = s3;
        d.divdesc = r.divdesc;
        d.abrdesc = r.abrdesc.left(4);
        d.subtreeCodes = {r.soncd};
        d.dadcd = r.dadcd;
        return d;
    };

    QVector<Division> top;
    QVector<Division> second;
    QVector<Division> third;
    int s1 = 0;
    for (const GenstruRow& r : children.value(0))
        top.append(node(r, 1, ++s1, 0, 0));
    for (Division& parent : top) {
        int s2 = 0;
        for (const GenstruRow& r : children.value(parent.divcd)) {
            second.append(node(r, 2, parent.seq1, ++s2, 0));
            parent.subtreeCodes.append(r.soncd);
        }
    }
    for (Division& parent : second) {
        int s3 = 0;
        for (const GenstruRow& r : children.value(parent.divcd)) {
            third.append(node(r, 3, parent.seq1, parent.seq2, ++s3));
            parent.subtreeCodes.append(r.soncd);
            for (Division& grand : top)
                if (grand.divcd == parent.dadcd && grand.seq1 == parent.seq1)
                    grand.subtreeCodes.append(r.soncd);
        }
    }
    tree.divisions_ = top + second + third;
    std::stable_sort(tree.divisions_.begin(), tree.divisions_.end(),
                     [](const Division& a, const Division& b) {
                         return std::tie(a.seq1, a.seq2, a.seq3) < std::tie(b.seq1, b.seq2, b.seq3);
                     });
    return tree;
}

const Division* DivisionTree::find(qint64 divcd) const
{
    for (const Division& d : divisions_)
        if (d.divcd == divcd)
            return &d;
    return nullptr;
}

std::optional<QVector<qint64>> DivisionTree::subtreeCodes(qint64 divcd) const
{
    if (const Division* d = find(divcd))
        return d->subtreeCodes;
    return std::nullopt;
}

PickList DivisionTree::picker(qint64 noRecord) const
{
    if (!anyRow_)
        return {PickRow{QStringLiteral("No Divisions"), noRecord, {}}};
    if (divisions_.isEmpty())
        return {PickRow{QStringLiteral("None"), noRecord, {}}};
    PickList out;
    for (const Division& d : divisions_)
        out.append(PickRow{QString((d.level - 1) * 4, QLatin1Char(' ')) + d.divdesc.trimmed(), d.divcd, {}});
    out.append(PickRow{QStringLiteral("ALL"), noRecord, {}});
    return out;
}

// ---------------------------------------------------------------- names

namespace {

// A plant's name parts as views, over the strings of PlantNameParts or over
// the bytes SQLite holds for a row whose texts are all ASCII (the same
// characters read as Latin-1), so that one set of rules names both.
template <typename View>
struct NameViews {
    View genus, species, subspecies, sspcode, cultivar, comname, colour, oddname, collector;
    QStringView hybridsp;
};

NameViews<QStringView> viewsOf(const plantdata::PlantNameParts& p)
{
    return {p.genus,   p.species, p.subspecies, p.sspcode,   p.cultivar,
            p.comname, p.colour,  p.oddname,    p.collector, p.hybridsp};
}

// Blanks off both ends; a Latin-1 view holds ASCII alone, trimmed here
// without a call into Qt.
inline QStringView trim(QStringView s)
{
    // Most texts are stored trimmed: printable ASCII at both ends is kept.
    auto kept = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7f; };
    if (s.isEmpty() || (kept(s.front()) && kept(s.back())))
        return s;
    return s.trimmed();
}

inline QLatin1String trim(QLatin1String s)
{
    return text::trimmedAscii(s);
}

const plantdata::SubspeciesType* typeOf(const plantdata::SubspeciesTypes& types, QStringView sspcode)
{
    return types.find(sspcode);
}

const plantdata::SubspeciesType* typeOf(const plantdata::SubspeciesTypes& types, QLatin1String sspcode)
{
    if (trim(sspcode).isEmpty())
        return nullptr;
    char16_t wide[16];
    if (sspcode.size() > qsizetype(std::size(wide)))
        return types.find(QString(sspcode));
    for (qsizetype i = 0; i < sspcode.size(); ++i)
        wide[i] = char16_t(uchar(sspcode.at(i).toLatin1()));
    return types.find(QStringView(wide, sspcode.size()));
}

// A subspecies that holds a trade name: the cultivar is not shown or found.
template <typename View>
bool holdsTradeName(const plantdata::SubspeciesType* type, View subspecies)
{
    return type && type->sspcode == QLatin1String("T") && !trim(subspecies).isEmpty();
}

// A text being made: a buffer kept from one row to the next, so a row's
// name costs one string.
class TextSink {
public:
    void clear() { n_ = 0; }
    qsizetype size() const { return n_; }
    Q_ALWAYS_INLINE void append(QStringView s)
    {
        char16_t* d = room(s.size());
        const char16_t* u = s.utf16();
        for (qsizetype i = 0; i < s.size(); ++i)
            d[i] = u[i];
    }
    Q_ALWAYS_INLINE void append(QLatin1String s)
    {
        char16_t* d = room(s.size());
        for (const char c : s)
            *d++ = uchar(c);
    }
    Q_ALWAYS_INLINE void append(QLatin1Char c) { *room(1) = uchar(c.toLatin1()); }
    // Cuts or pads with blanks.
    void resize(qsizetype n)
    {
        static constexpr auto blanks = [] {
            std::array<char16_t, 64> b{};
            b.fill(u' ');
            return b;
        }();
        if (n > n_) {
            char16_t* d = room(n - n_);
            for (qsizetype left = n - (d - buf_.data()); left > 0;) {
                const qsizetype part = std::min(left, qsizetype(blanks.size()));
                d = std::copy_n(blanks.data(), part, d);
                left -= part;
            }
        }
        n_ = n;
    }
    void upperAsciiFrom(qsizetype start)
    {
        for (qsizetype i = start; i < n_; ++i)
            if (buf_[size_t(i)] >= u'a' && buf_[size_t(i)] <= u'z')
                buf_[size_t(i)] = char16_t(buf_[size_t(i)] - 32);
    }
    QStringView view() const { return QStringView(buf_.data(), n_); }
    QString toString() const { return view().toString(); }

private:
    Q_ALWAYS_INLINE char16_t* room(qsizetype more)
    {
        if (size_t(n_ + more) > buf_.size()) [[unlikely]]
            grow(size_t(n_ + more));
        char16_t* d = buf_.data() + n_;
        n_ += more;
        return d;
    }
    Q_NEVER_INLINE void grow(size_t n) { buf_.resize(std::max(n, 2 * buf_.size())); }

    std::vector<char16_t> buf_ = std::vector<char16_t>(256);
    qsizetype n_ = 0;
};

// Upper case as the text rules give it; ASCII without a detour (a Latin-1
// view holds ASCII alone).
template <typename View>
void appendUpper(TextSink& out, View s)
{
    if constexpr (!std::is_same_v<View, QLatin1String>)
        for (const auto c : s)
            if (c.unicode() >= 128) {
                out.append(QStringView(s.toString().toUpper()));
                return;
            }
    const qsizetype start = out.size();
    out.append(s);
    out.upperAsciiFrom(start);
}

// Appends `s` in capitals, cut or padded to `width`.
template <typename View>
void appendField(TextSink& out, View s, qsizetype width)
{
    const qsizetype start = out.size();
    appendUpper(out, s);
    out.resize(start + width);
}

template <typename View>
void appendPart(TextSink& out, View part)
{
    if (part.isEmpty())
        return;
    out.append(QLatin1Char(' '));
    out.append(part);
}

// What a name in the genus begins with: the division's short name in 4
// characters and "| " where the genus has divisions, then the genus' mark.
QString nameLead(QStringView hybridg, bool genusHasDivisions, QStringView divisionAbr)
{
    TextSink out;
    if (genusHasDivisions) {
        out.append(divisionAbr.left(4));
        out.resize(4);
        out.append(QLatin1String("| "));
    }
    out.append(trim(hybridg));
    return out.toString();
}

template <typename View>
void nameInto(TextSink& out, const NameViews<View>& p, QStringView lead,
              const plantdata::SubspeciesType* type)
{
    out.clear();
    const View genus = trim(p.genus);
    if (genus.isEmpty()) {
        out.append(trim(p.comname));
    } else {
        out.append(lead);
        out.append(genus.left(1));
        out.append(QLatin1Char('.'));
        const View odd = trim(p.oddname);
        if (odd.isEmpty()) {
            appendPart(out, trim(p.hybridsp));
            appendPart(out, trim(p.species));
            if (type && type->partofname) {
                appendPart(out, trim(QStringView(type->ssptype)));
                if (type->addadot)
                    out.append(QLatin1Char('.'));
            }
            appendPart(out, trim(p.subspecies));
            if (const View cultivar = trim(p.cultivar);
                !holdsTradeName(type, p.subspecies) && !cultivar.isEmpty()) {
                out.append(QLatin1String(" '"));
                out.append(cultivar);
                out.append(QLatin1Char('\''));
            }
            appendPart(out, trim(p.collector));
        } else {
            const qsizetype stars = odd.indexOf(QLatin1String("***"));
            appendPart(out, stars >= 0 ? trim(odd.sliced(stars + 3)) : odd);
        }
    }
    if (const View colour = trim(p.colour); !colour.isEmpty()) {
        out.append(QLatin1String(" ( "));
        out.append(colour);
        out.append(QLatin1String(" )"));
    }
}

template <typename View>
void keyInto(TextSink& key, const NameViews<View>& p)
{
    key.clear();
    if (!trim(p.species).isEmpty())
        appendField(key, p.species, 30);
    if (!trim(p.subspecies).isEmpty())
        appendField(key, p.subspecies, 30);
    appendField(key, p.cultivar, 40);
    key.append(trim(p.collector));
    key.resize(kIxnameWidth);
}

} // namespace

QString workListCultivar(const plantdata::PlantNameParts& p, const plantdata::SubspeciesTypes& types)
{
    return holdsTradeName(types.find(p.sspcode), QStringView(p.subspecies)) ? QString() : p.cultivar;
}

QString workListName(const plantdata::PlantNameParts& p, const QString& hybridg, bool genusHasDivisions,
                     const QString& divisionAbr, const plantdata::SubspeciesTypes& types)
{
    TextSink out;
    nameInto(out, viewsOf(p), nameLead(hybridg, genusHasDivisions, divisionAbr), types.find(p.sspcode));
    return out.toString();
}

QString workListKey(const plantdata::PlantNameParts& p)
{
    TextSink key;
    keyInto(key, viewsOf(p));
    return key.toString();
}

// ------------------------------------------------------------- work list

namespace {

enum Column {
    Plantno,
    Speciescd,
    Divcd,
    Genus,
    Species,
    Subspecies,
    Sspcode,
    Cultivar,
    Comname,
    Colour,
    Oddname,
    Collector,
    Columns
};

// Where a division's plants stand: its place in the tree as text and as a
// rank among those places, and its short name.
struct Place {
    QString seq123;
    int rank = 0;
    QString lead; // what its plants' names begin with
};

// A text column's bytes, empty for NULL, from one call into SQLite where
// asking for the text and then its size makes two. The table layer opens its
// connections without a mutex, where a column's value may be read directly.
QByteArrayView columnBytes(sqlite3_stmt* st, int col)
{
    sqlite3_value* v = sqlite3_column_value(st, col);
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return t ? QByteArrayView(t, sqlite3_value_bytes(v)) : QByteArrayView();
}

// Eight bytes of a text from byte 8 * `w` as one number, zeros past its end:
// word by word, followed by their sizes, texts compare as byte by byte.
quint64 wordOf(const char* s, qsizetype size, qsizetype w)
{
    const qsizetype at = w * 8;
    if (at + 8 <= size)
        return qFromBigEndian<quint64>(s + at);
    quint64 word = 0;
    for (qsizetype i = at; i < at + 8; ++i)
        word = word << 8 | (i < size ? uchar(s[i]) : 0u);
    return word;
}

// The rows in order of their texts, then as read. The keys of a list share
// long beginnings, so the rows are sorted a word at a time (a three-way radix
// quicksort): rows equal so far are split on their next word, and a shared
// beginning costs one pass a word.
std::vector<int> textOrder(const SortTexts& texts)
{
    const int n = int(texts.size());
    auto text = [&](int row) {
        const QByteArrayView t = texts.text(row);
        return std::pair(t.data(), t.size());
    };
    qsizetype words = 0;
    for (int row = 0; row < n; ++row)
        words = std::max(words, (text(row).second + 7) / 8);
    const qsizetype depths = words + 1;
    auto word = [&](int row, qsizetype depth) -> quint64 {
        const auto [s, size] = text(row);
        return depth < words ? wordOf(s, size, depth) : quint64(size);
    };
    // From word `depth` on; rows equal to the end keep their read order.
    auto before = [&](int a, int b, qsizetype depth) {
        const auto [sa, na] = text(a);
        const auto [sb, nb] = text(b);
        const qsizetype from = depth * 8;
        const qsizetype la = std::max(na - from, qsizetype(0));
        const qsizetype lb = std::max(nb - from, qsizetype(0));
        if (const int c = la && lb ? std::memcmp(sa + from, sb + from, size_t(std::min(la, lb))) : 0)
            return c < 0;
        return la != lb ? la < lb : a < b;
    };

    // Beside each place in the order, its row's word at its range's depth:
    // a range split off below or above the pivot keeps its words, and only
    // the rows equal so far are read a word further.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::vector<quint64> at(static_cast<size_t>(n));
    struct Range {
        int from, to;
        qsizetype depth;
        bool read; // `at` holds the range's words
    };
    std::vector<Range> ranges{{0, n, 0, false}};
    while (!ranges.empty()) {
        const Range r = ranges.back();
        ranges.pop_back();
        int* const rows = order.data();
        quint64* const words = at.data();
        if (r.depth == depths) {
            std::sort(rows + r.from, rows + r.to);
            continue;
        }
        if (!r.read)
            for (int i = r.from; i < r.to; ++i)
                words[i] = word(rows[i], r.depth);
        auto swap = [&](int x, int y) {
            std::swap(rows[x], rows[y]);
            std::swap(words[x], words[y]);
        };
        if (r.to - r.from < 12) {
            // By the word at hand, then by the rest of the texts.
            auto less = [&](int x, int y) {
                return words[x] != words[y] ? words[x] < words[y] : before(rows[x], rows[y], r.depth + 1);
            };
            for (int i = r.from + 1; i < r.to; ++i)
                for (int j = i; j > r.from && less(j, j - 1); --j)
                    swap(j, j - 1);
            continue;
        }
        const quint64 a = words[r.from];
        const quint64 b = words[(r.from + r.to) / 2];
        const quint64 c = words[r.to - 1];
        const quint64 pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        // [from, lt) below the pivot, [lt, i) at it, [gt, to) above.
        int lt = r.from;
        int i = r.from;
        int gt = r.to;
        while (i < gt) {
            const quint64 w = words[i];
            if (w < pivot)
                swap(lt++, i++);
            else if (w > pivot)
                swap(i, --gt);
            else
                ++i;
        }
        ranges.push_back({r.from, lt, r.depth, true});
        ranges.push_back({gt, r.to, r.depth, true});
        ranges.push_back({lt, gt, r.depth + 1, false});
    }
    return order;
}

bool hasSurrogates(QStringView s)
{
    for (const QChar c : s)
        if (c.isSurrogate())
            return true;
    return false;
}

// ASCII in capitals, eight bytes at a time: a byte from 'a' to 'z' loses
// its 0x20 (the sums below set a byte's top bit from 'a' on and past 'z').
void upperAscii(char* d, qsizetype n)
{
    constexpr quint64 ones = 0x0101010101010101u;
    auto upper = [](quint64 w) {
        const quint64 fromA = w + ones * (0x80 - 'a');
        const quint64 pastZ = w + ones * (0x80 - 'z' - 1);
        return w ^ (((fromA ^ pastZ) & (ones * 0x80)) >> 2);
    };
    for (; n >= 8; d += 8, n -= 8) {
        quint64 w;
        std::memcpy(&w, d, 8);
        w = upper(w);
        std::memcpy(d, &w, 8);
    }
    for (; n > 0; ++d, --n)
        if (*d >= 'a' && *d <= 'z')
            *d = char(*d - 32);
}

// Copies up to `most` bytes of `s` (a NULL text has none to copy).
qsizetype copyInto(char* d, QLatin1String s, qsizetype most)
{
    const qsizetype n = std::min(s.size(), most);
    if (n > 0)
        std::memcpy(d, s.data(), size_t(n));
    return n;
}

// Reads once what every row needs and makes the rows.
class RowMaker {
public:
    RowMaker(const db::Database& db, qint64 genuscd, const QString& hybridg, const DivisionTree& tree,
             const plantdata::SubspeciesTypes& types, SortTexts& out)
        : marks_(db, plantdata::PlantNameLookups::Mode::OnDemand), divisions_(tree.hasDivisions()),
          types_(types), texts_(out)
    {
        // The species' marks once, from the look-ups the plant lists share.
        marks_.loadGenera({genuscd});
        probe_.genuscd = genuscd;
        // The places in the tree ranked as their texts sort, blank (no
        // division) among them.
        noPlace_.lead = nameLead(hybridg, divisions_, {});
        QStringList texts{noPlace_.seq123};
        for (const Division& d : tree.divisions()) {
            Place place{seqText(d.seq1) % seqText(d.seq2) % seqText(d.seq3), 0,
                        nameLead(hybridg, divisions_, d.abrdesc)};
            texts.append(place.seq123);
            places_.insert(d.divcd, place);
        }
        texts.sort();
        texts.removeDuplicates();
        noPlace_.rank = int(texts.indexOf(noPlace_.seq123));
        for (Place& place : places_)
            place.rank = int(texts.indexOf(place.seq123));
        ranked_ = texts;
    }

    // The places' texts by rank.
    const QStringList& placeTexts() const { return ranked_; }
    // Each row's place in the tree, ranked.
    std::vector<int> takeRanks() { return std::move(rank_); }

    // Fills `r` from the query's row.
    void fill(WorkRow& r, const db::RawQuery& q)
    {
        sqlite3_stmt* const st = q.handle();
        r.plantno = sqlite3_column_int64(st, Plantno);
        r.speciescd = sqlite3_column_int64(st, Speciescd);
        r.divcd = sqlite3_column_int64(st, Divcd);
        r.genuscd = probe_.genuscd;
        if (r.speciescd != probe_.speciescd || !probed_) {
            probe_.speciescd = r.speciescd;
            marks_.fill(probe_);
            probed_ = true;
        }
        const Place* place = &noPlace_;
        if (r.divcd != 0)
            if (const auto it = places_.constFind(r.divcd); it != places_.constEnd())
                place = &*it;

        bool ascii = true;
        auto read = [&](int c) {
            const QByteArrayView b = columnBytes(st, c);
            ascii = ascii && (b.isEmpty() || text::isAscii(b)); // most rows leave fields NULL
            return QLatin1String(b);
        };
        // In the order of their columns (a braced list is read in order).
        NameViews<QLatin1String> v{read(Genus),     read(Species),   read(Subspecies), read(Sspcode),
                                   read(Cultivar),  QLatin1String(), read(Colour),     read(Oddname),
                                   read(Collector), probe_.hybridsp};
        // A plant without a genus is named by its common name.
        if (ascii && trim(v.genus).isEmpty())
            v.comname = read(Comname);
        if (ascii) {
            named(r, *place, v, QByteArrayView(v.species.data(), v.species.size()),
                  QByteArrayView(v.cultivar.data(), v.cultivar.size()));
        } else {
            auto text = [&](int c) { return QString::fromUtf8(columnBytes(st, c)); };
            plantdata::PlantNameParts p;
            p.genus = text(Genus);
            p.species = text(Species);
            p.subspecies = text(Subspecies);
            p.sspcode = text(Sspcode);
            p.cultivar = text(Cultivar);
            p.comname = p.genus.trimmed().isEmpty() ? text(Comname) : QString();
            p.colour = text(Colour);
            p.oddname = text(Oddname);
            p.collector = text(Collector);
            p.hybridsp = probe_.hybridsp;
            named(r, *place, viewsOf(p), columnBytes(st, Species), columnBytes(st, Cultivar));
        }
    }

private:
    // The key and the colour in capitals, as bytes, straight into the list's
    // block: of ASCII alone, as keyInto makes them.
    void sortTexts(const NameViews<QLatin1String>& p, QByteArrayView species, QByteArrayView cultivar)
    {
        char* const key =
            texts_.add(kIxnameWidth, QByteArrayView(p.colour.data(), p.colour.size()), species, cultivar);
        std::memset(key, ' ', kIxnameWidth);
        qsizetype at = 0;
        auto field = [&](QLatin1String s, qsizetype width) {
            copyInto(key + at, s, width);
            at += width;
        };
        if (!trim(p.species).isEmpty())
            field(p.species, 30);
        if (!trim(p.subspecies).isEmpty())
            field(p.subspecies, 30);
        field(p.cultivar, 40);
        upperAscii(key, at);
        // The collector keeps its case.
        copyInto(key + at, trim(p.collector), kIxnameWidth - at);
        upperAscii(key + kIxnameWidth, p.colour.size());
    }
    // Other characters: the key made as the plant alone gives it, in UTF-8.
    void sortTexts(const NameViews<QStringView>& p, QByteArrayView species, QByteArrayView cultivar)
    {
        keyInto(sink_, p);
        const QByteArray key = sink_.view().toUtf8();
        // A key cut inside a pair of surrogates does not come back from its
        // bytes: the list keeps that one whole.
        if (hasSurrogates(sink_.view()) && QString::fromUtf8(key) != sink_.view())
            texts_.keepKey(texts_.size(), sink_.toString());
        const QString colour = p.colour.toString().toUpper();
        const QByteArray upper = colour.toUtf8();
        char* const d = texts_.add(key.size(), colour.isNull() ? QByteArrayView() : QByteArrayView(upper),
                                   species, cultivar);
        std::memcpy(d, key.constData(), size_t(key.size()));
    }

    template <typename View>
    void named(WorkRow& r, const Place& place, const NameViews<View>& p, QByteArrayView species,
               QByteArrayView cultivar)
    {
        const plantdata::SubspeciesType* type = typeOf(types_, p.sspcode);
        nameInto(sink_, p, place.lead, type);
        r.plname = sink_.toString();
        // A trade name held in the subspecies is no cultivar to the filters.
        sortTexts(p, species, holdsTradeName(type, p.subspecies) ? QByteArrayView() : cultivar);
        rank_.push_back(place.rank);
    }

    plantdata::PlantNameLookups marks_;
    plantdata::PlantNameParts probe_; // the species whose mark is known
    bool probed_ = false;
    const bool divisions_;
    const plantdata::SubspeciesTypes& types_;
    SortTexts& texts_;
    QHash<qint64, Place> places_;
    // A literal: the rows share it without counting.
    Place noPlace_{QStringLiteral("         "), 0, {}};
    QStringList ranked_;
    TextSink sink_;
    std::vector<int> rank_;
};

} // namespace

WorkList WorkList::build(const db::Database& db, qint64 genuscd, const QString& hybridg,
                         const DivisionTree& tree, const plantdata::SubspeciesTypes& types)
{
    WorkList list;
    RowMaker maker(db, genuscd, hybridg, tree, types, list.texts_);
    db::RawQuery q(
        db,
        QStringLiteral("SELECT plantno, speciescd, divcd, genus, species, subspecies, sspcode, cultivar, "
                       "comname, colour, oddname, collector FROM plants WHERE genuscd = ? AND deleted = 0 "
                       "ORDER BY speciescd, recno"));
    q.bindAll({genuscd});
    while (q.next())
        maker.fill(list.rows_.emplaceBack(), q);

    // By name: the key, the colour (as if padded: a shorter colour first),
    // then the list's own order; UTF-8 bytes compare as the characters do.
    // By division: the place in the tree, then as by name.
    const std::vector<int> order = textOrder(list.texts_);
    list.byName_ = QVector<int>(order.begin(), order.end());
    // Stable by place: counted into buckets in name order.
    list.places_ = maker.placeTexts();
    list.placeRank_ = maker.takeRanks();
    const std::vector<int>& rank = list.placeRank_;
    std::vector<int> start(size_t(list.places_.size()) + 1, 0);
    for (const int k : rank)
        ++start[size_t(k) + 1];
    for (size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    list.byDivision_.resize(list.rows_.size());
    for (const int i : order)
        list.byDivision_[start[size_t(rank[size_t(i)])]++] = i;
    return list;
}

char* SortTexts::add(qsizetype keySize, QByteArrayView colour, QByteArrayView species,
                     QByteArrayView cultivar)
{
    const qsizetype size = keySize + colour.size() + species.size() + cultivar.size();
    // Blocks a good many rows long, each row's texts in one.
    if (size > left_) {
        left_ = std::max(size, qsizetype(16384));
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size_t(left_)));
        next_ = blocks_.back().get();
    }
    char* const at = next_;
    char* d = at + keySize;
    for (const QByteArrayView part : {colour, species, cultivar})
        if (!part.isEmpty()) {
            std::memcpy(d, part.data(), size_t(part.size()));
            d += part.size();
        }
    next_ += size;
    left_ -= size;
    auto sized = [](QByteArrayView part) { return part.isNull() ? kNull : quint32(part.size()); };
    texts_.push_back({at, quint32(keySize), sized(colour), sized(species), sized(cultivar)});
    return at;
}

QString SortTexts::key(qsizetype row) const
{
    if (const auto it = odd_.constFind(int(row)); it != odd_.constEnd())
        return *it;
    const Text& t = texts_[size_t(row)];
    return QString::fromUtf8(t.at, t.keySize);
}

namespace {

QString textOf(QByteArrayView bytes)
{
    return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
}

} // namespace

QByteArrayView SortTexts::colour(qsizetype row) const
{
    const Text& t = texts_[size_t(row)];
    return partAt(t.at + t.keySize, t.colour);
}

QByteArrayView SortTexts::species(qsizetype row) const
{
    const Text& t = texts_[size_t(row)];
    return partAt(t.at + t.keySize + sizeOf(t.colour), t.species);
}

QByteArrayView SortTexts::cultivar(qsizetype row) const
{
    const Text& t = texts_[size_t(row)];
    return partAt(t.at + t.keySize + sizeOf(t.colour) + sizeOf(t.species), t.cultivar);
}

QString WorkList::seq123(qsizetype row) const
{
    return places_[placeRank_[size_t(row)]];
}

QString WorkList::colour(qsizetype row) const
{
    return textOf(texts_.colour(row));
}

QString WorkList::species(qsizetype row) const
{
    return textOf(texts_.species(row));
}

QString WorkList::cultivar(qsizetype row) const
{
    return textOf(texts_.cultivar(row));
}

QVector<const WorkRow*> WorkList::visible(DisplayOrder order) const
{
    const QVector<int>& idx = order == DisplayOrder::ByDivision ? byDivision_ : byName_;
    QVector<const WorkRow*> out;
    out.reserve(idx.size());
    for (int i : idx)
        if (!rows_[i].hidden)
            out.append(&rows_[i]);
    return out;
}

const WorkRow* WorkList::find(qint64 plantno) const
{
    for (const WorkRow& r : rows_)
        if (r.plantno == plantno)
            return &r;
    return nullptr;
}

void WorkList::showAll()
{
    for (WorkRow& r : rows_)
        r.hidden = false;
}

void WorkList::hideAll()
{
    for (WorkRow& r : rows_)
        r.hidden = true;
}

void WorkList::filterCultivar(const QString& text)
{
    filterBy(text, &SortTexts::cultivar);
}

void WorkList::filterSpecies(const QString& text)
{
    filterBy(text, &SortTexts::species);
}

void WorkList::filterBy(const QString& text, QByteArrayView (SortTexts::*field)(qsizetype) const)
{
    const QString t = text.trimmed().toUpper();
    // Nothing typed hides nothing: not even a trade name's row, whose
    // cultivar is null, nor a field another program left NULL.
    if (t.isEmpty()) {
        showAll();
        return;
    }
    // A text of ASCII is sought in the bytes: a field whose first bytes are
    // ASCII begins with it as their capitals do, since the text ends in no
    // blank and the rest cannot change them. Other fields go by the rule.
    const QString folded = text::foldKey(t);
    QByteArray want;
    if (std::all_of(folded.begin(), folded.end(), [](QChar c) { return c.unicode() < 0x80; }))
        want = folded.toLatin1();
    const qsizetype n = want.size();
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QByteArrayView f = (texts_.*field)(i);
        bool keep = false;
        if (f.isNull()) {
            keep = false; // a NULL field begins with no text
        } else if (const qsizetype m = std::min(n, f.size()); n > 0 && text::isAscii(f.first(m))) {
            keep = m == n;
            for (qsizetype k = 0; keep && k < n; ++k) {
                const char c = f[k];
                keep = (c >= 'a' && c <= 'z' ? char(c - 32) : c) == want[k];
            }
        } else {
            keep = text::keyStartsWith(QString::fromUtf8(f), t);
        }
        rows_[i].hidden = !keep;
    }
}

void WorkList::filterDivisions(const QVector<qint64>& divcds)
{
    const QSet<qint64> keep(divcds.begin(), divcds.end());
    for (WorkRow& r : rows_)
        r.hidden = !keep.contains(r.divcd);
}

} // namespace mb::culture
