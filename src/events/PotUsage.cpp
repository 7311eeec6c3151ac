/*
 * Works out the state of container items from three tables: pots gives each container's quantity,
 * and so its item numbers from 1 up, while the live rows of spevents and multipot tell which items
 * are held and which fills are taken. A row is open while its outdate is empty. itemsInUse and
 * highestFills read both row tables into hashes keyed by itemKey, and containerChoices and
 * emptyItems walk the item numbers against the two. occupancy counts specimens per item on the
 * same keys, and usageList turns its result into text without going back to the database.
 */
#include "events/PotUsage.h"

#include "platform/db/Database.h"

#include <QStringBuilder>

namespace mb::events {

namespace {

// An empty date is stored as '' (or left null by older writers).
constexpr const char* kOpen = "coalesce(outdate, '') = ''";

QString trimmedNumber(qint64 n)
{
    return QString::number(n);
}

} // namespace

// Reads the single placings first and the multipot rows second, carrying one running number
// through both. With closed spevents fills 1 and 2 and an open multipot fill 3 the number goes 1,
// 2, 3, 4, and the warning is StillInUseMulti. The first open row that raises the number settles
// the warning, so a single placing takes precedence over a multipot one.
NextFill nextFill(const db::Database& db, qint64 potcd, qint64 potno)
{
    NextFill f;
    const QString sql[] = {
        QStringLiteral("SELECT fillno, %1 FROM spevents WHERE deleted = 0 AND potcd = ? AND potno = ? "
                       "ORDER BY fillno, recno")
            .arg(QLatin1String(kOpen)),
        QStringLiteral("SELECT fillno, %1 FROM multipot WHERE deleted = 0 AND potcd = ? AND potno = ? "
                       "ORDER BY fillno, recno")
            .arg(QLatin1String(kOpen))};
    for (int table = 0; table < 2; ++table) {
        db::Statement st = db.prepare(sql[table]);
        st.bind(1, potcd).bind(2, potno);
        while (st.next()) {
            const qint64 fill = st.integer(0);
            // Only a row at or above the running number raises it. After a fill of 3 the number is
            // 4, so a second row with fill 3 is passed over and has no say in the warning.
            if (fill < f.fillno)
                continue;
            f.fillno = fill + 1;
            if (st.integer(1) != 0 && f.warning == NextFill::None)
                f.warning = table == 0 ? NextFill::StillInUseSingle : NextFill::StillInUseMulti;
        }
    }
    return f;
}

QString nextFillWarning(const NextFill& f, qint64 potcd, qint64 potno)
{
    switch (f.warning) {
    case NextFill::StillInUseSingle:
        return QStringLiteral("Container No: ") % trimmedNumber(potcd) % QStringLiteral(" Item no: ") %
               trimmedNumber(potno) % QStringLiteral("\n\nThis potno is still in use (Single use)");
    case NextFill::StillInUseMulti:
        return QStringLiteral("Pot no: ") % trimmedNumber(potno) %
               QStringLiteral("\n\nThis potno is still in use (Multipots)");
    case NextFill::None:
        break;
    }
    return {};
}

// An item with no live row is absent from the hash, which is why callers read it with a default of
// 0 and add 1. UNION ALL is enough here because duplicates cannot change a maximum.
QHash<qint64, qint64> highestFills(const db::Database& db, qint64 potcd)
{
    QHash<qint64, qint64> out;
    const QString one = potcd > 0 ? QStringLiteral(" AND potcd = ?") : QString();
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT potcd, potno, max(fillno) FROM (SELECT potcd, potno, fillno FROM spevents WHERE "
            "deleted = 0 AND potcd <> 0%1 UNION ALL SELECT potcd, potno, fillno FROM multipot WHERE "
            "deleted = 0%1) GROUP BY potcd, potno")
            .arg(one));
    // The container condition stands in both halves of the union, since arg() fills each %1, so
    // the same number is bound twice.
    if (potcd > 0)
        st.bind(1, potcd).bind(2, potcd);
    while (st.next())
        out.insert(itemKey(st.integer(0), st.integer(1)), st.integer(2));
    return out;
}

// Only held items get an entry and its value is always true, so callers test with contains(). The
// rule shapes the SQL: without placingEvents the events are narrowed to multino = 0, and without
// multipotRows the second half is left out altogether. The bindings below must follow the same
// conditions, or their count would not match the placeholders.
QHash<qint64, bool> itemsInUse(const db::Database& db, InUseRule rule, qint64 potcd)
{
    QHash<qint64, bool> out;
    const QString one = potcd > 0 ? QStringLiteral(" AND potcd = ?") : QString();
    QString sql =
        QStringLiteral("SELECT potcd, potno FROM spevents WHERE deleted = 0 AND potcd <> 0 AND %1%2%3")
            .arg(QLatin1String(kOpen), rule.placingEvents ? QString() : QStringLiteral(" AND multino = 0"),
                 one);
    if (rule.multipotRows)
        sql += QStringLiteral(" UNION SELECT potcd, potno FROM multipot WHERE deleted = 0 AND %1%2")
                   .arg(QLatin1String(kOpen), one);
    db::Statement st = db.prepare(sql);
    if (potcd > 0) {
        st.bind(1, potcd);
        if (rule.multipotRows)
            st.bind(2, potcd);
    }
    while (st.next())
        out.insert(itemKey(st.integer(0), st.integer(1)), true);
    return out;
}

