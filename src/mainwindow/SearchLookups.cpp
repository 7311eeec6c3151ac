/*
 * Turns search keys and picked matches into display rows, codes and plant lists. Accession numbers
 * can be looked up whole or in pages, and both ways build their rows through accessionRow so that
 * the texts agree. A picked match is resolved from its record number to a plant number or a genus
 * and species pair, with the match source choosing which tables are read. The species and genus
 * listings then build plant orders with the session's name preferences and list switches.
 */
#include "mainwindow/SearchLookups.h"

#include "plantdata/PlantLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <optional>

namespace mb::mainwindow {

namespace {

// The name a number or accession row shows: with colour, short form, no
// type, division, marks or symbols.
plantdata::NameSwitches lookupSwitches()
{
    plantdata::NameSwitches sw;
    sw.colour = true;
    return sw;
}

// A row of the accession look-up: the plant's record, the accession number,
// then the plant's name columns from `first`.
MatchRow accessionRow(const Session& s, const db::Statement& st, int first,
                      std::optional<plantdata::SubspeciesTypes>& types)
{
    // Loaded at the first row into the caller's optional and reused for the rest, so a look-up
    // that finds nothing never loads the types.
    if (!types)
        types = plantdata::SubspeciesTypes::load(s.data());
    const QString gardref = st.text(1).trimmed();
    const QString name = plantdata::getPlname(plantdata::plantNamePartsAt(st, first), lookupSwitches(),
                                              plantdata::NamePreferences::from(s), *types);
    return MatchRow{gardref % QLatin1String("  ") % name.trimmed(), st.integer(0), text::foldKey(gardref)};
}

void sortOnKey(MatchRows& rows)
{
    // The whole read's query has no ORDER BY, so its order comes from here. Only the folded
    // accession number is compared; rows with equal numbers stay as the database returned them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MatchRow& a, const MatchRow& b) { return a.key < b.key; });
}

} // namespace

MatchRows lookupAccessions(const Session& s, const QString& key)
{
    MatchRows rows;
    if (key.isEmpty())
        return rows;
    const db::Database& db = s.data();
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT p.recno, s.gardref, %1 FROM specimen s JOIN plants p ON p.plantno = s.plantno "
            "AND p.deleted = 0 WHERE s.upper_gardref >= ? AND s.upper_gardref < ? AND s.deleted = 0")
            .arg(plantdata::plantNameColumns(db)));
    // A half-open range makes this a prefix match. The key is bound as given against
    // upper_gardref, so the caller must pass it already folded.
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    std::optional<plantdata::SubspeciesTypes> types;
    while (st.next())
        rows.append(accessionRow(s, st, 2, types));
    sortOnKey(rows);
    return rows;
}

AccessionMatches::AccessionMatches(const Session& s, QString key) : s_(s), key_(std::move(key))
{
    done_ = key_.isEmpty();
}

MatchRows AccessionMatches::next(int count)
{
    // One page may not be enough, since specimens without a live plant add no row. A request for
    // 10 still reads 64 specimens, and the rows beyond 10 wait in ready_ for later calls. Fewer
    // than count come back only when the matches run out.
    while (!done_ && ready_.size() < count)
        readPage(std::max(count, 64));
    return ready_.take(count);
}

void AccessionMatches::readPage(int specimens)
{
    // Keyset paging on the accession index, a page of specimens each with
    // its live plants (none for a specimen whose plant is gone), in the
    // order the whole read sorts them.
    const db::Database& db = s_.data();
    // The limit sits inside the subquery so that it counts specimens, not joined rows. With an
    // inner join, specimens whose plant is gone would vanish from the count and the paging would
    // stop early.
    db::Statement st = db.prepare(
        QStringLiteral("SELECT p.recno, s.gardref, s.upper_gardref, s.recno, %1 FROM (SELECT recno, gardref, "
                       "plantno, upper_gardref FROM specimen WHERE upper_gardref >= ? AND upper_gardref < ? "
                       "AND deleted = 0 AND (upper_gardref, recno) > (?, ?) ORDER BY upper_gardref, recno "
                       "LIMIT ?) s LEFT JOIN plants p ON p.plantno = s.plantno AND p.deleted = 0 "
                       "ORDER BY s.upper_gardref, s.recno, p.recno")
            .arg(plantdata::plantNameColumns(db)));
    last_.bind(st, 1, key_, text::prefixUpperBound(key_), specimens);
    std::optional<plantdata::SubspeciesTypes> types;
    int read = 0;
    while (st.next()) {
        // A specimen joined to several live plants comes as consecutive rows; it is counted once,
        // and last_ moves to it so that the next page starts after it.
        if (st.integer(3) != last_.recno || st.text(2) != last_.key) {
            ++read;
            last_ = IndexPlace{st.text(2), st.integer(3)};
        }
        if (!st.isNull(0))
            ready_.append(accessionRow(s_, st, 4, types));
    }
    // A short page means the range is used up. If exactly 64 specimens remain for a page of 64,
    // done_ stays false and the next page reads none and sets it.
    if (read < specimens)
        done_ = true;
}

