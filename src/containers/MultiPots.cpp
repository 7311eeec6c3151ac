/*
 * Works out how a quantity of specimens is spread over free pots and stores the shares as multipot
 * rows. The arithmetic needs no database; the number from nextPlacingNo is handed to writePlacing,
 * which puts it on each row so the placing can be found as one.
 */
#include "containers/MultiPots.h"

#include "platform/db/Database.h"

namespace mb::containers {

int potsNeeded(int qty, int perPot)
{
    if (perPot <= 0 || qty <= 0)
        return 0;
    // Integer division rounded up: 7 specimens at 3 a pot give (7 + 2) / 3 = 3 pots.
    return (qty + perPot - 1) / perPot;
}

QVector<PotShare> spreadOverPots(const QVector<events::EmptyItem>& freePots, int qty, int perPot)
{
    QVector<PotShare> out;
    if (perPot <= 0)
        return out;
    int left = qty;
    for (const events::EmptyItem& pot : freePots) {
        if (left <= 0)
            break;
        // The quantity 7 at 3 a pot takes 3, 3 and 1. With two free pots the shares add up to 6, a
        // shortfall that shows when placed() is compared with the quantity.
        const int here = qMin(perPot, left);
        out << PotShare{pot.potno, pot.fillno, here};
        left -= here;
    }
    return out;
}

int placed(const QVector<PotShare>& pots)
{
    int n = 0;
    for (const PotShare& p : pots)
        n += p.potqty;
    return n;
}

qint64 nextPlacingNo(const db::Database& db)
{
    return db.nextKey(QStringLiteral("multipot"), QStringLiteral("multino"), true);
}

void writePlacing(const db::Database& db, qint64 multino, qint64 potcd, const QVector<PotShare>& pots)
{
    for (const PotShare& p : pots)
        db.insert(QStringLiteral("multipot"), {{QStringLiteral("multino"), multino},
                                               {QStringLiteral("potcd"), potcd},
                                               {QStringLiteral("potno"), p.potno},
                                               {QStringLiteral("fillno"), p.fillno},
                                               {QStringLiteral("potqty"), p.potqty}});
}

} // namespace mb::containers
