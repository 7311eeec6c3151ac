/*
 * Builds a supplier's catalogue and buy list as lines of text, and writes the changes to the buy
 * list. A buy list is a garden area under kBuyListGardener, found by the supplier's name, and its
 * lines are rows of gardens with a quantity. Both list builders join their rows to the plants and
 * hand those whose plant has gone to dropOrphans after the loop. Row numbers passed to the write
 * functions count from 1, and an empty list is one "None" line with no-record values, which those
 * functions refuse.
 */
#include "gardens/Catalogues.h"

#include "frame/ReadOnly.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QHash>

#include <algorithm>

namespace mb::gardens {

namespace {

const QString kWarning = QStringLiteral("Warning");

// The live plant of a row's plantno, joined once per row; NULL columns when it has gone.
const char kPlantJoin[] = "LEFT JOIN plants p ON p.recno = (SELECT min(x.recno) FROM plants x WHERE "
                          "x.plantno = %1 AND x.deleted = 0)";

// Two decimals with a point, whatever the user's locale: 3.5 gives "3.50".
QString money(double v)
{
    return QString::number(v, 'f', 2);
}

// Rows whose plant has gone: removed, each with its message, once the read is
// over; on a read-only database only counted.
void dropOrphans(Session& s, Prompter& prompter, const QString& table,
                 const QVector<QPair<qint64, qint64>>& rows, OrphanRows& orphans)
{
    if (rows.isEmpty())
        return;
    const db::Database& db = s.data();
    // Added to the count and not assigned, so one OrphanRows can be passed through both list
    // builders and tellSkippedOrphans then reports the sum in one message.
    if (!writable(s)) {
        orphans.skipped += int(rows.size());
        return;
    }
    {
        // The rows are marked in one transaction that ends before the first message, so none stays
        // open while the user reads.
        db::Transaction tx(db);
        for (const auto& [recno, plantno] : rows)
            db.markDeleted(table, recno);
        tx.commit();
    }
    // One message for each row, not for each plant: two rows with the same lost plant number give
    // two messages.
    for (const auto& [recno, plantno] : rows)
        prompter.message(
            QStringLiteral("ERROR: Plant No: %1 not found in GARDENS\n\nThis orphan record has been "
                           "deleted")
                .arg(plantno),
            kWarning, Icon::Question);
}

// A plant's place in the sorted plant lists (plant sort key, then colour).
struct Sorted {
    QString plixname;
    QString colour;
    bool operator<(const Sorted& o) const
    {
        // A plain comparison of character codes, in which letter case counts and capitals come
        // before small letters.
        return plixname != o.plixname ? plixname < o.plixname : colour < o.colour;
    }
};

// The live buy-list row of a plant in an area; callers read 0 as none. If the plant has several
// rows there, the one with the lowest recno is taken, so that repeated calls reach the same row.
qint64 placementRecno(const db::Database& db, qint64 gnareacd, qint64 plantno)
{
    return db
        .scalar(
            QStringLiteral("SELECT recno FROM gardens WHERE grno = ? AND gnareacd = ? AND plantno = ? AND "
                           "deleted = 0 ORDER BY recno LIMIT 1"),
            {kBuyListGardener, gnareacd, plantno})
        .toLongLong();
}

// Only zero counts as no quantity. The focus flag is optional and is set on refusal alone, so the
// caller has to start it at false.
bool quantityGiven(Prompter& prompter, qint64 qty, bool* focusQty)
{
    if (qty != 0)
        return true;
    prompter.message(QStringLiteral("Quantity required"), QStringLiteral("Hint"), Icon::Exclamation);
    if (focusQty)
        *focusQty = true;
    return false;
}

// The buy-list line chosen, or its refusal.
const BuyLine* chosenBuyLine(const Session& s, Prompter& prompter, const BuyList& list, int row,
                             bool* focusList)
{
    // Rows count from 1, so 0 or less means that nothing is chosen, and row 1 is lines.at(0).
    if (row < 1 || row > list.lines.size()) {
        prompter.message(QStringLiteral("Select a plant from the BUY list"), kWarning, Icon::Exclamation);
        if (focusList)
            *focusList = true;
        return nullptr;
    }
    const BuyLine& line = list.lines.at(row - 1);
    // Two cases end here: a supplier without a buy list, and a buy list with no plants left, whose
    // "None" line carries the no-record plant number. The focus is not sent to the list, which has
    // nothing else to choose.
    if (s.isNoRecord(line.plantno) || !list.exists) {
        prompter.message(QStringLiteral("No plants to add to list"), kWarning, Icon::Exclamation);
        return nullptr;
    }
    // Points into the caller's list, so it holds only as long as that list is neither changed nor
    // destroyed.
    return &line;
}

} // namespace

void tellSkippedOrphans(Prompter& prompter, const OrphanRows& orphans)
{
    if (orphans.skipped == 0)
        return;
    prompter.message(
        QStringLiteral("%1 catalogue or buy-list rows name plants that are no longer in this "
                       "database.\n\nThey are not listed, and they are kept because this database "
                       "is READ ONLY")
            .arg(orphans.skipped),
        kWarning, Icon::Question);
}

// Works on lines already read, so the order can be changed without another read. Equal references
// or pages fall back on nameOrder: two items on page 12 with nameOrder 7 and 3 come out as 3, then
// 7. The nameOrder values must therefore have been set before, as catalogueOf does.
void sortCatalogue(QVector<CatalogueLine>& lines, CatalogueOrder order)
{
    std::stable_sort(lines.begin(), lines.end(), [order](const CatalogueLine& a, const CatalogueLine& b) {
        switch (order) {
        case CatalogueOrder::Reference:
            return a.catref != b.catref ? a.catref < b.catref : a.nameOrder < b.nameOrder;
        case CatalogueOrder::Page:
            return a.pageno != b.pageno ? a.pageno < b.pageno : a.nameOrder < b.nameOrder;
        case CatalogueOrder::Name:
            break;
        }
        return a.nameOrder < b.nameOrder;
    });
}

QVector<CatalogueLine> catalogueOf(Session& s, Prompter& prompter, qint64 suppno, CatalogueOrder order,
                                   OrphanRows& orphans)
{
    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    db::Statement st =
        db.prepare(QStringLiteral("SELECT c.recno, c.catref, c.pageno, c.plantno, c.cost, "
                                  "coalesce(length(c.pic), 0) > 0, p.recno, %1 FROM catalogs c %2 "
                                  "WHERE c.suppno = ? AND c.deleted = 0 ORDER BY c.catref, c.recno")
                       .arg(plantdata::plantNameColumns(db),
                            QString::fromLatin1(kPlantJoin).arg(QStringLiteral("c.plantno"))));
    st.bind(1, suppno);
    struct Row {
        Sorted key;
        CatalogueLine line;
    };
    QVector<Row> rows;
    QVector<QPair<qint64, qint64>> gone;
    while (st.next()) {
        // The recno of the joined plant is NULL only when no live plant has this number. The row
        // is put aside here and dealt with after the loop, so that the table is not changed while
        // it is being read.
        if (st.isNull(6)) {
            gone.append({st.integer(0), st.integer(3)});
            continue;
        }
        // The name columns start at 7, after the seven fixed columns of the SELECT; a column added
        // before them moves this index.
        const plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st, 7);
        CatalogueLine l;
        l.recno = st.integer(0);
        l.catref = st.text(1);
        l.pageno = st.integer(2);
        l.plantno = st.integer(3);
        const QString name = plantdata::getPlname(p, plantdata::NameSwitches{}, prefs, types);
        // The page is padded to four places and the reference to ten, so that the names line up:
        // page 12 gives two blanks and "12". A longer reference is not cut and pushes its name to
        // the right.
        l.text = QStringLiteral("%1 ").arg(l.pageno, 4) + l.catref.leftJustified(10) + QLatin1Char(' ') +
                 name.trimmed() + QLatin1Char(' ') + money(st.real(4)) + QLatin1Char(' ') +
                 (st.integer(5) != 0 ? QStringLiteral(" (Has Pic)") : QString());
        rows.append({{plantdata::getPlxname(p, prefs, types), p.colour}, std::move(l)});
    }
    dropOrphans(s, prompter, QStringLiteral("catalogs"), gone, orphans);
    // Tested after the orphans are taken out, so a catalogue made up only of orphans also shows
    // "None". addToBuyList knows this line by its no-record recno.
    if (rows.isEmpty())
        return {{QStringLiteral("None"), s.initchar, 0, 1, s.initno, s.initno}};
    // Stable, so items with the same plant name and colour keep the order of the SELECT, by
    // reference and then recno.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    QVector<CatalogueLine> out;
    out.reserve(rows.size());
    for (Row& r : rows) {
        // Numbered from 1 in name order. sortCatalogue depends on these numbers, so they are given
        // before it is called.
        r.line.nameOrder = int(out.size()) + 1;
        out.append(std::move(r.line));
    }
    sortCatalogue(out, order);
    return out;
}

