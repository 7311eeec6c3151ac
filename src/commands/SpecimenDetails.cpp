/*
 * Builds the text shown for one specimen as captioned lines joined with newlines. specimenDetails
 * and specimenSummary both start from readSpecimen, and a record that is not live ends them with
 * an empty text; spreeLine reads just the trip number. The batch, gardener, area, supplier and
 * origin numbers of the row are then resolved through firstRow, and the wording for a number
 * without a live row is chosen line by line. Nothing is kept between calls, so the text reflects
 * the rows at the time of the call.
 */
#include "commands/SpecimenDetails.h"

#include "commands/SpreeRecords.h"
#include "frame/Session.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QStringBuilder>
#include <QStringList>

#include <cmath>

namespace mb::commands {

namespace {

// Halves round away from zero: a quantity of 2.5 is shown as 3.
QString whole(double n)
{
    return QString::number(qint64(std::llround(n)));
}

QString money(double n)
{
    return QString::number(n, 'f', 2);
}

// Pads with zeros to four digits, so 987 becomes 0987.
QString year4(qint64 y)
{
    return QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
}

// An empty, null or malformed stored date gives an empty string, so the caller's caption then
// stands with nothing after it.
QString dateText(const QVariant& stored, const QString& fmt)
{
    const QDate d = QDate::fromString(stored.toString().trimmed(), Qt::ISODate);
    return d.isValid() ? d.toString(fmt) : QString();
}

// Parses as dateText does, so both agree on which stored values are dates.
bool hasDate(const QVariant& stored)
{
    return QDate::fromString(stored.toString().trimmed(), Qt::ISODate).isValid();
}

// The first live row's columns, or nothing.
std::optional<QVariantList> firstRow(const db::Database& db, const QString& sql, const QVariantList& params)
{
    // The deleted filter and the order have to be in the caller's SQL; this only picks the first
    // row of the result.
    const QVector<QVariantList> rows = db.rows(sql, params);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// "First Surname" of a gardener or supplier row; nothing when there is none.
std::optional<QString> personName(const db::Database& db, qint64 grno)
{
    const auto r =
        firstRow(db,
                 QStringLiteral("SELECT firstname, surname FROM gardener WHERE grno = ? AND deleted = 0 "
                                "ORDER BY recno LIMIT 1"),
                 {grno});
    if (!r)
        return std::nullopt;
    // The outer trim removes the joining space when one of the names is blank. A row with both
    // names blank gives an empty string, which callers treat as found.
    return QString(r->at(0).toString().trimmed() % QLatin1Char(' ') % r->at(1).toString().trimmed())
        .trimmed();
}

// An area is looked up by gardener and area code together, so the same code under another grno
// does not match.
std::optional<QString> areaName(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    const auto r = firstRow(db,
                            QStringLiteral("SELECT areadesc FROM gnareas WHERE grno = ? AND gnareacd = ? AND "
                                           "deleted = 0 ORDER BY recno LIMIT 1"),
                            {grno, gnareacd});
    if (!r)
        return std::nullopt;
    return r->at(0).toString().trimmed();
}

// One live specimen row in C++ types. The two dates stay as stored, because parsing is left to
// dateText when a line is built.
struct Specimen {
    qint64 plantno = 0;
    qint64 specimenno = 0;
    QString gardref;
    double smnsqty = 0;
    double cost = 0;
    double costqty = 0;
    double sellprice = 0;
    double sellqty = 0;
    qint64 batchno = 0;
    qint64 suppliercd = 0;
    qint64 spreeno = 0;
    qint64 origincd = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    QVariant purchasedt;
    QVariant planteddt;
    qint64 showfrom = 0;
    qint64 showto = 0;
    bool perished = false;
    bool removed = false;
    bool lasts1year = false;
    QString remarks;
};

std::optional<Specimen> readSpecimen(const db::Database& db, qint64 recno)
{
    const auto r = firstRow(
        db,
        QStringLiteral(
            "SELECT plantno, specimenno, gardref, smnsqty, cost, costqty, sellprice, sellqty, batchno, "
            "suppliercd, spreeno, origincd, grno, gnareacd, purchasedt, planteddt, showfrom, showto, "
            "perished, removed, lasts1year, remarks FROM specimen WHERE recno = ? AND deleted = 0"),
        {recno});
    if (!r)
        return std::nullopt;
    const QVariantList& v = *r;
    // The indexes below follow the column order of the SELECT, so a column added in the middle
    // shifts each one after it.
    Specimen s;
    s.plantno = v[0].toLongLong();
    s.specimenno = v[1].toLongLong();
    s.gardref = v[2].toString();
    s.smnsqty = v[3].toDouble();
    s.cost = v[4].toDouble();
    s.costqty = v[5].toDouble();
    s.sellprice = v[6].toDouble();
    s.sellqty = v[7].toDouble();
    s.batchno = v[8].toLongLong();
    s.suppliercd = v[9].toLongLong();
    s.spreeno = v[10].toLongLong();
    s.origincd = v[11].toLongLong();
    s.grno = v[12].toLongLong();
    s.gnareacd = v[13].toLongLong();
    s.purchasedt = v[14];
    s.planteddt = v[15];
    s.showfrom = v[16].toLongLong();
    s.showto = v[17].toLongLong();
    s.perished = v[18].toLongLong() != 0;
    s.removed = v[19].toLongLong() != 0;
    s.lasts1year = v[20].toLongLong() != 0;
    s.remarks = v[21].toString();
    return s;
}

// A single pot is named by container code, item and filling: code 12, item 3, filling 2 ends in
// "C#12-3-2". A multiple placing has no one item to name and ends in "C#12 (Multi Pots) ".
QString containerLine(const PotFilling& p)
{
    QString line = QStringLiteral("In Container:- ") % p.potde.trimmed() % QStringLiteral(" C#") %
                   QString::number(p.potcd);
    if (p.multiNo == 0)
        line += QLatin1Char('-') % QString::number(p.potNum) % QLatin1Char('-') % QString::number(p.fillnum);
    else
        line += QStringLiteral(" (Multi Pots) ");
    return line;
}

QString originText(const db::Database& db, qint64 origincd)
{
    // Code 0 means no origin was set. A code without a live row gets a different text below, so
    // the two cases can be told apart on screen.
    if (origincd == 0)
        return QStringLiteral("Not defined");
    const auto r = firstRow(db,
                            QStringLiteral("SELECT originde FROM origins WHERE origincd = ? AND deleted = 0 "
                                           "ORDER BY recno LIMIT 1"),
                            {origincd});
    return r ? r->at(0).toString().trimmed() : QStringLiteral("NOT FOUND in ORIGINS");
}

// Rows and quantity of one class of specimens.
struct Count {
    qint64 rows = 0;
    double qty = 0;
    void add(double q)
    {
        ++rows;
        qty += q;
    }
    // Rows come before quantity: three records holding 12 items in all read "3/12".
    QString pair() const { return QString::number(rows) % QLatin1Char('/') % whole(qty); }
};

} // namespace

// Each event is joined to one container line, the live one with the lowest recno for its potcd, so
// duplicate lines cannot multiply the events. An empty or null outdate is what marks the specimen
// as still in the container.
PotFilling currentPotFilling(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    // The join passes over events whose container line has gone.
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral(
            "SELECT p.recno, e.potcd, p.potde, e.potno, e.fillno, e.multino, e.potsused, e.qtyperpot, "
            "e.recno FROM spevents e "
            "JOIN pots p ON p.recno = (SELECT min(x.recno) FROM pots x WHERE x.potcd = e.potcd "
            "AND x.deleted = 0) "
            "WHERE e.plantno = ? AND e.specimenno = ? AND e.deleted = 0 AND e.potcd <> 0 "
            "AND COALESCE(e.outdate, '') = '' ORDER BY COALESCE(e.eventdt, ''), e.recno"),
        {plantno, specimenno});
    // The default potsrecno of 0 is the sign for no container; specimenDetails tests it before
    // adding the line.
    PotFilling p;
    if (rows.isEmpty())
        return p;
    // Events run from oldest to newest with undated ones first, so the last row is the latest; on
    // equal dates the higher spevents recno wins.
    const QVariantList& r = rows.last();
    p.potsrecno = r[0].toLongLong();
    p.potcd = r[1].toLongLong();
    p.potde = r[2].toString();
    p.potNum = r[3].toInt();
    p.fillnum = r[4].toInt();
    p.multiNo = r[5].toInt();
    p.potsUsed = r[6].toInt();
    p.QtyPerPot = r[7].toInt();
    p.PotEvRecno = r[8].toLongLong();
    return p;
}

QString priceLine(PriceKind kind, double qty, double price, double priceQty)
{
    const bool cost = kind == PriceKind::Cost;
    // A price of 0 stands for no price recorded and is tested first, whatever the quantities are.
    if (price == 0)
        return cost ? QStringLiteral("Cost? - NOT recorded") : QStringLiteral("Sell? - NOT recorded");
    const QString prefix = cost ? QStringLiteral("Cost: ") : QStringLiteral("Sell: ");
    if (qty == 1 && priceQty == 1)
        return prefix % money(qty * price);
    // This test also guards the division: a priceQty of 0 or less falls through to the "Unable to
    // calculate" text.
    if (priceQty > 0)
        return prefix % money(qty * price / priceQty) % QLatin1Char('(') % whole(qty) %
               QStringLiteral(" items @ ") % money(price) % QStringLiteral(" per ") % whole(priceQty) %
               QLatin1Char(')');
    return cost ? QStringLiteral("Cost? - Unable to calculate")
                : QStringLiteral("Sell? - Unable to calculate");
}

std::optional<QString> batchLine(const db::Database& db, qint64 batchno)
{
    if (batchno <= 0)
        return std::nullopt;
    const auto b = firstRow(db,
                            QStringLiteral("SELECT batchref FROM batches WHERE batchno = ? AND deleted = 0 "
                                           "ORDER BY recno LIMIT 1"),
                            {batchno});
    if (!b)
        return std::nullopt;
    return QStringLiteral("Batch:- ") % b->at(0).toString();
}

QString locationLine(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    QString location = QStringLiteral("Location:- ");
    // The area is looked up only after the gardener is found; without a gardener the caption is
    // returned alone.
    if (const auto gardener = personName(db, grno)) {
        location += *gardener;
        if (const auto area = areaName(db, grno, gnareacd))
            location += QStringLiteral(" - ") % *area;
    }
    return location;
}

QString sourceLine(const db::Database& db, qint64 suppliercd)
{
    // Suppliers are rows of the gardener table, so suppliercd is looked up as a grno. Code 0 skips
    // the query, and a code without a live row ends in the same "Not defined".
    const std::optional<QString> source = suppliercd == 0 ? std::nullopt : personName(db, suppliercd);
    return QStringLiteral("Source:- ") % source.value_or(QStringLiteral("Not defined"));
}

QString specimenDetails(const Session& s, qint64 specimenRecno)
{
    const db::Database& db = s.data();
    const std::optional<Specimen> sp = readSpecimen(db, specimenRecno);
    if (!sp)
        return {};

    // The order of the appends is the order on screen. The batch, container and status lines
    // appear only when there is something to show; the others are added every time, if need be
    // with a caption alone.
    QStringList text;
    text << QStringLiteral("Accession No:- ") % sp->gardref;
    text << QStringLiteral("Quantity:- ") % whole(sp->smnsqty);
    text << priceLine(PriceKind::Cost, sp->smnsqty, sp->cost, sp->costqty);
    text << priceLine(PriceKind::Sell, sp->smnsqty, sp->sellprice, sp->sellqty);
    if (const std::optional<QString> batch = batchLine(db, sp->batchno))
        text << *batch;
    if (const PotFilling pot = currentPotFilling(db, sp->plantno, sp->specimenno); pot.potsrecno > 0)
        text << containerLine(pot);
    text << locationLine(db, sp->grno, sp->gnareacd);
    text << sourceLine(db, sp->suppliercd);
    text << QStringLiteral("Origin:- ") % originText(db, sp->origincd);
    text << QStringLiteral("Date obtained:- ") % dateText(sp->purchasedt, s.datefmt);
    text << QStringLiteral("Date Planted:- ") % dateText(sp->planteddt, s.datefmt);
    // A season year of 0 means not set: for showfrom the season is undefined, for showto the
    // specimen has no last season yet.
    text << (sp->showfrom == 0 ? QStringLiteral("First Season:- Not Defined")
                               : QStringLiteral("First Season:- ") % year4(sp->showfrom));
    text << (sp->showto == 0 ? QStringLiteral("Specimen is Alive")
                             : QStringLiteral(" Last Season:- ") % year4(sp->showto));
    // At most one status is shown, and perished outranks removed, which outranks lasting one year.
    if (sp->perished)
        text << QStringLiteral("Status: Perished");
    else if (sp->removed)
        text << QStringLiteral("Status: Removed");
    else if (sp->lasts1year)
        text << QStringLiteral("Status: Lasted one year");
    text << QStringLiteral("Specimen Notes:");
    text << sp->remarks.trimmed();
    return text.join(QLatin1Char('\n'));
}

QString specimenSummary(const db::Database& db, qint64 specimenRecno, int thisYear)
{
    const std::optional<Specimen> shown = readSpecimen(db, specimenRecno);
    if (!shown)
        return {};
    // The classes below are relative to the shown specimen's garden, so without one there is
    // nothing to compare with.
    if (shown->grno == 0)
        return QStringLiteral("Garden not defined. Cannot display other specimen information");

    // Apart from total, which takes each row, these classes exclude one another. The other* trio
    // is for different gardens; the Area and Other endings split the shown specimen's own garden
    // by area.
    Count total, otherDead, otherRemoved, otherLiving;
    Count perishedArea, perishedOther, removedArea, removedOther, oldArea, oldOther, aliveArea, aliveOther,
        indeterminate;
    // The shown specimen is not left out of the query, so it is counted in total and in its own
    // class.
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral(
            "SELECT grno, gnareacd, smnsqty, showfrom, showto, perished, removed, purchasedt, planteddt "
            "FROM specimen WHERE plantno = ? AND deleted = 0"),
        {shown->plantno});
    for (const QVariantList& r : rows) {
        const bool sameGarden = r[0].toLongLong() == shown->grno;
        const bool sameArea = r[1].toLongLong() == shown->gnareacd;
        const double qty = r[2].toDouble();
        const qint64 showfrom = r[3].toLongLong();
        const qint64 showto = r[4].toLongLong();
        const bool perished = r[5].toLongLong() != 0;
        const bool removed = r[6].toLongLong() != 0;
        total.add(qty);
        // The first test that holds takes the row, so the order matters: a perished specimen with
        // past seasons counts as perished, not old. With thisYear 2024, seasons 2015 to 2019 make
        // a row old, while 2015 to 2024 leaves it alive, because the last season must lie before
        // this year. Without a showfrom, a valid purchase or planting date is enough for alive;
        // with neither, the row is indeterminate.
        if (!sameGarden)
            (perished ? otherDead : removed ? otherRemoved : otherLiving).add(qty);
        else if (perished)
            (sameArea ? perishedArea : perishedOther).add(qty);
        else if (removed)
            (sameArea ? removedArea : removedOther).add(qty);
        else if (showfrom > 0 && showto > 0 && showto < thisYear)
            (sameArea ? oldArea : oldOther).add(qty);
        else if (showfrom > 0 || hasDate(r[7]) || hasDate(r[8]))
            (sameArea ? aliveArea : aliveOther).add(qty);
        else
            indeterminate.add(qty);
    }

