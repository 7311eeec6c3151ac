#include "taxonomy/TypeAhead.h"

#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QSet>

#include <algorithm>
#include <tuple>

namespace mb::taxonomy {

namespace {

// The typed key in upper case; empty when it is too short to look for.
QString searchKey(const QString& typed)
{
    const QString key = text::foldKey(typed.trimmed());
    return key.size() < 2 ? QString() : key;
}

// Runs a prefix range over `column` (bound as ?1 and ?2) and keeps the first
// row of each text.
template <class Make>
QVector<Suggestion> collect(const db::Database& db, const QString& sql, const QString& key, Make make)
{
    QVector<Suggestion> out;
    if (key.isEmpty())
        return out;
    db::Statement st = db.prepare(sql);
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    QSet<QString> seen;
    while (st.next()) {
        Suggestion s = make(st);
        if (seen.contains(s.text))
            continue;
        seen.insert(s.text);
        out.append(s);
    }
    return out;
}

} // namespace

QVector<Suggestion> genusSuggestions(const db::Database& db, const QString& typed)
{
    return collect(db,
                   QStringLiteral("SELECT genus, genuscd FROM gendata WHERE upper_genus >= ?1 AND "
                                  "upper_genus < ?2 AND deleted = 0 ORDER BY upper_genus, recno"),
                   searchKey(typed), [](const db::Statement& st) {
                       return Suggestion{text::rtrim(st.text(0)), st.integer(1), 0, 0};
                   });
}

QVector<Suggestion> speciesSuggestions(const db::Database& db, const QString& typed)
{
    SpeciesSuggestionPages pages(db, typed);
    QVector<Suggestion> out;
    while (!pages.atEnd())
        out += pages.next(4096);
    return out;
}

SpeciesSuggestionPages::SpeciesSuggestionPages(const db::Database& db, const QString& typed)
    : db_(db), key_(searchKey(typed))
{
    done_ = key_.isEmpty();
}

QVector<Suggestion> SuggestionPages::next(int count)
{
    while (!done_ && ready_.size() - at_ < count)
        readMore(std::max(count, 64));
    const qsizetype n = std::min<qsizetype>(count, ready_.size() - at_);
    QVector<Suggestion> out = ready_.mid(at_, n);
    at_ += n;
    if (at_ >= ready_.size()) {
        ready_.clear();
        at_ = 0;
    }
    return out;
}

void SpeciesSuggestionPages::readMore(int count)
{
    // Keyset paging from just after the last row read, on the index range;
    // of equal texts the first row in the index stays.
    db::Statement st = db_.prepare(
        QStringLiteral("SELECT s.species, s.genuscd, s.speciescd, (SELECT g.genus FROM gendata g "
                       "WHERE g.genuscd = s.genuscd AND g.deleted = 0 ORDER BY g.recno LIMIT 1), "
                       "s.upper_species, s.recno FROM specdata s WHERE s.upper_species >= ? AND "
                       "s.upper_species < ? AND s.deleted = 0 AND (s.upper_species, s.recno) > (?, ?) "
                       "ORDER BY s.upper_species, s.recno LIMIT ?"));
    last_.bind(st, 1, key_, text::prefixUpperBound(key_), count);
    int read = 0;
    while (st.next()) {
        ++read;
        last_ = IndexPlace{st.text(4), st.integer(5)};
        Suggestion s{text::rtrim(st.text(3)) + QLatin1Char(' ') + text::rtrim(st.text(0)), st.integer(1),
                     st.integer(2), 0};
        if (seen_.contains(s.text))
            continue;
        seen_.insert(s.text);
        ready_.append(std::move(s));
    }
    if (read < count)
        done_ = true;
}

QVector<Suggestion> cultivarSuggestions(const db::Database& db, const QString& typed)
{
    QVector<Suggestion> out;
    const QString key = searchKey(typed);
    if (key.isEmpty())
        return out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT cultivar, genus, genuscd, speciescd, plantno FROM plants "
                                  "WHERE upper_cultivar >= ?1 AND upper_cultivar < ?2 AND "
                                  "deleted = 0 ORDER BY upper_cultivar, recno"));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    const QLatin1String in("' in ");
    while (st.next()) {
        const QString cultivar = st.text(0).trimmed();
        const QString genus = text::rtrim(st.text(1));
        Suggestion s;
        s.text.reserve(cultivar.size() + genus.size() + 6);
        s.text += QLatin1Char('\'');
        s.text += cultivar;
        s.text += in;
        s.text += genus;
        s.genuscd = st.integer(2);
        s.speciescd = st.integer(3);
        s.plantno = st.integer(4);
        out.append(std::move(s));
    }
    // Sorted by text; of equal texts the first row found stays.
    std::stable_sort(out.begin(), out.end(),
                     [](const Suggestion& a, const Suggestion& b) { return a.text < b.text; });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Suggestion& a, const Suggestion& b) { return a.text == b.text; }),
              out.end());
    return out;
}

