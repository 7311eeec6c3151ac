#include "plantadd/PlantFinder.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/Masters.h"
#include "plantdata/PlantLists.h"
#include "plantdata/Settings.h"
#include "platform/db/Chunks.h"
#include "platform/db/Database.h"
#include "platform/db/RawQuery.h"
#include "platform/db/TextRules.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRunnable>
#include <QSemaphore>
#include <QSet>
#include <QStringBuilder>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

namespace mb::plantadd {

using plantdata::Namesake;
using plantdata::PlantIdentity;
using plantdata::PlantNameParts;

namespace {

QString prefixOf(const QString& schema)
{
    return schema.isEmpty() ? QString() : schema + QLatin1Char('.');
}

QString key(const QString& s)
{
    return text::foldKey(s.trimmed());
}

// Colours in lists and details: 40 characters, then "...".
QString cutColour(const QString& colour)
{
    const QString c = colour.trimmed();
    return c.size() > 40 ? c.left(40) + QStringLiteral("...") : c;
}

// A genus' cultivars in the cultivar box's order (an older file opened
// read-only may lack it).
const QString kGenusCultivarTag = QStringLiteral("gcxcultivar");

PlantIdentity identityOf(const PlantNameParts& p)
{
    return PlantIdentity{p.genus.trimmed(),    p.species.trimmed(), p.subspecies.trimmed(),
                         p.cultivar.trimmed(), p.comname.trimmed(), p.collector.trimmed(),
                         p.colour.trimmed()};
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// key() of a text as UTF-8, appended; ASCII text is folded in place.
void appendKey(QByteArray& out, QStringView text)
{
    const QStringView s = text.trimmed();
    const qsizetype at = out.size();
    out.resize(at + s.size());
    char* d = out.data() + at;
    for (QChar c : s) {
        if (c.unicode() >= 128) {
            out.truncate(at);
            out += key(s.toString()).toUtf8();
            return;
        }
        *d++ = asciiUpper(char(c.unicode()));
    }
}

// The cultivar order's text of a plant's parts: strings or ASCII views of its bytes.
template <typename Parts>
QString cultivarTextOf(const Parts& p)
{
    const auto subspecies = text::trimmedView(p.subspecies);
    const auto code = text::trimmedView(p.sspcode);
    const bool trade = code.size() == 1 && QChar(code[0]) == u'T' && !subspecies.isEmpty();
    const auto t = trade ? subspecies : text::trimmedView(p.cultivar);
    return t.isEmpty() ? QStringLiteral("(Not a cultivar)") : QLatin1Char(' ') % t;
}

// The same of a text as SQLite's bytes.
void appendKey(std::vector<char>& out, QByteArrayView utf8)
{
    // Blanks are ASCII, so the bytes trim as ASCII does.
    const QLatin1String s = text::trimmedAscii(QLatin1String(utf8.data(), utf8.size()));
    if (!text::isAscii(QByteArrayView(s.data(), s.size()))) {
        const QByteArray k = key(QString::fromUtf8(utf8)).toUtf8();
        out.insert(out.end(), k.begin(), k.end());
        return;
    }
    const size_t at = out.size();
    out.insert(out.end(), s.begin(), s.end());
    text::upperAscii(out.data() + at, out.data() + out.size());
}

// What comparing a plant found: `matched`, the other database's record of
// the same plant; else whether a plant of its name and collector is there
// and whether the first of them has no colour.
Comparison verdict(LookIn listed, bool colourBlank, bool namesake, std::optional<qint64> matched,
                   bool firstColourBlank)
{
    const bool masterListed = listed == LookIn::Master;
    Comparison c;
    c.marker = masterListed ? QStringLiteral("***NEW") : QStringLiteral("***NOT IN MASTER");
    if (matched) {
        c.present = true;
        c.marker.clear();
        c.otherRecno = *matched;
        return c;
    }
    if (!namesake)
        return c;
    const QString other = masterListed ? QStringLiteral("MY") : QStringLiteral("MASTER");
    if (colourBlank)
        c.marker = QLatin1Char('(') % other % QStringLiteral(" has colour defined)");
    else if (firstColourBlank)
        c.marker = QLatin1Char('(') % other % QStringLiteral(" colour= Blank)");
    else
        c.marker = QStringLiteral("***NEW COLOUR");
    return c;
}

// The parts of a plant's identity that the comparison reads, as keys.
enum KeyPart { Species, Subspecies, Cultivar, Collector, Colour };
// The parts a plant of the same name and collector shares.
constexpr int kSameParts = Collector + 1;

// The parts' texts, trimmed, as ASCII views.
using PartTexts = std::array<QLatin1String, kSameParts + 1>;

// Writes the texts in capitals one after another at `d`, which is `from`
// bytes into its store; at[p + 1] is where part p ends. Gives whether every
// byte was ASCII (a text that is not is keyed again by key()). One pass of
// a byte at a time: the texts are short, and every plant of a genus has five.
template <class Offsets>
bool putKeys(char* d, size_t from, const PartTexts& texts, Offsets& at)
{
    char* const start = d;
    uchar any = 0;
    at[0] = typename Offsets::value_type(from);
    for (size_t part = 0; part < texts.size(); ++part) {
        for (const char c : texts[part]) {
            any |= uchar(c);
            *d++ = asciiUpper(c);
        }
        at[part + 1] = typename Offsets::value_type(from + size_t(d - start));
    }
    return any < 0x80;
}

size_t sizeOf(const PartTexts& texts)
{
    size_t size = 0;
    for (const QLatin1String t : texts)
        size += size_t(t.size());
    return size;
}

template <class Offsets>
QByteArrayView keyPart(const char* bytes, const Offsets& at, int part)
{
    return QByteArrayView(bytes + at[size_t(part)], qsizetype(at[size_t(part) + 1] - at[size_t(part)]));
}

// A hash of the parts a plant of the same name and collector shares: they
// lie one after another, so their bytes and where each ends are hashed in
// one pass, eight bytes at a time (a genus of thousands hashes each plant).
template <class Offsets>
size_t sameHash(const char* bytes, const Offsets& at)
{
    constexpr quint64 k = 0x9e3779b97f4a7c15ULL;
    quint64 h = 0;
    const auto mix = [&](quint64 w) {
        h = (h ^ w) * k;
        h ^= h >> 29;
    };
    const char* p = bytes + at[Species];
    const char* const end = bytes + at[kSameParts];
    for (; end - p >= 8; p += 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        mix(w);
    }
    quint64 tail = 0;
    std::copy_n(p, end - p, reinterpret_cast<char*>(&tail));
    mix(tail);
    for (int part = Species + 1; part <= kSameParts; ++part)
        mix(at[size_t(part)] - at[Species]);
    return size_t(h ^ (h >> 32));
}

// The other database's plants of one genus (by its key), in record order as
// each plant's own look-up finds them: the keys of the parts they share with
// the same plant and of their colours, one after another, found by a hash of
// the shared parts. Read once; then compared from any thread.
class OtherGenus {
public:
    static OtherGenus read(const db::Database& db, const QString& schemaPrefix, const QByteArray& genusKey)
    {
        OtherGenus g;
        db::RawQuery st(db,
                        QStringLiteral("SELECT recno, species, subspecies, cultivar, collector, colour "
                                       "FROM %1plants WHERE upper_genus = ? AND deleted = 0 ORDER BY recno")
                            .arg(schemaPrefix));
        st.bindAll({QString::fromUtf8(genusKey)});
        g.plants_.reserve(256);
        g.bytes_.reserve(256 * 48);
        PartTexts texts;
        while (st.next()) {
            Plant& o = g.plants_.emplace_back();
            o.recno = st.integer(0);
            // Blanks are ASCII, so the bytes trim as ASCII does.
            for (size_t c = 0; c < texts.size(); ++c) {
                const QByteArrayView b = st.bytes(int(c) + 1);
                texts[c] = text::trimmedAscii(QLatin1String(b.data(), b.size()));
            }
            const size_t from = g.bytes_.size();
            g.bytes_.resize(from + sizeOf(texts));
            if (putKeys(g.bytes_.data() + from, from, texts, o.at))
                continue;
            g.bytes_.resize(from);
            for (size_t c = 0; c < texts.size(); ++c) {
                appendKey(g.bytes_, st.bytes(int(c) + 1));
                o.at[c + 1] = g.bytes_.size();
            }
        }
        // Each plant is chained to the next of its bucket, in record order.
        size_t buckets = 16;
        while (buckets < 2 * g.plants_.size())
            buckets *= 2;
        g.first_.assign(buckets, 0);
        std::vector<quint32> last(buckets, 0);
        for (size_t j = 0; j < g.plants_.size(); ++j) {
            Plant& o = g.plants_[j];
            o.hash = sameHash(g.bytes_.data(), o.at);
            quint32& tail = last[o.hash & (buckets - 1)];
            (tail ? g.plants_[tail - 1].next : g.first_[o.hash & (buckets - 1)]) = quint32(j + 1);
            tail = quint32(j + 1);
        }
        return g;
    }

    // The other database has no plant of the genus.
    bool empty() const { return plants_.empty(); }
    // What a plant is found to be when the other database has none of its name.
    static Comparison none(LookIn listed) { return verdict(listed, false, false, std::nullopt, false); }

    // Where a listed plant's keys lie: part p is [at[p], at[p + 1]).
    using KeysAt = std::array<quint32, kSameParts + 2>;

    // The keys a listed plant is compared by, appended to `keys`.
    template <typename Parts>
    static void keysOf(const Parts& p, QByteArray& keys, KeysAt& at)
    {
        if constexpr (std::is_same_v<Parts, plantdata::AsciiNameParts>) {
            // ASCII parts are written in capitals straight into room made once.
            const PartTexts texts{text::trimmedAscii(p.species), text::trimmedAscii(p.subspecies),
                                  text::trimmedAscii(p.cultivar), text::trimmedAscii(p.collector),
                                  text::trimmedAscii(p.colour)};
            const qsizetype from = keys.size();
            keys.resize(from + qsizetype(sizeOf(texts)));
            putKeys(keys.data() + from, size_t(from), texts, at);
        } else {
            at[0] = quint32(keys.size());
            int part = 0;
            for (const auto* text : {&p.species, &p.subspecies, &p.cultivar, &p.collector, &p.colour}) {
                appendKey(keys, *text);
                at[size_t(++part)] = quint32(keys.size());
            }
        }
    }

    // A listed plant of the genus, by its keys in `keys`, compared with them.
    Comparison compare(LookIn listed, const char* keys, const KeysAt& at) const
    {
        if (plants_.empty())
            return none(listed);
        const size_t hash = sameHash(keys, at);
        // The first of the same name and collector, and the first of those of the colour.
        const Plant* first = nullptr;
        const Plant* matched = nullptr;
        for (quint32 j = first_[hash & (first_.size() - 1)]; j && !matched; j = plants_[j - 1].next) {
            const Plant& o = plants_[j - 1];
            if (o.hash != hash)
                continue;
            bool same = true;
            for (int k = 0; k < kSameParts && same; ++k)
                same = keyPart(bytes_.data(), o.at, k) == keyPart(keys, at, k);
            if (!same)
                continue;
            if (!first)
                first = &o;
            if (keyPart(bytes_.data(), o.at, Colour) == keyPart(keys, at, Colour))
                matched = &o;
        }
        return verdict(listed, keyPart(keys, at, Colour).isEmpty(), first != nullptr,
                       matched ? std::optional<qint64>(matched->recno) : std::nullopt,
                       first && keyPart(bytes_.data(), first->at, Colour).isEmpty());
    }

private:
    struct Plant {
        qint64 recno = 0;
        std::array<size_t, kSameParts + 2> at{}; // part p is [at[p], at[p + 1]) of the bytes
        size_t hash = 0;                         // of the shared parts
        quint32 next = 0;                        // the next plant of its bucket, 1-based; 0 none
    };
    std::vector<Plant> plants_;
    std::vector<char> bytes_;
    std::vector<quint32> first_; // each bucket's first plant, 1-based; 0 none
};

void setComparison(FinderLine& line, Comparison&& c)
{
    line.present = c.present;
    line.marker = std::move(c.marker);
    line.otherRecno = c.otherRecno;
}

// A line's text ends with the comparison's marker, without trailing blanks.
void endWithMarker(QString& text, const QString& marker)
{
    if (!marker.isEmpty())
        text.append(QLatin1Char(' ')).append(marker);
    text.truncate(text::rtrim(QStringView(text)).size());
}

// A listed plant: its line and where its keys lie in its batch's bytes.
struct Row {
    FinderLine line;
    quint32 keyAt = 0; // the order key is [keyAt, keyAt + keySize) of the batch's order keys
    quint32 keySize = 0;
    OtherGenus::KeysAt compareAt{};
    bool whole = false; // the line's text is whole, its marker found
};

// Plants read one after another, named together; the bytes their naming
// makes are the batch's, so that rows own none.
constexpr size_t kBatch = 64;
// The comparison's pass takes other threads past this many plants.
constexpr size_t kChunk = 256;
struct Batch {
    plantdata::PlantListRows raw;
    std::vector<bool> ofFirstGenus; // the plant's genus is that of the first plant read
    std::vector<Row> rows;
    QByteArray orderKeys;
    QByteArray compareKeys;
};

// Names batches on a thread of the finder's own pool as the calling thread
// reads them; the calling thread names what is left once it has read. A
// namer the pool has not started by then is taken back, so that a busy
// machine never keeps a listing waiting for a thread to start.
class BatchNamer : public QRunnable {
public:
    explicit BatchNamer(std::function<void(Batch&)> name) : name_(std::move(name))
    {
        setAutoDelete(false);
        pool().start(this);
    }
    // Also when reading throws: the pool's thread is done with the batches.
    ~BatchNamer() override
    {
        finishReading();
        join();
    }
    BatchNamer(const BatchNamer&) = delete;
    BatchNamer& operator=(const BatchNamer&) = delete;

    // The namer is woken once a few batches wait, not for each: a namer
    // with a CPU of its own as soon as two do, one that shares the reader's
    // only CPU once eight do, since each wake there costs two thread switches.
    void publish(Batch* b)
    {
        static const size_t wakeAfter = QThread::idealThreadCount() > 1 ? 2 : 8;
        bool wake = false;
        {
            QMutexLocker lock(&mutex_);
            ready_.push_back(b);
            wake = ready_.size() - taken_ >= wakeAfter;
        }
        if (wake)
            more_.wakeOne();
    }
    void finishReading()
    {
        {
            QMutexLocker lock(&mutex_);
            finished_ = true;
        }
        more_.wakeAll();
    }
    // Names what is left, then waits for the pool's thread; throws what naming threw.
    void nameTheRest()
    {
        finishReading();
        while (Batch* b = take())
            name_(*b);
        join();
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    static QThreadPool& pool()
    {
        static QThreadPool namers;
        return namers;
    }
    void run() override
    {
        try {
            while (Batch* b = take())
                name_(*b);
        } catch (...) {
            error_ = std::current_exception();
        }
        done_.release();
    }
    // The next batch; waits for one until the reading is finished, then none.
    Batch* take()
    {
        QMutexLocker lock(&mutex_);
        while (taken_ == ready_.size() && !finished_)
            more_.wait(&mutex_);
        return taken_ < ready_.size() ? ready_[taken_++] : nullptr;
    }
    void join()
    {
        if (joined_)
            return;
        joined_ = true;
        if (!pool().tryTake(this))
            done_.acquire();
    }

    std::function<void(Batch&)> name_;
    QMutex mutex_;
    QWaitCondition more_;
    std::vector<Batch*> ready_;
    size_t taken_ = 0;
    bool finished_ = false;
    bool joined_ = false;
    QSemaphore done_;
    std::exception_ptr error_;
};

// A line's place in the order: its sort key (none in the cultivar order,
// which sorts by the row's cultivar text) and its row in reading order,
// which orders equal keys. Small, as the sort moves places about.
struct Place {
    quint64 head; // eight bytes of the key, from where a run of places sorts on
    const char* keyBytes;
    quint32 keySize;
    quint32 row;
    QByteArrayView key() const { return QByteArrayView(keyBytes, keySize); }
};

// The head of a key: its eight bytes from `at`, padded with blanks as keys compare.
quint64 headAt(QByteArrayView key, size_t at)
{
    if (at + 8 <= size_t(key.size()))
        return qFromBigEndian<quint64>(key.data() + at);
    quint64 head = 0;
    for (size_t b = at; b < at + 8; ++b)
        head = (head << 8) | (b < size_t(key.size()) ? quint8(key[qsizetype(b)]) : quint8(' '));
    return head;
}

// Sorts places whose keys agree before byte `at`: past what they all share
// there, by eight bytes at a time, each run of equal heads again from its
// next eight. Keys of a genus share long stretches (the genus, a species,
// padding), so no two keys are compared whole; equal keys keep their rows' order.
void sortFrom(Place* first, Place* last, size_t at)
{
    while (last - first > 1) {
        const QByteArrayView a = first->key();
        size_t longest = 0;
        size_t shared = size_t(a.size());
        for (const Place* p = first; p != last; ++p) {
            longest = std::max(longest, size_t(p->keySize));
            if (shared > at)
                shared = p->keySize < at
                             ? at
                             : at + plantdata::sharedKeyBytes(a.sliced(qsizetype(at)),
                                                              p->key().sliced(qsizetype(at)), shared - at);
        }
        if (at >= longest) { // the rest of every key is blanks: all equal
            std::sort(first, last, [](const Place& x, const Place& y) { return x.row < y.row; });
            return;
        }
        at = std::max(at, shared);
        for (Place* p = first; p != last; ++p)
            p->head = headAt(p->key(), at);
        std::sort(first, last, [](const Place& x, const Place& y) { return x.head < y.head; });
        // Each run of equal heads on; the last one here, without a call.
        Place* run = first;
        for (Place* p = first + 1; p != last; ++p)
            if (p->head != run->head) {
                sortFrom(run, p, at + 8);
                run = p;
            }
        first = run;
        at += 8;
    }
}

// A long list is sorted in parts on several threads, then the parts merged.
// A list of a few thousand is sorted on the calling thread: sharing it out
// saves less than a busy machine makes the other threads wait for a CPU.
constexpr size_t kPart = 4096;

// `rows` gives each place's row, whose cultivar text orders the places in
// the cultivar order.
void sortInParts(std::vector<Place>& order, bool byCultivar, const std::vector<Row*>& rows)
{
    std::array<std::pair<size_t, size_t>, 8> parts{};
    const auto less = [&](const Place& a, const Place& b) {
        const int c = byCultivar ? rows[a.row]->line.cultxname.compare(rows[b.row]->line.cultxname)
                                 : plantdata::compareDisporderKeys(a.key(), b.key());
        return c != 0 ? c < 0 : a.row < b.row;
    };
    const int n = db::forChunks(order.size(), kPart, [&](int part, size_t begin, size_t end) {
        parts[size_t(part)] = {begin, end};
        if (byCultivar)
            std::sort(order.begin() + qsizetype(begin), order.begin() + qsizetype(end), less);
        else
            sortFrom(order.data() + begin, order.data() + end, 0);
    });
    for (int width = 1; width < n; width *= 2)
        for (int i = 0; i + width < n; i += 2 * width)
            std::inplace_merge(
                order.begin() + qsizetype(parts[size_t(i)].first),
                order.begin() + qsizetype(parts[size_t(i + width)].first),
                order.begin() + qsizetype(parts[size_t(std::min(i + 2 * width, n) - 1)].second), less);
}

} // namespace

LookIn otherThan(LookIn in)
{
    return in == LookIn::My ? LookIn::Master : LookIn::My;
}

QString cultivarText(const PlantNameParts& p)
{
    return cultivarTextOf(p);
}

PlantFinder::PlantFinder(const Session& s)
    : PlantFinder(s.data(), s.puMasterOpen && plantdata::masterAttached(s.data()),
                  plantdata::NamePreferences::from(s))
{
}

PlantFinder::PlantFinder(const db::Database& db, bool masterOpen, const plantdata::NamePreferences& prefs)
    : db_(db), masterOpen_(masterOpen), prefs_(prefs), myTypes_(plantdata::SubspeciesTypes::load(db)),
      myGenusTag_(db.hasIndex(QStringLiteral("plants"), kGenusCultivarTag))
{
    if (masterOpen_) {
        masterTypes_ = plantdata::SubspeciesTypes::load(db, plantdata::kMasterSchema);
        masterGenusTag_ = db.hasIndex(QStringLiteral("plants"), kGenusCultivarTag, plantdata::kMasterSchema);
    }
}

QString PlantFinder::schema(LookIn in) const
{
    return in == LookIn::Master ? plantdata::kMasterSchema : QString();
}

const plantdata::SubspeciesTypes& PlantFinder::types(LookIn in) const
{
    return in == LookIn::Master ? masterTypes_ : myTypes_;
}

// ---------------------------------------------------------------- genus box

QVector<GenusLine> PlantFinder::genusList(const QString& searchText) const
{
    QVector<GenusLine> out;
    const QString typed = key(searchText);
    if (masterOpen_ && typed.size() < kFinderMinMatch)
        return out;
    QSet<QString> listed;
    auto read = [&](LookIn in, QChar from, const QString& headingIfFirst) {
        auto st =
            db_.prepare(QStringLiteral("SELECT recno, genus, genuscd FROM %1gendata WHERE upper_genus >= ? "
                                       "AND upper_genus < ? AND deleted = 0 ORDER BY upper_genus, recno")
                            .arg(prefixOf(schema(in))));
        st.bind(1, typed).bind(2, text::prefixUpperBound(typed));
        QSet<QString> seen;
        bool first = true;
        while (st.next()) {
            const QString genus = st.text(1).trimmed();
            if (genus.isEmpty() || listed.contains(genus) || seen.contains(genus))
                continue;
            seen.insert(genus);
            if (first)
                out << GenusLine{headingIfFirst, 0, QChar(), 0};
            first = false;
            out << GenusLine{genus, st.integer(0), from, st.integer(2)};
        }
        return seen;
    };
    listed = read(LookIn::My, QLatin1Char('G'), kMyGeneraHeading);
    if (masterOpen_)
        read(LookIn::Master, QLatin1Char('M'), listed.isEmpty() ? kMasterGeneraHeading : kExtraGeneraHeading);
    return out;
}

qint64 PlantFinder::genusCode(LookIn in, const QString& name) const
{
    if (in == LookIn::Master && !masterOpen_)
        return 0;
    const auto g = plantdata::genusByName(db_, schema(in), name);
    return g ? g->genuscd : 0;
}

QString PlantFinder::genusName(LookIn in, qint64 genuscd) const
{
    const auto g = plantdata::genusByCode(db_, schema(in), genuscd);
    return g ? g->genus : QString();
}

// ------------------------------------------------------ species and cultivars

QVector<MatchLine> PlantFinder::speciesList(LookIn in, const QString& typed, qint64 genuscd) const
{
    QVector<MatchLine> out;
    const QString k = key(typed);
    if (k.size() < kFinderMinMatch)
        return out;
    const QString s = prefixOf(schema(in));
    if (genuscd > 0) {
        const QString genus = genusName(in, genuscd);
        auto st = db_.prepare(
            QStringLiteral("SELECT recno, species, speciescd FROM %1specdata WHERE genuscd = ? AND "
                           "upper_species >= ? AND upper_species < ? AND deleted = 0 "
                           "ORDER BY upper_species, recno")
                .arg(s));
        st.bind(1, genuscd).bind(2, k).bind(3, text::prefixUpperBound(k));
        while (st.next())
            out << MatchLine{genus % QLatin1Char(' ') % st.text(1).trimmed(),
                             st.integer(0),
                             genuscd,
                             st.integer(2),
                             genus,
                             {},
                             {}};
        return out;
    }
    // The species from their own tag alone (rows of a common prefix lie
    // scattered over the table), then the genera they name in one read.
    struct Species {
        qint64 recno;
        QString species;
        qint64 genuscd;
        qint64 speciescd;
    };
    QVector<Species> found;
    {
        auto st = db_.prepare(QStringLiteral("SELECT sp.recno, sp.species, sp.genuscd, sp.speciescd FROM "
                                             "%1specdata sp WHERE sp.upper_species >= ? AND "
                                             "sp.upper_species < ? AND sp.deleted = 0")
                                  .arg(s));
        st.bind(1, k).bind(2, text::prefixUpperBound(k));
        while (st.next())
            found.append(Species{st.integer(0), st.text(1).trimmed(), st.integer(2), st.integer(3)});
    }
    // A genus is named by its first live row; none, or a null name, is a bad genus.
    struct Genus {
        bool read = false;
        std::optional<QString> name;
    };
    QHash<qint64, Genus> genera;
    genera.reserve(found.size());
    for (const Species& sp : std::as_const(found))
        genera[sp.genuscd];
    if (!genera.isEmpty()) {
        // Past a few hundred genera one pass over the genus table costs less
        // than a seek for each.
        const bool every = genera.size() > 256;
        auto st = db_.prepare(
            every ? QStringLiteral("SELECT genuscd, genus FROM %1gendata WHERE deleted = 0 ORDER BY recno")
                        .arg(s)
                  : QStringLiteral("SELECT genuscd, genus FROM %1gendata WHERE deleted = 0 AND genuscd IN "
                                   "(SELECT value FROM json_each(?)) ORDER BY recno")
                        .arg(s));
        if (!every) {
            QStringList codes;
            for (auto it = genera.keyBegin(); it != genera.keyEnd(); ++it)
                codes << QString::number(*it);
            st.bind(1, QLatin1Char('[') + codes.join(QLatin1Char(',')) + QLatin1Char(']'));
        }
        while (st.next()) {
            const auto it = genera.find(st.integer(0));
            if (it == genera.end() || it->read)
                continue;
            it->read = true;
            if (!st.isNull(1))
                it->name = st.text(1).trimmed();
        }
    }
    out.reserve(found.size());
    for (const Species& sp : std::as_const(found)) {
        const std::optional<QString>& genus = genera.constFind(sp.genuscd)->name;
        out << MatchLine{(genus ? *genus : QStringLiteral("??BAD GENUS?? ")) % QLatin1Char(' ') % sp.species,
                         sp.recno,
                         sp.genuscd,
                         sp.speciescd,
                         genus.value_or(QString()),
                         {},
                         {}};
    }
    // Ties keep the order of the species tag: its key, then the record.
    std::sort(out.begin(), out.end(), [](const MatchLine& a, const MatchLine& b) {
        return a.text != b.text ? a.text < b.text : a.recno < b.recno;
    });
    return out;
}

QVector<MatchLine> PlantFinder::cultivarList(LookIn in, const QString& typed, qint64 genuscd, int limit,
                                             const MatchLine* after) const
{
    QVector<MatchLine> out;
    const QString k = key(typed);
    if (k.size() < kFinderMinMatch)
        return out;
    const QString s = prefixOf(schema(in));
    // Each kind is read a page at a time in the order of its index (the name
    // in capitals), then by genus and record; the two are merged in that order.
    // In a genus the cultivars are the first rows of the genus' stretch of the
    // tag gcxcultivar. Trade names are few: their name index's stretch is
    // walked, testing each row's genus. Without the tag the cultivars' name
    // index is walked too, and only rows whose record is among the genus'
    // (read from its code index alone) are fetched: reading every plant of a
    // large genus to sort them costs far more.
    enum class InGenus { AlongTag, TestingRows, AmongItsRecords };
    auto read = [&](const QString& field, const QString& kind, InGenus how) {
        QVector<MatchLine> lines;
        QString genusTest;
        if (genuscd > 0 && how == InGenus::AlongTag)
            genusTest = QStringLiteral(" AND genuscd = ?");
        else if (genuscd > 0 && how == InGenus::TestingRows)
            genusTest = QStringLiteral(" AND +genuscd = ?");
        else if (genuscd > 0)
            genusTest = QStringLiteral(
                            " AND +genuscd = ? AND +recno IN (SELECT recno FROM %1plants WHERE genuscd = ?)")
                            .arg(s);
        auto st = db_.prepare(
            QStringLiteral(
                "SELECT recno, %1, species, genus, genuscd, speciescd, upper_%1 FROM %2plants WHERE "
                "upper_%1 >= ? AND upper_%1 < ? AND deleted = 0%3%4 AND (upper_%1, genus, recno) > "
                "(?, ?, ?) ORDER BY upper_%1, genus, recno LIMIT ?")
                .arg(field, s, kind, genusTest));
        int i = 1;
        st.bind(i++, k);
        st.bind(i++, text::prefixUpperBound(k));
        for (qsizetype n = genusTest.count(QLatin1Char('?')); n > 0; --n)
            st.bind(i++, genuscd);
        st.bind(i++, after ? after->foldedName : QString());
        st.bind(i++, after ? after->genus : QString());
        st.bind(i++, after ? after->recno : qint64(-1));
        st.bind(i++, limit);
        while (st.next()) {
            const QString name = st.text(1).trimmed();
            const QString species = st.text(2).trimmed();
            const QString genus = st.text(3).trimmed();
            QString line = QLatin1Char('\'') % name % QLatin1Char('\'');
            if (genuscd > 0) {
                if (!species.isEmpty())
                    line += QStringLiteral("  (Species: ") % species % QLatin1Char(')');
            } else if (!genus.isEmpty()) {
                line += QStringLiteral("  (Genus: ") % genus % QLatin1Char(')');
            }
            MatchLine m{
                line, st.integer(0), st.integer(4), st.integer(5), genus, name % QLatin1Char(' ') % genus,
                {}};
            m.foldedName = st.text(6);
            m.genus = st.text(3);
            lines << std::move(m);
        }
        return lines;
    };
    const bool tagged = in == LookIn::Master ? masterGenusTag_ : myGenusTag_;
    const QVector<MatchLine> cultivars =
        read(QStringLiteral("cultivar"), QString(), tagged ? InGenus::AlongTag : InGenus::AmongItsRecords);
    const QVector<MatchLine> trade =
        read(QStringLiteral("subspecies"), QStringLiteral(" AND sspcode = 'T'"), InGenus::TestingRows);
    auto before = [](const MatchLine& a, const MatchLine& b) {
        return std::tie(a.foldedName, a.genus, a.recno) < std::tie(b.foldedName, b.genus, b.recno);
    };
    std::merge(cultivars.begin(), cultivars.end(), trade.begin(), trade.end(), std::back_inserter(out),
               before);
    if (out.size() > limit)
        out.resize(limit);
    for (MatchLine& m : out)
        m.genus = m.genus.trimmed();
    return out;
}

// ---------------------------------------------------------------- listings

QVector<FinderLine> PlantFinder::listGenus(LookIn in, qint64 genuscd, DisplayOrder order) const
{
    if (genuscd <= 0)
        return {};
    return list(in, QStringLiteral("p.genuscd = ?"), {genuscd}, order, Form::ByOrder, false, false, genuscd);
}

QVector<FinderLine> PlantFinder::listSpecies(LookIn in, qint64 genuscd, qint64 speciescd,
                                             DisplayOrder order) const
{
    return list(in, QStringLiteral("p.genuscd = ? AND p.speciescd = ?"), {genuscd, speciescd}, order,
                Form::ByOrder, true, false, genuscd);
}

QVector<FinderLine> PlantFinder::listPlant(LookIn in, qint64 recno) const
{
    return list(in, QStringLiteral("p.recno = ?"), {recno}, DisplayOrder::PlantName, Form::PlantName, true);
}

QVector<FinderLine> PlantFinder::listWithin(LookIn in, const QString& text, qint64 genuscd,
                                            DisplayOrder order) const
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return {};
    // The odd name alone when there is one; else the parts, each two blanks apart.
    const QString tested =
        QStringLiteral("(CASE WHEN trim(p.oddname) <> '' THEN p.oddname ELSE p.species || '  ' || "
                       "p.subspecies || '  ' || p.cultivar || '  ' || p.collector END)");
    // LIKE folds ASCII letters itself; other letters need the key folding on both sides.
    const bool ascii = text::isAscii(wanted);
    QString where = (ascii ? tested : QStringLiteral("mupper(") + tested + QLatin1Char(')')) +
                    QStringLiteral(" LIKE ? ESCAPE '\\'");
    QVariantList params{QLatin1Char('%') + text::escapeLike(ascii ? wanted : key(wanted)) + QLatin1Char('%')};
    if (genuscd > 0) {
        where = QStringLiteral("p.genuscd = ? AND ") + where;
        params.prepend(genuscd);
    }
    return list(in, where, params, order, Form::ByOrder, false, genuscd <= 0, std::max<qint64>(genuscd, 0));
}

QVector<FinderLine> PlantFinder::list(LookIn in, const QString& where, const QVariantList& params,
                                      DisplayOrder order, Form form, bool fullForm, bool scan,
                                      qint64 genuscd) const
{
    plantdata::NamePreferences prefs = prefs_;
    if (fullForm)
        prefs.pufullname = true;
    if (in == LookIn::Master && !masterOpen_)
        return {};
    const QString s = schema(in);
    // With the genus known, its marks and divisions are read first, so that
    // its plants are named while the rest are still being read; otherwise
    // those of every genus met are read once the plants are, once per table.
    // Filling then only reads, from any thread.
    plantdata::PlantNameLookups lookups(db_, plantdata::PlantNameLookups::Mode::OnDemand, s);
    const bool namedAsRead = genuscd > 0;
    if (namedAsRead)
        lookups.loadGenera({genuscd});
    // Walking the code index for its order would read every plant's row to
    // test it; as expressions the codes leave the order to a sort of the matches.
    const QString orderBy = scan ? QStringLiteral("+p.genuscd, +p.speciescd, p.recno")
                                 : QStringLiteral("p.genuscd, p.speciescd, p.recno");
    // The rows are kept as SQLite's bytes; their parts are made on the
    // naming thread, so stepping is all the calling thread does. With a
    // master the genus is read again, to group the plants for the comparison.
    db::RawQuery st(db_, QStringLiteral("SELECT %1%2 FROM %3plants p WHERE p.deleted = 0 AND %4 ORDER BY %5")
                             .arg(plantdata::plantListColumns(),
                                  masterOpen_ ? QStringLiteral(", p.genus") : QString(), prefixOf(s), where,
                                  orderBy));
    st.bindAll(params);
    std::vector<std::unique_ptr<Batch>> batches;
    size_t n = 0;
    std::vector<qint64> genera;
    // The plants by the key of their genus, as runs of a genus are read, and
    // how many each key has.
    QHash<QByteArray, int> groupOfKey;
    std::vector<size_t> groups;
    std::vector<int> groupOf;
    // The comparison with the other database. A genus of many plants listed
    // reads the other database's plants of that genus once and compares
    // each plant by the keys its naming made; the plants of a genus of few,
    // or of none, ask for their namesakes. In a listing of one genus the
    // genus of its first plant is read at once, so that its plants are
    // compared as they are named.
    std::optional<OtherGenus> firstGenus;
    std::vector<OtherGenus> others;
    std::vector<const OtherGenus*> otherOfGroup;

    const bool byCultivar = order == DisplayOrder::CultivarName && form == Form::ByOrder;
    plantdata::NameSwitches switches;
    switches.colour = true;
    switches.full = true;
    const plantdata::SubspeciesTypes& kinds = types(in);
    // Names, texts and keys of a batch, each plant on its own. Without a
    // master a line is whole here; with one it waits for its marker.
    // A row whose texts are all ASCII is named from its bytes; any other, or
    // every row when the trade marks are not ASCII, from its parts as strings.
    const bool asciiKeys = text::isAscii(prefs.tradebit1) && text::isAscii(prefs.tradebit2);
    auto name = [&](Batch& b) {
        PlantNameParts parts;
        plantdata::AsciiNameParts ascii;
        // Made in storage reused from plant to plant: the line is copied out
        // at its final size, the sort key only written into the order key.
        QString line;
        QString plixname;
        const auto nameRow = [&](Row& r, size_t i, const auto& p) {
            r.line.plantno = p.plantno;
            r.whole = !masterOpen_;
            if (masterOpen_) {
                // A plant of a genus the other database lacks needs no keys.
                if (firstGenus && b.ofFirstGenus[i] && firstGenus->empty()) {
                    setComparison(r.line, OtherGenus::none(in));
                    r.whole = true;
                } else {
                    OtherGenus::keysOf(p, b.compareKeys, r.compareAt);
                    if (firstGenus && b.ofFirstGenus[i]) {
                        setComparison(r.line,
                                      firstGenus->compare(in, b.compareKeys.constData(), r.compareAt));
                        r.whole = true;
                    }
                }
            }
            r.line.cultxname = cultivarTextOf(p);
            line.resize(0);
            if (byCultivar)
                line.append(r.line.cultxname).append(QLatin1String(" : "));
            plantdata::appendPlname(line, p, switches, prefs, kinds);
            if (r.whole)
                endWithMarker(line, r.line.marker);
            r.line.text = QStringView(line).toString();
        };
        b.rows.resize(b.raw.size());
        // About what a batch's keys take, so that they grow in place.
        b.orderKeys.reserve(qsizetype(kBatch) * 192);
        if (masterOpen_)
            b.compareKeys.reserve(qsizetype(kBatch) * 64);
        for (size_t i = 0; i < b.rows.size(); ++i) {
            Row& r = b.rows[i];
            r.line.recno = b.raw.recno(i);
            const qsizetype keyAt = b.orderKeys.size();
            if (asciiKeys && b.raw.asciiPartsOf(i, ascii)) {
                lookups.fill(ascii);
                nameRow(r, i, ascii);
                if (!byCultivar) {
                    const QLatin1String colour = text::trimmedAscii(ascii.colour);
                    plantdata::appendDisporderKey(b.orderKeys, ascii, text::trimmedAscii(ascii.collector),
                                                  QByteArrayView(colour.data(), colour.size()), prefs, kinds);
                }
            } else {
                b.raw.partsOf(i, parts);
                lookups.fill(parts);
                nameRow(r, i, parts);
                if (!byCultivar) {
                    plixname.resize(0);
                    plantdata::appendPlxname(plixname, parts, prefs, kinds);
                    plantdata::appendDisporderKey(b.orderKeys, plixname,
                                                  QStringView(parts.collector).trimmed(),
                                                  QStringView(parts.colour).trimmed());
                }
            }
            r.keyAt = quint32(keyAt);
            r.keySize = quint32(b.orderKeys.size() - keyAt);
        }
    };

    // The calling thread reads and hands each full batch over; a thread of
    // the finder's pool names the batches as they come, and the calling
    // thread helps once it has read (and read what the comparison needs).
    {
        BatchNamer namer(name);
        QByteArray genusAsRead;
        std::vector<char> genusKey;
        while (st.next()) {
            if (batches.empty() || batches.back()->raw.size() == kBatch) {
                if (namedAsRead && !batches.empty())
                    namer.publish(batches.back().get());
                batches.push_back(std::make_unique<Batch>());
                batches.back()->raw.reserve(kBatch);
            }
            const qint64 code = st.integer(1);
            if (genera.empty() || genera.back() != code)
                genera.push_back(code);
            if (masterOpen_) {
                const QByteArrayView genus = st.bytes(plantdata::plantListColumnCount());
                if (groupOf.empty() || genus != genusAsRead) {
                    genusAsRead = genus.toByteArray();
                    genusKey.clear();
                    appendKey(genusKey, genus);
                    const QByteArray k(genusKey.data(), qsizetype(genusKey.size()));
                    auto it = groupOfKey.constFind(k);
                    if (it == groupOfKey.cend()) {
                        it = groupOfKey.insert(k, int(groups.size()));
                        groups.push_back(0);
                    }
                    groupOf.push_back(*it);
                    if (n == 0 && namedAsRead && !k.isEmpty())
                        firstGenus.emplace(OtherGenus::read(db_, prefixOf(schema(otherThan(in))), k));
                } else {
                    groupOf.push_back(groupOf.back());
                }
                ++groups[size_t(groupOf.back())];
                batches.back()->ofFirstGenus.push_back(groupOf.back() == 0);
            }
            batches.back()->raw.append(st);
            ++n;
        }
        if (!namedAsRead) {
            std::sort(genera.begin(), genera.end());
            genera.erase(std::unique(genera.begin(), genera.end()), genera.end());
            lookups.loadGenera(genera);
        }
        for (size_t b = namedAsRead && !batches.empty() ? batches.size() - 1 : 0; b < batches.size(); ++b)
            namer.publish(batches[b].get());
        namer.finishReading();
        otherOfGroup.assign(groups.size(), nullptr);
        if (firstGenus)
            otherOfGroup[0] = &*firstGenus;
        others.reserve(groups.size());
        for (auto g = groupOfKey.cbegin(); g != groupOfKey.cend(); ++g) {
            if (!otherOfGroup[size_t(*g)] && !g.key().isEmpty() && groups[size_t(*g)] >= 8) {
                others.push_back(OtherGenus::read(db_, prefixOf(schema(otherThan(in))), g.key()));
                otherOfGroup[size_t(*g)] = &others.back();
            }
        }
        namer.nameTheRest();
    }

    std::vector<Row*> rowAt;
    rowAt.reserve(n);
    for (const auto& b : batches)
        for (Row& r : b->rows)
            rowAt.push_back(&r);
    const auto batchOf = [&](size_t i) -> Batch& { return *batches[i / kBatch]; };

    if (masterOpen_ && !(firstGenus && groups.size() == 1)) {
        // The plants of a genus of few, or of none, ask for their namesakes here.
        PlantNameParts parts;
        for (size_t i = 0; i < n; ++i) {
            if (otherOfGroup[size_t(groupOf[i])])
                continue;
            batchOf(i).raw.partsOf(i % kBatch, parts);
            setComparison(rowAt[i]->line, compare(in, identityOf(parts)));
        }
        // The rest by the keys their naming made; then every line takes its marker.
        db::forChunks(n, kChunk, [&](int, size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                Row& r = *rowAt[i];
                if (r.whole)
                    continue;
                if (const OtherGenus* other = otherOfGroup[size_t(groupOf[i])])
                    setComparison(r.line,
                                  other->compare(in, batchOf(i).compareKeys.constData(), r.compareAt));
                endWithMarker(r.line.text, r.line.marker);
            }
        });
    }

