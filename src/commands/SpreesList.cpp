/*
 * Turns sprees, venues and specimens read by SQL into finished text rows for lists, boxes and a
 * printed sheet, and changes the spreeno of a specimen. Nothing is kept between calls, so each
 * result shows the database as it stood at that call. spreePlants gathers the specimens of a spree
 * into cost lines per plant, prices them through plantCost and lays them out with spreePlantText;
 * spreePrintRows then takes those plants and adds the lines from spreeSpecimenLines. The SQL here
 * skips deleted rows, except in spreenoOfRecord and in venueOfRecord without liveOnly. The two
 * writes check for a writable database first and then work inside a transaction.
 */
#include "commands/SpreesList.h"

#include "commands/SpecimenDetails.h"
#include "commands/SpreeRecords.h"
#include "mainwindow/SpecimenLines.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace mb::commands {

using mainwindow::ListLine;
using mainwindow::ListLines;

namespace {

// Only the first ten characters are parsed, so a time after the date does no harm. Blank or
// unreadable text gives an invalid QDate, which the callers take as "no date".
QDate isoDate(const QVariant& v)
{
    const QString t = v.toString().trimmed();
    return t.isEmpty() ? QDate() : QDate::fromString(t.left(10), Qt::ISODate);
}

QString dateText(const QDate& d, const QString& fmt)
{
    return d.isValid() ? d.toString(fmt) : QString();
}

QString money(double n)
{
    return QString::number(n, 'f', 2);
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives "3".
QString whole(double n)
{
    return QString::number(qint64(std::llround(n)));
}

// Pads but never cuts, so the year 0 comes out as three blanks and "0".
QString year4(int y)
{
    return QString::number(y).rightJustified(4, QLatin1Char(' '));
}

// The sort key of the spree list: DTOS of the start date (blank when there is
// none), a blank, the venue name.
QString spreeSortKey(const QDate& d, const QString& venue)
{
    // Eight blanks stand in for a missing date so that the venue name starts at the same column in
    // each key. A blank sorts below the digits, which puts undated sprees last in the newest-first
    // list.
    const QString date = d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString(8, QLatin1Char(' '));
    return date % QLatin1Char(' ') % venue.trimmed().toUpper();
}

// The disporder key of SPLorder: the fields at their widths, joined.
QString disporder(const SpreePlant& p)
{
    // Each of the first two fields is both padded and cut to its width. Without the padding a
    // short name would be compared against the next field of another plant; with it the collector
    // decides only between equal names, and the colour only after that.
    return p.plixname.leftJustified(120, QLatin1Char(' '), true) %
           p.abrcollect.leftJustified(20, QLatin1Char(' '), true) % p.colour;
}

QString photoNote(const SpreePlant& p)
{
    if (p.lhasLpics && p.lhasWpics)
        return QStringLiteral(" (Disc+Web)");
    if (p.lhasLpics)
        return QStringLiteral(" (DiscPhoto)");
    if (p.lhasWpics)
        return QStringLiteral(" (WebPhoto)");
    return {};
}

// Only sets flags and never clears them, so it expects a fresh SpreePlant whose plantno is already
// filled in. A picture counts when both its link to the plant and its head record are live.
void readPhotoKinds(const db::Database& db, SpreePlant& p)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT DISTINCT h.oleflag FROM plantpic pp JOIN picheads h ON h.picno = pp.picno "
        "AND h.deleted = 0 WHERE pp.plantno = ? AND pp.deleted = 0 AND h.oleflag IN ('L', 'W')"));
    st.bind(1, p.plantno);
    while (st.next()) {
        const QString flag = st.text(0).trimmed();
        if (flag == QLatin1String("L"))
            p.lhasLpics = true;
        else if (flag == QLatin1String("W"))
            p.lhasWpics = true;
    }
}

} // namespace

// ------------------------------------------------------------------ years

