/*
 * Fetches a help balloon's text and works out where the balloon stands beside its control.
 */
#include "frame/Balloons.h"

#include "frame/HelpTexts.h"

namespace mb::balloon {

QString balloonText(const db::Database& system, const QString& code, bool altlang)
{
    // Only a missing row gives kNotFound; a row whose text is blank gives an empty string.
    const auto row = help::findMessage(system, code);
    if (!row)
        return kNotFound;
    return row->text(altlang).trimmed();
}

Placement placeBalloon(const QRect& c, const QSize& size, const QString& code)
{
    const int w = size.width();
    const int h = size.height();
    const int left = c.x();
    const int top = c.y();
    // Adding the width gives the first column past the control: x 10 and width 80 give 90, where
    // QRect::right() would give 89.
    const int right = c.x() + c.width();
    const int below = c.y() + c.height();
    if (code == QLatin1String("BR"))
        return {{left - w, top - h}, Pointer::BottomRight, true};
    if (code == QLatin1String("BL"))
        return {{right, top - h}, Pointer::BottomLeft, true};
    if (code == QLatin1String("BLL"))
        return {{left, top - h}, Pointer::BottomLeft, true};
    if (code == QLatin1String("TR"))
        return {{left - w, below}, Pointer::TopRight, false};
    if (code == QLatin1String("TRT"))
        return {{left - w, top}, Pointer::TopRight, false};
    if (code == QLatin1String("TLL"))
        return {{left, below}, Pointer::TopLeft, false};
    return {{right, below}, Pointer::TopLeft, false};
}

} // namespace mb::balloon
