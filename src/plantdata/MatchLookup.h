#pragma once

#include "plantdata/Masters.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringBuilder>
#include <QVector>

#include <algorithm>
#include <optional>
#include <vector>

// The look-ups of the type-ahead boxes of both main windows and what a pick
// names. They hold no widgets, so the keystroke benchmark runs them over the
// plant data core.
namespace mb {

// One row of the match list (ar): the text shown, the record number of the
// found row in the table of the mode, and the key the rows are ordered by.
struct MatchRow {
    QString text;
    qint64 recno = 0;
    QString key;
};
using MatchRows = QVector<MatchRow>;

// Which database a type-ahead box searches.
enum class MatchSource { Mine, Master };

// How a cultivar row reads: "' name' (in genus species)" on the Gardens
// page, " 'name' (in genus species)" on the Sprees page, "' name' (in genus)"
// on the specimens window.
enum class CultivarForm { Gardens, Sprees, Specimens };

// A look-up waits for this many characters of the trimmed text.
inline constexpr int kMatchMinLength = 2;

// The search text of a box: trimmed and upper-cased as the name keys are.
inline QString matchKey(const QString& typed)
{
    return text::foldKey(typed.trimmed());
}

namespace matchdetail {

inline QString prefixOf(MatchSource source)
{
    return source == MatchSource::Master ? plantdata::kMasterSchema + QLatin1Char('.') : QString();
}

// A species row's text: "genus species".
inline QString speciesText(const QString& genus, const QString& species)
{
    return genus.trimmed() % QLatin1Char(' ') % species.trimmed();
}

// A species row with its index key. Sorted on the text, rows of one text
// come in the key's order, then the record's, whatever index was read: the
// row of a text listed is the first of them.
struct SpeciesRow {
    MatchRow row;
    QString upper;

    static bool byText(const SpeciesRow& a, const SpeciesRow& b)
    {
        if (a.row.text != b.row.text)
            return a.row.text < b.row.text;
        return a.upper != b.upper ? a.upper < b.upper : a.row.recno < b.row.recno;
    }
};

} // namespace matchdetail

// A look-up read a page at a time: the match list shows the first page at a
// keystroke and reads on while the window is idle.
class MatchFeed {
public:
    virtual ~MatchFeed() = default;
    virtual bool atEnd() const = 0;
    // The next rows in order, at most `count`; none at the end.
    virtual MatchRows next(int count) = 0;

    // Every row left, at once.
    MatchRows all()
    {
        MatchRows out;
        while (!atEnd())
            out += next(4096);
        return out;
    }
};

// Where keyset paging along a name index stands: the key and record of the
// last row read. A page's statement takes, from its parameter `first` on,
// the lower bound (the prefix, then the last key), the upper bound, the last
// key and record (rows after them), and the page's size.
struct IndexPlace {
    QString key; // null before the first page
    qint64 recno = -1;

    void bind(db::Statement& st, int first, const QString& prefix, const QString& upper, int count) const
    {
        st.bind(first, key.isNull() ? prefix : key)
            .bind(first + 1, upper)
            .bind(first + 2, key.isNull() ? QString() : key)
            .bind(first + 3, recno)
            .bind(first + 4, count);
    }
};

// Rows a feed has read in their final order and not yet handed out.
class ReadyRows {
public:
    qsizetype size() const { return rows_.size() - at_; }
    void append(const MatchRow& row) { rows_.append(row); }
    void assign(MatchRows rows)
    {
        rows_ = std::move(rows);
        at_ = 0;
    }
    // The next `count` rows at most.
    MatchRows take(qsizetype count)
    {
        const qsizetype n = std::min(count, size());
        MatchRows out = rows_.mid(at_, n);
        at_ += n;
        if (at_ >= rows_.size()) {
            rows_.clear();
            at_ = 0;
        }
        return out;
    }

private:
    MatchRows rows_;
    qsizetype at_ = 0;
};

// The cultivar look-up, read a page at a time so that a keystroke costs one
// short page however many plants match: plants whose cultivar begins with
// `key` (an upper-cased search text), through the upper-case cultivar index
// from the first key at or after it to the first that does not begin with it,
// and, with `tradeNames`, the plants of trade designation type "T" whose
// subspecies begins with it, through the subspecies index. A cultivar stored
// with leading blanks (an older or foreign file) is found by its name without
// them. Text "' cultivar' (in genus species)" or "name (in genus)". Rows come
// in the order of the name (case folded), then the genus, then the record
// number; the master's tables are read when `source` is the master (attached
// under its schema).
class CultivarMatches : public MatchFeed {
public:
    CultivarMatches(const db::Database& db, QString key, MatchSource source, bool tradeNames,
                    CultivarForm form = CultivarForm::Gardens)
        : db_(db), key_(std::move(key)), upper_(text::prefixUpperBound(key_)),
          prefix_(matchdetail::prefixOf(source)),
          lead_(form == CultivarForm::Sprees ? QStringLiteral(" '") : QStringLiteral("' ")),
          withSpecies_(form != CultivarForm::Specimens)
    {
        if (key_.isEmpty()) {
            done_ = true;
            return;
        }
        readBlankLed();
        if (tradeNames)
            readTradeNames();
        std::sort(few_.begin(), few_.end(), before);
    }

