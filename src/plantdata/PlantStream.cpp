#include "plantdata/PlantStream.h"

#include "platform/db/Chunks.h"
#include "platform/db/Database.h"
#include "platform/db/InBatches.h"
#include "platform/db/RawQuery.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace mb::plantdata {

namespace {

// A quick first screen, then longer reads for idle moments: a read twice
// as long while the last one was quick, half as long after a long one, so
// that an idle slice stays short on a loaded machine and a long list is read
// in few statements; no longer than a few thousand rows, whose pages a cold
// file may take tens of milliseconds to read.
constexpr int kFirstBatch = 256;
constexpr int kMostBatch = 4096;
// While a reader waits (the first screen, a step or a search) reads grow no
// further: a filtered list would read far past the rows it needs.
constexpr int kWaitedBatch = 512;
constexpr auto kQuickRead = std::chrono::milliseconds(8);
constexpr auto kLongRead = std::chrono::milliseconds(25);
// Reading the whole order at once: fewer statements, more rows per thread.
constexpr int kWholeBatch = 16384;
// The sizes a new stream starts with (tests read every list in small parts).
int firstBatch = kFirstBatch;
int mostBatch = kMostBatch;
int wholeBatch = kWholeBatch;
// The plants of one rowsAt query: bound parameters per statement.
constexpr size_t kRowsPerRead = 200;
// The name index's key cut to this many units is still a lower bound of every
// key that begins with it.
constexpr int kBoundUnits = 100;

// A row whose place is known: all the order keeps of it.
struct Slot {
    qint64 plantno = 0;
    qint64 recno = 0;
};

// A read's rows and their keys, kept while any of its rows waits for its place.
struct KeyedRead {
    std::shared_ptr<const PlantListRows> rows;
    std::vector<QByteArray> keys; // the keys of each part of the read, one after another
    size_t unplaced = 0;
};

// A row read but not yet placed: what orders it.
struct Pending {
    QByteArrayView key;        // disporderKey, in its read's keys
    KeyedRead* read = nullptr; // the read it came in, kept until it is placed
    size_t row = 0;
    // Genus, species, subspecies and cultivar, folded only once a tie asks:
    // few keys tie, and folding every row cost more than its read.
    mutable std::unique_ptr<std::array<QString, 4>> folded; // one pointer: sorting moves rows
    Slot slot;

