/*
 * Builds a one-line text of a plant's height, spread and flower size from the first live plants
 * row of its number, leaving the wording of each range to plantdata::sizeRangeText.
 */
#include "specimenwindow/LineTips.h"

#include "plantdata/Sizes.h"
#include "platform/db/Database.h"

#include <QStringBuilder>

namespace mb::specimenwindow {

QString sizesTip(const Session& s, qint64 plantno)
{
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT height1, height2, heightuom, spread1, spread2, spreaduom, flowersiz1, flowersiz2, "
        "flsizeuom FROM plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"));
    st.bind(1, plantno);
    if (!st.next())
        return QString();
    // The argument is the first of three neighbouring columns, two sizes and then their unit, so
    // the calls below pass 0, 3 and 6 and depend on the order in the SELECT.
    const auto size = [&](int at, const QString& label, const QString& gap) -> QString {
        const QString uom = st.text(at + 2).trimmed();
        if (uom.isEmpty())
            return label % QStringLiteral(" Not defined");
        return label % gap % plantdata::sizeRangeText(s, st.real(at), st.real(at + 1), uom);
    };
    const QString spaces(5, QLatin1Char(' '));
    return size(0, QStringLiteral("Height:-"), QStringLiteral(" ")) % spaces %
           size(3, QStringLiteral("Spread:-"), QString()) % spaces %
           size(6, QStringLiteral("Flower size:-"), QString());
}

} // namespace mb::specimenwindow
