#include "plantdata/PlantLists.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace mb::plantdata {

namespace {

constexpr QChar kBlank = QLatin1Char(' ');

// Compares two texts as fields of `width` characters: cut to the width and
// padded with blanks, as an index over stored fields compares them.
int comparePadded(QStringView a, QStringView b, int width)
{
    a = a.first(std::min<qsizetype>(a.size(), width));
    b = b.first(std::min<qsizetype>(b.size(), width));
    const qsizetype n = std::min(a.size(), b.size());
    if (const int c = a.first(n).compare(b.first(n), Qt::CaseSensitive))
        return c < 0 ? -1 : 1;
    // One is a prefix of the other: the rest of the longer one meets blanks.
    const QStringView rest = a.size() > n ? a.sliced(n) : b.sliced(n);
    const int sign = a.size() > n ? 1 : -1;
    for (QChar ch : rest)
        if (ch != u' ')
            return ch.unicode() > u' ' ? sign : -sign;
    return 0;
}

QString rtrimmed(const QString& s)
{
    return text::rtrim(s);
}

QString padded(const QString& s, int width)
{
    return s.size() >= width ? s : s + QString(width - s.size(), kBlank);
}

int fieldWidth(const char* table, const char* field, int fallback)
{
    if (const db::TableDef* t = db::SchemaRegistry::builtin().table(QLatin1String(table)))
        if (const db::FieldDef* f = t->field(QLatin1String(field)); f && f->width > 0)
            return f->width;
    return fallback;
}

// The plant has a photo link; a correlated look-up through the plantno tag.
constexpr char kHasPhotoColumn[] =
    "EXISTS (SELECT 1 FROM plantpic pp WHERE pp.plantno = p.plantno AND pp.deleted = 0)";

// The plants tag "name" order, with record order for equal keys.
constexpr char kNameOrder[] =
    " ORDER BY mupper(p.genus), mupper(p.species), mupper(p.subspecies), mupper(p.cultivar), p.recno";

PickRow pltsPlaceholder(const Session& s)
{
    return PickRow{QStringLiteral("None"), s.initno, {0}};
}

void fillPltsFrom(Session& s, const PlantOrder& plorder)
{
    s.plts = {pltsPlaceholder(s)};
    if (plorder.isEmpty())
        return;
    s.plts.clear();
    s.plts.reserve(plorder.size());
    for (const PlantOrderRow& r : plorder.rows())
        s.plts.append(PickRow{pltsText(r), r.plantno, {0}});
}

qint64 rowKey(const PickList& list, int row, const char* what)
{
    if (row < 1 || row > list.size())
        throw std::out_of_range(what);
    return list.at(row - 1).key.toLongLong();
}

} // namespace

// ------------------------------------------------------------- plant order

bool disporderLess(const PlantOrderRow& a, const PlantOrderRow& b)
{
    if (const int c = comparePadded(a.plixname, b.plixname, PlantOrderWidths::plixname))
        return c < 0;
    if (const int c = comparePadded(a.abrcollect, b.abrcollect, PlantOrderWidths::abrcollect))
        return c < 0;
    return comparePadded(a.colour, b.colour, PlantOrderWidths::colour) < 0;
}

namespace {

void cutTo(QString& s, int width)
{
    if (s.size() > width)
        s.truncate(width);
}

// The texts of a row cut to the widths of `layout`.
void fitToLayout(PlantOrderRow& row, PlantOrderLayout layout)
{
    if (layout != PlantOrderLayout::Plain)
        cutTo(row.plname, PlantOrderWidths::plname);
    cutTo(row.plixname, PlantOrderWidths::plixname);
    cutTo(row.abrcollect, PlantOrderWidths::abrcollect);
    cutTo(row.plgroup, PlantOrderWidths::plgroup);
    cutTo(row.colour, PlantOrderWidths::colour);
    if (layout == PlantOrderLayout::Main)
        row.haspics.clear();
    else
        cutTo(row.haspics, PlantOrderWidths::haspics);
}

} // namespace

