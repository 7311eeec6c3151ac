/*
 * Turns a typed prefix into the rows of the match list, and a picked row's record number into the
 * codes it stands for. The genus look-up and the record look-ups run one statement and are done.
 * SpeciesMatches reads pages on demand: last_ remembers the place on the index, held_ keeps rows
 * whose final position is not yet known, seen_ drops repeated texts and ready_ feeds next().
 * CommonNameMatches reads every match in its constructor and puts off only the sorting. An empty
 * key yields no rows, and keys must already be trimmed and upper-cased, since they are compared
 * with the upper-case columns.
 */
#include "plantdata/MatchLookup.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>

namespace mb {

MatchRows lookupGenera(const db::Database& db, const QString& key)
{
    MatchRows rows;
    if (key.isEmpty())
        return rows;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, genus FROM gendata WHERE upper_genus >= ? AND "
                                  "upper_genus < ? AND deleted = 0 ORDER BY upper_genus, recno"));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    QSet<QString> seen;
    while (st.next()) {
        const QString name = st.text(1).trimmed();
        // Names are compared trimmed but case-sensitively. Rows arrive by key, then record, so of
        // two "Rosa" rows under one key with records 5 and 9 only 5 is listed.
        if (seen.contains(name))
            continue;
        seen.insert(name);
        rows.append(MatchRow{name, st.integer(0), name});
    }
    return rows;
}

SpeciesMatches::SpeciesMatches(const db::Database& db, QString key, MatchSource source, SpeciesOrder order,
                               qint64 wholeRead)
    : db_(db), key_(std::move(key)), upper_(text::prefixUpperBound(key_)),
      prefix_(matchdetail::prefixOf(source)), order_(order)
{
    if (key_.isEmpty()) {
        done_ = true;
        return;
    }
    if (order_ == SpeciesOrder::BySpecies)
        return;
    // The index alone counts the prefix; a short one costs less read whole.
    const qint64 found =
        db_.scalar(QStringLiteral(
                       "SELECT count(*) FROM %1specdata WHERE upper_species >= ? AND upper_species < ?")
                       .arg(prefix_),
                   {key_, upper_})
            .toLongLong();
    // lookupSpecies has already dropped repeated texts, so its rows bypass keep(). The count is
    // never below 0, so a negative wholeRead forces paging.
    if (found <= wholeRead) {
        ready_.assign(lookupSpecies(db_, key_, source, order_));
        done_ = true;
    }
}

MatchRows SpeciesMatches::next(int count)
{
    // One page may add nothing to ready_, because its rows are repeats or must wait in held_, so
    // reading goes on until enough rows are ready or the index is used up.
    while (!done_ && ready_.size() < count) {
        if (order_ == SpeciesOrder::BySpecies)
            readSpeciesPage(std::max(count, 64));
        else
            readGenusPage(count);
    }
    return ready_.take(count);
}

// The first row offered for a text wins, so callers must offer rows in key order, then record
// order.
void SpeciesMatches::keep(const MatchRow& row)
{
    if (seen_.contains(row.text))
        return;
    seen_.insert(row.text);
    ready_.append(row);
}

// The pair comparison resumes inside a run of equal keys: after (ALBA, 7) comes (ALBA, 9), which a
// test on the key alone would skip or repeat.
void SpeciesMatches::readSpeciesPage(int count)
{
    // Keyset paging from just after the last row read, on the index range.
    db::Statement st = db_.prepare(
        QStringLiteral(
            "SELECT s.recno, s.species, (SELECT g.genus FROM %1gendata g WHERE g.genuscd = s.genuscd "
            "AND g.deleted = 0 ORDER BY g.recno LIMIT 1), s.upper_species FROM %1specdata s "
            "WHERE s.upper_species >= ? AND s.upper_species < ? AND s.deleted = 0 "
            "AND (s.upper_species, s.recno) > (?, ?) ORDER BY s.upper_species, s.recno LIMIT ?")
            .arg(prefix_));
    last_.bind(st, 1, key_, upper_, count);
    int read = 0;
    while (st.next()) {
        ++read;
        const QString text = matchdetail::speciesText(st.text(2), st.text(1));
        // The place moves on for repeated texts too; otherwise a page ending in repeats would be
        // read again.
        last_ = IndexPlace{st.text(3), st.integer(0)};
        keep(MatchRow{text, last_.recno, text});
    }
    // A short page means the range is used up. If the last page is exactly full, one more read
    // finds nothing and ends the feed.
    if (read < count)
        done_ = true;
}

