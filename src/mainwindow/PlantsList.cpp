#include "mainwindow/PlantsList.h"

#include "mainwindow/PlantFilters.h"
#include "mainwindow/PlantsQuery.h"
#include "mainwindow/SpecimenLines.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <string>

namespace mb::mainwindow {

namespace {

using plantdata::PlantListQuery;

ListLine headerLine(const Session& s, const QString& text)
{
    return ListLine{text, s.initno, 0, 0, 0, 0, false};
}

ListLines startLines(const Session& s, bool filterOn)
{
    ListLines lines{headerLine(s, filterOn ? QStringLiteral("None") : QString())};
    if (filterOn)
        lines.append(headerLine(s, QLatin1String(kFilterNoMatch)));
    return lines;
}

qint64 keyOfRow(const Session& s, const PickList& list, int row)
{
    if (row < 1 || row > list.size())
        return s.initno;
    bool ok = false;
    const qint64 k = list.at(row - 1).key.toLongLong(&ok);
    return ok ? k : s.initno;
}

bool wantsSpecimens(const FilterFlags& f)
{
    return f.aliveP || f.deadP || f.removedP || f.noSmnsP;
}

// The photo kinds of the list's plants: bit 1 a disk photo, bit 2 a web photo.
// For a letter or the whole list two passes in file order over the photos and
// their links cost less than seeking thousands of plants' links one by one; a
// genus has few plants, so its links are sought.
QHash<qint64, int> photoKinds(const db::Database& db, const PlantListQuery& q)
{
    QHash<qint64, int> kinds;
    if (q.kind == PlantListQuery::Kind::Genus) {
        QVariantList params;
        db::Statement st = db.prepare(
            QStringLiteral(
                "SELECT pp.plantno, CASE h.oleflag WHEN 'L' THEN 1 ELSE 2 END FROM plantpic pp "
                "JOIN picheads h ON h.picno = pp.picno AND h.deleted = 0 AND h.oleflag IN ('L', 'W') "
                "WHERE pp.deleted = 0 AND pp.plantno IN (SELECT p.plantno FROM plants p "
                "WHERE p.deleted = 0") %
            plantsListCondition(q, params) % QLatin1Char(')'));
        st.bindAll(params);
        while (st.next())
            kinds[st.integer(0)] |= int(st.integer(1));
        return kinds;
    }
    // A photo number may have more than one live row; any of them counts.
    QHash<qint64, int> byPhoto;
    db::Statement h =
        db.prepare(QStringLiteral("SELECT picno, CASE oleflag WHEN 'L' THEN 1 ELSE 2 END FROM picheads "
                                  "WHERE deleted = 0 AND oleflag IN ('L', 'W')"));
    while (h.next())
        byPhoto[h.integer(0)] |= int(h.integer(1));
    db::Statement l = db.prepare(QStringLiteral("SELECT plantno, picno FROM plantpic WHERE deleted = 0"));
    while (l.next())
        if (const int k = byPhoto.value(l.integer(1)))
            kinds[l.integer(0)] |= k;
    return kinds;
}

// Appends `s` as a field of `width` characters, cut and padded with blanks;
// UTF-8 bytes compare in the order of the characters.
void appendField(std::string& key, const QString& s, int width)
{
    const QString cut = s.left(width);
    key += cut.toStdString();
    key.append(size_t(width - cut.size()), ' ');
}

// A plant that passed the tests, waiting for its place in the list.
struct Candidate {
    plantdata::PlantOrderRow row;
    QString genus, species, subspecies, cultivar; // the name tag, for equal keys
};

// The "disporder" key of a candidate, sorted beside its row number so that a
// comparison touches one key and not the candidate too.
struct SortKey {
    std::string key;
    int index = 0;
};

bool nameTagLess(const Candidate& a, const Candidate& b)
{
    for (auto field : {&Candidate::genus, &Candidate::species, &Candidate::subspecies, &Candidate::cultivar})
        if (const int c = text::foldKey(a.*field).compare(text::foldKey(b.*field)))
            return c < 0;
    return a.row.recnum < b.row.recnum;
}

} // namespace

QString plantsListCondition(const PlantListQuery& q, QVariantList& params)
{
    switch (q.kind) {
    case PlantListQuery::Kind::All:
        return {};
    case PlantListQuery::Kind::Letter: {
        // A range of the upper-case key tags finds the letter; the first
        // character is then compared as typed.
        const QString letter(q.letter);
        const QString low = text::foldKey(letter);
        const QString high = text::prefixUpperBound(low);
        params << low << high << letter << low << high << letter;
        return QStringLiteral(
            " AND ((mupper(p.genus) >= ? AND mupper(p.genus) < ? AND substr(p.genus, 1, 1) = ?) "
            "OR (p.genus = '' AND mupper(p.comname) >= ? AND mupper(p.comname) < ? "
            "AND substr(p.comname, 1, 1) = ?))");
    }
    case PlantListQuery::Kind::Genus:
        // The genus is named by a live plant of the code: a deleted one may
        // carry a spelling the genus no longer has.
        params << q.genuscd;
        return QStringLiteral(
            " AND mupper(p.genus) = (SELECT mupper(x.genus) FROM plants x WHERE x.genuscd = ? "
            "AND x.deleted = 0 ORDER BY x.speciescd, x.recno LIMIT 1)");
    }
    return {};
}

QString ruleLine()
{
    return QString(10, QLatin1Char(' ')) % QString(50, QLatin1Char('-'));
}

QString filterExcludedTitle(int skipped)
{
    return QString(10, QLatin1Char(' ')) % QLatin1String("FILTER is ON. ") % QString::number(skipped) %
           QLatin1String(" plants have been excluded");
}

QString photoNote(bool disc, bool web)
{
    if (disc && web)
        return QStringLiteral(" (Disc+Web)");
    if (disc)
        return QStringLiteral(" (DiscPhoto)");
    if (web)
        return QStringLiteral(" (WebPhoto)");
    return {};
}

bool isLetterCode(const QString& code)
{
    return code.size() == 1 && code.at(0) >= QLatin1Char('A') && code.at(0) <= QLatin1Char('Z');
}

std::optional<PlantListQuery> plantsQueryOf(const QString& nowshowing, qint64 lstgenuscd)
{
    PlantListQuery q;
    if (isLetterCode(nowshowing)) {
        q.kind = PlantListQuery::Kind::Letter;
        q.letter = nowshowing.at(0);
    } else if (nowshowing == QLatin1String(kShowAll)) {
        q.kind = PlantListQuery::Kind::All;
    } else if (nowshowing == QLatin1String(kShowGenus) || nowshowing == QLatin1String(kShowCultivar) ||
               nowshowing == QLatin1String(kShowCommon)) {
        q.kind = PlantListQuery::Kind::Genus;
        q.genuscd = lstgenuscd;
    } else {
        return std::nullopt;
    }
    return q;
}

PlantsList emptyPlantsList(const Session& s)
{
    PlantsList l;
    l.lines = {ListLine{QStringLiteral("None"), s.initno, 0, 0, 0, 0, false}};
    return l;
}

PlantsList fillmyplts(Session& s, const ListOptions& o, const QString& nowshowing, int grindx, int areaindx)
{
    const bool filterOn = o.plantsFilterOn();
    const FilterFlags& f = o.prefs.filters;
    PlantsList out;
    out.showing = nowshowing;
    out.lines = startLines(s, filterOn);

    std::optional<PlantListQuery> query = plantsQueryOf(nowshowing, s.lstgenuscd);
    if (!query)
        return out;
    if (query->kind != PlantListQuery::Kind::Genus) {
        s.grno = keyOfRow(s, s.gr, grindx);
        s.gnareacd = keyOfRow(s, s.area, areaindx);
    }
    query->switches = listSwitches(s, o.prefs);
    query->photoKinds = true;

    const db::Database& db = s.data();
    QSet<qint64> inGarden;
    if (f.pthisGP) {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT DISTINCT plantno FROM gardens WHERE deleted = 0 AND grno = ?"));
        st.bind(1, s.grno);
        while (st.next())
            inGarden.insert(st.integer(0));
    }
    QHash<qint64, QVector<SpecimenRow>> specimens;
    if (wantsSpecimens(f))
        specimens = readSpecimensOfList(db, *query);
    // A letter seeks its plants' photo links by tag as it reads them; the
    // whole list reads every link once.
    const bool allList = query->kind == PlantListQuery::Kind::All;
    const bool letterList = query->kind == PlantListQuery::Kind::Letter;
    const QHash<qint64, int> photos = letterList ? QHash<qint64, int>() : photoKinds(db, *query);
    // The whole list meets most genera and species: reading the look-up
    // tables whole is cheaper than asking for each; a letter or a genus meets few.
    plantdata::PlantNameLookups lookups(db, allList ? plantdata::PlantNameLookups::Mode::Whole
                                                    : plantdata::PlantNameLookups::Mode::OnDemand);
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    const QString type = o.plantType.trimmed();
    const bool typeFilter = !type.isEmpty() && type != s.initchar;
    const bool genusList = query->kind == PlantListQuery::Kind::Genus;
    const FilterScope scope{Page::Plants, s.grno, s.gnareacd};
    static const QVector<SpecimenRow> none;

    int skipped = 0;
    auto passes = [&](const plantdata::PlantNameParts& p, int kinds) {
        if (!colourPasses(o.colours, p.colour) || (typeFilter && p.group.trimmed() != type)) {
            ++skipped;
            return false;
        }
        if (f.pthisGP && !inGarden.contains(p.plantno)) {
            ++skipped;
            return false;
        }
        const auto it = specimens.constFind(p.plantno);
        const QVector<SpecimenRow>& sp = it == specimens.constEnd() ? none : *it;
        if (f.aliveP && filter1(sp, scope, o, s.hemisphere).skip) {
            ++skipped;
            return false;
        }
        if ((f.deadP || f.removedP) && !filter2(sp, scope, o)) {
            ++skipped;
            return false;
        }
        // Left out without being counted.
        if (f.noSmnsP && filter3(sp, scope, o, 0))
            return false;
        if (!photoFilterPasses(o.photos, kinds & 1, kinds & 2)) {
            ++skipped;
            return false;
        }
        return true;
    };

    // The list's order does not hang on the reading order (equal keys fall to
    // the name tag and the record), so each part is read the cheapest way: the
    // whole list in record order; a letter's plants with a genus and those
    // named by their common name apart, each a range of its upper-case tag.
    struct Part {
        QString where;
        QVariantList params;
        QString order;
    };
    QVector<Part> parts;
    if (letterList) {
        const QString letter(query->letter);
        const QString low = text::foldKey(letter);
        const QString high = text::prefixUpperBound(low);
        parts.append({QStringLiteral(" AND mupper(p.genus) >= ? AND mupper(p.genus) < ? "
                                     "AND substr(p.genus, 1, 1) = ?"),
                      {low, high, letter},
                      QString()});
        parts.append({QStringLiteral(" AND p.genus = '' AND mupper(p.comname) >= ? AND mupper(p.comname) < ? "
                                     "AND substr(p.comname, 1, 1) = ?"),
                      {low, high, letter},
                      QString()});
    } else {
        Part part;
        part.where = plantsListCondition(*query, part.params);
        part.order = QStringLiteral(" ORDER BY p.recno");
        parts.append(part);
    }
    // A letter's photo kinds (1 disc, 2 web) come with each plant.
    const QString photoColumn =
        letterList ? QStringLiteral("(SELECT max(h.oleflag = 'L') + 2 * max(h.oleflag = 'W') FROM plantpic pp "
                                    "JOIN picheads h ON h.picno = pp.picno AND h.deleted = 0 "
                                    "WHERE pp.plantno = p.plantno AND pp.deleted = 0)")
                   : QStringLiteral("0");
    std::vector<Candidate> candidates;
    std::vector<SortKey> keys;
    if (allList) {
        // Sized once: growing row by row costs more than the count.
        const auto expected = size_t(db.scalar(QStringLiteral("SELECT count(*) FROM plants")).toLongLong());
        candidates.reserve(expected);
        keys.reserve(expected);
    }
    for (const Part& part : parts) {
        db::Statement st = db.prepare(QStringLiteral("SELECT ") % plantdata::plantNameBaseColumns() %
                                      QLatin1String(", p.recno, ") % photoColumn %
                                      QLatin1String(" FROM plants p WHERE p.deleted = 0") % part.where %
                                      part.order);
        st.bindAll(part.params);
        const int recnoColumn = st.columnCount() - 2;
        while (st.next()) {
            plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st);
            const int kinds = letterList ? int(st.integer(recnoColumn + 1)) : photos.value(p.plantno);
            if (!passes(p, kinds))
                continue;
            lookups.fill(p);
            Candidate c;
            plantdata::PlantOrderRow& row = c.row;
            row.plantno = p.plantno;
            row.plixname = plantdata::getPlxname(p, prefs, types);
            if (!genusList && p.genus.trimmed().isEmpty())
                row.plname = p.comname.trimmed();
            else
                row.plname = plantdata::getPlname(p, query->switches, prefs, types);
            if (genusList) {
                row.plgroup = plantdata::typeText(p.group);
                row.colour = plantdata::colourText(p.colour);
            } else {
                row.colour = p.colour;
            }
            row.recnum = st.integer(recnoColumn);
            row.lhaslpics = kinds & 1;
            row.lhaswpics = kinds & 2;
            using W = plantdata::PlantOrderWidths;
            SortKey k{{}, int(candidates.size())};
            k.key.reserve(W::plixname + W::abrcollect + W::colour + 8);
            appendField(k.key, row.plixname, W::plixname);
            appendField(k.key, row.abrcollect, W::abrcollect);
            appendField(k.key, row.colour, W::colour);
            keys.push_back(std::move(k));
            c.genus = p.genus;
            c.species = p.species;
            c.subspecies = p.subspecies;
            c.cultivar = p.cultivar;
            candidates.push_back(std::move(c));
        }
    }
    std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        if (const int c = a.key.compare(b.key))
            return c < 0;
        return nameTagLess(candidates[size_t(a.index)], candidates[size_t(b.index)]);
    });
    out.plorder = plantdata::mkPLORDERC();
    for (const SortKey& k : keys)
        out.plorder.append(std::move(candidates[size_t(k.index)].row));
    out.skipped = skipped;
    if (out.plorder.isEmpty())
        return out;

    ListLines lines;
    if ((filterOn && skipped > 0) || f.deadP || f.removedP) {
        QString title;
        if (f.deadP)
            title = QString(10, QLatin1Char(' ')) % QLatin1String("Plants which Perished - ALL YEARS");
        else if (f.removedP)
            title = QString(10, QLatin1Char(' ')) % QLatin1String("Plants which were Removed - ALL YEARS");
        else
            title = filterExcludedTitle(skipped);
        lines << headerLine(s, ruleLine()) << headerLine(s, title) << headerLine(s, ruleLine());
    }
    const QVector<plantdata::PlantOrderRow>& rows = out.plorder.rows();
    lines.reserve(lines.size() + rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const plantdata::PlantOrderRow& r = rows.at(i);
        QString text = r.plname.trimmed();
        if (o.prefs.showPicInfo)
            text += photoNote(r.lhaslpics, r.lhaswpics);
        lines.append(ListLine{text, r.plantno, 0, 0, i + 1, 0, false});
    }
    out.lines = std::move(lines);
    out.listed = int(rows.size());
    return out;
}

std::optional<QString> stepLetter(const QString& nowshowing, int step)
{
    if (!isLetterCode(nowshowing))
        return std::nullopt;
    const int c = nowshowing.at(0).unicode() + step;
    if (c < 'A' || c > 'Z')
        return std::nullopt;
    return QString(QChar(c));
}

QString wrapLetter(const QString& nowshowing, int step)
{
    if (!isLetterCode(nowshowing))
        return nowshowing;
    const int c = ((nowshowing.at(0).unicode() - 'A' + step) % 26 + 26) % 26;
    return QString(QChar('A' + c));
}

QString letterOfPlant(const QString& genus, const QString& comname)
{
    const QString g = genus.trimmed();
    const QString name = g.isEmpty() ? comname.trimmed() : g;
    return name.isEmpty() ? QString() : text::foldKey(name.left(1));
}

} // namespace mb::mainwindow