BuyList buyListOf(Session& s, Prompter& prompter, const QString& supplierName, OrphanRows& orphans)
{
    const db::Database& db = s.data();
    BuyList out;
    out.gnareacd = buyListArea(db, supplierName);
    out.exists = out.gnareacd != 0;
    const QVector<BuyLine> none{{QStringLiteral("None"), s.initno}};
    if (!out.exists) {
        // Only the place the next buy list would take; nothing is written here. Callers must look
        // at exists before they treat gnareacd as a list that is there.
        out.gnareacd = nextBuyListPlace(db).gnareacd;
        out.lines = none;
        return out;
    }
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    plantdata::NameSwitches colour;
    // Buy lines name the plant with its colour, while the catalogue lines use the default
    // switches.
    colour.colour = true;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT g.recno, g.plantno, g.qty, p.recno, %1 FROM gardens g %2 "
                       "WHERE g.grno = ? AND g.gnareacd = ? AND g.deleted = 0 ORDER BY g.plantno, g.recno")
            .arg(plantdata::plantNameColumns(db),
                 QString::fromLatin1(kPlantJoin).arg(QStringLiteral("g.plantno"))));
    st.bind(1, kBuyListGardener).bind(2, out.gnareacd);
    QVector<QPair<Sorted, BuyLine>> rows;
    QVector<QPair<qint64, qint64>> gone;
    while (st.next()) {
        if (st.isNull(3)) {
            gone.append({st.integer(0), st.integer(1)});
            continue;
        }
        const plantdata::PlantNameParts p = plantdata::plantNamePartsAt(st, 4);
        const QString text =
            QStringLiteral("%1x ").arg(st.integer(2), 4) + plantdata::getPlname(p, colour, prefs, types);
        rows.append({{plantdata::getPlxname(p, prefs, types), p.colour}, {text.trimmed(), st.integer(1)}});
    }
    dropOrphans(s, prompter, QStringLiteral("gardens"), gone, orphans);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& r : rows)
        out.lines.append(r.second);
    // The list exists but has no plants to show: exists stays true, and only the no-record plant
    // number marks the line as empty.
    if (out.lines.isEmpty())
        out.lines = none;
    return out;
}