    QStringList text;
    text << (total.qty == 0 ? QStringLiteral("No Specimens for this plant")
                            : QStringLiteral("This plant has ") % QString::number(total.rows) %
                                  QStringLiteral(" specimen records/") % whole(total.qty) %
                                  QStringLiteral(" specimens."));
    // The table order is the order of the lines in the summary. The pointers refer to the local
    // counters, which must be filled before the loop below reads them.
    const std::pair<const char*, const Count*> lines[] = {
        {"Alive in same garden area: ", &aliveArea},
        {"Alive in OTHER areas, same garden, : ", &aliveOther},
        {"Perished (same garden area): ", &perishedArea},
        {"Perished (in other areas, same garden): ", &perishedOther},
        {"Removed (from same garden area): ", &removedArea},
        {"Removed (from other areas of same garden): ", &removedOther},
        {"Old: Once existed in same garden area: ", &oldArea},
        {"Old: Once existed in other areas of same garden: ", &oldOther},
        {"Specimens with indeterminate data : ", &indeterminate},
    };
    // The test is on quantity, not rows, so a class whose rows add up to 0 prints no line.
    for (const auto& [caption, count] : lines)
        if (count->qty > 0)
            text << QLatin1String(caption) % count->pair();
    // Other gardens share one line, split only into living, dead and removed; it may read "In
    // other gardens: 2/5, Dead: 1/1, Removed: 0/0".
    if (otherLiving.qty + otherDead.qty + otherRemoved.qty > 0)
        text << QStringLiteral("In other gardens: ") % otherLiving.pair() % QStringLiteral(", Dead: ") %
                    otherDead.pair() % QStringLiteral(", Removed: ") % otherRemoved.pair();
    return text.join(QLatin1Char('\n'));
}