    const std::array<QString, 4>& foldedNames() const
    {
        if (!folded) {
            PlantNameParts p;
            read->rows->partsOf(row, p);
            folded = std::make_unique<std::array<QString, 4>>(
                std::array<QString, 4>{text::foldKey(p.genus), text::foldKey(p.species),
                                       text::foldKey(p.subspecies), text::foldKey(p.cultivar)});
        }
        return *folded;
    }
};

bool pendingLess(const Pending& a, const Pending& b)
{
    if (const int c = compareDisporderKeys(a.key, b.key))
        return c < 0;
    const auto& x = a.foldedNames();
    const auto& y = b.foldedNames();
    for (size_t i = 0; i < 4; ++i)
        if (const int c = x[i].compare(y[i]))
            return c < 0;
    return a.slot.recno < b.slot.recno;
}

// Sixteen bytes of a key from `from`, big-endian, padded with blanks: keys
// whose bytes before `from` are equal compare as their heads do, unless the
// heads are equal too.
std::array<quint64, 2> headOf(QByteArrayView key, size_t from)
{
    std::array<quint64, 2> head{0, 0};
    const auto* b = reinterpret_cast<const unsigned char*>(key.data());
    const auto size = size_t(key.size());
    if (from + 16 <= size) {
        std::memcpy(head.data(), b + from, 16);
        head[0] = qFromBigEndian(head[0]);
        head[1] = qFromBigEndian(head[1]);
        return head;
    }
    for (size_t i = 0; i < 16; ++i)
        head[i / 8] = (head[i / 8] << 8) | (from + i < size ? b[from + i] : quint8(' '));
    return head;
}

struct SortEntry {
    quint32 group; // the first row of its group
    quint32 at;
    std::array<quint64, 2> head;
};

// Keys whose bytes before `from` are equal, compared as padded with blanks.
int compareFrom(QByteArrayView a, QByteArrayView b, size_t from)
{
    const auto na = size_t(a.size());
    const auto nb = size_t(b.size());
    const size_t n = std::min(na, nb);
    if (n > from)
        if (const int c = std::memcmp(a.data() + from, b.data() + from, n - from))
            return c;
    const QByteArrayView longer = na > nb ? a : b;
    for (size_t i = std::max(n, from); i < size_t(longer.size()); ++i)
        if (longer[qsizetype(i)] != ' ')
            return (quint8(longer[qsizetype(i)]) > quint8(' ')) == (na > nb) ? 1 : -1;
    return 0;
}

// Sorts the entries of rows whose keys are equal before byte `from`: by the
// heads of their keys there, then by the bytes after the heads, then by the
// rest of pendingLess.
void sortFrom(std::vector<SortEntry>::iterator begin, std::vector<SortEntry>::iterator end, size_t from,
              const std::vector<Pending>& rows)
{
    for (auto e = begin; e != end; ++e)
        e->head = headOf(rows[e->at].key, from);
    std::sort(begin, end, [&rows, from](const SortEntry& x, const SortEntry& y) {
        if (x.head[0] != y.head[0])
            return x.head[0] < y.head[0];
        if (x.head[1] != y.head[1])
            return x.head[1] < y.head[1];
        const Pending& a = rows[x.at];
        const Pending& b = rows[y.at];
        if (const int c = compareFrom(a.key, b.key, from + 16))
            return c < 0;
        return pendingLess(a, b);
    });
}

// Sorts the groups of rows [begin, end) into `sorted`: each group on its
// keys' bytes past those they all share, sixteen at a time.
void sortGroups(std::vector<Pending>& rows, const std::vector<quint32>& groupOf, size_t begin, size_t end,
                std::vector<SortEntry>& entries, std::vector<Pending>& sorted)
{
    for (size_t first = begin; first < end;) {
        const quint32 group = groupOf[rows[first].row];
        size_t last = first + 1;
        while (last < end && groupOf[rows[last].row] == group)
            ++last;
        const QByteArrayView a = rows[first].key;
        size_t shared = size_t(a.size());
        for (size_t k = first + 1; k < last && shared > 0; ++k)
            shared = sharedKeyBytes(a, rows[k].key, shared);
        for (size_t k = first; k < last; ++k)
            entries[k] = {quint32(first), quint32(k), {}};
        sortFrom(entries.begin() + qsizetype(first), entries.begin() + qsizetype(last), shared, rows);
        first = last;
    }
    for (size_t k = begin; k < end; ++k)
        sorted[k] = std::move(rows[entries[k].at]);
}

// Rows of one read sorted. A read's rows come group by group (one name key
// each), and the keys of a group mostly begin alike: the groups are sorted
// on a few threads, whole groups to each, and kept in their reading order
// when each one's last row sorts before the next one's first (else the read
// is sorted whole, which pendingLess, a total order, makes the same).
void sortRead(std::vector<Pending>& rows, const std::vector<quint32>& groupOf)
{
    const size_t n = rows.size();
    std::vector<size_t> starts; // of each group
    for (size_t k = 0; k < n; ++k)
        if (k == 0 || groupOf[rows[k].row] != groupOf[rows[k - 1].row])
            starts.push_back(k);
    // Ranges of whole groups of about equal rows.
    const size_t parts = std::clamp<size_t>(n / 256, 1, 8);
    std::vector<size_t> cuts{0};
    for (size_t part = 1; part < parts; ++part) {
        const auto at = std::lower_bound(starts.begin(), starts.end(), part * n / parts);
        if (at != starts.end() && *at > cuts.back())
            cuts.push_back(*at);
    }
    cuts.push_back(n);
    std::vector<SortEntry> entries(n);
    std::vector<Pending> sorted(n);
    db::forChunks(cuts.size() - 1, 1, [&](int, size_t first, size_t last) {
        for (size_t r = first; r < last; ++r)
            sortGroups(rows, groupOf, cuts[r], cuts[r + 1], entries, sorted);
    });
    for (size_t k = 1; k < n; ++k)
        if (entries[k].group != entries[k - 1].group && !pendingLess(sorted[k - 1], sorted[k])) {
            std::sort(sorted.begin(), sorted.end(), pendingLess);
            break;
        }
    rows.swap(sorted);
}

// True when the key, padded with blanks, is below `bound` within the bound's
// length: then it sorts before every key whose first bytes are >= the bound.
bool belowBound(QByteArrayView key, QByteArrayView bound)
{
    for (qsizetype i = 0; i < bound.size(); ++i) {
        const auto k = quint8(i < key.size() ? key[i] : ' ');
        const auto b = quint8(bound[i]);
        if (k != b)
            return k < b;
    }
    return false;
}

// The lower bound of the keys of plants whose name key is >= `upperGenus` in
// SQLite's byte order. A plant's key begins with its upper-case genus, which
// begins with the name key; cut before any unit where UTF-16 order and code
// point order part, the cut key is below them in both.
QByteArray boundOf(QByteArrayView upperGenus)
{
    const QString units = QString::fromUtf8(upperGenus);
    qsizetype n = 0;
    while (n < units.size() && n < kBoundUnits && units.at(n).unicode() < 0xD800)
        ++n;
    QByteArray bound;
    appendKeyUnits(bound, QStringView(units).first(n));
    return bound;
}

// Rows read along the name index: their name keys, one per group.
struct Read {
    std::shared_ptr<PlantListRows> rows = std::make_shared<PlantListRows>();
    std::vector<QByteArray> groups;
    std::vector<quint32> groupOf; // per row
    size_t size() const { return rows->size(); }
    const QByteArray& groupAt(size_t i) const { return groups[groupOf[i]]; }
    // Drops the rows from `n` on.
    void truncate(size_t n)
    {
        rows->truncate(n);
        groupOf.resize(rows->size());
    }
};

} // namespace

