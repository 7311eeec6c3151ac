/*
 * Turns plant names and search text into web addresses and keeps the default mark in the table of
 * search engines. Site bases come from the session with trailing slashes removed, because the
 * builders append paths that begin with a slash. User and plant text passes through addressWord
 * before it is joined to the fixed parts, and separators that are already encoded are added only
 * afterwards. Plant fields are trimmed once, in PlantWords::ofPlant, and the search builders rely
 * on that when they test for empty.
 */
#include "gardens/WebSearch.h"

#include "frame/Session.h"
#include "plantdata/CurrentPlant.h"
#include "platform/db/Database.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace mb::gardens {

namespace {

// Already percent-encoded, so it must be put in after addressWord, which would turn its % into
// %25.
const QString kAnd = QStringLiteral("%20and%20");

// A setting made up only of blanks or slashes shrinks to nothing and gives the fallback.
QString baseOr(const QString& setting, const QString& fallback)
{
    QString b = setting.trimmed();
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return b.isEmpty() ? fallback : b;
}

// Expects text that addressWord has already handled; that function leaves blanks alone, so they
// are still there to be replaced.
QString words(QString text)
{
    return text.replace(QLatin1Char(' '), kAnd);
}

} // namespace

// The values are matched to the members by position, so this order must follow the declaration:
// search, rhsSecure, rhs, bbc. The default-built d supplies the fallbacks.
SiteBases SiteBases::from(const Session& s)
{
    const SiteBases d;
    return {baseOr(s.searchbase, d.search), baseOr(s.rhssecurebase, d.rhsSecure), baseOr(s.rhsbase, d.rhs),
            baseOr(s.bbcbase, d.bbc)};
}