void PlantOrder::append(PlantOrderRow row)
{
    fitToLayout(row, layout_);
    if (sorted_ && !rows_.isEmpty() && disporderLess(row, rows_.constLast()))
        sorted_ = false;
    rows_.append(std::move(row));
}

void PlantOrder::clear()
{
    rows_.clear();
    sorted_ = true;
}

namespace {

// The "disporder" keys of a list as bytes, so that sorting compares contiguous
// memory and not three padded QString fields. Each UTF-16 unit is written as
// UTF-8 would write that code: the encoding keeps the order of the units and
// takes one byte for the usual ASCII. The key is the sort key padded to its
// width, the collector padded to its width and the colour, without the blanks
// it ends with: keys compare as if padded with blanks, as the fields do.
class DisporderKeys {
public:
    struct Entry {
        quint64 head[2]; // the first 16 bytes, big-endian, blank-padded
        quint32 offset;
        quint32 size;
        int at; // the row's index in reading order
    };

    explicit DisporderKeys(qsizetype rows = 0)
    {
        entries_.reserve(size_t(rows));
        reserve(size_t(rows) * 96);
    }

    void add(const PlantOrderRow& row, int at)
    {
        using W = PlantOrderWidths;
        reserve(3 * (W::plixname + W::abrcollect + W::colour));
        char* const begin = bytes_.get() + used_;
        char* out = begin;
        out = put(out, row.plixname, W::plixname, true);
        out = put(out, row.abrcollect, W::abrcollect, true);
        out = put(out, row.colour, W::colour, false);
        while (out > begin && out[-1] == ' ')
            --out;
        const auto size = quint32(out - begin);
        Entry e{{0, 0}, quint32(used_), size, at};
        const auto* b = reinterpret_cast<const unsigned char*>(begin);
        for (quint32 i = 0; i < 16; ++i)
            e.head[i / 8] = (e.head[i / 8] << 8) | (i < size ? b[i] : quint8(' '));
        entries_.push_back(e);
        used_ += size;
    }

    int compare(const Entry& a, const Entry& b) const
    {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0] ? -1 : 1;
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1] ? -1 : 1;
        if (a.size <= 16 && b.size <= 16)
            return 0;
        const auto* pa = reinterpret_cast<const unsigned char*>(bytes_.get() + a.offset);
        const auto* pb = reinterpret_cast<const unsigned char*>(bytes_.get() + b.offset);
        const quint32 n = std::min(a.size, b.size);
        if (n > 16)
            if (const int c = std::memcmp(pa + 16, pb + 16, n - 16))
                return c < 0 ? -1 : 1;
        // One is a prefix of the other: the rest of the longer one meets blanks.
        const bool aLonger = a.size > n;
        const unsigned char* rest = aLonger ? pa : pb;
        const int sign = aLonger ? 1 : -1;
        for (quint32 i = std::max<quint32>(n, 16); i < std::max(a.size, b.size); ++i)
            if (rest[i] != ' ')
                return rest[i] > ' ' ? sign : -sign;
        return 0;
    }

    // The entries by key, equal keys in reading order. The heads alone sort
    // most of the list; only rows whose heads are equal compare their bytes.
    std::vector<Entry>& sorted()
    {
        const auto headLess = [](const Entry& a, const Entry& b) {
            if (a.head[0] != b.head[0])
                return a.head[0] < b.head[0];
            if (a.head[1] != b.head[1])
                return a.head[1] < b.head[1];
            return a.at < b.at;
        };
        const auto keyLess = [this](const Entry& a, const Entry& b) {
            if (const int c = compare(a, b))
                return c < 0;
            return a.at < b.at;
        };
        std::sort(entries_.begin(), entries_.end(), headLess);
        for (auto first = entries_.begin(); first != entries_.end();) {
            auto last = first + 1;
            while (last != entries_.end() && last->head[0] == first->head[0] &&
                   last->head[1] == first->head[1])
                ++last;
            if (last - first > 1)
                std::sort(first, last, keyLess);
            first = last;
        }
        return entries_;
    }

