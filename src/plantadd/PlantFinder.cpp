#include "plantadd/PlantFinder.h"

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
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>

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
const QString kGenusCultivarTag = QStringLiteral("plants_gcxcultivar");

bool isAscii(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128; });
}

PlantIdentity identityOf(const PlantNameParts& p)
{
    return PlantIdentity{p.genus.trimmed(),    p.species.trimmed(), p.subspecies.trimmed(),
                         p.cultivar.trimmed(), p.comname.trimmed(), p.collector.trimmed(),
                         p.colour.trimmed()};
}

} // namespace

bool hasTag(const db::Database& db, const QString& schema, const QString& tag)
{
    return !tag.isEmpty() &&
           db.scalar(QStringLiteral("SELECT count(*) FROM %1sqlite_master WHERE type = 'index' AND name = ?")
                         .arg(prefixOf(schema)),
                     {tag})
                   .toInt() > 0;
}

LookIn otherThan(LookIn in)
{
    return in == LookIn::My ? LookIn::Master : LookIn::My;
}

QString cultivarText(const PlantNameParts& p)
{
    QString t;
    if (p.sspcode.trimmed() == QLatin1String("T") && !p.subspecies.trimmed().isEmpty())
        t = QLatin1Char(' ') + p.subspecies.trimmed();
    else
        t = QLatin1Char(' ') + p.cultivar.trimmed();
    return t.trimmed().isEmpty() ? QStringLiteral("(Not a cultivar)") : t;
}

PlantFinder::PlantFinder(const Session& s)
    : PlantFinder(s.data(), s.puMasterOpen && plantdata::masterAttached(s.data()),
                  plantdata::NamePreferences::from(s))
{
}