CultivarSuggestionPages::CultivarSuggestionPages(const db::Database& db, const QString& typed)
    : db_(db), key_(searchKey(typed))
{
    done_ = key_.isEmpty();
}

void CultivarSuggestionPages::readMore(int count)
{
    if (!namesRead_)
        readNames();
    else
        readSome(count);
}

void CultivarSuggestionPages::readNames()
{
    // The prefix's cultivars from their index alone, each spelling once: a
    // seek from one to the next while they are few, which skips the plants
    // that share them; once they are many the rest of the range is read
    // straight.
    namesRead_ = true;
    const QString upper = text::prefixUpperBound(key_);
    QString at = key_; // the last key whose spellings are all read
    bool first = true;
    for (int seeks = 0; seeks < 200; ++seeks) {
        db::Statement k = db_.prepare(
            first ? QStringLiteral("SELECT upper_cultivar FROM plants WHERE upper_cultivar >= ? AND "
                                   "upper_cultivar < ? AND deleted = 0 ORDER BY upper_cultivar LIMIT 1")
                  : QStringLiteral("SELECT upper_cultivar FROM plants WHERE upper_cultivar > ? AND "
                                   "upper_cultivar < ? AND deleted = 0 ORDER BY upper_cultivar LIMIT 1"));
        k.bind(1, at).bind(2, upper);
        if (!k.next())
            break;
        at = k.text(0);
        first = false;
        // Its spellings in the index's order; a blank one (NULL) comes first.
        for (int spelling = 0;; ++spelling) {
            const bool afterNull = spelling > 0 && names_.back().cultivar.isNull();
            db::Statement c = db_.prepare(
                spelling == 0 ? QStringLiteral("SELECT cultivar FROM plants WHERE upper_cultivar = ? AND "
                                               "deleted = 0 ORDER BY cultivar LIMIT 1")
                : afterNull   ? QStringLiteral("SELECT cultivar FROM plants WHERE upper_cultivar = ? AND "
                                                 "deleted = 0 AND cultivar IS NOT NULL ORDER BY cultivar LIMIT 1")
                              : QStringLiteral("SELECT cultivar FROM plants WHERE upper_cultivar = ? AND "
                                                 "deleted = 0 AND cultivar > ? ORDER BY cultivar LIMIT 1"));
            c.bind(1, at);
            if (spelling > 0 && !afterNull)
                c.bind(2, names_.back().cultivar);
            if (!c.next())
                break;
            names_.push_back(
                Name{c.text(0).trimmed() + QLatin1Char('\''), at, c.isNull(0) ? QString() : c.text(0)});
        }
        if (seeks == 199) {
            db::Statement st = db_.prepare(QStringLiteral(
                "SELECT DISTINCT upper_cultivar, cultivar FROM plants WHERE upper_cultivar > ? "
                "AND upper_cultivar < ? AND deleted = 0"));
            st.bind(1, at).bind(2, upper);
            while (st.next())
                names_.push_back(Name{st.text(1).trimmed() + QLatin1Char('\''), st.text(0),
                                      st.isNull(1) ? QString() : st.text(1)});
        }
    }
    if (names_.empty())
        done_ = true;
}

void CultivarSuggestionPages::sortSome(int names)
{
    // Only the names first in order are sorted at the first page; the rest
    // is sorted once, at the next. Every spelling of the last name taken
    // comes with it.
    const auto byOrder = [](const Name& a, const Name& b) { return a.order < b.order; };
    const auto from = names_.begin() + static_cast<std::ptrdiff_t>(sorted_);
    auto to = from + std::min<std::ptrdiff_t>(names, names_.end() - from);
    if (sorted_ == 0 && to != names_.end()) {
        std::partial_sort(from, to, names_.end(), byOrder);
        const QString last = (to - 1)->order;
        to = std::partition(to, names_.end(), [&](const Name& n) { return n.order == last; });
    } else {
        std::sort(from, names_.end(), byOrder);
        to = names_.end();
    }
    sorted_ = static_cast<std::size_t>(to - names_.begin());
}