private:
    void reserve(size_t more)
    {
        if (used_ + more <= capacity_)
            return;
        const size_t capacity = std::max(2 * capacity_, used_ + more + (size_t(1) << 16));
        std::unique_ptr<char[]> bytes(new char[capacity]);
        if (used_)
            std::memcpy(bytes.get(), bytes_.get(), used_);
        bytes_ = std::move(bytes);
        capacity_ = capacity;
    }

    static char* put(char* out, const QString& s, int width, bool pad)
    {
        const qsizetype n = std::min<qsizetype>(s.size(), width);
        const char16_t* u = reinterpret_cast<const char16_t*>(s.constData());
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = u[i];
            if (c < 0x80) {
                *out++ = char(c);
            } else if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            } else {
                *out++ = char(0xE0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
            }
        }
        if (pad && n < width) {
            std::memset(out, ' ', size_t(width - n));
            out += width - n;
        }
        return out;
    }

    std::vector<Entry> entries_;
    std::unique_ptr<char[]> bytes_;
    size_t used_ = 0;
    size_t capacity_ = 0;
};

// Puts rows[i] = old rows[from[i]] by following the permutation's cycles: rows
// are large, so each moves once, without a second copy of the list.
void permute(QVector<PlantOrderRow>& rows, std::vector<int> from)
{
    for (int i = 0; i < int(from.size()); ++i) {
        int j = i;
        while (from[size_t(j)] != i) {
            std::swap(rows[j], rows[from[size_t(j)]]);
            const int next = from[size_t(j)];
            from[size_t(j)] = j;
            j = next;
        }
        from[size_t(j)] = j;
    }
}

std::vector<int> indicesOf(const std::vector<DisporderKeys::Entry>& entries)
{
    std::vector<int> from(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        from[i] = entries[i].at;
    return from;
}

} // namespace

const QVector<PlantOrderRow>& PlantOrder::rows() const
{
    if (!sorted_) {
        DisporderKeys keys(rows_.size());
        for (int i = 0; i < rows_.size(); ++i)
            keys.add(rows_[i], i);
        permute(rows_, indicesOf(keys.sorted()));
        sorted_ = true;
    }
    return rows_;
}

const PlantOrderRow* PlantOrder::find(qint64 plantno) const
{
    for (const PlantOrderRow& r : rows())
        if (r.plantno == plantno)
            return &r;
    return nullptr;
}

PlantOrder mkPLORDERC()
{
    return PlantOrder(PlantOrderLayout::Main);
}

PlantOrder mkPLORDER()
{
    return PlantOrder(PlantOrderLayout::Plain);
}

// -------------------------------------------------------------- line parts

NameSwitches plantLineSwitches()
{
    NameSwitches sw = NameSwitches::all();
    sw.colour = false;
    sw.group = false;
    return sw;
}

QString colourText(const QString& colour)
{
    const QString c = colour.trimmed();
    return c.isEmpty() ? QString() : QStringLiteral(" (") % c % QLatin1Char(')');
}

QString typeText(const QString& group)
{
    const QString g = group.trimmed();
    return g.isEmpty() ? QString() : QStringLiteral(" [") % g % QLatin1Char(']');
}

PlantOrderRow plantLine(const PlantNameParts& plant, const NamePreferences& prefs,
                        const SubspeciesTypes& types)
{
    PlantOrderRow r;
    r.plname = getPlname(plant, plantLineSwitches(), prefs, types);
    r.plantno = plant.plantno;
    r.plixname = getPlxname(plant, prefs, types);
    r.abrcollect = plant.collector.left(PlantOrderWidths::abrcollect);
    r.plgroup = typeText(plant.group);
    r.colour = colourText(plant.colour);
    return r;
}

QString pltsText(const PlantOrderRow& row)
{
    return row.plname.trimmed() % rtrimmed(row.colour) % rtrimmed(row.plgroup) % row.haspics.trimmed();
}

// ---------------------------------------------------------------- builders