struct PlantStream::Impl {
    const Session* session = nullptr;
    quint64 serial = 0;
    PlantListQuery query;
    NamePreferences prefs;
    SubspeciesTypes types;
    bool letter = false;
    QString low, high, firstChar; // a letter's range and its first character as typed
    bool genusList = false;
    QString genusKey; // the genus list's name key
    PlantListBuild test;

    int counted = -1;    // the rows counted by the first idle part; -1 before (or with a test)
    int upFrontRows = 0; // a letter's plants named by their common name
    std::vector<Slot> order;
    std::vector<Pending> pending;                       // sorted
    std::vector<std::unique_ptr<KeyedRead>> keyedReads; // the reads of the pending rows
    // Records read at open: skipped by the reads along the index should
    // another program fill their stale keys meanwhile.
    QSet<qint64> upFront;
    std::optional<QByteArray> last; // name key of the last group read
    bool readingDone = false;
    bool complete = false;
    int batch = plantdata::firstBatch;
    int mostBatch = plantdata::mostBatch;
    int wholeBatch = plantdata::wholeBatch;
    // A group longer than a batch: its plant numbers in the name index's
    // order, its rows read a range of them at a time.
    QByteArray longGroup;
    std::vector<qint64> groupPlantnos;
    size_t groupNext = 0;
    int watch = 0;
    bool paced = true;              // reads sized by their time (not for a genus or the whole order at once)
    std::function<bool()> idleWork; // until it gives false

    std::unique_ptr<PlantNameLookups> lookups;
    QSet<qint64> generaLoaded;

    bool alive() const { return session->hasData() && session->data().serial() == serial; }
    const db::Database& db() const { return session->data(); }

    QString selectRows(const QString& where, bool limited) const
    {
        return QStringLiteral("SELECT ") % plantListColumns() %
               QStringLiteral(", p.upper_genus FROM plants p") % QStringLiteral(" WHERE p.deleted = 0 AND ") %
               where % (limited ? QStringLiteral(" ORDER BY p.upper_genus LIMIT ?") : QString());
    }

    // Adds the query's rows to `into`, grouped by their name key.
    void readRows(const QString& sql, const QVariantList& params, Read& into) const
    {
        db::RawQuery st(db(), sql);
        st.bindAll(params);
        const int column = plantListColumnCount();
        while (st.next()) {
            into.rows->append(st);
            const QByteArrayView genus = st.bytes(column);
            if (into.groups.empty() || QByteArrayView(into.groups.back()) != genus ||
                genus.isNull() != into.groups.back().isNull())
                into.groups.push_back(genus.isNull() ? QByteArray() : genus.toByteArray());
            into.groupOf.push_back(quint32(into.groups.size() - 1));
        }
    }