void CultivarSuggestionPages::readSome(int count)
{
    // A text is the trimmed cultivar between quotes and then its genus, so it
    // sorts after the quote, its cultivar and the closing quote: the plants
    // of the names first in that order are read, one name at a time, and a
    // held text before the next name is final.
    const QLatin1String in("' in ");
    while (namesAt_ < names_.size() && ready_.size() - at_ < count) {
        if (namesAt_ >= sorted_)
            sortSome(count);
        const Name& n = names_[namesAt_++];
        db::Statement st =
            db_.prepare(QStringLiteral("SELECT genus, genuscd, speciescd, plantno, recno FROM plants WHERE "
                                       "upper_cultivar = ? AND deleted = 0 AND cultivar IS ?"));
        st.bind(1, n.upper).bind(2, n.cultivar);
        const QString cultivar = n.cultivar.trimmed();
        while (st.next()) {
            const QString genus = text::rtrim(st.text(0));
            Held h{Suggestion{}, n.upper, st.integer(4)};
            h.row.text.reserve(cultivar.size() + genus.size() + 6);
            h.row.text += QLatin1Char('\'');
            h.row.text += cultivar;
            h.row.text += in;
            h.row.text += genus;
            h.row.genuscd = st.integer(1);
            h.row.speciescd = st.integer(2);
            h.row.plantno = st.integer(3);
            held_.push_back(std::move(h));
        }
        if (namesAt_ < names_.size() && namesAt_ < sorted_ && names_[namesAt_].order == n.order)
            continue; // another spelling of the same text's cultivar
        if (namesAt_ < names_.size() && namesAt_ >= sorted_)
            sortSome(count);
        release(namesAt_ < names_.size() ? QLatin1Char('\'') + names_[namesAt_].order : QString());
    }
    if (namesAt_ >= names_.size() && held_.empty())
        done_ = true;
}

void CultivarSuggestionPages::release(const QString& bound)
{
    // Of equal texts the first in the cultivar index's order stays (its key
    // by byte, as the file orders it).
    std::sort(held_.begin(), held_.end(), [](const Held& a, const Held& b) {
        if (a.row.text != b.row.text)
            return a.row.text < b.row.text;
        if (a.upper != b.upper)
            return a.upper.toUtf8() < b.upper.toUtf8();
        return a.recno < b.recno;
    });
    auto final = held_.begin();
    for (; final != held_.end() && (bound.isNull() || final->row.text < bound); ++final) {
        if (seen_.contains(final->row.text))
            continue;
        seen_.insert(final->row.text);
        ready_.append(std::move(final->row));
    }
    held_.erase(held_.begin(), final);
}

QVector<PickLine> pickerPlants(const db::Database& db, qint64 genuscd, qint64 speciescd,
                               const plantdata::NamePreferences& prefs,
                               const plantdata::SubspeciesTypes& types, qint64 initno)
{
    struct Row {
        QString name;
        QString key;
        QString colour;
        qint64 plantno;
    };
    QVector<Row> rows;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT %1 FROM plants p WHERE p.genuscd = ? AND (? = 0 OR p.speciescd = ?) AND "
                       "p.deleted = 0 ORDER BY p.speciescd, p.recno")
            .arg(plantdata::plantNameColumns(db)));
    st.bind(1, genuscd).bind(2, speciescd).bind(3, speciescd);
    while (st.next()) {
        const plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st);
        Row r;
        r.plantno = p.plantno;
        if (p.genus.trimmed().isEmpty()) {
            r.name = p.comname.trimmed();
            r.key = text::foldKey(p.comname);
        } else {
            r.name = plantdata::getPlname(p, {}, prefs, types).trimmed();
            r.key = plantdata::getPlxname(p, prefs, types);
        }
        r.colour = p.colour.trimmed().isEmpty() ? QString() : QStringLiteral(" (") + p.colour.trimmed() + ')';
        rows.append(r);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.key, a.colour) < std::tie(b.key, b.colour);
    });
    QVector<PickLine> lines;
    for (const Row& r : rows)
        lines.append(PickLine{r.name + r.colour.mid(1), r.plantno});
    if (lines.isEmpty())
        lines.append(PickLine{QStringLiteral("None"), initno});
    return lines;
}

} // namespace mb::taxonomy