PlantOrder fillplts(Session& s, const QString& genus)
{
    const db::Database& db = s.data();
    const NamePreferences prefs = NamePreferences::from(s);
    const SubspeciesTypes types = SubspeciesTypes::load(db);

    // The genus is matched whole: a stored genus never carries the blanks that
    // padded the name in the old tables, so a prefix match would take in every
    // genus that begins with this one.
    db::Statement st = db.prepare(QStringLiteral("SELECT %1, p.recno FROM plants p "
                                                 "WHERE p.deleted = 0 AND mupper(p.genus) = ?")
                                      .arg(plantNameBaseColumns()) %
                                  QLatin1String(kNameOrder));
    st.bind(1, text::foldKey(genus.trimmed()));
    PlantNameLookups lookups(db, PlantNameLookups::Mode::OnDemand);

    PlantOrder plorder = mkPLORDERC();
    const int recnoColumn = st.columnCount() - 1;
    qint64 genuscd = -1;
    while (st.next()) {
        PlantNameParts parts = plantNamePartsAt(st);
        lookups.fill(parts);
        if (genuscd < 0)
            genuscd = parts.genuscd;
        PlantOrderRow row = plantLine(parts, prefs, types);
        row.recnum = st.integer(recnoColumn);
        plorder.append(std::move(row));
    }

    s.hasdivs =
        genuscd >= 0 &&
        db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM genstru WHERE genuscd = ? AND deleted = 0)"),
                  {genuscd})
                .toLongLong() != 0;
    fillPltsFrom(s, plorder);
    return plorder;
}

void fillpltsco(Session& s, qint64 genuscd)
{
    static const int comnameWidth = fieldWidth("plants", "comname", 30);
    db::Statement st =
        s.data().prepare(QStringLiteral("SELECT p.comname, p.colour, p.\"group\", p.plantno, %1 "
                                        "FROM plants p WHERE p.deleted = 0 AND p.genuscd = ? "
                                        "ORDER BY p.speciescd, p.recno")
                             .arg(QLatin1String(kHasPhotoColumn)));
    st.bind(1, genuscd);
    PickList rows;
    while (st.next()) {
        QString line = padded(st.text(0), comnameWidth);
        const QString colour = st.text(1).trimmed();
        const QString group = st.text(2).trimmed();
        if (!colour.isEmpty())
            line += QStringLiteral(" (") % colour % QLatin1Char(')');
        if (!group.isEmpty())
            line += QStringLiteral(" (") % group % QLatin1Char(')');
        line += kBlank;
        if (st.integer(4) != 0)
            line += QLatin1String(kHasPhotos);
        rows.append(PickRow{line, st.integer(3), {0}});
    }
    s.plts = rows.isEmpty() ? PickList{pltsPlaceholder(s)} : std::move(rows);
    s.hasdivs = false;
}

void fillplts2(Session& s, int grindx, int areaindx, PlantOrder& plorder)
{
    s.plts = {pltsPlaceholder(s)};
    s.hasdivs = false;
    if (grindx == 0 || areaindx == 0)
        return;
    const qint64 grno = rowKey(s.gr, grindx, "fillplts2: gardener row beyond the list");
    const qint64 gnareacd = rowKey(s.area, areaindx, "fillplts2: area row beyond the list");

    const db::Database& db = s.data();
    const NamePreferences prefs = NamePreferences::from(s);
    const SubspeciesTypes types = SubspeciesTypes::load(db);
    // One row per garden row; the plant is the first live one of its number.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT %1, p.recno, %2 FROM gardens g "
                                  "LEFT JOIN plants p ON p.recno = (SELECT min(x.recno) FROM plants x "
                                  "WHERE x.plantno = g.plantno AND x.deleted = 0) "
                                  "WHERE g.deleted = 0 AND g.grno = ? AND g.gnareacd = ? ORDER BY g.recno")
                       .arg(plantNameBaseColumns(), QLatin1String(kHasPhotoColumn)));
    st.bind(1, grno).bind(2, gnareacd);
    PlantNameLookups lookups(db, PlantNameLookups::Mode::OnDemand);

    plorder = PlantOrder(PlantOrderLayout::Area);
    const int recnoColumn = st.columnCount() - 2;
    const int photoColumn = st.columnCount() - 1;
    while (st.next()) {
        PlantOrderRow row;
        if (st.isNull(recnoColumn)) {
            row.plixname = blankPlantKey();
        } else {
            PlantNameParts parts = plantNamePartsAt(st);
            lookups.fill(parts);
            row = plantLine(parts, prefs, types);
            row.recnum = st.integer(recnoColumn);
            if (st.integer(photoColumn) != 0)
                row.haspics = QLatin1String(kHasPhotos);
        }
        plorder.append(std::move(row));
    }
    fillPltsFrom(s, plorder);
}

