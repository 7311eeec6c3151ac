#include "plantdata/PlantLists.h"

#include "platform/db/Chunks.h"
#include "platform/db/Database.h"
#include "platform/db/RawQuery.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringBuilder>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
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
    " ORDER BY p.upper_genus, p.upper_species, p.upper_subspecies, p.upper_cultivar, p.recno";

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
// Writes each UTF-16 unit of the first `width` units of `s` as UTF-8 would
// write that code, then blanks up to `width` when padding.
char* putUnits(char* out, QStringView s, int width, bool pad)
{
    const qsizetype n = std::min<qsizetype>(s.size(), width);
    const char16_t* u = s.utf16();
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

// The longest key in bytes.
constexpr size_t kKeyBytes =
    3 * (PlantOrderWidths::plixname + PlantOrderWidths::abrcollect + PlantOrderWidths::colour);

// Writes the key of a row's parts at `begin`, without the blanks it ends
// with; gives its size. Each part is cut to its width as the row's is.
size_t writeKey(char* const begin, QStringView plixname, QStringView abrcollect, QStringView colour)
{
    using W = PlantOrderWidths;
    char* out = begin;
    out = putUnits(out, plixname, W::plixname, true);
    out = putUnits(out, abrcollect, W::abrcollect, true);
    out = putUnits(out, colour, W::colour, false);
    while (out > begin && out[-1] == ' ')
        --out;
    return size_t(out - begin);
}

size_t writeKey(char* const begin, const PlantOrderRow& row)
{
    return writeKey(begin, row.plixname, row.abrcollect, row.colour);
}

// Byte keys compared as if padded with blanks, from byte `from` on (the
// bytes before it are equal).
int comparePaddedBytes(const unsigned char* pa, size_t na, const unsigned char* pb, size_t nb, size_t from)
{
    const size_t n = std::min(na, nb);
    if (n > from)
        if (const int c = std::memcmp(pa + from, pb + from, n - from))
            return c < 0 ? -1 : 1;
    // One is a prefix of the other: the rest of the longer one meets blanks.
    const bool aLonger = na > n;
    const unsigned char* rest = aLonger ? pa : pb;
    const int sign = aLonger ? 1 : -1;
    for (size_t i = std::max(n, from); i < std::max(na, nb); ++i)
        if (rest[i] != ' ')
            return rest[i] > ' ' ? sign : -sign;
    return 0;
}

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
        reserve(kKeyBytes);
        char* const begin = bytes_.get() + used_;
        const auto size = quint32(writeKey(begin, row));
        Entry e{{0, 0}, quint32(used_), size, at};
        const auto* b = reinterpret_cast<const unsigned char*>(begin);
        for (quint32 i = 0; i < 16; ++i)
            e.head[i / 8] = (e.head[i / 8] << 8) | (i < size ? b[i] : quint8(' '));
        entries_.push_back(e);
        used_ += size;
    }

    int compare(const Entry& a, const Entry& b) const { return compare(a, bytes_.get(), b, bytes_.get()); }

    // Two entries of possibly different key sets, each with its set's bytes.
    static int compare(const Entry& a, const char* bytesA, const Entry& b, const char* bytesB)
    {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0] ? -1 : 1;
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1] ? -1 : 1;
        if (a.size <= 16 && b.size <= 16)
            return 0;
        return comparePaddedBytes(reinterpret_cast<const unsigned char*>(bytesA + a.offset), a.size,
                                  reinterpret_cast<const unsigned char*>(bytesB + b.offset), b.size, 16);
    }

    const char* bytes() const { return bytes_.get(); }
    std::vector<Entry>& entries() { return entries_; }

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

QByteArray disporderKey(const PlantOrderRow& row)
{
    QByteArray key(qsizetype(kKeyBytes), Qt::Uninitialized);
    key.truncate(qsizetype(writeKey(key.data(), row)));
    return key;
}

void appendDisporderKey(QByteArray& out, const PlantOrderRow& row)
{
    appendDisporderKey(out, row.plixname, row.abrcollect, row.colour);
}

void appendDisporderKey(QByteArray& out, QStringView plixname, QStringView abrcollect, QStringView colour)
{
    const qsizetype at = out.size();
    out.resize(at + qsizetype(kKeyBytes));
    out.truncate(at + qsizetype(writeKey(out.data() + at, plixname, abrcollect, colour)));
}

void appendKeyUnits(QByteArray& out, QStringView units)
{
    const qsizetype at = out.size();
    out.resize(at + 3 * units.size());
    out.truncate(putUnits(out.data() + at, units, int(units.size()), false) - out.constData());
}