    // The genera of these plants known to the look-ups.
    void loadGenera(const std::vector<qint64>& genuscds)
    {
        if (!lookups)
            lookups = std::make_unique<PlantNameLookups>(db(), PlantNameLookups::Mode::OnDemand);
        std::vector<qint64> genera;
        for (const qint64 g : genuscds)
            if (!generaLoaded.contains(g)) {
                generaLoaded.insert(g);
                genera.push_back(g);
            }
        std::sort(genera.begin(), genera.end());
        if (!genera.empty())
            lookups->loadGenera(genera);
    }

    // The rows of `kept` the test passes, asked in reading order.
    void applyTest(const PlantListRows& rows, std::vector<size_t>& kept)
    {
        std::vector<qint64> plantnos;
        plantnos.reserve(kept.size());
        for (const size_t i : kept)
            plantnos.push_back(rows.plantno(i));
        if (test.beforeAccept)
            test.beforeAccept(plantnos);
        PlantNameParts p;
        if (test.acceptWithLookups) {
            std::vector<qint64> genera;
            for (const size_t i : kept) {
                rows.partsOf(i, p);
                genera.push_back(p.genuscd);
            }
            loadGenera(genera);
        }
        QHash<qint64, quint8> kinds;
        if (test.acceptKinds) {
            std::sort(plantnos.begin(), plantnos.end());
            plantnos.erase(std::unique(plantnos.begin(), plantnos.end()), plantnos.end());
            kinds = kindsOf(plantnos);
        }
        size_t n = 0;
        for (const size_t i : kept) {
            rows.partsOf(i, p);
            if (test.acceptWithLookups)
                lookups->fill(p);
            if (test.accept(p, kinds.value(rows.plantno(i))))
                kept[n++] = i;
        }
        kept.resize(n);
    }

    void addPending(const Read& read)
    {
        const PlantListRows& rows = *read.rows;
        std::vector<size_t> kept;
        kept.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            if (upFront.isEmpty() || !upFront.contains(rows.recno(i)))
                kept.push_back(i);
        if (test.accept && !kept.empty())
            applyTest(rows, kept);
        const size_t n = kept.size();
        if (n == 0)
            return;
        auto keyed = std::make_unique<KeyedRead>();
        keyed->rows = read.rows;
        // Each row's key alone, a part of the read on each thread, each
        // part's keys in bytes of its own, so the threads cannot change the result.
        const size_t parts = std::clamp<size_t>(n / 256, 1, 8);
        const size_t per = (n + parts - 1) / parts;
        keyed->keys.resize(parts);
        std::vector<quint32> ends(n);
        db::forChunks(parts, 1, [&](int, size_t firstPart, size_t endPart) {
            PlantOrderRow row;
            PlantNameParts p;
            for (size_t part = firstPart; part < endPart; ++part) {
                QByteArray& bytes = keyed->keys[part];
                const size_t end = std::min(n, (part + 1) * per);
                bytes.reserve(qsizetype((end - part * per) * 160));
                for (size_t k = part * per; k < end; ++k) {
                    rows.appendKeyOf(kept[k], bytes, genusList, prefs, types, p, row);
                    ends[k] = quint32(bytes.size());
                }
            }
        });
        std::vector<Pending> batch(n);
        for (size_t k = 0; k < n; ++k) {
            const QByteArray& bytes = keyed->keys[k / per];
            const quint32 begin = k % per ? ends[k - 1] : 0;
            Pending& p = batch[k];
            p.key = QByteArrayView(bytes.constData() + begin, qsizetype(ends[k] - begin));
            p.read = keyed.get();
            p.row = kept[k];
            p.slot = {rows.plantno(kept[k]), rows.recno(kept[k])};
        }
        keyed->unplaced = n;
        keyedReads.push_back(std::move(keyed));
        sortRead(batch, read.groupOf);
        if (pending.empty()) {
            pending.swap(batch);
            return;
        }
        const auto middle = qsizetype(pending.size());
        pending.insert(pending.end(), std::make_move_iterator(batch.begin()),
                       std::make_move_iterator(batch.end()));
        std::inplace_merge(pending.begin(), pending.begin() + middle, pending.end(), pendingLess);
    }

    // Places the rows below `bound`, or every row once nothing is left to read.
    void place(const std::optional<QByteArray>& bound)
    {
        // The rows are in key order, so those below the bound come first.
        const auto end =
            bound ? std::partition_point(pending.begin(), pending.end(),
                                         [&](const Pending& p) { return belowBound(p.key, *bound); })
                  : pending.end();
        for (auto it = pending.begin(); it != end; ++it) {
            order.push_back(it->slot);
            --it->read->unplaced;
        }
        pending.erase(pending.begin(), end);
        std::erase_if(keyedReads, [](const std::unique_ptr<KeyedRead>& r) { return r->unplaced == 0; });
        if (readingDone && pending.empty())
            finish();
    }