QVector<SpreeYear> spreeYears(const db::Database& db)
{
    // DISTINCT works on whole dates, so the set is what reduces several dates of one year to a
    // single row.
    QSet<int> seen;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT DISTINCT COALESCE(spreedtfr, '') FROM sprees WHERE deleted = 0"));
    while (st.next()) {
        const QDate d = isoDate(st.value(0));
        seen.insert(d.isValid() ? d.year() : 0);
    }
    QList<int> years(seen.begin(), seen.end());
    std::sort(years.begin(), years.end(), std::greater<>());
    QVector<SpreeYear> out{{QStringLiteral("ALL"), 0}};
    for (int y : years)
        out.append({year4(y), y});
    return out;
}

// ------------------------------------------------------------ spree list

QString noSpreesText(SpreeOption option, int year)
{
    // The option is tested before the year, so with AllSprees the year has no effect on the text.
    if (option == SpreeOption::AllSprees)
        return QStringLiteral("No sprees yet");
    if (year == 0)
        return QStringLiteral("No sprees at this venue yet");
    return QStringLiteral("No sprees at this venue in ") % QString::number(year);
}

QVector<SpreeRow> spreeList(const db::Database& db, const SpreeListRequest& r)
{
    const QDate first = r.year == 0 ? QDate(1950, 1, 1) : QDate(r.year, 1, 1);
    const QDate last = r.year == 0 ? QDate(2150, 12, 31) : QDate(r.year, 12, 31);
    // The venue name comes from a subquery and not from a join, so a spree whose venue is deleted
    // or absent still gives a row, with a NULL name. LIMIT 1 keeps a venue number held by two live
    // records from doubling the spree.
    const QString columns = QStringLiteral(
        "SELECT s.recno, s.spreeno, s.spreevno, COALESCE(s.spreedtfr, ''), "
        "(SELECT v.venue FROM sprevens v WHERE v.spreevno = s.spreevno AND v.deleted = 0 ORDER BY v.recno "
        "LIMIT 1) FROM sprees s WHERE s.deleted = 0 ");
    QVector<QVariantList> rows;
    // The date range applies here even for year 0, and a spree with a NULL start date fails the
    // comparison and is left out.
    if (r.venue == 0) {
        rows = db.rows(columns % QLatin1String("AND s.spreedtfr >= ? AND s.spreedtfr <= ? "
                                               "ORDER BY s.spreedtfr, s.recno"),
                       {first, last});
    } else if (r.year == 0) {
        // No date test at all: a venue's undated sprees are listed here, as are those outside 1950
        // to 2150.
        rows = db.rows(columns % QLatin1String("AND s.spreevno = ? ORDER BY s.recno"), {r.venue});
    } else {
        rows = db.rows(columns % QLatin1String("AND s.spreevno = ? AND s.spreedtfr >= ? AND s.spreedtfr <= ? "
                                               "ORDER BY s.recno"),
                       {r.venue, first, last});
    }
    QVector<SpreeRow> out;
    for (const QVariantList& row : rows) {
        SpreeRow s;
        s.recno = row[0].toLongLong();
        s.spreeno = row[1].toLongLong();
        s.spreeVno = row[2].toLongLong();
        const QDate from = isoDate(row[3]);
        s.venue = row[4].isNull() ? QString() : row[4].toString();
        s.text = dateText(from, r.datefmt) % QLatin1Char(' ') % s.venue.trimmed();
        s.sortKey = spreeSortKey(from, s.venue);
        out.append(std::move(s));
    }
    // The placeholder keeps recno 0, which is what placeholder() tests.
    if (out.isEmpty()) {
        SpreeRow none;
        none.text = noSpreesText(r.option, r.year);
        out.append(none);
        return out;
    }
    // The whole key sorts downwards, so within one date the venue names run from Z to A: "20240510
    // B", "20240510 A", "20230101 Z". Equal keys keep the order of the query, which ends in recno.
    std::stable_sort(out.begin(), out.end(),
                     [](const SpreeRow& a, const SpreeRow& b) { return a.sortKey > b.sortKey; });
    return out;
}

QString spreeVenueText(const db::Database& db, const SpreeRow& row, qint64 heldVenue)
{
    if (!row.venue.isEmpty())
        return row.venue;
    // Reached for the placeholder and for a spree without a live venue. A held number that finds
    // no live venue falls through to the question marks.
    if (heldVenue != 0)
        if (const std::optional<Venue> v = venueByNumber(db, heldVenue))
            return v->venue;
    return QStringLiteral("???");
}