int compareDisporderKeys(QByteArrayView a, QByteArrayView b)
{
    return comparePaddedBytes(reinterpret_cast<const unsigned char*>(a.data()), size_t(a.size()),
                              reinterpret_cast<const unsigned char*>(b.data()), size_t(b.size()), 0);
}

size_t sharedKeyBytes(QByteArrayView a, QByteArrayView b, size_t most)
{
    // Eight bytes at a time: a list's keys share a long padded genus.
    most = std::min({most, size_t(a.size()), size_t(b.size())});
    size_t i = 0;
    for (; i + 8 <= most; i += 8) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y)
            break;
    }
    while (i < most && a[qsizetype(i)] == b[qsizetype(i)])
        ++i;
    return i;
}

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
    return row.plname.trimmed() % text::rtrim(row.colour) % text::rtrim(row.plgroup) % row.haspics.trimmed();
}

// ---------------------------------------------------------------- builders

PlantOrder plantsOfGenus(const Session& s, const QString& genus)
{
    const db::Database& db = s.data();
    const NamePreferences prefs = NamePreferences::from(s);
    const SubspeciesTypes types = SubspeciesTypes::load(db);

    // The genus is matched whole: a stored genus never carries the blanks that
    // padded the name in the old tables, so a prefix match would take in every
    // genus that begins with this one.
    db::Statement st = db.prepare(QStringLiteral("SELECT %1, p.recno FROM plants p "
                                                 "WHERE p.deleted = 0 AND p.upper_genus = ?")
                                      .arg(plantNameBaseColumns()) %
                                  QLatin1String(kNameOrder));
    st.bind(1, text::foldKey(genus.trimmed()));
    PlantNameLookups lookups(db, PlantNameLookups::Mode::OnDemand);

    PlantOrder plorder = mkPLORDERC();
    const int recnoColumn = st.columnCount() - 1;
    std::vector<std::pair<PlantNameParts, qint64>> plants;
    while (st.next())
        plants.emplace_back(plantNamePartsAt(st), st.integer(recnoColumn));
    // The marks and divisions of the genera met, one read per table, not one per species.
    std::vector<qint64> genera;
    for (const auto& [parts, recno] : plants)
        genera.push_back(parts.genuscd);
    std::sort(genera.begin(), genera.end());
    genera.erase(std::unique(genera.begin(), genera.end()), genera.end());
    lookups.loadGenera(genera);
    for (auto& [parts, recno] : plants) {
        lookups.fill(parts);
        PlantOrderRow row = plantLine(parts, prefs, types);
        row.recnum = recno;
        plorder.append(std::move(row));
    }
    return plorder;
}

PlantOrder fillGenusPlants(Session& s, const QString& genus)
{
    PlantOrder plorder = plantsOfGenus(s, genus);
    fillPltsFrom(s, plorder);
    return plorder;
}

void fillCommonNamePlants(Session& s, qint64 genuscd)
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
}

