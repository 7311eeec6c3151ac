#include "specimenwindow/SpecimenViews.h"

#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "specimenwindow/EventCodes.h"
#include "specimenwindow/SpecimenFacts.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace mb::specimenwindow {

using detail::Specimen;

namespace {

enum class Where { Area, Garden, Plants };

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

// What every builder needs once per build.
struct Context {
    const Session& s;
    const db::Database& db;
    const ViewOptions& o;
    QHash<QString, CultureTexts> cultures;
    plantdata::NamePreferences prefs;
    plantdata::SubspeciesTypes types;
    QDate yearStart;

    Context(const Session& session, const ViewOptions& options)
        : s(session), db(session.data()), o(options), cultures(cultureTexts(db)),
          prefs(plantdata::NamePreferences::from(session)), types(plantdata::SubspeciesTypes::load(db)),
          yearStart(session.today.year(), 1, 1)
    {
    }

    QString date(const QDate& d) const { return d.toString(s.datefmt); }
};

// The plant's values as the work list holds them.
struct PlantValues {
    qint64 plantno = 0;
    QString plname;
    QString plixname;
    QString abrcollect;
    QString commontxt;
    QString colour;
    QString collector;
};

PlantValues plantValues(const Context& c, plantdata::PlantNameParts& parts)
{
    PlantValues v;
    v.plantno = parts.plantno;
    plantdata::NameSwitches sw;
    sw.colour = true;
    sw.full = true;
    v.plname = plantdata::getPlname(parts, sw, c.prefs, c.types).left(120);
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

} // namespace

SpecimenLine placeholder()
{
    SpecimenLine l;
    l.text = QStringLiteral("None");
    l.kind = LineKind::Placeholder;
    l.plantno = kInitNo;
    return l;
}

namespace {

// One row of the work list of the area and garden views.
struct WorkRow {
    const PlantValues* plant = nullptr;
    const Specimen* sp = nullptr; // null on a plant row
    QString event;
    PotPlace pot;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    qint64 seq = 0;
    QString areadesc;
    QString spELT;
    QString key;
};

QString spELTOf(const Specimen& sp)
{
    return QString((sp.batchText.isEmpty() ? QStringLiteral("     ") : sp.batchText) % sp.gardref.trimmed())
        .left(24);
}

// The gardens rows read with their plants, in the order of their tag.
struct GardenRow {
    qint64 gnareacd = 0;
    qint64 seq = 0;
    QString areadesc;
    std::optional<PlantValues> plant;
};

QVector<GardenRow> gardenRows(const Context& c, qint64 grno, std::optional<qint64> gnareacd)
{
    const QString sql =
        QStringLiteral(
            "SELECT g.gnareacd, (SELECT a.seq FROM gnareas a WHERE a.deleted = 0 AND a.grno = g.grno "
            "AND a.gnareacd = g.gnareacd ORDER BY a.recno LIMIT 1), (SELECT a.areadesc FROM gnareas a "
            "WHERE a.deleted = 0 AND a.grno = g.grno AND a.gnareacd = g.gnareacd ORDER BY a.recno "
            "LIMIT 1), p.recno, ") %
        plantdata::plantNameColumns(c.db) %
        QStringLiteral(" FROM gardens g LEFT JOIN plants p ON p.deleted = 0 AND p.plantno = g.plantno "
                       "WHERE g.deleted = 0 AND g.grno = ?") %
        (gnareacd ? QStringLiteral(" AND g.gnareacd = ?") : QString()) %
        QStringLiteral(" ORDER BY g.grno, g.gnareacd, g.plantno, g.recno");
    db::Statement st = c.db.prepare(sql);
    st.bind(1, grno);
    if (gnareacd)
        st.bind(2, *gnareacd);
    QVector<GardenRow> out;
    while (st.next()) {
        GardenRow r;
        r.gnareacd = st.integer(0);
        r.seq = st.integer(1);
        r.areadesc = st.text(2);
        if (!st.isNull(3)) {
            plantdata::PlantNameParts parts = plantdata::plantNamePartsAt(st, 4);
            r.plant = plantValues(c, parts);
        }
        out << r;
    }
    return out;
}

// A specimen of an area's garden row past the dead and location filters
// counts in the value; it is listed when its event text lets it.
std::optional<WorkRow> workRowOf(const Context& c, const GardenRow& g, qint64 grno, const Specimen& sp,
                                 Where where, double& value)
{
    if (sp.grno != grno || sp.gnareacd != g.gnareacd || (sp.perished && !c.o.showDeads))
        return std::nullopt;
    value += valueOf(c, sp);
    const std::optional<QString> event = eventText(c, sp, where);
    if (!event)
        return std::nullopt;
    WorkRow r;
    r.plant = &*g.plant;
    r.sp = &sp;
    r.event = *event;
    r.pot = detail::potPlaceOf(c.db, sp.events);
    r.grno = grno;
    r.gnareacd = g.gnareacd;
    r.seq = g.seq;
    r.areadesc = g.areadesc;
    r.spELT = spELTOf(sp);
    return r;
}

QString fillDescription(const Context& c, const PotPlace& p)
{
    return c.db
        .scalar(
            QStringLiteral("SELECT fillde FROM potfills WHERE deleted = 0 AND potcd = ? AND potno = ? AND "
                           "fillno = ? ORDER BY recno LIMIT 1"),
            {p.potcd, p.potno, p.fillno})
        .toString()
        .trimmed();
}

// mkBlankLine: the heading of a container item.
SpecimenLine containerHeading(const Context& c, const PotPlace& p)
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
    t += QStringLiteral(" (Fill Desc. ") % fillDescription(c, p) % QStringLiteral(") ") %
         QString(20, QLatin1Char('-'));
    l.text = t;
    l.pot = p;
    return l;
}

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

} // namespace