QString spreeTotalText(const db::Database& db, const SpreeRow& row)
{
    if (row.placeholder())
        return {};
    // The amount is read afresh because SpreeRow does not carry it. A NULL amount converts to 0
    // and so asks for an edit.
    const double total =
        db.scalar(QStringLiteral("SELECT totalspent FROM sprees WHERE recno = ? AND deleted = 0"),
                  {row.recno})
            .toDouble();
    return total > 0 ? money(total) : QStringLiteral("Click Edit");
}

// ------------------------------------------------------------ plant list

void addCostLine(QVector<SpreeCostLine>& lines, const SpreeCostLine& specimen)
{
    // Only the first line is compared, and plantno is not, so the caller must pass the lines of
    // one plant. With lines costing 5 and 3, a further specimen costing 3 becomes a third line
    // even when its cost quantity matches the second.
    if (!lines.isEmpty() && lines.first().cost == specimen.cost &&
        lines.first().costqty == specimen.costqty) {
        lines.first().smnsqty += specimen.smnsqty;
        return;
    }
    lines.append(specimen);
}

// Quantity is summed over all lines, cost only where it can be worked out. Two specimens at cost 0
// plus one at cost 4 with costqty 0 give qty 3, cost 0 and marked true.
PlantCost plantCost(const QVector<SpreeCostLine>& lines)
{
    PlantCost c;
    for (const SpreeCostLine& l : lines) {
        c.qty += l.smnsqty;
        // Tested before costqty, so a line without a cost does not mark the plant.
        if (l.cost == 0)
            continue;
        if (l.costqty > 0)
            c.cost += mainwindow::specimenValue(l.smnsqty, l.cost, l.costqty);
        else
            c.marked = true;
    }
    // Rounds the sum to two decimals: 3.333 becomes 333.3, then 333, then 3.33.
    c.cost = std::round(c.cost * 100.0) / 100.0;
    return c;
}

ListLine noneLine(qint64 initno)
{
    return ListLine{QStringLiteral("None"), initno, 0};
}

QString spreePlantText(const SpreePlant& p, int nameWidth, bool showpicinfo)
{
    // The name is padded or cut to nameWidth, while quantity and cost are padded to 4 and 9 and
    // grow when longer. Quantity 3 and cost 12.5 give "   3" and "    12.50". The "** " mark comes
    // in front of the name and moves the rest of that line three places right.
    return (p.marked ? QStringLiteral("** ") : QString()) %
           p.plname.trimmed().leftJustified(nameWidth, QLatin1Char(' '), true) % QLatin1Char(' ') %
           whole(p.qty).rightJustified(4, QLatin1Char(' ')) % QLatin1Char(' ') %
           money(p.totcost).rightJustified(9, QLatin1Char(' ')) % (showpicinfo ? photoNote(p) : QString());
}

QString calcTotalText(double total)
{
    return QStringLiteral("Calculated Total: ") % money(total);
}

