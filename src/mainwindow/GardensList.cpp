#include "mainwindow/GardensList.h"

#include "mainwindow/PlantFilters.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/Seasons.h"
#include "mainwindow/SpecimenLines.h"
#include "platform/db/Database.h"

#include <QMap>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>

namespace mb::mainwindow {

namespace {

using plantdata::PlantNameParts;
using plantdata::PlantOrderRow;

// Photo kinds of a plant: L a disk photo, W a web photo.
constexpr char kPhotoColumns[] =
    "EXISTS (SELECT 1 FROM plantpic pp JOIN picheads h ON h.picno = pp.picno AND h.deleted = 0 "
    "WHERE pp.plantno = p.plantno AND pp.deleted = 0 AND h.oleflag = 'L'), "
    "EXISTS (SELECT 1 FROM plantpic pp JOIN picheads h ON h.picno = pp.picno AND h.deleted = 0 "
    "WHERE pp.plantno = p.plantno AND pp.deleted = 0 AND h.oleflag = 'W')";

ListLine headerLine(const Session& s, const QString& text, qint64 orderRow = 0)
{
    return ListLine{text, s.initno, 0, 0, orderRow, 0, false};
}

ListLines startLines(const Session& s, bool filterOn)
{
    ListLines lines{headerLine(s, filterOn ? QStringLiteral("None") : QString())};
    if (filterOn)
        lines.append(headerLine(s, QLatin1String(kFilterNoMatch)));
    return lines;
}

QString photoMarker(bool disc, bool web)
{
    if (disc && web)
        return QStringLiteral("(Disc+Web)");
    if (disc)
        return QStringLiteral("(DiscPhoto)");
    if (web)
        return QStringLiteral("(WebPhoto)");
    return {};
}

} // namespace

QString pricePrefix(double amount)
{
    // Six characters held only 999.99; the column keeps room for larger sums.
    return QLatin1Char(' ') % QString::number(amount, 'f', 2).rightJustified(kPriceWidth, QLatin1Char(' ')) %
           QLatin1Char(' ');
}

GardensList initgaplts(const Session& s)
{
    GardensList l;
    l.lines = {ListLine{QStringLiteral("None"), s.initno, 0, 0, 0, 0, false}};
    return l;
}

int calctotplts(const db::Database& db)
{
    return int(db.liveRows(QStringLiteral("plants")));
}

GardensList fillgaplts(Session& s, const ListOptions& o, int grindx, int areaindx)
{
    const GardenChoice choice = getgrandga(s, grindx, areaindx);
    const bool filterOn = o.gardensFilterOn();
    const FilterFlags& f = o.prefs.filters;
    GardensList out;
    out.choice = choice;
    out.lines = startLines(s, filterOn);
    out.showCost = o.prefs.totalCost;
    out.showSell = o.prefs.totalSell;
    if (!choice.chosen())
        return out;
    s.grno = choice.grno;
    s.gnareacd = choice.gnareacd;

    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    const plantdata::NameSwitches switches = listSwitches(s, o.prefs);
    const bool totals = o.prefs.totalCost || o.prefs.totalSell;
    const bool historic = o.showHistoric();
    const bool needSpecimens = f.aliveG || f.deadG || f.removedG || f.noSmnsG || totals;
    const QHash<qint64, QVector<SpecimenRow>> specimens =
        needSpecimens ? readSpecimensOfArea(db, choice.grno, choice.gnareacd)
                      : QHash<qint64, QVector<SpecimenRow>>();
    static const QVector<SpecimenRow> none;
    auto specimensOf = [&](qint64 plantno) -> const QVector<SpecimenRow>& {
        const auto it = specimens.constFind(plantno);
        return it == specimens.constEnd() ? none : *it;
    };
    const QString type = o.plantType.trimmed();
    const bool typeFilter = !type.isEmpty() && type != s.initchar;
    const FilterScope scope{Page::Gardens, choice.grno, choice.gnareacd};

    QMap<qint64, ExcludedPlant> excluded; // by plant number, the cursor's order
    out.plorder = plantdata::mkPLORDERC();

    auto addLine = [&](const PlantNameParts& p, qint64 recnum, double qty, bool disc, bool web,
                       bool isHistoric) {
        PlantOrderRow row;
        row.plname = getPlname(p, switches, prefs, types);
        if (isHistoric)
            row.plname.prepend(QLatin1Char('*'));
        row.plantno = p.plantno;
        row.plixname = getPlxname(p, prefs, types);
        row.abrcollect = p.collector.left(plantdata::PlantOrderWidths::abrcollect);
        row.plgroup = plantdata::typeText(p.group);
        row.colour = plantdata::colourText(p.colour);
        row.lhaslpics = disc;
        row.lhaswpics = web;
        row.recnum = isHistoric ? 0 : recnum;
        row.qty = isHistoric ? 0 : qty;
        if (totals) {
            SpecimenLinesRequest req{p.plantno, Page::Gardens, true, choice, row.qty};
            const SpecimenLines t = specimenLines(s, o, req, specimensOf(p.plantno));
            row.calcedcost = t.cost;
            row.calcedsell = t.sell;
            row.calcedsmns = int(t.count);
            out.totalCost += t.cost;
            out.totalSell += t.sell;
        }
        out.plorder.append(std::move(row));
    };

    // The area's plants: one row per gardens row whose plant is there.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT %1, p.recno, g.qty, %2 FROM gardens g "
                                  "JOIN plants p ON p.recno = (SELECT min(x.recno) FROM plants x "
                                  "WHERE x.plantno = g.plantno AND x.deleted = 0) "
                                  "WHERE g.deleted = 0 AND g.grno = ? AND g.gnareacd = ? ORDER BY g.recno")
                       .arg(plantdata::plantNameColumns(db), QLatin1String(kPhotoColumns)));
    st.bind(1, choice.grno).bind(2, choice.gnareacd);
    const int recnoColumn = st.columnCount() - 4;
    while (st.next()) {
        const PlantNameParts p = plantdata::plantNamePartsAt(st);
        const qint64 recnum = st.integer(recnoColumn);
        const double qty = st.real(recnoColumn + 1);
        const bool disc = st.integer(recnoColumn + 2) != 0;
        const bool web = st.integer(recnoColumn + 3) != 0;
        if (!photoFilterPasses(o.photos, disc, web) || !colourPasses(o.colours, p.colour) ||
            (typeFilter && p.group.trimmed() != type)) {
            ++out.skipped;
            continue;
        }
        const QVector<SpecimenRow>& sp = specimensOf(p.plantno);
        if (f.aliveG) {
            const AliveResult a = filter1(sp, scope, o, s.hemisphere);
            if (a.skip) {
                if (o.snapyear > 0 && (a.older > 0 || a.newer > 0)) {
                    ExcludedPlant& e = excluded[p.plantno];
                    if (e.plantno == 0) {
                        e.plantno = p.plantno;
                        e.plname = getPlname(p, plantdata::NameSwitches{}, prefs, types);
                        e.plixname = getPlxname(p, prefs, types);
                    }
                    e.older += a.older;
                    e.newer += a.newer;
                }
                ++out.skipped;
                continue;
            }
        }
        if ((f.deadG || f.removedG) && !filter2(sp, scope, o)) {
            ++out.skipped;
            continue;
        }
        if (f.noSmnsG && filter3(sp, scope, o, qty))
            continue; // not counted
        addLine(p, recnum, qty, disc, web, false);
    }
    out.inArea = int(db.liveRows(QStringLiteral("gardens"), {{QStringLiteral("grno"), choice.grno},
                                                             {QStringLiteral("gnareacd"), choice.gnareacd}}));

    // Earlier locations of plants in the chosen season.
    if (historic) {
        db::Statement h =
            db.prepare(QStringLiteral("SELECT %1, p.recno, %2 FROM spechist sh "
                                      "JOIN plants p ON p.recno = (SELECT min(x.recno) FROM plants x "
                                      "WHERE x.plantno = sh.plantno AND x.deleted = 0) "
                                      "WHERE sh.deleted = 0 AND sh.grno = ? AND sh.gnareacd = ? "
                                      "AND sh.showfrom <= ? AND sh.showto >= ? ORDER BY sh.recno")
                           .arg(plantdata::plantNameColumns(db), QLatin1String(kPhotoColumns)));
        h.bind(1, choice.grno).bind(2, choice.gnareacd).bind(3, o.snapyear).bind(4, o.snapyear);
        const int hc = h.columnCount() - 3;
        while (h.next()) {
            const PlantNameParts p = plantdata::plantNamePartsAt(h);
            const bool disc = h.integer(hc + 1) != 0;
            const bool web = h.integer(hc + 2) != 0;
            if (!photoFilterPasses(o.photos, disc, web) || !colourPasses(o.colours, p.colour) ||
                (typeFilter && p.group.trimmed() != type)) {
                ++out.skipped;
                continue;
            }
            addLine(p, 0, 0, disc, web, true);
        }
    }

    ListLines lines;
    if (filterOn && out.skipped > 0)
        lines << headerLine(s, ruleLine()) << headerLine(s, filterExcludedTitle(out.skipped))
              << headerLine(s, ruleLine());
    const QVector<PlantOrderRow>& rows = out.plorder.rows();
    for (int i = 0; i < rows.size(); ++i) {
        const PlantOrderRow& r = rows.at(i);
        QString text;
        if (totals)
            text = pricePrefix(o.prefs.totalSell ? r.calcedsell : r.calcedcost);
        text += r.plname.trimmed();
        if (o.prefs.showPicInfo)
            text += photoMarker(r.lhaslpics, r.lhaswpics);
        lines.append(ListLine{text, r.plantno, 0, r.qty, i + 1, 0, r.recnum == 0});
    }
    out.showing = int(rows.size());

    out.excluded = excluded.values().toVector();
    if (o.snapyear > 0 && !out.excluded.isEmpty()) {
        lines << headerLine(s, QString(90, QLatin1Char('-')), 1)
              << headerLine(s, QStringLiteral("Plants Excluded from this listing:-"), 1);
        int older = 0;
        int newer = 0;
        for (int i = 0; i < out.excluded.size(); ++i) {
            const ExcludedPlant& e = out.excluded.at(i);
            lines << headerLine(s,
                                e.plname % QLatin1String(": Older: ") % QString::number(e.older) %
                                    QLatin1String("  Newer: ") % QString::number(e.newer),
                                i + 1);
            older += e.older > 0 ? 1 : 0;
            newer += e.newer > 0 ? 1 : 0;
        }
        out.notShown = QStringLiteral("Excluded ");
        if (older > 0)
            out.notShown += QStringLiteral(": ") % QString::number(older) % QLatin1String(" Older plants");
        if (newer > 0)
            out.notShown += QStringLiteral(": ") % QString::number(newer) % QLatin1String(" Newer plants");
        out.showNotShown = true;
    }
    if (!lines.isEmpty())
        out.lines = std::move(lines);
    return out;
}

