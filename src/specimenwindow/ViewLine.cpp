/*
 * Makes the placeholder line, a specimen's worth and its quantity text for the view builders.
 */
#include "specimenwindow/ViewLine.h"

#include <QStringBuilder>

#include <cmath>

namespace mb::specimenwindow {

SpecimenLine placeholder()
{
    SpecimenLine l;
    l.text = QStringLiteral("None");
    l.kind = LineKind::Placeholder;
    l.plantno = kInitNo;
    return l;
}

double specimenValue(double price, qint64 qty, qint64 priceQty)
{
    if (priceQty == 0)
        return 0;
    // A price of 10 per 3 with a quantity of 2 gives 6.666..., rounded to 6.67.
    return std::round(price * double(qty) / double(priceQty) * 100.0) / 100.0;
}

QString quantityText(qint64 qty)
{
    return QString(QStringLiteral("Qty:") % QString::number(qty) % QLatin1Char('x')).leftJustified(9);
}

} // namespace mb::specimenwindow