void fillpics(Session& s, Prompter& prompter, int grindx, int areaindx)
{
    s.pics = {PickRow{QStringLiteral("None"), s.initchar, {s.initno, s.initno, s.initchar}}};
    if (grindx < 1 || areaindx < 1 || grindx > s.gr.size() || areaindx > s.area.size())
        return;
    const qint64 grno = s.gr.at(grindx - 1).key.toLongLong();
    const qint64 gnareacd = s.area.at(areaindx - 1).key.toLongLong();

    static const int setWidth = fieldWidth("photoset", "photosetid", 30);
    static const int titleWidth = fieldWidth("picheads", "phototitle", 60);
    static const int fnameWidth = fieldWidth("picheads", "picfname", 254);

    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT g.seq, g.picno, h.recno, h.picfname, h.oleflag, h.phototitle, "
        "(SELECT ps.photosetid FROM photoset ps WHERE ps.photosetno = h.photosetno AND h.photosetno <> 0 "
        "AND ps.deleted = 0 ORDER BY ps.recno LIMIT 1) "
        "FROM gardpics g "
        "LEFT JOIN picheads h ON h.recno = (SELECT min(x.recno) FROM picheads x WHERE x.picno = g.picno "
        "AND x.deleted = 0) "
        "WHERE g.deleted = 0 AND g.grno = ? AND g.gnareacd = ? ORDER BY g.seq, g.recno"));
    st.bind(1, grno).bind(2, gnareacd);

    PickList rows;
    while (st.next()) {
        const qint64 seq = st.integer(0);
        const qint64 picno = st.integer(1);
        const QString seqText = QString::number(seq).rightJustified(3, kBlank);
        const QString picnoText = QString::number(picno).rightJustified(6, kBlank);
        if (st.isNull(2)) {
            prompter.notice(QStringLiteral("ERROR:- Record not found in PICHEADS"), QString(),
                            Icon::Exclamation, 1000);
            rows.append(PickRow{seqText % QLatin1String(" Record not found in PICHEADS ") % picnoText,
                                s.initchar,
                                {seq, picno, QStringLiteral("L")}});
            continue;
        }
        const QString fname = st.text(3);
        const QString line = seqText % kBlank % padded(st.text(6), setWidth) % kBlank %
                             padded(st.text(5), titleWidth) % kBlank % padded(fname, fnameWidth) % kBlank %
                             picnoText;
        rows.append(PickRow{line, fname.trimmed(), {seq, picno, st.text(4)}});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PickRow& a, const PickRow& b) { return a.text < b.text; });
    if (!rows.isEmpty())
        s.pics = std::move(rows);
}

// ------------------------------------------------------- whole-database lists

namespace {

// Photo kinds of every plant (1 disc, 2 web, 3 both): the photo records and
// the links are each read once and joined here, not sought per link.
QHash<qint64, int> photoKindsOfAll(const db::Database& db)
{
    QHash<qint64, int> kindOfPic;
    db::Statement heads = db.prepare(QStringLiteral(
        "SELECT picno, oleflag FROM picheads WHERE deleted = 0 AND oleflag IN ('L', 'W')"));
    while (heads.next())
        kindOfPic[heads.integer(0)] |= heads.text(1) == u"L" ? 1 : 2;
    QHash<qint64, int> kindsOf;
    if (kindOfPic.isEmpty())
        return kindsOf;
    db::Statement links = db.prepare(QStringLiteral("SELECT plantno, picno FROM plantpic WHERE deleted = 0"));
    while (links.next())
        if (const int kind = kindOfPic.value(links.integer(1)))
            kindsOf[links.integer(0)] |= kind;
    return kindsOf;
}

} // namespace

