#include "mainwindow/GardensList.h"

#include "frame/FieldWidths.h"
#include "mainwindow/PlantFilters.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/Seasons.h"
#include "mainwindow/SpecimenLines.h"
#include "plantdata/PlantStream.h"
#include "platform/db/Database.h"
#include "platform/db/InBatches.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <limits>

namespace mb::mainwindow {

namespace {

using plantdata::PlantNameParts;
using plantdata::PlantOrderRow;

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

GardensList emptyGardensList(const Session& s)
{
    GardensList l;
    l.lines = ListLines{ListLine{QStringLiteral("None"), s.initno, 0, 0, 0, 0, false}};
    return l;
}

int countLivePlants(const db::Database& db)
{
    return int(db.liveRows(QStringLiteral("plants")));
}

// ------------------------------------------------------------ the area's list

namespace {

int firstLines = 64;    // the first screen and some
int linesPerRead = 128; // an idle moment's part: a few milliseconds

// A line of the list's rows.
ListLine lineOfRow(const PlantOrderRow& r, int orderRow, bool totals, const ListOptions& o)
{
    QString text;
    if (totals)
        text = pricePrefix(o.prefs.totalSell ? r.calcedsell : r.calcedcost);
    text += r.plname.trimmed();
    if (o.prefs.showPicInfo)
        text += photoMarker(r.lhaslpics, r.lhaswpics);
    return ListLine{text, r.plantno, 0, r.qty, orderRow, 0, r.recnum == 0};
}

} // namespace

// The area's placements and earlier locations (the rows that may become
// lines), read with their plants' names and put in the list's order when the
// list is filled; each is then tested and made a line in that order, its
// photos and specimens read with those of the rows tested with it.
struct AreaLines::Read {
    const Session* s = nullptr;
    quint64 serial = 0;
    ListOptions o;
    GardenChoice choice;
    plantdata::NamePreferences prefs;
    plantdata::SubspeciesTypes types;
    plantdata::NameSwitches switches;
    bool filterOn = false;
    bool totals = false;
    bool needSpecimens = false;
    FilterScope scope;

    QVector<PlantOrderRow> candidates; // the rows in order
    std::vector<qint64> placements;    // their gardens records (0 for an earlier location)
    QHash<qint64, qint64> records;     // their plants' records, by plant number
    int next = 0;                      // the next row to test
    QSet<qint64> specimensRead;
    QHash<qint64, QVector<SpecimenRow>> specimens;
    QMap<qint64, ExcludedPlant> excluded; // by plant number
    AreaTally tally;
    ListLines body; // the lines of tally.plorder
    ListLines tail; // once every row is tested: the block of plants the season left out
    bool done = false;

