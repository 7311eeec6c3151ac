#include "specimenwindow/ViewReading.h"

#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/InBatches.h"
#include "platform/db/TextRules.h"
#include "specimenwindow/EventCodes.h"
#include "specimenwindow/SpecimenFacts.h"

#include <QStringBuilder>

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace mb::specimenwindow {

using detail::Specimen;

namespace {

enum class Where { Area, Garden, Plants };

// Rows an area's specimens and plants are read in parts of, at least: below
// twice that a part's own connection costs more than it saves.
constexpr size_t kPartRows = 64;

QString num(qint64 n)
{
    return QString::number(n);
}

QString pad(qint64 n, int width)
{
    return num(n).rightJustified(width, QLatin1Char(' '));
}

QString rtrim(const QString& t)
{
    return text::rtrim(t);
}

// What every part of a read needs.
struct Context {
    const Session& s;
    const ViewOptions& o;
    QHash<QString, CultureTexts> cultures;
    plantdata::NamePreferences prefs;
    plantdata::SubspeciesTypes types;
    QDate yearStart;

    Context(const Session& session, const ViewOptions& options)
        : s(session), o(options), cultures(cultureTexts(session.data())),
          prefs(plantdata::NamePreferences::from(session)),
          types(plantdata::SubspeciesTypes::load(session.data())), yearStart(session.today.year(), 1, 1)
    {
    }

    QString date(const QDate& d) const { return d.toString(s.datefmt); }
};

// The plant's values as the work list holds them. The order needs none of
// the look-ups its display name adds: a plant read for an area's order is
// named when its first line is made (named false until then).
struct PlantValues {
    qint64 plantno = 0;
    mutable QString plname;
    QString plixname;
    QString abrcollect;
    QString commontxt;
    QString colour;
    QString collector;
    mutable plantdata::PlantNameParts parts;
    mutable bool named = false;
};

QString displayName(const Context& c, const plantdata::PlantNameParts& parts)
{
    plantdata::NameSwitches sw;
    sw.colour = true;
    sw.full = true;
    return plantdata::getPlname(parts, sw, c.prefs, c.types).left(120);
}

// `named`: the parts hold their look-ups, so the display name is made now.
PlantValues plantValues(const Context& c, plantdata::PlantNameParts& parts, bool named = true)
{
    PlantValues v;
    v.plantno = parts.plantno;
    if (named)
        v.plname = displayName(c, parts);
    else
        v.parts = parts;
    v.named = named;
    v.plixname = plantdata::getPlxname(parts, c.prefs, c.types).left(120);
    v.collector = parts.collector;
    v.abrcollect = parts.collector.left(20);
    v.colour = parts.colour;
    const QString com = parts.comname.trimmed();
    if (c.o.common && !com.isEmpty())
        v.commontxt = QString(QLatin1Char('[') % com % QLatin1Char(']')).left(32);
    return v;
}

// The event text of a specimen; nullopt passes it over.
std::optional<QString> eventText(const Context& c, const Specimen& sp, Where where)
{
    if (c.o.mode == ShowMode::LastDone) {
        const detail::EventRow* last = nullptr;
        for (const detail::EventRow& e : sp.events) {
            if (!e.done || (c.o.thisYear && !(e.date >= c.yearStart)))
                continue;
            last = &e;
        }
        if (!last) {
            if (where == Where::Plants)
                return QStringLiteral("No Past Events");
            return std::nullopt;
        }
        const auto it = c.cultures.constFind(last->code);
        if (it == c.cultures.constEnd())
            return QStringLiteral("UNKNOWN-EVENT:-") % c.date(last->date);
        return rtrim(it->done) % QStringLiteral(":-") % c.date(last->date);
    }
    const detail::TaskRow* best = nullptr;
    QDate earliest(3000, 1, 1);
    for (const detail::TaskRow& t : sp.tasks) {
        if (!t.date.isValid() || (c.o.thisYear && t.date < c.yearStart))
            continue;
        if (t.date < earliest) {
            earliest = t.date;
            best = &t;
        }
    }
    if (!best) {
        if (c.o.mode == ShowMode::OnlyWithTasks)
            return std::nullopt;
        return c.o.thisYear ? QStringLiteral("No Tasks To Do THIS year") : QStringLiteral("No Tasks To Do");
    }
    const auto it = c.cultures.constFind(best->code);
    if (it == c.cultures.constEnd()) {
        if (where == Where::Area)
            return QStringLiteral("Task# ") % num(best->taskno) % QStringLiteral(" UNKNOWN-CULTURE:-") %
                   c.date(best->date);
        return QStringLiteral("UNKNOWN-CULTURE:-") % c.date(best->date);
    }
    return QStringLiteral("Task# ") % num(best->taskno) % QLatin1Char(' ') % rtrim(it->todo) %
           QStringLiteral(":-") % c.date(best->date);
}

double valueOf(const Context& c, const Specimen& sp)
{
    return c.o.sell ? specimenValue(sp.sellprice, sp.qty, sp.sellqty)
                    : specimenValue(sp.cost, sp.qty, sp.costqty);
}

QString potText(const PotPlace& p)
{
    if (p.multino == 0)
        return QLatin1Char('-') % num(p.potno) % QLatin1Char('-') % num(p.fillno) % QLatin1Char(' ');
    return QStringLiteral(" (Multi Pots) ");
}

QString batchOrBlanks(const Specimen& sp)
{
    return sp.batchText.isEmpty() ? QString(18, QLatin1Char(' ')) : sp.batchText;
}

QString spELTOf(const Specimen& sp)
{
    return QString((sp.batchText.isEmpty() ? QStringLiteral("     ") : sp.batchText) % sp.gardref.trimmed())
        .left(24);
}

// One row of the work list: a specimen, or (sp null) its plant.
struct WorkRow {
    const PlantValues* plant = nullptr;
    const Specimen* sp = nullptr;
    QString event;
    PotPlace pot;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    qint64 seq = 0;
    QString areadesc;
    QString spELT;
    QString key;
    // The area view: a container heading goes before this plant row.
    bool heading = false;
    bool described = false; // its filling's description read
    QString fillde;
};

// A garden area as the garden view heads it: its first gnareas row.
struct AreaInfo {
    qint64 gnareacd = 0;
    qint64 seq = 0;
    QString areadesc;
};

// The rows of one read, with the plants and specimens they point to, kept
// until every row has its line.
struct Group {
    std::deque<PlantValues> plants;
    std::deque<QHash<qint64, QVector<Specimen>>> facts;
    std::vector<WorkRow> rows; // in their final order
    size_t next = 0;           // the next row to make lines of
};

SpecimenLine plantLineOf(const WorkRow& r, const QString& text)
{
    SpecimenLine l;
    l.kind = LineKind::Plant;
    l.text = text;
    l.plantno = r.plant->plantno;
    l.plname = r.plant->plname;
    l.grno = r.grno;
    l.gnareacd = r.gnareacd;
    l.pot = r.pot;
    return l;
}

SpecimenLine specimenLineOf(const WorkRow& r, const QString& text)
{
    SpecimenLine l = plantLineOf(r, text);
    l.kind = LineKind::Specimen;
    l.specimenRecno = r.sp->recno;
    l.specimenno = r.sp->specimenno;
    return l;
}

QString nameAndCommon(const PlantValues& p)
{
    return p.plname.trimmed() % QLatin1Char(' ') % p.commontxt.trimmed();
}

// mkBlankLine: the heading of a container item.
SpecimenLine containerHeading(const PotPlace& p, const QString& fillde)
{
    SpecimenLine l;
    l.kind = LineKind::ContainerHeading;
    const QString code = num(p.potcd);
    QString t = QString(10, QLatin1Char('-')) % QStringLiteral(" C#") % code % QLatin1Char('-');
    if (p.multino == 0)
        t += num(p.potno) % QLatin1Char('-') % num(p.fillno) % QStringLiteral(" Container#: ") % code %
             QStringLiteral(" (") % p.potde.trimmed() % QLatin1Char(')') % QStringLiteral(" - Item#") %
             num(p.potno) % QStringLiteral("- Fill No: ") % num(p.fillno);
    else
        t += QStringLiteral(" in ") % num(p.potsused) % QStringLiteral(" Pots with ") % num(p.qtyperpot) %
             QStringLiteral(" per pot") % QStringLiteral(" Container#: ") % code % QStringLiteral(" (") %
             p.potde.trimmed() % QLatin1Char(')');
    t += QStringLiteral(" (Fill Desc. ") % fillde % QStringLiteral(") ") % QString(20, QLatin1Char('-'));
    l.text = t;
    l.pot = p;
    return l;
}

QString deadMark(const Specimen& sp)
{
    return sp.perished ? QStringLiteral(" (DEAD)") : QString();
}

QString containerMark(const PotPlace& p)
{
    return p.potcd != 0 ? QStringLiteral(" C#") % num(p.potcd) % potText(p) : QString();
}

} // namespace

struct ViewReading::Impl {
    const Session* s = nullptr;
    quint64 serial = 0;
    View view = View::SPxGA;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    qint64 plantno = 0;
    ViewOptions o;
    ReadPace pace;
    std::optional<Context> c;

    // What is left to read: the areas of the area and garden views, a group
    // of them at a time, or the plant views' one read.
    QVector<QVector<AreaInfo>> areaGroups;
    int nextGroup = 0;
    bool plantsLeft = false;

    std::deque<Group> ready;
    QVector<SpecimenLine> lines;
    int plantCount = 0;
    double value = 0;
    bool readingDone = false;
    bool failed = false;
    bool complete = false;
    int watch = 0;

    // The area position of the last row made into lines (garden view).
    qint64 lastSeq = 0;
    // The filling descriptions read, by container code, item and filling.
    QHash<QString, QString> fills;

    // The tags the reads go along, when the file has them.
    bool placedTags = false; // the placements' plant numbers, less the deleted rows
    bool areaTag = false;    // an area's specimens

    ~Impl()
    {
        if (watch && alive())
            db().removeWriteWatch(watch);
    }

    bool alive() const { return s->hasData() && s->data().serial() == serial; }
    const db::Database& db() const { return s->data(); }

    bool hasIndex(const char* table, const char* tag) const
    {
        return db().hasIndex(QLatin1String(table), QLatin1String(tag));
    }

    void stopReading()
    {
        areaGroups.clear();
        plantsLeft = false;
        readingDone = true;
        if (watch && alive())
            db().removeWriteWatch(watch);
        watch = 0;
    }

    bool moreToRead() const { return plantsLeft || nextGroup < areaGroups.size(); }

    // The lines need of each specimen's events only its last open stay and
    // last done event, unless the done event must be of this year.
    bool lastEventsOnly() const { return !(o.mode == ShowMode::LastDone && o.thisYear); }

    // Reads the next group of rows; false when nothing is left to read.
    bool readNext()
    {
        if (readingDone)
            return false;
        if (!moreToRead() || !alive()) {
            stopReading();
            return false;
        }
        const size_t before = ready.size();
        const int countBefore = plantCount;
        const double valueBefore = value;
        try {
            const bool plants = plantsLeft;
            plantsLeft = false;
            const QVector<AreaInfo> areas = plants ? QVector<AreaInfo>{} : areaGroups[nextGroup++];
            // The group's rows, in parts or not, are of one committed state:
            // a read that another program's commit crossed is made again.
            db().readOneState([&] {
                while (ready.size() > before)
                    ready.pop_back();
                plantCount = countBefore;
                value = valueBefore;
                if (plants)
                    readPlants();
                else
                    readAreas(areas);
            });
        } catch (...) {
            // What was read stays listed, without totals; a failing read is
            // not tried again at every idle moment.
            while (ready.size() > before)
                ready.pop_back();
            failed = true;
            stopReading();
            throw;
        }
        if (!moreToRead())
            stopReading();
        return true;
    }

    void readRest()
    {
        while (readNext()) {
        }
        // Before a write: the plants read are named as the database stands.
        nameAll();
    }

    // Gives the plant its display name, with the look-ups read for it
    // (each genus, species and division once a call).
    void name(const PlantValues& p, std::optional<plantdata::PlantNameLookups>& lookups) const
    {
        if (p.named)
            return;
        if (!lookups)
            lookups.emplace(db(), plantdata::PlantNameLookups::Mode::OnDemand);
        lookups->fill(p.parts);
        p.plname = displayName(*c, p.parts);
        p.parts = {};
        p.named = true;
    }

    void nameAll()
    {
        if (!alive())
            return;
        std::optional<plantdata::PlantNameLookups> lookups;
        for (Group& g : ready) {
            for (const PlantValues& p : g.plants)
                name(p, lookups);
            for (size_t i = g.next; i < g.rows.size(); ++i)
                describe(g.rows[i]);
        }
    }

    // The live placements of an area, by plant: their plant numbers only,
    // read along the area's tag less the index of deleted rows, so that no
    // gardens row is read.
    std::vector<qint64> placements(qint64 area) const
    {
        db::Statement st = db().prepare(
            placedTags
                ? QStringLiteral(
                      "SELECT g.plantno FROM gardens g INDEXED BY gardens_grxaaxpno "
                      "WHERE g.grno = ? AND g.gnareacd = ? AND NOT EXISTS (SELECT 1 FROM gardens d "
                      "INDEXED BY gardens_deletedrows WHERE d.deleted IS NOT 0 AND d.recno = "
                      "g.recno) ORDER BY g.plantno, g.recno")
                : QStringLiteral("SELECT g.plantno FROM gardens g WHERE g.deleted = 0 AND g.grno = ? AND "
                                 "g.gnareacd = ? ORDER BY g.plantno, g.recno"));
        st.bind(1, grno).bind(2, area);
        std::vector<qint64> out;
        while (st.next())
            out.push_back(st.integer(0));
        return out;
    }

    // Each plant's first live row for these plant numbers, keyed for the
    // order; its look-ups are read when it is named.
    QHash<qint64, const PlantValues*> readPlantValues(Group& g, std::vector<qint64> plantnos) const
    {
        std::sort(plantnos.begin(), plantnos.end());
        plantnos.erase(std::unique(plantnos.begin(), plantnos.end()), plantnos.end());
        const QString sql = QStringLiteral("SELECT ") % plantdata::plantNameBaseColumns() %
                            QStringLiteral(" FROM plants p WHERE p.deleted = 0 AND p.plantno IN (%1) "
                                           "ORDER BY p.plantno, p.recno");
        // A large area's plants, a table page each, are read in parts on
        // connections of their own; each part holds plant numbers of its own.
        std::vector<std::vector<PlantValues>> read(db::Database::kMostParts);
        db().readInParts(
            plantnos.size(), kPartRows, [&](const db::Database& conn, int part, size_t begin, size_t end) {
                std::vector<PlantValues>& into = read[size_t(part)];
                into.clear();
                const std::vector<qint64> ids(plantnos.begin() + qint64(begin),
                                              plantnos.begin() + qint64(end));
                db::inBatches(ids, {}, 500, [&](const QString& marks, const QVariantList& params) {
                    db::Statement st = conn.prepare(sql.arg(marks));
                    st.bindAll(params);
                    while (st.next()) {
                        plantdata::PlantNameParts parts = plantdata::plantNamePartsAt(st, 0);
                        if (!into.empty() && into.back().plantno == parts.plantno)
                            continue; // the first live row of each plant
                        into.push_back(plantValues(*c, parts, false));
                    }
                });
            });
        QHash<qint64, const PlantValues*> out;
        out.reserve(qsizetype(plantnos.size()));
        for (std::vector<PlantValues>& part : read)
            for (PlantValues& p : part) {
                g.plants.push_back(std::move(p));
                out.insert(g.plants.back().plantno, &g.plants.back());
            }
        return out;
    }

    // The area and garden views: the rows of these areas, read, put in order
    // and (in the area view) one plant row left for each container item.
    void readAreas(const QVector<AreaInfo>& areas)
    {
        Group& g = ready.emplace_back();
        const Where where = view == View::SPxGA ? Where::Area : Where::Garden;
        struct Placed {
            const AreaInfo* area;
            std::vector<qint64> plantnos;
            const QHash<qint64, QVector<Specimen>>* facts;
        };
        std::vector<Placed> placed;
        std::vector<qint64> wanted;
        for (const AreaInfo& a : areas) {
            Placed p{&a, placements(a.gnareacd), nullptr};
            plantCount += int(p.plantnos.size());
            if (p.plantnos.empty())
                continue;
            detail::FactsFilter f{QStringLiteral("s.grno = ? AND s.gnareacd = ?"),
                                  {grno, a.gnareacd},
                                  areaTag ? QStringLiteral("specimen_gxaxgref") : QString(),
                                  o.mode != ShowMode::LastDone,
                                  lastEventsOnly(),
                                  kPartRows};
            p.facts = &g.facts.emplace_back(detail::readSpecimenFacts(db(), f));
            for (qint64 plantno : p.plantnos)
                if (p.facts->contains(plantno))
                    wanted.push_back(plantno);
            placed.push_back(std::move(p));
        }
        const QHash<qint64, const PlantValues*> plants = readPlantValues(g, wanted);
        detail::PotRows pots(db());
        std::vector<WorkRow>& rows = g.rows;
        for (const Placed& p : placed) {
            for (qint64 plantno : p.plantnos) {
                const PlantValues* plant = plants.value(plantno);
                const auto it = p.facts->constFind(plantno);
                if (!plant || it == p.facts->constEnd())
                    continue;
                bool first = true;
                for (const Specimen& sp : *it) {
                    if (sp.perished && !o.showDeads)
                        continue;
                    value += valueOf(*c, sp);
                    const std::optional<QString> event = eventText(*c, sp, where);
                    if (!event)
                        continue;
                    WorkRow r;
                    r.plant = plant;
                    r.sp = &sp;
                    r.event = *event;
                    r.pot = pots.placeOf(sp.events);
                    r.grno = grno;
                    r.gnareacd = p.area->gnareacd;
                    r.seq = p.area->seq;
                    r.areadesc = p.area->areadesc;
                    r.spELT = spELTOf(sp);
                    rows.push_back(r);
                    // The area view keeps a plant row beside each specimen, the
                    // garden view one after the first specimen of the placement.
                    if (where == Where::Area || first) {
                        WorkRow plantRow = r;
                        plantRow.sp = nullptr;
                        plantRow.spELT.clear();
                        rows.push_back(plantRow);
                        first = false;
                    }
                }
            }
        }
        for (WorkRow& r : rows) {
            const QString rest = r.plant->plixname.leftJustified(120);
            if (where == Where::Area)
                r.key = pad(r.pot.potcd, 5) % pad(r.pot.potno, 5) % rest %
                        r.plant->abrcollect.leftJustified(20) % r.plant->colour.leftJustified(35) %
                        pad(r.sp ? 2 : 1, 10) % r.spELT.leftJustified(24);
            else
                r.key = pad(r.seq, 4) % r.areadesc.leftJustified(50) % rest % pad(r.sp ? 2 : 1, 10) %
                        r.spELT.leftJustified(24);
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const WorkRow& a, const WorkRow& b) { return a.key < b.key; });
        if (where == Where::Area)
            keepOnePlantRowPerItem(rows);
    }

    // One plant row for each container item and plant, each item that is a
    // container headed (its filling's description read with its line).
    void keepOnePlantRowPerItem(std::vector<WorkRow>& rows) const
    {
        std::vector<WorkRow> kept;
        kept.reserve(rows.size());
        for (WorkRow& r : rows) {
            if (!r.sp && !kept.empty() && !kept.back().sp && kept.back().plant->plantno == r.plant->plantno)
                continue;
            kept.push_back(std::move(r));
        }
        const WorkRow* lastPlantRow = nullptr;
        for (WorkRow& r : kept) {
            if (r.sp)
                continue;
            const bool otherItem = !lastPlantRow || lastPlantRow->pot.potcd != r.pot.potcd ||
                                   lastPlantRow->pot.potno != r.pot.potno;
            lastPlantRow = &r;
            if (otherItem && r.pot.potcd != 0)
                r.heading = true;
        }
        rows = std::move(kept);
    }

    // A heading's filling description, read when its line is made (each
    // filling once a view).
    void describe(WorkRow& r)
    {
        if (!r.heading || r.described)
            return;
        const QString at =
            num(r.pot.potcd) % QLatin1Char('/') % num(r.pot.potno) % QLatin1Char('/') % num(r.pot.fillno);
        auto it = fills.constFind(at);
        if (it == fills.constEnd())
            it = fills.insert(at,
                              db().scalar(QStringLiteral("SELECT fillde FROM potfills WHERE deleted = 0 AND "
                                                         "potcd = ? AND potno = ? AND fillno = ? ORDER BY "
                                                         "recno LIMIT 1"),
                                          {r.pot.potcd, r.pot.potno, r.pot.fillno})
                                  .toString()
                                  .trimmed());
        r.fillde = *it;
        r.described = true;
    }

    // The genus, species and plant views: the plants visited, their specimens
    // and the lines' keys, sorted.
    void readPlants()
    {
        db::Statement cur =
            db().prepare(QStringLiteral("SELECT genus, genuscd, speciescd FROM plants WHERE "
                                        "deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"));
        cur.bind(1, plantno);
        if (!cur.next())
            return;
        QString where;
        QVariantList params;
        if (view == View::SPxSp) {
            where = QStringLiteral("p.genuscd = ? AND p.speciescd = ?");
            params = {cur.integer(1), cur.integer(2)};
        } else if (view == View::SPxPl) {
            where = QStringLiteral("p.plantno = ?");
            params = {plantno};
        } else {
            // The genus name as the name index holds it, so the plants are found along it.
            where = QStringLiteral("p.upper_genus = ?");
            params = {text::foldKey(cur.text(0))};
        }
        Group& g = ready.emplace_back();
        db::Statement st = db().prepare(QStringLiteral("SELECT ") % plantdata::plantNameColumns(db()) %
                                        QStringLiteral(" FROM plants p WHERE p.deleted = 0 AND ") % where %
                                        QStringLiteral(" ORDER BY p.plantno, p.recno"));
        st.bindAll(params);
        while (st.next()) {
            plantdata::PlantNameParts parts = plantdata::plantNamePartsAt(st, 0);
            g.plants.push_back(plantValues(*c, parts));
        }
        plantCount = int(g.plants.size());
        const auto& facts = g.facts.emplace_back(detail::readSpecimenFacts(
            db(), detail::FactsFilter{QStringLiteral("s.plantno IN (SELECT p.plantno FROM plants p WHERE "
                                                     "p.deleted = 0 AND ") %
                                          where % QLatin1Char(')'),
                                      params,
                                      {},
                                      o.mode != ShowMode::LastDone,
                                      lastEventsOnly()}));
        detail::PotRows pots(db());
        std::vector<WorkRow>& rows = g.rows;
        for (const PlantValues& p : g.plants) {
            const auto it = facts.constFind(p.plantno);
            if (it == facts.constEnd())
                continue;
            const QString sortName =
                p.plixname % p.colour.leftJustified(35) % p.collector.left(20).leftJustified(20);
            bool first = true;
            for (const Specimen& sp : *it) {
                if (sp.perished && !o.showDeads)
                    continue;
                value += valueOf(*c, sp);
                const std::optional<QString> event = eventText(*c, sp, Where::Plants);
                if (!event)
                    continue;
                WorkRow r;
                r.plant = &p;
                r.sp = &sp;
                r.event = *event;
                r.pot = pots.placeOf(sp.events);
                r.grno = sp.grno;
                r.gnareacd = sp.gnareacd;
                if (first) {
                    WorkRow plantRow = r;
                    plantRow.sp = nullptr;
                    plantRow.pot = {};
                    plantRow.key = sortName;
                    rows.push_back(plantRow);
                    first = false;
                }
                r.key = sortName % (sp.batchText.isEmpty() ? QStringLiteral("     ") : sp.batchText) %
                        sp.gardref.leftJustified(15);
                rows.push_back(r);
            }
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const WorkRow& a, const WorkRow& b) { return a.key < b.key; });
    }

    void addLines(const WorkRow& r)
    {
        if (view == View::SPxGA) {
            if (!r.sp) {
                if (r.heading)
                    lines << containerHeading(r.pot, r.fillde);
                const QString lead =
                    r.pot.potcd != 0 ? QStringLiteral("C#") % num(r.pot.potcd) % potText(r.pot) : QString();
                lines << plantLineOf(r, lead % nameAndCommon(*r.plant));
                return;
            }
            const Specimen& sp = *r.sp;
            lines << specimenLineOf(
                r, QStringLiteral("   ") % batchOrBlanks(sp) % QLatin1Char(' ') % quantityText(sp.qty) %
                       QStringLiteral(" SM: ") % sp.gardref.leftJustified(15) % QLatin1Char(' ') %
                       sp.specimende.leftJustified(40) % QLatin1Char(' ') % r.event % deadMark(sp));
            return;
        }
        if (view == View::SPxGRDN) {
            if (r.seq != lastSeq) {
                const QString stars(90, QLatin1Char('*'));
                for (const QString& t : {stars, r.areadesc.leftJustified(50), stars}) {
                    SpecimenLine h;
                    h.kind = LineKind::AreaHeading;
                    h.text = t;
                    h.grno = r.grno;
                    h.gnareacd = r.gnareacd;
                    lines << h;
                }
                lastSeq = r.seq;
            }
            if (!r.sp) {
                lines << plantLineOf(r, nameAndCommon(*r.plant));
                return;
            }
            const Specimen& sp = *r.sp;
            lines << specimenLineOf(r, QStringLiteral("   ") % batchOrBlanks(sp) % QStringLiteral(" SM: ") %
                                           sp.gardref.leftJustified(15) % QLatin1Char(' ') %
                                           sp.specimende.leftJustified(40) % QLatin1Char(' ') % r.event %
                                           deadMark(sp) % containerMark(r.pot));
            return;
        }
        const PlantValues& p = *r.plant;
        if (!r.sp) {
            SpecimenLine pl = plantLineOf(r, p.plname % QLatin1Char(' ') % p.commontxt);
            pl.sortKey = r.key;
            lines << pl;
            return;
        }
        const Specimen& sp = *r.sp;
        SpecimenLine l =
            specimenLineOf(r, QStringLiteral("   ") % batchOrBlanks(sp) % QStringLiteral(" SM: ") %
                                  sp.gardref.leftJustified(15) % QLatin1Char(' ') %
                                  sp.specimende.leftJustified(40) % QLatin1Char(' ') % r.event %
                                  QLatin1Char(' ') % (sp.perished ? QStringLiteral("DEAD") : QString()) %
                                  QStringLiteral(" (Area ") % num(sp.grno) % QLatin1Char('/') %
                                  num(sp.gnareacd) % QLatin1Char(')') % containerMark(r.pot));
        l.sortKey = r.key;
        lines << l;
    }

    // Makes lines of the rows read until `most` more are made or none is left.
    void makeLines(qsizetype most)
    {
        // Their plants are named from the database the rows came from: once
        // it is gone, the lines not yet made are left out.
        if (!ready.empty() && !alive()) {
            ready.clear();
            stopReading();
            return;
        }
        std::optional<plantdata::PlantNameLookups> lookups;
        const qsizetype until = lines.size() + std::max<qsizetype>(most, 1);
        while (!ready.empty() && lines.size() < until) {
            Group& g = ready.front();
            while (g.next < g.rows.size() && lines.size() < until) {
                // A look-up that fails leaves the row to be made again.
                WorkRow& r = g.rows[g.next];
                name(*r.plant, lookups);
                describe(r);
                addLines(r);
                ++g.next;
            }
            if (g.next >= g.rows.size())
                ready.pop_front();
        }
    }

    void finishIfDone()
    {
        if (complete || !readingDone || !ready.empty())
            return;
        complete = true;
        if (lines.isEmpty())
            lines << placeholder();
    }

    bool readSome()
    {
        if (!complete) {
            if (!ready.empty())
                makeLines(pace.sliceLines);
            else
                readNext();
            finishIfDone();
        }
        return !complete;
    }

    void readFirstScreen()
    {
        const int first = std::max(pace.firstLines, 1);
        int groupsRead = 0;
        while (!complete && lines.size() < first) {
            if (!ready.empty())
                makeLines(first - lines.size());
            else if (!lines.isEmpty() && groupsRead >= 2)
                break;
            else if (readNext())
                ++groupsRead;
            finishIfDone();
        }
    }

    // The garden view's areas: those its placements are in, each headed by
    // its first gnareas row, in groups that sort apart on their position and
    // name (areas alike in both sort their rows together).
    void planGarden()
    {
        std::vector<qint64> codes;
        if (hasIndex("gardens", "grxacd")) {
            // Along the tag, one step per area, not per placement.
            db::Statement st = db().prepare(
                QStringLiteral("SELECT gnareacd FROM gardens INDEXED BY gardens_grxacd WHERE grno = ? AND "
                               "gnareacd > ? ORDER BY gnareacd LIMIT 1"));
            qint64 after = std::numeric_limits<qint64>::min();
            for (;;) {
                st.reset();
                st.bind(1, grno).bind(2, after);
                if (!st.next() || st.isNull(0))
                    break;
                after = st.integer(0);
                codes.push_back(after);
            }
        } else {
            db::Statement st = db().prepare(QStringLiteral(
                "SELECT DISTINCT gnareacd FROM gardens WHERE deleted = 0 AND grno = ? ORDER BY gnareacd"));
            st.bind(1, grno);
            while (st.next())
                codes.push_back(st.integer(0));
        }
        QHash<qint64, AreaInfo> heads;
        db::Statement st = db().prepare(QStringLiteral(
            "SELECT gnareacd, seq, areadesc FROM gnareas WHERE deleted = 0 AND grno = ? ORDER BY recno"));
        st.bind(1, grno);
        while (st.next())
            if (!heads.contains(st.integer(0)))
                heads.insert(st.integer(0), AreaInfo{st.integer(0), st.integer(1), st.text(2)});
        struct Keyed {
            QString key;
            AreaInfo area;
        };
        std::vector<Keyed> keyed;
        bool sameWidth = true;
        for (qint64 code : codes) {
            AreaInfo a = heads.value(code, AreaInfo{code, 0, QString()});
            a.gnareacd = code;
            QString key = pad(a.seq, 4) % a.areadesc.leftJustified(50);
            sameWidth = sameWidth && key.size() == 54;
            keyed.push_back({std::move(key), a});
        }
        if (!sameWidth) {
            // A position or name past its width would sort across the areas: all are read at once.
            QVector<AreaInfo> all;
            for (const Keyed& k : keyed)
                all << k.area;
            areaGroups << all;
            return;
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        for (size_t i = 0; i < keyed.size(); ++i) {
            if (i == 0 || keyed[i].key != keyed[i - 1].key)
                areaGroups << QVector<AreaInfo>{};
            areaGroups.last() << keyed[i].area;
        }
    }
};