PlantFinder::PlantFinder(const db::Database& db, bool masterOpen, const plantdata::NamePreferences& prefs)
    : db_(db), masterOpen_(masterOpen), prefs_(prefs), myTypes_(plantdata::SubspeciesTypes::load(db)),
      myGenusTag_(hasTag(db, {}, kGenusCultivarTag))
{
    if (masterOpen_) {
        masterTypes_ = plantdata::SubspeciesTypes::load(db, plantdata::kMasterSchema);
        masterGenusTag_ = hasTag(db, plantdata::kMasterSchema, kGenusCultivarTag);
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
    QHash<qint64, std::optional<QString>> genera;
    {
        QSet<qint64> codes;
        QString list = QStringLiteral("[");
        for (const Species& sp : std::as_const(found))
            if (!codes.contains(sp.genuscd)) {
                codes.insert(sp.genuscd);
                if (list.size() > 1)
                    list += QLatin1Char(',');
                list += QString::number(sp.genuscd);
            }
        list += QLatin1Char(']');
        // Past a few hundred genera one pass over the genus table costs less
        // than a seek for each.
        const bool every = codes.size() > 256;
        if (!codes.isEmpty()) {
            auto st = db_.prepare(
                every
                    ? QStringLiteral("SELECT genuscd, genus FROM %1gendata WHERE deleted = 0 ORDER BY recno")
                          .arg(s)
                    : QStringLiteral("SELECT genuscd, genus FROM %1gendata WHERE deleted = 0 AND genuscd IN "
                                     "(SELECT value FROM json_each(?)) ORDER BY recno")
                          .arg(s));
            if (!every)
                st.bind(1, list);
            while (st.next()) {
                const qint64 code = st.integer(0);
                if (codes.contains(code) && !genera.contains(code))
                    genera.insert(code, st.isNull(1) ? std::nullopt : std::optional(st.text(1).trimmed()));
            }
        }
    }
    out.reserve(found.size());
    for (const Species& sp : std::as_const(found)) {
        const std::optional<QString> genus = genera.value(sp.genuscd);
        const bool bad = !genus;
        out << MatchLine{(bad ? QStringLiteral("??BAD GENUS?? ") : *genus) % QLatin1Char(' ') % sp.species,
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
    return list(in, QStringLiteral("p.genuscd = ?"), {genuscd}, order, Form::ByOrder);
}

QVector<FinderLine> PlantFinder::listSpecies(LookIn in, qint64 genuscd, qint64 speciescd,
                                             DisplayOrder order) const
{
    return list(in, QStringLiteral("p.genuscd = ? AND p.speciescd = ?"), {genuscd, speciescd}, order,
                Form::ByOrder, true);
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
    const bool ascii = isAscii(wanted);
    QString where = (ascii ? tested : QStringLiteral("mupper(") + tested + QLatin1Char(')')) +
                    QStringLiteral(" LIKE ? ESCAPE '\\'");
    QVariantList params{QLatin1Char('%') + text::escapeLike(ascii ? wanted : key(wanted)) + QLatin1Char('%')};
    if (genuscd > 0) {
        where = QStringLiteral("p.genuscd = ? AND ") + where;
        params.prepend(genuscd);
    }
    return list(in, where, params, order, Form::ByOrder, false, genuscd <= 0);
}

QVector<FinderLine> PlantFinder::list(LookIn in, const QString& where, const QVariantList& params,
                                      DisplayOrder order, Form form, bool fullForm, bool scan) const
{
    plantdata::NamePreferences prefs = prefs_;
    if (fullForm)
        prefs.pufullname = true;
    if (in == LookIn::Master && !masterOpen_)
        return {};
    const QString s = schema(in);
    // Walking the code index for its order would read every plant's row to
    // test it; as expressions the codes leave the order to a sort of the matches.
    const QString orderBy = scan ? QStringLiteral("+p.genuscd, +p.speciescd, p.recno")
                                 : QStringLiteral("p.genuscd, p.speciescd, p.recno");
    // The rows are kept as SQLite's bytes; their parts are made on the
    // naming threads, so stepping is all the calling thread does.
    db::RawQuery st(db_, QStringLiteral("SELECT %1 FROM %2plants p WHERE p.deleted = 0 AND %3 ORDER BY %4")
                             .arg(plantdata::plantListColumns(), prefixOf(s), where, orderBy));
    st.bindAll(params);
    plantdata::PlantListRows raw;
    std::vector<qint64> genera;
    while (st.next()) {
        const qint64 genuscd = st.integer(1);
        if (genera.empty() || genera.back() != genuscd)
            genera.push_back(genuscd);
        raw.append(st);
    }
    std::sort(genera.begin(), genera.end());
    genera.erase(std::unique(genera.begin(), genera.end()), genera.end());
    // The marks and divisions of every genus met, once per table: filling
    // then only reads, from any thread.
    plantdata::PlantNameLookups lookups(db_, plantdata::PlantNameLookups::Mode::OnDemand, s);
    lookups.loadGenera(genera);

    struct Row {
        FinderLine line;
        QByteArray key; // the disporder key
        QString name;
    };
    const qsizetype n = qsizetype(raw.size());
    QVector<Row> rows(n);
    QVector<PlantIdentity> ids(masterOpen_ ? n : 0);
    const bool byCultivar = order == DisplayOrder::CultivarName && form == Form::ByOrder;
    // A line's text ends with the comparison's marker: without a master it
    // is known at once, so the text is made with the name.
    auto setText = [byCultivar](Row& r) {
        r.line.text = byCultivar ? text::rtrim(r.line.cultxname % QStringLiteral(" : ") % r.name %
                                               QLatin1Char(' ') % r.line.marker)
                                 : text::rtrim(r.name % QLatin1Char(' ') % r.line.marker);
    };
    // Names and keys, each plant on its own, on several threads.
    plantdata::NameSwitches switches;
    switches.colour = true;
    switches.full = true;
    const plantdata::SubspeciesTypes& kinds = types(in);
    db::forChunks(size_t(n), 256, [&](int, size_t begin, size_t end) {
        PlantNameParts parts;
        plantdata::PlantOrderRow orderRow;
        for (size_t i = begin; i < end; ++i) {
            Row& r = rows[qsizetype(i)];
            raw.partsOf(i, parts);
            lookups.fill(parts);
            r.line.plantno = parts.plantno;
            r.line.recno = raw.recno(i);
            r.name = plantdata::getPlname(parts, switches, prefs, kinds);
            r.line.cultxname = cultivarText(parts);
            if (!byCultivar) {
                orderRow.plixname =
                    plantdata::getPlxname(parts, prefs, kinds).left(plantdata::PlantOrderWidths::plixname);
                orderRow.abrcollect = parts.collector.trimmed().left(plantdata::PlantOrderWidths::abrcollect);
                orderRow.colour = parts.colour.trimmed().left(plantdata::PlantOrderWidths::colour);
                r.key = plantdata::disporderKey(orderRow);
            }
            if (masterOpen_)
                ids[qsizetype(i)] = identityOf(parts);
            else
                setText(r);
        }
    });

    if (masterOpen_) {
        const QVector<Comparison> compared = compareAll(in, ids);
        db::forChunks(size_t(n), 256, [&](int, size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                Row& r = rows[qsizetype(i)];
                const Comparison& c = compared[qsizetype(i)];
                r.line.present = c.present;
                r.line.marker = c.marker;
                r.line.otherRecno = c.otherRecno;
                setText(r);
            }
        });
    }

    // The order moves indices, not rows; rows of equal keys keep the read's order.
    std::vector<std::pair<QStringView, qsizetype>> byCultivarText;
    std::vector<std::pair<QByteArrayView, qsizetype>> byKey;
    if (byCultivar) {
        byCultivarText.reserve(size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            byCultivarText.emplace_back(rows[i].line.cultxname, i);
        std::sort(byCultivarText.begin(), byCultivarText.end(), [](const auto& a, const auto& b) {
            const int c = a.first.compare(b.first);
            return c != 0 ? c < 0 : a.second < b.second;
        });
    } else {
        byKey.reserve(size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            byKey.emplace_back(rows[i].key, i);
        std::sort(byKey.begin(), byKey.end(), [](const auto& a, const auto& b) {
            const int c = plantdata::compareDisporderKeys(a.first, b.first);
            return c != 0 ? c < 0 : a.second < b.second;
        });
    }
    QVector<FinderLine> out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        out << std::move(rows[byCultivar ? byCultivarText[size_t(i)].second : byKey[size_t(i)].second].line);
    return out;
}

QVector<Comparison> PlantFinder::compareAll(LookIn listed, const QVector<PlantIdentity>& plants) const
{
    QVector<Comparison> out(plants.size());
    auto nameKey = [](const QString& species, const QString& subspecies, const QString& cultivar) -> QString {
        return key(species) % QChar(0x1f) % key(subspecies) % QChar(0x1f) % key(cultivar);
    };
    // The keys of the listed plants, on several threads.
    QVector<QString> genusKeys(plants.size());
    QVector<QString> nameKeys(plants.size());
    db::forChunks(size_t(plants.size()), 256, [&](int, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            const PlantIdentity& p = plants[qsizetype(i)];
            genusKeys[qsizetype(i)] = key(p.genus);
            nameKeys[qsizetype(i)] = nameKey(p.species, p.subspecies, p.cultivar);
        }
    });
    // The plants of one genus read the other database's plants of that genus
    // once; a genus with few plants listed asks for each plant's namesakes.
    // The plants come in genus order: a genus is looked up once per run of it.
    QHash<QString, QVector<qsizetype>> byGenus;
    QVector<qsizetype>* run = nullptr;
    for (qsizetype i = 0; i < plants.size(); ++i) {
        if (!run || genusKeys[i] != genusKeys[i - 1])
            run = &byGenus[genusKeys[i]];
        *run << i;
    }
    const QString other = prefixOf(schema(otherThan(listed)));
    for (auto g = byGenus.cbegin(); g != byGenus.cend(); ++g) {
        if (g.key().isEmpty() || g.value().size() < 8) {
            for (qsizetype i : g.value())
                out[i] = compare(listed, plants[i]);
            continue;
        }
        struct OtherPlant {
            Namesake plant;
            QString species, subspecies, cultivar;
            QString nameKey;
        };
        std::vector<OtherPlant> others;
        auto st = db_.prepare(
            QStringLiteral("SELECT recno, plantno, collector, colour, species, subspecies, cultivar "
                           "FROM %1plants WHERE upper_genus = ? AND deleted = 0 ORDER BY recno")
                .arg(other));
        st.bind(1, g.key());
        while (st.next())
            others.push_back({Namesake{st.integer(0), st.integer(1), st.text(2), st.text(3)},
                              st.text(4),
                              st.text(5),
                              st.text(6),
                              {}});
        db::forChunks(others.size(), 256, [&](int, size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                OtherPlant& o = others[i];
                o.plant.collector = o.plant.collector.trimmed();
                o.plant.colour = o.plant.colour.trimmed();
                o.nameKey = nameKey(o.species, o.subspecies, o.cultivar);
            }
        });
        // In record order, as each plant's own look-up finds them.
        QHash<QString, QVector<Namesake>> named;
        for (OtherPlant& o : others)
            named[o.nameKey] << std::move(o.plant);
        const QVector<qsizetype>& listedHere = g.value();
        db::forChunks(size_t(listedHere.size()), 256, [&](int, size_t begin, size_t end) {
            for (size_t j = begin; j < end; ++j) {
                const qsizetype i = listedHere[qsizetype(j)];
                const PlantIdentity& p = plants[i];
                QVector<Namesake> same;
                if (const auto it = named.constFind(nameKeys[i]); it != named.constEnd())
                    for (const Namesake& n : it.value())
                        if (plantdata::sameCollector(n.collector, p.collector))
                            same << n;
                out[i] = judge(listed, same, p);
            }
        });
    }
    return out;
}

Comparison PlantFinder::compare(LookIn listed, const PlantIdentity& plant) const
{
    if (!masterOpen_)
        return judge(listed, {}, plant);
    return judge(listed, plantdata::sameNameAndCollector(db_, schema(otherThan(listed)), plant), plant);
}

Comparison PlantFinder::judge(LookIn listed, const QVector<Namesake>& same, const PlantIdentity& plant)
{
    const bool masterListed = listed == LookIn::Master;
    Comparison c;
    c.marker = masterListed ? QStringLiteral("***NEW") : QStringLiteral("***NOT IN MASTER");
    if (same.isEmpty())
        return c;
    if (const Namesake* match = plantdata::samePlant(same, plant.colour)) {
        c.present = true;
        c.marker.clear();
        c.otherRecno = match->recno;
        return c;
    }
    const Namesake& first = same.first();
    const QString other = masterListed ? QStringLiteral("MY") : QStringLiteral("MASTER");
    if (plant.colour.trimmed().isEmpty())
        c.marker = QLatin1Char('(') % other % QStringLiteral(" has colour defined)");
    else if (first.colour.isEmpty())
        c.marker = QLatin1Char('(') % other % QStringLiteral(" colour= Blank)");
    else
        c.marker = QStringLiteral("***NEW COLOUR");
    return c;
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
    if (!s.hasData() || s.VQreadonly || s.data().isReadOnly())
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