// Hands rows over to a plant order already sorted.
struct PlantOrderFill {
    static QVector<PlantOrderRow>& rows(PlantOrder& order) { return order.rows_; }
    static void setSorted(PlantOrder& order) { order.sorted_ = true; }
};

namespace {

// What the plants tag "name" orders a plant by after its key: the upper-case
// name parts as the tag stores them (UTF-8, NULL first), then the record.
struct NameTag {
    std::array<QByteArray, 4> parts;
    quint8 nulls = 0; // bit i: part i is NULL
    qint64 recno = 0;
    int at = 0;
};

bool nameTagLess(const NameTag& a, const NameTag& b)
{
    for (int i = 0; i < 4; ++i) {
        const bool an = a.nulls & (1 << i);
        const bool bn = b.nulls & (1 << i);
        if (an != bn)
            return an;
        if (an)
            continue;
        if (const int c = a.parts[size_t(i)].compare(b.parts[size_t(i)]))
            return c < 0;
    }
    return a.recno < b.recno;
}

// Rows read in record order whose keys are equal are put in the tag's order,
// as if they had been read through the tag. Such rows are few, so their tag
// values are asked of the database, which computes them as the tag does.
void orderEqualKeys(const db::Database& db, const DisporderKeys& keys,
                    std::vector<DisporderKeys::Entry>& entries, const QVector<PlantOrderRow>& rows)
{
    std::optional<db::Statement> st;
    std::vector<NameTag> run;
    for (size_t first = 0; first < entries.size();) {
        size_t last = first + 1;
        while (last < entries.size() && keys.compare(entries[first], entries[last]) == 0)
            ++last;
        if (last - first > 1) {
            if (!st)
                st.emplace(db.prepare(QStringLiteral(
                    "SELECT mupper(p.genus), mupper(p.species), mupper(p.subspecies), mupper(p.cultivar) "
                    "FROM plants p WHERE p.recno = ?")));
            run.clear();
            for (size_t i = first; i < last; ++i) {
                NameTag t;
                t.at = entries[i].at;
                t.recno = rows[t.at].recnum;
                st->reset();
                st->bind(1, t.recno);
                if (st->next())
                    for (int c = 0; c < 4; ++c) {
                        if (st->isNull(c))
                            t.nulls |= quint8(1 << c);
                        else
                            t.parts[size_t(c)] = st->text(c).toUtf8();
                    }
                st->reset();
                run.push_back(std::move(t));
            }
            std::sort(run.begin(), run.end(), nameTagLess);
            for (size_t i = first; i < last; ++i)
                entries[i].at = run[i - first].at;
        }
        first = last;
    }
}

} // namespace