std::optional<QString> spreeLine(const Session& s, qint64 specimenRecno)
{
    const db::Database& db = s.data();
    const auto sp = firstRow(
        db, QStringLiteral("SELECT spreeno FROM specimen WHERE recno = ? AND deleted = 0"), {specimenRecno});
    // A record that is not live and a specimen without a trip both end up as 0 here, and both give
    // no line at all.
    const qint64 spreeno = sp ? sp->at(0).toLongLong() : 0;
    if (spreeno <= 0)
        return std::nullopt;
    const auto spree = firstRow(db,
                                QStringLiteral("SELECT spreedtfr, spreevno FROM sprees WHERE spreeno = ? AND "
                                               "deleted = 0 ORDER BY recno LIMIT 1"),
                                {spreeno});
    // The specimen names a trip but no live row has that number, so the line says so instead of
    // being left out.
    if (!spree)
        return QStringLiteral("Bought in Spree: Not found");
    QString line = QStringLiteral("Bought in Spree: ") % dateText(spree->at(0), s.datefmt);
    // The spree row holds the venue's number, not its recno, hence venueByNumber. When no live
    // venue has it, the line ends after the date.
    if (const std::optional<Venue> venue = venueByNumber(db, spree->at(1).toLongLong()))
        line += QLatin1Char(' ') % venue->venue.trimmed();
    return line;
}

} // namespace mb::commands
