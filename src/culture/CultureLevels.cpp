/*
 * Reads grades and care months and picks the level that applies to a plant. Grades and care work
 * alike: a load fills hashes from the database, and resolve then chooses from memory without a
 * further query. The single-row look-ups return a recno instead, for callers that need the row
 * itself. Removed rows stay out everywhere except in findCareRow when it is asked for them. Where
 * several live rows share a key, the grade readers and the look-ups take the lowest recno.
 */
#include "culture/CultureLevels.h"

#include "platform/db/Database.h"

#include <QStringBuilder>

namespace mb::culture {

namespace {

// Codes are one character wide: a plant or species code and a class code
// make one number.
quint64 classKey(qint64 code, const QString& condclcd)
{
    // The low 16 bits hold one UTF-16 unit, the rest the code: code 5 with class "B" (66) gives 5
    // * 65536 + 66 = 327746. An empty class leaves the low bits 0. Only the first character
    // counts, so longer class codes that begin alike would share a key.
    return (quint64(code) << 16) | (condclcd.isEmpty() ? 0u : condclcd.at(0).unicode());
}

// The SQL must select recno first and carry its own ORDER BY, which decides between duplicates;
// params fill the question marks from left to right.
qint64 firstRecno(const db::Database& db, const QString& sql, const QVariantList& params)
{
    db::Statement st = db.prepare(sql);
    st.bindAll(params);
    return st.next() ? st.integer(0) : 0;
}

// Keeps the order of the query and drops no duplicates: two live rows for one month give that
// month twice.
QVector<int> months(const db::Database& db, const QString& sql, const QVariantList& params)
{
    QVector<int> out;
    db::Statement st = db.prepare(sql);
    st.bindAll(params);
    while (st.next())
        out.append(int(st.integer(0)));
    return out;
}

// The plants whose own rows a genus-wide read takes.
const char* const kGenusPlants = "SELECT plantno FROM plants WHERE genuscd = ? AND deleted = 0";

} // namespace

char speciesLetter(bool genusHasDivisions, const PlantCodes& plant)
{
    // The test for 0 matters because a plant with neither code has 0 in both and would pass as
    // equal. Codes 12 and 12 give 'D', species 30 in division 12 gives 'S'.
    return genusHasDivisions && plant.divcd != 0 && plant.divcd == plant.speciescd ? kDivision : kSpecies;
}

QString levelMessage(char level)
{
    switch (level) {
    case kPlant:
        return QStringLiteral("PLANT Culture definitions apply");
    case kSpecies:
        return QStringLiteral("SPECIES Culture definitions apply");
    case kDivision:
        return QStringLiteral("DIVISION Culture definitions apply");
    case kGenus:
        return QStringLiteral("GENUS Culture definitions apply");
    default:
        return {};
    }
}

// ------------------------------------------------------------------ grades

qint64 genusGradeRow(const db::Database& db, qint64 genuscd, const QString& condcd, const QString& condclcd)
{
    return firstRecno(
        db,
        QStringLiteral("SELECT recno FROM plprefs WHERE genuscd = ? AND condcd = ? AND "
                       "condclcd = ? AND applicflag = 'G' AND deleted = 0 ORDER BY recno LIMIT 1"),
        {genuscd, condcd, condclcd});
}

qint64 speciesGradeRow(const db::Database& db, qint64 genuscd, qint64 speciescd, const QString& condcd,
                       const QString& condclcd)
{
    return firstRecno(db,
                      QStringLiteral("SELECT recno FROM plprefs WHERE genuscd = ? AND speciescd = ? AND "
                                     "condcd = ? AND condclcd = ? AND applicflag = 'S' AND deleted = 0 "
                                     "ORDER BY recno LIMIT 1"),
                      {genuscd, speciescd, condcd, condclcd});
}

qint64 plantGradeRow(const db::Database& db, qint64 plantno, const QString& condcd, const QString& condclcd)
{
    return firstRecno(db,
                      QStringLiteral("SELECT recno FROM plprefs WHERE plantno = ? AND condcd = ? AND "
                                     "condclcd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                      {plantno, condcd, condclcd});
}

namespace {

// QHash::insert replaces an existing value, so without the test the last row would win. It relies
// on rows arriving by rising recno: of rows 10 and 14 with one key, 10 stays.
template <typename Map, typename Key, typename Value>
void keepFirst(Map& map, const Key& key, const Value& value)
{
    if (!map.contains(key))
        map.insert(key, value);
}

// Reads the rows of one group that a genus' plants (or one plant) can take;
// the first row of a key by record number is the one a seek finds.
void readGrades(const db::Database& db, qint64 genuscd, const QString& condcd, std::optional<qint64> onePlant,
                QHash<quint64, ResolvedGrade>& plant, QHash<quint64, ResolvedGrade>& species,
                QHash<quint64, ResolvedGrade>* genus)
{
    const QString plants = onePlant ? QStringLiteral("?") : QString::fromLatin1(kGenusPlants);
    db::Statement st = db.prepare(
        QStringLiteral("SELECT recno, plantno, speciescd, condclcd, prefcd, applicflag, genuscd FROM plprefs "
                       "WHERE deleted = 0 AND condcd = ? AND (genuscd = ? OR plantno IN (%1)) ORDER BY recno")
            .arg(plants));
    // Either form of the IN list holds exactly one question mark, after the other two, so the
    // third value is the plant number or the genus to match.
    st.bind(1, condcd).bind(2, genuscd).bind(3, onePlant ? QVariant(*onePlant) : QVariant(genuscd));
    while (st.next()) {
        const qint64 plantno = st.integer(1);
        const QString cls = st.text(3);
        const QString level = st.text(5);
        ResolvedGrade g{st.text(4), 0, st.integer(0)};
        // Plant numbers are never 0, so a plant's row is known by its number.
        if (plantno != 0 && (!onePlant || plantno == *onePlant)) {
            // The genus half of the WHERE also brings in rows of other plants, which the number
            // test above keeps out of a one-plant read. applicflag plays no part for a plant's
            // row.
            g.level = kPlant;
            keepFirst(plant, classKey(plantno, cls), g);
        }
        // A row found by its plant number may carry another genuscd. It still counts for the
        // plant, but must not supply a species or genus value here.
        if (st.integer(6) != genuscd)
            continue;
        if (level == QLatin1String("S")) {
            g.level = kSpecies;
            keepFirst(species, classKey(st.integer(2), cls), g);
        } else if (level == QLatin1String("G") && genus) {
            g.level = kGenus;
            // The map holds one genus, so the code part is a fixed 0; resolve has to build its key
            // the same way.
            keepFirst(*genus, classKey(0, cls), g);
        }
    }
}

} // namespace

GradeLevels GradeLevels::load(const db::Database& db, qint64 genuscd, const QString& condcd)
{
    GradeLevels out;
    readGrades(db, genuscd, condcd, std::nullopt, out.plant_, out.species_, &out.genus_);
    return out;
}

// The result suits only the plant it was loaded for: another plant's own rows are left out, so
// resolve would wrongly fall through to its species or genus.
GradeLevels GradeLevels::loadPlant(const db::Database& db, qint64 genuscd, qint64 plantno,
                                   const QString& condcd, bool withGenus)
{
    GradeLevels out;
    readGrades(db, genuscd, condcd, plantno, out.plant_, out.species_, withGenus ? &out.genus_ : nullptr);
    return out;
}

// Fallback works class by class: a plant with its own row for class "A" alone still takes class
// "B" from its species or genus. A row that is found ends the search even when its prefcd is
// empty.
ResolvedGrade GradeLevels::resolve(const PlantCodes& p, const QString& condclcd) const
{
    if (auto it = plant_.constFind(classKey(p.plantno, condclcd)); it != plant_.constEnd())
        return *it;
    if (auto it = species_.constFind(classKey(p.speciescd, condclcd)); it != species_.constEnd())
        return *it;
    if (auto it = genus_.constFind(classKey(0, condclcd)); it != genus_.constEnd())
        return *it;
    return {};
}

ResolvedGrade resolveGrade(const db::Database& db, qint64 genuscd, const PlantCodes& plant,
                           const QString& condcd, const QString& condclcd, bool withGenus)
{
    return GradeLevels::loadPlant(db, genuscd, plant.plantno, condcd, withGenus).resolve(plant, condclcd);
}

// -------------------------------------------------------------------- care

qint64 findCareRow(const db::Database& db, const CareKey& k, bool withRemoved)
{
    // With removed rows admitted, a live row 15 still wins over a removed row 8; row 8 is returned
    // only when no live row has the key.
    const QString live = withRemoved ? QString() : QStringLiteral(" AND deleted = 0");
    // Live rows first, so a removed twin is taken only when no live row is there.
    const QString order = QStringLiteral(" ORDER BY deleted, recno LIMIT 1");
    if (k.level == kPlant)
        return firstRecno(db,
                          QStringLiteral("SELECT recno FROM careplan WHERE plantno = ? AND culturecd = ? AND "
                                         "monthno = ?") %
                              live % order,
                          {k.plantno, k.culturecd, k.monthno});
    if (k.level == kSpecies)
        return firstRecno(db,
                          QStringLiteral("SELECT recno FROM careplan WHERE genuscd = ? AND speciescd = ? AND "
                                         "culturecd = ? AND monthno = ? AND applicflag = 'S'") %
                              live % order,
                          {k.genuscd, k.speciescd, k.culturecd, k.monthno});
    // Every level other than 'P' and 'S' ends up here. A 'D' from a shown line must therefore be
    // passed as 'S', or the genus row is looked up instead.
    return firstRecno(db,
                      QStringLiteral("SELECT recno FROM careplan WHERE genuscd = ? AND culturecd = ? AND "
                                     "monthno = ? AND applicflag = 'G'") %
                          live % order,
                      {k.genuscd, k.culturecd, k.monthno});
}

QVector<int> genusCareMonths(const db::Database& db, qint64 genuscd, const QString& culturecd)
{
    return months(db,
                  QStringLiteral("SELECT monthno FROM careplan WHERE genuscd = ? AND culturecd = ? AND "
                                 "applicflag = 'G' AND deleted = 0 ORDER BY monthno, recno"),
                  {genuscd, culturecd});
}

QVector<int> speciesCareMonths(const db::Database& db, qint64 genuscd, qint64 speciescd,
                               const QString& culturecd)
{
    return months(
        db,
        QStringLiteral("SELECT monthno FROM careplan WHERE genuscd = ? AND speciescd = ? AND "
                       "culturecd = ? AND applicflag = 'S' AND deleted = 0 ORDER BY monthno, recno"),
        {genuscd, speciescd, culturecd});
}

QVector<int> plantCareMonths(const db::Database& db, qint64 plantno, const QString& culturecd)
{
    return months(db,
                  QStringLiteral("SELECT monthno FROM careplan WHERE plantno = ? AND culturecd = ? AND "
                                 "applicflag = 'P' AND deleted = 0 ORDER BY monthno, recno"),
                  {plantno, culturecd});
}

CareLevels CareLevels::load(const db::Database& db, qint64 genuscd, const QString& culturecd)
{
    CareLevels out;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT plantno, speciescd, monthno, applicflag FROM careplan WHERE deleted = 0 AND "
                       "culturecd = ? AND ((applicflag = 'P' AND plantno IN (%1)) OR (genuscd = ? AND "
                       "applicflag IN ('S', 'G'))) ORDER BY monthno, recno")
            .arg(QLatin1String(kGenusPlants)));
    // The first genuscd fills the question mark inside the plants subquery, the second the test on
    // careplan's own genuscd.
    st.bind(1, culturecd).bind(2, genuscd).bind(3, genuscd);
    while (st.next()) {
        const QString level = st.text(3);
        const int month = int(st.integer(2));
        // The query sorts by month across all levels, so plain appending leaves each list
        // ascending. The last branch can only be 'G', since the WHERE admits no other letter.
        if (level == QLatin1String("P"))
            out.plant_[st.integer(0)].append(month);
        else if (level == QLatin1String("S"))
            out.species_[st.integer(1)].append(month);
        else
            out.genus_.append(month);
    }
    return out;
}

// One month at a level hides all months below it: a plant with month 3 whose species has 4 and 5
// gets only 3, with level 'P'.
ResolvedCare CareLevels::resolve(const PlantCodes& p) const
{
    if (auto it = plant_.constFind(p.plantno); it != plant_.constEnd() && !it->isEmpty())
        return {*it, kPlant};
    if (auto it = species_.constFind(p.speciescd); it != species_.constEnd() && !it->isEmpty())
        return {*it, kSpecies};
    if (!genus_.isEmpty())
        return {genus_, kGenus};
    return {};
}

// Reads only this plant's number and species code, so resolve must be given the same codes.
// Without the genus, a plant that has only genus months resolves to level 0.
CareLevels CareLevels::loadPlant(const db::Database& db, qint64 genuscd, const PlantCodes& plant,
                                 const QString& culturecd, bool withGenus)
{
    CareLevels levels;
    if (QVector<int> m = plantCareMonths(db, plant.plantno, culturecd); !m.isEmpty())
        levels.plant_.insert(plant.plantno, m);
    if (QVector<int> m = speciesCareMonths(db, genuscd, plant.speciescd, culturecd); !m.isEmpty())
        levels.species_.insert(plant.speciescd, m);
    if (withGenus)
        levels.genus_ = genusCareMonths(db, genuscd, culturecd);
    return levels;
}

ResolvedCare resolveCare(const db::Database& db, qint64 genuscd, const PlantCodes& plant,
                         const QString& culturecd, bool withGenus)
{
    return CareLevels::loadPlant(db, genuscd, plant, culturecd, withGenus).resolve(plant);
}

} // namespace mb::culture