MatchRows lookupPlantNumber(const Session& s, qint64 plantno)
{
    MatchRows rows;
    const db::Database& db = s.data();
    db::Statement st =
        db.prepare(QStringLiteral("SELECT p.recno, %1 FROM plants p WHERE p.plantno = ? AND p.deleted = 0 "
                                  "ORDER BY p.recno")
                       .arg(plantdata::plantNameColumns(db)));
    st.bind(1, plantno);
    std::optional<plantdata::SubspeciesTypes> types;
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    while (st.next()) {
        if (!types)
            types = plantdata::SubspeciesTypes::load(db);
        const QString name =
            plantdata::getPlname(plantdata::plantNamePartsAt(st, 1), lookupSwitches(), prefs, *types);
        // Number 42 becomes five blanks, "42", a blank and the name, so numbers of up to seven
        // digits line up. Longer ones are not cut. The same text serves as the row's key.
        const QString shown =
            QString::number(plantno).rightJustified(7, QLatin1Char(' ')) % QLatin1Char(' ') % name.trimmed();
        rows.append(MatchRow{shown, st.integer(0), shown});
    }
    return rows;
}

std::optional<qint64> plantnoOfMatch(const db::Database& db, qint64 recno, MatchSource source)
{
    const QVariant no =
        db.scalar(QStringLiteral("SELECT plantno FROM %1plants WHERE recno = ? AND deleted = 0")
                      .arg(matchdetail::prefixOf(source)),
                  {recno});
    // An invalid value means no live record has this number, a null one that the record has no
    // plant number; both give nothing.
    if (!no.isValid() || no.isNull())
        return std::nullopt;
    return no.toLongLong();
}

std::optional<SpeciesPick> speciesOfMatch(const db::Database& db, qint64 recno, MatchSource source)
{
    const QVector<QVariantList> codes =
        db.rows(QStringLiteral("SELECT genuscd, speciescd FROM %1specdata WHERE recno = ? AND deleted = 0")
                    .arg(matchdetail::prefixOf(source)),
                {recno});
    if (codes.isEmpty())
        return std::nullopt;
    return SpeciesPick{codes[0][0].toLongLong(), codes[0][1].toLongLong()};
}

plantdata::PlantOrder plantsOfSpecies(const Session& s, const ListPreferences& prefs, qint64 genuscd,
                                      qint64 speciescd, MatchSource source)
{
    const db::Database& db = s.data();
    // The name columns, the subspecies types and the plants must all come from the same database,
    // so the schema is settled once for the first two and prefixOf picks it for the table.
    const QString schema = source == MatchSource::Master ? plantdata::kMasterSchema : QString();
    plantdata::PlantOrder candidates = plantdata::mkPLORDERC();
    const plantdata::NamePreferences names = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db, schema);
    const plantdata::NameSwitches switches = listSwitches(s, prefs);
    db::Statement st =
        db.prepare(QStringLiteral("SELECT %1, p.recno FROM %2plants p WHERE p.genuscd = ? "
                                  "AND p.speciescd = ? AND p.deleted = 0 ORDER BY p.recno")
                       .arg(plantdata::plantNameColumns(db, schema), matchdetail::prefixOf(source)));
    st.bind(1, genuscd).bind(2, speciescd);
    // The record number is selected last so that the name columns start at 0, where
    // plantNamePartsAt reads them; its position follows from the column count.
    const int recnoColumn = st.columnCount() - 1;
    while (st.next()) {
        const plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st);
        plantdata::PlantOrderRow row;
        row.plname = plantdata::getPlname(p, switches, names, types);
        row.plixname = plantdata::getPlxname(p, names, types);
        row.abrcollect = p.collector.left(plantdata::PlantOrderWidths::abrcollect);
        row.colour = plantdata::colourText(p.colour);
        row.plgroup = plantdata::typeText(p.group);
        row.plantno = p.plantno;
        row.recnum = st.integer(recnoColumn);
        // Rows stay in record order; plixname is filled in but nothing is sorted by it here.
        candidates.append(std::move(row));
    }
    return candidates;
}

PlantsList plantsOfGenus(const Session& s, const ListOptions& o, qint64 genuscd,
                         const std::function<bool(const plantdata::PlantNameParts&)>& accept)
{
    plantdata::PlantListQuery q;
    q.kind = plantdata::PlantListQuery::Kind::Genus;
    q.genuscd = genuscd;
    q.switches = listSwitches(s, o.prefs);
    q.photoKinds = true;
    // Starts from the "None" placeholder, which stays with a listed count of 0 when no plant is
    // accepted. Neither streamed nor tests is set, so plantsInOrder reads plorder and skipped()
    // gives 0, even for plants that accept turned away.
    PlantsList out = emptyPlantsList(s);
    out.plorder = plantdata::listPlants(s.data(), q, plantdata::NamePreferences::from(s),
                                        plantdata::SubspeciesTypes::load(s.data()), accept);
    if (!out.plorder.isEmpty()) {
        out.lines = linesOfOrder(out.plorder, o.prefs.showPicInfo);
        out.listed = int(out.lines.size());
    }
    return out;
}

} // namespace mb::mainwindow