// The limit counts genera, not joined rows. The left join keeps genera without a matching species,
// so they still count and still advance last_; an inner join would make such a page look short and
// end the walk early.
void SpeciesMatches::readGenusPage(int genera)
{
    // A page of genera in their name index's order, each genus under its
    // first live row, with its species of the prefix.
    db::Statement st = db_.prepare(
        QStringLiteral(
            "SELECT g.upper_genus, g.recno, g.genus, s.recno, s.species, s.upper_species FROM "
            "(SELECT recno, genuscd, genus, upper_genus FROM %1gendata g WHERE upper_genus >= ? "
            "AND (upper_genus, recno) > (?, ?) AND deleted = 0 AND NOT EXISTS (SELECT 1 FROM %1gendata o "
            "WHERE o.genuscd = g.genuscd AND o.deleted = 0 AND o.recno < g.recno) "
            "ORDER BY upper_genus, recno LIMIT ?) g LEFT JOIN %1specdata s ON s.genuscd = g.genuscd "
            "AND s.upper_species >= ? AND s.upper_species < ? AND s.deleted = 0 "
            "ORDER BY g.upper_genus, g.recno")
            .arg(prefix_));
    // The prefix limits the species and not the genera, so the walk has no upper bound and
    // IndexPlace::bind does not fit.
    st.bind(1, last_.key)
        .bind(2, last_.key)
        .bind(3, last_.recno)
        .bind(4, genera)
        .bind(5, key_)
        .bind(6, upper_);
    int read = 0;
    qint64 genusRow = -1;
    while (st.next()) {
        // The ordering keeps a genus' rows together, so genus records 4, 4, 7 count as two genera.
        if (st.integer(1) != genusRow) {
            ++read;
            genusRow = st.integer(1);
            last_.key = st.text(0);
            last_.recno = genusRow;
        }
        if (st.isNull(3))
            continue;
        const QString text = matchdetail::speciesText(st.text(2), st.text(4));
        held_.push_back({MatchRow{text, st.integer(3), text}, st.text(5)});
    }
    if (read < genera)
        done_ = true;
    // A genus still to come has a name key at or after the last one read, so
    // its text begins with that key's first character or a later one (its
    // lower case is later still). Held rows that begin before it are final.
    const QChar bound = last_.key.isEmpty() ? QChar() : last_.key.at(0);
    // With last key "ROSA" the bound is R: "Quercus robur" may go out, while "Rosa canina" waits.
    // When the key begins with anything but a printable ASCII character, nothing is released
    // before the end.
    const bool bounded = bound.unicode() > ' ' && bound.unicode() < 0x7f;
    // Rows left from earlier pages mix with the new ones, so the whole of held_ is sorted each
    // time.
    std::sort(held_.begin(), held_.end(), matchdetail::SpeciesRow::byText);
    auto end = held_.begin();
    if (done_)
        end = held_.end();
    else if (bounded)
        end = std::find_if(held_.begin(), held_.end(), [bound](const matchdetail::SpeciesRow& h) {
            return h.row.text.isEmpty() || h.row.text.at(0).unicode() >= bound.unicode();
        });
    // Rows of one text share their first character, so they are released together and byText
    // decides which of them is kept.
    for (auto it = held_.begin(); it != end; ++it)
        keep(it->row);
    held_.erase(held_.begin(), end);
}