    void finish()
    {
        complete = true;
        std::vector<Pending>().swap(pending);
        keyedReads.clear();
        upFront = QSet<qint64>();
        order.shrink_to_fit();
        if (watch && alive())
            db().removeWriteWatch(watch);
        watch = 0;
    }

    // The condition of the plants read along the name index after `last`.
    QString rangeAfter(QVariantList& params) const
    {
        QString where;
        if (genusList) {
            params << genusKey;
            return QStringLiteral("p.upper_genus = ?");
        }
        if (last) {
            where = QStringLiteral("p.upper_genus > ?");
            params << QString::fromUtf8(*last);
        } else if (letter) {
            where = QStringLiteral("p.upper_genus >= ?");
            params << low;
        } else {
            where = QStringLiteral("p.upper_genus >= '!'");
        }
        if (letter) {
            where += QStringLiteral(" AND p.upper_genus < ? AND substr(p.genus, 1, 1) = ?");
            params << high << firstChar;
        }
        return where;
    }

    // The next group's name key; none when the range is read.
    std::optional<QByteArray> nextGroupAfter(const QByteArray& upperGenus) const
    {
        if (genusList)
            return std::nullopt;
        QVariantList params{QString::fromUtf8(upperGenus)};
        QString where = QStringLiteral("p.upper_genus > ?");
        if (letter) {
            where += QStringLiteral(" AND p.upper_genus < ?");
            params << high;
        }
        db::RawQuery st(db(), QStringLiteral("SELECT p.upper_genus FROM plants p WHERE p.deleted = 0 AND ") %
                                  where % QStringLiteral(" ORDER BY p.upper_genus LIMIT 1"));
        st.bindAll(params);
        if (!st.next())
            return std::nullopt;
        return st.bytes(0).toByteArray();
    }

    // The condition of the plants of one group.
    QString groupWhere(const QByteArray& upperGenus, QVariantList& params) const
    {
        params << QString::fromUtf8(upperGenus);
        if (!letter)
            return QStringLiteral("p.upper_genus = ?");
        params << firstChar;
        return QStringLiteral("p.upper_genus = ? AND substr(p.genus, 1, 1) = ?");
    }

    // The next batch of a long group; once it is read, places what it allows.
    bool readGroupPart()
    {
        const size_t n = groupPlantnos.size();
        size_t end = std::min(n, groupNext + size_t(batch));
        while (end < n && groupPlantnos[end] == groupPlantnos[end - 1])
            ++end;
        // The first range takes the plants without a number, the last one
        // any written since: nothing of the group falls between ranges.
        QVariantList params;
        QString where = groupWhere(longGroup, params);
        if (groupNext > 0) {
            where += QStringLiteral(" AND p.plantno >= ?");
            params << groupPlantnos[groupNext];
        }
        if (end < n) {
            where += groupNext > 0 ? QStringLiteral(" AND p.plantno <= ?")
                                   : QStringLiteral(" AND (p.plantno IS NULL OR p.plantno <= ?)");
            params << groupPlantnos[end - 1];
        }
        Read rows;
        readRows(selectRows(where, false), params, rows);
        groupNext = end;
        addPending(rows);
        if (groupNext < n)
            return true;
        std::vector<qint64>().swap(groupPlantnos);
        groupNext = 0;
        last = longGroup;
        const std::optional<QByteArray> bound = nextGroupAfter(longGroup);
        readingDone = !bound;
        place(bound ? std::optional<QByteArray>(boundOf(*bound)) : std::nullopt);
        return !complete;
    }

    // Reads the next part and sizes the one after by the time it took; an
    // idle part may grow longer than one a reader waits for.
    bool step(bool idle = false)
    {
        const auto started = std::chrono::steady_clock::now();
        const bool more = readPart();
        if (paced) {
            const auto took = std::chrono::steady_clock::now() - started;
            if (took < kQuickRead)
                batch = std::max(batch,
                                 std::min(batch * 2, idle ? mostBatch : std::min(mostBatch, kWaitedBatch)));
            else if (took > kLongRead)
                batch = std::max(batch / 2, std::min(kFirstBatch, mostBatch));
        }
        return more;
    }