PlantOrder listPlants(const db::Database& db, const PlantListQuery& q, const NamePreferences& prefs,
                      const SubspeciesTypes& types, const std::function<bool(const PlantNameParts&)>& accept)
{
    // Each part of the list: a condition on the plants, its parameters and its order.
    struct Part {
        QString where;
        QVariantList params;
        QString order;
    };
    const bool allPlants = q.kind == PlantListQuery::Kind::All;
    QVector<Part> parts;
    switch (q.kind) {
    case PlantListQuery::Kind::All:
        // Read in record order, the file's own and much cheaper than the name
        // tag's; rows of equal keys are put in the tag's order when sorted.
        parts.append({QString(), {}, QStringLiteral(" ORDER BY p.recno")});
        break;
    case PlantListQuery::Kind::Letter: {
        // A range of the upper-case key tags finds the letter; the first
        // character is then compared as typed. The plants with a genus come
        // first, then those named by their common name, each in its tag's order.
        const QString low = QString(q.letter).toUpper();
        const QString high = text::prefixUpperBound(low);
        const QString letter(q.letter);
        parts.append({QStringLiteral(" AND mupper(p.genus) >= ? AND mupper(p.genus) < ? "
                                     "AND substr(p.genus, 1, 1) = ?"),
                      {low, high, letter},
                      QLatin1String(kNameOrder)});
        parts.append({QStringLiteral(" AND p.genus = '' AND mupper(p.comname) >= ? AND mupper(p.comname) < ? "
                                     "AND substr(p.comname, 1, 1) = ?"),
                      {low, high, letter},
                      QStringLiteral(" ORDER BY mupper(p.comname), p.recno")});
        break;
    }
    case PlantListQuery::Kind::Genus:
        parts.append(
            {QStringLiteral(" AND mupper(p.genus) = (SELECT mupper(x.genus) FROM plants x WHERE x.genuscd = ? "
                            "AND x.deleted = 0 ORDER BY x.speciescd, x.recno LIMIT 1)"),
             {q.genuscd},
             QLatin1String(kNameOrder)});
        break;
    }
    // Photo kinds: 1 disc, 2 web, 3 both. The whole list reads every photo link
    // once; a shorter list looks its plants' links up by tag.
    QHash<qint64, int> kindsOf;
    if (q.photoKinds && allPlants)
        kindsOf = photoKindsOfAll(db);
    const QString photos =
        q.photoKinds && !allPlants
            ? QStringLiteral("(SELECT max(h.oleflag = 'L') + 2 * max(h.oleflag = 'W') FROM plantpic pp "
                             "JOIN picheads h ON h.picno = pp.picno AND h.deleted = 0 "
                             "WHERE pp.plantno = p.plantno AND pp.deleted = 0)")
            : QStringLiteral("0");
    PlantNameLookups lookups(db, allPlants ? PlantNameLookups::Mode::Whole : PlantNameLookups::Mode::OnDemand);

    const bool genusList = q.kind == PlantListQuery::Kind::Genus;
    PlantOrder plorder = mkPLORDERC();
    QVector<PlantOrderRow>& rows = PlantOrderFill::rows(plorder);
    // The whole list is sized once: growing it row by row costs more than the count.
    const qsizetype expected =
        allPlants ? db.scalar(QStringLiteral("SELECT count(*) FROM plants")).toLongLong() : 0;
    rows.reserve(expected);
    DisporderKeys keys(expected);
    for (const Part& part : parts) {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT %1, p.recno, %2 FROM plants p WHERE p.deleted = 0")
                           .arg(plantNameBaseColumns(), photos) %
                       part.where % part.order);
        st.bindAll(part.params);
        const int recnoColumn = st.columnCount() - 2;
        while (st.next()) {
            PlantNameParts plant = plantNamePartsAt(st);
            lookups.fill(plant);
            if (accept && !accept(plant))
                continue;
            PlantOrderRow row;
            row.plantno = plant.plantno;
            row.plixname = getPlxname(plant, prefs, types);
            if (!genusList && QStringView(plant.genus).trimmed().isEmpty())
                row.plname = plant.comname.trimmed();
            else
                row.plname = getPlname(plant, q.switches, prefs, types);
            if (genusList) {
                row.plgroup = typeText(plant.group);
                row.colour = colourText(plant.colour);
            } else {
                row.colour = plant.colour;
            }
            row.recnum = st.integer(recnoColumn);
            const qint64 kinds = allPlants ? kindsOf.value(plant.plantno) : st.integer(recnoColumn + 1);
            row.lhaslpics = (kinds & 1) != 0;
            row.lhaswpics = (kinds & 2) != 0;
            fitToLayout(row, plorder.layout());
            keys.add(row, int(rows.size()));
            rows.append(std::move(row));
        }
    }
    std::vector<DisporderKeys::Entry>& sorted = keys.sorted();
    if (allPlants)
        orderEqualKeys(db, keys, sorted, rows);
    permute(rows, indicesOf(sorted));
    PlantOrderFill::setSorted(plorder);
    return plorder;
}

} // namespace mb::plantdata