SpreePlants spreePlants(const Session& s, qint64 spreeno, bool showpicinfo)
{
    SpreePlants out;
    // Set first so that both early returns below leave the "None" row in place.
    out.lines = {noneLine(s.initno)};
    // A spreeno of 0 marks a specimen that is on no spree, so running the query with it would
    // collect the unlinked specimens.
    if (spreeno == 0)
        return out;
    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);

    QHash<qint64, QVector<SpreeCostLine>> costs;
    QVector<qint64> costOrder; // plants in the order of their first cost line
    QSet<qint64> listed;
    // The order by recno within a plant settles which specimen comes first, and with it the
    // plant's specimenno and its first cost line.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT plantno, specimenno, smnsqty, cost, costqty FROM specimen "
                                  "WHERE spreeno = ? AND deleted = 0 ORDER BY plantno, recno"));
    st.bind(1, spreeno);
    while (st.next()) {
        const qint64 plantno = st.integer(0);
        ++out.items;
        // Must come before addCostLine, because costs[plantno] creates the entry and contains()
        // would then be true for a new plant.
        if (!costs.contains(plantno))
            costOrder.append(plantno);
        // SpreeCostLine takes cost before quantity, the reverse of the SELECT, hence columns 3, 2,
        // 4.
        addCostLine(costs[plantno], SpreeCostLine{plantno, st.real(3), st.real(2), st.real(4)});
        if (listed.contains(plantno))
            continue;
        const std::optional<plantdata::PlantNameParts> parts = plantdata::readPlantNameParts(db, plantno);
        // The plant is not put into listed, so each further specimen of it comes here again and
        // missingPlants counts specimens, not plants. Its quantity and cost are already in the
        // cost lines.
        if (!parts) {
            ++out.missingPlants;
            continue;
        }
        listed.insert(plantno);
        SpreePlant p;
        p.plantno = plantno;
        p.specimenno = st.integer(1);
        p.recnum = db.scalar(QStringLiteral("SELECT recno FROM plants WHERE plantno = ? AND deleted = 0 "
                                            "ORDER BY recno LIMIT 1"),
                             {plantno})
                       .toLongLong();
        // Without a genus the common name serves for display and, in upper case, as the sort name.
        if (parts->genus.trimmed().isEmpty()) {
            p.plname = parts->comname.trimmed();
            p.plixname = p.plname.toUpper();
        } else {
            p.plname = plantdata::getPlname(*parts, plantdata::NameSwitches{}, prefs, types);
            p.plixname = plantdata::getPlxname(*parts, prefs, types);
        }
        p.abrcollect = parts->collector.left(20);
        p.colour = parts->colour;
        if (showpicinfo)
            readPhotoKinds(db, p);
        out.plants.append(std::move(p));
    }
    // QHash has no fixed order, so costOrder supplies it. Lines of missing plants are included
    // here, although out.total leaves them out.
    for (qint64 plantno : costOrder)
        out.costs += costs.value(plantno);
    // items, missingPlants and costs can be filled here even though there is no plant to list.
    if (out.plants.isEmpty())
        return out;

    std::stable_sort(out.plants.begin(), out.plants.end(),
                     [](const SpreePlant& a, const SpreePlant& b) { return disporder(a) < disporder(b); });
    // The name column is at least 20 wide and grows to the longest name, so spreePlantText cuts
    // none of these names.
    int width = 20;
    for (const SpreePlant& p : out.plants)
        width = std::max(width, int(p.plname.trimmed().size()));
    out.lines.clear();
    // Runs after the sort, so lines and plants share the same order and index.
    for (SpreePlant& p : out.plants) {
        const PlantCost c = plantCost(costs.value(p.plantno));
        p.qty = c.qty;
        p.totcost = c.cost;
        p.marked = c.marked;
        // Adds the already rounded plant costs, so the total agrees with the figures shown on the
        // lines.
        out.total += c.cost;
        out.lines.append(ListLine{spreePlantText(p, width, showpicinfo), p.plantno, 0});
    }
    out.total = std::round(out.total * 100.0) / 100.0;
    return out;
}

// -------------------------------------------------------- specimen lines

ListLines spreeSpecimenLines(const Session& s, qint64 spreeno, qint64 plantno)
{
    const db::Database& db = s.data();
    // Records which specimens belong to this spree; readSpecimens below is given only the plant,
    // so its rows are matched against this set by recno.
    QSet<qint64> onSpree;
    for (const QVariantList& r : db.rows(
             QStringLiteral("SELECT recno FROM specimen WHERE spreeno = ? AND plantno = ? AND deleted = 0"),
             {spreeno, plantno}))
        onSpree.insert(r[0].toLongLong());
    QVector<mainwindow::SpecimenRow> specimens = mainwindow::readSpecimens(db, plantno);
    // In record order, which the text sort below keeps among equal lines.
    std::stable_sort(
        specimens.begin(), specimens.end(),
        [](const mainwindow::SpecimenRow& a, const mainwindow::SpecimenRow& b) { return a.recno < b.recno; });
    ListLines lines;
    for (const mainwindow::SpecimenRow& sp : std::as_const(specimens)) {
        if (!onSpree.contains(sp.recno))
            continue;
        QString dates;
        const QString bought = sp.purchasedt.isValid()
                                   ? QStringLiteral(": Acqd:") % QString::number(sp.purchasedt.year())
                                   : QString();
        const QString planted = sp.planteddt.isValid()
                                    ? QStringLiteral(": Plntd:") % QString::number(sp.planteddt.year())
                                    : QString();
        // With showto 0 a single date is shown, the planting year before the acquisition year.
        // Otherwise the last season leads and both follow where known: showto 2021, bought 2018
        // and never planted gives ": LastSeason:2021: Acqd:2018".
        if (sp.showto == 0)
            dates = !planted.isEmpty() ? planted
                                       : (!bought.isEmpty() ? bought : QStringLiteral(": No More Info"));
        else
            dates = QStringLiteral(": LastSeason:") % year4(sp.showto) % bought % planted;

        const QString text = QStringLiteral("  ") % whole(sp.smnsqty) % QLatin1String("x ") %
                             sp.gardref.trimmed() % dates %
                             mainwindow::specimenLocationText(sp, s.flow().grno);
        lines.append(ListLine{text, plantno, sp.recno, 0, 0, sp.specimenno, false});
    }
    // Compares text, not numbers, so a line starting "10x" comes before one starting "2x".
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ListLine& a, const ListLine& b) { return a.text < b.text; });
    return lines;
}