    // The order moves indices, not rows; rows of equal keys keep the read's order.
    std::vector<Place> places(n);
    for (size_t i = 0; i < n; ++i)
        places[i] = {0, byCultivar ? nullptr : batchOf(i).orderKeys.constData() + rowAt[i]->keyAt,
                     byCultivar ? 0 : rowAt[i]->keySize, quint32(i)};
    sortInParts(places, byCultivar, rowAt);
    // The lines move out on several threads too: each is a few strings.
    QVector<FinderLine> out;
    out.resize(qsizetype(n));
    FinderLine* const lines = out.data();
    db::forChunks(n, kPart, [&](int, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            lines[i] = std::move(rowAt[places[i].row]->line);
    });
    return out;
}

Comparison PlantFinder::compare(LookIn listed, const PlantIdentity& plant) const
{
    const QVector<Namesake> same =
        masterOpen_ ? plantdata::sameNameAndCollector(db_, schema(otherThan(listed)), plant)
                    : QVector<Namesake>();
    const Namesake* match = plantdata::samePlant(same, plant.colour);
    return verdict(listed, plant.colour.trimmed().isEmpty(), !same.isEmpty(),
                   match ? std::optional<qint64>(match->recno) : std::nullopt,
                   !same.isEmpty() && same.first().colour.isEmpty());
}

// ---------------------------------------------------------------- details

std::optional<PlantIdentity> PlantFinder::plantAt(LookIn in, qint64 recno) const
{
    const auto row = plantdata::firstRow(
        db_,
        QStringLiteral("SELECT * FROM %1plants WHERE recno = ? AND deleted = 0").arg(prefixOf(schema(in))),
        {recno});
    if (!row)
        return std::nullopt;
    return PlantIdentity::of(*row);
}

qint64 PlantFinder::plantnoAt(LookIn in, qint64 recno) const
{
    return db_
        .scalar(QStringLiteral("SELECT plantno FROM %1plants WHERE recno = ? AND deleted = 0")
                    .arg(prefixOf(schema(in))),
                {recno})
        .toLongLong();
}

std::optional<PlantFinder::Codes> PlantFinder::codesAt(LookIn in, qint64 recno) const
{
    auto st = db_.prepare(
        QStringLiteral("SELECT plantno, genuscd, speciescd FROM %1plants WHERE recno = ? AND deleted = 0")
            .arg(prefixOf(schema(in))));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return Codes{st.integer(0), st.integer(1), st.integer(2)};
}

QVector<DetailLine> PlantFinder::details(LookIn in, const FinderLine& line) const
{
    QVector<DetailLine> out;
    const QString s = schema(in);
    auto st =
        db_.prepare(QStringLiteral("SELECT %1, p.recno FROM %2plants p WHERE p.recno = ? AND p.deleted = 0")
                        .arg(plantdata::plantNameColumns(db_, s), prefixOf(s)));
    st.bind(1, line.recno);
    if (!st.next())
        return out;
    const PlantNameParts parts = plantdata::plantNamePartsAt(st);
    const QString where = in == LookIn::Master ? QStringLiteral("MA") : QStringLiteral("MY");
    const qint64 recno = line.recno;
    out << DetailLine{in == LookIn::Master ? QStringLiteral("MASTER DATABASE details")
                                           : QStringLiteral("MY DATABASE details"),
                      {},
                      0};
    out << DetailLine{plantdata::getPlname(parts, {}, prefs_, types(in)), where, recno};
    if (!parts.comname.trimmed().isEmpty())
        out << DetailLine{QStringLiteral("Common name: ") + parts.comname.trimmed(), where, recno};
    out << DetailLine{parts.colour.trimmed().isEmpty() ? QStringLiteral("Colour: Not defined")
                                                       : QStringLiteral("Colour: ") + cutColour(parts.colour),
                      where, recno};
    if (!parts.group.trimmed().isEmpty()) {
        auto type =
            db_.prepare(QStringLiteral("SELECT groupname FROM %1plantgrp WHERE \"group\" = ? AND deleted = 0 "
                                       "ORDER BY recno LIMIT 1")
                            .arg(prefixOf(s)));
        type.bind(1, parts.group.trimmed());
        if (type.next())
            out << DetailLine{QStringLiteral("Plant Type= ") + type.text(0).trimmed(), where, recno};
    }
    if (parts.agm)
        out << DetailLine{QStringLiteral("Has the RHS Award of Garden Merit"), where, recno};
    out << DetailLine{QString(60, QLatin1Char('=')), {}, 0};
    if (!masterOpen_)
        return out;

    const LookIn other = otherThan(in);
    const QString otherWhere = other == LookIn::Master ? QStringLiteral("MA") : QStringLiteral("MY");
    const QString heading =
        in == LookIn::Master ? QStringLiteral("IN MY DATABASE") : QStringLiteral("IN the MASTER DATABASE");
    if (line.present) {
        out << DetailLine{heading, {}, 0};
        out << DetailLine{in == LookIn::Master ? QStringLiteral("You already have this plant in MY database")
                                               : QStringLiteral("Same name, same colour in Master Database"),
                          otherWhere, line.otherRecno};
        return out;
    }
    const QVector<Namesake> same = plantdata::sameNameAndCollector(db_, schema(other), identityOf(parts));
    out << DetailLine{same.isEmpty() ? QStringLiteral("NOT ") + heading : heading, {}, 0};
    for (const Namesake& n : same) {
        QString t = QStringLiteral("P/No: ") % QString::number(n.plantno) % QStringLiteral(": ");
        if (plantdata::sameColour(n.colour, parts.colour))
            t += QStringLiteral("Same Name, Same Colour");
        else if (n.colour.isEmpty())
            t += QStringLiteral("Same Name, Colour Not defined");
        else
            t += QStringLiteral("Same name, Colour= ") + cutColour(n.colour);
        out << DetailLine{t, otherWhere, n.recno};
    }
    if (same.size() >= 2)
        out << DetailLine{QLatin1Char('(') % QString::number(same.size()) %
                              QStringLiteral(" with same Name in ") %
                              (other == LookIn::Master ? QStringLiteral("Master") : QStringLiteral("MY")) %
                              QStringLiteral(" database)"),
                          {},
                          0};
    return out;
}

qint64 PlantFinder::myPlantOf(const QVector<DetailLine>& details) const
{
    for (auto it = details.crbegin(); it != details.crend(); ++it)
        if (it->where == QLatin1String("MY") && it->recno > 0)
            return plantnoAt(LookIn::My, it->recno);
    return 0;
}

// ---------------------------------------------------------------- memory

FinderMemory readFinderMemory(const db::Database& db)
{
    FinderMemory m;
    const auto r = plantdata::readSetting(db, QLatin1String(kFinderSettingKey));
    if (!r)
        return m;
    if (r->n1 > 0)
        m.order = r->n1 == 2 ? DisplayOrder::CultivarName : DisplayOrder::PlantName;
    if (!r->c1.trimmed().isEmpty() && !r->c2.trimmed().isEmpty()) {
        m.shortname = r->c1.trimmed();
        m.serial = r->c2.trimmed();
    }
    return m;
}

void rememberFinder(const Session& s, DisplayOrder order, const std::optional<PickRow>& master)
{
    if (!writable(s))
        return;
    QVariantMap fields{{QStringLiteral("settingn1"), int(order)}};
    if (!master) {
        fields.insert(QStringLiteral("settingc1"), QString());
        fields.insert(QStringLiteral("settingc2"), QString());
    } else if (!master->key.toString().trimmed().isEmpty()) {
        fields.insert(QStringLiteral("settingc1"), master->text.trimmed());
        fields.insert(QStringLiteral("settingc2"), master->key.toString().trimmed());
    }
    plantdata::writeSetting(s.data(), QLatin1String(kFinderSettingKey), fields, false);
}

int mdbsRowOfOpenMaster(const Session& s, const volumes::DriveTable& drives)
{
    if (!s.hasData() || !s.hasSystem() || !s.puMasterOpen || !plantdata::masterAttached(s.data()))
        return -1;
    const QString attached =
        QFileInfo(s.data()
                      .scalar(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = ?"),
                              {plantdata::kMasterSchema})
                      .toString())
            .canonicalFilePath();
    for (const plantdata::KnownDatabase& k : plantdata::knownDatabases(s.system(), s.initno)) {
        if (!k.masterdb)
            continue;
        const auto reg = plantdata::registerRow(s.system(), k.dbno);
        if (!reg)
            continue;
        const plantdata::RegisteredPlace place =
            plantdata::locateRegistered(drives, reg->odrvletter, reg->vserialno, reg->folderpath);
        if (!place.exists ||
            QFileInfo(QDir(place.local).filePath(QString::fromLatin1(kDataFileName))).canonicalFilePath() !=
                attached)
            continue;
        for (int i = 0; i < s.mdbs.size(); ++i)
            if (key(s.mdbs[i].text) == key(reg->shortname) &&
                key(s.mdbs[i].key.toString()) == key(reg->vserialno))
                return i;
    }
    return -1;
}

// ---------------------------------------------------------------- Add NEW plant

NewPlantStart newPlantStart(const db::Database& db, const QString& genus, const QString& typedMark)
{
    NewPlantStart r;
    r.genus = genus.trimmed();
    r.hybridG = typedMark;
    if (r.genus.isEmpty())
        return r;
    auto st =
        db.prepare(QStringLiteral("SELECT genuscd, genus FROM plants WHERE upper_genus = ? AND deleted = 0 "
                                  "ORDER BY recno LIMIT 1"));
    st.bind(1, key(r.genus));
    if (!st.next())
        return r;
    const qint64 code = st.integer(0);
    const QString asHeld = st.text(1).trimmed();
    const auto row = plantdata::genusByCode(db, {}, code);
    if (!row) {
        r.error = QStringLiteral("ERROR: GENDATA record not found for this Genus");
        return r;
    }
    const QString mark = row->hybridg;
    if (!mark.isEmpty() && !typedMark.isEmpty() && mark != typedMark) {
        r.warning = QStringLiteral("This Genus exists: ") % mark % QLatin1Char(' ') % row->genus %
                    QStringLiteral(
                        "\n\nNote that there is a conflict with the Inter-Generic symbol you have entered");
        r.warningTitle = QStringLiteral("Warning");
    } else if (!mark.isEmpty() && typedMark.isEmpty()) {
        r.warning = QStringLiteral("This Genus exists: ") % mark % QLatin1Char(' ') % row->genus %
                    QStringLiteral("\n\nNote that this is an Inter-Generic Genus");
        r.warningTitle = QStringLiteral("Warning");
    } else if (mark.isEmpty() && !typedMark.isEmpty()) {
        r.warning = QStringLiteral("This Genus exists: ") % row->genus %
                    QStringLiteral("\n\nNote that it is NOT an Inter-Generic Genus");
        r.warningTitle = QStringLiteral("WARNING");
    }
    r.hybridG = mark;
    r.addingenus = false;
    r.genus = asHeld;
    r.genuscd = code;
    return r;
}

} // namespace mb::plantadd