double specimenValue(double price, qint64 qty, qint64 priceQty)
{
    if (priceQty == 0)
        return 0;
    return std::round(price * double(qty) / double(priceQty) * 100.0) / 100.0;
}

QString quantityText(qint64 qty)
{
    return QString(QStringLiteral("Qty:") % num(qty) % QLatin1Char('x')).leftJustified(9);
}

PotPlace chkForPots(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    const auto facts = detail::readSpecimenFacts(db, QStringLiteral("s.plantno = ? AND s.specimenno = ?"),
                                                 {plantno, specimenno});
    const auto it = facts.constFind(plantno);
    if (it == facts.constEnd() || it->isEmpty())
        return {};
    return detail::potPlaceOf(db, it->first().events);
}

ViewLines areaView(const Session& s, qint64 grno, qint64 gnareacd, const ViewOptions& o)
{
    ViewLines out;
    out.lines << placeholder();
    if (grno == 0 || gnareacd == 0)
        return out;
    const Context c(s, o);
    const QVector<GardenRow> garden = gardenRows(c, grno, gnareacd);
    const auto facts =
        detail::readSpecimenFacts(c.db, QStringLiteral("s.grno = ? AND s.gnareacd = ?"), {grno, gnareacd});
    QVector<WorkRow> rows;
    for (const GardenRow& g : garden) {
        ++out.plantCount;
        if (!g.plant)
            continue;
        const auto it = facts.constFind(g.plant->plantno);
        if (it == facts.constEnd())
            continue;
        for (const Specimen& sp : *it) {
            const std::optional<WorkRow> row = workRowOf(c, g, grno, sp, Where::Area, out.value);
            if (!row)
                continue;
            const WorkRow& r = *row;
            WorkRow plantRow = r;
            plantRow.sp = nullptr;
            plantRow.spELT.clear();
            rows << r << plantRow;
        }
    }
    for (WorkRow& r : rows)
        r.key = pad(r.pot.potcd, 5) % pad(r.pot.potno, 5) % r.plant->plixname.leftJustified(120) %
                r.plant->abrcollect.leftJustified(20) % r.plant->colour.leftJustified(35) %
                pad(r.sp ? 2 : 1, 10) % r.spELT.leftJustified(24);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WorkRow& a, const WorkRow& b) { return a.key < b.key; });
    // One plant row for each container item and plant.
    QVector<WorkRow> kept;
    for (const WorkRow& r : rows) {
        if (!r.sp && !kept.isEmpty() && !kept.last().sp && kept.last().plant->plantno == r.plant->plantno)
            continue;
        kept << r;
    }
    if (kept.isEmpty())
        return out;
    out.lines.clear();
    const WorkRow* lastPlantRow = nullptr;
    for (const WorkRow& r : kept) {
        if (!r.sp) {
            const bool otherItem = !lastPlantRow || lastPlantRow->pot.potcd != r.pot.potcd ||
                                   lastPlantRow->pot.potno != r.pot.potno;
            if (otherItem && r.pot.potcd != 0)
                out.lines << containerHeading(c, r.pot);
            lastPlantRow = &r;
            const QString lead =
                r.pot.potcd != 0 ? QStringLiteral("C#") % num(r.pot.potcd) % potText(r.pot) : QString();
            out.lines << plantLineOf(r, lead % nameAndCommon(*r.plant));
            continue;
        }
        const Specimen& sp = *r.sp;
        out.lines << specimenLineOf(r, QStringLiteral("   ") % batchOrBlanks(sp) % QLatin1Char(' ') %
                                           quantityText(sp.qty) % QStringLiteral(" SM: ") %
                                           sp.gardref.leftJustified(15) % QLatin1Char(' ') %
                                           sp.specimende.leftJustified(40) % QLatin1Char(' ') % r.event %
                                           (sp.perished ? QStringLiteral(" (DEAD)") : QString()));
    }
    return out;
}