    bool atEnd() const override { return done_ && pageAt_ >= page_.size() && fewAt_ >= few_.size(); }

    MatchRows next(int count) override
    {
        MatchRows out;
        out.reserve(count);
        while (out.size() < count && !atEnd()) {
            if (pageAt_ >= page_.size() && !done_) {
                page_.clear();
                pageAt_ = 0;
                readPage(std::max(count, 64));
            }
            const bool pageLeft = pageAt_ < page_.size();
            // The rows read whole join the index's rows in order.
            const bool takeFew =
                fewAt_ < few_.size() && (!pageLeft || !before(page_.at(pageAt_), few_.at(fewAt_)));
            if (takeFew)
                out.append(few_.at(fewAt_++).row);
            else if (pageLeft)
                out.append(page_.at(pageAt_++).row);
        }
        return out;
    }

private:
    struct Ordered {
        MatchRow row;
        QString folded; // the name upper-cased, as the index holds it
        QString genus;  // the plant's genus, for rows of one name
        qint64 recno = 0;
    };

    static bool before(const Ordered& a, const Ordered& b)
    {
        if (a.folded != b.folded)
            return a.folded < b.folded;
        if (a.genus != b.genus)
            return a.genus < b.genus;
        return a.recno < b.recno;
    }

    QString genusName(qint64 genuscd)
    {
        // The genus as its gendata row spells it (blank when the row is missing).
        const auto it = genera_.constFind(genuscd);
        if (it != genera_.constEnd())
            return *it;
        db::Statement st =
            db_.prepare(QStringLiteral("SELECT genus FROM %1gendata WHERE genuscd = ? AND deleted = 0 "
                                       "ORDER BY recno LIMIT 1")
                            .arg(prefix_));
        st.bind(1, genuscd);
        const QString genus = st.next() ? st.text(0).trimmed() : QString();
        genera_.insert(genuscd, genus);
        return genus;
    }

    void readPage(int count)
    {
        // Keyset paging: from just after the last row read, on the index range.
        db::Statement st = db_.prepare(
            QStringLiteral("SELECT p.recno, p.cultivar, p.species, p.genuscd, p.upper_cultivar, p.genus "
                           "FROM %1plants p WHERE p.upper_cultivar >= ? AND p.upper_cultivar < ? "
                           "AND p.deleted = 0 AND (p.upper_cultivar, p.genus, p.recno) > (?, ?, ?) "
                           "ORDER BY p.upper_cultivar, p.genus, p.recno LIMIT ?")
                .arg(prefix_));
        st.bind(1, lastFolded_.isNull() ? key_ : lastFolded_)
            .bind(2, upper_)
            .bind(3, lastFolded_.isNull() ? QString() : lastFolded_)
            .bind(4, lastGenus_)
            .bind(5, lastRecno_)
            .bind(6, count);
        int read = 0;
        while (st.next()) {
            ++read;
            Ordered o = cultivarRow(st, st.text(4));
            lastFolded_ = o.folded;
            lastGenus_ = o.genus;
            lastRecno_ = o.recno;
            page_.append(std::move(o));
        }
        if (read < count)
            done_ = true;
    }

    // A row of the cultivar statements (recno, cultivar, species, genuscd,
    // upper_cultivar, genus), ordered under `folded`.
    Ordered cultivarRow(db::Statement& st, const QString& folded)
    {
        Ordered o;
        o.recno = st.integer(0);
        o.folded = folded;
        o.genus = st.text(5);
        const QString cultivar = st.text(1).trimmed();
        const QString genus = genusName(st.integer(3));
        const QString in = withSpecies_ ? genus % QLatin1Char(' ') % st.text(2).trimmed() : genus;
        o.row = MatchRow{lead_ % cultivar % QLatin1String("' (in ") % in % QLatin1Char(')'), o.recno,
                         cultivar % QLatin1Char(' ') % genus};
        return o;
    }

