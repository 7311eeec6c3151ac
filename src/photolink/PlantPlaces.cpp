/*
 * Builds the display lines that tell who grows a plant and in which area, from one query over the
 * garden rows with gardener and area joined on.
 */
#include "photolink/PlantPlaces.h"

#include "frame/FieldWidths.h"
#include "platform/db/Database.h"

namespace mb::photolink {

QStringList placesOf(const db::Database& db, qint64 plantno)
{
    // The widths come from the field layouts, so the text after a padded name lines up;
    // leftJustified pads a short name and leaves a longer one whole.
    const int surname = fields::layout(QStringLiteral("gardener"), QStringLiteral("surname")).width;
    const int area = fields::layout(QStringLiteral("gnareas"), QStringLiteral("areadesc")).width;
    // Joining on the lowest live record number keeps one line per garden row even when a gardener
    // or area number occurs twice. The IS NOT NULL columns tell a missing row from one with blank
    // names.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT r.firstname, r.surname, r.recno IS NOT NULL, a.areadesc, a.recno IS NOT NULL FROM gardens g "
        "LEFT JOIN gardener r ON r.recno = (SELECT min(x.recno) FROM gardener x WHERE x.deleted = 0 AND "
        "x.grno = g.grno) "
        "LEFT JOIN gnareas a ON a.recno = (SELECT min(y.recno) FROM gnareas y WHERE y.deleted = 0 AND "
        "y.grno = g.grno AND y.gnareacd = g.gnareacd) "
        "WHERE g.deleted = 0 AND g.plantno = ? ORDER BY g.grno, g.recno"));
    st.bind(1, plantno);
    QStringList out;
    while (st.next()) {
        const QString who = st.integer(2)
                                ? st.text(0).trimmed() + QLatin1Char(' ') + st.text(1).leftJustified(surname)
                                : QStringLiteral("Gardeners name not on file");
        const QString where =
            st.integer(4) ? st.text(3).leftJustified(area) : QStringLiteral("Garden area details not found");
        out << who + QStringLiteral(" - in - ") + where;
    }
    if (out.isEmpty())
        out << QStringLiteral("Nobody has this plant");
    return out;
}

} // namespace mb::photolink