    // Reads whole groups of the name index and places what they allow.
    bool readPart()
    {
        if (complete || !alive())
            return false;
        if (readingDone) {
            place(std::nullopt);
            return !complete;
        }
        if (!groupPlantnos.empty())
            return readGroupPart();
        QVariantList params;
        const QString where = rangeAfter(params);
        params << batch;
        Read rows;
        rows.rows->reserve(size_t(batch));
        readRows(selectRows(where, true), params, rows);
        std::optional<QByteArray> bound;
        if (int(rows.size()) < batch) {
            readingDone = true;
        } else {
            const QByteArray lastGroup = rows.groups.back();
            if (rows.groups.size() == 1) {
                // One group fills the batch: its plant numbers first, from
                // the name index alone, then its rows a range of them at a
                // time, so no call waits for a long group whole.
                QVariantList groupParams;
                const QString group = groupWhere(lastGroup, groupParams);
                db::RawQuery st(db(),
                                QStringLiteral("SELECT p.plantno FROM plants p WHERE p.deleted = 0 AND ") %
                                    group % QStringLiteral(" AND p.plantno IS NOT NULL ORDER BY p.plantno"));
                st.bindAll(groupParams);
                bool integers = true;
                while (integers && st.next()) {
                    integers = sqlite3_column_type(st.handle(), 0) == SQLITE_INTEGER;
                    groupPlantnos.push_back(st.integer(0));
                }
                // Numbers another program wrote as text cannot bound a range:
                // such a group is read in one.
                if (!integers)
                    groupPlantnos.clear();
                longGroup = lastGroup;
                groupNext = 0;
                return readGroupPart();
            } else {
                // The last group may go on past the batch: it is read next time.
                size_t n = rows.size();
                while (rows.groupOf[n - 1] == rows.groups.size() - 1)
                    --n;
                rows.truncate(n);
                last = rows.groupAt(n - 1);
                bound = lastGroup;
            }
        }
        addPending(rows);
        place(bound ? std::optional<QByteArray>(boundOf(*bound)) : std::nullopt);
        return !complete;
    }

    void readUpFront()
    {
        Read rows;
        auto take = [&](const QString& where, const QVariantList& params) {
            readRows(selectRows(where, false), params, rows);
        };
        if (genusList)
            return;
        if (letter) {
            // The plants named by their common name: no index of names places them.
            // Found by their empty name key (or a stale one) in the name index,
            // which holds the common name too: not by the common names of the
            // letter, whose rows would each be read from the table.
            for (const char* key : {"p.upper_genus = ''", "p.upper_genus IS NULL"})
                take(QLatin1String(key) %
                         QStringLiteral(" AND p.genus = '' AND p.upper_comname >= ? AND p.upper_comname < ? "
                                        "AND substr(p.comname, 1, 1) = ?"),
                     {low, high, firstChar});
        } else {
            // Keys another program left stale, and empty or blank genera: the
            // key drops every trailing blank of any kind, so a blank genus,
            // keyed by its common name, has an empty key.
            take(QStringLiteral("p.upper_genus IS NULL"), {});
            take(QStringLiteral("p.upper_genus < '!'"), {});
        }
        addPending(rows);
        upFrontRows = int(pending.size());
        if (!letter)
            for (size_t i = 0; i < rows.size(); ++i)
                upFront.insert(rows.rows->recno(i));
    }

    // After the first screen: a letter's count reads its whole range.
    void count()
    {
        if (genusList) {
            counted = int(db().scalar(QStringLiteral("SELECT count(*) FROM plants p WHERE p.deleted = 0 AND "
                                                     "p.upper_genus = ?"),
                                      {genusKey})
                              .toLongLong());
        } else if (letter) {
            counted = int(db().scalar(QStringLiteral("SELECT count(*) FROM plants p WHERE p.deleted = 0 AND "
                                                     "p.upper_genus >= ? AND p.upper_genus < ? AND "
                                                     "substr(p.genus, 1, 1) = ?"),
                                      {low, high, firstChar})
                              .toLongLong()) +
                      upFrontRows;
        } else {
            counted = int(db().liveRows(QStringLiteral("plants")));
        }
        order.reserve(size_t(counted));
    }

    void orderTo(int row)
    {
        while (int(order.size()) <= row && step()) {
        }
    }