QVector<ContainerChoice> containerChoices(const db::Database& db, bool logpots, bool markFree)
{
    const ContainerChoice none{QStringLiteral("None"), kInitNo, kInitNo, false, 0, 0, QString()};
    if (!logpots)
        return {none};
    QVector<ContainerChoice> out;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT recno, potcd, potde, qty FROM pots WHERE deleted = 0 ORDER BY potcd, recno"));
    // Runs parallel to out, index for index, because ContainerChoice has no field for the
    // quantity.
    QVector<qint64> quantities;
    while (st.next()) {
        ContainerChoice c;
        c.recno = st.integer(0);
        c.potcd = st.integer(1);
        const QString potde = st.text(2).trimmed();
        c.text = QStringLiteral("C#") % QString::number(c.potcd) % QLatin1Char(' ') % potde;
        // The number is padded to six places so that comparing keys as text gives number order:
        // container 9 sorts before container 10.
        c.sortKey = QString::number(c.potcd).rightJustified(6, QLatin1Char(' ')) % QLatin1Char(' ') % potde;
        out << c;
        quantities << st.integer(3);
    }
    if (out.isEmpty())
        return {none};
    if (!markFree)
        return out;
    // Both are read once for all containers, and only when marks are wanted. The default rule
    // counts every open row, so an item held by either kind of placing is not offered.
    const QHash<qint64, bool> inUse = itemsInUse(db);
    const QHash<qint64, qint64> fills = highestFills(db);
    for (int i = 0; i < out.size(); ++i) {
        ContainerChoice& c = out[i];
        const qint64 qty = quantities[i];
        if (qty == 0) {
            c.text += QStringLiteral(" <> Quantity is Zero. Edit and fix in ZK628");
            continue;
        }
        // Stops at the lowest item that is not held. With a quantity of 3, item 1 held and item 2
        // last filled as fill 4, the choice becomes item 2 with fill 5; an item never used would
        // get fill 1.
        for (qint64 item = 1; item <= qty; ++item) {
            const qint64 key = itemKey(c.potcd, item);
            if (inUse.contains(key))
                continue;
            c.free = true;
            c.potno = item;
            c.fillno = fills.value(key, 0) + 1;
            break;
        }
        c.text += c.free ? QStringLiteral(" == OK for use") : QStringLiteral(" == ALL items are Filled");
    }
    return out;
}

EmptyItems emptyItems(const db::Database& db, qint64 potcd, InUseRule rule)
{
    EmptyItems out;
    const QVariant qty = db.scalar(
        QStringLiteral("SELECT qty FROM pots WHERE deleted = 0 AND potcd = ? ORDER BY recno LIMIT 1"),
        {potcd});
    // A pots row whose quantity is null is reported like a missing row; only a stored 0 gives
    // QuantityZero.
    if (!qty.isValid() || qty.isNull()) {
        out.problem = EmptyItems::NotFound;
        return out;
    }
    if (qty.toLongLong() == 0) {
        out.problem = EmptyItems::QuantityZero;
        return out;
    }
    const QHash<qint64, bool> held = itemsInUse(db, rule, potcd);
    const QHash<qint64, qint64> fills = highestFills(db, potcd);
    for (qint64 item = 1; item <= qty.toLongLong(); ++item) {
        const qint64 key = itemKey(potcd, item);
        if (!held.contains(key))
            out.items << EmptyItem{item, fills.value(key, 0) + 1};
    }
    return out;
}