// ----------------------------------------------------------------- writes

qint64 spreeOf(const db::Database& db, qint64 specimenRecno)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT spreeno FROM specimen WHERE recno = ? AND deleted = 0"), {specimenRecno});
    // Separates -1, no live specimen, from 0, a specimen on no spree. Callers test for a negative
    // value, so 0 must not be taken as missing.
    return rows.isEmpty() ? -1 : rows[0][0].toLongLong();
}

SpreeLink linkToSpree(const db::Database& db, qint64 specimenRecno, qint64 spreeno)
{
    db.requireWritable(QStringLiteral("linkToSpree"));
    db::Transaction tx(db);
    // Read inside the transaction, so the check and the update belong together. The early returns
    // leave without a commit, having written nothing.
    const qint64 now = spreeOf(db, specimenRecno);
    if (now < 0)
        return SpreeLink::Missing;
    if (now == spreeno)
        return SpreeLink::AlreadyThere;
    db.update(QStringLiteral("specimen"), specimenRecno, {{QStringLiteral("spreeno"), spreeno}});
    tx.commit();
    return SpreeLink::Linked;
}

bool removeFromSpree(const db::Database& db, qint64 specimenRecno)
{
    db.requireWritable(QStringLiteral("removeFromSpree"));
    db::Transaction tx(db);
    // Only a missing specimen gives false; one whose spreeno is already 0 is written again and
    // gives true.
    if (spreeOf(db, specimenRecno) < 0)
        return false;
    db.update(QStringLiteral("specimen"), specimenRecno, {{QStringLiteral("spreeno"), 0}});
    tx.commit();
    return true;
}

// ------------------------------------------------------------ pending box

QString pendingCostText(double qty, double cost, double costqty)
{
    return priceLine(PriceKind::Cost, qty, cost, costqty);
}

QString pendingText(const Session& s, qint64 specimenRecno)
{
    const db::Database& db = s.data();
    // The columns are read by position below, so a change to this list means renumbering the r[]
    // indexes.
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral(
                    "SELECT plantno, gardref, smnsqty, cost, costqty, batchno, grno, gnareacd, suppliercd, "
                    "COALESCE(purchasedt, ''), COALESCE(planteddt, ''), showto FROM specimen "
                    "WHERE recno = ? AND deleted = 0"),
                {specimenRecno});
    if (rows.isEmpty())
        return {};
    const QVariantList& r = rows[0];
    const qint64 plantno = r[0].toLongLong();
    const double qty = r[2].toDouble();
    const int showto = r[11].toInt();

    QStringList text{QStringLiteral("About this PENDING WINDOW"),
                     QStringLiteral("To ADD this item (below) to a spree:"),
                     QStringLiteral("Select a spree (check spree date against specimen purchase date)"),
                     QString(),
                     QStringLiteral("Then Click anywhere in this box for options"),
                     QStringLiteral("Options are:"),
                     QStringLiteral("1) Add this specimen to the selected spree and"),
                     QStringLiteral("2) Cancel and clear this box"),
                     QString()};
    text << plantdata::getPlname(db, plantno, plantdata::NameSwitches{}, plantdata::NamePreferences::from(s),
                                 plantdata::SubspeciesTypes::load(db));
    text << QStringLiteral("Accession No:- ") % r[1].toString();
    text << QStringLiteral("Quantity:- ") % whole(qty);
    text << pendingCostText(qty, r[3].toDouble(), r[4].toDouble());
    // The batch line is the one optional line: without a value the text is simply one line
    // shorter.
    if (const std::optional<QString> batch = batchLine(db, r[5].toLongLong()))
        text << *batch;
    text << locationLine(db, r[6].toLongLong(), r[7].toLongLong());
    text << sourceLine(db, r[8].toLongLong());
    text << QStringLiteral("Date obtained:- ") % dateText(isoDate(r[9]), s.datefmt);
    text << QStringLiteral("Date Planted:- ") % dateText(isoDate(r[10]), s.datefmt);
    text << (showto == 0 ? QStringLiteral("Specimen is Alive")
                         : QString(QStringLiteral("LastSeason this specimen: ") % year4(showto)));
    return text.join(QLatin1Char('\n'));
}