    // One part of the idle work; false once there is none.
    bool idleWorkPart()
    {
        if (!idleWork || !alive())
            return false;
        if (!idleWork())
            idleWork = nullptr;
        return true;
    }

    void orderAll()
    {
        while (idleWorkPart()) {
        }
        const int most = mostBatch;
        const bool wasPaced = paced;
        mostBatch = batch = std::max(batch, wholeBatch);
        paced = false;
        while (step()) {
        }
        mostBatch = most;
        paced = wasPaced;
    }

    QHash<qint64, quint8> kindsOf(const std::vector<qint64>& plantnos) const
    {
        return photoKindsOf(db(), plantnos);
    }

    // The plants of these records as they are now, by record.
    QHash<qint64, PlantNameParts> readByRecord(const std::vector<qint64>& recnos)
    {
        QHash<qint64, PlantNameParts> out;
        db::inBatches(recnos, {}, kRowsPerRead, [&](const QString& marks, const QVariantList& params) {
            db::RawQuery st(db(), QStringLiteral("SELECT ") % plantListColumns() %
                                      QStringLiteral(" FROM plants p WHERE p.recno IN (") % marks %
                                      QLatin1Char(')'));
            st.bindAll(params);
            PlantNameParts p;
            while (st.next()) {
                const qint64 recno = readPlantListRow(st, p);
                out.insert(recno, p);
            }
        });
        return out;
    }
};

QHash<qint64, quint8> photoKindsOf(const db::Database& db, const std::vector<qint64>& plantnos)
{
    QHash<qint64, quint8> out;
    db::inBatches(plantnos, {}, kRowsPerRead, [&](const QString& marks, const QVariantList& params) {
        db::RawQuery st(db, QStringLiteral("SELECT pp.plantno, CASE h.oleflag WHEN 'L' THEN 1 ELSE 2 END "
                                           "FROM plantpic pp JOIN picheads h ON h.picno = pp.picno "
                                           "AND h.deleted = 0 AND h.oleflag IN ('L', 'W') "
                                           "WHERE pp.deleted = 0 AND pp.plantno IN (") %
                                marks % QLatin1Char(')'));
        st.bindAll(params);
        while (st.next())
            out[st.integer(0)] |= quint8(st.integer(1));
    });
    return out;
}

PlantStream::PlantStream(std::unique_ptr<Impl> d) : d_(std::move(d)) {}

PlantStream::~PlantStream()
{
    if (d_->watch && d_->alive())
        d_->db().removeWriteWatch(d_->watch);
}

std::unique_ptr<PlantStream> PlantStream::open(const Session& s, const PlantListQuery& query,
                                               const NamePreferences& prefs, const SubspeciesTypes& types,
                                               const PlantListBuild& test)
{
    auto d = std::make_unique<Impl>();
    d->session = &s;
    d->serial = s.data().serial();
    d->query = query;
    d->prefs = prefs;
    d->types = types;
    d->test = test;
    d->letter = query.kind == PlantListQuery::Kind::Letter;
    d->genusList = query.kind == PlantListQuery::Kind::Genus;
    if (d->letter) {
        d->low = QString(query.letter).toUpper();
        d->high = text::prefixUpperBound(d->low);
        d->firstChar = QString(query.letter);
    }
    if (d->genusList) {
        // The genus as the whole build finds it: the name key of its first
        // plant by species; a stale (NULL) key finds no plant.
        db::RawQuery st(s.data(), QStringLiteral("SELECT x.upper_genus FROM plants x WHERE x.genuscd = ? "
                                                 "AND x.deleted = 0 ORDER BY x.speciescd, x.recno LIMIT 1"));
        st.bindAll({query.genuscd});
        if (st.next() && !st.bytes(0).isNull()) {
            d->genusKey = QString::fromUtf8(st.bytes(0));
            // A genus is placed only once it is read whole: in one read, as the whole build reads it.
            d->batch = d->mostBatch = d->wholeBatch;
            d->paced = false;
        } else {
            d->readingDone = true;
            d->finish();
            return std::unique_ptr<PlantStream>(new PlantStream(std::move(d)));
        }
    }
    d->readUpFront();
    // The order stays that of this moment: before this program writes, the rest is read.
    Impl* const impl = d.get();
    d->watch = s.data().addWriteWatch([impl] { impl->orderAll(); });
    return std::unique_ptr<PlantStream>(new PlantStream(std::move(d)));
}