void fillAreaPlants(Session& s, int grindx, int areaindx, PlantOrder& plorder)
{
    s.plts = {pltsPlaceholder(s)};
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

PickList areaPhotos(const Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd)
{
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
    if (rows.isEmpty())
        rows = {PickRow{QStringLiteral("None"), s.initchar, {s.initno, s.initno, s.initchar}}};
    return rows;
}

// ------------------------------------------------------- whole-database lists

// Hands rows over to a plant order already sorted.
struct PlantOrderFill {
    static QVector<PlantOrderRow>& rows(PlantOrder& order) { return order.rows_; }
    static void setSorted(PlantOrder& order) { order.sorted_ = true; }
};

namespace {

// Photo kinds of every plant (1 disc, 2 web, 3 both): the photo records and
// the links are each read once and joined here, not sought per link. A photo
// number may have more than one live row; any of them counts.
CodeFlags photoKindsOfAll(const db::Database& db)
{
    CodeFlags kindOfPic(db.scalar(QStringLiteral("SELECT max(picno) FROM picheads")).toLongLong());
    bool any = false;
    {
        db::RawQuery heads(
            db, QStringLiteral("SELECT picno, CASE oleflag WHEN 'L' THEN 1 ELSE 2 END FROM picheads "
                               "WHERE deleted = 0 AND oleflag IN ('L', 'W')"));
        while (heads.next()) {
            kindOfPic.add(heads.integer(0), int(heads.integer(1)));
            any = true;
        }
    }
    if (!any)
        return CodeFlags();
    CodeFlags kindsOf(db.scalar(QStringLiteral("SELECT max(plantno) FROM plants")).toLongLong());
    db::RawQuery links(db, QStringLiteral("SELECT plantno, picno FROM plantpic WHERE deleted = 0"));
    while (links.next())
        if (const int kind = kindOfPic.of(links.integer(1)))
            kindsOf.add(links.integer(0), kind);
    return kindsOf;
}

// The select list of a plant as read for the long lists.
constexpr char kRawColumns[] =
    "p.plantno, p.genuscd, p.speciescd, p.divcd, p.genus, p.species, p.subspecies, p.sspcode, p.cultivar, "
    "p.comname, p.colour, p.\"group\", p.oddname, p.collector, p.aas, p.agm, p.pbr, p.doublefl, "
    "p.variegated, p.male, p.female, p.fruit, p.recno";
enum TextColumn {
    tGenus,
    tSpecies,
    tSubspecies,
    tSspcode,
    tCultivar,
    tComname,
    tColour,
    tGroup,
    tOddname,
    tCollector,
    tAas,
    kTextColumns
};
constexpr int kFirstText = 4;
constexpr int kFirstFlag = kFirstText + kTextColumns;
constexpr int kFlags = 7;
constexpr int kRecnoColumn = kFirstFlag + kFlags;

// One plant as read: codes, flags and its texts as bytes in the list's store.
struct RawPlant {
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
    qint64 recno = 0;
    db::RawTexts<kTextColumns> texts;
    quint8 flags = 0; // bit i: agm, pbr, doublefl, variegated, male, female, fruit
    quint8 kinds = 0; // photo kinds
    quint8 part = 0;  // the part of the list it was read in
};

struct RawPlants {
    std::vector<RawPlant> plants;
    db::RawBytes bytes;

    QByteArrayView text(const RawPlant& r, int c) const { return bytes.text(r.texts, c); }
};

// Sets `s` to the UTF-8 text, reusing its storage for the usual ASCII.
void setText(QString& s, QByteArrayView b)
{
    if (!text::isAscii(b)) {
        s = QString::fromUtf8(b);
        return;
    }
    s.resize(b.size());
    QChar* d = s.data();
    for (qsizetype i = 0; i < b.size(); ++i)
        d[i] = QLatin1Char(b[i]);
}

// The texts and flags of a plant in the order of the select list.
std::array<QString*, kTextColumns> textsOf(PlantNameParts& p)
{
    return {&p.genus,  &p.species, &p.subspecies, &p.sspcode,   &p.cultivar, &p.comname,
            &p.colour, &p.group,   &p.oddname,    &p.collector, &p.aas};
}

std::array<bool*, kFlags> flagsOf(PlantNameParts& p)
{
    return {&p.agm, &p.pbr, &p.doublefl, &p.variegated, &p.male, &p.female, &p.fruit};
}

void setParts(PlantNameParts& p, const RawPlants& raw, const RawPlant& r)
{
    p.plantno = r.plantno;
    p.genuscd = r.genuscd;
    p.speciescd = r.speciescd;
    p.divcd = r.divcd;
    const auto texts = textsOf(p);
    for (int c = 0; c < kTextColumns; ++c)
        setText(*texts[size_t(c)], raw.text(r, c));
    const auto flags = flagsOf(p);
    for (int f = 0; f < kFlags; ++f)
        *flags[size_t(f)] = (r.flags >> f) & 1;
}

// The same colours come again and again: each is made once per chunk and shared.
class ColourTexts {
public:
    QString of(QByteArrayView b)
    {
        if (b.isEmpty())
            return QString();
        const std::string_view key(b.data(), size_t(b.size()));
        if (const auto it = texts_.find(key); it != texts_.end())
            return it->second;
        const QString text = QString::fromUtf8(b);
        if (texts_.size() < 4096)
            texts_.emplace(key, text);
        return text;
    }

private:
    std::unordered_map<std::string_view, QString> texts_;
};

// A key of a chunk: the entry and the bytes of its chunk's key set.
struct KeyRef {
    DisporderKeys::Entry e;
    const char* bytes;
};

bool keyRefLess(const KeyRef& a, const KeyRef& b)
{
    if (const int c = DisporderKeys::compare(a.e, a.bytes, b.e, b.bytes))
        return c < 0;
    return a.e.at < b.e.at;
}

// The upper-case text as the plants tag stores it, as its key column holds it.
QByteArray tagBytes(QByteArrayView b)
{
    if (text::isAscii(b)) {
        QByteArray out(b.data(), b.size());
        for (char& c : out)
            if (c >= 'a' && c <= 'z')
                c = char(c - ('a' - 'A'));
        return out;
    }
    return QString::fromUtf8(b).toUpper().toUtf8();
}

// What orders plants of equal keys.
struct Tie {
    int part = 0;
    std::array<QByteArray, 4> tag; // NameTag: upper-case bytes
    std::array<QString, 4> folded; // FoldedName: case-folded texts
    quint8 nulls = 0;
    qint64 recno = 0;
    int at = 0;
};

Tie tieOf(const RawPlants& raw, const RawPlant& r, int at, PlantTies ties, bool commonNamePart)
{
    Tie t;
    t.at = at;
    t.recno = r.recno;
    static constexpr int kTagColumns[4] = {tGenus, tSpecies, tSubspecies, tCultivar};
    if (ties == PlantTies::FoldedName) {
        for (int i = 0; i < 4; ++i)
            t.folded[size_t(i)] = text::foldKey(QString::fromUtf8(raw.text(r, kTagColumns[i])));
        return t;
    }
    t.part = r.part;
    // A common-name part is read by its own tag: the common name, then the record.
    const int columns = commonNamePart ? 1 : 4;
    for (int i = 0; i < columns; ++i) {
        const int c = commonNamePart ? int(tComname) : kTagColumns[i];
        if (r.texts.isNull(c))
            t.nulls |= quint8(1 << i);
        else
            t.tag[size_t(i)] = tagBytes(raw.text(r, c));
    }
    return t;
}

bool tieLess(const Tie& a, const Tie& b, PlantTies ties)
{
    if (ties == PlantTies::FoldedName) {
        for (size_t i = 0; i < 4; ++i)
            if (const int c = a.folded[i].compare(b.folded[i]))
                return c < 0;
        return a.recno < b.recno;
    }
    if (a.part != b.part)
        return a.part < b.part;
    for (int i = 0; i < 4; ++i) {
        const bool an = a.nulls & (1 << i);
        const bool bn = b.nulls & (1 << i);
        if (an != bn)
            return an;
        if (an)
            continue;
        if (const int c = a.tag[size_t(i)].compare(b.tag[size_t(i)]))
            return c < 0;
    }
    return a.recno < b.recno;
}

} // namespace

QLatin1String plantListColumns()
{
    return QLatin1String(kRawColumns);
}

int plantListColumnCount()
{
    return kRecnoColumn + 1;
}

struct PlantListRows::Impl {
    RawPlants raw;
};

PlantListRows::PlantListRows() : d_(std::make_unique<Impl>()) {}
PlantListRows::~PlantListRows() = default;

qint64 PlantListRows::append(const db::RawQuery& q)
{
    sqlite3_stmt* const h = q.handle();
    RawPlant r;
    r.plantno = sqlite3_column_int64(h, 0);
    r.genuscd = sqlite3_column_int64(h, 1);
    r.speciescd = sqlite3_column_int64(h, 2);
    r.divcd = sqlite3_column_int64(h, 3);
    r.recno = sqlite3_column_int64(h, kRecnoColumn);
    d_->raw.bytes.append(q, kFirstText, r.texts);
    for (int f = 0; f < kFlags; ++f)
        if (sqlite3_column_int64(h, kFirstFlag + f) != 0)
            r.flags |= quint8(1 << f);
    d_->raw.plants.push_back(r);
    return r.recno;
}

size_t PlantListRows::size() const
{
    return d_->raw.plants.size();
}

void PlantListRows::reserve(size_t rows)
{
    // About what a plant's texts take.
    d_->raw.plants.reserve(rows);
    d_->raw.bytes.reserve(rows * 64);
}

void PlantListRows::truncate(size_t n)
{
    d_->raw.plants.resize(std::min(n, d_->raw.plants.size()));
}

qint64 PlantListRows::plantno(size_t i) const
{
    return d_->raw.plants[i].plantno;
}

qint64 PlantListRows::recno(size_t i) const
{
    return d_->raw.plants[i].recno;
}

void PlantListRows::partsOf(size_t i, PlantNameParts& p) const
{
    setParts(p, d_->raw, d_->raw.plants[i]);
}

bool PlantListRows::asciiPartsOf(size_t i, AsciiNameParts& p) const
{
    const RawPlants& raw = d_->raw;
    const RawPlant& r = raw.plants[i];
    // The row's texts lie one after another.
    const QByteArrayView first = raw.text(r, 0);
    const QByteArrayView last = raw.text(r, kTextColumns - 1);
    if (!text::isAscii(QByteArrayView(first.data(), last.data() + last.size())))
        return false;
    const auto latin = [&](int c) {
        const QByteArrayView b = raw.text(r, c);
        return QLatin1String(b.data(), b.size());
    };
    p.plantno = r.plantno;
    p.genuscd = r.genuscd;
    p.speciescd = r.speciescd;
    p.divcd = r.divcd;
    static_assert(tGenus == 0 && tSpecies == 1 && tSubspecies == 2 && tSspcode == 3 && tCultivar == 4 &&
                  tComname == 5 && tColour == 6 && tGroup == 7 && tOddname == 8 && tCollector == 9 &&
                  tAas == 10 && kTextColumns == 11);
    p.genus = latin(tGenus);
    p.species = latin(tSpecies);
    p.subspecies = latin(tSubspecies);
    p.sspcode = latin(tSspcode);
    p.cultivar = latin(tCultivar);
    p.comname = latin(tComname);
    p.colour = latin(tColour);
    p.group = latin(tGroup);
    p.oddname = latin(tOddname);
    p.collector = latin(tCollector);
    p.aas = latin(tAas);
    bool* const flags[kFlags] = {&p.agm, &p.pbr, &p.doublefl, &p.variegated, &p.male, &p.female, &p.fruit};
    for (int f = 0; f < kFlags; ++f)
        *flags[f] = (r.flags >> f) & 1;
    return true;
}

bool appendDisporderKey(QByteArray& out, const AsciiNameParts& p, QLatin1String abrcollect,
                        QByteArrayView colour, const NamePreferences& prefs, const SubspeciesTypes& types)
{
    const qsizetype at = out.size();
    if (!appendPlxname(out, p, prefs, types))
        return false;
    // One byte per character: cut and padded as writeKey does the row's texts.
    using W = PlantOrderWidths;
    const qsizetype key = std::min<qsizetype>(out.size() - at, W::plixname);
    const qsizetype collector = std::min<qsizetype>(abrcollect.size(), W::abrcollect);
    const qsizetype colourSize = std::min<qsizetype>(colour.size(), W::colour);
    out.resize(at + W::plixname + W::abrcollect + colourSize);
    char* const d = out.data() + at;
    std::memset(d + key, ' ', size_t(W::plixname - key));
    // Copied with copy_n: an empty text may have no storage at all.
    std::copy_n(abrcollect.data(), collector, d + W::plixname);
    std::memset(d + W::plixname + collector, ' ', size_t(W::abrcollect - collector));
    std::copy_n(colour.data(), colourSize, d + W::plixname + W::abrcollect);
    qsizetype end = W::plixname + W::abrcollect + colourSize;
    while (end > 0 && d[end - 1] == ' ')
        --end;
    out.truncate(at + end);
    return true;
}

void PlantListRows::appendKeyOf(size_t i, QByteArray& out, bool genusList, const NamePreferences& prefs,
                                const SubspeciesTypes& types, PlantNameParts& scratch,
                                PlantOrderRow& row) const
{
    AsciiNameParts ascii;
    if (asciiPartsOf(i, ascii)) {
        if (!genusList) {
            if (appendDisporderKey(out, ascii, {}, QByteArrayView(ascii.colour.data(), ascii.colour.size()),
                                   prefs, types))
                return;
        } else {
            // The genus list's colour is " (colour)", cut to its width.
            char colour[PlantOrderWidths::colour];
            qsizetype n = 0;
            const auto put = [&](char c) {
                if (n < PlantOrderWidths::colour)
                    colour[n++] = c;
            };
            if (const QLatin1String c = text::trimmedAscii(ascii.colour); !c.isEmpty()) {
                put(' ');
                put('(');
                for (const char ch : c)
                    put(ch);
                put(')');
            }
            if (appendDisporderKey(out, ascii, {}, QByteArrayView(colour, n), prefs, types))
                return;
        }
    }
    partsOf(i, scratch);
    setPlantListKey(row, scratch, genusList, prefs, types);
    appendDisporderKey(out, row);
}

qint64 readPlantListRow(const db::RawQuery& q, PlantNameParts& p)
{
    p.plantno = q.integer(0);
    p.genuscd = q.integer(1);
    p.speciescd = q.integer(2);
    p.divcd = q.integer(3);
    const auto texts = textsOf(p);
    for (int c = 0; c < kTextColumns; ++c)
        setText(*texts[size_t(c)], q.bytes(kFirstText + c));
    const auto flags = flagsOf(p);
    for (int f = 0; f < kFlags; ++f)
        *flags[size_t(f)] = q.integer(kFirstFlag + f) != 0;
    return q.integer(kRecnoColumn);
}

void setPlantListKey(PlantOrderRow& row, const PlantNameParts& p, bool genusList,
                     const NamePreferences& prefs, const SubspeciesTypes& types)
{
    row.plantno = p.plantno;
    row.plixname = getPlxname(p, prefs, types);
    cutTo(row.plixname, PlantOrderWidths::plixname);
    if (genusList) {
        row.plgroup = typeText(p.group);
        row.colour = colourText(p.colour);
    } else {
        row.colour = p.colour;
    }
    cutTo(row.colour, PlantOrderWidths::colour);
}

PlantOrderRow plantListRow(const PlantNameParts& p, qint64 recno, int kinds, const PlantListQuery& q,
                           const NamePreferences& prefs, const SubspeciesTypes& types)
{
    const bool genusList = q.kind == PlantListQuery::Kind::Genus;
    PlantOrderRow row;
    setPlantListKey(row, p, genusList, prefs, types);
    if (!genusList && QStringView(p.genus).trimmed().isEmpty())
        row.plname = p.comname.trimmed();
    else
        row.plname = getPlname(p, q.switches, prefs, types);
    row.recnum = recno;
    row.lhaslpics = (kinds & 1) != 0;
    row.lhaswpics = (kinds & 2) != 0;
    fitToLayout(row, PlantOrderLayout::Main);
    return row;
}

PlantOrder buildPlantList(const db::Database& db, const PlantListQuery& q, const NamePreferences& prefs,
                          const SubspeciesTypes& types, const PlantListBuild& build)
{
    // Each part of the list: a condition on the plants, its parameters and its order.
    struct Part {
        QString where;
        QVariantList params;
        QString order;
        bool commonNames = false; // the plants named by their common name
    };
    const bool allPlants = q.kind == PlantListQuery::Kind::All;
    const bool genusList = q.kind == PlantListQuery::Kind::Genus;
    QVector<Part> parts;
    switch (q.kind) {
    case PlantListQuery::Kind::All:
        // Read along the name index, which holds every column the list needs
        // and is smaller than the table; put back in record order, the
        // file's own, afterwards, which puts rows of equal keys in order.
        parts.append({QString(), {}, QStringLiteral(" ORDER BY p.upper_genus")});
        break;
    case PlantListQuery::Kind::Letter: {
        // A range of the upper-case key tags finds the letter; the first
        // character is then compared as typed. The plants with a genus come
        // first, then those named by their common name.
        const QString low = QString(q.letter).toUpper();
        const QString high = text::prefixUpperBound(low);
        const QString letter(q.letter);
        parts.append({QStringLiteral(" AND p.upper_genus >= ? AND p.upper_genus < ? "
                                     "AND substr(p.genus, 1, 1) = ?"),
                      {low, high, letter},
                      QString()});
        // Those are found by their empty (or stale) name key in the name
        // index, not by the letter's common names, each read from the table.
        parts.append({QStringLiteral(" AND (p.upper_genus = '' OR p.upper_genus IS NULL) AND p.genus = '' "
                                     "AND p.upper_comname >= ? AND p.upper_comname < ? "
                                     "AND substr(p.comname, 1, 1) = ?"),
                      {low, high, letter},
                      QString(),
                      true});
        break;
    }
    case PlantListQuery::Kind::Genus:
        parts.append(
            {QStringLiteral(" AND p.upper_genus = (SELECT x.upper_genus FROM plants x WHERE x.genuscd = ? "
                            "AND x.deleted = 0 ORDER BY x.speciescd, x.recno LIMIT 1)"),
             {q.genuscd},
             QString()});
        break;
    }
    // Photo kinds: 1 disc, 2 web, 3 both. The whole list reads every photo
    // link once; a shorter list joins its plants' links as it reads them, one
    // row per link and a plant's rows together, as the joins nest in the
    // plants' order. A join costs less than a correlated look-up per plant.
    const bool kindsOfAll = q.photoKinds && allPlants;
    const bool kindsJoined = q.photoKinds && !allPlants;
    const CodeFlags kindsOf = kindsOfAll ? photoKindsOfAll(db) : CodeFlags();
    const QString photos = kindsJoined
                               ? QStringLiteral(", CASE h.oleflag WHEN 'L' THEN 1 WHEN 'W' THEN 2 ELSE 0 END")
                               : QString();
    const QString photoJoins =
        kindsJoined ? QStringLiteral(" LEFT JOIN plantpic pp ON pp.plantno = p.plantno AND pp.deleted = 0 "
                                     "LEFT JOIN picheads h ON h.picno = pp.picno AND h.deleted = 0")
                    : QString();
    // Reading the look-up tables whole pays for the whole list; a letter or a
    // genus asks for the few genera and species it meets.
    PlantNameLookups lookups(db,
                             allPlants ? PlantNameLookups::Mode::Whole : PlantNameLookups::Mode::OnDemand);

    // Reading: one thread, as the connection is one; the plants' bytes are kept.
    RawPlants raw;
    raw.plants.reserve(allPlants ? 1 << 17 : 1 << 12);
    raw.bytes.reserve(allPlants ? 1 << 23 : 1 << 18);
    PlantNameParts scratch;
    for (int partNo = 0; partNo < parts.size(); ++partNo) {
        const Part& part = parts.at(partNo);
        db::RawQuery st(db, QStringLiteral("SELECT ") % QLatin1String(kRawColumns) % photos %
                                QLatin1String(" FROM plants p") % photoJoins %
                                QLatin1String(" WHERE p.deleted = 0") % part.where % part.order);
        st.bindAll(part.params);
        sqlite3_stmt* const h = st.handle();
        const size_t partStart = raw.plants.size();
        while (st.next()) {
            const qint64 recno = sqlite3_column_int64(h, kRecnoColumn);
            if (kindsJoined && raw.plants.size() > partStart && raw.plants.back().recno == recno) {
                raw.plants.back().kinds |= quint8(sqlite3_column_int64(h, kRecnoColumn + 1));
                continue;
            }
            RawPlant r;
            r.plantno = sqlite3_column_int64(h, 0);
            r.genuscd = sqlite3_column_int64(h, 1);
            r.speciescd = sqlite3_column_int64(h, 2);
            r.divcd = sqlite3_column_int64(h, 3);
            r.recno = recno;
            r.part = quint8(partNo);
            raw.bytes.append(st, kFirstText, r.texts);
            for (int f = 0; f < kFlags; ++f)
                if (sqlite3_column_int64(h, kFirstFlag + f) != 0)
                    r.flags |= quint8(1 << f);
            r.kinds = quint8(kindsOfAll    ? kindsOf.of(r.plantno)
                             : kindsJoined ? sqlite3_column_int64(h, kRecnoColumn + 1)
                                           : 0);
            if (allPlants && build.accept) {
                // The whole list knows every look-up already: asked as read, while the bytes are warm.
                const size_t start = r.texts.off[0];
                setParts(scratch, raw, r);
                if (build.acceptWithLookups)
                    lookups.fill(scratch);
                if (!build.accept(scratch, r.kinds)) {
                    raw.bytes.truncate(start);
                    continue;
                }
            }
            raw.plants.push_back(r);
        }
    }
    if (allPlants)
        std::sort(raw.plants.begin(), raw.plants.end(),
                  [](const RawPlant& a, const RawPlant& b) { return a.recno < b.recno; });

    // A shorter list reads the genera it met whole; then each plant is asked
    // about in reading order on this thread, so that the threads below only
    // read what is known.
    if (!allPlants) {
        std::vector<qint64> genera;
        genera.reserve(raw.plants.size());
        for (const RawPlant& r : raw.plants)
            genera.push_back(r.genuscd);
        std::sort(genera.begin(), genera.end());
        genera.erase(std::unique(genera.begin(), genera.end()), genera.end());
        lookups.loadGenera(genera);
        if (build.accept && build.beforeAccept) {
            std::vector<qint64> plantnos;
            plantnos.reserve(raw.plants.size());
            for (const RawPlant& r : raw.plants)
                plantnos.push_back(r.plantno);
            build.beforeAccept(plantnos);
        }
        size_t kept = 0;
        for (size_t i = 0; i < raw.plants.size(); ++i) {
            const RawPlant& r = raw.plants[i];
            if (build.accept) {
                setParts(scratch, raw, r);
                if (build.acceptWithLookups)
                    lookups.fill(scratch);
                if (!build.accept(scratch, r.kinds))
                    continue;
            }
            scratch.genuscd = r.genuscd;
            scratch.speciescd = r.speciescd;
            scratch.divcd = r.divcd;
            lookups.fill(scratch);
            raw.plants[kept++] = r;
        }
        raw.plants.resize(kept);
    }

    // Names and keys: each plant on its own, in chunks on several threads.
    const size_t n = raw.plants.size();
    std::vector<PlantOrderRow> made(n);
    std::vector<DisporderKeys> chunkKeys(8);
    // A letter's few thousand plants pay for several threads too.
    const int chunks = db::forChunks(n, allPlants ? 2048 : 512, [&](int chunk, size_t begin, size_t end) {
        PlantNameParts p;
        ColourTexts colours;
        DisporderKeys& keys = chunkKeys[size_t(chunk)];
        keys = DisporderKeys(qsizetype(end - begin));
        for (size_t i = begin; i < end; ++i) {
            const RawPlant& r = raw.plants[i];
            setParts(p, raw, r);
            lookups.fill(p);
            PlantOrderRow& row = made[i];
            row = plantListRow(p, r.recno, r.kinds, q, prefs, types);
            if (!genusList)
                if (const QString shared = colours.of(raw.text(r, tColour)); shared == row.colour)
                    row.colour = shared;
            keys.add(row, int(i));
        }
        std::vector<DisporderKeys::Entry>& entries = keys.entries();
        const char* bytes = keys.bytes();
        std::sort(entries.begin(), entries.end(),
                  [bytes](const DisporderKeys::Entry& a, const DisporderKeys::Entry& b) {
                      return keyRefLess({a, bytes}, {b, bytes});
                  });
    });

    // The chunks' sorted keys merged: chunks hold consecutive rows, so the
    // reading order still decides between equal keys.
    std::vector<KeyRef> sorted;
    sorted.reserve(n);
    std::vector<size_t> bounds{0};
    for (int c = 0; c < chunks; ++c) {
        DisporderKeys& keys = chunkKeys[size_t(c)];
        for (const DisporderKeys::Entry& e : keys.entries())
            sorted.push_back({e, keys.bytes()});
        bounds.push_back(sorted.size());
    }
    std::vector<KeyRef> buffer(n);
    while (bounds.size() > 2) {
        std::vector<size_t> merged{0};
        for (size_t b = 0; b + 1 < bounds.size(); b += 2) {
            const size_t last = b + 2 < bounds.size() ? bounds[b + 2] : bounds[b + 1];
            std::merge(sorted.begin() + qsizetype(bounds[b]), sorted.begin() + qsizetype(bounds[b + 1]),
                       sorted.begin() + qsizetype(bounds[b + 1]), sorted.begin() + qsizetype(last),
                       buffer.begin() + qsizetype(bounds[b]), keyRefLess);
            merged.push_back(last);
        }
        sorted.swap(buffer);
        bounds.swap(merged);
    }

    // Plants of equal keys: by the part they were read in and the tag of that
    // part, or by their folded names; then by record.
    std::vector<Tie> run;
    for (size_t first = 0; first < n;) {
        size_t last = first + 1;
        while (last < n && DisporderKeys::compare(sorted[first].e, sorted[first].bytes, sorted[last].e,
                                                  sorted[last].bytes) == 0)
            ++last;
        if (last - first > 1) {
            run.clear();
            for (size_t i = first; i < last; ++i) {
                const int at = sorted[i].e.at;
                const RawPlant& r = raw.plants[size_t(at)];
                run.push_back(tieOf(raw, r, at, build.ties, parts.at(r.part).commonNames));
            }
            std::sort(run.begin(), run.end(),
                      [&](const Tie& a, const Tie& b) { return tieLess(a, b, build.ties); });
            for (size_t i = first; i < last; ++i)
                sorted[i].e.at = run[i - first].at;
        }
        first = last;
    }

    // Only the order is needed now: the plants' bytes and the keys go before
    // the rows are laid out, so a long list does not hold both at its peak.
    std::vector<int> at(n);
    for (size_t i = 0; i < n; ++i)
        at[i] = sorted[i].e.at;
    std::vector<RawPlant>().swap(raw.plants);
    raw.bytes = db::RawBytes();
    std::vector<KeyRef>().swap(sorted);
    std::vector<KeyRef>().swap(buffer);
    std::vector<DisporderKeys>().swap(chunkKeys);

    PlantOrder plorder = mkPLORDERC();
    QVector<PlantOrderRow>& rows = PlantOrderFill::rows(plorder);
    rows.resize(qsizetype(n));
    db::forChunks(n, allPlants ? 8192 : 1024, [&](int, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            rows[qsizetype(i)] = std::move(made[size_t(at[i])]);
    });
    PlantOrderFill::setSorted(plorder);
    return plorder;
}

PlantOrder listPlants(const db::Database& db, const PlantListQuery& q, const NamePreferences& prefs,
                      const SubspeciesTypes& types, const std::function<bool(const PlantNameParts&)>& accept)
{
    PlantListBuild build;
    build.ties = PlantTies::NameTag;
    if (accept)
        build.accept = [&accept](const PlantNameParts& p, int) { return accept(p); };
    return buildPlantList(db, q, prefs, types, build);
}

} // namespace mb::plantdata