// --------------------------------------------------------------- printing

SpreeHeading spreeHeading(const db::Database& db, qint64 spreeno, const QString& datefmt)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT COALESCE(spreedtfr, ''), COALESCE(spreedtto, ''), spreevno, totalspent "
                       "FROM sprees WHERE spreeno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
        {spreeno});
    if (rows.isEmpty())
        return {QStringLiteral("???"), 0};
    const QDate from = isoDate(rows[0][0]);
    const QDate to = isoDate(rows[0][1]);
    SpreeHeading h;
    h.totalspent = rows[0][3].toDouble();
    // Two invalid dates also compare equal, so a spree without dates takes this branch with an
    // empty date after "On ".
    if (from == to)
        h.spreeName = QStringLiteral("On ") % dateText(from, datefmt);
    else
        h.spreeName =
            QStringLiteral("From ") % dateText(from, datefmt) % QLatin1String(" to ") % dateText(to, datefmt);
    // Without a live venue the heading ends after the dates.
    if (const std::optional<Venue> v = venueByNumber(db, rows[0][2].toLongLong()))
        h.spreeName += QStringLiteral(" at ") % v->venue.trimmed();
    return h;
}

// Takes the plants as spreePlants returns them, with totcost worked out and in display order.
// Specimen rows carry cost 0, so adding up the column counts each plant once.
QVector<SpreePrintRow> spreePrintRows(const Session& s, qint64 spreeno, const QVector<SpreePlant>& plants)
{
    QVector<SpreePrintRow> rows;
    for (const SpreePlant& p : plants) {
        rows.append({p.plname, p.plantno, 0, p.totcost});
        for (const ListLine& l : spreeSpecimenLines(s, spreeno, p.plantno))
            rows.append({l.text, p.plantno, l.specimenno, 0});
    }
    return rows;
}

bool venueStands(const db::Database& db, qint64 spreevno)
{
    // The zero test comes first and spares the query.
    return spreevno != 0 &&
           db.scalar(QStringLiteral("SELECT COUNT(*) FROM sprevens WHERE spreevno = ? AND deleted = 0"),
                     {spreevno})
                   .toInt() > 0;
}

std::optional<VenueRecord> venueOfRecord(const db::Database& db, qint64 recno, bool liveOnly)
{
    // Only the fixed deleted test is spliced into the SQL; recno stays a bound value.
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral("SELECT spreevno, venue FROM sprevens WHERE recno = ?%1")
                    .arg(liveOnly ? QStringLiteral(" AND deleted = 0") : QString()),
                {recno});
    if (rows.isEmpty())
        return std::nullopt;
    return VenueRecord{rows[0][0].toLongLong(), rows[0][1].toString()};
}

qint64 spreenoOfRecord(const db::Database& db, qint64 recno)
{
    // Has no deleted test, so the number of a spree already marked deleted can still be found.
    return db.scalar(QStringLiteral("SELECT spreeno FROM sprees WHERE recno = ?"), {recno}).toLongLong();
}

} // namespace mb::commands