// Gathers the counts per item first, then lists the items from pots. Counts for an item number
// above the container's quantity, or for a container without a live pots row, therefore never
// reach the result.
QVector<ItemOccupancy> occupancy(const db::Database& db)
{
    struct Counts {
        qint64 singles = 0;
        bool multiEvent = false;
        qint64 multiQty = 0;
        qint64 multino = 0;
    };
    QHash<qint64, Counts> counts;
    // The comparisons yield 1 or 0, so the sum counts open single placings. The max tells whether
    // the item has any event with multino above 0, and that one is not limited to open events.
    db::Statement ev = db.prepare(QStringLiteral("SELECT potcd, potno, sum(multino = 0 AND coalesce(outdate, "
                                                 "'') = ''), max(multino > 0) FROM spevents "
                                                 "WHERE deleted = 0 AND potcd <> 0 GROUP BY potcd, potno"));
    while (ev.next()) {
        Counts& c = counts[itemKey(ev.integer(0), ev.integer(1))];
        c.singles = ev.integer(2);
        c.multiEvent = ev.integer(3) != 0;
    }
    // The placing kept is that of the last open row by fill, then by creation.
    db::Statement mp = db.prepare(
        QStringLiteral("SELECT potcd, potno, potqty, multino FROM multipot WHERE deleted = 0 AND %1 "
                       "ORDER BY potcd, potno, fillno, recno")
            .arg(QLatin1String(kOpen)));
    while (mp.next()) {
        Counts& c = counts[itemKey(mp.integer(0), mp.integer(1))];
        c.multiQty += mp.integer(2);
        c.multino = mp.integer(3);
    }

    QVector<ItemOccupancy> out;
    db::Statement pots = db.prepare(
        QStringLiteral("SELECT recno, potcd, potde, qty FROM pots WHERE deleted = 0 ORDER BY potcd, recno"));
    while (pots.next()) {
        const qint64 qty = pots.integer(3);
        const QString potde = pots.text(2).left(50);
        for (qint64 item = 1; item <= qty; ++item) {
            ItemOccupancy o{pots.integer(0), pots.integer(1), item, potde, 0, qty, 0};
            const auto it = counts.constFind(itemKey(o.potcd, item));
            if (it != counts.constEnd()) {
                // Multipot quantities are added to the singles only when the item has a
                // multiple-pot event; otherwise they count only if there are no open singles. With
                // 1 single and 4 in multipots the result is 5 with such an event and 1 without;
                // with no singles it is 4 either way.
                o.qinPot = it->singles + (it->multiEvent ? it->multiQty : 0);
                if (o.qinPot == 0)
                    o.qinPot = it->multiQty;
                o.multino = it->multino;
            }
            out << o;
        }
    }
    return out;
}

// A mode other than FREE or INUSE filters nothing, so it lists every item as ALL does.
UsageList usageList(const QVector<ItemOccupancy>& items, const QString& mode)
{
    UsageList out;
    const QString empty = mode == QLatin1String("FREE")    ? QStringLiteral("No FREE Containers")
                          : mode == QLatin1String("INUSE") ? QStringLiteral("No Containers are in use")
                                                           : QStringLiteral("Nothing for this selection");
    const QString separator(80, QLatin1Char('-'));
    qint64 lastPot = -1;
    for (const ItemOccupancy& o : items) {
        if (mode == QLatin1String("FREE") && o.qinPot != 0)
            continue;
        if (mode == QLatin1String("INUSE") && o.qinPot == 0)
            continue;
        // Comes after the filters, so a container with no matching item leaves no separator
        // behind. This relies on the items of a container standing together, as occupancy delivers
        // them.
        if (o.potcd != lastPot) {
            out.lines << UsageLine{separator, kInitNo, kInitNo, kInitNo, 0};
            lastPot = o.potcd;
        }
        QString text = QStringLiteral("Container# ") % QString::number(o.potcd) % QStringLiteral("  ") %
                       o.potde.leftJustified(50, QLatin1Char(' '), true) % QStringLiteral(" Item No: ") %
                       QString::number(o.potno) % QStringLiteral(" of ") % QString::number(o.qty) %
                       QStringLiteral(" with  ") % QString::number(o.qinPot) %
                       QStringLiteral(" x Specimens in container");
        if (o.multino > 0)
            text += QStringLiteral(" Multino= ") % QString::number(o.multino);
        out.lines << UsageLine{text, o.potcd, o.potno, o.potrecno, o.qinPot};
        ++out.items;
    }
    // Separators are added only just before an item line, so an empty list means that no item
    // matched.
    if (out.lines.isEmpty())
        out.lines << UsageLine{empty, kInitNo, kInitNo, kInitNo, 0};
    return out;
}

// If several live rows share the number, the one with the lowest recno is used. A row without a
// photo still gives a result, with an empty picfname, so callers must check the name too.
std::optional<PotPhoto> potPhoto(const db::Database& db, qint64 potcd)
{
    const QVector<QVariantList> r = db.rows(
        QStringLiteral(
            "SELECT picpathcd, picfname, picftype FROM pots WHERE deleted = 0 AND potcd = ? ORDER BY recno "
            "LIMIT 1"),
        {potcd});
    if (r.isEmpty())
        return std::nullopt;
    return PotPhoto{r[0][0].toLongLong(), r[0][1].toString().trimmed(), r[0][2].toString().trimmed()};
}

// A missing row gives an invalid variant, which toString() turns into an empty string.
QString potDescription(const db::Database& db, qint64 potcd)
{
    return db
        .scalar(
            QStringLiteral("SELECT potde FROM pots WHERE deleted = 0 AND potcd = ? ORDER BY recno LIMIT 1"),
            {potcd})
        .toString();
}

} // namespace mb::events