CommonNameMatches::CommonNameMatches(const db::Database& db, const QString& key)
{
    if (key.isEmpty())
        return;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT recno, comname, genus, upper_comname FROM plants WHERE upper_comname >= ? "
                       "AND upper_comname < ? AND deleted = 0"));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    QHash<QString, int> first; // each text's row
    while (st.next()) {
        Found f;
        f.recno = st.integer(0);
        f.name = st.text(1).trimmed();
        f.genus = st.text(2).trimmed();
        f.upper = st.text(3);
        f.shown = f.genus.isEmpty() ? f.name : f.name % QLatin1String(" (in ") % f.genus % QLatin1Char(')');
        // Positions are stored rather than pointers, because found_ moves its elements as it
        // grows.
        const int at = int(found_.size());
        // The statement has no ordering, so the least row of each text is tracked here: if record
        // 12 is read before record 5 under the same key, the entry moves to 5. The row it replaces
        // stays in found_ but never reaches order_.
        const auto it = first.constFind(f.shown);
        if (it == first.constEnd())
            first.insert(f.shown, at);
        else if (before(f, found_[*it]))
            first[f.shown] = at;
        found_.push_back(std::move(f));
    }
    order_.reserve(first.size());
    // The hash gives its entries in no useful order; next() does the sorting.
    for (const int at : std::as_const(first)) {
        Found& f = found_[at];
        f.key = f.name % QLatin1Char(' ') % f.genus;
        order_.push_back(at);
    }
}

// Rows of one text, or of one key, differ in their name keys only where one
// name ends (or its trailing blanks begin) and the other goes on, so
// comparing the keys as QStrings gives the index's order.
bool CommonNameMatches::before(const Found& a, const Found& b)
{
    return a.upper != b.upper ? a.upper < b.upper : a.recno < b.recno;
}

bool CommonNameMatches::inOrder(int x, int y) const
{
    const Found& a = found_[x];
    const Found& b = found_[y];
    const int c = QString::compare(a.key, b.key);
    return c != 0 ? c < 0 : before(a, b);
}

MatchRows CommonNameMatches::next(int count)
{
    MatchRows out;
    // A negative count is taken as 0, and at_ never passes the size, so the subtraction cannot
    // wrap.
    const size_t n = std::min(size_t(std::max(count, 0)), order_.size() - at_);
    // The first page is picked from the rest at the keystroke; the rest is
    // sorted when the list reads on.
    const auto less = [this](int x, int y) { return inOrder(x, y); };
    // With 1000 texts, next(20) puts only the least 20 in front. The second call sorts the other
    // 980, and later calls just read on. A first call that takes everything sorts fully at once.
    if (!sorted_ && at_ == 0 && n < order_.size()) {
        std::partial_sort(order_.begin(), order_.begin() + qsizetype(n), order_.end(), less);
    } else if (!sorted_) {
        // Sorting must start at at_, because the rows before it have had their keys moved out and
        // can no longer be compared.
        std::sort(order_.begin() + qsizetype(at_), order_.end(), less);
        sorted_ = true;
    }
    out.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i) {
        Found& f = found_[order_[at_++]];
        out.append(MatchRow{std::move(f.shown), f.recno, std::move(f.key)});
    }
    return out;
}

MatchRows lookupCommonNames(const db::Database& db, const QString& key)
{
    // Up to 4096 texts come out in a single next() call, which skips the partial sort.
    return CommonNameMatches(db, key).all();
}

// Rows marked deleted are found too, and the genus is returned as stored, untrimmed.
std::optional<GenusPick> genusOfRecord(const db::Database& db, qint64 recno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT genus, genuscd FROM gendata WHERE recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return GenusPick{st.text(0), st.integer(1)};
}

// The table is named without a schema prefix, so the record number must not be one found under
// MatchSource::Master.
std::optional<SpeciesPick> speciesOfRecord(const db::Database& db, qint64 recno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT genuscd, speciescd FROM specdata WHERE recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return SpeciesPick{st.integer(0), st.integer(1)};
}

// A row deleted since the list was filled gives nullopt, just like an unknown record.
std::optional<PlantPick> plantOfRecord(const db::Database& db, qint64 recno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT plantno, genuscd FROM plants WHERE recno = ? AND deleted = 0"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return PlantPick{st.integer(0), st.integer(1)};
}

} // namespace mb