ViewLines gardenView(const Session& s, qint64 grno, const ViewOptions& o)
{
    ViewLines out;
    out.lines << placeholder();
    if (grno == 0)
        return out;
    const Context c(s, o);
    const QVector<GardenRow> garden = gardenRows(c, grno, std::nullopt);
    const auto facts = detail::readSpecimenFacts(c.db, QStringLiteral("s.grno = ?"), {grno});
    QVector<WorkRow> rows;
    for (const GardenRow& g : garden) {
        ++out.plantCount;
        if (!g.plant)
            continue;
        const auto it = facts.constFind(g.plant->plantno);
        if (it == facts.constEnd())
            continue;
        bool first = true;
        for (const Specimen& sp : *it) {
            const std::optional<WorkRow> row = workRowOf(c, g, grno, sp, Where::Garden, out.value);
            if (!row)
                continue;
            const WorkRow& r = *row;
            rows << r;
            if (first) {
                WorkRow plantRow = r;
                plantRow.sp = nullptr;
                plantRow.spELT.clear();
                rows << plantRow;
                first = false;
            }
        }
    }
    for (WorkRow& r : rows)
        r.key = pad(r.seq, 4) % r.areadesc.leftJustified(50) % r.plant->plixname.leftJustified(120) %
                pad(r.sp ? 2 : 1, 10) % r.spELT.leftJustified(24);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WorkRow& a, const WorkRow& b) { return a.key < b.key; });
    if (rows.isEmpty())
        return out;
    out.lines.clear();
    qint64 seq = 0;
    const QString stars(90, QLatin1Char('*'));
    for (const WorkRow& r : rows) {
        if (r.seq != seq) {
            for (const QString& t : {stars, r.areadesc.leftJustified(50), stars}) {
                SpecimenLine h;
                h.kind = LineKind::AreaHeading;
                h.text = t;
                h.grno = r.grno;
                h.gnareacd = r.gnareacd;
                out.lines << h;
            }
            seq = r.seq;
        }
        if (!r.sp) {
            out.lines << plantLineOf(r, nameAndCommon(*r.plant));
            continue;
        }
        const Specimen& sp = *r.sp;
        out.lines << specimenLineOf(
            r,
            QStringLiteral("   ") % batchOrBlanks(sp) % QStringLiteral(" SM: ") %
                sp.gardref.leftJustified(15) % QLatin1Char(' ') % sp.specimende.leftJustified(40) %
                QLatin1Char(' ') % r.event % (sp.perished ? QStringLiteral(" (DEAD)") : QString()) %
                (r.pot.potcd != 0 ? QStringLiteral(" C#") % num(r.pot.potcd) % potText(r.pot) : QString()));
    }
    return out;
}

