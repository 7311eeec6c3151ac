#include "culture/WorkList.h"

#include "platform/db/Database.h"
#include "platform/db/RawQuery.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <array>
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
        d.divbits = {r.soncd};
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
            parent.divbits.append(r.soncd);
        }
    }
    for (Division& parent : second) {
        int s3 = 0;
        for (const GenstruRow& r : children.value(parent.divcd)) {
            third.append(node(r, 3, parent.seq1, parent.seq2, ++s3));
            parent.divbits.append(r.soncd);
            for (Division& grand : top)
                if (grand.divcd == parent.dadcd && grand.seq1 == parent.seq1)
                    grand.divbits.append(r.soncd);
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

std::optional<QVector<qint64>> DivisionTree::divbits(qint64 divcd) const
{
    if (const Division* d = find(divcd))
        return d->divbits;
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

const plantdata::SubspeciesType* typeOf(const plantdata::SubspeciesTypes& types, QStringView sspcode)
{
    return types.find(sspcode);
}

const plantdata::SubspeciesType* typeOf(const plantdata::SubspeciesTypes& types, QLatin1String sspcode)
{
    if (sspcode.trimmed().isEmpty())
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
    return type && type->sspcode == QLatin1String("T") && !subspecies.trimmed().isEmpty();
}

// A text being made: a buffer kept from one row to the next, so a row's
// name and key cost one string each.
class TextSink {
public:
    void clear() { n_ = 0; }
    qsizetype size() const { return n_; }
    void append(QStringView s)
    {
        char16_t* d = room(s.size());
        const char16_t* u = s.utf16();
        for (qsizetype i = 0; i < s.size(); ++i)
            d[i] = u[i];
    }
    void append(QLatin1String s)
    {
        char16_t* d = room(s.size());
        for (const char c : s)
            *d++ = uchar(c);
    }
    void append(QLatin1Char c) { *room(1) = uchar(c.toLatin1()); }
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
    char16_t* room(qsizetype more)
    {
        if (size_t(n_ + more) > buf_.size())
            buf_.resize(std::max(size_t(n_ + more), 2 * buf_.size()));
        char16_t* d = buf_.data() + n_;
        n_ += more;
        return d;
    }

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

template <typename View>
void nameInto(TextSink& out, const NameViews<View>& p, QStringView hybridg, bool genusHasDivisions,
              QStringView divisionAbr, const plantdata::SubspeciesType* type)
{
    out.clear();
    const View genus = p.genus.trimmed();
    if (genus.isEmpty()) {
        out.append(p.comname.trimmed());
    } else {
        if (genusHasDivisions) {
            out.append(divisionAbr.left(4));
            out.resize(4);
            out.append(QLatin1String("| "));
        }
        out.append(hybridg.trimmed());
        out.append(genus.left(1));
        out.append(QLatin1Char('.'));
        const View odd = p.oddname.trimmed();
        if (odd.isEmpty()) {
            appendPart(out, p.hybridsp.trimmed());
            appendPart(out, p.species.trimmed());
            if (type && type->partofname) {
                appendPart(out, QStringView(type->ssptype).trimmed());
                if (type->addadot)
                    out.append(QLatin1Char('.'));
            }
            appendPart(out, p.subspecies.trimmed());
            if (const View cultivar = p.cultivar.trimmed();
                !holdsTradeName(type, p.subspecies) && !cultivar.isEmpty()) {
                out.append(QLatin1String(" '"));
                out.append(cultivar);
                out.append(QLatin1Char('\''));
            }
            appendPart(out, p.collector.trimmed());
        } else {
            const qsizetype stars = odd.indexOf(QLatin1String("***"));
            appendPart(out, stars >= 0 ? odd.sliced(stars + 3).trimmed() : odd);
        }
    }
    if (const View colour = p.colour.trimmed(); !colour.isEmpty()) {
        out.append(QLatin1String(" ( "));
        out.append(colour);
        out.append(QLatin1String(" )"));
    }
}

template <typename View>
void keyInto(TextSink& key, const NameViews<View>& p)
{
    key.clear();
    if (!p.species.trimmed().isEmpty())
        appendField(key, p.species, 30);
    if (!p.subspecies.trimmed().isEmpty())
        appendField(key, p.subspecies, 30);
    appendField(key, p.cultivar, 40);
    key.append(p.collector.trimmed());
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
    nameInto(out, viewsOf(p), hybridg, genusHasDivisions, divisionAbr, types.find(p.sspcode));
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
    QString abr;
};

// Four UTF-16 units of a text from unit 4 * `w` as one number, zeros past its
// end: word by word, followed by their sizes, texts compare as unit by unit.
quint64 wordOf(QStringView s, qsizetype w)
{
    const qsizetype at = w * 4;
    const char16_t* u = s.utf16() + at;
    if (at + 4 <= s.size())
        return quint64(u[0]) << 48 | quint64(u[1]) << 32 | quint64(u[2]) << 16 | quint64(u[3]);
    quint64 word = 0;
    for (qsizetype i = 0; i < 4; ++i)
        word = word << 16 | (at + i < s.size() ? u[i] : 0u);
    return word;
}

// The rows in order of their texts (each row's key, then its colour), then
// as read. The keys of a list share long beginnings, so the rows are sorted
// a word at a time (a three-way radix quicksort): rows equal so far are
// split on their next word, and a shared beginning costs one pass a word.
std::vector<int> textOrder(const std::vector<std::pair<QStringView, QStringView>>& texts)
{
    const int n = int(texts.size());
    qsizetype keyWords = 0;
    qsizetype colourWords = 0;
    for (const auto& [key, colour] : texts) {
        keyWords = std::max(keyWords, (key.size() + 3) / 4);
        colourWords = std::max(colourWords, (colour.size() + 3) / 4);
    }
    const qsizetype depths = keyWords + colourWords + 2;
    auto word = [&](int row, qsizetype depth) -> quint64 {
        const auto& [key, colour] = texts[size_t(row)];
        if (depth < keyWords)
            return wordOf(key, depth);
        if (depth == keyWords)
            return quint64(key.size());
        depth -= keyWords + 1;
        return depth < colourWords ? wordOf(colour, depth) : quint64(colour.size());
    };
    // From `depth` on; rows equal to the end keep their read order.
    auto before = [&](int a, int b, qsizetype depth) {
        for (; depth < depths; ++depth)
            if (const quint64 wa = word(a, depth), wb = word(b, depth); wa != wb)
                return wa < wb;
        return a < b;
    };

    // A depth's words of every row, made when a range first reaches it: a
    // pass reads them in the row order they were made in, and partitions
    // read them from one small block.
    std::vector<std::vector<quint64>> columns(static_cast<size_t>(depths));
    auto column = [&](qsizetype depth) {
        std::vector<quint64>& col = columns[size_t(depth)];
        if (col.empty()) {
            col.resize(size_t(n));
            for (int row = 0; row < n; ++row)
                col[size_t(row)] = word(row, depth);
        }
        return col.data();
    };

    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    struct Range {
        int from, to;
        qsizetype depth;
    };
    std::vector<Range> ranges{{0, n, 0}};
    while (!ranges.empty()) {
        const Range r = ranges.back();
        ranges.pop_back();
        int* const rows = order.data();
        if (r.to - r.from < 12) {
            for (int i = r.from + 1; i < r.to; ++i)
                for (int j = i; j > r.from && before(rows[j], rows[j - 1], r.depth); --j)
                    std::swap(rows[j], rows[j - 1]);
            continue;
        }
        if (r.depth == depths) {
            std::sort(rows + r.from, rows + r.to);
            continue;
        }
        const quint64* const words = column(r.depth);
        const quint64 a = words[rows[r.from]];
        const quint64 b = words[rows[(r.from + r.to) / 2]];
        const quint64 c = words[rows[r.to - 1]];
        const quint64 pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        // [from, lt) below the pivot, [lt, i) at it, [gt, to) above.
        int lt = r.from;
        int i = r.from;
        int gt = r.to;
        while (i < gt) {
            const quint64 w = words[rows[i]];
            if (w < pivot)
                std::swap(rows[lt++], rows[i++]);
            else if (w > pivot)
                std::swap(rows[i], rows[--gt]);
            else
                ++i;
        }
        ranges.push_back({r.from, lt, r.depth});
        ranges.push_back({gt, r.to, r.depth});
        ranges.push_back({lt, gt, r.depth + 1});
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

// Reads once what every row needs and makes the rows.
class RowMaker {
public:
    RowMaker(const db::Database& db, qint64 genuscd, const QString& hybridg, const DivisionTree& tree,
             const plantdata::SubspeciesTypes& types)
        : marks_(db, plantdata::PlantNameLookups::Mode::OnDemand), hybridg_(hybridg),
          divisions_(tree.hasDivisions()), types_(types)
    {
        // The species' marks once, from the look-ups the plant lists share.
        marks_.loadGenera({genuscd});
        probe_.genuscd = genuscd;
        // The places in the tree ranked as their texts sort, blank (no
        // division) among them.
        QStringList texts{noPlace_.seq123};
        for (const Division& d : tree.divisions()) {
            Place place{seqText(d.seq1) % seqText(d.seq2) % seqText(d.seq3), 0, d.abrdesc};
            texts.append(place.seq123);
            places_.insert(d.divcd, place);
        }
        texts.sort();
        texts.removeDuplicates();
        noPlace_.rank = int(texts.indexOf(noPlace_.seq123));
        for (Place& place : places_)
            place.rank = int(texts.indexOf(place.seq123));
        ranks_ = int(texts.size());
    }

    int ranks() const { return ranks_; }
    // Each row's place in the tree, ranked.
    const std::vector<int>& placeRanks() const { return rank_; }
    // Some key or colour holds a character beyond U+FFFF.
    bool surrogates() const { return surrogates_; }

    // Fills `r` from the query's row.
    void fill(WorkRow& r, const db::RawQuery& q)
    {
        r.plantno = q.integer(Plantno);
        r.speciescd = q.integer(Speciescd);
        r.divcd = q.integer(Divcd);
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
        r.seq123 = place->seq123;

        QByteArrayView b[Columns];
        bool ascii = true;
        for (int c = Genus; c < Columns; ++c)
            if (c != Comname) {
                b[c] = q.bytes(c);
                ascii = ascii && text::isAscii(b[c]);
            }
        // A plant without a genus is named by its common name.
        if (ascii && QLatin1String(b[Genus]).trimmed().isEmpty()) {
            b[Comname] = q.bytes(Comname);
            ascii = text::isAscii(b[Comname]);
        }
        if (ascii) {
            auto view = [&](int c) { return QLatin1String(b[c]); };
            named(r, *place,
                  NameViews<QLatin1String>{view(Genus), view(Species), view(Subspecies), view(Sspcode),
                                           view(Cultivar), view(Comname), view(Colour), view(Oddname),
                                           view(Collector), probe_.hybridsp});
        } else {
            auto text = [&](int c) { return QString::fromUtf8(q.bytes(c)); };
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
            named(r, *place, viewsOf(p));
        }
    }

private:
    static QString text(QStringView s) { return s.toString(); }
    // A NULL field stays a null string, as the filters tell it from a blank one.
    static QString text(QLatin1String s) { return s.isNull() ? QString() : QString(s); }

    // The colour in capitals: a list holds few colours, each made once.
    QString upperColour(QLatin1String colour)
    {
        if (colour.isEmpty())
            return text(colour);
        for (const auto& [raw, upper] : colours_)
            if (QLatin1String(raw.data(), qsizetype(raw.size())) == colour)
                return upper;
        TextSink out;
        appendUpper(out, colour);
        QString upper = out.toString();
        if (colours_.size() < 16)
            colours_.emplace_back(std::string(colour.data(), size_t(colour.size())), upper);
        return upper;
    }
    static QString upperColour(QStringView colour) { return colour.toString().toUpper(); }

    template <typename View>
    void named(WorkRow& r, const Place& place, const NameViews<View>& p)
    {
        const plantdata::SubspeciesType* type = typeOf(types_, p.sspcode);
        nameInto(sink_, p, hybridg_, divisions_, place.abr, type);
        r.plname = sink_.toString();
        keyInto(sink_, p);
        r.ixname = sink_.toString();
        r.cultivar = holdsTradeName(type, p.subspecies) ? QString() : text(p.cultivar);
        // Plants of a species mostly spell it alike: they share one string.
        if (lastSpecies_ != p.species || lastSpecies_.isNull() != p.species.isNull())
            lastSpecies_ = text(p.species);
        r.species = lastSpecies_;
        r.colour = upperColour(p.colour);

        rank_.push_back(place.rank);
        if constexpr (!std::is_same_v<View, QLatin1String>)
            surrogates_ = surrogates_ || hasSurrogates(r.ixname) || hasSurrogates(r.colour);
    }

    plantdata::PlantNameLookups marks_;
    plantdata::PlantNameParts probe_; // the species whose mark is known
    bool probed_ = false;
    const QString& hybridg_;
    const bool divisions_;
    const plantdata::SubspeciesTypes& types_;
    QHash<qint64, Place> places_;
    Place noPlace_{QString(9, QLatin1Char(' ')), 0, {}};
    int ranks_ = 1;
    TextSink sink_;
    QString lastSpecies_;
    std::vector<std::pair<std::string, QString>> colours_;
    std::vector<int> rank_;
    bool surrogates_ = false;
};

} // namespace

WorkList WorkList::build(const db::Database& db, qint64 genuscd, const QString& hybridg,
                         const DivisionTree& tree, const plantdata::SubspeciesTypes& types)
{
    WorkList list;
    RowMaker maker(db, genuscd, hybridg, tree, types);
    db::RawQuery q(
        db,
        QStringLiteral("SELECT plantno, speciescd, divcd, genus, species, subspecies, sspcode, cultivar, "
                       "comname, colour, oddname, collector FROM plants WHERE genuscd = ? AND deleted = 0 "
                       "ORDER BY speciescd, recno"));
    q.bindAll({genuscd});
    while (q.next())
        maker.fill(list.rows_.emplaceBack(), q);

    // By name: the key, the colour (as if padded: a shorter colour first),
    // then the list's own order. By division: the place in the tree, then as
    // by name.
    const QVector<WorkRow>& rows = list.rows_;
    std::vector<std::pair<QStringView, QStringView>> texts;
    texts.reserve(size_t(rows.size()));
    // UTF-16 units compare as the characters only below U+10000; past it,
    // the UTF-8 bytes (each read as one unit) do.
    QStringList bytes;
    for (const WorkRow& r : rows)
        if (maker.surrogates()) {
            bytes << QString::fromLatin1(r.ixname.toUtf8()) << QString::fromLatin1(r.colour.toUtf8());
            texts.emplace_back(bytes.at(bytes.size() - 2), bytes.back());
        } else {
            texts.emplace_back(r.ixname, r.colour);
        }
    const std::vector<int> order = textOrder(texts);
    list.byName_ = QVector<int>(order.begin(), order.end());
    // Stable by place: counted into buckets in name order.
    const std::vector<int>& rank = maker.placeRanks();
    std::vector<int> start(size_t(maker.ranks()) + 1, 0);
    for (const int k : rank)
        ++start[size_t(k) + 1];
    for (size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    list.byDivision_.resize(rows.size());
    for (const int i : order)
        list.byDivision_[start[size_t(rank[size_t(i)])]++] = i;
    return list;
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
    const QString t = text.trimmed().toUpper();
    for (WorkRow& r : rows_)
        r.hidden = !text::keyStartsWith(r.cultivar, t);
}

void WorkList::filterSpecies(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    for (WorkRow& r : rows_)
        r.hidden = !text::keyStartsWith(r.species, t);
}

void WorkList::filterDivisions(const QVector<qint64>& divcds)
{
    const QSet<qint64> keep(divcds.begin(), divcds.end());
    for (WorkRow& r : rows_)
        r.hidden = !keep.contains(r.divcd);
}

} // namespace mb::culture
