/*
 * Reads live specimens for one plant, an area's plants, given plants or the whole table, and turns
 * one plant's specimens into the lines shown under it. The queries share one column list that a
 * single function decodes by position. specimenLines passes each specimen through the filters in a
 * fixed order, then either adds up its value or builds its line; the lines are sorted before the
 * count lines and the add line follow. Separately, PlacementsWalk keeps its position between calls
 * to collect a gardener's placed plants in parts.
 */
#include "mainwindow/SpecimenLines.h"

#include "mainwindow/Seasons.h"
#include "platform/db/Database.h"
#include "platform/db/InBatches.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mb::mainwindow {

namespace {

// The column order is a contract with specimenAt, which reads by index: these are columns 0 to 17,
// and either of the two endings below supplies 18 to 22. A field added here shifts the later ones.
constexpr char kSpecimenFields[] = "SELECT s.recno, s.plantno, s.specimenno, s.gardref, s.smnsqty, s.grno, "
                                   "s.gnareacd, s.showfrom, s.showto, "
                                   "s.perished, s.removed, s.lasts1year, s.purchasedt, s.planteddt, s.cost, "
                                   "s.costqty, s.sellprice, s.sellqty, ";

// With the names of the specimen's gardener and area, for the lines.
constexpr char kWithNames[] =
    "g.recno, g.firstname, g.surname, a.recno, a.areadesc FROM specimen s "
    "LEFT JOIN gardener g ON g.recno = (SELECT min(x.recno) FROM gardener x WHERE x.grno = s.grno "
    "AND x.deleted = 0) "
    "LEFT JOIN gnareas a ON a.recno = (SELECT min(y.recno) FROM gnareas y WHERE y.grno = s.grno "
    "AND y.gnareacd = s.gnareacd AND y.deleted = 0) "
    "WHERE s.deleted = 0 ";

// Without them, for the filters and totals, which never show a name.
constexpr char kWithoutNames[] = "NULL, '', '', NULL, '' FROM specimen s WHERE s.deleted = 0 ";

// Both endings close inside a WHERE clause, so `rest` has to start with AND or ORDER BY. The
// ending with names joins on the lowest live recno, so that a second live gardener or area row
// with the same number does not list a specimen twice.
QString specimenSql(bool names, const QString& rest)
{
    return QLatin1String(kSpecimenFields) % QLatin1String(names ? kWithNames : kWithoutNames) % rest;
}

// A stored date, "yyyy-mm-dd", without the general parser: a list reads
// thousands of them.
QDate isoDate(const QString& text)
{
    // Text of another shape, an empty one included, goes to Qt's parser, which gives an invalid
    // date when it can't read it.
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return QDate::fromString(text, Qt::ISODate);
    auto number = [&](int from, int n) {
        int v = 0;
        for (int i = from; i < from + n; ++i) {
            const int d = text.at(i).digitValue();
            if (d < 0)
                return -1;
            v = v * 10 + d;
        }
        return v;
    };
    const int y = number(0, 4);
    const int m = number(5, 2);
    const int d = number(8, 2);
    // A non-digit makes its part -1 and the date invalid. Impossible dates such as 2023-02-30 pass
    // this test, but QDate makes them invalid itself.
    if (y < 0 || m < 0 || d < 0)
        return {};
    return QDate(y, m, d);
}

SpecimenRow specimenAt(const db::Statement& st)
{
    SpecimenRow r;
    r.recno = st.integer(0);
    r.plantno = st.integer(1);
    r.specimenno = st.integer(2);
    r.gardref = st.text(3);
    r.smnsqty = st.real(4);
    r.grno = st.integer(5);
    r.gnareacd = st.integer(6);
    r.showfrom = int(st.integer(7));
    r.showto = int(st.integer(8));
    r.perished = st.integer(9) != 0;
    r.removed = st.integer(10) != 0;
    r.lasts1year = st.integer(11) != 0;
    r.purchasedt = isoDate(st.text(12));
    r.planteddt = isoDate(st.text(13));
    r.cost = st.real(14);
    r.costqty = st.real(15);
    r.sellprice = st.real(16);
    r.sellqty = st.real(17);
    // A null recno means that the join found no live row. The ending without names selects NULL
    // for both, so the found flags are then false.
    r.gardenerFound = !st.isNull(18);
    r.firstname = st.text(19);
    r.surname = st.text(20);
    r.areaFound = !st.isNull(21);
    r.areadesc = st.text(22);
    return r;
}

QString whole(double n)
{
    // Halves round away from zero: 2.5 gives "3".
    return QString::number(qint64(std::llround(n)));
}

QString money(double n)
{
    return QString::number(n, 'f', 2);
}

double round2(double n)
{
    return std::round(n * 100.0) / 100.0;
}

QString year4(int y)
{
    // A year of 0 is padded to three blanks and "0", which keeps the year columns equally wide.
    return QString::number(y).rightJustified(4, QLatin1Char(' '));
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The price text of a specimen line on the Gardens page.
QString priceText(const SpecimenRow& sp, double price, double priceQty, const QString& missing,
                  const QString& prefix)
{
    if (price <= 0)
        return missing;
    // One item priced for one needs no breakdown, only the amount.
    if (sp.smnsqty == 1 && priceQty == 1)
        return prefix % money(sp.smnsqty * price);
    if (priceQty <= 0)
        return missing;
    // Twelve items at 5.00 per 3 give 12 × 5 / 3, shown as "20.00(12 items @ 5.00 per 3)" after
    // the prefix. The test above keeps the divisor positive.
    return prefix % money(round2(sp.smnsqty * price / priceQty)) % QLatin1Char('(') % whole(sp.smnsqty) %
           QLatin1String(" items @ ") % money(price) %
           (priceQty == 1 ? QStringLiteral(" each") : QStringLiteral(" per ") % whole(priceQty)) %
           QLatin1Char(')');
}

// The season-year test: true when the specimen grows in season `year`.
bool inSeason(const SpecimenRow& sp, int year, QStringView hemisphere)
{
    // For year 2022 a specimen shown from 2019 passes with a last season of 0 (still growing),
    // 2022 or later, and fails with 2021.
    if (sp.showfrom > 0 && sp.showfrom < year)
        return !(sp.showto > 0 && sp.showto < year);
    if (sp.showfrom > year)
        return false;
    // Without season years the dates decide. The planting date wins, and the purchase date is
    // consulted only when there is no planting date; seasonOf gives 0 for an invalid date, hence
    // the tests for more than 0. A specimen with neither date counts as growing.
    if (sp.showfrom == 0 && sp.showto == 0) {
        if (const int planted = seasonOf(sp.planteddt, hemisphere); planted > 0)
            return planted <= year;
        if (const int bought = seasonOf(sp.purchasedt, hemisphere); bought > 0)
            return bought <= year;
    }
    return true;
}

} // namespace

Page pageOf(const QString& nowshowing)
{
    return nowshowing == QLatin1String("GARDEN") ? Page::Gardens : Page::Plants;
}

QVector<SpecimenRow> readSpecimens(const db::Database& db, qint64 plantno)
{
    // Takes the names along because the location text needs them. The recno breaks ties, so that
    // specimens with equal numbers keep one order.
    db::Statement st =
        db.prepare(specimenSql(true, QStringLiteral("AND s.plantno = ? ORDER BY s.specimenno, s.recno")));
    st.bind(1, plantno);
    QVector<SpecimenRow> rows;
    while (st.next())
        rows.append(specimenAt(st));
    return rows;
}

QHash<qint64, QVector<SpecimenRow>> readSpecimensOfArea(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    // The area picks the plants, not the specimens: a plant's specimens located elsewhere come
    // back too, so specimenLines can count them as left out. The same gardener and area are bound
    // twice, once for each half of the UNION.
    db::Statement st = db.prepare(specimenSql(
        false,
        QStringLiteral("AND s.plantno IN (SELECT plantno FROM gardens WHERE deleted = 0 AND grno = ? "
                       "AND gnareacd = ? UNION SELECT plantno FROM spechist WHERE deleted = 0 AND grno = ? "
                       "AND gnareacd = ?) ORDER BY s.plantno, s.specimenno, s.recno")));
    st.bind(1, grno).bind(2, gnareacd).bind(3, grno).bind(4, gnareacd);
    QHash<qint64, QVector<SpecimenRow>> byPlant;
    while (st.next()) {
        SpecimenRow r = specimenAt(st);
        byPlant[r.plantno].append(std::move(r));
    }
    return byPlant;
}

QHash<qint64, QVector<SpecimenRow>> readAllSpecimens(const db::Database& db)
{
    // One pass in file order is cheaper than seeking each plant's specimens;
    // the caller looks up only its plants.
    QHash<qint64, QVector<SpecimenRow>> byPlant;
    db::Statement st = db.prepare(specimenSql(false, QStringLiteral("ORDER BY s.recno")));
    while (st.next()) {
        SpecimenRow r = specimenAt(st);
        byPlant[r.plantno].append(std::move(r));
    }
    // The rows arrive in recno order, and a stable sort keeps that order among equal specimen
    // numbers. The result matches the ORDER BY of the other readers.
    for (QVector<SpecimenRow>& rows : byPlant)
        std::stable_sort(rows.begin(), rows.end(), [](const SpecimenRow& a, const SpecimenRow& b) {
            return a.specimenno < b.specimenno;
        });
    return byPlant;
}

// Plants a query reads at a time.
constexpr size_t kBatch = 500;

QHash<qint64, QVector<SpecimenRow>> readSpecimensOfPlants(const db::Database& db,
                                                          const std::vector<qint64>& plantnos)
{
    // A plant without live specimens gets no entry, so a look-up has to allow for a missing key.
    QHash<qint64, QVector<SpecimenRow>> byPlant;
    db::inBatches(plantnos, {}, kBatch, [&](const QString& marks, const QVariantList& params) {
        db::Statement st =
            db.prepare(specimenSql(false, QStringLiteral("AND s.plantno IN (") % marks %
                                              QLatin1String(") ORDER BY s.plantno, s.specimenno, s.recno")));
        st.bindAll(params);
        while (st.next()) {
            SpecimenRow r = specimenAt(st);
            byPlant[r.plantno].append(std::move(r));
        }
    });
    return byPlant;
}

QSet<qint64> plantsPlacedBy(const db::Database& db, qint64 grno, const std::vector<qint64>& plantnos)
{
    QSet<qint64> placed;
    // The gardener number stands before the plant numbers because its placeholder comes first in
    // the statement.
    db::inBatches(plantnos, {grno}, kBatch, [&](const QString& marks, const QVariantList& params) {
        db::Statement st = db.prepare(QStringLiteral("SELECT DISTINCT plantno FROM gardens WHERE deleted = 0 "
                                                     "AND grno = ? AND plantno IN (") %
                                      marks % QLatin1Char(')'));
        st.bindAll(params);
        while (st.next())
            placed.insert(st.integer(0));
    });
    return placed;
}

// The walk asks for plant numbers greater than `after_`, so it starts at the smallest qint64. A
// part holds at least one row: with a limit of 0, no row would be read, "0 < 0" would be false and
// a caller looping on readSome would never finish.
PlacementsWalk::PlacementsWalk(qint64 grno, int rowsPerPart)
    : grno_(grno), rowsPerPart_(std::max(rowsPerPart, 1)), after_(std::numeric_limits<qint64>::min())
{
}

bool PlacementsWalk::readSome(const db::Database& db)
{
    // Both end states are final. As either one makes the result false, complete() has to be asked
    // whether the walk finished or could not run.
    if (complete_ || stopped_)
        return false;
    if (!started_) {
        started_ = true;
        // Without the tag the walk would read the gardener's rows from the table for every part.
        stopped_ = !db.hasIndex(QStringLiteral("gardens"), QStringLiteral("grxdxpno"));
        if (stopped_)
            return false;
    }
    db::Statement st = db.prepare(QStringLiteral("SELECT DISTINCT plantno FROM gardens WHERE grno = ? AND "
                                                 "deleted = 0 AND plantno > ? ORDER BY plantno LIMIT ?"));
    st.bind(1, grno_).bind(2, after_).bind(3, rowsPerPart_);
    int rows = 0;
    while (st.next()) {
        ++rows;
        const QVariant v = st.value(0);
        // Texts and blobs sort after every number and never equal a plant number.
        if (v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::Double) {
            // Since the rows come in ascending order, the first text or blob means that all the
            // numbers have been read.
            complete_ = true;
            return false;
        }
        if (v.typeId() == QMetaType::LongLong)
            placed_.insert(v.toLongLong());
        // Keeps the value as stored, reals included. Cutting 7.5 down to 7 would make the next
        // part read 7.5 again.
        after_ = v;
    }
    // A part that is exactly full leaves the end open; the next call then reads no rows and
    // completes the walk.
    complete_ = rows < rowsPerPart_;
    return !complete_;
}

double specimenValue(double qty, double price, double priceQty)
{
    if (price == 0)
        return 0;
    // One item priced for one keeps its price unrounded, while the last branch rounds: 10 items at
    // 5 per 3 are worth 16.67.
    if (qty == 1 && priceQty == 1)
        return price;
    if (priceQty <= 0)
        return 0;
    return round2(qty * price / priceQty);
}

QString specimenDateText(const SpecimenRow& sp, QStringView hemisphere, const QString& noMoreInfo)
{
    // Without a last season only the first known fact is shown: the first season, else the
    // planting date, else the purchase date. A specimen shown from 2019 reads ": 2019-Now"
    // followed by `noMoreInfo`. With a last season, the season range comes first and both dates
    // may follow.
    if (sp.showto == 0) {
        if (sp.showfrom > 0)
            return QStringLiteral(": ") % year4(sp.showfrom) % QLatin1String("-Now") % noMoreInfo;
        if (sp.planteddt.isValid())
            return QStringLiteral(": Plntd:") % dateSeasonLabel(sp.planteddt, hemisphere);
        if (sp.purchasedt.isValid())
            return QStringLiteral(": Acqd:") % dateSeasonLabel(sp.purchasedt, hemisphere);
        return noMoreInfo;
    }
    QString t = QStringLiteral(": ") % year4(sp.showfrom) % QLatin1Char('-') % year4(sp.showto);
    if (sp.purchasedt.isValid())
        t += QStringLiteral(": Acqd:") % dateSeasonLabel(sp.purchasedt, hemisphere);
    if (sp.planteddt.isValid())
        t += QStringLiteral(": Plntd:") % dateSeasonLabel(sp.planteddt, hemisphere);
    return t;
}

QString specimenLocationText(const SpecimenRow& sp, qint64 chosenGrno)
{
    QString t;
    // Needs rows read with names, since without gardenerFound the text is always "Not defined".
    // The chosen gardener's name is left out, so a specimen there shows just its area, and one
    // without a live area also ends as "Not defined".
    if (sp.grno > 0 && sp.gardenerFound) {
        if (sp.grno != chosenGrno)
            t = QStringLiteral(": ") % sp.firstname.trimmed() % QLatin1Char(' ') % sp.surname.trimmed();
        if (sp.gnareacd > 0 && sp.areaFound)
            t += (t.isEmpty() ? QStringLiteral(": ") : QStringLiteral(":")) % sp.areadesc.trimmed();
    }
    return t.isEmpty() ? QStringLiteral(" :Location: Not defined") : t;
}

QString specimenStatusText(const SpecimenRow& sp, int currentYear)
{
    // The order sets the precedence: a specimen both perished and removed shows as perished. A
    // last season equal to `currentYear` is not yet old.
    if (sp.perished)
        return QStringLiteral(" Perished: ");
    if (sp.removed)
        return QStringLiteral(" Removed: ");
    if (sp.lasts1year)
        return QStringLiteral(" Annual: ");
    if (sp.showto > 0 && sp.showto < currentYear)
        return QStringLiteral(" Old: ");
    return {};
}

SpecimenLines specimenLines(const Session& s, const ListOptions& o, const SpecimenLinesRequest& r,
                            const QVector<SpecimenRow>& specimens)
{
    const FilterFlags& f = o.prefs.filters;
    const bool gardens = r.page == Page::Gardens;
    const bool alive = gardens ? f.aliveG : f.aliveP;
    const bool perished = gardens ? f.deadG : f.deadP;
    const bool removed = gardens ? f.removedG : f.removedP;
    const GardenChoice& ch = r.choice;
    const int thisYear = s.today.year();

    SpecimenLines out;
    // Files a left-out specimen under one counter. On the Gardens page the gardener is compared
    // before the area, because the same area number under another gardener is a different place.
    auto addToSkipped = [&](const SpecimenRow& sp) {
        if (gardens) {
            if (sp.grno != ch.grno)
                ++out.skippedOtherGarden;
            else if (sp.gnareacd != ch.gnareacd)
                ++out.skippedOtherArea;
            else
                ++out.skipped;
        } else if (f.sthisGP && sp.grno != ch.grno) {
            ++out.skippedOtherGarden;
        } else {
            ++out.skipped;
        }
    };

    ListLines lines;
    for (const SpecimenRow& sp : specimens) {
        // With the perished filter on, the removed filter is not looked at, and a perished
        // specimen also needs a last season. Specimens dropped by these two filters go to the
        // plain counter wherever they are located, and they leave before areaQty is added up.
        if (perished) {
            if (!sp.perished || sp.showto == 0) {
                ++out.skipped;
                continue;
            }
        } else if (removed && !sp.removed) {
            ++out.skipped;
            continue;
        }
        if (gardens) {
            // An area number means something only with its gardener: numbers restart for each.
            if ((f.sthisGG && sp.grno != ch.grno) ||
                (f.sthisGAG && (sp.grno != ch.grno || sp.gnareacd != ch.gnareacd))) {
                addToSkipped(sp);
                continue;
            }
        } else if (f.sthisGP && sp.grno != ch.grno) {
            addToSkipped(sp);
            continue;
        }
        // Counted whatever the tests below decide; an unlocated specimen is in no chosen area.
        if (ch.chosen() && sp.grno == ch.grno && sp.gnareacd == ch.gnareacd)
            out.areaQty += sp.smnsqty;
        if (o.snapyear > 0 && !inSeason(sp, o.snapyear, s.hemisphere)) {
            addToSkipped(sp);
            continue;
        }
        // Applies only while snapyear is 0. With a year set, inSeason alone decides, and the
        // perished and removed marks play no part.
        if (o.snapyear == 0 && gardens && alive && (sp.removed || sp.perished)) {
            addToSkipped(sp);
            continue;
        }
        // Adds up quantities, whereas the skipped counters count records: one passing specimen of
        // 12 items adds 12.
        out.count += sp.smnsqty;
        // Skips only the specimen's own line; the count lines and the add line after the loop are
        // still appended.
        if (r.totalsOnly) {
            out.cost += specimenValue(sp.smnsqty, sp.cost, sp.costqty);
            out.sell += specimenValue(sp.smnsqty, sp.sellprice, sp.sellqty);
            continue;
        }
        // All lines of one call share the same indent and form, so the sort on text below compares
        // the accession numbers first.
        const QString head = sp.gardref.trimmed() % QLatin1String(" x ") % whole(sp.smnsqty);
        QString text;
        if (gardens && o.prefs.totalSell)
            text = blanks(6) % head % QLatin1Char(' ') %
                   priceText(sp, sp.sellprice, sp.sellqty, QStringLiteral("Sell: Price entry required"),
                             QStringLiteral("Sell Price: "));
        else if (gardens && o.prefs.totalCost)
            text = blanks(6) % head % QLatin1Char(' ') %
                   priceText(sp, sp.cost, sp.costqty, QStringLiteral("Cost: Entry required"),
                             QStringLiteral("Cost Price: "));
        else
            text = blanks(2) % head % specimenStatusText(sp, thisYear) %
                   specimenDateText(sp, s.hemisphere, QStringLiteral(": No More Info")) %
                   specimenLocationText(sp, ch.grno);
        lines.append(ListLine{text, r.plantno, sp.recno, 0, 0, sp.specimenno, false});
    }
    // By accession number as text, character codes in order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ListLine& a, const ListLine& b) { return a.text < b.text; });

    // The remaining lines have to come after the sort: their deeper indent would otherwise place
    // them above the specimens, as a blank sorts before letters and digits.
    const qint64 initno = s.initno;
    // A count line carries initno in the first number field and the plant number in the second.
    // The add line has them the other way round, and a specimen line has the plant number and its
    // own recno, so the three kinds differ by their numbers as well as their text.
    auto countLine = [&](int n, const char* what) {
        if (n > 0)
            lines.append(ListLine{blanks(10) % QString::number(n) % QLatin1String(what), initno, r.plantno, 0,
                                  0, initno, false});
    };
    countLine(out.skipped, " non-matching specimen record(s) excluded");
    countLine(out.skippedOtherArea, " non-matching specimen record(s) (Other Garden Area)");
    countLine(out.skippedOtherGarden, " non-matching specimen record(s) excluded (Other Garden)");

    QString add = blanks(10) % QLatin1String("Click to ADD a specimen");
    // With 5 plants in the area and specimens for 3 of them, the line reads "2 plants with no
    // specimen record." before the invitation to add one.
    if (gardens && r.qtyInArea > out.areaQty) {
        const double n = r.qtyInArea - out.areaQty;
        add = blanks(4) % whole(n) % (n == 1 ? QLatin1String(" plant") : QLatin1String(" plants")) %
              QLatin1String(" with no specimen record.") % QLatin1String(" Click to ADD a specimen");
    }
    lines.append(ListLine{add, r.plantno, initno, 0, 0, initno, false});
    out.lines = std::move(lines);
    return out;
}

SpecimenLines buildSpecimenLines(const Session& s, const ListOptions& o, const SpecimenLinesRequest& r)
{
    // Runs one query for each call; a caller with many plants can read the rows in bulk and pass
    // them to specimenLines.
    return specimenLines(s, o, r, readSpecimens(s.data(), r.plantno));
}

} // namespace mb::mainwindow