    Read(const Session& session, const ListOptions& options, const GardenChoice& c);
    bool alive() const { return s->hasData() && s->data().serial() == serial; }
    // Tests rows until `lines` more lines are made or every row is tested.
    void readOn(int lines);
    void testRows(int first, int end);
    void finish();
    ListLines head() const;
};

AreaLines::Read::Read(const Session& session, const ListOptions& options, const GardenChoice& c)
    : s(&session), serial(session.data().serial()), o(options), choice(c),
      prefs(plantdata::NamePreferences::from(session)),
      types(plantdata::SubspeciesTypes::load(session.data()))
{
    const db::Database& db = session.data();
    const FilterFlags& f = o.prefs.filters;
    filterOn = o.gardensFilterOn();
    totals = o.prefs.totalCost || o.prefs.totalSell;
    needSpecimens = f.aliveG || f.deadG || f.removedG || f.noSmnsG || totals;
    scope = FilterScope{Page::Gardens, choice.grno, choice.gnareacd};
    switches = listSwitches(session, o.prefs);
    const QString type = o.plantType.trimmed();
    const bool typeFilter = !type.isEmpty() && type != session.initchar;

    // The area's placements in the order they were made and the earlier
    // locations of the season: only their plant numbers, so that along the
    // area's tag of plant numbers, less the index of deleted rows, no gardens
    // row is read for the order (the quantities are read with the lines).
    struct Placed {
        qint64 recno = 0; // the gardens record; 0 for an earlier location
        qint64 plantno = 0;
    };
    std::vector<Placed> placed;
    const bool tags = db.hasIndex(QStringLiteral("gardens"), QStringLiteral("grxaaxpno")) &&
                      db.hasIndex(QStringLiteral("gardens"), QStringLiteral("deletedrows"));
    // Each plant's first live record, read once however often it is placed,
    // with its order key. A large area's plants lie on pages all over a long
    // table: their parts are read and keyed on several connections at once.
    struct Plant {
        qint64 recno = 0;
        PlantNameParts parts;
        PlantOrderRow row;
    };
    std::vector<qint64> plantnos;
    std::vector<std::vector<Plant>> read(db::Database::kMostParts);
    const QString plantsSql =
        QStringLiteral("SELECT %1, p.recno FROM plants p WHERE p.deleted = 0 AND p.plantno IN (%2)")
            .arg(plantdata::plantNameBaseColumns());
    // The placements and their plants, of one committed state: a read
    // that another program's commit crossed is made again.
    db.readOneState([&] {
        placed.clear();
        for (std::vector<Plant>& part : read)
            part.clear();
        db::Statement st = db.prepare(
            tags ? QStringLiteral(
                       "SELECT g.recno, g.plantno FROM gardens g INDEXED BY gardens_grxaaxpno "
                       "WHERE g.grno = ? AND g.gnareacd = ? AND NOT EXISTS (SELECT 1 FROM gardens d "
                       "INDEXED BY gardens_deletedrows WHERE d.deleted IS NOT 0 AND d.recno = g.recno) "
                       "ORDER BY g.recno")
                 : QStringLiteral("SELECT g.recno, g.plantno FROM gardens g "
                                  "WHERE g.deleted = 0 AND g.grno = ? AND g.gnareacd = ? ORDER BY g.recno"));
        st.bind(1, choice.grno).bind(2, choice.gnareacd);
        while (st.next())
            placed.push_back({st.integer(0), st.integer(1)});
        if (o.showHistoric()) {
            db::Statement h =
                db.prepare(QStringLiteral("SELECT sh.plantno FROM spechist sh "
                                          "WHERE sh.deleted = 0 AND sh.grno = ? AND sh.gnareacd = ? "
                                          "AND sh.showfrom <= ? AND sh.showto >= ? ORDER BY sh.recno"));
            h.bind(1, choice.grno).bind(2, choice.gnareacd).bind(3, o.snapyear).bind(4, o.snapyear);
            while (h.next())
                placed.push_back({0, h.integer(0)});
        }

        plantnos.clear();
        plantnos.reserve(placed.size());
        for (const Placed& p : placed)
            plantnos.push_back(p.plantno);
        std::sort(plantnos.begin(), plantnos.end());
        plantnos.erase(std::unique(plantnos.begin(), plantnos.end()), plantnos.end());
        db.readInParts(
            plantnos.size(), 400, [&](const db::Database& conn, int part, size_t begin, size_t end) {
                std::vector<Plant>& out = read[size_t(part)];
                out.clear();
                const std::vector<qint64> ids(plantnos.begin() + qint64(begin),
                                              plantnos.begin() + qint64(end));
                db::inBatches(ids, {}, 500, [&](const QString& marks, const QVariantList& params) {
                    db::Statement pl = conn.prepare(plantsSql.arg(marks));
                    pl.bindAll(params);
                    const int recnoColumn = pl.columnCount() - 1;
                    while (pl.next())
                        out.push_back(Plant{pl.integer(recnoColumn), plantdata::plantNamePartsAt(pl), {}});
                });
                for (Plant& plant : out) {
                    const PlantNameParts& p = plant.parts;
                    plant.row.plantno = p.plantno;
                    plant.row.plixname = getPlxname(p, prefs, types);
                    plant.row.abrcollect = p.collector.left(plantdata::PlantOrderWidths::abrcollect);
                    plant.row.plgroup = plantdata::typeText(p.group);
                    plant.row.colour = plantdata::colourText(p.colour);
                }
            });
    });
    QHash<qint64, const Plant*> plants;
    plants.reserve(qsizetype(plantnos.size()));
    for (const std::vector<Plant>& part : read)
        for (const Plant& p : part) {
            const Plant*& known = plants[p.parts.plantno];
            if (!known || p.recno < known->recno)
                known = &p;
        }

    // The colour and type tests need nothing more than the plant row, nor
    // does the order: the marks and divisions that the display name adds are
    // read for the lines as they are made. While the rows are sorted, each
    // carries its place among the placements in its record field.
    plantdata::PlantOrder order{plantdata::PlantOrderLayout::Main};
    std::vector<int> ofRow; // the placement of each row added
    for (int i = 0; i < int(placed.size()); ++i) {
        const auto it = plants.constFind(placed[size_t(i)].plantno);
        if (it == plants.constEnd())
            continue; // no live record of the plant: no line, not counted
        const PlantNameParts& p = (*it)->parts;
        if (!colourPasses(o.colours, p.colour) || (typeFilter && p.group.trimmed() != type)) {
            ++tally.skipped;
            continue;
        }
        PlantOrderRow row = (*it)->row;
        row.recnum = qint64(ofRow.size());
        ofRow.push_back(i);
        records.insert(p.plantno, (*it)->recno);
        order.append(std::move(row));
    }
    candidates = order.rows(); // in order, rows of equal keys as placed
    placements.reserve(size_t(candidates.size()));
    for (PlantOrderRow& row : candidates) {
        const Placed& p = placed[size_t(ofRow[size_t(row.recnum)])];
        row.recnum = p.recno == 0 ? 0 : records.value(row.plantno);
        placements.push_back(p.recno);
    }
}

void AreaLines::Read::readOn(int lines)
{
    const int rows = candidates.size();
    const int target = int(std::min<qint64>(qint64(body.size()) + lines, std::numeric_limits<int>::max()));
    while (!done && body.size() < target) {
        if (next >= rows || !alive()) {
            finish();
            break;
        }
        // As many rows as lines are still wanted, and not a few at a time when rows are left out.
        const int wanted = std::max(target - int(body.size()), std::min(32, linesPerRead));
        const int end = int(std::min<qint64>(rows, qint64(next) + wanted));
        testRows(next, end);
        next = end;
        if (next >= rows)
            finish();
    }
}

void AreaLines::Read::testRows(int first, int end)
{
    const db::Database& db = s->data();
    const FilterFlags& f = o.prefs.filters;
    const QVector<PlantOrderRow>& rows = candidates;
    std::vector<qint64> plantnos;
    std::vector<qint64> unread;
    for (int i = first; i < end; ++i) {
        const qint64 plantno = rows.at(i).plantno;
        plantnos.push_back(plantno);
        if (needSpecimens && !specimensRead.contains(plantno)) {
            specimensRead.insert(plantno);
            unread.push_back(plantno);
        }
    }
    const QHash<qint64, quint8> kinds = plantdata::photoKindsOf(db, plantnos);
    std::vector<qint64> placedHere(placements.begin() + first, placements.begin() + end);
    placedHere.erase(std::remove(placedHere.begin(), placedHere.end(), 0), placedHere.end());
    QHash<qint64, double> quantities;
    db::inBatches(placedHere, {}, 500, [&](const QString& marks, const QVariantList& params) {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT recno, qty FROM gardens WHERE recno IN (%1)").arg(marks));
        st.bindAll(params);
        while (st.next())
            quantities.insert(st.integer(0), st.real(1));
    });
    if (!unread.empty())
        specimens.insert(readSpecimensOfPlants(db, unread));
    static const QVector<SpecimenRow> none;
    auto specimensOf = [&](qint64 plantno) -> const QVector<SpecimenRow>& {
        const auto it = specimens.constFind(plantno);
        return it == specimens.constEnd() ? none : *it;
    };
    // Their plants again (their pages were read for the order) with the marks and divisions of their names.
    std::vector<qint64> recnos;
    recnos.reserve(plantnos.size());
    for (const qint64 plantno : plantnos)
        recnos.push_back(records.value(plantno));
    QHash<qint64, PlantNameParts> named;
    db::inBatches(recnos, {}, 500, [&](const QString& marks, const QVariantList& params) {
        db::Statement st = db.prepare(QStringLiteral("SELECT %1 FROM plants p WHERE p.recno IN (%2)")
                                          .arg(plantdata::plantNameColumns(db), marks));
        st.bindAll(params);
        while (st.next()) {
            PlantNameParts p = plantdata::plantNamePartsAt(st);
            named.insert(p.plantno, std::move(p));
        }
    });
    auto plantOf = [&](qint64 plantno) { return named.value(plantno); };

    for (int i = first; i < end; ++i) {
        PlantOrderRow row = rows.at(i);
        if (placements[size_t(i)] != 0)
            row.qty = quantities.value(placements[size_t(i)]);
        const quint8 k = kinds.value(row.plantno);
        row.lhaslpics = (k & 1) != 0;
        row.lhaswpics = (k & 2) != 0;
        if (!photoFilterPasses(o.photos, row.lhaslpics, row.lhaswpics)) {
            ++tally.skipped;
            continue;
        }
        const bool historic = row.recnum == 0;
        const QVector<SpecimenRow>& sp = specimensOf(row.plantno);
        if (!historic) {
            if (f.aliveG) {
                const AliveResult a = filter1(sp, scope, o, s->hemisphere);
                if (a.skip) {
                    if (o.snapyear > 0 && (a.older > 0 || a.newer > 0)) {
                        ExcludedPlant& e = excluded[row.plantno];
                        if (e.plantno == 0) {
                            const PlantNameParts p = plantOf(row.plantno);
                            e.plantno = row.plantno;
                            e.plname = getPlname(p, plantdata::NameSwitches{}, prefs, types);
                            e.plixname = getPlxname(p, prefs, types);
                        }
                        e.older += a.older;
                        e.newer += a.newer;
                    }
                    ++tally.skipped;
                    continue;
                }
            }
            if ((f.deadG || f.removedG) && !filter2(sp, scope, o)) {
                ++tally.skipped;
                continue;
            }
            if (f.noSmnsG && filter3(sp, scope, o, row.qty))
                continue; // not counted
        }
        row.plname = getPlname(plantOf(row.plantno), switches, prefs, types);
        if (historic)
            row.plname.prepend(QLatin1Char('*'));
        row.plname = row.plname.left(plantdata::PlantOrderWidths::plname);
        if (totals) {
            const SpecimenLinesRequest req{row.plantno, Page::Gardens, true, choice, row.qty};
            const SpecimenLines t = specimenLines(*s, o, req, sp);
            row.calcedcost = t.cost;
            row.calcedsell = t.sell;
            row.calcedsmns = int(t.count);
            tally.totalCost += t.cost;
            tally.totalSell += t.sell;
        }
        body.append(lineOfRow(row, tally.plorder.size() + 1, totals, o));
        tally.plorder.append(std::move(row));
    }
}

void AreaLines::Read::finish()
{
    done = true;
    tally.excluded = excluded.values().toVector();
    if (o.snapyear > 0 && !tally.excluded.isEmpty()) {
        tail << headerLine(*s, QString(90, QLatin1Char('-')), 1)
             << headerLine(*s, QStringLiteral("Plants Excluded from this listing:-"), 1);
        for (int i = 0; i < tally.excluded.size(); ++i) {
            const ExcludedPlant& e = tally.excluded.at(i);
            tail << headerLine(*s,
                               e.plname % QLatin1String(": Older: ") % QString::number(e.older) %
                                   QLatin1String("  Newer: ") % QString::number(e.newer),
                               i + 1);
        }
    }
    // Every row is tested: what was read for them is no longer needed.
    specimens.clear();
    specimensRead.clear();
    records.clear();
    candidates.clear();
    placements.clear();
}

ListLines AreaLines::Read::head() const
{
    if (!filterOn || tally.skipped == 0)
        return {};
    const qint64 initno = s->initno;
    return {ListLine{ruleLine(), initno, 0, 0, 0, 0, false},
            ListLine{filterExcludedTitle(tally.skipped), initno, 0, 0, 0, 0, false},
            ListLine{ruleLine(), initno, 0, 0, 0, 0, false}};
}

AreaLines::AreaLines(std::shared_ptr<Read> read) : read_(std::move(read)) {}

AreaLines::~AreaLines() = default;

void AreaLines::setLinesPerRead(int first, int most)
{
    firstLines = first > 0 ? first : 64;
    linesPerRead = most > 0 ? most : 128;
}

const AreaTally& AreaLines::tally() const
{
    return read_->tally;
}

int AreaLines::headLines() const
{
    return read_->filterOn && read_->tally.skipped > 0 ? 3 : 0;
}

int AreaLines::size() const
{
    return headLines() + int(read_->body.size()) + int(read_->tail.size());
}

ListLine AreaLines::lineAt(int row)
{
    const int head = headLines();
    if (row < head)
        return read_->head().value(row);
    row -= head;
    if (row < read_->body.size())
        return read_->body.at(row);
    return read_->tail.value(row - int(read_->body.size()));
}

int AreaLines::rowOfPlant(qint64 plantno)
{
    for (int from = 0;;) {
        for (int i = from; i < read_->body.size(); ++i)
            if (read_->body.at(i).plantno == plantno)
                return headLines() + i;
        if (read_->done)
            return -1;
        from = int(read_->body.size());
        read_->readOn(linesPerRead);
    }
}

QList<qint64> AreaLines::plantnos()
{
    readAll();
    QList<qint64> out;
    for (int i = 0, n = size(); i < n; ++i)
        out << lineAt(i).plantno;
    return out;
}

bool AreaLines::complete() const
{
    return read_->done;
}

void AreaLines::readAll()
{
    // The rest in one part: a walk over the lines waits for it anyway.
    read_->readOn(std::numeric_limits<int>::max());
}

bool AreaLines::orderSome()
{
    read_->readOn(linesPerRead);
    return !read_->done;
}

const AreaTally& GardensList::tally() const
{
    static const AreaTally none;
    if (streamed)
        return streamed->tally();
    return whole ? *whole : none;
}

const plantdata::PlantOrder& GardensList::plorder() const
{
    if (streamed)
        streamed->readAll();
    return tally().plorder;
}

const QVector<ExcludedPlant>& GardensList::excluded() const
{
    if (streamed)
        streamed->readAll();
    return tally().excluded;
}

QString GardensList::notShown() const
{
    const QVector<ExcludedPlant>& e = tally().excluded;
    if (e.isEmpty())
        return {};
    int older = 0;
    int newer = 0;
    for (const ExcludedPlant& p : e) {
        older += p.older > 0 ? 1 : 0;
        newer += p.newer > 0 ? 1 : 0;
    }
    QString out = QStringLiteral("Excluded ");
    if (older > 0)
        out += QStringLiteral(": ") % QString::number(older) % QLatin1String(" Older plants");
    if (newer > 0)
        out += QStringLiteral(": ") % QString::number(newer) % QLatin1String(" Newer plants");
    return out;
}

GardensList fillGardensList(Session& s, const ListOptions& o, int grindx, int areaindx)
{
    const GardenChoice choice = chosenGarden(s, grindx, areaindx);
    GardensList out;
    out.choice = choice;
    out.lines = startLines(s, o.gardensFilterOn());
    out.showCost = o.prefs.totalCost;
    out.showSell = o.prefs.totalSell;
    if (!choice.chosen())
        return out;
    s.flow().grno = choice.grno;
    s.flow().gnareacd = choice.gnareacd;
    const db::Database& db = s.data();
    out.inArea = int(db.liveRows(QStringLiteral("gardens"), {{QStringLiteral("grno"), choice.grno},
                                                             {QStringLiteral("gnareacd"), choice.gnareacd}}));

    auto read = std::make_shared<AreaLines::Read>(s, o, choice);
    read->readOn(o.streamLists ? firstLines : std::numeric_limits<int>::max());
    if (!read->done) {
        out.streamed = std::make_shared<AreaLines>(read);
        out.lines = PlantLines::streamed(out.streamed);
        return out;
    }
    ListLines lines = read->head();
    lines += read->body;
    lines += read->tail;
    if (!lines.isEmpty())
        out.lines = std::move(lines);
    out.whole = std::make_shared<const AreaTally>(std::move(read->tally));
    return out;
}

SeasonYears readSeasonYears(const Session& s, qint64 grno, int keepYear)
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
    // A specimen is shown to its last season, or to this one when it has
    // none: of the specimens of one first season only the lowest last season
    // (none sorts first) and the highest count. So the tag is sought once
    // per first season and twice for its last seasons, the gardener's
    // specimens not read one by one.
    const QString sameSeason =
        QStringLiteral("(SELECT showto FROM specimen WHERE grno = ?1 AND deleted = 0 AND showfrom = f.y "
                       "ORDER BY showto %1 LIMIT 1)");
    db::Statement st = db.prepare(
        QStringLiteral("WITH RECURSIVE f(y) AS (SELECT (SELECT min(showfrom) FROM specimen WHERE grno = ?1 "
                       "AND deleted = 0 AND showfrom > 0) UNION ALL SELECT (SELECT min(showfrom) FROM "
                       "specimen WHERE grno = ?1 AND deleted = 0 AND showfrom > f.y) FROM f WHERE y IS NOT "
                       "NULL) SELECT y, %1, %2 FROM f WHERE y IS NOT NULL")
            .arg(sameSeason.arg(QString()), sameSeason.arg(QStringLiteral("DESC"))));
    st.bind(1, grno);
    // Read whole and kept to the years the field holds: a number another
    // program wrote past them, cut to an int, could make the loop below run
    // through billions of years.
    const qint64 lastYear =
        qint64(fields::numberLimit(fields::layout(QStringLiteral("specimen"), QStringLiteral("showfrom"))));
    auto lastOf = [current](qint64 to) { return std::min<qint64>(to > 0 ? to : current, current); };
    QSet<int> years;
    while (st.next()) {
        const qint64 from = st.integer(0);
        if (from < 1 || from > lastYear)
            continue;
        const qint64 last = std::max(lastOf(st.integer(1)), lastOf(st.integer(2)));
        for (qint64 y = from; y <= last; ++y)
            years.insert(int(y));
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