// Returns a row counted from 1: a match at index 2 gives 3. Row 1 is also the answer when there is
// no buy list or no supplier matches, so it does not prove a match. Each named supplier costs a
// lookup until one fits.
int supplierRowOfBuyList(const db::Database& db, const PickList& supp, qint64 gnareacd)
{
    if (gnareacd <= 0)
        return 1;
    for (int i = 0; i < supp.size(); ++i)
        if (!supp.at(i).text.isEmpty() && buyListArea(db, supp.at(i).text) == gnareacd)
            return i + 1;
    return 1;
}

bool usableWebPage(const QString& webpage)
{
    const QString w = webpage.trimmed();
    // Two addresses run together hold "http" or "www" twice and are refused, as is text with a
    // blank inside. Text with neither word passes, so this is no full check of an address.
    return !w.isEmpty() && !w.contains(QLatin1Char(' ')) && w.count(QLatin1String("www")) <= 1 &&
           w.count(QLatin1String("http")) <= 1;
}

std::optional<ItemDetails> itemDetails(const db::Database& db, qint64 recno, const PickList& supp,
                                       qint64 suppno)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT pageno, catref, cost, uom, webpage, plantno FROM catalogs WHERE recno = ? AND "
                       "deleted = 0"),
        {recno});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    ItemDetails d;
    d.lineDets = QStringLiteral("Page:-") + r.value(0).toString() + QStringLiteral("  Cat Ref:-") +
                 r.value(1).toString().trimmed() + QStringLiteral("  Cost:-") + money(r.value(2).toDouble()) +
                 QStringLiteral(" per ") + r.value(3).toString();
    d.webpage = r.value(4).toString().trimmed();
    d.webpageUsable = usableWebPage(d.webpage);

    // Each supplier's first item of the plant, in one read.
    struct Price {
        QString catref;
        double cost = 0;
        QString uom;
    };
    // Keyed by supplier. The rows come by recno within a supplier and later ones are passed over,
    // so of two items with recno 5 and 9 the price of 5 is kept.
    QHash<qint64, Price> first;
    db::Statement st = db.prepare(QStringLiteral("SELECT suppno, catref, cost, uom FROM catalogs WHERE "
                                                 "plantno = ? AND deleted = 0 ORDER BY suppno, recno"));
    st.bind(1, r.value(5));
    while (st.next())
        if (!first.contains(st.integer(0)))
            first.insert(st.integer(0), {st.text(1).trimmed(), st.real(2), st.text(3)});
    // Walking the pick list puts the other suppliers in its order and leaves out those it does not
    // contain. The row's key is the supplier's number.
    for (const PickRow& row : supp) {
        const qint64 grno = row.key.toLongLong();
        if (grno == suppno)
            continue;
        const auto it = first.constFind(grno);
        if (it == first.constEnd())
            continue;
        // The supplier's name is cut to 18 characters; the text after it is not cut.
        d.others << row.text.left(18) + QStringLiteral(" Cat.ref:- ") + it->catref +
                        QStringLiteral(" Cost:") + money(it->cost) + QStringLiteral(" per ") + it->uom;
    }
    if (d.others.isEmpty())
        d.others << QStringLiteral("Not found in any other catalog");
    return d;
}