void PlantStream::setNewBatchSizes(int first, int most)
{
    firstBatch = first > 0 ? first : kFirstBatch;
    mostBatch = first > 0 ? std::max(most, firstBatch) : kMostBatch;
    wholeBatch = first > 0 ? mostBatch : kWholeBatch;
}

void PlantStream::setBatchSizes(int first, int most)
{
    d_->batch = std::max(first, 1);
    d_->mostBatch = std::max(most, d_->batch);
    d_->wholeBatch = d_->mostBatch;
}

int PlantStream::size() const
{
    return d_->complete ? int(d_->order.size()) : std::max(d_->counted, int(d_->order.size()));
}

int PlantStream::ordered() const
{
    return int(d_->order.size());
}

bool PlantStream::complete() const
{
    return d_->complete;
}

void PlantStream::orderTo(int row)
{
    d_->orderTo(row);
}

bool PlantStream::orderSome()
{
    // The count waits for the first idle moment: it reads the whole range.
    if (d_->counted < 0 && !d_->test.accept && !d_->complete && d_->alive()) {
        d_->count();
        return true;
    }
    if (!d_->complete && d_->idleWorkPart())
        return true;
    return d_->step(true);
}

void PlantStream::setIdleWork(std::function<bool()> work)
{
    d_->idleWork = std::move(work);
}

void PlantStream::orderAll()
{
    d_->orderAll();
}

qint64 PlantStream::plantnoAt(int row)
{
    if (row < 0)
        return 0;
    d_->orderTo(row);
    return row < int(d_->order.size()) ? d_->order[size_t(row)].plantno : 0;
}

qint64 PlantStream::recnoAt(int row)
{
    if (row < 0)
        return 0;
    d_->orderTo(row);
    return row < int(d_->order.size()) ? d_->order[size_t(row)].recno : 0;
}

QVector<PlantOrderRow> PlantStream::rowsAt(int first, int count)
{
    if (count > 0)
        d_->orderTo(std::max(first, 0) + count - 1);
    const int begin = std::clamp(first, 0, size());
    const int end = std::clamp(first + std::max(count, 0), begin, size());
    QVector<PlantOrderRow> out(end - begin);
    const int known = std::min(end, int(d_->order.size()));
    if (known <= begin)
        return out;

    std::vector<qint64> recnos, plantnos;
    for (int i = begin; i < known; ++i) {
        recnos.push_back(d_->order[size_t(i)].recno);
        plantnos.push_back(d_->order[size_t(i)].plantno);
    }
    std::sort(plantnos.begin(), plantnos.end());
    plantnos.erase(std::unique(plantnos.begin(), plantnos.end()), plantnos.end());
    const bool alive = d_->alive();
    const QHash<qint64, PlantNameParts> plants =
        alive ? d_->readByRecord(recnos) : QHash<qint64, PlantNameParts>();
    const QHash<qint64, quint8> kinds =
        alive && d_->query.photoKinds ? d_->kindsOf(plantnos) : QHash<qint64, quint8>();
    if (!plants.isEmpty()) {
        std::vector<qint64> genera;
        for (const PlantNameParts& p : plants)
            genera.push_back(p.genuscd);
        d_->loadGenera(genera);
    }
    for (int i = begin; i < known; ++i) {
        const Slot& slot = d_->order[size_t(i)];
        PlantOrderRow& row = out[i - begin];
        const int rowKinds = kinds.value(slot.plantno);
        const auto it = plants.constFind(slot.recno);
        if (it != plants.cend()) {
            PlantNameParts p = *it;
            d_->lookups->fill(p);
            row = plantListRow(p, slot.recno, rowKinds, d_->query, d_->prefs, d_->types);
        }
        // The plant as it was ordered, even if it has gone since.
        row.plantno = slot.plantno;
        row.recnum = slot.recno;
        row.lhaslpics = (rowKinds & 1) != 0;
        row.lhaswpics = (rowKinds & 2) != 0;
    }
    return out;
}

int PlantStream::rowOfPlant(qint64 plantno)
{
    size_t from = 0;
    for (;;) {
        for (size_t i = from; i < d_->order.size(); ++i)
            if (d_->order[i].plantno == plantno)
                return int(i);
        from = d_->order.size();
        if (d_->complete || !d_->alive())
            return -1;
        d_->step();
    }
}

} // namespace mb::plantdata
