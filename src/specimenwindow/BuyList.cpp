/*
 * Works out what a supplier's buy list costs. The area name is matched against the gardener names
 * to find the supplier, then each line's plant is looked up twice: in the catalogue for the price
 * and in the holder's garden rows for the quantity.
 */
#include "specimenwindow/BuyList.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <QStringBuilder>

namespace mb::specimenwindow {

namespace {

// The supplier's name as the gardener name key holds it: the first name in
// its 40 places, then the surname, the first 55 characters of that.
QString nameKey(const QString& firstname, const QString& surname)
{
    // The first name is padded or cut to 40 places, which leaves 15 for the surname. With no
    // surname the padding is trimmed off again, so a first name alone matches an area name without
    // trailing blanks.
    return text::foldKey(
        text::rtrim(QString(firstname.leftJustified(40, QLatin1Char(' '), true) % surname).left(55)));
}

} // namespace

double buyListValue(const Session& s, Prompter& p, qint64 gnareacd, const QString& areaName,
                    const QVector<SpecimenLine>& lines)
{
    if (lines.isEmpty() || lines.first().kind == LineKind::Placeholder)
        return 0;
    const db::Database& db = s.data();
    const QString wanted = text::foldKey(areaName.trimmed().left(55));
    qint64 supplier = 0;
    db::Statement who = db.prepare(QStringLiteral(
        "SELECT grno, firstname, surname FROM gardener WHERE deleted = 0 ORDER BY upper(firstname), "
        "upper(surname), recno"));
    // Where several gardeners share a key, the first in name order, then by record number, is
    // taken.
    while (who.next())
        if (nameKey(who.text(1), who.text(2)) == wanted) {
            supplier = who.integer(0);
            break;
        }
    if (supplier == 0) {
        p.message(QStringLiteral("Supplier profile not found"), QStringLiteral("Warning"), Icon::Exclamation);
        return 0;
    }
    db::Statement price = db.prepare(QStringLiteral(
        "SELECT cost FROM catalogs WHERE deleted = 0 AND suppno = ? AND plantno = ? ORDER BY recno LIMIT 1"));
    db::Statement toBuy = db.prepare(QStringLiteral(
        "SELECT qty FROM gardens WHERE deleted = 0 AND grno = ? AND gnareacd = ? AND plantno = ? "
        "ORDER BY recno LIMIT 1"));
    double total = 0;
    for (const SpecimenLine& l : lines) {
        price.reset();
        price.bind(1, supplier).bind(2, l.plantno);
        // One missing price does not stop the sum: the plant is reported and skipped. A plant
        // priced at 2.50 with 3 to buy adds 7.50, and one without a garden row adds nothing.
        if (!price.next()) {
            p.message(QStringLiteral("Cannot find Catalog record for ") % l.text, QStringLiteral("Warning"),
                      Icon::Exclamation);
            continue;
        }
        toBuy.reset();
        toBuy.bind(1, kBuyListHolder).bind(2, gnareacd).bind(3, l.plantno);
        if (toBuy.next())
            total += price.real(0) * double(toBuy.integer(0));
    }
    return total;
}

} // namespace mb::specimenwindow