ViewReading::ViewReading(std::unique_ptr<Impl> d) : d_(std::move(d)) {}

ViewReading::~ViewReading() = default;

std::unique_ptr<ViewReading> ViewReading::open(const Session& s, View view, qint64 grno, qint64 gnareacd,
                                               qint64 plantno, const ViewOptions& o, const ReadPace& pace)
{
    auto d = std::make_unique<Impl>();
    d->s = &s;
    d->serial = s.data().serial();
    d->view = view;
    d->grno = grno;
    d->gnareacd = gnareacd;
    d->plantno = plantno;
    d->o = o;
    d->pace = pace;
    const bool plantView = view == View::SPxGe || view == View::SPxSp || view == View::SPxPl;
    const bool nothing = plantView               ? false
                         : view == View::SPxGA   ? grno == 0 || gnareacd == 0
                         : view == View::SPxGRDN ? grno == 0
                                                 : true;
    if (!nothing) {
        d->c.emplace(s, d->o);
        d->placedTags = d->hasIndex("gardens", "grxaaxpno") && d->hasIndex("gardens", "deletedrows");
        d->areaTag = d->hasIndex("specimen", "gxaxgref");
        if (plantView)
            d->plantsLeft = true;
        else if (view == View::SPxGA)
            d->areaGroups << QVector<AreaInfo>{AreaInfo{gnareacd, 0, QString()}};
        else
            d->planGarden();
    }
    if (d->moreToRead()) {
        Impl* const impl = d.get();
        d->watch = s.data().addWriteWatch([impl] { impl->readRest(); });
    } else {
        d->readingDone = true;
    }
    d->readFirstScreen();
    return std::unique_ptr<ViewReading>(new ViewReading(std::move(d)));
}

const QVector<SpecimenLine>& ViewReading::lines() const
{
    return d_->lines;
}

bool ViewReading::complete() const
{
    return d_->complete;
}

bool ViewReading::totalsKnown() const
{
    return d_->readingDone && !d_->failed;
}

int ViewReading::plantCount() const
{
    return d_->plantCount;
}

double ViewReading::value() const
{
    return d_->value;
}

bool ViewReading::readSome()
{
    return d_->readSome();
}

void ViewReading::readTo(int row)
{
    while (!d_->complete && d_->lines.size() <= row)
        d_->readSome();
}

void ViewReading::readAll()
{
    d_->readRest();
    d_->makeLines(std::numeric_limits<qsizetype>::max() / 2);
    d_->finishIfDone();
}

} // namespace mb::specimenwindow