ViewLines plantView(const Session& s, View view, qint64 plantno, const ViewOptions& o)
{
    ViewLines out;
    out.lines << placeholder();
    const db::Database& db = s.data();
    db::Statement cur = db.prepare(QStringLiteral("SELECT genus, genuscd, speciescd FROM plants WHERE "
                                                  "deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"));
    cur.bind(1, plantno);
    if (!cur.next())
        return out;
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
    const Context c(s, o);
    db::Statement st = db.prepare(QStringLiteral("SELECT ") % plantdata::plantNameColumns(db) %
                                  QStringLiteral(" FROM plants p WHERE p.deleted = 0 AND ") % where %
                                  QStringLiteral(" ORDER BY p.plantno, p.recno"));
    st.bindAll(params);
    QVector<PlantValues> plants;
    while (st.next()) {
        plantdata::PlantNameParts parts = plantdata::plantNamePartsAt(st, 0);
        plants << plantValues(c, parts);
    }
    out.plantCount = int(plants.size());
    const auto facts = detail::readSpecimenFacts(
        db,
        QStringLiteral("s.plantno IN (SELECT p.plantno FROM plants p WHERE p.deleted = 0 AND ") % where %
            QLatin1Char(')'),
        params);
    QVector<SpecimenLine> lines;
    for (const PlantValues& p : plants) {
        const auto it = facts.constFind(p.plantno);
        if (it == facts.constEnd())
            continue;
        const QString sortName =
            p.plixname % p.colour.leftJustified(35) % p.collector.left(20).leftJustified(20);
        bool first = true;
        for (const Specimen& sp : *it) {
            if (sp.perished && !o.showDeads)
                continue;
            out.value += valueOf(c, sp);
            const std::optional<QString> event = eventText(c, sp, Where::Plants);
            if (!event)
                continue;
            WorkRow r;
            r.plant = &p;
            r.sp = &sp;
            r.pot = detail::potPlaceOf(db, sp.events);
            r.grno = sp.grno;
            r.gnareacd = sp.gnareacd;
            if (first) {
                SpecimenLine pl = plantLineOf(r, p.plname % QLatin1Char(' ') % p.commontxt);
                pl.sortKey = sortName;
                pl.pot = {};
                lines << pl;
                first = false;
            }
            SpecimenLine l = specimenLineOf(
                r, QStringLiteral("   ") % batchOrBlanks(sp) % QStringLiteral(" SM: ") %
                       sp.gardref.leftJustified(15) % QLatin1Char(' ') % sp.specimende.leftJustified(40) %
                       QLatin1Char(' ') % *event % QLatin1Char(' ') %
                       (sp.perished ? QStringLiteral("DEAD") : QString()) % QStringLiteral(" (Area ") %
                       num(sp.grno) % QLatin1Char('/') % num(sp.gnareacd) % QLatin1Char(')') %
                       (r.pot.potcd != 0 ? QStringLiteral(" C#") % num(r.pot.potcd) % potText(r.pot)
                                         : QString()));
            l.sortKey = sortName % (sp.batchText.isEmpty() ? QStringLiteral("     ") : sp.batchText) %
                        sp.gardref.leftJustified(15);
            lines << l;
        }
    }
    if (lines.isEmpty())
        return out;
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SpecimenLine& a, const SpecimenLine& b) { return a.sortKey < b.sortKey; });
    out.lines = lines;
    return out;
}

ViewLines buildView(const Session& s, View view, qint64 grno, qint64 gnareacd, qint64 plantno,
                    const ViewOptions& o)
{
    switch (view) {
    case View::SPxGA:
        return areaView(s, grno, gnareacd, o);
    case View::SPxGRDN:
        return gardenView(s, grno, o);
    case View::SPxGe:
    case View::SPxSp:
    case View::SPxPl:
        return plantView(s, view, plantno, o);
    case View::PLxGe:
    case View::PLxGA:
        break;
    }
    return {};
}

} // namespace mb::specimenwindow