SeasonYears getyers(const Session& s, qint64 grno, int keepYear)
{
    SeasonYears out;
    out.rows = {SeasonYear{QStringLiteral("ALL"), 0}};
    if (grno == s.initno || !s.hasData())
        return out;
    const db::Database& db = s.data();
    if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM gardener WHERE grno = ? AND deleted = 0)"),
                  {grno})
            .toLongLong() == 0)
        return out;
    const int current = currentSeason(s.today, s.hemisphere);
    QSet<int> years;
    db::Statement st = db.prepare(QStringLiteral("SELECT DISTINCT showfrom, showto FROM specimen "
                                                 "WHERE deleted = 0 AND grno = ? AND showfrom > 0"));
    st.bind(1, grno);
    while (st.next()) {
        const int from = int(st.integer(0));
        const int to = int(st.integer(1));
        const int last = std::min(to > 0 ? to : current, current);
        for (int y = from; y <= last; ++y)
            years.insert(y);
    }
    QList<int> sorted = years.values();
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    for (int y : sorted)
        out.rows.append(SeasonYear{seasonLabel(y, s.hemisphere), y});
    for (int i = 0; i < out.rows.size(); ++i)
        if (keepYear > 0 && out.rows.at(i).year == keepYear) {
            out.chosen = i + 1;
            out.snapyear = keepYear;
        }
    return out;
}

AreaStep nextArea(int grindx, int areaindx, int areaCount)
{
    // Nothing chosen yet: the first area, not the one after it.
    if (grindx < 1)
        return {1, 1};
    if (areaindx < 1)
        return {grindx, 1};
    return {grindx, areaindx >= areaCount ? 1 : areaindx + 1};
}

AreaStep prevArea(int grindx, int areaindx, int grCount, int areaCount)
{
    if (grindx < 1 || grindx > grCount)
        return {grCount, 1};
    if (areaindx > areaCount || areaindx <= 1)
        return {grindx, areaCount};
    return {grindx, areaindx - 1};
}

} // namespace mb::mainwindow