    void readBlankLed()
    {
        // Keys that begin with a blank sort before every letter: one short
        // stretch of the index, empty in a file the program wrote.
        db::Statement st = db_.prepare(
            QStringLiteral("SELECT p.recno, p.cultivar, p.species, p.genuscd, p.upper_cultivar, p.genus "
                           "FROM %1plants p WHERE p.upper_cultivar >= ? AND p.upper_cultivar < ? "
                           "AND p.deleted = 0")
                .arg(prefix_));
        st.bind(1, QStringLiteral("\t")).bind(2, QStringLiteral("!"));
        while (st.next()) {
            const QString folded = st.text(4).trimmed();
            if (folded.startsWith(key_))
                few_.append(cultivarRow(st, folded));
        }
    }

    void readTradeNames()
    {
        db::Statement st = db_.prepare(
            QStringLiteral(
                "SELECT p.recno, p.subspecies, p.genuscd, p.upper_subspecies, p.genus FROM %1plants p "
                "WHERE p.upper_subspecies >= ? AND p.upper_subspecies < ? AND p.deleted = 0 "
                "AND p.sspcode = ?")
                .arg(prefix_));
        st.bind(1, key_).bind(2, upper_).bind(3, QStringLiteral("T"));
        while (st.next()) {
            Ordered o;
            o.recno = st.integer(0);
            o.folded = st.text(3);
            o.genus = st.text(4);
            const QString name = st.text(1).trimmed();
            const QString genus = genusName(st.integer(2));
            o.row = MatchRow{name % QLatin1String(" (in ") % genus % QLatin1Char(')'), o.recno,
                             name % QLatin1Char(' ') % genus};
            few_.append(std::move(o));
        }
    }

    const db::Database& db_;
    QString key_;
    QString upper_;
    QString prefix_;
    QString lead_; // what a cultivar row begins with
    bool withSpecies_ = true;
    QVector<Ordered> page_;
    qsizetype pageAt_ = 0; // the next row of the page to hand out
    QVector<Ordered> few_; // read whole: trade names, cultivars stored with leading blanks
    qsizetype fewAt_ = 0;
    QHash<qint64, QString> genera_;
    QString lastFolded_; // null until the first page
    QString lastGenus_;
    qint64 lastRecno_ = -1;
    bool done_ = false;
};

// The whole cultivar look-up at once.
inline MatchRows lookupCultivars(const db::Database& db, const QString& key, MatchSource source,
                                 bool tradeNames)
{
    return CultivarMatches(db, key, source, tradeNames).all();
}

// The order of the species rows: on their text, or on the species name as
// the index holds it.
enum class SpeciesOrder { ByText, BySpecies };

// The species look-up: species rows whose name begins with `key`, through the
// upper-case species index; text "genus species", a text listed once, under
// the first of its rows in the species key's order (key, then record); sorted
// on the text (or left in that order). Species are few beside plants, so they
// are read whole.
inline MatchRows lookupSpecies(const db::Database& db, const QString& key, MatchSource source,
                               SpeciesOrder order = SpeciesOrder::ByText)
{
    MatchRows rows;
    if (key.isEmpty())
        return rows;
    const QString prefix = matchdetail::prefixOf(source);
    // On the text the rows are sorted here, ties by key and record, so the
    // row kept for a text does not hang on the index SQLite walks.
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT s.recno, s.species, (SELECT g.genus FROM %1gendata g WHERE g.genuscd = s.genuscd "
            "AND g.deleted = 0 ORDER BY g.recno LIMIT 1), s.upper_species FROM %1specdata s "
            "WHERE s.upper_species >= ? AND s.upper_species < ? AND s.deleted = 0%2")
            .arg(prefix, order == SpeciesOrder::BySpecies
                             ? QStringLiteral(" ORDER BY s.upper_species, s.recno")
                             : QString()));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    std::vector<matchdetail::SpeciesRow> found;
    while (st.next()) {
        const QString text = matchdetail::speciesText(st.text(2), st.text(1));
        found.push_back({MatchRow{text, st.integer(0), text}, st.text(3)});
    }
    if (order == SpeciesOrder::ByText)
        std::sort(found.begin(), found.end(), matchdetail::SpeciesRow::byText);
    QSet<QString> seen;
    rows.reserve(qsizetype(found.size()));
    for (matchdetail::SpeciesRow& f : found) {
        if (seen.contains(f.row.text))
            continue;
        seen.insert(f.row.text);
        rows.append(std::move(f.row));
    }
    return rows;
}