// Returns the area of the buy list written to, or 0 when the request was refused. The area can be
// new, so the caller learns from the result where the supplier's list now is.
qint64 addToBuyList(Session& s, Prompter& prompter, const QString& supplierName,
                    const QVector<CatalogueLine>& catalogue, int row, qint64 qty, bool* focusQty)
{
    if (refuseReadOnly(s, prompter))
        return 0;
    if (row < 1 || row > catalogue.size()) {
        prompter.message(QStringLiteral("Select a plant from the list on the left"), kWarning,
                         Icon::Exclamation);
        return 0;
    }
    const CatalogueLine& line = catalogue.at(row - 1);
    if (s.isNoRecord(line.recno)) {
        prompter.message(QStringLiteral("No plants to add to list"), kWarning, Icon::Exclamation);
        return 0;
    }
    if (!quantityGiven(prompter, qty, focusQty))
        return 0;
    const db::Database& db = s.data();
    // Finding or making the area and writing the plant share one transaction, so a new buy list is
    // committed together with its first plant.
    db::Transaction tx(db);
    qint64 area = buyListArea(db, supplierName);
    if (area == 0)
        area = addBuyListArea(db, supplierName, nextBuyListPlace(db));
    // A plant already on the list gets the new quantity in place of the old one: 3 listed and 2
    // added leaves 2, on one row.
    if (const qint64 recno = placementRecno(db, area, line.plantno))
        db.update(QStringLiteral("gardens"), recno, {{QStringLiteral("qty"), qty}});
    else
        db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), kBuyListGardener},
                                              {QStringLiteral("gnareacd"), area},
                                              {QStringLiteral("plantno"), line.plantno},
                                              {QStringLiteral("qty"), qty},
                                              {QStringLiteral("active"), false}});
    tx.commit();
    return area;
}

bool removeFromBuyList(Session& s, Prompter& prompter, const BuyList& list, int row, bool* focusList)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const BuyLine* line = chosenBuyLine(s, prompter, list, row, focusList);
    if (!line)
        return false;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // When the plant's row has already gone nothing is marked, and the result is still true
    // because the plant is off the list.
    if (const qint64 recno = placementRecno(db, list.gnareacd, line->plantno))
        db.markDeleted(QStringLiteral("gardens"), recno);
    tx.commit();
    return true;
}

bool changeBuyQuantity(Session& s, Prompter& prompter, const BuyList& list, int row, qint64 qty,
                       bool* focusQty)
{
    if (refuseReadOnly(s, prompter))
        return false;
    // This function has no flag for focusing the list, hence the null. The line is checked before
    // the quantity, so the user gets one message at a time.
    const BuyLine* line = chosenBuyLine(s, prompter, list, row, nullptr);
    if (!line || !quantityGiven(prompter, qty, focusQty))
        return false;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // The row is looked up again by area and plant, as a BuyLine carries no recno. If it has gone,
    // nothing is written and the result is still true.
    if (const qint64 recno = placementRecno(db, list.gnareacd, line->plantno))
        db.update(QStringLiteral("gardens"), recno, {{QStringLiteral("qty"), qty}});
    tx.commit();
    return true;
}

// True only when a buy list was made. The number must belong to a live gardener row with profile P
// or B and a name that is not blank.
bool buyListForNewSupplier(Session& s, Prompter& prompter, qint64 newgr)
{
    if (newgr <= 0 || s.isNoRecord(newgr))
        return false;
    const db::Database& db = s.data();
    const QVector<QVariantList> who = db.rows(
        QStringLiteral(
            "SELECT firstname FROM gardener WHERE grno = ? AND deleted = 0 AND profilecd IN ('P', 'B') "
            "ORDER BY recno LIMIT 1"),
        {newgr});
    if (who.isEmpty() || who.first().value(0).toString().trimmed().isEmpty())
        return false;
    // Comes after the checks on the supplier, so a number that needs no buy list ends without a
    // read-only message.
    if (refuseReadOnly(s, prompter))
        return false;
    const QString name = who.first().value(0).toString();
    db::Transaction tx(db);
    // Looked up inside the transaction that would add the area, so a supplier name that has a buy
    // list does not get a second one. This return leaves without a commit, with nothing written.
    if (buyListArea(db, name) != 0)
        return false;
    addBuyListArea(db, name, nextBuyListPlace(db));
    tx.commit();
    return true;
}

} // namespace mb::gardens