QString addressWord(const QString& word)
{
    static const QByteArray special = QByteArrayLiteral("&#=+%");
    QString out;
    out.reserve(word.size());
    // Works on UTF-8 bytes, not characters, so one letter may give several escapes: "é" becomes
    // %C3%A9, while "&" becomes %26. The cast to uchar matters where char is signed, since bytes
    // from 0x80 up would otherwise be negative and pass as ASCII.
    for (const char c : word.toUtf8()) {
        const uchar b = uchar(c);
        if (b < 0x80 && !special.contains(c))
            out += QLatin1Char(c);
        else
            out += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

bool hasEngineTable(const db::Database& system)
{
    return system.tableExists(QStringLiteral("sebits"));
}

EngineList loadEngines(const db::Database& system)
{
    EngineList out;
    // The recno is remembered rather than the position, because the sort by name moves the rows; 0
    // means none marked. With "Zed" (recno 1, marked) and "Alpha" (recno 2), the default ends up
    // at row 1.
    qint64 marked = 0;
    db::Statement st = system.prepare(
        QStringLiteral("SELECT serchengin, sebit1, sebit2, main, recno FROM sebits WHERE deleted = 0 "
                       "ORDER BY recno"));
    while (st.next()) {
        out.engines.append({st.text(0).trimmed(), st.text(1).trimmed(), st.text(2).trimmed(), st.integer(4)});
        if (st.integer(3) != 0)
            marked = st.integer(4); // a later marked row wins
    }
    if (out.engines.isEmpty()) {
        out.engines.append({QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None"), 1});
        return out;
    }
    std::stable_sort(out.engines.begin(), out.engines.end(),
                     [](const SearchEngine& a, const SearchEngine& b) { return a.name < b.name; });
    for (int i = 0; i < out.engines.size(); ++i)
        if (marked != 0 && out.engines.at(i).recno == marked)
            out.defaultRow = i;
    return out;
}

bool setDefaultEngine(const db::Database& system, qint64 recno)
{
    if (system.isReadOnly())
        return false;
    // Clearing the old mark and setting the new one share a transaction, so the two changes are
    // committed together.
    db::Transaction tx(system);
    system.exec(QStringLiteral("UPDATE sebits SET main = 0 WHERE main <> 0"));
    system.exec(QStringLiteral("UPDATE sebits SET main = 1 WHERE recno = ?"), {recno});
    tx.commit();
    return true;
}

QString engineReadOnlyText()
{
    return QStringLiteral("Cannot set as default. This file is READ ONLY");
}

// The engine's two stored parts go in unencoded, since they hold the address syntax itself; only
// the name is encoded.
QString engineSearch(const SearchEngine& engine, const QString& plantname)
{
    return engine.first + addressWord(plantname) + engine.second;
}

QString fixedQuery(const SiteBases& bases, const QString& text)
{
    return bases.search + QStringLiteral("/search?q=") + addressWord(text) +
           QStringLiteral("&ie=UTF-8&oe=UTF-8&hl=en&meta=");
}

PlantWords PlantWords::ofPlant(const db::Database& db, qint64 plantno)
{
    // A missing plant becomes an empty map, whose lookups give empty strings, so callers need no
    // separate check.
    const QVariantMap plant = plantdata::plantRecord(db, plantno).value_or(QVariantMap{});
    auto field = [&plant](const char* name) { return plant.value(QLatin1String(name)).toString().trimmed(); };
    return {field("genus"), field("species"), field("subspecies"), field("cultivar")};
}

// Builds the readable box text and the encoded query side by side. Genus "Rosa" with cultivar
// "Peace Rose" under GenusCultivar gives the box "Rosa Peace Rose" and the query
// Rosa%20and%20Peace%20and%20Rose. Blanks inside a species are not split into separate terms.
SiteSearch rhsSiteSearch(const SiteBases& bases, const PlantWords& plant, RhsSearch which)
{
    QStringList box{plant.genus};
    QStringList parts{addressWord(plant.genus)};
    auto add = [&](const QString& word, bool splitWords) {
        if (word.isEmpty())
            return;
        box << word;
        parts << (splitWords ? words(addressWord(word)) : addressWord(word));
    };
    if (which == RhsSearch::GenusSpecies || which == RhsSearch::All)
        add(plant.species, false);
    if (which == RhsSearch::All)
        add(plant.subspecies, true);
    if (which == RhsSearch::GenusCultivar || which == RhsSearch::All)
        add(plant.cultivar, true);
    return {box.join(QLatin1Char(' ')),
            bases.rhsSecure + QStringLiteral("/Search?query=") + parts.join(kAnd)};
}

QString rhsFinderQuery(const SiteBases& bases, const QString& text)
{
    // Trimming first makes the first blank found the end of the first word, which is taken as the
    // genus. "Acer palmatum" gives crit=Acer%20and%20palmatum and Genus=Acer; runs of blanks
    // produce no empty terms.
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    const QString genus = blank < 0 ? t : t.left(blank);
    static const QRegularExpression blanks(QStringLiteral(" +"));
    const QStringList each = t.split(blanks, Qt::SkipEmptyParts);
    QStringList encoded;
    for (const QString& w : each)
        encoded << addressWord(w);
    return bases.rhs + QStringLiteral("/rhsplantfinder/plantfinder2.asp?crit=") + encoded.join(kAnd) +
           QStringLiteral("&Genus=") + addressWord(genus);
}

QString rhsFinderHome(const SiteBases& bases)
{
    return bases.rhs + QStringLiteral("/rhsplantfinder/plantfinder.asp");
}

// Takes the first filled field in the order cultivar, species, genus. For the cultivar "Golden
// Yellow" both words have six letters, and the strict comparison keeps "golden".
std::optional<QString> bbcOpeningTerm(const PlantWords& plant)
{
    if (!plant.cultivar.isEmpty()) {
        static const QRegularExpression blanks(QStringLiteral(" +"));
        QString longest;
        for (const QString& w : plant.cultivar.split(blanks, Qt::SkipEmptyParts))
            if (w.size() > longest.size())
                longest = w; // the first of equal length stays
        return longest.toLower();
    }
    if (!plant.species.isEmpty())
        return plant.species.toLower();
    if (!plant.genus.isEmpty())
        return plant.genus.toLower();
    return std::nullopt;
}

std::optional<QString> bbcGenusTerm(const PlantWords& plant)
{
    if (plant.genus.isEmpty())
        return std::nullopt;
    return plant.genus.toLower();
}

QString bbcFinderQuery(const SiteBases& bases, const QString& term)
{
    // The "+" after the term is part of the fixed query text and stays outside addressWord, which
    // would make it %2B.
    return bases.bbc +
           QStringLiteral(
               "/apps/ifl/gardening/plants/plant_finder/queryengine?"
               "config=plantfinder_db_simple&templatestyle=plantfinder_fuzzy&page=1&"
               "sort_1=genus&sortsense_1=ASC&sort_2=species&sortsense_2=ASC&sort_3=cultivar"
               "&sortsense_3=ASC&attrib_1=common_name&oper_1=eq&range_start=1&range_length=10&val_1_1=") +
           addressWord(term) + QStringLiteral("+&submit=Search+Plant+finder");
}

QString bbcHome(const SiteBases& bases)
{
    return bases.bbc + QStringLiteral("/gardening");
}

} // namespace mb::gardens