// The species look-up read a page at a time, row for row as lookupSpecies.
// In the index's order it pages along the species index. On the text, whose
// order begins with the genus, a prefix of few species is read whole; a
// longer one walks the genera along their name index and looks up each
// genus' species of the prefix, handing out a row once no genus still to be
// read can come before it. Species whose genus row is missing are left to
// the whole read.
class SpeciesMatches : public MatchFeed {
public:
    // Prefixes of at most this many species (live or not) are read whole.
    static constexpr qint64 kWholeRead = 1500;

    SpeciesMatches(const db::Database& db, QString key, MatchSource source,
                   SpeciesOrder order = SpeciesOrder::ByText, qint64 wholeRead = kWholeRead);

    bool atEnd() const override { return done_ && ready_.size() == 0; }
    MatchRows next(int count) override;

private:
    void readSpeciesPage(int count);
    void readGenusPage(int genera);
    void keep(const MatchRow& row);

    const db::Database& db_;
    QString key_;
    QString upper_;
    QString prefix_;
    SpeciesOrder order_;
    ReadyRows ready_;
    QSet<QString> seen_;
    std::vector<matchdetail::SpeciesRow> held_; // rows of the genera read, not yet in order
    IndexPlace last_;                           // where the last page ended on its index
    bool done_ = false;
};

// The venue look-up of the Sprees page: live venues whose name (trimmed)
// holds `key` (an upper-cased search text) anywhere, sorted on the name.
// Venues are few, so they are read whole.
inline MatchRows lookupVenues(const db::Database& db, const QString& key)
{
    MatchRows rows;
    if (key.isEmpty())
        return rows;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, venue FROM sprevens WHERE deleted = 0 ORDER BY recno"));
    while (st.next()) {
        const QString name = st.text(1).trimmed();
        if (text::foldKey(name).contains(key))
            rows.append(MatchRow{name, st.integer(0), name});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MatchRow& a, const MatchRow& b) { return a.text < b.text; });
    return rows;
}

// `key` is a box's text trimmed and upper-cased (matchKey); each reads one
// stretch of an upper-case name index.
// Genera whose name begins with `key`, each name once, in index order.
MatchRows lookupGenera(const db::Database& db, const QString& key);
// Plants whose common name begins with `key`: "name (in genus)", or the name
// alone for a plant without genus; a text listed once, under the first of its
// rows in the name index (upper-case name, then record); sorted on name,
// blank, genus (by character code), rows of one such key in index order.
// The order is case-sensitive where the index is not, so no stretch of the
// index holds the first rows: every match is read from the tag `comnamegenus`,
// which holds the names, and only the rows handed out are made into texts.
class CommonNameMatches : public MatchFeed {
public:
    CommonNameMatches(const db::Database& db, const QString& key);

    bool atEnd() const override { return at_ >= order_.size(); }
    MatchRows next(int count) override;

private:
    struct Found {
        QString name;  // trimmed
        QString genus; // trimmed
        QString upper; // the name key, as the index orders it
        qint64 recno = 0;
        QString shown;
        QString key; // name, blank, genus: made for the rows kept
    };
    static bool before(const Found& a, const Found& b);
    bool inOrder(int x, int y) const;

    std::vector<Found> found_;
    std::vector<int> order_; // rows of found_ kept: in order up to at_, all of them once sorted_
    size_t at_ = 0;
    bool sorted_ = false;
};
// The whole common-name look-up at once.
MatchRows lookupCommonNames(const db::Database& db, const QString& key);
// What a pick of the match list names.
struct GenusPick {
    QString genus;
    qint64 genuscd = 0;
};
std::optional<GenusPick> genusOfRecord(const db::Database& db, qint64 recno);
struct SpeciesPick {
    qint64 genuscd = 0;
    qint64 speciescd = 0;
};
std::optional<SpeciesPick> speciesOfRecord(const db::Database& db, qint64 recno);
// The live plants row of record `recno`: its plant and genus.
struct PlantPick {
    qint64 plantno = 0;
    qint64 genuscd = 0;
};
std::optional<PlantPick> plantOfRecord(const db::Database& db, qint64 recno);

} // namespace mb
